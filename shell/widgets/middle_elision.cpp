/*
 * Shortens a name to a pixel width by splitting it into graphemes and keeping one more at a time
 * until the next would not fit.
 */
#include "shell/widgets/middle_elision.h"

#include <QChar>
#include <QStringList>
#include <QTextBoundaryFinder>

namespace corvamap {

namespace {

// An accent typed apart or a character beyond 16 bits stays with its base.
QStringList Graphemes(const QString& text) {
  QStringList graphemes;
  QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
  // `start` trails the finder by one boundary, so a pass takes the text between two neighbouring
  // ones.
  for (qsizetype start = 0; finder.toNextBoundary() != -1; start = finder.position()) {
    graphemes << text.mid(start, finder.position() - start);
  }
  return graphemes;
}

}  // namespace

QString ElidedInTheMiddle(const QString& name, const QFontMetrics& metrics, int room) {
  if (metrics.horizontalAdvance(name) <= room) return name;
  const QStringList graphemes = Graphemes(name);
  // Of 5 kept, 2 come from the front and 3 from the end.
  const auto shown = [&graphemes](qsizetype kept) {
    return graphemes.mid(0, kept / 2).join(QString()) + QChar(0x2026) +
           graphemes.mid(graphemes.size() - (kept - kept / 2)).join(QString());
  };
  qsizetype kept = 0;
  // At least one grapheme gives way to the "…"; where none fits beside it, the "…" is returned
  // alone, even if wider than `room`.
  while (kept + 1 < graphemes.size() && metrics.horizontalAdvance(shown(kept + 1)) <= room) {
    ++kept;
  }
  return shown(kept);
}

}  // namespace corvamap
