#include "shell/window/main_form.h"

#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>
#include <exception>

#include "controls/real_edit.h"
#include "crs/grid_system.h"
#include "engine/base/conversion_job.h"
#include "engine/base/defer.h"
#include "engine/base/errors.h"
#include "engine/base/grid_format.h"
#include "engine/base/image_layout.h"
#include "engine/base/message_box.h"
#include "engine/base/output_guard.h"
#include "engine/base/path_rules.h"
#include "engine/base/visible_text.h"
#include "engine/front/batch_dispatch.h"
#include "engine/front/image_conversion.h"
#include "engine/front/image_header.h"
#include "engine/front/image_steps.h"
#include "engine/front/run_choices.h"
#include "engine/numbers/locale_float.h"
#include "shell/dialogs/dropped_images.h"
#include "shell/dialogs/help.h"
#include "shell/dialogs/last_folder.h"
#include "shell/dialogs/remembered_choices.h"
#include "shell/preview/preview_colours.h"
#include "shell/preview/preview_runner.h"
#include "shell/preview/preview_view.h"
#include "shell/screen/screen_keeper.h"
#include "shell/widgets/auto_size_label.h"
#include "shell/widgets/spin_edit.h"
#include "shell/window/choices_panel.h"
#include "shell/window/done_text.h"
#include "shell/window/main_form_places.h"
#include "shell/worker/conversion_runner.h"
#include "shell/worker/path_text.h"
#include "shell/worker/set_conversion.h"

namespace corvamap {

namespace {

// The file dialog matches the patterns in any case.
QString ImageFilter() {
  QStringList patterns;
  for (const char* extension : ImageFileExtensions())
    patterns << QStringLiteral("*%1").arg(extension);
  return QStringLiteral("IDRISI images (%1)").arg(patterns.join(QLatin1Char(' ')));
}

// A set's tooltip names no more images than fit a small screen.
constexpr qsizetype kImagesListed = 10;

constexpr const char* kNoImageReady =
    "Nothing converted: no image is ready. Choose an image whose header can be read.";

// The save dialog's filters offer the formats in their order; the one
// chosen sets the format control too.
qsizetype FilterIndexOf(TGridFormat format) {
  return format;
}

// The most cells the preview draws each way: more than a screen shows.
constexpr TPreviewRoom kPreviewRoom{512, 512};

QStringList GridFilters() {
  QStringList filters;
  for (const TGridFormatName& name : kGridFormatNames) {
    filters << ShownName(name.format) + QStringLiteral(" grid (*.grd)");
  }
  return filters;
}

}  // namespace

TForm1::TForm1(const std::vector<std::string>& arguments, QWidget* parent)
    : QWidget(parent),
      OpenDialog1(TFileDialogKind::Open, {ImageFilter(), QStringLiteral("All Files (*)")}, {}),
      SaveDialog1(TFileDialogKind::Save, GridFilters(), QStringLiteral("grd")) {
  CreateControls();
  choices_ = Panel5->Choices();
  ConversionJob.GridFormat = choices_.Format;
  preview_ = new TPreviewRunner({[this](std::shared_ptr<const TImagePreview> cells) {
                                   previewCells_ = std::move(cells);
                                   ShowPreviewPicture();
                                 },
                                 [this](const QString& reason) { PreviewView->ShowReason(reason); },
                                 [this](TValueRange range) { PreviewRangeFound(range); }},
                                this);
  setAcceptDrops(true);
  new TScreenKeeper(this, kWindowOuterSize);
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
  ConnectHandler(Panel5, &TChoicesPanel::Changed, &TForm1::ChoicesChange);
  for (TRealEdit* edit : {RealEdit1, RealEdit2}) {
    ConnectHandler(edit, &QLineEdit::textEdited, &TForm1::RangeChange);
  }
  ConnectHandler(PreviewImageBox, &QComboBox::activated, &TForm1::PreviewImageChange);
}

void TForm1::FormCreate(const std::vector<std::string>& arguments) {
  bool converted = false;
  // The batch run has a job of its own: a failed one leaves the window's as
  // it was.
  TConversionJob batchJob;
  const auto run = [&] {
    converted = RunBatchDispatch(batchJob, arguments, TImageSteps{AttachSystemNamedByHeader});
  };
  if (!RunReportingErrors(run)) {
    batchOutcome_ = TBatchOutcome::Failed;
  } else if (converted) {
    batchOutcome_ = TBatchOutcome::Converted;
  }
}

void TForm1::SpeedButton1Click() {
  if (!OpenDialog1.Execute()) return;
  ChooseImages(OpenDialog1.FileNames());
}

void TForm1::ChooseImages(const QStringList& images) {
  if (images.size() == 1) {
    ChooseImage(images.constFirst());
  } else if (images.size() > 1) {
    ChooseImageSet(images);
  }
}

// Several images show their count and no sizes; each is converted with the
// range of its own header, so Min and Max are empty and take no input.
void TForm1::ChooseImageSet(const QStringList& images) {
  imageReady_ = false;
  imageSystem_ = {};
  imageSet_ = images;
  setFolder_.clear();
  ShowDone({});
  SetBatchPaths(ConversionJob, ToEnginePath(images.constFirst()));
  QStringList listed = images.mid(0, kImagesListed);
  if (images.size() > kImagesListed) listed << tr("and %1 more").arg(images.size() - kImagesListed);
  SetAutoSizedFileName(Label1, tr("%n images", nullptr, static_cast<int>(images.size())),
                       listed.join(QLatin1Char('\n')));
  ShowSizes(1);
  for (TRealEdit* edit : {RealEdit1, RealEdit2}) {
    edit->clear();
    edit->setEnabled(false);
  }
  ShowOutput();
  PreviewImageBox->clear();
  for (const QString& image : images) PreviewImageBox->addItem(QFileInfo(image).fileName(), image);
  PreviewImageBox->show();
  PlacePreview();
  StartSetPreview(images.constFirst());
}

// The window shows no image until the header has been read completely. The
// header is read into a copy, so one that fails part way leaves no mix of
// two images' fields; a raised error reaches the handler's report.
void TForm1::ChooseImage(const QString& image) {
  imageReady_ = false;
  imageSet_.clear();
  ShowDone({});
  preview_->Stop();
  previewCells_.reset();
  PreviewView->ShowReason(tr("No picture: the header cannot be read."));
  PreviewImageBox->hide();
  PlacePreview();
  RealEdit1->setEnabled(true);
  RealEdit2->setEnabled(true);
  SetBatchPaths(ConversionJob, ToEnginePath(image));
  SetAutoSizedFileName(Label1, FromEnginePath(FileNamePart(ConversionJob.InputBase)), image);
  ShowOutput();
  ShowImage();
  imageSystem_ = {};
  TConversionJob read = ConversionJob;
  if (!ReadImageHeader(read)) return;  // its type box has been shown
  ConversionJob = read;
  imageReady_ = true;
  imageSystem_ = SystemNamedByHeader(ConversionJob);
  ShowImage();
  ShowOutput();
  StartPreview();
}

// The image ready, or what is shown at start. A new image shows its full
// sizes whatever the factor, as the factor's own change divides them.
void TForm1::ShowImage() {
  ShowSizes(1);
  const TConversionJob none;
  const TConversionJob& shown = imageReady_ ? ConversionJob : none;
  RealEdit1->SetValue(static_cast<long double>(shown.ValueMin));
  RealEdit2->SetValue(static_cast<long double>(shown.ValueMax));
}

void TForm1::ShowSizes(int factor) {
  if (!imageSet_.isEmpty()) {
    SetAutoSizedText(Label8, {});
    SetAutoSizedText(Label9, {});
    return;
  }
  SetAutoSizedText(Label8, QString::number(imageReady_ ? ConversionJob.Columns / factor : 0));
  SetAutoSizedText(Label9, QString::number(imageReady_ ? ConversionJob.Rows / factor : 0));
}

void TForm1::SpeedButton2Click() {
  if (!imageSet_.isEmpty()) {
    // A set's grids keep their own names: only their folder is chosen.
    const QString folder = ChooseFolder(
        tr("Folder for the grids"),
        setFolder_.isEmpty() ? QFileInfo(imageSet_.constFirst()).absolutePath() : setFolder_);
    if (folder.isEmpty()) return;
    setFolder_ = folder;
    ShowDone({});
    ShowOutput();
    return;
  }
  // The dialog proposes the grid the window shows, which a new input replaced.
  if (!ConversionJob.OutputPath.empty()) {
    SaveDialog1.Preselect(FromEnginePath(ConversionJob.OutputPath),
                          FilterIndexOf(ConversionJob.GridFormat));
  }
  if (!SaveDialog1.Execute()) return;
  ShowDone({});
  TConversionJob chosen = ConversionJob;
  chosen.OutputPath = ToEnginePath(SaveDialog1.FileName());
  CheckGridNameIsNotInput(chosen);  // the box; the grid's name and format stay
  ConversionJob.OutputPath = chosen.OutputPath;
  const qsizetype filter = SaveDialog1.FilterIndex();
  if (filter >= 0) {
    ConversionJob.GridFormat = kGridFormatNames[static_cast<std::size_t>(filter)].format;
    Panel5->SetFormat(ConversionJob.GridFormat);
    choices_ = Panel5->Choices();
    RememberChoices(choices_);
  }
  ShowOutput();
}

// The format shows in its own control; under the grid's name, its system.
void TForm1::ShowOutput() {
  QStringList notes;
  if (!imageSet_.isEmpty()) {
    ShowSetOutput(notes);
    return;
  }
  SetAutoSizedFileName(Label2, FromEnginePath(FileNamePart(ConversionJob.OutputPath)),
                       FromEnginePath(ConversionJob.OutputPath));
  // Beside a system, the reason says why it gets no .prj.
  const QString why = QString::fromStdString(VisibleText(imageSystem_.Reason));
  if (imageSystem_.System) {
    notes << QString::fromStdString(imageSystem_.System->Name);
  } else if (!why.isEmpty()) {
    notes << QStringLiteral("system not understood");
  }
  SetAutoSizedFileName(GridFormatLabel, notes.join(QStringLiteral(", ")),
                       why.isEmpty() ? notes.join(QStringLiteral(", ")) : why);
}

// A set's grids: their count, and under it where they go.
void TForm1::ShowSetOutput(QStringList notes) {
  const QString grids = tr("%n grids", nullptr, static_cast<int>(imageSet_.size()));
  SetAutoSizedFileName(Label2, grids, setFolder_);
  notes << (setFolder_.isEmpty() ? tr("beside their images")
                                 : tr("in %1").arg(QFileInfo(setFolder_).fileName()));
  SetAutoSizedFileName(GridFormatLabel, notes.join(QStringLiteral(", ")),
                       setFolder_.isEmpty() ? notes.join(QStringLiteral(", ")) : setFolder_);
}

void TForm1::SpinEdit1Change() {
  ShowSizes(SpinEdit1->value());
  ShowDone({});
  StartPreview();
}

// Blank cells chosen, Min. and Max. show the range of the others once the
// preview's pass has found it; back to no blank cells, the header's range
// again. Another change keeps the range as typed.
void TForm1::ChoicesChange() {
  const TWindowChoices before = choices_;
  choices_ = Panel5->Choices();
  RememberChoices(choices_);
  ConversionJob.GridFormat = choices_.Format;
  ShowDone({});
  const bool blankChanged =
      choices_.Blank != before.Blank || choices_.BlankValue != before.BlankValue;
  if (imageReady_ && imageSet_.isEmpty() && blankChanged && !BlankCellsChosen()) {
    RealEdit1->SetValue(static_cast<long double>(ConversionJob.ValueMin));
    RealEdit2->SetValue(static_cast<long double>(ConversionJob.ValueMax));
  }
  StartPreview();
}

// Min. and Max. stretch the picture anew; the cells stay.
void TForm1::RangeChange() {
  ShowDone({});
  ShowPreviewPicture();
}

void TForm1::BitBtn1Click() {
  if (!imageSet_.isEmpty()) {
    ConvertSet();
    return;
  }
  // Without any image chosen the engine gives its own report.
  if (!imageReady_ && !ConversionJob.InputBase.empty()) {
    ShowMessageBox({kApplicationTitle, kNoImageReady, TBoxIcon::Stop});
    return;
  }
  TConversionJob& job = ConversionJob;
  job.Contract = SpinEdit1->value();
  job.ValueMin = StoreDouble(RealEdit1->Value());
  job.ValueMax = StoreDouble(RealEdit2->Value());
  TRunChoices run;
  run.Output = TOutputPlace::File(job.OutputPath);
  run.Contract = job.Contract;
  run.GridFormat = job.GridFormat;
  run.Blank = BlankChoiceOf(Panel5->Choices());
  run.CellCenters = Panel5->Choices().CellCenters;
  // The window has always written the empty grid of a contraction that
  // keeps no cell.
  run.RefuseEmptyContraction = false;
  // Shown beside the output already: no warning box for a system not
  // understood.
  const TImageSteps steps{[system = imageSystem_](TConversionJob& converted) {
    converted.Companions = SystemCompanions(system, converted);
  }};
  // The worker converts its own copy: nothing the window does can reach it.
  const TImageRequest request{{}, {}, job};
  TImageOutcome outcome;
  QElapsedTimer clock;
  clock.start();
  RunConversion(this, FromEnginePath(FileNamePart(job.InputBase)),
                [&] { outcome = ConvertImage(request, run, steps); });
  if (!outcome.Converted()) std::rethrow_exception(outcome.Error);
  if (!outcome.Job.OutputPath.empty()) ShowDone(GridDoneText(outcome.Job, clock.elapsed()));
}

// The run's choices for each image of a set: the factor, and the format
// and folder of the save dialog.
TRunChoices TForm1::SetRunChoices() const {
  TRunChoices run;
  if (!setFolder_.isEmpty()) run.Output = TOutputPlace::Folder(ToEnginePath(setFolder_));
  run.Contract = SpinEdit1->value();
  run.GridFormat = ConversionJob.GridFormat;
  run.Blank = BlankChoiceOf(Panel5->Choices());
  run.CellCenters = Panel5->Choices().CellCenters;
  return run;
}

// One box at the end names the images that failed and those converted with
// a warning; none when all were converted without a word or the set was
// cancelled.
void TForm1::ConvertSet() {
  const std::vector<TImageOutcome> outcomes = ConvertImageSet(this, imageSet_, SetRunChoices());
  if (!outcomes.empty()) ShowDone(SetDoneText(outcomes, setFolder_));
  const std::string report = SetReport(imageSet_, outcomes);
  if (report.empty()) return;
  ShowMessageBox({kApplicationTitle, report, TBoxIcon::Warning});
}

// The job the preview samples: the image ready, with the contraction and
// blank cells chosen. Boxes the blank choice raises wait for Convert.
std::optional<TConversionJob> TForm1::PreviewJob(TConversionJob job) {
  job.Contract = SpinEdit1->value();
  MessageBoxHook shown = SetMessageBoxHook([](const TMessageBox&) {});
  const TDefer restore([&] { SetMessageBoxHook(std::move(shown)); });
  try {
    ApplyBlankChoice(job, BlankChoiceOf(Panel5->Choices()));
  } catch (const Exception& error) {
    PreviewView->ShowReason(QString::fromStdString(VisibleText(error.what())));
    return std::nullopt;
  }
  return job;
}

void TForm1::StartPreview() {
  if (!imageSet_.isEmpty()) {
    StartSetPreview(PreviewImageBox->currentData().toString());
    return;
  }
  if (!imageReady_) return;
  const std::optional<TConversionJob> job = PreviewJob(ConversionJob);
  if (!job) return;
  const bool withRange = BlankCellsChosen() && job->BlankValue.has_value();
  preview_->Start(*job, kPreviewRoom, withRange);
}

// A set's image is read for its picture alone: what stops it is said in
// the preview's place, without a box.
void TForm1::StartSetPreview(const QString& image) {
  preview_->Stop();
  previewCells_.reset();
  TConversionJob job;
  std::string problem;
  MessageBoxHook shown = SetMessageBoxHook([&](const TMessageBox& box) {
    if (problem.empty()) problem = box.Text;
  });
  const TDefer restore([&] { SetMessageBoxHook(std::move(shown)); });
  try {
    SetBatchPaths(job, ToEnginePath(image));
    if (!ReadImageHeader(job)) throw ETypeNotUnderstood();
  } catch (const Exception& error) {
    PreviewView->ShowReason(
        QString::fromStdString(VisibleText(problem.empty() ? error.what() : problem)));
    return;
  }
  if (const std::optional<TConversionJob> previewed = PreviewJob(job)) {
    preview_->Start(*previewed, kPreviewRoom, false);
  }
}

void TForm1::PreviewImageChange() {
  StartPreview();
}

bool TForm1::BlankCellsChosen() const {
  const TBlankMode blank = Panel5->Choices().Blank;
  return blank != TBlankMode::Header && blank != TBlankMode::None;
}

// One image stretches over the Min. and Max. shown; a set's image, whose
// range the window does not show, over its cells drawn.
void TForm1::ShowPreviewPicture() {
  if (!previewCells_) return;
  TValueRange range = SampledRange(*previewCells_);
  if (imageSet_.isEmpty()) {
    range = {StoreDouble(RealEdit1->Value()), StoreDouble(RealEdit2->Value())};
  }
  PreviewView->ShowPicture(PreviewPicture(*previewCells_, range.low, range.high), range.low,
                           range.high);
}

void TForm1::PreviewRangeFound(TValueRange range) {
  if (!imageSet_.isEmpty()) return;
  RealEdit1->SetValue(static_cast<long double>(range.low));
  RealEdit2->SetValue(static_cast<long double>(range.high));
  ShowPreviewPicture();
}

void TForm1::ShowDone(const QString& text) {
  SetAutoSizedText(DoneLabel, text);
}

void TForm1::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlacePreview();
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

// Only image files may be dropped; anything else is refused by the cursor
// alone, without a box.
void TForm1::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedImages(*event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void TForm1::dropEvent(QDropEvent* event) {
  const QStringList images = DroppedImages(*event->mimeData());
  if (images.isEmpty()) return;
  event->acceptProposedAction();
  OpenImages(images);
}

// As the open button: the open dialog reopens on the image, and its folder
// is the last one.
void TForm1::OpenImages(const QStringList& images) {
  if (images.isEmpty()) return;
  OpenDialog1.Preselect(images.constFirst(), OpenDialog1.FilterIndex());
  RememberFolderOf(images.constFirst());
  RunReportingErrors([this, &images] { ChooseImages(images); });
}

}  // namespace corvamap
