// Catches a conversion with a wrong factor or formula, a result or echo in the
// wrong display format, and "1,000" read by the wrong reading.
//
// The conversions of the unit conversion window, one case each: the option
// chosen, the value typed and Enter, then the output box and the input echo
// (the same again on a second Enter), and what the conversion makes of
// "1,000" (1000 when it reads strictly, 1 when it reads leniently).
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>

#include "reference/conversions.h"
#include "runner/headless_host.h"

namespace kestrova {
namespace {

// Drives the open conversion window as a user would and compares the texts its boxes show
// afterwards. ConvertWindow opens the window on a headless host and finds controls by name, and
// the fixtures derived from it add the googletest side. The single-value conversions and the polar
// and XY conversions are tables of rows, and a parameterized test runs once for each row with a
// window of its own. Within a test the option is clicked first, then the value is typed, and Enter
// sets off the conversion.
struct ConversionCase {
  const char* option;
  const char* inputBox;
  const char* outputBox;
  const char* value;
  // The whole text of the output box, so rounding, number of decimals and unit are all compared:
  // 45 degrees is 45 x pi / 180 = 0.785398, shown as "0.78540 radians". Where C or F follows a
  // \xB0 in the table, the literal is closed and reopened, because a hex escape would take those
  // letters as further digits.
  const char* result;
  const char* echo;
  const char* resultOfComma;  // the result for the text "1,000"
  friend std::ostream& operator<<(std::ostream& o, const ConversionCase& c) { return o << c.option << " " << c.value; }
};

// Brings no googletest base of its own, so a fixture can join it with Test or with TestWithParam.
// The destructor body runs while app still exists, which is why the program error can be read
// there at the end of each test.
class ConvertWindow {
 protected:
  // clang-format off
  ConvertWindow() { app.userAction([&] { app.show<Convert>(); }); }
  // clang-format on
  ~ConvertWindow() { EXPECT_EQ(app.programError(), ""); }

  // A misspelt name throws here, and a control of another type makes the reference cast throw
  // std::bad_cast, so a wrong table row fails its test instead of running on with a null pointer.
  template <class T>
  T& control(const char* name) {
    Control* c = app.load<Convert>().findControl(name);
    if (!c) throw std::invalid_argument(std::string("no control ") + name);
    return dynamic_cast<T&>(*c);
  }

  // The value typed over the box's whole text, then Enter.
  void enter(TextBox& box, const Text& value) {
    box.userEdit(value);
    // The edit alone does not stand for a finished entry; the Enter key, code 13, is sent after
    // it.
    box.userType(13);
  }

  // Declared before app, which is built on it: members are made in this order and destroyed in
  // reverse, so the host outlives the app.
  scenario::HeadlessHost host;
  App app{host};
};

class ConvertOpening : public ConvertWindow, public ::testing::Test {};

// Quarter-height placement of the outer window (9180 x 7905 twips on the
// headless screen of 12288 x 9216), not rounded to whole twips.
TEST_F(ConvertOpening, PlacesTheWindowAtQuarterHeight) {
  Convert& w = app.load<Convert>();
  EXPECT_TRUE(w.isOpen());
  // Centred across: (12288 - 9180) / 2 = 1554.
  EXPECT_DOUBLE_EQ(w.left(), 1554);
  // A quarter of the free height: (9216 - 7905) / 4 = 327.75. A top rounded to 328 would fail.
  EXPECT_DOUBLE_EQ(w.top(), 327.75);
}

class Conversions : public ConvertWindow, public ::testing::TestWithParam<ConversionCase> {};

TEST_P(Conversions, ConvertTheValueByTheOptionOnAndEchoIt) {
  const ConversionCase& c = GetParam();
  auto& input = control<TextBox>(c.inputBox);
  auto& output = control<TextBox>(c.outputBox);
  control<OptionButton>(c.option).userClick();
  enter(input, c.value);
  EXPECT_EQ(output.text(), c.result);
  EXPECT_EQ(input.text(), c.echo);
  // Enter on the echo reads the same value again.
  input.userType(13);
  // The box now holds the echo, so a text such as "45.00000 degrees" has to read as 45 in spite of
  // the unit behind it.
  EXPECT_EQ(output.text(), c.result);
  EXPECT_EQ(input.text(), c.echo);
  enter(input, "1,000");
  // Tells the two readings apart: Option1 gives 17.45329 radians, which is 1000 degrees, while
  // Option50 gives 120.0015 bytes, the same as for 1 ft. Neighbouring options can differ, so a new
  // row needs its own reading worked out.
  EXPECT_EQ(output.text(), c.resultOfComma);
  // Checked once at the end, so it covers all three entries, the one with the comma included.
  EXPECT_TRUE(host.boxes.empty());
}

// Each group's conversions in the order its key handler tests them.
const ConversionCase kConversions[] = {
    {"Option1", "Text3", "Text4", "45", "0.78540 radians", "45.00000 degrees", "17.45329 radians"},
    {"Option2", "Text3", "Text4", "0.5", "28.64789 degrees", "0.50000 radians", "57295.77951 degrees"},
    {"Option3", "Text5", "Text6", "0.375", "0.95250 cm", "0.37500 in", "2540.00000 cm"},
    {"Option4", "Text5", "Text6", "0.375", "9.52500 mm", "0.37500 in", "25400.00000 mm"},
    {"Option5", "Text5", "Text6", "250", "6.35000 micron", "250.00000 micro-in", "25.40000 micron"},
    {"Option6", "Text5", "Text6", "10", "3.93701 in", "10.00000 cm", "393.70079 in"},
    {"Option7", "Text5", "Text6", "12.7", "0.50000 in", "12.70000 mm", "39.37008 in"},
    {"Option8", "Text5", "Text6", "1", "39.37008 micro-in", "1.00000 micron", "39370.07874 micro-in"},
    {"Option9", "Text7", "Text8", "15", "381.00000 mmpm", "15.00000 ipm", "25400.00000 mmpm"},
    {"Option10", "Text7", "Text8", "500", "152.40000 mpm", "500.00000 fpm", "304.80000 mpm"},
    {"Option11", "Text7", "Text8", "1000", "39.37008 ipm", "1000.00000 mmpm", "39.37008 ipm"},
    {"Option12", "Text7", "Text8", "150", "492.12598 fpm", "150.00000 mpm", "3280.83990 fpm"},
    {"Option16", "Text13", "Text14", "10", "4.53592 kg", "10.00000 lb", "453.59240 kg"},
    {"Option15", "Text13", "Text14", "2.5", "2.26796 metric-ton", "2.50000 ton", "907.18480 metric-ton"},
    {"Option17", "Text13", "Text14", "50", "67.79090 Nm", "50.00000 lbs-ft", "1355.81800 Nm"},
    {"Option18", "Text13", "Text14", "3", "6.61387 lb", "3.00000 kg", "2204.62248 lb"},
    {"Option19", "Text13", "Text14", "1", "1.10231 ton", "1.00000 metric-ton", "1102.31124 ton"},
    {"Option20", "Text13", "Text14", "100", "73.75621 lbs-ft", "100.00000 Nm", "737.56212 lbs-ft"},
    {"Option22", "Text15", "Text16", "100", "1.63873 liters", "100.00000 in\xB3", "16.38726 liters"},
    {"Option21", "Text15", "Text16", "1", "61.02300 in\xB3", "1.00000 liters", "61023.00305 in\xB3"},
    {"Option23", "Text17", "Text18", "10", "7.45700 kw", "10.00000 hp", "745.69990 kw"},
    {"Option24", "Text17", "Text18", "1", "1.34102 hp", "1.00000 kw", "1341.02204 hp"},
    {"Option28", "Text2", "Text1", "100", "6.89476 bars", "100.00000 lbs/in\xB2", "68.94757 bars"},
    {"Option27", "Text2", "Text1", "1000", "6.89476 N/mm\xB2", "1000.00000 lbs/in\xB2", "6.89476 N/mm\xB2"},
    {"Option26", "Text2", "Text1", "1", "14.50377 lbs/in\xB2", "1.00000 bars", "14503.77439 lbs/in\xB2"},
    {"Option25", "Text2", "Text1", "1", "145.03774 lbs/in\xB2", "1.00000  N/mm\xB2", "145037.74390 lbs/in\xB2"},
    {"Option50", "Text19", "Text20", "1", "120.0015 bytes", "1.0000 ft", "120.0015 bytes"},
    {"Option60", "Text19", "Text20", "1000", "8.3332 ft", "1000.0000 bytes", "0.0083 ft"},
    {"Option51", "Text19", "Text20", "2", "249.9360 characters", "2.0000 ft", "124.9680 characters"},
    {"Option57", "Text19", "Text20", "1000", "8.0020 ft", "1000.0000 characters", "0.0080 ft"},
    {"Option52", "Text19", "Text20", "100", "30.4800 Meter", "100.0000 ft", "304.8000 Meter"},
    {"Option55", "Text19", "Text20", "1", "3.2808 ft", "1.0000 Meter", "3280.8399 ft"},
    {"Option53", "Text19", "Text20", "1", "393.7008 bytes", "1.0000 Meter", "393.7008 bytes"},
    {"Option61", "Text19", "Text20", "1000", "2.5400 Meter", "1000.0000 bytes", "0.0025 Meter"},
    {"Option54", "Text19", "Text20", "2.5", "1025.0000 characters", "2.5000 Meter", "410.0000 characters"},
    {"Option58", "Text19", "Text20", "1000", "2.4390 Meter", "1000.0000 characters", "0.0024 Meter"},
    {"Option56", "Text19", "Text20", "1000", "960.2458 bytes", "1000.0000 characters", "0.9602 bytes"},
    {"Option59", "Text19", "Text20", "1000", "1041.4000 characters", "1000.0000 bytes", "1.0414 characters"},
    // clang-format off
    {"Option100", "Text21", "Text22", "212", "100.0000 \xB0" "C", "212.0000 \xB0" "F", "-17.2222 \xB0" "C"},
    {"Option101", "Text21", "Text22", "100", "212.0000 \xB0" "F", "100.0000 \xB0" "C", "1832.0000 \xB0" "F"},
    {"Option102", "Text21", "Text22", "25", "298.2000 \xB0K", "25.00000 \xB0" "C", "274.2000 \xB0K"},
    {"Option103", "Text21", "Text22", "70", "529.7000 \xB0R", "70.0000 \xB0" "F", "460.7000 \xB0R"},
    // clang-format on
};

INSTANTIATE_TEST_SUITE_P(AllGroups, Conversions, ::testing::ValuesIn(kConversions));

// Text9 and Text10 are the inputs, Text11 and Text12 the results. Option13 takes radius and angle
// in degrees and gives X and Y; Option14 takes X and Y and gives radius and angle.
struct DimensionCase {
  const char* option;
  const char* text9;
  const char* text10;
  const char* text11;
  const char* text12;
  friend std::ostream& operator<<(std::ostream& o, const DimensionCase& c) {
    return o << c.option << " " << c.text9 << " " << c.text10;
  }
};

class Dimension : public ConvertWindow, public ::testing::TestWithParam<DimensionCase> {};

// Radius 2 at 30 degrees gives X = 2 cos 30 = 1.73205 and Y = 2 sin 30 = 1. The row -3, -4 guards
// the quadrant: the angle must be -126.86990, where a plain arctangent of Y / X would give
// 53.13010, the angle of 3, 4.
TEST_P(Dimension, ConvertsBetweenPolarAndXY) {
  const DimensionCase& c = GetParam();
  control<OptionButton>(c.option).userClick();
  // Filled without Enter, so both inputs are in place when Enter in Text10 converts them.
  control<TextBox>("Text9").userEdit(c.text9);
  enter(control<TextBox>("Text10"), c.text10);
  EXPECT_EQ(control<TextBox>("Text11").text(), c.text11);
  EXPECT_EQ(control<TextBox>("Text12").text(), c.text12);
  // Unlike the single-value conversions, the inputs are not echoed in a display format: "2" stays
  // "2".
  EXPECT_EQ(control<TextBox>("Text9").text(), c.text9);
  EXPECT_EQ(control<TextBox>("Text10").text(), c.text10);
}

INSTANTIATE_TEST_SUITE_P(BothDirections, Dimension,
                         ::testing::Values(DimensionCase{"Option13", "2", "30", "1.73205", "1.00000"},
                                           DimensionCase{"Option13", "10", "135", "-7.07107", "7.07107"},
                                           DimensionCase{"Option14", "3", "4", "5.00000", "53.13010"},
                                           DimensionCase{"Option14", "-3", "-4", "5.00000", "-126.86990"}));

}  // namespace
}  // namespace kestrova
