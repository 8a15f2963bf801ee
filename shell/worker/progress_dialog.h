#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;
class QPushButton;

namespace corvamap {

// The modal "Converting" dialog of a long conversion: the image's name, a
// progress bar and Cancel. Cancel, Escape and the frame's close button all
// reject it; the owner turns that into a cancel request.
class TProgressDialog : public QDialog {
  Q_OBJECT

 public:
  TProgressDialog(const QString& imageName, QWidget* parent);

  // How far the conversion has come, from 0 to 1.
  void SetFraction(double fraction);
  void SetImageName(const QString& imageName);

 private:
  static constexpr int kSteps = 1000;

  QLabel* name_;
  QProgressBar* bar_;
  QPushButton* cancel_;
};

}  // namespace corvamap
