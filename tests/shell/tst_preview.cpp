// The preview picture: the kept cells as the grid holds them, the first
// image row at the top, stretched over Min. and Max., blank cells apart.
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>
#include <cstdint>
#include <cstring>
#include <string>

#include "shell/dialogs/remembered_choices.h"
#include "shell/preview/preview_view.h"
#include "shell/window/main_form.h"
#include "shell_fixture.h"
#include "test_support.h"

using corvamap::TForm1;
using corvamap::TPreviewView;
using corvamap::testing::Click;
using corvamap::testing::TDialogScript;
using corvamap::testing::TImageFolder;
using corvamap::testing::TQtBoxRecorder;

namespace {

constexpr QRgb kLowest = 0xff1a4d2e;   // the ramp's low end
constexpr QRgb kHighest = 0xffffffff;  // its high end

// A 4 x 2 real image of the newer layout, a ramp left to right in the
// first row and right to left in the second, its second cell flagged:
//   10  20  30  40
//   40  -9999  20  10
QString WriteRamp(const TImageFolder& folder, int columns = 4, int rows = 2) {
  corvamap::testing::TRdcFile header;
  header.Set("data type", "real").Set("columns", std::to_string(columns));
  header.Set("rows", std::to_string(rows));
  header.Set("min. value", "10").Set("max. value", "40");
  header.Set("flag value", "-9999").Set("flag def'n", "missing data");
  std::string cells;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      float value = row % 2 == 0 ? 10.0F * float(column % 4 + 1) : 10.0F * float(4 - column % 4);
      if (row == 1 && column == 1) value = -9999;
      char bytes[4];
      std::memcpy(bytes, &value, 4);
      cells.append(bytes, 4);
    }
  }
  corvamap::testing::WriteFile(folder.FilePath("ramp.rdc").toStdString(), header.Text());
  corvamap::testing::WriteFile(folder.FilePath("ramp.rst").toStdString(), cells);
  return folder.FilePath("ramp.rst");
}

struct TPreviewWindow {
  TImageFolder folder;
  TQtBoxRecorder boxes;
  TDialogScript dialogs;
  TForm1 form;

  const TPreviewView& View() const { return *form.findChild<TPreviewView*>(); }
  QImage Picture() const { return View().Picture(); }
  void Open(const QString& image) {
    dialogs.Choose(image);
    Click(form, "SpeedButton1");
  }
};

}  // namespace

class TestPreview : public QObject {
  Q_OBJECT

 private slots:
  void init() { corvamap::RememberChoices({}); }

  void theCellsAsSeenStretchedOverTheRange() {
    TPreviewWindow window;
    window.Open(WriteRamp(window.folder));
    QTRY_COMPARE(window.Picture().size(), QSize(4, 2));
    const QImage picture = window.Picture();
    QCOMPARE(picture.pixel(0, 0), kLowest);
    QCOMPARE(picture.pixel(3, 0), kHighest);
    QCOMPARE(picture.pixel(0, 1), kHighest);   // the second row below the first
    QCOMPARE(qAlpha(picture.pixel(1, 1)), 0);  // the flagged cell: the checker shows
    QVERIFY(qAlpha(picture.pixel(2, 1)) == 255);
    QVERIFY(picture.pixel(1, 0) != picture.pixel(2, 0));  // the ramp between
  }

  void maxRestretchesAndTheContractionResamples() {
    TPreviewWindow window;
    window.Open(WriteRamp(window.folder));
    QTRY_COMPARE(window.Picture().size(), QSize(4, 2));
    auto* max = window.form.findChild<QLineEdit*>(QStringLiteral("RealEdit2"));
    max->setText(QStringLiteral("20"));
    emit max->textEdited(max->text());
    QCOMPARE(window.Picture().pixel(1, 0), kHighest);  // 20 is the top now
    window.form.findChild<QSpinBox*>(QStringLiteral("SpinEdit1"))->setValue(2);
    // Kept: the second row's second and fourth cells, the flagged one and 10.
    QTRY_COMPARE(window.Picture().size(), QSize(2, 1));
    QCOMPARE(qAlpha(window.Picture().pixel(0, 0)), 0);
    QCOMPARE(window.Picture().pixel(1, 0), kLowest);
  }

  // A new image stops the sampling of the one before: only its picture shows.
  void aNewChoiceReplacesAPreviewInProgress() {
    TPreviewWindow window;
    TImageFolder large;
    window.Open(WriteRamp(large, 3000, 3000));
    window.Open(WriteRamp(window.folder));
    QTRY_COMPARE(window.Picture().size(), QSize(4, 2));
    QTest::qWait(100);
    QCOMPARE(window.Picture().size(), QSize(4, 2));
  }

  // Resized by the user, the window gives its new room to the preview; the
  // panels stay where they are.
  void theRoomOfALargerWindowGoesToThePreview() {
    TPreviewWindow window;
    window.form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window.form));
    window.Open(WriteRamp(window.folder));
    QTRY_VERIFY(!window.Picture().isNull());
    const auto* panel = window.form.findChild<QWidget*>(QStringLiteral("Panel5"));
    const QRect panelBefore = panel->geometry();
    const QRect before = window.View().geometry();
    window.form.resize(window.form.size() + QSize(200, 150));
    QTRY_COMPARE(window.View().size(), before.size() + QSize(200, 150));
    QCOMPARE(window.View().pos(), before.topLeft());
    QCOMPARE(panel->geometry(), panelBefore);
    QVERIFY(window.View().PictureRect().width() > before.width());
  }

  // A set shows its first image, or the one picked from its list.
  void aSetShowsTheImagePicked() {
    TPreviewWindow window;
    TImageFolder wide;
    const QStringList images{WriteRamp(window.folder), WriteRamp(wide, 8, 2)};
    window.dialogs.ChooseSeveral(images);
    Click(window.form, "SpeedButton1");
    auto* list = window.form.findChild<QComboBox*>(QStringLiteral("PreviewImageBox"));
    QVERIFY(list->isVisibleTo(&window.form));
    QCOMPARE(list->count(), 2);
    QTRY_COMPARE(window.Picture().size(), QSize(4, 2));
    list->setCurrentIndex(1);
    emit list->activated(1);
    QTRY_COMPARE(window.Picture().size(), QSize(8, 2));
  }

  void aHeaderThatCannotBeReadShowsWhyInsteadOfAPicture() {
    TPreviewWindow window;
    window.Open(window.folder.FilePath("missing.rst"));
    QVERIFY(window.Picture().isNull());
    QVERIFY(!window.View().Reason().isEmpty());
  }
};

QTEST_MAIN(TestPreview)
#include "tst_preview.moc"
