// The window's controls: places and sizes at 96 dpi, in logical pixels that
// Qt scales on high-density screens. No layouts: controls keep their places
// when the window is resized.
#include <QApplication>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "controls/real_edit.h"
#include "shell/auto_size_label.h"
#include "shell/bit_btn.h"
#include "shell/main_form.h"
#include "shell/pictures.h"
#include "shell/spin_edit.h"

namespace corvamap {

namespace {

constexpr QPoint kWindowPosition(192, 107);
constexpr QSize kSpeedButtonSize(23, 22);
constexpr QSize kBitBtnSize(75, 25);
constexpr QSize kEditSize(49, 21);

// The parent passed to each of these helpers owns the new control and deletes it, so the form's
// pointers must not be deleted. Positions count from the parent's corner: SpeedButton1 at (16, 24)
// in Panel1 at (16, 8) lies at (32, 32) in the window.
QFrame* NewPanel(QWidget* window, const char* name, const QRect& geometry) {
  auto* panel = new QFrame(window);
  panel->setObjectName(QLatin1String(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  panel->setGeometry(geometry);
  return panel;
}

QLabel* NewLabel(QWidget* panel, const char* name, const QPoint& position, const QString& text) {
  auto* label = new QLabel(panel);
  label->setObjectName(QLatin1String(name));
  label->move(position);
  SetAutoSizedText(label, text);
  return label;
}

QToolButton* NewSpeedButton(QWidget* panel, const char* name, const QPoint& position) {
  auto* button = new QToolButton(panel);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(QRect(position, kSpeedButtonSize));
  // A click leaves the focus in the field being edited, and the Tab key passes these buttons by;
  // SetTabOrder therefore leaves them out.
  button->setFocusPolicy(Qt::NoFocus);
  return button;
}

QPushButton* NewBitBtn(QWidget* panel, const char* name, const QPoint& position,
                       const QString& text, const QIcon& picture) {
  auto* button = new TBitBtn(picture, text, panel);
  button->setObjectName(QLatin1String(name));
  button->setGeometry(QRect(position, kBitBtnSize));
  button->setAutoDefault(true);  // Enter presses the focused button
  return button;
}

// Both edits start at 0 until SpeedButton1Click puts in the job's range after reading the header;
// BitBtn1Click reads them back into the job.
TRealEdit* NewRangeEdit(QWidget* panel, const char* name, const QPoint& position) {
  auto* edit = new TRealEdit(panel);
  edit->setObjectName(QLatin1String(name));
  edit->setGeometry(QRect(position, kEditSize));
  edit->SetAlignment(taLeftJustify);
  edit->SetColorNormal(Qt::black);
  edit->SetColorWarning(Qt::red);
  edit->SetFormatString(QStringLiteral("%g"));
  edit->SetValidate(false);
  edit->SetMinValue(0);
  edit->SetMaxValue(0);
  edit->SetValue(0);
  return edit;
}

// At 96 dpi, 8 points are about 11 pixels. The controls' places are fixed, so a larger font could
// run texts into their neighbours.
QFont WindowFont() {
  QFont font(QStringLiteral("MS Sans Serif"), 8);
  font.setStyleHint(QFont::SansSerif);  // the platform's sans font where it is missing
  return font;
}

}  // namespace

// Must run before SetTabOrder and ConnectHandlers, which use the control pointers that are null
// until the four panels are made. The font is set before the panels so that the labels are created
// and sized with it.
void TForm1::CreateControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("CORVAMAP"));
  setWindowIcon(ApplicationIcon());
  setFont(WindowFont());
  QPalette colours = palette();
  // The window's background takes the button colour, and the panels inherit it through the
  // palette.
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  move(kWindowPosition);
  // This sets the client area, although the constant counts the frame too; the frame is unknown
  // before the window shows, and FitOuterSize sets the size again once it is known.
  resize(kOuterSize);
  CreateFilePanel();
  CreateSizePanel();
  CreateRangePanel();
  CreateCommandPanel();
}

void TForm1::CreateFilePanel() {
  Panel1 = NewPanel(this, "Panel1", QRect(16, 8, 140, 105));
  SpeedButton1 = NewSpeedButton(Panel1, "SpeedButton1", QPoint(16, 24));
  SpeedButton1->setIcon(OpenFilePicture());
  Label1 = NewLabel(Panel1, "Label1", QPoint(56, 29), QStringLiteral("NONE"));
  SpeedButton2 = NewSpeedButton(Panel1, "SpeedButton2", QPoint(16, 67));
  SpeedButton2->setIcon(SaveFilePicture());
  Label2 = NewLabel(Panel1, "Label2", QPoint(56, 72), QStringLiteral("NONE"));
}

void TForm1::CreateSizePanel() {
  Panel2 = NewPanel(this, "Panel2", QRect(176, 8, 140, 105));
  Label3 = NewLabel(Panel2, "Label3", QPoint(16, 16), QStringLiteral("Colums"));
  Label4 = NewLabel(Panel2, "Label4", QPoint(16, 40), QStringLiteral("Rows"));
  Label7 = NewLabel(Panel2, "Label7", QPoint(16, 72), QStringLiteral("Contract"));
  Label8 = NewLabel(Panel2, "Label8", QPoint(72, 16), QStringLiteral("0"));
  Label9 = NewLabel(Panel2, "Label9", QPoint(72, 48), QStringLiteral("0"));
  SpinEdit1 = new TSpinEdit(Panel2);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  SpinEdit1->setGeometry(72, 72, 49, 22);
  // The lower limit of 1 matters: SpinEdit1Change divides the columns and rows by this value. The
  // division drops the remainder, so 250 columns at 100 show as 2. ConnectHandlers runs later, so
  // setting the start value here does not call that handler.
  SpinEdit1->setRange(1, 100);
  SpinEdit1->setSingleStep(1);
  SpinEdit1->setValue(1);
}

void TForm1::CreateRangePanel() {
  Panel3 = NewPanel(this, "Panel3", QRect(176, 128, 140, 73));
  Label5 = NewLabel(Panel3, "Label5", QPoint(8, 16), QStringLiteral("Min. value"));
  Label6 = NewLabel(Panel3, "Label6", QPoint(8, 48), QStringLiteral("Max. value"));
  // Each edit sits 4 pixels above its label's top, 12 against 16 and 44 against 48, which brings
  // the 21-pixel box roughly level with the text.
  RealEdit1 = NewRangeEdit(Panel3, "RealEdit1", QPoint(72, 12));
  RealEdit2 = NewRangeEdit(Panel3, "RealEdit2", QPoint(72, 44));
}

void TForm1::CreateCommandPanel() {
  Panel4 = NewPanel(this, "Panel4", QRect(16, 128, 140, 73));
  BitBtn1 = NewBitBtn(Panel4, "BitBtn1", QPoint(8, 8), QStringLiteral("Convert"),
                      style()->standardIcon(QStyle::SP_DialogApplyButton));
  // The form is a plain QWidget, not a QDialog, so Qt does not send Enter to the default button by
  // itself. TForm1::keyPressEvent does that; the flag gives the button its default look.
  BitBtn1->setDefault(true);
  BitBtn2 = NewBitBtn(Panel4, "BitBtn2", QPoint(8, 40), QStringLiteral("&Close"), DoorPicture());
  SpeedButton3 = NewSpeedButton(Panel4, "SpeedButton3", QPoint(104, 40));
  SpeedButton3->setText(QStringLiteral("?"));
  // Font and palette are changed as copies of the button's own, so the family and the other
  // colours stay as inherited.
  QFont font = SpeedButton3->font();
  font.setPointSize(12);
  font.setBold(true);
  SpeedButton3->setFont(font);
  QPalette colours = SpeedButton3->palette();
  colours.setColor(QPalette::ButtonText, Qt::red);
  SpeedButton3->setPalette(colours);
}

// Each call places its second control right after its first, so the calls must follow the chain
// from start to end. A new control that takes the focus needs its link here.
void TForm1::SetTabOrder() {
  QWidget::setTabOrder(SpinEdit1, RealEdit1);
  QWidget::setTabOrder(RealEdit1, RealEdit2);
  QWidget::setTabOrder(RealEdit2, BitBtn1);
  QWidget::setTabOrder(BitBtn1, BitBtn2);
  // The window is not shown yet; Qt remembers this choice and gives the focus when the window
  // becomes active.
  SpinEdit1->setFocus();
}

}  // namespace corvamap
