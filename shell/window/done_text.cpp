/*
 * Words the line shown after a conversion, for one grid or for a set, from texts translated in the
 * context "TForm1".
 */
#include "shell/window/done_text.h"

#include <QCoreApplication>
#include <QFileInfo>

#include "engine/front/image_set.h"
#include "shell/worker/path_text.h"

namespace corvamap {

namespace {

// Decimal units, as file managers show sizes.
QString SizeText(qint64 bytes) {
  if (bytes < 1000) return QStringLiteral("%1 bytes").arg(bytes);
  // Half a unit is added so that the division rounds to the nearest: 1499 bytes give 1 kB, 1500
  // give 2 kB.
  if (bytes < 1000 * 1000) return QStringLiteral("%1 kB").arg((bytes + 500) / 1000);
  return QStringLiteral("%1 MB").arg((bytes + 500 * 1000) / (1000 * 1000));
}

QString Translated(const char* text, int count = -1) {
  // A count of -1 leaves "%n" alone; from 0 up it replaces "%n" and picks the plural form.
  return QCoreApplication::translate("TForm1", text, nullptr, count);
}

}  // namespace

QString GridDoneText(const TConversionJob& job, std::int64_t milliseconds) {
  // The size comes from the file on disk, so the grid must be written by now.
  const QFileInfo grid(FromEnginePath(job.OutputPath));
  // A factor of 0 or less counts as 1, which keeps the divisions below from dividing by zero.
  const std::int32_t contract = job.Contract > 0 ? job.Contract : 1;
  return Translated("%1 written: %2 x %3 nodes, %4, %5 s")
      .arg(grid.fileName())
      .arg(job.Columns / contract)
      .arg(job.Rows / contract)
      .arg(SizeText(grid.size()))
      .arg(static_cast<double>(milliseconds) / 1000.0, 0, 'f', 2);
}

QString SetDoneText(const std::vector<TImageOutcome>& outcomes, const QString& folder) {
  const std::size_t failed = FailureCount(outcomes);
  const auto written = static_cast<int>(outcomes.size() - failed);
  QString text = Translated("%n grids written", written);
  text += folder.isEmpty() ? Translated(" beside their images")
                           : Translated(" in %1/").arg(QFileInfo(folder).fileName());
  if (failed > 0) text += Translated(", %1 failed").arg(failed);
  return text;
}

}  // namespace corvamap
