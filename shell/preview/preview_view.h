#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace corvamap {

// The picture of the chosen image, scaled to the room the widget has, with
// the values of the colour ramp's two ends beside it; or, where there is no
// picture, one line saying why.
class TPreviewView : public QWidget {
  Q_OBJECT

 public:
  explicit TPreviewView(QWidget* parent = nullptr);

  // `low` and `high`: the values the ramp's darkest and brightest colours stand for.
  void ShowPicture(const QImage& picture, double low, double high);
  void ShowReason(const QString& reason);
  void Clear() { ShowReason({}); }

  const QImage& Picture() const { return picture_; }
  const QString& Reason() const { return reason_; }
  // Where the picture lies in the widget, scaled with its cells square.
  QRect PictureRect() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
  QString reason_;
  QString lowText_;
  QString highText_;
};

}  // namespace corvamap
