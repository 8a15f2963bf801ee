// The window program's command line: which argument is an option.
#include <QTest>
#include <string>
#include <vector>

#include "shell/arguments/window_arguments.h"

using corvamap::TWindowArguments;
using corvamap::TWindowRequest;

// Feeds argument lists to ParseWindowArguments and compares the request, the operands and the
// problem text it returns. The rows fix the rule that the first argument alone decides whether an
// option is meant. The parser works on std::string and the tables on Qt strings, so Strings and
// List convert on the way in and out.
Q_DECLARE_METATYPE(TWindowRequest)

namespace {

std::vector<std::string> Strings(const QStringList& list) {
  std::vector<std::string> strings;
  for (const QString& text : list) strings.push_back(text.toStdString());
  return strings;
}

QStringList List(const std::vector<std::string>& strings) {
  QStringList list;
  for (const std::string& text : strings) list << QString::fromStdString(text);
  return list;
}

}  // namespace

class TestWindowArguments : public QObject {
  Q_OBJECT

 private slots:
  void parse_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<TWindowRequest>("request");
    QTest::addColumn<QStringList>("operands");
    QTest::addColumn<QString>("problem");
    using R = TWindowRequest;
    const QStringList none;
    // This string is null while a parsed empty problem is merely empty; QString's comparison
    // treats the two as equal.
    const QString fine;
    QTest::newRow("no arguments") << none << R::Start << none << fine;
    // Negative numbers start with a dash like an option, but behind the image they must reach the
    // batch run untouched.
    QTest::newRow("image and a negative range") << QStringList{"dem.img", "-10", "-2.5"} << R::Start
                                                << QStringList{"dem.img", "-10", "-2.5"} << fine;
    QTest::newRow("an option after the image is an operand")
        << QStringList{"dem.img", "--help"} << R::Start << QStringList{"dem.img", "--help"} << fine;
    QTest::newRow("a lone dash is an image")
        << QStringList{"-"} << R::Start << QStringList{"-"} << fine;
    QTest::newRow("help") << QStringList{"--help"} << R::Help << none << fine;
    QTest::newRow("help whatever follows")
        << QStringList{"--help", "--foo", "dem.img"} << R::Help << none << fine;
    QTest::newRow("version") << QStringList{"--version"} << R::Version << none << fine;
    // After --open everything is a file name, even one that looks like an option.
    QTest::newRow("open two files, the second like an option")
        << QStringList{"--open", "a.img", "--b.doc"} << R::Open << QStringList{"a.img", "--b.doc"}
        << fine;
    QTest::newRow("open without a file") << QStringList{"--open"} << R::Open << none << fine;
    // The "--" itself is dropped from the operands; what follows is no longer read as an option.
    QTest::newRow("end of options, then an image named --help")
        << QStringList{"--", "--help"} << R::Start << QStringList{"--help"} << fine;
    QTest::newRow("end of options alone") << QStringList{"--"} << R::Start << none << fine;
    // A wrong request carries no operands, although dem.img followed the option.
    QTest::newRow("unknown long option") << QStringList{"--foo", "dem.img"} << R::Wrong << none
                                         << QString("unrecognized option '--foo'");
    QTest::newRow("a value given to a known option")
        << QStringList{"--help=all"} << R::Wrong << none
        << QString("unrecognized option '--help=all'");
    QTest::newRow("unknown short option")
        << QStringList{"-h"} << R::Wrong << none << QString("unrecognized option '-h'");
  }

  void parse() {
    QFETCH(QStringList, arguments);
    QFETCH(TWindowRequest, request);
    QFETCH(QStringList, operands);
    QFETCH(QString, problem);
    const TWindowArguments parsed = corvamap::ParseWindowArguments(Strings(arguments));
    QCOMPARE(parsed.request, request);
    QCOMPARE(List(parsed.operands), operands);
    QCOMPARE(QString::fromStdString(parsed.problem), problem);
  }
};

// The parser handles plain strings, so no application object is created for these tests.
QTEST_APPLESS_MAIN(TestWindowArguments)
#include "tst_window_arguments.moc"
