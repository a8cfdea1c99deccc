// The universal angle head window: from the tool tip point and either the
// tool vector or the two head angles it computes what is missing and the
// head's centre of rotation (the NC code coordinates), and it writes one
// canned drilling cycle, linearized, as a G-code or APT-CL listing to
// Temp.nc and shows it in the text viewer. A second tab page holds the
// read-me text.
#pragma once

#include <utility>

#include "core/app.h"
#include "core/files.h"
#include "multiaxis/angle_head_listing.h"

namespace kestrova {

class Form30 : public Form {
 public:
  explicit Form30(App& app);
  void Form_Load() override;
  void Command10_Click();  // "Calculate Coordinates"
  // Runs the coordinate calculation first and ends if that refuses the vector. Empty cycle depth,
  // peck depth and clearance fields then become 1.0, 0.1 and 0.1, and the cycle and output options
  // together pick the branch.
  void Command3_Click();   // "Linearize Cycle"
  void Command4_Click();   // "Reset"
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Option4_Click();
  void Option12_Click();
  void Option13_Click();
  void Option5_Click();
  void Option6_Click();
  void Option7_Click();
  void Option8_Click();
  void Option9_Click();
  void TabStrip1_Click();
  void Command1_Click();  // "Print" of the read-me page
  void Command2_Click();  // "Copy" of the read-me page

  TabStrip& TabStrip1 = tabStrip("TabStrip1").at(120, 120, 6615, 6015).tabs({"Angle Head Calc", "ReadMe"});
  Frame& Calc = frame("Calc").at(240, 600, 6375, 5295).noBorder();

  Frame& Frame5 = frame("Frame5").in(Calc).at(120, 240, 1815, 855).caption("Known Data");
  OptionButton& Option1 = option("Option1").in(Frame5).at(120, 240, 1575, 255).caption("X,Y,Z,I,J,K ").on();
  OptionButton& Option2 = option("Option2").in(Frame5).at(120, 510, 1575, 255).caption("X,Y,Z,A,B ");

  Frame& Frame7 = frame("Frame7").in(Calc).at(2040, 240, 1815, 855).caption("Axis Designation");
  OptionButton& Option3 = option("Option3").in(Frame7).at(120, 240, 735, 255).caption("A/B");
  // Shares the letters A and B with "A/B"; only the formulas differ. With I 0, J -0.5 and K
  // 0.86603 the first angle is -atan(-0.5 / sqrt(0.75)), shown as 30.0000, and the second is
  // 0.0000.
  OptionButton& Option4 = option("Option4").in(Frame7).at(960, 240, 735, 255).caption("B/A").on();
  OptionButton& Option12 = option("Option12").in(Frame7).at(120, 510, 735, 255).caption("C/B");
  OptionButton& Option13 = option("Option13").in(Frame7).at(960, 510, 735, 255).caption("C/A");

  Frame& Frame9 = frame("Frame9").in(Calc).at(3960, 240, 2175, 855).caption("Output Type");
  OptionButton& Option10 = option("Option10").in(Frame9).at(120, 240, 1935, 255).caption("G-Code").on();
  OptionButton& Option11 = option("Option11").in(Frame9).at(120, 510, 1935, 255).caption("APT-CL ");

  Frame& Pivot = frame("Pivot").in(Calc).at(120, 1080, 1815, 615).caption("Pivot Distance");
  TextBox& Text16 = textBox("Text16").in(Pivot).at(360, 240, 1095, 285).text("13.7795");

  Frame& Gauge = frame("Gauge").in(Calc).at(2040, 1080, 1815, 615).caption("Tool Gauge Length");
  // Added to the pivot distance to give the total length L; either one left empty counts as 0 and
  // is shown as 0.00000.
  TextBox& Text9 = textBox("Text9").in(Gauge).at(360, 240, 1095, 285).text("Text1");

  Frame& Frame8 = frame("Frame8").in(Calc).at(3960, 1080, 2175, 4095).caption("Canned Cycle Type");
  OptionButton& Option5 = option("Option5").in(Frame8).at(120, 360, 1935, 240).caption("Standard Drill - G81").on();
  OptionButton& Option6 = option("Option6").in(Frame8).at(120, 600, 1935, 240).caption("Chip Break - G73");
  OptionButton& Option7 = option("Option7").in(Frame8).at(120, 840, 1935, 240).caption("Deep Hole - G83");
  OptionButton& Option8 = option("Option8").in(Frame8).at(120, 1080, 1935, 240).caption("Tap - G84");
  OptionButton& Option9 = option("Option9").in(Frame8).at(120, 1320, 1935, 240).caption("Ream/Bore - G85");
  Label& Label12 = label("Label12").in(Frame8).at(240, 1680, 1695, 255).caption("Cycle Depth");
  TextBox& Text19 = textBox("Text19").in(Frame8).at(240, 1920, 1095, 285).text("1.0");
  Label& Label13 = label("Label13").in(Frame8).at(240, 2280, 1695, 255).caption("Peck Depth").disabled();
  TextBox& Text20 = textBox("Text20").in(Frame8).at(240, 2520, 1095, 285).text(".1").disabled();
  Label& Label14 = label("Label14").in(Frame8).at(240, 2880, 1695, 255).caption("R-Plane Clearance");
  TextBox& Text21 = textBox("Text21").in(Frame8).at(240, 3120, 1095, 285).text(".1");
  Label& Label15 = label("Label15").in(Frame8).at(240, 3480, 1695, 255).caption("Feed Rate");
  TextBox& Text22 = textBox("Text22").in(Frame8).at(240, 3720, 1095, 285).text("10.0");

  Frame& Vectors = frame("Vectors").in(Calc).at(120, 1680, 1815, 1335).caption("Vectors");
  Label& Label4 = label("Label4").in(Vectors).at(240, 300, 255, 255).caption("I");
  TextBox& Text4 = textBox("Text4").in(Vectors).at(600, 270, 1095, 285).text("Text1");
  Label& Label5 = label("Label5").in(Vectors).at(240, 645, 255, 255).caption("J");
  TextBox& Text5 = textBox("Text5").in(Vectors).at(600, 615, 1095, 285).text("Text1");
  Label& Label6 = label("Label6").in(Vectors).at(240, 990, 255, 255).caption("K");
  TextBox& Text6 = textBox("Text6").in(Vectors).at(600, 960, 1095, 285).text("Text1");

  Frame& Angles = frame("Angles").in(Calc).at(2040, 1680, 1815, 1335).caption("Angles");
  Label& Label7 = label("Label7").in(Angles).at(240, 300, 255, 255).caption("A");
  TextBox& Text7 = textBox("Text7").in(Angles).at(600, 270, 1095, 285).text("Text1").disabled();
  Label& Label8 = label("Label8").in(Angles).at(240, 645, 255, 255).caption("B");
  TextBox& Text8 = textBox("Text8").in(Angles).at(600, 615, 1095, 285).text("Text1").disabled();

  Frame& Coordinates = frame("Coordinates").in(Calc).at(120, 3000, 1815, 1335).caption("CL Coordinates");
  Label& Label1 = label("Label1").in(Coordinates).at(240, 300, 255, 255).caption("X");
  TextBox& Text1 = textBox("Text1").in(Coordinates).at(600, 270, 1095, 285).text("Text1");
  Label& Label2 = label("Label2").in(Coordinates).at(240, 645, 255, 255).caption("Y");
  TextBox& Text2 = textBox("Text2").in(Coordinates).at(600, 615, 1095, 285).text("Text1");
  Label& Label3 = label("Label3").in(Coordinates).at(240, 990, 255, 255).caption("Z");
  TextBox& Text3 = textBox("Text3").in(Coordinates).at(600, 960, 1095, 285).text("Text1");

  Frame& Frame1 = frame("Frame1").in(Calc).at(2040, 3000, 1815, 1335).caption("NC Code Coordinates");
  Label& Label9 = label("Label9").in(Frame1).at(240, 300, 255, 255).caption("X");
  TextBox& Text10 = textBox("Text10").in(Frame1).at(600, 270, 1095, 285).text("Text1").locked();
  Label& Label10 = label("Label10").in(Frame1).at(240, 645, 255, 255).caption("Y");
  TextBox& Text11 = textBox("Text11").in(Frame1).at(600, 615, 1095, 285).text("Text1").locked();
  Label& Label11 = label("Label11").in(Frame1).at(240, 990, 255, 255).caption("Z");
  TextBox& Text12 = textBox("Text12").in(Frame1).at(600, 960, 1095, 285).text("Text1").locked();

  CommandButton& Command10 = button("Command10").in(Calc).at(120, 4440, 1815, 255).caption("Calculate Coordinates");
  CommandButton& Command4 = button("Command4").in(Calc).at(2040, 4440, 1815, 255).caption("Reset");
  CommandButton& Command3 = button("Command3").in(Calc).at(120, 4800, 1815, 255).caption("Linearize Cycle");

  // The NC listing as read back from Temp.nc; never shown.
  TextBox& Text17 = textBox("Text17")
                        .in(Calc)
                        .at(120, 2400, 5055, 615)
                        .multiLine()
                        .vScrollBar()
                        .font("MS Sans Serif", 8.25)
                        .bold()
                        .hidden()
                        .text(angleHeadSampleListing());

  Frame& Read = frame("Read").at(240, 480, 6375, 5535).hidden();
  TextBox& Text13 = textBox("Text13")
                        .in(Read)
                        .at(120, 240, 6135, 4815)
                        .multiLine()
                        .vScrollBar()
                        .backColor(colors::kButtonFace)
                        .text(angleHeadReadMe());
  CommandButton& Command1 = button("Command1").in(Read).at(1920, 5160, 975, 255).caption("Print");
  CommandButton& Command2 = button("Command2").in(Read).at(3000, 5160, 975, 255).caption("Copy");

 private:
  static const Text& angleHeadReadMe();
  static const Text& angleHeadSampleListing();

  void angleFieldColours();
  void emptyKnownData();
  void angleLetters(const Text& first, const Text& second);
  void peckDepthUsable(bool usable);

  // The coordinate calculation of "Calculate Coordinates"; false when it
  // refused the tool vector.
  bool coordinateCalculation();
  bool vectorGiven();
  std::pair<Text, Text> tiltAngles(const ToolVector& v) const;
  std::pair<Text, Text> turnAngles(const ToolVector& v) const;
  void anglesGiven();
  PointTexts ncCodeCoordinates(Num x, Num y, Num z, Num l, const ToolVector& v) const;
  bool lengthShowsOne(const ToolVector& v) const;
  void invalidVector();

  // "Linearize Cycle": the cycle, output type and axis designation their
  // options choose, the fields it reads, and the listing shown.
  struct CycleOption {
    const OptionButton& option;
    CyclePath (*moves)(const CycleInput&, const PointRule&);
    const char* gCodeFormat;  // the coordinate format of its G-code listing
  };
  struct OutputOption {
    const OptionButton& option;
    bool toolTip;  // APT-CL: tool-tip points and the vector as texts
    Text (*listing)(const CyclePath&, const ListingWords&);
  };
  struct AxisOption {
    const OptionButton& option;
    const char* first;  // the angle letters
    const char* second;
  };
  void cycleDefaults();
  Text angleWords() const;
  VectorTexts vectorTexts() const;
  void listingHandOff();
};

}  // namespace kestrova
