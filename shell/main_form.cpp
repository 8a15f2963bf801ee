#include "shell/main_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <array>

#include "controls/real_edit.h"
#include "engine/base/conversion_job.h"
#include "engine/base/output_guard.h"
#include "engine/base/path_rules.h"
#include "engine/front/batch_dispatch.h"
#include "engine/front/grid_conversion.h"
#include "engine/front/image_header.h"
#include "engine/numbers/locale_float.h"
#include "shell/auto_size_label.h"
#include "shell/conversion_runner.h"
#include "shell/help.h"
#include "shell/main_form_places.h"
#include "shell/path_text.h"
#include "shell/screen_fit.h"
#include "shell/spin_edit.h"

namespace corvamap {

namespace {

// The save dialog's filters; the one chosen decides the grid's format.
struct TGridFilter {
  const char* text;
  TGridFormat format;
};
constexpr std::array kGridFilters{
    TGridFilter{"Surfer ASCII grid (*.grd)", gfAscii},
    TGridFilter{"Surfer 6 binary grid (*.grd)", gfSurfer6},
    TGridFilter{"Surfer 7 binary grid (*.grd)", gfSurfer7},
};

// Extensions in any case: DOS and Windows machines leave "DEM.DOC".
constexpr const char* kImageFilter =
    "IDRISI (*.[dD][oO][cC] *.[iI][mM][gG] *.[rR][dD][cC] *.[rR][sS][tT])";

QStringList GridFilters() {
  QStringList filters;
  for (const TGridFilter& filter : kGridFilters) filters << QString::fromLatin1(filter.text);
  return filters;
}

}  // namespace

TForm1::TForm1(const std::vector<std::string>& arguments, QWidget* parent)
    : QWidget(parent),
      OpenDialog1(TFileDialogKind::Open,
                  {QString::fromLatin1(kImageFilter), QStringLiteral("All Files (*)")}, {}),
      SaveDialog1(TFileDialogKind::Save, GridFilters(), QStringLiteral("grd")) {
  CreateControls();
  SetTabOrder();
  ConnectHandlers();
  FormCreate(arguments);
}

void TForm1::ConnectHandlers() {
  ConnectHandler(SpeedButton1, &QToolButton::clicked, &TForm1::SpeedButton1Click);
  ConnectHandler(SpeedButton2, &QToolButton::clicked, &TForm1::SpeedButton2Click);
  ConnectHandler(SpinEdit1, &QSpinBox::valueChanged, &TForm1::SpinEdit1Change);
  ConnectHandler(BitBtn1, &QPushButton::clicked, &TForm1::BitBtn1Click);
  ConnectHandler(SpeedButton3, &QToolButton::clicked, &TForm1::SpeedButton3Click);
  connect(BitBtn2, &QPushButton::clicked, this, &QWidget::close);
}

void TForm1::FormCreate(const std::vector<std::string>& arguments) {
  bool converted = false;
  // The batch run has a job of its own: a failed one leaves the window's as
  // it was.
  TConversionJob batchJob;
  if (!RunReportingErrors([&] { converted = RunBatchDispatch(batchJob, arguments); })) {
    batchOutcome_ = TBatchOutcome::Failed;
  } else if (converted) {
    batchOutcome_ = TBatchOutcome::Converted;
  }
}

void TForm1::SpeedButton1Click() {
  if (!OpenDialog1.Execute()) return;
  TConversionJob& job = ConversionJob;
  SetBatchPaths(job, ToEnginePath(OpenDialog1.FileName()));
  SetAutoSizedText(Label1, FromEnginePath(FileNamePart(job.InputBase)));
  SetAutoSizedText(Label2, FromEnginePath(FileNamePart(job.OutputPath)));
  ReadImageHeader(job);  // the user has seen any type box and judges; the window goes on
  SetAutoSizedText(Label8, QString::number(job.Columns));
  SetAutoSizedText(Label9, QString::number(job.Rows));
  RealEdit1->SetValue(job.ValueMin);
  RealEdit2->SetValue(job.ValueMax);
}

void TForm1::SpeedButton2Click() {
  if (!SaveDialog1.Execute()) return;
  TConversionJob chosen = ConversionJob;
  chosen.OutputPath = ToEnginePath(SaveDialog1.FileName());
  CheckOutputIsNotInput(chosen);  // the box; the grid's name and format stay
  ConversionJob.OutputPath = chosen.OutputPath;
  const qsizetype filter = SaveDialog1.FilterIndex();
  if (filter >= 0) ConversionJob.GridFormat = kGridFilters[static_cast<std::size_t>(filter)].format;
  SetAutoSizedText(Label2, FromEnginePath(FileNamePart(ConversionJob.OutputPath)));
}

void TForm1::SpinEdit1Change() {
  const int factor = SpinEdit1->value();
  SetAutoSizedText(Label8, QString::number(ConversionJob.Columns / factor));
  SetAutoSizedText(Label9, QString::number(ConversionJob.Rows / factor));
}

void TForm1::BitBtn1Click() {
  TConversionJob& job = ConversionJob;
  job.Contract = SpinEdit1->value();
  job.ValueMin = StoreDouble(RealEdit1->Value());
  job.ValueMax = StoreDouble(RealEdit2->Value());
  // The worker converts its own copy: nothing the window does can reach it.
  RunConversion(this, FromEnginePath(FileNamePart(job.InputBase)), [job] { ConvertGrid(job); });
}

void TForm1::SpeedButton3Click() {
  SetHelpFile(QString::fromLatin1(kHelpFileName));
  ShowHelpContents(this);
}

void TForm1::keyPressEvent(QKeyEvent* event) {
  // Enter that no focused control took presses the default button.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && BitBtn1->isEnabled()) {
    BitBtn1->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TForm1::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  KeepInsideAvailableArea(this);
  FitOuterSize();
}

void TForm1::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  FitOuterSize();
}

// The size is given with the frame, which is known only once the window
// manager has framed the window; without one there is no frame to take off.
void TForm1::FitOuterSize() {
  if (outerSizeFitted_ || !isVisible()) return;
  const QSize frame = frameGeometry().size() - size();
  if (frame.isNull()) return;
  outerSizeFitted_ = true;
  resize(kWindowOuterSize - frame);
  KeepInsideAvailableArea(this);
}

}  // namespace corvamap
