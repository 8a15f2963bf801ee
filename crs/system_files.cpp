#include "crs/system_files.h"

#include <stdexcept>
#include <string_view>

#include "crs/epsg_match.h"
#include "crs/proj_handles.h"

namespace corvamap {

namespace {

// One line of WKT in `type`, or "" when PROJ cannot express the system so.
std::string WktLine(PJ_CONTEXT* context, const PJ* crs, PJ_WKT_TYPE type) {
  const char* const options[] = {"MULTILINE=NO", nullptr};
  const char* wkt = proj_as_wkt(context, crs, type, options);
  return wkt == nullptr ? std::string() : std::string(wkt);
}

// The first WKT that PROJ writes of `types`, in order.
std::string FirstWkt(PJ_CONTEXT* context, const PJ* crs, std::initializer_list<PJ_WKT_TYPE> types) {
  for (PJ_WKT_TYPE type : types) {
    std::string wkt = WktLine(context, crs, type);
    if (!wkt.empty()) return wkt;
  }
  throw std::runtime_error("PROJ writes no WKT for this coordinate system");
}

// A bound system's axes are those of the system it binds.
TPj AxesHolder(PJ_CONTEXT* context, const PJ* crs) {
  if (proj_get_type(crs) == PJ_TYPE_BOUND_CRS) return TPj(proj_get_source_crs(context, crs));
  return TPj(proj_clone(context, crs));
}

// `text` with & < > " ' written as XML entities.
std::string XmlEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&apos;";
        break;
      default:
        escaped += c;
    }
  }
  return escaped;
}

// "2,1" when the system's first axis is a latitude or a northing (as EPSG
// orders most geographic systems), else "1,2": the grid's x is always the
// easting or longitude.
std::string DataAxisMapping(PJ_CONTEXT* context, const PJ* crs) {
  const TPj holder = AxesHolder(context, crs);
  if (!holder) return "1,2";
  const TPj axes(proj_crs_get_coordinate_system(context, holder.get()));
  const char* name = nullptr;
  const char* direction = nullptr;
  if (!axes || proj_cs_get_axis_count(context, axes.get()) < 2 ||
      !proj_cs_get_axis_info(context, axes.get(), 0, &name, nullptr, &direction, nullptr, nullptr,
                             nullptr, nullptr) ||
      name == nullptr || direction == nullptr) {
    return "1,2";
  }
  // A polar system's easting points along a meridian, north or south.
  const std::string first(direction);
  const bool northFirst = first == "north" || first == "south";
  return northFirst && std::string_view(name).substr(0, 7) != "Easting" ? "2,1" : "1,2";
}

}  // namespace

TCoordinateSystem DescribeSystem(PJ_CONTEXT* context, const PJ* crs) {
  TCoordinateSystem system;
  const char* name = proj_get_name(crs);
  system.Name = name == nullptr ? "" : name;
  const std::string wkt = FirstWkt(context, crs, {PJ_WKT1_GDAL, PJ_WKT2_2019});
  system.AuxXml = "<PAMDataset>\n  <SRS dataAxisToSRSAxisMapping=\"" +
                  DataAxisMapping(context, crs) + "\">" + XmlEscaped(wkt) +
                  "</SRS>\n</PAMDataset>\n";
  system.Prj = FirstWkt(context, crs, {PJ_WKT1_ESRI, PJ_WKT1_GDAL, PJ_WKT2_2019}) + "\n";
  return system;
}

TCrsResolution DescribedAsEpsg(PJ_CONTEXT* context, const PJ* crs) {
  const TPj epsg = EpsgEquivalent(context, crs);
  return {DescribeSystem(context, epsg ? epsg.get() : crs), {}};
}

}  // namespace corvamap
