#pragma once

#include <QImage>

#include "engine/writing/cell_range.h"

namespace corvamap {

struct TImagePreview;

// The smallest and largest value drawn; blank cells and cells that are not
// a number left out.
TValueRange SampledRange(const TImagePreview& preview);

// The preview's cells as a picture, the first image row at the top: values
// from `low` (darkest) to `high` (brightest) along a terrain ramp, values
// beyond them at its ends; blank cells, and cells that are not a number,
// transparent, so the checker behind them shows.
QImage PreviewPicture(const TImagePreview& preview, double low, double high);

// The ramp upright, `height` pixels, its brightest end at the top.
QImage RampPicture(int height);

// The pattern drawn behind the picture: blank cells show it.
QBrush BlankChecker();

}  // namespace corvamap
