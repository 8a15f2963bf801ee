/*
 * Checks the exact text of the GeoTransform element and its place in the side file, just before
 * the closing PAMDataset tag.
 */
#include "crs/grid_aux_xml.h"

#include <gtest/gtest.h>

#include <string>

namespace corvamap {
namespace {

// As GDAL 3.6 wrote them into a PNG's side file (gdal_translate -a_ullr)
// for a 9 x 7 image: "%24.16e" each, joined by commas.
TEST(GeoTransformElement, IsWrittenAsGdalWritesIt) {
  EXPECT_EQ(GeoTransformElement({450000, 20, 0, 4500175, 0, -25}),
            "<GeoTransform>  4.5000000000000000e+05,  2.0000000000000000e+01,  "
            "0.0000000000000000e+00,  4.5001750000000000e+06,  0.0000000000000000e+00, "
            "-2.5000000000000000e+01</GeoTransform>");
  // Rounded values and a three-digit exponent: -1.4285714285714286e+299 fills all 24 places, so no
  // blank follows its comma.
  EXPECT_EQ(
      GeoTransformElement({-0.1, (123456789.123 - -0.1) / 9, 0, 1e-7, 0, (-1e300 - 1e-7) / 7}),
      "<GeoTransform> -1.0000000000000001e-01,  1.3717421024777777e+07,  "
      "0.0000000000000000e+00,  9.9999999999999995e-08,  0.0000000000000000e+00,"
      "-1.4285714285714286e+299</GeoTransform>");
}

TEST(GridAuxXml, AddsTheGeoTransformAfterTheSystem) {
  const std::string system = "<PAMDataset>\n  <SRS>WKT</SRS>\n</PAMDataset>\n";
  EXPECT_EQ(GridAuxXml(system, TGeoTransform{1, 2, 0, 3, 0, -4}),
            "<PAMDataset>\n  <SRS>WKT</SRS>\n  " + GeoTransformElement({1, 2, 0, 3, 0, -4}) +
                "\n</PAMDataset>\n");
  // Without a transform the system's text comes back unchanged.
  EXPECT_EQ(GridAuxXml(system, std::nullopt), system);
}

}  // namespace
}  // namespace corvamap
