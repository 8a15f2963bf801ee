#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "engine/front/image_conversion.h"
#include "engine/front/run_choices.h"

class QWidget;

namespace corvamap {

// Converts `images` one after another on a worker, each with the value
// range of its own header and the coordinate system it names, and the
// run's choices (`run`), while the "Converting" dialog shows "3 of 12: NAME"
// over one bar for the whole set. An image that fails leaves no grid and the
// others go on; its boxes are not shown but kept in its outcome. Cancel
// removes the grid in hand, keeps those done and returns the outcomes of
// none.
std::vector<TImageOutcome> ConvertImageSet(QWidget* window, const QStringList& images,
                                           const TRunChoices& run);

// The text of the one box after a set, empty when every image was
// converted without a word: how many of how many failed, each failed
// image's name and the error that stopped it; then the converted images
// that warned, each with its first warning.
std::string SetReport(const QStringList& images, const std::vector<TImageOutcome>& outcomes);

}  // namespace corvamap
