#pragma once

#include <QStringList>
#include <QWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crs/coordinate_system.h"
#include "engine/base/conversion_job.h"
#include "engine/base/report_errors.h"
#include "engine/front/image_preview.h"
#include "engine/front/run_choices.h"
#include "engine/writing/cell_range.h"
#include "shell/dialogs/file_dialog.h"
#include "shell/dialogs/remembered_choices.h"

class QComboBox;
class QDragEnterEvent;
class QDropEvent;
class QFrame;
class QKeyEvent;
class QResizeEvent;
class QLabel;
class QPushButton;
class QToolButton;

namespace corvamap {

class TChoicesPanel;
class TPreviewRunner;
class TPreviewView;
class TRealEdit;
class TSpinEdit;

// The main window. What the user chooses goes into its ConversionJob, which
// lives as long as the window; the labels and edits show parts of it.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  enum class TBatchOutcome { None, Converted, Failed };

  // Construction ends with the batch dispatch over `arguments` (the
  // command line less the program name).
  explicit TForm1(const std::vector<std::string>& arguments = {}, QWidget* parent = nullptr);

  // As when `images` are dropped on the window: one is chosen as the image,
  // several as a set; the open dialog goes on from the first.
  void OpenImages(const QStringList& images);

  TBatchOutcome BatchOutcome() const { return batchOutcome_; }
  const TConversionJob& Job() const { return ConversionJob; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void CreateControls();
  void CreateFilePanel();
  void CreateSizePanel();
  void CreateRangePanel();
  void CreateCommandPanel();
  void CreatePreview();
  void PlacePreview();
  void PlaceControls();
  void SetTabOrder();
  void ConnectHandlers();

  void FormCreate(const std::vector<std::string>& arguments);
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpinEdit1Change();
  void BitBtn1Click();
  void SpeedButton3Click();
  void ChoicesChange();
  void RangeChange();
  void PreviewImageChange();

  void ChooseImages(const QStringList& images);
  void ChooseImage(const QString& image);
  void ChooseImageSet(const QStringList& images);
  void ShowOutput();
  void ShowSetOutput(QStringList notes);
  void ShowImage();
  void ShowSizes(int factor);
  void ConvertSet();
  TRunChoices SetRunChoices() const;

  std::optional<TConversionJob> PreviewJob(TConversionJob job);
  void StartPreview();
  void StartSetPreview(const QString& image);
  void ShowPreviewPicture();
  void PreviewRangeFound(TValueRange range);
  bool BlankCellsChosen() const;
  void ShowDone(const QString& text);

  // A raised error ends the handler and is shown as the exception report.
  template <typename Sender, typename Signal>
  void ConnectHandler(Sender* sender, Signal signal, void (TForm1::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
  }

  // The controls keep the old program's numbered names.
  QFrame* Panel1 = nullptr;              // the files
  QToolButton* SpeedButton1 = nullptr;   // open: choose the image
  QLabel* Label1 = nullptr;              // the image's name
  QToolButton* SpeedButton2 = nullptr;   // save: choose another grid name
  QLabel* Label2 = nullptr;              // the grid's name
  QLabel* GridFormatLabel = nullptr;     // the grid's format unless ASCII, its coordinate system
  QFrame* Panel2 = nullptr;              // size and contraction
  QLabel* Label3 = nullptr;              // "Colums", caption of Label8
  QLabel* Label4 = nullptr;              // "Rows", caption of Label9
  QLabel* Label7 = nullptr;              // "Contract", caption of SpinEdit1
  QLabel* Label8 = nullptr;              // number of columns, divided by the factor
  QLabel* Label9 = nullptr;              // number of rows, divided by the factor
  TSpinEdit* SpinEdit1 = nullptr;        // contraction factor, 1 to 100
  QFrame* Panel3 = nullptr;              // value range
  QLabel* Label5 = nullptr;              // "Min. value", caption of RealEdit1
  QLabel* Label6 = nullptr;              // "Max. value", caption of RealEdit2
  TRealEdit* RealEdit1 = nullptr;        // lowest value of the grid header
  TRealEdit* RealEdit2 = nullptr;        // highest value of the grid header
  QFrame* Panel4 = nullptr;              // actions
  QToolButton* SpeedButton3 = nullptr;   // "?": help
  QPushButton* BitBtn1 = nullptr;        // Convert, the default button
  QPushButton* BitBtn2 = nullptr;        // Close
  TChoicesPanel* Panel5 = nullptr;       // grid format, blank cells, cell centres
  QLabel* DoneLabel = nullptr;           // what the last conversion wrote
  QComboBox* PreviewImageBox = nullptr;  // which image of a set the preview shows
  TPreviewView* PreviewView = nullptr;   // the picture of the chosen image

  TConversionJob ConversionJob;
  TFileDialog OpenDialog1;  // for SpeedButton1
  TFileDialog SaveDialog1;  // for SpeedButton2
  TBatchOutcome batchOutcome_ = TBatchOutcome::None;
  // Whether the chosen image's header was read completely: only then does
  // the job hold one image's fields, and only then does Convert convert.
  bool imageReady_ = false;
  // The coordinate system the ready image's header names, written beside
  // its grid.
  TCrsResolution imageSystem_;
  // Several images chosen at once; empty when one is. Their grids go into
  // setFolder_, or beside each image while it is empty.
  QStringList imageSet_;
  QString setFolder_;
  TWindowChoices choices_;  // the grid choices as last applied
  TPreviewRunner* preview_ = nullptr;
  // The cells last sampled, coloured again when Min. or Max. change.
  std::shared_ptr<const TImagePreview> previewCells_;
};

}  // namespace corvamap
