#include "crs/state_plane_zones.h"

#include <array>

namespace corvamap {

namespace {

// Single-zone states under NAD83 (Montana, Nebraska, South Carolina) had
// several zones under NAD27: their "1" is the whole state in NAD83 and the
// first old zone in NAD27. Hawaii's zones of that time are on the Old
// Hawaiian datum, Puerto Rico's on its own datum of 1927.
// Michigan counts its Lambert zones, North to South. One zone a line.
// clang-format off
constexpr std::array<TStatePlaneZone, 128> kZones{{
    {"al1", 26929, 26729},  // East
    {"al2", 26930, 26730},  // West
    {"ak1", 26931, 26731},
    {"ak2", 26932, 26732},
    {"ak3", 26933, 26733},
    {"ak4", 26934, 26734},
    {"ak5", 26935, 26735},
    {"ak6", 26936, 26736},
    {"ak7", 26937, 26737},
    {"ak8", 26938, 26738},
    {"ak9", 26939, 26739},
    {"ak10", 26940, 26740},
    {"az1", 26948, 26748},  // East
    {"az2", 26949, 26749},  // Central
    {"az3", 26950, 26750},  // West
    {"ar1", 26951, 26751},  // North
    {"ar2", 26952, 26752},  // South
    {"ca1", 26941, 26741},
    {"ca2", 26942, 26742},
    {"ca3", 26943, 26743},
    {"ca4", 26944, 26744},
    {"ca5", 26945, 26745},
    {"ca6", 26946, 26746},
    {"ca7", 0, 26799},      // Los Angeles County, NAD27
    {"co1", 26953, 26753},  // North
    {"co2", 26954, 26754},  // Central
    {"co3", 26955, 26755},  // South
    {"ct1", 26956, 26756},
    {"de1", 26957, 26757},
    {"fl1", 26958, 26758},  // East
    {"fl2", 26959, 26759},  // West
    {"fl3", 26960, 26760},  // North
    {"ga1", 26966, 26766},  // East
    {"ga2", 26967, 26767},  // West
    {"hi1", 26961, 3561},
    {"hi2", 26962, 3562},
    {"hi3", 26963, 3563},
    {"hi4", 26964, 3564},
    {"hi5", 26965, 3565},
    {"id1", 26968, 26768},  // East
    {"id2", 26969, 26769},  // Central
    {"id3", 26970, 26770},  // West
    {"il1", 26971, 26771},  // East
    {"il2", 26972, 26772},  // West
    {"in1", 26973, 26773},  // East
    {"in2", 26974, 26774},  // West
    {"ia1", 26975, 26775},  // North
    {"ia2", 26976, 26776},  // South
    {"ks1", 26977, 26777},  // North
    {"ks2", 26978, 26778},  // South
    {"ky1", 2205, 26779},   // North
    {"ky2", 26980, 26780},  // South
    {"la1", 26981, 26781},  // North
    {"la2", 26982, 26782},  // South
    {"la3", 32199, 32099},  // Offshore
    {"me1", 26983, 26783},  // East
    {"me2", 26984, 26784},  // West
    {"md1", 26985, 26785},
    {"ma1", 26986, 26786},  // Mainland
    {"ma2", 26987, 26787},  // Island
    {"mi1", 26988, 6966},   // North
    {"mi2", 26989, 6201},   // Central
    {"mi3", 26990, 6202},   // South
    {"mn1", 26991, 26791},  // North
    {"mn2", 26992, 26792},  // Central
    {"mn3", 26993, 26793},  // South
    {"ms1", 26994, 26794},  // East
    {"ms2", 26995, 26795},  // West
    {"mo1", 26996, 26796},  // East
    {"mo2", 26997, 26797},  // Central
    {"mo3", 26998, 26798},  // West
    {"mt1", 32100, 32001},  // the state; NAD27 North
    {"mt2", 0, 32002},      // NAD27 Central
    {"mt3", 0, 32003},      // NAD27 South
    {"ne1", 32104, 32005},  // the state; NAD27 North
    {"ne2", 0, 32006},      // NAD27 South
    {"nv1", 32107, 32007},  // East
    {"nv2", 32108, 32008},  // Central
    {"nv3", 32109, 32009},  // West
    {"nh1", 32110, 32010},
    {"nj1", 32111, 32011},
    {"nm1", 32112, 32012},  // East
    {"nm2", 32113, 32013},  // Central
    {"nm3", 32114, 32014},  // West
    {"ny1", 32115, 32015},  // East
    {"ny2", 32116, 32016},  // Central
    {"ny3", 32117, 32017},  // West
    {"ny4", 32118, 4456},   // Long Island
    {"nc1", 32119, 32019},
    {"nd1", 32120, 32020},  // North
    {"nd2", 32121, 32021},  // South
    {"oh1", 32122, 32022},  // North
    {"oh2", 32123, 32023},  // South
    {"ok1", 32124, 32024},  // North
    {"ok2", 32125, 32025},  // South
    {"or1", 32126, 32026},  // North
    {"or2", 32127, 32027},  // South
    {"pa1", 32128, 32028},  // North
    {"pa2", 32129, 4455},   // South
    {"ri1", 32130, 32030},
    {"sc1", 32133, 32031},  // the state; NAD27 North
    {"sc2", 0, 32033},      // NAD27 South
    {"sd1", 32134, 32034},  // North
    {"sd2", 32135, 32035},  // South
    {"tn1", 32136, 2204},
    {"tx1", 32137, 32037},  // North
    {"tx2", 32138, 32038},  // North Central
    {"tx3", 32139, 32039},  // Central
    {"tx4", 32140, 32040},  // South Central
    {"tx5", 32141, 32041},  // South
    {"ut1", 32142, 32042},  // North
    {"ut2", 32143, 32043},  // Central
    {"ut3", 32144, 32044},  // South
    {"vt1", 32145, 32045},
    {"va1", 32146, 32046},  // North
    {"va2", 32147, 32047},  // South
    {"wa1", 32148, 32048},  // North
    {"wa2", 32149, 32049},  // South
    {"wv1", 32150, 32050},  // North
    {"wv2", 32151, 32051},  // South
    {"wi1", 32152, 32052},  // North
    {"wi2", 32153, 32053},  // Central
    {"wi3", 32154, 32054},  // South
    {"wy1", 32155, 32055},  // East
    {"wy2", 32156, 32056},  // East Central
    {"wy3", 32157, 32057},  // West Central
    {"wy4", 32158, 32058},  // West
    {"pr1", 32161, 3991},   // with the Virgin Islands
}};
// clang-format on

}  // namespace

std::span<const TStatePlaneZone> StatePlaneZones() {
  return kZones;
}

std::optional<int> StatePlaneEpsg(TStatePlaneDatum datum, std::string_view zone) {
  for (const TStatePlaneZone& entry : kZones) {
    if (zone != entry.code) continue;
    const int code = datum == TStatePlaneDatum::Nad83 ? entry.nad83 : entry.nad27;
    if (code == 0) return std::nullopt;
    return code;
  }
  return std::nullopt;
}

}  // namespace corvamap
