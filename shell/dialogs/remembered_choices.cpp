/*
 * Saves the window's grid choices to the settings store, loads them back and translates the
 * blanking choice for the engine. Enums are stored as integers, so a number read back is
 * range-checked before it is cast, and a missing or unusable one gives the default. Reordering an
 * enum would therefore change the meaning of entries already stored.
 */
#include "shell/dialogs/remembered_choices.h"

#include <QSettings>
#include <limits>

#include "shell/dialogs/settings_store.h"

namespace corvamap {

namespace {

constexpr char kFormatKey[] = "Choices/Format";
constexpr char kBlankKey[] = "Choices/Blank";
constexpr char kBlankValueKey[] = "Choices/BlankValue";
constexpr char kCellCentersKey[] = "Choices/CellCenters";

// A number kept in the store, within 0 and `last`; `fallback` otherwise.
template <typename Enum>
Enum StoredEnum(const QSettings& store, const char* key, Enum last, Enum fallback) {
  bool read = false;
  const int value = store.value(QLatin1String(key)).toInt(&read);
  // With TBlankMode::Value, which is 4, as `last`, a stored 5, -1 or "abc" gives the fallback.
  if (!read || value < 0 || value > static_cast<int>(last)) return fallback;
  return static_cast<Enum>(value);
}

}  // namespace

TBlankChoice BlankChoiceOf(const TWindowChoices& choices) {
  switch (choices.Blank) {
    case TBlankMode::Header:
      // Every mode but Header sets the first member to true, and BlankValue is passed on for Value
      // alone.
      return {};
    case TBlankMode::None:
      return {true, std::nullopt};
    case TBlankMode::Flag:
      return {true, std::nullopt, true};
    case TBlankMode::NotANumber:
      return {true, std::numeric_limits<double>::quiet_NaN()};
    case TBlankMode::Value:
      return {true, choices.BlankValue};
  }
  return {};
}

TWindowChoices RememberedChoices() {
  const QSettings store = ProgramSettings();
  TWindowChoices choices;
  choices.Format = StoredEnum(store, kFormatKey, gfSurfer7, gfAscii);
  // A mode added after Value would be read back as Header until this bound moves too.
  choices.Blank = StoredEnum(store, kBlankKey, TBlankMode::Value, TBlankMode::Header);
  choices.BlankValue = store.value(QLatin1String(kBlankValueKey), 0.0).toDouble();
  choices.CellCenters = store.value(QLatin1String(kCellCentersKey), false).toBool();
  return choices;
}

void RememberChoices(const TWindowChoices& choices) {
  QSettings store = ProgramSettings();
  store.setValue(QLatin1String(kFormatKey), static_cast<int>(choices.Format));
  store.setValue(QLatin1String(kBlankKey), static_cast<int>(choices.Blank));
  store.setValue(QLatin1String(kBlankValueKey), choices.BlankValue);
  store.setValue(QLatin1String(kCellCentersKey), choices.CellCenters);
}

}  // namespace corvamap
