/*
 * Checks FormatFloat by comparing its output, character for character, with tables of expected
 * strings, and checks that formats it cannot use raise EConvertError with a fixed message. QtTest
 * pairs a slot with the slot of the same name ending in _data: the latter fills the table, and the
 * former runs once per row and fetches the columns by name. Inputs travel as QString and become
 * std::string around the call.
 */
#include "controls/float_format.h"

#include <QTest>
#include <limits>

#include "engine/base/errors.h"

// Lets long double be the type of a table column. As a template specialisation it has to stand at
// global scope and before the first use.
Q_DECLARE_METATYPE(long double)

namespace corvamap {
namespace {

class FloatFormatTest : public QObject {
  Q_OBJECT

 private slots:
  void FormatsValue_data();
  void FormatsValue();
  void RejectsFormat_data();
  void RejectsFormat();
};

void FloatFormatTest::FormatsValue_data() {
  QTest::addColumn<QString>("format");
  // The cells of a row must have exactly the types of the columns, hence the L on the literals: a
  // plain double would not fit this column.
  QTest::addColumn<long double>("value");
  QTest::addColumn<QString>("separator");
  QTest::addColumn<QString>("expected");

  QTest::newRow("half") << "%g" << 0.5L << "."
                        << "0.5";
  QTest::newRow("hundred") << "%g" << 100.0L << "."
                           << "100";
  // A bare %g gives 15 significant digits, where C's would give six.
  QTest::newRow("third") << "%g" << 1.0L / 3 << "."
                         << "0.333333333333333";
  QTest::newRow("1E14 fixed") << "%g" << 1e14L << "."
                              << "100000000000000";
  // Fixed notation holds while the integer part fits the precision: 1E14 has 15 digits and stays
  // fixed, 1E15 has 16 and turns scientific.
  QTest::newRow("1E15 scientific") << "%g" << 1e15L << "."
                                   << "1E15";
  QTest::newRow("1E-4 fixed") << "%g" << 0.0001L << "."
                              << "0.0001";
  // The exponent has no padding, where C would write 1e-05.
  QTest::newRow("1E-5 scientific") << "%g" << 0.00001L << "."
                                   << "1E-5";
  QTest::newRow("negative scientific") << "%g" << -2.5e-7L << "."
                                       << "-2.5E-7";
  QTest::newRow("zero") << "%g" << 0.0L << "."
                        << "0";
  // The sign of a negative zero is dropped.
  QTest::newRow("negative zero") << "%g" << -0.0L << "."
                                 << "0";
  QTest::newRow("integer and fraction") << "%g" << -1234.5L << "."
                                        << "-1234.5";
  QTest::newRow("carry to next digit") << "%g" << 0.99999999999999999L << "."
                                       << "1";
  // Rounding to 15 digits carries this value up to 1E15, so the notation has to be chosen by the
  // rounded value, not by the 15 integer digits it started with.
  QTest::newRow("carry past fixed range") << "%g" << 999999999999999.9L << "."
                                          << "1E15";
  QTest::newRow("half away from zero") << "%g" << 1.000000000000005L << "."
                                       << "1.00000000000001";
  // Rounding happens twice. At 18 digits the tail 49999 becomes 500, and that exact half then
  // rounds up at 15 digits; a single rounding would give 1.
  QTest::newRow("rounded at 18 digits first") << "%g" << 1.0000000000000049999L << "."
                                              << "1.00000000000001";
  // Fails if the value passes through a double, which ends near 1.8E308.
  QTest::newRow("beyond double range") << "%g" << 1e4000L << "."
                                       << "1E4000";
  QTest::newRow("infinity") << "%g" << -std::numeric_limits<long double>::infinity() << "."
                            << "-INF";
  QTest::newRow("not a number") << "%g" << std::numeric_limits<long double>::quiet_NaN() << "."
                                << "NAN";
  QTest::newRow("comma fraction") << "%g" << 1.5L << ","
                                  << "1,5";
  QTest::newRow("comma small") << "%g" << 0.0001L << ","
                               << "0,0001";
  QTest::newRow("comma scientific") << "%g" << 2.5e20L << ","
                                    << "2,5E20";
  QTest::newRow("precision 3") << "%.3g" << 3.14159L << "."
                               << "3.14";
  QTest::newRow("precision 3 scientific") << "%.3g" << 1234.0L << "."
                                          << "1.23E3";
  // The precision is raised to 2; taken as written it would give 3.
  QTest::newRow("precision below 2") << "%.0g" << 3.14159L << "."
                                     << "3.1";
  QTest::newRow("precision 18") << "%.18g" << static_cast<long double>(0.1) << "."
                                << "0.100000000000000006";
  // A precision of 19 is not cut to 18, which would show the tail of the row above, but gives the
  // same text as 15 digits.
  QTest::newRow("precision above 18") << "%.19g" << static_cast<long double>(0.1) << "."
                                      << "0.1";
  QTest::newRow("capital G") << "%G" << 2.0L << "."
                             << "2";
  QTest::newRow("literal text") << "x = %g m" << 2.0L << "."
                                << "x = 2 m";
  // The doubled percent sign is literal text and does not count as a second conversion.
  QTest::newRow("percent sign") << "%g%%" << 50.0L << "."
                                << "50%";
}

void FloatFormatTest::FormatsValue() {
  QFETCH(QString, format);
  QFETCH(long double, value);
  QFETCH(QString, separator);
  QFETCH(QString, expected);
  const std::string text = FormatFloat(format.toStdString(), value, separator.toStdString());
  QCOMPARE(QString::fromStdString(text), expected);
}

void FloatFormatTest::RejectsFormat_data() {
  QTest::addColumn<QString>("format");
  QTest::newRow("empty") << "";
  QTest::newRow("no conversion") << "value";
  QTest::newRow("integer conversion") << "%d";
  QTest::newRow("string conversion") << "%s";
  QTest::newRow("fixed conversion") << "%.2f";
  QTest::newRow("width") << "%8g";
  QTest::newRow("two conversions") << "%g %g";
  // A valid conversion does not excuse what follows it, so the format has to be checked to its
  // end.
  QTest::newRow("lone percent") << "%g %";
}

void FloatFormatTest::RejectsFormat() {
  QFETCH(QString, format);
  try {
    FormatFloat(format.toStdString(), 1, ".");
    // Reached when the call returns normally, which is the failure here.
    QFAIL("format accepted");
  } catch (const EConvertError& error) {
    QCOMPARE(QString(error.what()),
             "Format '" + format + "' invalid or incompatible with argument");
  }
}

}  // namespace
}  // namespace corvamap

QTEST_APPLESS_MAIN(corvamap::FloatFormatTest)
#include "float_format_test.moc"
