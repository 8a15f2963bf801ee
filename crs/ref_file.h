#pragma once

#include <array>
#include <optional>
#include <string>

namespace corvamap {

// The values of an IDRISI reference system parameter file (NAME.ref) that
// define a system. Numbers are absent when the label is missing or "na".
struct TRefParameters {
  std::string Title;  // ref. system
  std::string Projection;
  std::string Datum;
  std::array<double, 3> DeltaWgs84{};  // dx dy dz in metres; zero when missing
  std::string Ellipsoid;
  std::optional<double> MajorSemiAxis;
  std::optional<double> MinorSemiAxis;
  std::optional<double> OriginLongitude;
  std::optional<double> OriginLatitude;
  std::optional<double> OriginX;
  std::optional<double> OriginY;
  std::optional<double> ScaleFactor;
  std::string Units;
  std::optional<double> StandardLine1;
  std::optional<double> StandardLine2;
};

// Either the parameters, or why the text holds none.
struct TRefReading {
  std::optional<TRefParameters> Parameters;
  std::string Reason;
};

// The parameter file at `path`, read as lines of "label : value"
// (ReadLabelLine), labels spelled as in the .rdc header: "ref. system",
// "Ref.System =". Unknown labels are skipped, of two lines with one label
// the first counts. A number that is not one, a file that cannot be read,
// or one far longer than any parameter file gives the Reason.
TRefReading ReadRefFile(const std::string& path);

}  // namespace corvamap
