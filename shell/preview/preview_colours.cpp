/*
 * Turns sampled cell values into colours along a terrain ramp. The picture and the legend both
 * take their colours from RampColour, so they agree. The caller chooses the value range, for which
 * SampledRange gives the extremes of the sample, and cells without a value stay transparent for
 * the checker to show through.
 */
#include "shell/preview/preview_colours.h"

#include <QBrush>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <array>
#include <cmath>

#include "engine/front/image_preview.h"
#include "engine/writing/grid_header.h"

namespace corvamap {

namespace {

struct TRampStop {
  double at;
  int red, green, blue;
};

// Low ground dark green, then yellow, brown and white peaks.
constexpr std::array<TRampStop, 5> kTerrain{{
    {0.0, 0x1a, 0x4d, 0x2e},
    {0.3, 0x4f, 0x9a, 0x3a},
    {0.55, 0xe6, 0xd3, 0x6b},
    {0.8, 0x8b, 0x5a, 0x2b},
    {1.0, 0xff, 0xff, 0xff},
}};

// Finds the two stops around the fraction and mixes them channel by channel. For 0.4 the stops are
// 0.3 and 0.55, so t is 0.4 and red becomes 79 + 0.4 * 151, rounded to 139. The stops must rise
// strictly, or the division by their distance could be by zero.
QRgb RampColour(double fraction) {
  fraction = std::clamp(fraction, 0.0, 1.0);
  std::size_t upper = 1;
  while (upper + 1 < kTerrain.size() && kTerrain[upper].at < fraction) ++upper;
  const TRampStop& a = kTerrain[upper - 1];
  const TRampStop& b = kTerrain[upper];
  const double t = (fraction - a.at) / (b.at - a.at);
  const auto mix = [t](int from, int to) {
    return static_cast<int>(std::lround(from + t * (to - from)));
  };
  return qRgb(mix(a.red, b.red), mix(a.green, b.green), mix(a.blue, b.blue));
}

bool IsShownValue(float cell) {
  // The blank value is narrowed to float like the cells, since the double may not compare equal to
  // its stored form.
  return std::isfinite(cell) && cell != static_cast<float>(kBlankValue);
}

}  // namespace

TValueRange SampledRange(const TImagePreview& preview) {
  TValueRange range{0, 0};
  bool any = false;
  for (const float cell : preview.Cells) {
    if (!IsShownValue(cell)) continue;
    const auto value = static_cast<double>(cell);
    // The first shown value replaces the initial 0, which would otherwise stretch a range of 120
    // to 340 down to 0. With no shown value the result stays 0 to 0.
    range.low = any ? std::min(range.low, value) : value;
    range.high = any ? std::max(range.high, value) : value;
    any = true;
  }
  return range;
}

QImage PreviewPicture(const TImagePreview& preview, double low, double high) {
  QImage picture(preview.Columns, preview.Rows, QImage::Format_ARGB32);
  // A flat image would divide by zero; with a span of 1, cells equal to low get fraction 0, the
  // darkest colour.
  const double span = high > low ? high - low : 1.0;
  for (int row = 0; row < preview.Rows; ++row) {
    auto* line = reinterpret_cast<QRgb*>(picture.scanLine(row));
    const float* cells = preview.Cells.data() +
                         static_cast<std::size_t>(row) * static_cast<std::size_t>(preview.Columns);
    for (int column = 0; column < preview.Columns; ++column) {
      const float cell = cells[column];
      line[column] = IsShownValue(cell) ? RampColour((static_cast<double>(cell) - low) / span)
                                        : qRgba(0, 0, 0, 0);
    }
  }
  return picture;
}

QImage RampPicture(int height) {
  QImage ramp(1, std::max(height, 1), QImage::Format_RGB32);
  for (int y = 0; y < ramp.height(); ++y) {
    // For height 5 the fractions run 1, 0.75, 0.5, 0.25, 0; a single pixel takes the top colour.
    const double fraction = ramp.height() > 1 ? 1.0 - double(y) / (ramp.height() - 1) : 1.0;
    ramp.setPixel(0, y, RampColour(fraction));
  }
  return ramp;
}

QBrush BlankChecker() {
  constexpr int kSquare = 4;
  QPixmap tile(2 * kSquare, 2 * kSquare);
  tile.fill(QColor(0xcc, 0xcc, 0xcc));
  QPainter painter(&tile);
  painter.fillRect(0, 0, kSquare, kSquare, QColor(0x99, 0x99, 0x99));
  painter.fillRect(kSquare, kSquare, kSquare, kSquare, QColor(0x99, 0x99, 0x99));
  return QBrush(tile);
}

}  // namespace corvamap
