// The turning calculator: spindle speed and feeds for turning a bar, from
// the surface speed of a material of the library and insert material, the
// nominal stock diameter and the depth of pass. The depth of pass is proposed
// from the surface speed, and the feed per revolution follows from the depth
// of pass. Results are logged to Turn.SFD.
#pragma once

#include "speedfeed/calculator.h"

namespace kestrova {

class Calc3 : public SpeedFeedCalculator {
 public:
  explicit Calc3(App& app);
  void Form_Load() override;
  void lstTop_Click();
  void Option1_Click();
  void Option2_Click();
  void HScroll1_Change();
  void Text9_KeyPress(int KeyAscii);
  void Text4_KeyPress(int KeyAscii);
  void Command2_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void CloseTurn_Click();

  Frame& Frame1 = frame("Frame1").at(60, 60, 8880, 5505).caption("Turning").font("MS Sans Serif", 9.75);
  Label& Label7 = label("Label7")
                      .in(Frame1)
                      .at(240, 360, 2655, 285)
                      .caption("Material Selection")
                      .backColor(colors::kGrey)
                      .align(Align::Center)
                      .font("MS Sans Serif", 9.75);
  ListBox& lstTop = listBox("lstTop").in(Frame1).at(240, 690, 2655, 3000);
  Label& Label2 = label("Label2")
                      .in(Frame1)
                      .at(240, 3810, 2655, 255)
                      .caption("Insert Material")
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  OptionButton& Option2 = option("Option2").in(Frame1).at(360, 4125, 1095, 255).caption("HSS");
  OptionButton& Option1 = option("Option1").in(Frame1).at(1560, 4125, 1095, 255).caption("Carbide").on();

  Label& Label9 = fieldLabel(Frame1, "Label9", 3060, 360, 1935, "Nominal Stock Dia. Inch");
  TextBox& Text9 = field(Frame1, "Text9", 5100, 360, 1215).text("1.");
  Label& Label6 = fieldLabel(Frame1, "Label6", 3060, 750, 1935, "Nominal Stock Dia. mm");
  TextBox& Text4 = field(Frame1, "Text4", 5100, 750, 1215).text("25.4");
  Label& Label10 = fieldLabel(Frame1, "Label10", 3060, 1140, 1935, "Surface Speed FPM");
  TextBox& Text10 = field(Frame1, "Text10", 5100, 1140, 1215).text("100");
  HScrollBar& HScroll1 = hScrollBar("HScroll1").in(Frame1).at(5100, 1455, 1215, 240).range(0, 2500).changes(1, 10);
  Label& Label1 = fieldLabel(Frame1, "Label1", 3060, 1785, 1935, "Depth of Pass");
  TextBox& Text11 = field(Frame1, "Text11", 5100, 1785, 1215).text(".015");
  Label& Label11 = fieldLabel(Frame1, "Label11", 3060, 2175, 1935, "RPM");
  TextBox& Text12 = field(Frame1, "Text12", 5100, 2175, 1215);
  Label& Label12 = fieldLabel(Frame1, "Label12", 3060, 2565, 1935, "IPR");
  TextBox& Text13 = field(Frame1, "Text13", 5100, 2565, 1215);
  Label& Label3 = fieldLabel(Frame1, "Label3", 3060, 2955, 1935, "IPM");
  TextBox& Text1 = field(Frame1, "Text1", 5100, 2955, 1215);
  Label& Label4 = fieldLabel(Frame1, "Label4", 3060, 3345, 1935, "mmPR");
  TextBox& Text2 = field(Frame1, "Text2", 5100, 3345, 1215);
  Label& Label5 = fieldLabel(Frame1, "Label5", 3060, 3735, 1935, "mmPM");
  TextBox& Text3 = field(Frame1, "Text3", 5100, 3735, 1215);

  CommandButton& Command2 = button("Command2").in(Frame1).at(240, 4560, 2655, 375).caption("Calculate");
  Frame& Frame3 = frame("Frame3").in(Frame1).at(3060, 4560, 5580, 735).caption("Speed Feed Data File Options");
  CommandButton& Command7 = button("Command7").in(Frame3).at(150, 285, 1635, 330).caption("Create New ");
  CommandButton& Command6 = button("Command6").in(Frame3).at(1935, 285, 1635, 330).caption("Post Data");
  CommandButton& Command5 = button("Command5").in(Frame3).at(3720, 285, 1635, 330).caption("View Data");
  Image& Image1 = image("Image1").in(Frame1).at(6840, 360, 1470, 3960).picture("speedfeed/turning.svg");

  MenuItem& Fileturn = menu("Fileturn", "Fi&le");
  MenuItem& CloseTurn = menu("CloseTurn", "&Close", &Fileturn);

 private:
  // Material look-up for the selected name: the speed of the insert
  // material that is on into the speed field.
  void lookUpSpeed();
  // The look-up and the scroll bar step.
  void insertMaterialStep();
};

// The proposed depth of pass for a surface speed, and the feed factor for a
// depth of pass: each band includes its upper edge.
Num depthOfPass(Num surfaceSpeed);
Num feedFactor(Num depth);

}  // namespace kestrova
