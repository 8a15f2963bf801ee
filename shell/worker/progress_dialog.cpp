/*
 * Stacks a name, a bar and a button row in a modal dialog, with two setters that rewrite the label
 * and the bar in place. The Cancel button ends it through the button box's rejected signal and
 * QDialog::reject.
 */
#include "shell/worker/progress_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace corvamap {

TProgressDialog::TProgressDialog(const QString& imageName, QWidget* parent)
    : QDialog(parent),
      name_(new QLabel(imageName, this)),
      bar_(new QProgressBar(this)),
      cancel_(new QPushButton(tr("Cancel"), this)) {
  setObjectName(QStringLiteral("ProgressDialog"));
  setWindowTitle(tr("Converting"));
  setModal(true);
  name_->setObjectName(QStringLiteral("ImageName"));
  bar_->setObjectName(QStringLiteral("ProgressBar"));
  bar_->setRange(0, kSteps);
  bar_->setValue(0);
  cancel_->setObjectName(QStringLiteral("CancelButton"));
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(cancel_, QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(name_);
  layout->addWidget(bar_);
  layout->addWidget(buttons);
  setMinimumWidth(260);
}

void TProgressDialog::SetFraction(double fraction) {
  // The clamp keeps a fraction outside 0 to 1 within the bar's range, and rounding picks the
  // nearest step: 0.2506 gives 250.6, hence 251 of 1000.
  bar_->setValue(static_cast<int>(std::lround(std::clamp(fraction, 0.0, 1.0) * kSteps)));
}

void TProgressDialog::SetImageName(const QString& imageName) {
  name_->setText(imageName);
}

}  // namespace corvamap
