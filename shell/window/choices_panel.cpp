/*
 * Builds the panel of grid choices and carries them between its controls and a TWindowChoices. The
 * index in a combo box is cast straight to its enum and back, so the entries must keep the enum's
 * order. What the user changes emits Changed, while SetChoices and SetFormat move the combo boxes
 * and the check box silently. ShowBlankValue ties the value field to the blank mode and has to run
 * after any change of that mode.
 */
#include "shell/window/choices_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>

#include "controls/real_edit.h"
#include "engine/numbers/locale_float.h"
#include "shell/widgets/auto_size_label.h"

namespace corvamap {

namespace {

// In the order of TBlankMode.
constexpr const char* kBlankModeNames[] = {
    "as the header says", "none", "the header's flag", "NaN cells", "cells equal to",
};

QLabel* NewCaption(QWidget* panel, const char* name, const QString& text, QWidget* buddy) {
  auto* label = new QLabel(panel);
  label->setObjectName(QLatin1String(name));
  SetAutoSizedText(label, text);
  // The caption's "&" letter moves the focus to its buddy, so the control has to exist before its
  // caption.
  label->setBuddy(buddy);
  return label;
}

QComboBox* NewComboBox(QWidget* panel, const char* name) {
  auto* box = new QComboBox(panel);
  box->setObjectName(QLatin1String(name));
  return box;
}

}  // namespace

QString ShownName(TGridFormat format) {
  const TGridFormatName& name = NameOf(format);
  return QString::fromLatin1(name.name) + (name.binary ? QStringLiteral(" binary") : QString());
}

TChoicesPanel::TChoicesPanel(QWidget* window) : QFrame(window) {
  setObjectName(QStringLiteral("Panel5"));
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  CreateFormat();
  CreateBlank();
  CellCentersBox = new QCheckBox(tr("Limits at the &cell centres"), this);
  CellCentersBox->setObjectName(QStringLiteral("CellCentersBox"));
  CellCentersBox->setToolTip(
      tr("The grid's limits at the centres of the outer cells, where every reader puts "
         "the outer nodes (--cell-centers)"));
  connect(CellCentersBox, &QCheckBox::toggled, this, &TChoicesPanel::Changed);
}

void TChoicesPanel::CreateFormat() {
  FormatBox = NewComboBox(this, "FormatBox");
  // Filled in the table's order, which must be that of TGridFormat, as Choices casts the index
  // back.
  for (const TGridFormatName& name : kGridFormatNames) FormatBox->addItem(ShownName(name.format));
  FormatLabel = NewCaption(this, "FormatLabel", tr("&Format"), FormatBox);
  // activated reports the user's choice alone; currentIndexChanged would also fire when SetChoices
  // or SetFormat sets the index.
  connect(FormatBox, &QComboBox::activated, this, &TChoicesPanel::Changed);
}

void TChoicesPanel::CreateBlank() {
  BlankBox = NewComboBox(this, "BlankBox");
  for (const char* name : kBlankModeNames) BlankBox->addItem(tr(name));
  BlankLabel = NewCaption(this, "BlankLabel", tr("&Blank"), BlankBox);
  BlankEdit = new TRealEdit(this);
  BlankEdit->setObjectName(QStringLiteral("BlankEdit"));
  BlankEdit->SetFormatString(QStringLiteral("%g"));
  BlankEdit->SetValidate(false);
  BlankEdit->SetValue(0);
  connect(BlankBox, &QComboBox::activated, this, [this] {
    // The field is brought in step before the signal, so a listener finds the panel settled.
    ShowBlankValue();
    emit Changed();
  });
  connect(BlankEdit, &QLineEdit::textEdited, this, &TChoicesPanel::Changed);
  // The first entry becomes current as soon as it is added, without a signal, so the field's
  // starting state is set here.
  ShowBlankValue();
}

void TChoicesPanel::ShowBlankValue() {
  BlankEdit->setEnabled(BlankBox->currentIndex() == static_cast<int>(TBlankMode::Value));
}

TWindowChoices TChoicesPanel::Choices() const {
  TWindowChoices choices;
  choices.Format = static_cast<TGridFormat>(FormatBox->currentIndex());
  choices.Blank = static_cast<TBlankMode>(BlankBox->currentIndex());
  choices.BlankValue = StoreDouble(BlankEdit->Value());
  choices.CellCenters = CellCentersBox->isChecked();
  return choices;
}

void TChoicesPanel::SetChoices(const TWindowChoices& choices) {
  // Unlike activated, toggled fires on setChecked too, so this box needs its signals blocked.
  const QSignalBlocker quiet(CellCentersBox);
  FormatBox->setCurrentIndex(static_cast<int>(choices.Format));
  BlankBox->setCurrentIndex(static_cast<int>(choices.Blank));
  BlankEdit->SetValue(static_cast<long double>(choices.BlankValue));
  CellCentersBox->setChecked(choices.CellCenters);
  // setCurrentIndex does not run the handler that enables the value field, so it is done here.
  ShowBlankValue();
}

// No Changed follows: a caller that keeps a copy of the choices has to read Choices again.
void TChoicesPanel::SetFormat(TGridFormat format) {
  FormatBox->setCurrentIndex(static_cast<int>(format));
}

}  // namespace corvamap
