/*
 * Turns the values of a parameter file into a PROJ definition string, or gives the reason it
 * cannot. ProjDefinitionOf looks up the projection and unit in the tables, then has
 * TDefinitionBuilder append the projection terms, the datum terms and the closing flags in that
 * order. A required value that is absent is thrown as TMissing and caught before it leaves.
 * Lengths for false origins are converted to metres on the way, while the unit itself is named at
 * the end.
 */
#include "crs/ref_projection.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/base/visible_text.h"
#include "engine/reading/lower_case.h"

namespace corvamap {

namespace {

// Separate values exist where the terms written differ, so several names in kProjections can share
// one. A new value needs a case in TDefinitionBuilder::Projection.
enum class TMethod : std::uint8_t {
  Geographic,
  TransverseMercator,
  Mercator,
  LambertConformalConic,
  PlateCarree,
  AzimuthalEqualArea,
  NorthPolarEqualArea,
  SouthPolarEqualArea,
  NorthPolarStereographic,
  SouthPolarStereographic,
  TransverseStereographic,
  ObliqueStereographic,
  AlbersEqualAreaConic,
  Sinusoidal,
  CylindricalEqualArea,
  HammerAitoff,
};

// Names are compared with the output of Folded(…, false), so an entry with capitals or double
// blanks would never match.
struct TProjectionName {
  const char* name;  // lower case, single blanks
  TMethod method;
};

// The é of Carrée and the ü of Krüger come in UTF-8 or in Latin-1. The
// IDRISI manual's own spellings ("Alber's", "CylindricalEA") are GDAL's too.
constexpr std::array<TProjectionName, 26> kProjections{{
    {"none", TMethod::Geographic},
    {"transverse mercator", TMethod::TransverseMercator},
    {"gauss-kruger", TMethod::TransverseMercator},
    {"gauss-kr\xc3\xbcger", TMethod::TransverseMercator},
    {"gauss-kr\xfcger", TMethod::TransverseMercator},
    {"mercator", TMethod::Mercator},
    {"lambert conformal conic", TMethod::LambertConformalConic},
    {"plate carree", TMethod::PlateCarree},
    {"plate carr\xc3\xa9"
     "e",
     TMethod::PlateCarree},
    {"plate carr\xe9"
     "e",
     TMethod::PlateCarree},
    {"lambert azimuthal equal area", TMethod::AzimuthalEqualArea},
    {"lambert transverse azimuthal equal area", TMethod::AzimuthalEqualArea},
    {"lambert oblique azimuthal equal area", TMethod::AzimuthalEqualArea},
    {"lambert oblique polar azimuthal equal area", TMethod::AzimuthalEqualArea},
    {"lambert north polar azimuthal equal area", TMethod::NorthPolarEqualArea},
    {"lambert south polar azimuthal equal area", TMethod::SouthPolarEqualArea},
    {"north polar stereographic", TMethod::NorthPolarStereographic},
    {"south polar stereographic", TMethod::SouthPolarStereographic},
    {"transverse stereographic", TMethod::TransverseStereographic},
    {"oblique stereographic", TMethod::ObliqueStereographic},
    {"albers equal area conic", TMethod::AlbersEqualAreaConic},
    {"alber's equal area conic", TMethod::AlbersEqualAreaConic},
    {"sinusoidal", TMethod::Sinusoidal},
    {"cylindrical equal area", TMethod::CylindricalEqualArea},
    {"cylindricalea", TMethod::CylindricalEqualArea},
    {"hammer aitoff", TMethod::HammerAitoff},
}};

// The metres factor scales the false easting and northing; the PROJ name goes into the units term.
// The two must describe the same unit.
struct TLinearUnit {
  const char* name;  // lower case, as a .ref may spell it
  const char* proj;  // PROJ's name
  double metres;
};

// IDRISI's "ft" is the international foot; the US survey foot is named so.
constexpr std::array<TLinearUnit, 16> kUnits{{
    {"m", "m", 1.0},
    {"meter", "m", 1.0},
    {"meters", "m", 1.0},
    {"metre", "m", 1.0},
    {"metres", "m", 1.0},
    {"km", "km", 1000.0},
    {"kilometers", "km", 1000.0},
    {"kilometres", "km", 1000.0},
    {"ft", "ft", 0.3048},
    {"feet", "ft", 0.3048},
    {"foot", "ft", 0.3048},
    {"us ft", "us-ft", 1200.0 / 3937.0},
    {"us feet", "us-ft", 1200.0 / 3937.0},
    {"us survey feet", "us-ft", 1200.0 / 3937.0},
    {"us survey foot", "us-ft", 1200.0 / 3937.0},
    {"ftus", "us-ft", 1200.0 / 3937.0},
}};

// The axes guard the name: a file that says "WGS84" but gives another ellipsoid is written by its
// axes instead.
struct TNamedDatum {
  const char* name;  // folded: lower case without blanks or dashes
  const char* proj;
  double majorAxis;
  double minorAxis;
};

// Datums that PROJ knows by name and that IDRISI files give with a zero
// shift: written by name so that the system can be matched to EPSG's.
constexpr std::array<TNamedDatum, 2> kNamedDatums{{
    {"wgs84", "WGS84", 6378137.0, 6356752.314245179},
    {"nad83", "NAD83", 6378137.0, 6356752.314140356},
}};
// Tighter than the minor axis tolerance below: a major axis 1 cm off already rules out the named
// datum.
constexpr double kMajorAxisTolerance = 0.001;  // metres
// Files round the minor axis to a millimetre or to a decimetre.
constexpr double kMinorAxisTolerance = 0.05;

// With dropBlanks false, outer blanks go and inner runs shrink to one, so "  Plate   Carree "
// gives "plate carree" and dashes stay. With it true, blanks and dashes all go, so "WGS-84" and
// "WGS 84" both give "wgs84".
std::string Folded(std::string_view text, bool dropBlanks) {
  std::string folded;
  for (char c : LowerCase(text)) {
    const bool blank = c == ' ' || c == '\t';
    if (blank && (dropBlanks || folded.empty() || folded.back() == ' ')) continue;
    if (dropBlanks && c == '-') continue;
    folded += blank ? ' ' : c;
  }
  if (!folded.empty() && folded.back() == ' ') folded.pop_back();
  return folded;
}

// Dashes are kept here, since table names such as "gauss-kruger" contain them.
std::optional<TMethod> MethodNamed(std::string_view projection) {
  const std::string name = Folded(projection, false);
  for (const TProjectionName& entry : kProjections) {
    if (name == entry.name) return entry.method;
  }
  return std::nullopt;
}

// A missing unit counts as metres, the first entry of kUnits, so that entry must stay first. Null
// means a unit that was given but is unknown.
const TLinearUnit* UnitNamed(std::string_view units) {
  const std::string name = Folded(units, false);
  if (name.empty()) return kUnits.data();
  for (const TLinearUnit& unit : kUnits) {
    if (name == unit.name) return &unit;
  }
  return nullptr;
}

// to_chars writes the shortest text that reads back as the same double, with a point whatever the
// locale: 6378137.0 gives "6378137". That fits easily in 32 characters.
std::string Number(double value) {
  std::array<char, 32> digits{};
  const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value);
  return error == std::errc() ? std::string(digits.data(), end) : "0";
}

// Thrown inside the builder only, for a value the projection needs.
struct TMissing {
  // Returned to the caller unchanged, e.g. "no major s-ax".
  std::string message;
};

// Appends terms in call order and does not check for repeats, so each path must write a key once.
// It keeps a reference to the parameters, which must outlive it.
class TDefinitionBuilder {
 public:
  explicit TDefinitionBuilder(const TRefParameters& parameters) : parameters_(parameters) {}

  void Add(const char* key, const std::string& value) {
    definition_ += std::string(definition_.empty() ? "+" : " +") + key + "=" + value;
  }
  void Add(const char* key, double value) { Add(key, Number(value)); }
  // Puts a blank first without checking for an empty definition, so it must come after an Add.
  void Flag(const char* key) { definition_ += std::string(" +") + key; }

  static double Required(const std::optional<double>& value, const char* label) {
    if (!value) throw TMissing{std::string("no ") + label};
    return *value;
  }
  double Or(const std::optional<double>& value, double otherwise) const {
    return value.value_or(otherwise);
  }

  void Projection(TMethod method, double metres);
  void Datum();
  std::string Text() const { return definition_; }

 private:
  void Origin(double metres, bool withLatitude);
  const TRefParameters& parameters_;
  std::string definition_;
};

// An absent value counts as 0. The factor applies to x_0 and y_0 alone: an origin x of 500000 in
// "ft" gives 500000 * 0.3048 = 152400 metres, even though the units term later says ft. Callers
// pass withLatitude false when lat_0 is already written or the latitude has no place in the
// projection's terms.
void TDefinitionBuilder::Origin(double metres, bool withLatitude) {
  if (withLatitude) Add("lat_0", Or(parameters_.OriginLatitude, 0.0));
  Add("lon_0", Or(parameters_.OriginLongitude, 0.0));
  // False easting and northing are in the file's units; PROJ takes metres.
  Add("x_0", Or(parameters_.OriginX, 0.0) * metres);
  Add("y_0", Or(parameters_.OriginY, 0.0) * metres);
}

// Cases that break get the full origin, latitude included, at the end; those that return have
// written their own or need none. A missing scale factor counts as 1.
void TDefinitionBuilder::Projection(TMethod method, double metres) {
  const double scale = Or(parameters_.ScaleFactor, 1.0);
  switch (method) {
    case TMethod::Geographic:
      Add("proj", "longlat");
      return;
    case TMethod::TransverseMercator:
      Add("proj", "tmerc");
      Add("k_0", scale);
      break;
    case TMethod::Mercator:
      Add("proj", "merc");
      // An origin latitude is the latitude of true scale.
      if (Or(parameters_.OriginLatitude, 0.0) != 0.0) {
        // Safe to dereference, as a missing latitude counted as 0 in the test. The scale factor is
        // left out here, since lat_ts already sets the scale.
        Add("lat_ts", *parameters_.OriginLatitude);
      } else {
        Add("k_0", scale);
      }
      Origin(metres, false);
      return;
    case TMethod::LambertConformalConic:
      Add("proj", "lcc");
      Add("lat_1", Required(parameters_.StandardLine1, "stand ln 1"));
      // Two standard lines fix the scale between them, so the file's scale factor is used only
      // when there is one.
      if (parameters_.StandardLine2) {
        Add("lat_2", *parameters_.StandardLine2);
      } else {
        Add("k_0", scale);
      }
      break;
    case TMethod::PlateCarree:
      Add("proj", "eqc");
      break;
    case TMethod::AzimuthalEqualArea:
      Add("proj", "laea");
      break;
    case TMethod::NorthPolarEqualArea:
    case TMethod::SouthPolarEqualArea:
      Add("proj", "laea");
      // The pole comes from the method and the file's origin latitude is ignored; Origin must then
      // skip the latitude, or lat_0 would appear twice.
      Add("lat_0", method == TMethod::NorthPolarEqualArea ? 90.0 : -90.0);
      Origin(metres, false);
      return;
    case TMethod::NorthPolarStereographic:
    case TMethod::SouthPolarStereographic: {
      Add("proj", "stere");
      const double pole = method == TMethod::NorthPolarStereographic ? 90.0 : -90.0;
      Add("lat_0", pole);
      // An origin latitude off the pole is the latitude of true scale.
      const double trueScale = Or(parameters_.OriginLatitude, pole);
      // A missing latitude falls back to the pole and so takes the scale factor. For the south
      // pole, -71 gives lat_ts=-71, while -90 gives k_0.
      if (std::fabs(trueScale) != 90.0) {
        Add("lat_ts", trueScale);
      } else {
        Add("k_0", scale);
      }
      Origin(metres, false);
      return;
    }
    case TMethod::TransverseStereographic:
      Add("proj", "stere");
      Add("k_0", scale);
      break;
    case TMethod::ObliqueStereographic:
      Add("proj", "sterea");
      Add("k_0", scale);
      break;
    case TMethod::AlbersEqualAreaConic:
      Add("proj", "aea");
      Add("lat_1", Required(parameters_.StandardLine1, "stand ln 1"));
      // Unlike the Lambert conic, this one needs both lines; without the second the definition is
      // refused with "no stand ln 2".
      Add("lat_2", Required(parameters_.StandardLine2, "stand ln 2"));
      break;
    case TMethod::Sinusoidal:
      Add("proj", "sinu");
      Origin(metres, false);
      return;
    case TMethod::HammerAitoff:
      Add("proj", "hammer");
      Origin(metres, false);
      return;
    case TMethod::CylindricalEqualArea:
      Add("proj", "cea");
      // A missing standard line puts true scale on the equator.
      Add("lat_ts", Or(parameters_.StandardLine1, 0.0));
      Origin(metres, false);
      return;
  }
  Origin(metres, true);
}

// Both axes are required even when the datum ends up written by name, as they are what confirms
// the name.
void TDefinitionBuilder::Datum() {
  const double major = Required(parameters_.MajorSemiAxis, "major s-ax");
  const double minor = Required(parameters_.MinorSemiAxis, "minor s-ax");
  // Equal axes, a sphere, pass. Written as a negation so that a NaN axis is refused too.
  if (!(major > 0.0 && minor > 0.0 && minor <= major)) throw TMissing{"no valid ellipsoid axes"};
  const auto& shift = parameters_.DeltaWgs84;
  const bool noShift = shift[0] == 0.0 && shift[1] == 0.0 && shift[2] == 0.0;
  const std::string datum = Folded(parameters_.Datum, true);
  for (const TNamedDatum& named : kNamedDatums) {
    // A minor axis rounded to 6356752.3 is about 0.014 from the WGS84 value, within 0.05, so it
    // still matches. The two datums' axes differ by far less than the tolerance, so only the name
    // separates them. Any nonzero shift skips the name, which could not carry it.
    if (noShift && datum == named.name &&
        std::fabs(major - named.majorAxis) <= kMajorAxisTolerance &&
        std::fabs(minor - named.minorAxis) <= kMinorAxisTolerance) {
      Add("datum", named.proj);
      return;
    }
  }
  Add("a", major);
  Add("b", minor);
  // Three terms make a plain translation in metres. A zero shift is written as "0,0,0", not left
  // out.
  Add("towgs84", Number(shift[0]) + "," + Number(shift[1]) + "," + Number(shift[2]));
}

}  // namespace

// A transverse Mercator in metres on WGS84 with scale 0.9996, longitude 9 and origin x 500000
// gives "+proj=tmerc +k_0=0.9996 +lat_0=0 +lon_0=9 +x_0=500000 +y_0=0 +datum=WGS84 +units=m
// +no_defs +type=crs".
TProjDefinition ProjDefinitionOf(const TRefParameters& parameters) {
  const std::optional<TMethod> method = MethodNamed(parameters.Projection);
  if (!method)
    return {{}, "projection \"" + ShortVisibleText(parameters.Projection) + "\" is not supported"};
  const TLinearUnit* unit = UnitNamed(parameters.Units);
  // A geographic system has no linear unit, so an unknown one, such as "deg", is no obstacle to
  // it.
  if (*method != TMethod::Geographic && unit == nullptr) {
    return {{}, "units \"" + ShortVisibleText(parameters.Units) + "\" are not understood"};
  }
  TDefinitionBuilder builder(parameters);
  try {
    builder.Projection(*method, unit == nullptr ? 1.0 : unit->metres);
    builder.Datum();
  } catch (const TMissing& missing) {
    return {{}, missing.message};
  }
  // The unit cannot be null here: that was refused above for every method but Geographic.
  if (*method != TMethod::Geographic) builder.Add("units", unit->proj);
  builder.Flag("no_defs");
  // Makes PROJ read the string as a coordinate system; without it, a "+proj=" string is taken as a
  // coordinate operation.
  builder.Flag("type=crs");
  return {builder.Text(), {}};
}

}  // namespace corvamap
