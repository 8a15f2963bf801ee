#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "engine/base/conversion_job.h"
#include "engine/front/image_set.h"

class QWidget;

namespace corvamap {

// What the window applies to every image of a set.
struct TSetChoices {
  int Contract = 1;
  TGridFormat GridFormat = gfAscii;
  std::string Folder;  // of the grids; empty: each beside its image
};

// Converts `images` one after another on a worker, each with the value
// range of its own header and the coordinate system it names, while the
// "Converting" dialog shows "3 of 12: NAME" over one bar for the whole set.
// An image that fails leaves no grid and the others go on; its boxes are
// not shown but its first message is returned. Cancel removes the grid in
// hand, keeps those done and returns no failures.
std::vector<TImageFailure> ConvertImageSet(QWidget* window, const QStringList& images,
                                           const TSetChoices& choices);

// The text of the one box after a set with failures: how many of how many,
// then each failed image's name and first message.
std::string SetFailureReport(const QStringList& images, const std::vector<TImageFailure>& failures);

}  // namespace corvamap
