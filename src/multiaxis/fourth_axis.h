// The 4th-axis window: turns a point of the part about the A or B rotary axis
// (through the origin), and gives the clearance-plane point that the turn
// carries straight above it.
#pragma once

#include "core/app.h"

namespace kestrova {

class Fourth : public Form {
 public:
  explicit Fourth(App& app);
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  void Option1_Click();
  void Option2_Click();

  // The point before the rotation.
  Frame& Frame1 = frame("Frame1").at(90, 60, 1815, 1455).caption("BEFORE Rotation");
  // Member initialisers run in declaration order before the constructor body, so a frame has to
  // stand above the controls that name it in in(), and the controls exist by the time the body
  // sets their Click handlers.
  Label& Label1 = label("Label1").in(Frame1).at(180, 330, 255, 255).caption("X");
  TextBox& Text1 = textBox("Text1").in(Frame1).at(540, 300, 1155, 285).text("0").tabIndex(100);
  Label& Label2 = label("Label2").in(Frame1).at(180, 690, 255, 255).caption("Y");
  TextBox& Text2 = textBox("Text2").in(Frame1).at(540, 660, 1155, 285).text("0").tabIndex(101);
  Label& Label3 = label("Label3").in(Frame1).at(180, 1050, 255, 255).caption("Z");
  TextBox& Text3 = textBox("Text3").in(Frame1).at(540, 1020, 1155, 285).text("0").tabIndex(102);

  // The rotary axis and the angle.
  Frame& Frame3 = frame("Frame3").at(1995, 60, 2385, 1455).caption("Rotary Axis / Angle");
  OptionButton& Option1 =
      option("Option1").in(Frame3).at(60, 240, 2265, 255).caption("A- (About X - Parallel To)").tabIndex(105);
  OptionButton& Option2 =
      option("Option2").in(Frame3).at(60, 510, 2265, 255).caption("B- (About Y - Parallel To)").on().tabIndex(106);
  CheckBox& Check1 =
      checkBox("Check1").in(Frame3).at(60, 780, 2265, 255).caption("Reversed Sign Required").tabIndex(107);
  Label& Label4 = label("Label4").in(Frame3).at(240, 1110, 255, 255).caption("B");
  TextBox& Text7 = textBox("Text7").in(Frame3).at(600, 1080, 1335, 285).text("0").tabIndex(104);

  // The clearance and the clearance-plane point.
  Frame& Frame4 = frame("Frame4").at(90, 1590, 1815, 1815).caption("W/ Clearance Plane ");
  Label& Label5 = label("Label5").in(Frame4).at(120, 330, 660, 255).caption("Z/R");
  // The sign is dropped for the calculation, so -0.1 and 0.1 give the same points, but the field
  // keeps the sign that was typed. Tab index 103 puts it between Z and the angle although it sits
  // in another frame.
  TextBox& Text8 = textBox("Text8").in(Frame4).at(810, 300, 900, 285).text("0").tabIndex(103);
  Label& Label6 = label("Label6").in(Frame4).at(120, 690, 660, 255).caption("X+Z/R");
  // Holds the shifted X for the B axis and the unchanged X for the A axis; Text11 does the reverse
  // for Y.
  TextBox& Text10 =
      textBox("Text10").in(Frame4).at(810, 660, 900, 285).text("0").locked().backColor(colors::kGrey).tabIndex(110);
  Label& Label7 = label("Label7").in(Frame4).at(120, 1050, 660, 255).caption("Y+Z/R");
  TextBox& Text11 =
      textBox("Text11").in(Frame4).at(810, 1020, 900, 285).text("0").locked().backColor(colors::kGrey).tabIndex(111);
  Label& Label8 = label("Label8").in(Frame4).at(120, 1410, 660, 255).caption("Z+Z/R");
  TextBox& Text12 =
      textBox("Text12").in(Frame4).at(810, 1380, 900, 285).text("0").locked().backColor(colors::kGrey).tabIndex(112);

  // The point after the rotation.
  Frame& Frame2 = frame("Frame2").at(1995, 1590, 2385, 1815).caption("AFTER Rotation");
  Label& Label9 = label("Label9").in(Frame2).at(240, 330, 255, 255).caption("X");
  // Text4 to Text6 are written by the calculation and not read by it, so a value typed here has no
  // effect on the next result.
  TextBox& Text4 = textBox("Text4").in(Frame2).at(600, 300, 1335, 285).text("0").tabIndex(113);
  Label& Label10 = label("Label10").in(Frame2).at(240, 690, 255, 255).caption("Y");
  TextBox& Text5 = textBox("Text5").in(Frame2).at(600, 660, 1335, 285).text("0").tabIndex(114);
  Label& Label11 = label("Label11").in(Frame2).at(240, 1050, 255, 255).caption("Z");
  TextBox& Text6 = textBox("Text6").in(Frame2).at(600, 1020, 1335, 285).text("0").tabIndex(115);
  CommandButton& Command1 = button("Command1").in(Frame2).at(120, 1395, 945, 330).caption("Calculate").tabIndex(108);
  // Empties the inputs as well as the results and unticks Check1, but leaves the chosen axis as it
  // is.
  CommandButton& Command2 = button("Command2").in(Frame2).at(1110, 1395, 945, 330).caption("Reset").tabIndex(109);

  // The note.
  Frame& Frame5 = frame("Frame5").at(90, 3480, 4290, 1110);
  TextBox& Text9 = textBox("Text9")
                       .in(Frame5)
                       .at(60, 150, 4170, 900)
                       .text(
                           "Rotary Axes use Polar Addressing.\r\n"
                           "Global Origin/Part X0,Y0,Z0 is the Center of Rotation.\r\n"
                           "All X,Y,Z CL-Coordinates are from the Global Origin.\r\n"
                           "Clearance Plane is an Incremental Value.\r\n")
                       .multiLine()
                       .locked()
                       .align(Align::Center)
                       .noBorder()
                       .backColor(colors::kButtonFace)
                       .tabIndex(116);

 private:
  // The axis letter beside the angle; the angle and the results are emptied,
  // the point before the rotation and the clearance stay.
  void axisChosen(const Text& letter);
};

}  // namespace kestrova
