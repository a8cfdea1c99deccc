// Catches a cycle listing wrong in any byte, in G-code or in APT-CL, a peck
// count beyond its bounds, and a point that cannot be read back written anyway.
//
// The angle head window's cycles and its two listing dialects, without a
// window: each cycle's moves from plain values, written as G-code and as
// APT-CL, must be the listing byte for byte (a wrong formula, rounding,
// record, line or line end shows); the peck count keeps to its bounds; and a
// point text that cannot be read back fails the cycle instead of writing a
// number that is not one.
#include <gtest/gtest.h>

#include <ostream>

#include "multiaxis/angle_head_listing.h"

namespace kestrova {
namespace {

// The values a press hands to a cycle once the coordinate calculation has
// shown its fields: the CL point, the tool vector as numbers and as the
// texts of the APT-CL records, the total gauge length and the angle words.
struct Geometry {
  const char *x, *y, *z;
  ToolVector v;
  VectorTexts vectorTexts;
  double gauge;
  const char* angles;
};

// CL point 1, 2, 3, tool vector 0.6, 0, 0.8, total gauge length 10, axis
// designation "B/A".
const Geometry kTilted{"1", "2", "3", {0.6, 0, 0.8}, {"0.60000", "0.00000", "0.80000"}, 10, "A0.0000 B36.8699"};
// Tool tip at the origin, tool vector 0, 0, 1, no gauge length.
const Geometry kStraightDown{"0", "0", "0", {0, 0, 1}, {"0.00000", "0.00000", "1.00000"}, 0, "A0.0000 B0.0000"};

enum class Dialect { GCode, AptCl };

struct ListingCase {
  const char* what;
  CyclePath (*cycle)(const CycleInput&, const PointRule&);
  Dialect dialect;
  const char* gCodeFormat;  // the G-code listing's coordinate format for the cycle
  const Geometry* g;
  const char* depth;  // cycle depth; the R-plane clearance is 0.1 and the feed rate 10.00
  const char* peck;
  const char* listing;
};
void PrintTo(const ListingCase& c, std::ostream* os) { *os << c.what; }

Text listingOf(const ListingCase& c) {
  const Geometry& g = *c.g;
  const CycleInput in{g.x, g.y, g.z, c.depth, c.peck, "0.1", g.gauge};
  if (c.dialect == Dialect::AptCl) {
    return aptClListing(c.cycle(in, toolTipPoints(g.vectorTexts)), {"10.00", "", g.vectorTexts});
  }
  return gCodeListing(c.cycle(in, pivotPoints(c.gCodeFormat, g.v, g.gauge)), {"10.00", g.angles, {}});
}

class CycleListing : public ::testing::TestWithParam<ListingCase> {};

TEST_P(CycleListing, IsTheListingByteForByte) { EXPECT_EQ(listingOf(GetParam()), GetParam().listing); }

// Peck depth 0.3: Fix(1.1 / 0.28) = Fix(3.93) = 3 pecks; 1.0: Fix(1.1 / 0.98) = 1.
INSTANTIATE_TEST_SUITE_P(
    EachCycleAndDialect, CycleListing,
    ::testing::Values(
        ListingCase{"standard drill, G-code in five decimals", standardDrill, Dialect::GCode, kFiveDecimals, &kTilted,
                    "1.0", "0.3",
                    "G0 X7.06000 Y2.00000 Z1.08000 A0.0000 B36.8699\r\n"
                    "G1 X6.40000 Y2.00000 Z0.20000 F10.00\r\n"
                    "G0 X7.06000 Y2.00000 Z1.08000\r\n"},
        ListingCase{"standard drill, APT-CL", standardDrill, Dialect::AptCl, kFiveDecimals, &kTilted, "1.0", "0.3",
                    "RAPID\r\n"
                    "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"
                    "FEDRAT/ 10.00, IPM\r\n"
                    "GOTO /    0.40000, 2.00000, 2.20000, 0.60000, 0.00000, 0.80000\r\n"
                    "RAPID\r\n"
                    "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"},
        ListingCase{"chip break, G-code, 3 pecks, no line end at the end", chipBreak, Dialect::GCode, kFourDecimals,
                    &kTilted, "1.0", "0.3",
                    "G0 X7.0600 Y2.0000 Z1.0800 A0.0000 B36.8699\r\n"
                    "G1 X6.8800 Y2.0000 Z0.8400 F10.00\r\n"
                    "G0 X6.8920 Y2.0000 Z0.8560\r\n"
                    "G1 X6.7120 Y2.0000 Z0.6160 F10.00\r\n"
                    "G0 X6.7240 Y2.0000 Z0.6320\r\n"
                    "G1 X6.5440 Y2.0000 Z0.3920 F10.00\r\n"
                    "G0 X6.5560 Y2.0000 Z0.4080\r\n"
                    "G0 X7.0600 Y2.0000 Z1.0800"},
        ListingCase{"chip break, APT-CL, 3 pecks", chipBreak, Dialect::AptCl, kFourDecimals, &kTilted, "1.0", "0.3",
                    "RAPID\r\n"
                    "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"
                    "FEDRAT/ 10.00, IPM\r\n"
                    "GOTO /    0.88000, 2.00000, 2.84000, 0.60000, 0.00000, 0.80000\r\n"
                    "RAPID\r\n"
                    "GOTO /    0.89200, 2.00000, 2.85600, 0.60000, 0.00000, 0.80000\r\n"
                    "FEDRAT/ 10.00, IPM\r\n"
                    "GOTO /    0.71200, 2.00000, 2.61600, 0.60000, 0.00000, 0.80000\r\n"
                    "RAPID\r\n"
                    "GOTO /    0.72400, 2.00000, 2.63200, 0.60000, 0.00000, 0.80000\r\n"
                    "FEDRAT/ 10.00, IPM\r\n"
                    "GOTO /    0.54400, 2.00000, 2.39200, 0.60000, 0.00000, 0.80000\r\n"
                    "RAPID\r\n"
                    "GOTO /    0.55600, 2.00000, 2.40800, 0.60000, 0.00000, 0.80000\r\n"
                    "RAPID\r\n"
                    "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"},
        ListingCase{"deep hole, G-code, 3 pecks, no line end at the end", deepHole, Dialect::GCode, kFourDecimals,
                    &kTilted, "1.0", "0.3",
                    "G0 X7.0600 Y2.0000 Z1.0800 A0.0000 B36.8699\r\n"
                    "G1 X6.8800 Y2.0000 Z0.8400 F10.00\r\n"
                    "G0 X7.0600 Y2.0000 Z1.0800\r\n"
                    "G0 X6.8920 Y2.0000 Z0.8560\r\n"
                    "G1 X6.7120 Y2.0000 Z0.6160 F10.00\r\n"
                    "G0 X7.0600 Y2.0000 Z1.0800\r\n"
                    "G0 X6.7240 Y2.0000 Z0.6320\r\n"
                    "G1 X6.5440 Y2.0000 Z0.3920 F10.00\r\n"
                    "G0 X7.0600 Y2.0000 Z1.0800\r\n"
                    "G0 X6.5560 Y2.0000 Z0.4080\r\n"
                    "G0 X7.0600 Y2.0000 Z1.0800"},
        ListingCase{"deep hole, APT-CL, 3 pecks", deepHole, Dialect::AptCl, kFourDecimals, &kTilted, "1.0", "0.3",
                    "RAPID\r\n"
                    "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"
                    "FEDRAT/ 10.00, IPM\r\n"
                    "GOTO /    0.88000, 2.00000, 2.84000, 0.60000, 0.00000, 0.80000\r\n"
                    "RAPID\r\n"
                    "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"
                    "RAPID\r\n"
                    "GOTO /    0.89200, 2.00000, 2.85600, 0.60000, 0.00000, 0.80000\r\n"
                    "FEDRAT/ 10.00, IPM\r\n"
                    "GOTO /    0.71200, 2.00000, 2.61600, 0.60000, 0.00000, 0.80000\r\n"
                    "RAPID\r\n"
                    "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"
                    "RAPID\r\n"
                    "GOTO /    0.72400, 2.00000, 2.63200, 0.60000, 0.00000, 0.80000\r\n"
                    "FEDRAT/ 10.00, IPM\r\n"
                    "GOTO /    0.54400, 2.00000, 2.39200, 0.60000, 0.00000, 0.80000\r\n"
                    "RAPID\r\n"
                    "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"
                    "RAPID\r\n"
                    "GOTO /    0.55600, 2.00000, 2.40800, 0.60000, 0.00000, 0.80000\r\n"
                    "RAPID\r\n"
                    "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"},
        ListingCase{"tap, G-code", tap, Dialect::GCode, kFourDecimals, &kTilted, "1.0", "0.3",
                    "G0 X7.0600 Y2.0000 Z1.0800 A0.0000 B36.8699\r\n"
                    "G1 X6.4000 Y2.0000 Z0.2000 F10.00\r\n"
                    "M4\r\n"
                    "G1 X7.0600 Y2.0000 Z1.0800\r\n"
                    "M3\r\n"},
        ListingCase{"tap, APT-CL, the spindle lines with their trailing blank", tap, Dialect::AptCl, kFourDecimals,
                    &kTilted, "1.0", "0.3",
                    "RAPID\r\n"
                    "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"
                    "FEDRAT/ 10.00, IPM\r\n"
                    "GOTO /    0.40000, 2.00000, 2.20000, 0.60000, 0.00000, 0.80000\r\n"
                    "FEDRAT/ 10.00, IPM\r\n"
                    "SPINDL/CCLW \r\n"
                    "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"
                    "SPINDL/CLW \r\n"},
        ListingCase{"ream/bore, G-code", reamBore, Dialect::GCode, kFourDecimals, &kTilted, "1.0", "0.3",
                    "G0 X7.0600 Y2.0000 Z1.0800 A0.0000 B36.8699\r\n"
                    "G1 X6.4000 Y2.0000 Z0.2000 F10.00\r\n"
                    "G1 X7.0600 Y2.0000 Z1.0800\r\n"},
        ListingCase{"ream/bore, APT-CL", reamBore, Dialect::AptCl, kFourDecimals, &kTilted, "1.0", "0.3",
                    "RAPID\r\n"
                    "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"
                    "FEDRAT/ 10.00, IPM\r\n"
                    "GOTO /    0.40000, 2.00000, 2.20000, 0.60000, 0.00000, 0.80000\r\n"
                    "FEDRAT/ 10.00, IPM\r\n"
                    "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"}));

INSTANTIATE_TEST_SUITE_P(
    PeckEdges, CycleListing,
    ::testing::Values(ListingCase{"chip break, G-code, 1 peck: the first-peck lines, then the closing line", chipBreak,
                                  Dialect::GCode, kFourDecimals, &kTilted, "1.0", "1.0",
                                  "G0 X7.0600 Y2.0000 Z1.0800 A0.0000 B36.8699\r\n"
                                  "G1 X6.4600 Y2.0000 Z0.2800 F10.00\r\n"
                                  "G0 X6.4720 Y2.0000 Z0.2960\r\n"
                                  "G0 X7.0600 Y2.0000 Z1.0800"},
                      ListingCase{"deep hole, G-code, 1 peck", deepHole, Dialect::GCode, kFourDecimals, &kTilted, "1.0",
                                  "1.0",
                                  "G0 X7.0600 Y2.0000 Z1.0800 A0.0000 B36.8699\r\n"
                                  "G1 X6.4600 Y2.0000 Z0.2800 F10.00\r\n"
                                  "G0 X7.0600 Y2.0000 Z1.0800\r\n"
                                  "G0 X6.4720 Y2.0000 Z0.2960\r\n"
                                  "G0 X7.0600 Y2.0000 Z1.0800"},
                      ListingCase{"deep hole, APT-CL, 1 peck", deepHole, Dialect::AptCl, kFourDecimals, &kTilted, "1.0",
                                  "1.0",
                                  "RAPID\r\n"
                                  "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"
                                  "FEDRAT/ 10.00, IPM\r\n"
                                  "GOTO /    0.46000, 2.00000, 2.28000, 0.60000, 0.00000, 0.80000\r\n"
                                  "RAPID\r\n"
                                  "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"
                                  "RAPID\r\n"
                                  "GOTO /    0.47200, 2.00000, 2.29600, 0.60000, 0.00000, 0.80000\r\n"
                                  "RAPID\r\n"
                                  "GOTO /    1.06000, 2.00000, 3.08000, 0.60000, 0.00000, 0.80000\r\n"},
                      // Fix(0.4 / 0.08004) = 4 pecks. Each peck starts from the texts of the
                      // clearance point before, so the 0.00004 that each peck goes further
                      // is lost at each rounding: the fourth peck ends at -0.2400, where the
                      // unrounded cycle reaches -0.24016. A peck point just below 0 keeps
                      // its "-".
                      ListingCase{"chip break, G-code, the rounding carries from peck to peck", chipBreak,
                                  Dialect::GCode, kFourDecimals, &kStraightDown, "0.3", "0.10004",
                                  "G0 X0.0000 Y0.0000 Z0.1000 A0.0000 B0.0000\r\n"
                                  "G1 X0.0000 Y0.0000 Z-0.0000 F10.00\r\n"
                                  "G0 X0.0000 Y0.0000 Z0.0200\r\n"
                                  "G1 X0.0000 Y0.0000 Z-0.0800 F10.00\r\n"
                                  "G0 X0.0000 Y0.0000 Z-0.0600\r\n"
                                  "G1 X0.0000 Y0.0000 Z-0.1600 F10.00\r\n"
                                  "G0 X0.0000 Y0.0000 Z-0.1400\r\n"
                                  "G1 X0.0000 Y0.0000 Z-0.2400 F10.00\r\n"
                                  "G0 X0.0000 Y0.0000 Z-0.2200\r\n"
                                  "G0 X0.0000 Y0.0000 Z0.1000"},
                      ListingCase{"chip break, G-code, no peck: the empty listing", chipBreak, Dialect::GCode,
                                  kFourDecimals, &kTilted, "1.0", "5", ""},
                      ListingCase{"deep hole, APT-CL, a peck depth of the chip clearance: the empty listing", deepHole,
                                  Dialect::AptCl, kFourDecimals, &kTilted, "1.0", "0.02", ""}));

struct PeckCountCase {
  const char *depth, *peck, *clearance;
  int pecks;
};
void PrintTo(const PeckCountCase& c, std::ostream* os) {
  *os << "D " << c.depth << ", Pk " << c.peck << ", Rc " << c.clearance;
}

class PeckCount : public ::testing::TestWithParam<PeckCountCase> {};

TEST_P(PeckCount, IsTheTruncatedQuotientWithinItsBounds) {
  const PeckCountCase& c = GetParam();
  EXPECT_EQ(peckCount({"0", "0", "0", c.depth, c.peck, c.clearance, 0}), c.pecks);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, PeckCount, ::testing::Values(
    PeckCountCase{"1.0",     ".1",        ".1",    13},      // Fix(13.75)
    PeckCountCase{"7999.92", "0.1",       "0.1",   100000},  // the most pecks
    PeckCountCase{"8000.02", "0.1",       "0.1",   0},       // one more: beyond the bound
    PeckCountCase{"1.0",     "0.0200001", "0.1",   0},       // eleven million
    PeckCountCase{"1.0",     "0.02",      "0.1",   0},       // the divisor is 0
    PeckCountCase{"1.0",     "5",         "0.1",   0},       // Fix(0.22)
    PeckCountCase{"1.0",     "0.01",      "0.1",   0},       // Fix(-110)
    PeckCountCase{"-3",      "0.01",      "0.1",   290},     // pecks that climb the tool axis
    PeckCountCase{" ",       " ",         " ",     0},       // blanks read 0
    PeckCountCase{"1e308",   "0.1",       "1e308", 0},       // D + Rc overflows
    PeckCountCase{"1e999",   "0.1",       "0.1",   0}));     // a reading beyond a double
// clang-format on

// The largest double shows as its 15-digit rounding, which lies beyond the
// range of a double: the R-plane point's text cannot be read back for the
// bottom point, and the cycle fails rather than write it.
TEST(CyclePoints, ThatCannotBeReadBackFailTheCycle) {
  const CycleInput in{"1.7976931348623157e308", "0", "0", "1.0", "0.1", "0.1", 0};
  const PointRule rule = pivotPoints(kFiveDecimals, {1, 0, 0}, 0);
  EXPECT_THROW(standardDrill(in, rule), StepFailure);
}

}  // namespace
}  // namespace kestrova
