/*
 * Paints either a picture with its colour ramp and end values, or a line of text in its place.
 * Whether the stored picture is null decides which, so the two setters replace that state and ask
 * for a repaint. PictureRect works out the layout afresh from the current widget size and label
 * widths.
 */
#include "shell/preview/preview_view.h"

#include <QPainter>

#include "shell/preview/preview_colours.h"

namespace corvamap {

namespace {

constexpr int kRampWidth = 12;
constexpr int kGap = 4;

}  // namespace

TPreviewView::TPreviewView(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("PreviewView"));
}

void TPreviewView::ShowPicture(const QImage& picture, double low, double high) {
  picture_ = picture;
  reason_.clear();
  lowText_ = QString::number(low, 'g', 7);
  highText_ = QString::number(high, 'g', 7);
  update();
}

void TPreviewView::ShowReason(const QString& reason) {
  picture_ = {};
  reason_ = reason;
  update();
}

// Room is left on the right for the ramp and its end values.
QRect TPreviewView::PictureRect() const {
  if (picture_.isNull()) return {};
  const int textWidth = std::max(fontMetrics().horizontalAdvance(lowText_),
                                 fontMetrics().horizontalAdvance(highText_));
  // At width 200 with 40-pixel texts, 140 pixels remain; a 100 by 50 picture in a height of 100
  // becomes 140 by 70.
  const QSize room(width() - kRampWidth - 2 * kGap - textWidth, height());
  if (room.width() <= 0 || room.height() <= 0) return {};
  const QSize scaled = picture_.size().scaled(room, Qt::KeepAspectRatio);
  return {QPoint(0, 0), scaled};
}

void TPreviewView::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  if (picture_.isNull()) {
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, reason_);
    return;
  }
  const QRect shown = PictureRect();
  if (shown.isEmpty()) return;
  painter.fillRect(shown, BlankChecker());
  painter.drawImage(shown, picture_);
  // QRect::right() is the last pixel inside, so in that example the ramp starts at 139 + 4 = 143
  // and the text at 158.
  const QRect ramp(shown.right() + kGap, shown.top(), kRampWidth, shown.height());
  painter.drawImage(ramp, RampPicture(ramp.height()));
  const int textX = ramp.right() + kGap;
  painter.drawText(QRect(textX, shown.top(), width() - textX, fontMetrics().height()),
                   Qt::AlignLeft | Qt::AlignTop, highText_);
  // The extra pixel of height makes this box end exactly on the picture's last row.
  painter.drawText(QRect(textX, shown.bottom() - fontMetrics().height(), width() - textX,
                         fontMetrics().height() + 1),
                   Qt::AlignLeft | Qt::AlignBottom, lowText_);
}

}  // namespace corvamap
