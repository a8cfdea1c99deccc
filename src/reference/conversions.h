// The unit conversion window: ten conversion groups, each a frame with its
// option buttons, an input box and a grey output box. Enter in an input box
// converts its value by the option that is on in its group.
#pragma once

#include <vector>

#include "core/app.h"

namespace kestrova {

// How a conversion reads its input box: strictly (a text that is not one
// number as a whole is then taken by its leading number), or leniently.
enum class Reading { Strict, Lenient };

// One conversion of a group: its option button, its reading, its formula
// and the unit texts written behind the result and behind the input echo.
struct Conversion {
  OptionButton& option;
  Reading reading;
  Num (*result)(Num x);
  Text outputSuffix;
  Text inputSuffix;
  const char* echoFormat = nullptr;  // the group's display format unless given
};

// One conversion group with one input box.
struct ConversionGroup {
  TextBox& input;
  TextBox& output;
  const char* displayFormat;            // of the result and the input echo
  Text optionClearText;                 // what choosing an option leaves in both boxes
  bool outputClickClears;               // a click into the output box clears both too
  std::vector<Conversion> conversions;  // in the order the key handler tests them
};

class Convert : public Form {
 public:
  explicit Convert(App& app);
  void Form_Load() override;

  // The handlers shared by the groups with one input box.
  void inputKeyPress(const ConversionGroup& group, int KeyAscii);
  void optionClick(const ConversionGroup& group);
  void boxClick(const ConversionGroup& group);

  // The Dimension group.
  void Option13_Click();
  void Option14_Click();
  void Text9_KeyPress(int KeyAscii);
  void Text10_KeyPress(int KeyAscii);

  // Declared in tab order: the groups as the Tab key visits them, each
  // group's boxes before its options, so the window opens with the focus in
  // the Angles input box.
  Frame& Frame1 = frame("Frame1").at(120, 3120, 2055, 2055).caption("Angles").bold();
  TextBox& Text3 = textBox("Text3").in(Frame1).at(240, 1320, 1575, 285);
  TextBox& Text4 = textBox("Text4").in(Frame1).at(240, 1680, 1575, 285).backColor(colors::kGrey);
  OptionButton& Option1 = option("Option1").in(Frame1).at(60, 240, 1965, 255).caption("Degrees -> Radians").on();
  OptionButton& Option2 = option("Option2").in(Frame1).at(60, 495, 1965, 255).caption("Radians -> Degrees");

  Frame& Frame2 = frame("Frame2").at(120, 120, 2055, 2895).caption("Inch 2 Metric Units").bold();
  TextBox& Text5 = textBox("Text5").in(Frame2).at(240, 1920, 1575, 285);
  TextBox& Text6 = textBox("Text6").in(Frame2).at(240, 2400, 1575, 285).backColor(colors::kGrey);
  OptionButton& Option3 = option("Option3").in(Frame2).at(60, 240, 1965, 255).caption("Inch -> cm");
  OptionButton& Option4 = option("Option4").in(Frame2).at(60, 495, 1965, 255).caption("Inch -> mm");
  OptionButton& Option5 = option("Option5").in(Frame2).at(60, 750, 1965, 255).caption("Micro inch -> micron");
  OptionButton& Option6 = option("Option6").in(Frame2).at(60, 1005, 1965, 255).caption("cm ->Inch").on();
  OptionButton& Option7 = option("Option7").in(Frame2).at(60, 1260, 1965, 255).caption("mm -> Inch");
  OptionButton& Option8 = option("Option8").in(Frame2).at(60, 1515, 1965, 255).caption("micron -> Micro inch");

  Frame& Frame3 = frame("Frame3").at(2400, 120, 2055, 2895).caption("Inch 2 Metric Speed").bold();
  TextBox& Text7 = textBox("Text7").in(Frame3).at(240, 1920, 1575, 285);
  TextBox& Text8 = textBox("Text8").in(Frame3).at(240, 2400, 1575, 285).backColor(colors::kGrey);
  OptionButton& Option9 = option("Option9").in(Frame3).at(60, 240, 1965, 255).caption("Inch/min -> mm/min").on();
  OptionButton& Option10 = option("Option10").in(Frame3).at(60, 495, 1965, 255).caption("Ft/min -> M/min");
  OptionButton& Option11 = option("Option11").in(Frame3).at(60, 750, 1965, 255).caption("mm/min -> Inch/min");
  OptionButton& Option12 = option("Option12").in(Frame3).at(60, 1005, 1965, 255).caption("M/min -> Ft/min");

  Frame& Frame4 = frame("Frame4").at(4680, 120, 1935, 2895).caption("Dimension").bold();
  TextBox& Text9 = textBox("Text9").in(Frame4).at(180, 1080, 1575, 285).text("Radius");
  TextBox& Text10 = textBox("Text10").in(Frame4).at(180, 1440, 1575, 285).text("Angle");
  TextBox& Text11 = textBox("Text11").in(Frame4).at(180, 2040, 1575, 285).text("X").backColor(colors::kGrey);
  TextBox& Text12 = textBox("Text12").in(Frame4).at(180, 2400, 1575, 285).text("Y").backColor(colors::kGrey);
  OptionButton& Option13 = option("Option13").in(Frame4).at(60, 240, 1845, 255).caption("Polar -> XY").on();
  OptionButton& Option14 = option("Option14").in(Frame4).at(60, 495, 1845, 255).caption("XY -> Polar");

  Frame& Frame5 = frame("Frame5").at(6840, 120, 2175, 2895).caption("Force/Torque").bold();
  TextBox& Text13 = textBox("Text13").in(Frame5).at(300, 1920, 1575, 285);
  TextBox& Text14 = textBox("Text14").in(Frame5).at(300, 2400, 1575, 285).backColor(colors::kGrey);
  OptionButton& Option16 = option("Option16").in(Frame5).at(60, 240, 2085, 255).caption("lbs -> Kg").on();
  OptionButton& Option15 = option("Option15").in(Frame5).at(60, 495, 2085, 255).caption("Tons -> Metric Tons");
  OptionButton& Option17 = option("Option17").in(Frame5).at(60, 750, 2085, 255).caption("lbs-ft -> Newton Meters");
  OptionButton& Option18 = option("Option18").in(Frame5).at(60, 1005, 2085, 255).caption("Kg -> lbs");
  OptionButton& Option19 = option("Option19").in(Frame5).at(60, 1260, 2085, 255).caption("Metric Tons -> Tons");
  OptionButton& Option20 = option("Option20").in(Frame5).at(60, 1515, 2085, 255).caption("Newton Meters -> lbs-ft");

  Frame& Frame6 = frame("Frame6").at(2400, 3120, 2055, 2055).caption("Volume").bold();
  TextBox& Text15 = textBox("Text15").in(Frame6).at(240, 1320, 1575, 285);
  TextBox& Text16 = textBox("Text16").in(Frame6).at(240, 1680, 1575, 285).backColor(colors::kGrey);
  OptionButton& Option22 = option("Option22").in(Frame6).at(60, 240, 1965, 255).caption("Cubic Inch -> Liter").on();
  OptionButton& Option21 = option("Option21").in(Frame6).at(60, 495, 1965, 255).caption("Liter -> Cubic Inch");

  Frame& Frame7 = frame("Frame7").at(4680, 3120, 1935, 2055).caption("Power").bold();
  TextBox& Text17 = textBox("Text17").in(Frame7).at(180, 1320, 1575, 285);
  TextBox& Text18 = textBox("Text18").in(Frame7).at(180, 1680, 1575, 285).backColor(colors::kGrey);
  OptionButton& Option23 = option("Option23").in(Frame7).at(60, 240, 1845, 255).caption("Hp -> kW").on();
  OptionButton& Option24 = option("Option24").in(Frame7).at(60, 495, 1845, 255).caption("kW -> hp");

  Frame& Frame8 = frame("Frame8").at(6840, 3120, 2175, 2055).caption("Pressure").bold();
  TextBox& Text2 = textBox("Text2").in(Frame8).at(300, 1320, 1575, 285);
  TextBox& Text1 = textBox("Text1").in(Frame8).at(300, 1680, 1575, 285).backColor(colors::kGrey);
  OptionButton& Option28 = option("Option28").in(Frame8).at(60, 240, 2085, 255).caption("psi -> bars").on();
  OptionButton& Option27 = option("Option27").in(Frame8).at(60, 495, 2085, 255).caption("psi -> N/mm\xB2");
  OptionButton& Option26 = option("Option26").in(Frame8).at(60, 750, 2085, 255).caption("bar ->psi");
  OptionButton& Option25 = option("Option25").in(Frame8).at(60, 1005, 2085, 255).caption("N/mm\xB2 -> psi");

  // The options of NC Tape / Memory stand in a grid of four rows and three
  // columns.
  Frame& Frame10 = frame("Frame10").at(120, 5280, 5535, 2175).caption("NC Tape / Memory").bold();
  TextBox& Text19 = textBox("Text19").in(Frame10).at(780, 1500, 1815, 285);
  TextBox& Text20 = textBox("Text20").in(Frame10).at(2940, 1500, 1815, 285).backColor(colors::kGrey);
  OptionButton& Option50 = option("Option50").in(Frame10).at(60, 240, 1800, 255).caption("ft -> bytes").on();
  OptionButton& Option51 = option("Option51").in(Frame10).at(1860, 240, 1830, 255).caption("ft -> characters");
  OptionButton& Option52 = option("Option52").in(Frame10).at(3690, 240, 1815, 255).caption("ft -> Meter");
  OptionButton& Option53 = option("Option53").in(Frame10).at(60, 495, 1800, 255).caption("Meter -> bytes");
  OptionButton& Option54 = option("Option54").in(Frame10).at(1860, 495, 1830, 255).caption("Meter -> characters");
  OptionButton& Option55 = option("Option55").in(Frame10).at(3690, 495, 1815, 255).caption("Meter -> ft");
  OptionButton& Option56 = option("Option56").in(Frame10).at(60, 750, 1800, 255).caption("characters -> bytes");
  OptionButton& Option57 = option("Option57").in(Frame10).at(1860, 750, 1830, 255).caption("characters -> ft");
  OptionButton& Option58 = option("Option58").in(Frame10).at(3690, 750, 1815, 255).caption("characters -> Meter");
  OptionButton& Option59 = option("Option59").in(Frame10).at(60, 1005, 1800, 255).caption("bytes -> characters");
  OptionButton& Option60 = option("Option60").in(Frame10).at(1860, 1005, 1830, 255).caption("bytes -> ft");
  OptionButton& Option61 = option("Option61").in(Frame10).at(3690, 1005, 1815, 255).caption("bytes -> Meter");

  Frame& Frame11 = frame("Frame11").at(5880, 5280, 3135, 2175).caption("Temperature / Degrees").bold();
  TextBox& Text21 = textBox("Text21").in(Frame11).at(720, 1440, 1695, 285);
  TextBox& Text22 = textBox("Text22").in(Frame11).at(720, 1800, 1695, 285).backColor(colors::kGrey);
  OptionButton& Option100 =
      option("Option100").in(Frame11).at(60, 240, 3045, 255).caption("Fahrenheit -> Celsius").on();
  OptionButton& Option101 = option("Option101").in(Frame11).at(60, 495, 3045, 255).caption("Celsius -> Fahrenheit");
  OptionButton& Option102 = option("Option102").in(Frame11).at(60, 750, 3045, 255).caption("Celsius -> Kelvin");
  OptionButton& Option103 = option("Option103").in(Frame11).at(60, 1005, 3045, 255).caption(" Fahrenheit -> Rankine");

  // The nine groups with one input box, each with its conversions.
  ConversionGroup angles, units, speed, force, volume, power, pressure, tape, temperature;
};

}  // namespace kestrova
