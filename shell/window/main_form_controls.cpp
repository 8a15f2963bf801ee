// The window's controls: what they are and show. Their places come from one
// table, main_form_places.h.
#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QKeySequence>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "controls/real_edit.h"
#include "shell/dialogs/remembered_choices.h"
#include "shell/preview/preview_view.h"
#include "shell/screen/screen_fit.h"
#include "shell/widgets/auto_size_label.h"
#include "shell/widgets/bit_btn.h"
#include "shell/widgets/pictures.h"
#include "shell/widgets/speed_button.h"
#include "shell/widgets/spin_edit.h"
#include "shell/window/choices_panel.h"
#include "shell/window/main_form.h"
#include "shell/window/main_form_places.h"

namespace corvamap {

namespace {

// The length is passed because a string_view need not end in a null character.
QString NameOf(const TControlPlace& place) {
  return QString::fromLatin1(place.name.data(), static_cast<qsizetype>(place.name.size()));
}

// The object name is what PlaceControls and SetTabOrder search for, so it must match the name in
// kControlPlaces exactly. The parent widget owns and deletes the control; the same holds for the
// other New functions here.
QFrame* NewPanel(QWidget* window, const char* name) {
  auto* panel = new QFrame(window);
  panel->setObjectName(QLatin1String(name));
  panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
  return panel;
}

QLabel* NewLabel(QWidget* panel, const char* name, const QString& text) {
  auto* label = new QLabel(panel);
  label->setObjectName(QLatin1String(name));
  SetAutoSizedText(label, text);
  return label;
}

// The buttons here carry either a picture or a text: the file buttons pass an empty QString, the
// help button an empty QIcon.
QToolButton* NewSpeedButton(QWidget* panel, const char* name, const QIcon& picture,
                            const QString& text, const QString& action,
                            const QKeySequence& shortcut) {
  auto* button = new TSpeedButton(picture, text, action, shortcut, panel);
  button->setObjectName(QLatin1String(name));
  return button;
}

QPushButton* NewBitBtn(QWidget* panel, const char* name, const QString& text,
                       const QIcon& picture) {
  auto* button = new TBitBtn(picture, text, panel);
  button->setObjectName(QLatin1String(name));
  button->setAutoDefault(true);  // Enter presses the focused button
  return button;
}

TRealEdit* NewRangeEdit(QWidget* panel, const char* name) {
  auto* edit = new TRealEdit(panel);
  edit->setObjectName(QLatin1String(name));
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

QFont WindowFont() {
  QFont font(QStringLiteral("MS Sans Serif"), 8);
  font.setStyleHint(QFont::SansSerif);  // the platform's sans font where it is missing
  return font;
}

}  // namespace

// The order matters. The font and palette are set first so that the children inherit them and the
// labels are measured in the right font. Every control, those inside Panel5 included, must exist
// before PlaceControls looks it up by name, and the preview widgets before PlacePreview uses them.
void TForm1::CreateControls() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("CORVAMAP"));
  setWindowIcon(ApplicationIcon());
  setFont(WindowFont());
  QPalette colours = palette();
  // The form's background takes the button colour, and child widgets inherit the changed palette.
  colours.setColor(QPalette::Window, colours.color(QPalette::Button));
  setPalette(colours);
  move(kWindowPosition);
  resize(kWindowOuterSize);
  // A screen too small for the panels (a large scale factor) bends the minimum.
  const QSize room = RoomOnScreen(this);
  // boundedTo takes the smaller value in each direction: room of 1000 by 300 gives a minimum of
  // 440 by 300. An empty room is not used as a bound, since it would remove the minimum.
  setMinimumSize(room.isEmpty() ? kWindowMinimumSize : kWindowMinimumSize.boundedTo(room));
  CreateFilePanel();
  CreateSizePanel();
  CreateRangePanel();
  CreateCommandPanel();
  Panel5 = new TChoicesPanel(this);
  Panel5->SetChoices(RememberedChoices());
  DoneLabel = NewLabel(this, "DoneLabel", QString());
  CreatePreview();
  PlaceControls();
  PlacePreview();
}

void TForm1::CreatePreview() {
  PreviewImageBox = new QComboBox(this);
  PreviewImageBox->setObjectName(QStringLiteral("PreviewImageBox"));
  PreviewImageBox->setToolTip(tr("The image of the set the preview shows"));
  // Hidden explicitly, because a child that was never hidden counts as visible to its parent even
  // before the window opens, and PlacePreview would then reserve room for the list.
  PreviewImageBox->hide();
  PreviewView = new TPreviewView(this);
}

// The preview takes the room right of the panels; for a set, under the
// list that picks its image.
void TForm1::PlacePreview() {
  // In a window 600 wide and 357 high this gives 260 by 341 at (332, 8).
  QRect room(kPreviewLeft, kPreviewMargin, width() - kPreviewLeft - kPreviewMargin,
             height() - 2 * kPreviewMargin);
  // isVisibleTo rather than isVisible, which is false for every child until the window itself is
  // shown.
  if (PreviewImageBox->isVisibleTo(this)) {
    const int boxHeight = PreviewImageBox->sizeHint().height();
    PreviewImageBox->setGeometry(room.left(), room.top(), room.width(), boxHeight);
    // setTop moves only the top edge, so the bottom margin stays. With a list 22 high the top goes
    // from 8 to 38 and a height of 341 shrinks to 311.
    room.setTop(room.top() + boxHeight + kPreviewMargin);
  }
  PreviewView->setGeometry(room);
}

// Controls sized to their text keep that size.
void TForm1::PlaceControls() {
  for (const TControlPlace& place : kControlPlaces) {
    // findChild searches all levels, so the table's parent column is not needed here. The result
    // is used unchecked: each name in the table must belong to an existing control.
    auto* control = findChild<QWidget*>(NameOf(place));
    // A rectangle without width or height still has a valid corner. Label1, at (56, 29, 0, 0), is
    // only moved; setGeometry would shrink it to nothing.
    if (place.geometry.isEmpty()) {
      control->move(place.geometry.topLeft());
    } else {
      control->setGeometry(place.geometry);
    }
  }
}

void TForm1::CreateFilePanel() {
  Panel1 = NewPanel(this, "Panel1");
  SpeedButton1 =
      NewSpeedButton(Panel1, "SpeedButton1", OpenFilePicture(), QString(),
                     QStringLiteral("Choose the image"), QKeySequence(Qt::CTRL | Qt::Key_O));
  Label1 = NewLabel(Panel1, "Label1", QStringLiteral("NONE"));
  SpeedButton2 = NewSpeedButton(Panel1, "SpeedButton2", SaveFilePicture(), QString(),
                                QStringLiteral("Choose the grid's name and format"),
                                QKeySequence(Qt::CTRL | Qt::Key_S));
  Label2 = NewLabel(Panel1, "Label2", QStringLiteral("NONE"));
  GridFormatLabel = NewLabel(Panel1, "GridFormatLabel", QString());
  // A note under the grid's name, smaller, so that a system's name fits.
  QFont noteFont = GridFormatLabel->font();
  // The inherited 8 points become 6.8. This relies on a font sized in points, as pointSizeF
  // returns -1 for one sized in pixels.
  noteFont.setPointSizeF(noteFont.pointSizeF() * 0.85);
  GridFormatLabel->setFont(noteFont);
}

void TForm1::CreateSizePanel() {
  Panel2 = NewPanel(this, "Panel2");
  Label3 = NewLabel(Panel2, "Label3", QStringLiteral("Colums"));
  Label4 = NewLabel(Panel2, "Label4", QStringLiteral("Rows"));
  Label7 = NewLabel(Panel2, "Label7", QStringLiteral("Contract"));
  Label8 = NewLabel(Panel2, "Label8", QStringLiteral("0"));
  Label9 = NewLabel(Panel2, "Label9", QStringLiteral("0"));
  SpinEdit1 = new TSpinEdit(Panel2);
  SpinEdit1->setObjectName(QStringLiteral("SpinEdit1"));
  // The factor divides the column and row counts, so the range must not include 0.
  SpinEdit1->setRange(1, 100);
  SpinEdit1->setSingleStep(1);
  SpinEdit1->setValue(1);
}

void TForm1::CreateRangePanel() {
  Panel3 = NewPanel(this, "Panel3");
  Label5 = NewLabel(Panel3, "Label5", QStringLiteral("Min. value"));
  Label6 = NewLabel(Panel3, "Label6", QStringLiteral("Max. value"));
  RealEdit1 = NewRangeEdit(Panel3, "RealEdit1");
  RealEdit2 = NewRangeEdit(Panel3, "RealEdit2");
}

void TForm1::CreateCommandPanel() {
  Panel4 = NewPanel(this, "Panel4");
  BitBtn1 = NewBitBtn(Panel4, "BitBtn1", QStringLiteral("Convert"),
                      style()->standardIcon(QStyle::SP_DialogApplyButton));
  BitBtn1->setDefault(true);
  // The ampersand makes Alt+C a shortcut for the button.
  BitBtn2 = NewBitBtn(Panel4, "BitBtn2", QStringLiteral("&Close"), DoorPicture());
  SpeedButton3 = NewSpeedButton(Panel4, "SpeedButton3", QIcon(), QStringLiteral("?"),
                                QStringLiteral("Help"), QKeySequence(Qt::Key_F1));
  QFont font = SpeedButton3->font();
  font.setPointSize(12);
  font.setBold(true);
  SpeedButton3->setFont(font);
  QPalette colours = SpeedButton3->palette();
  colours.setColor(QPalette::ButtonText, Qt::red);
  SpeedButton3->setPalette(colours);
}

// The order of the table; the first control has the focus when the window opens.
void TForm1::SetTabOrder() {
  QWidget* previous = nullptr;
  for (const TControlPlace& place : kControlPlaces) {
    auto* control = findChild<QWidget*>(NameOf(place));
    // Panels and labels are passed over, and previous stays put, so the chain runs from SpinEdit1
    // straight to RealEdit1 across Panel3 and its labels.
    if ((control->focusPolicy() & Qt::TabFocus) == 0) continue;
    if (previous == nullptr) {
      // Before the window is shown, Qt remembers this focus and applies it when the window becomes
      // active.
      control->setFocus();
    } else {
      // Each call links one pair, so the pairs must be made in table order, each starting where
      // the last ended.
      QWidget::setTabOrder(previous, control);
    }
    previous = control;
  }
}

}  // namespace corvamap
