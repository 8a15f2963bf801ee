#pragma once

#include <QSize>
#include <QWidget>
#include <string>
#include <vector>

#include "engine/report_errors.h"
#include "shell/file_dialog.h"

class QFrame;
class QKeyEvent;
class QLabel;
class QMoveEvent;
class QPushButton;
class QShowEvent;
class QToolButton;

namespace corvamap {

class TRealEdit;
class TSpinEdit;

// The main window. It holds no data of its own: what the user chooses goes
// into the ConversionJob, and the labels and edits show parts of it.
class TForm1 : public QWidget {
  Q_OBJECT

 public:
  enum class TBatchOutcome { None, Converted, Failed };

  // Construction ends with the batch dispatch over `arguments` (the
  // command line less the program name).
  explicit TForm1(const std::vector<std::string>& arguments = {}, QWidget* parent = nullptr);

  TBatchOutcome BatchOutcome() const { return batchOutcome_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;

 private:
  static constexpr QSize kOuterSize{341, 249};  // frame included

  void CreateControls();
  void CreateFilePanel();
  void CreateSizePanel();
  void CreateRangePanel();
  void CreateCommandPanel();
  void SetTabOrder();
  void ConnectHandlers();
  void FitOuterSize();

  void FormCreate(const std::vector<std::string>& arguments);
  void SpeedButton1Click();
  void SpeedButton2Click();
  void SpinEdit1Change();
  void BitBtn1Click();
  void SpeedButton3Click();

  // A raised error ends the handler and is shown as the exception report.
  template <typename Sender, typename Signal>
  void ConnectHandler(Sender* sender, Signal signal, void (TForm1::*handler)()) {
    connect(sender, signal, this,
            [this, handler] { RunReportingErrors([this, handler] { (this->*handler)(); }); });
  }

  QFrame* Panel1 = nullptr;
  QToolButton* SpeedButton1 = nullptr;
  QLabel* Label1 = nullptr;
  QToolButton* SpeedButton2 = nullptr;
  QLabel* Label2 = nullptr;
  QFrame* Panel2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;
  QLabel* Label7 = nullptr;
  QLabel* Label8 = nullptr;
  QLabel* Label9 = nullptr;
  TSpinEdit* SpinEdit1 = nullptr;
  QFrame* Panel3 = nullptr;
  QLabel* Label5 = nullptr;
  QLabel* Label6 = nullptr;
  TRealEdit* RealEdit1 = nullptr;
  TRealEdit* RealEdit2 = nullptr;
  QFrame* Panel4 = nullptr;
  QToolButton* SpeedButton3 = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* BitBtn2 = nullptr;

  TFileDialog OpenDialog1;
  TFileDialog SaveDialog1;
  TBatchOutcome batchOutcome_ = TBatchOutcome::None;
  bool outerSizeFitted_ = false;
};

}  // namespace corvamap
