// The milling/drilling calculator: spindle speed and feed for an end mill or
// a drill, from a material of the library, the tool material, the tool
// diameter, the flutes and the load per flute; for milling also the largest
// radial and axial depths of cut. Results are logged to Mill_Drill.SFD.
#pragma once

#include "speedfeed/calculator.h"

namespace kestrova {

// The options form two independent pairs: Option2 and Option1 choose which library speed is used,
// Option3 and Option4 choose milling or drilling. The tool material decides only the speed; the
// chip load is the same for both.
class Calc1 : public SpeedFeedCalculator {
 public:
  explicit Calc1(App& app);
  void Form_Load() override;
  void lstTop_Click();
  void Option2_Click();
  void Option1_Click();
  void Option3_Click();
  void Option4_Click();
  void HScroll1_Change();
  // The unit handlers act on Enter (key 13) only, so until then the other diameter field still
  // shows its former value.
  void Text1_KeyPress(int KeyAscii);
  void Text9_KeyPress(int KeyAscii);
  void Text2_KeyPress(int KeyAscii);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  // Logs the fields as they stand, without calculating first, so Calculate has to be pressed after
  // an input changes.
  void Command4_Click();
  void Command5_Click();
  void CloseM_Click();

  // Frames come before the controls placed in them, because the initialisers run in declaration
  // order and use the frame references.
  Frame& Frame1 = frame("Frame1").at(60, 60, 8985, 5955).caption("Milling / Drilling").font("MS Sans Serif", 9.75);
  Label& Label7 = label("Label7")
                      .in(Frame1)
                      .at(240, 360, 2895, 285)
                      .caption("Material Selection")
                      .backColor(colors::kGrey)
                      .align(Align::Center)
                      .font("MS Sans Serif", 9.75);
  ListBox& lstTop = listBox("lstTop").in(Frame1).at(240, 690, 2895, 3210);
  Label& Label8 = label("Label8")
                      .in(Frame1)
                      .at(240, 4035, 2895, 255)
                      .caption("Tool Material")
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  // HSS and Milling start on, which agrees with the visible end mill picture, the hidden drill
  // picture and the flute count of 4.
  OptionButton& Option2 =
      option("Option2").in(Frame1).at(360, 4365, 1215, 255).caption("HSS").backColor(colors::kGrey).on();
  OptionButton& Option1 =
      option("Option1").in(Frame1).at(1800, 4365, 1215, 255).caption("Carbide").backColor(colors::kGrey);
  Frame& Frame2 = frame("Frame2").in(Frame1).at(240, 4740, 2895, 615);
  OptionButton& Option3 =
      option("Option3").in(Frame2).at(120, 225, 1215, 255).caption("Milling").backColor(colors::kGrey).on();
  OptionButton& Option4 =
      option("Option4").in(Frame2).at(1560, 225, 1215, 255).caption("Drilling").backColor(colors::kGrey);

  Label& Label1 = fieldLabel(Frame1, "Label1", 3360, 360, 1935, "Tool Diameter-Inch");
  // The two design diameters name one size, .5 inch being 12.7 mm. Keep them in step, since
  // Calculate converts neither while both are filled.
  TextBox& Text1 = field(Frame1, "Text1", 5400, 360, 1215).text(".5");
  Label& Label11 = fieldLabel(Frame1, "Label11", 3360, 750, 1935, "Tool Diameter-mm");
  TextBox& Text9 = field(Frame1, "Text9", 5400, 750, 1215).text("12.7");
  Label& Label3 = fieldLabel(Frame1, "Label3", 3360, 1140, 1935, "Surface Speed FPM");
  // Without a change handler, a typed speed such as 62.5 stays as it is and leaves the bar where
  // it was. Calculate reads this field, not the bar.
  TextBox& Text3 = field(Frame1, "Text3", 5400, 1140, 1215).text("200");
  // A looked-up speed above 2000 leaves the bar unmoved, so the field keeps the library's number.
  HScrollBar& HScroll1 = hScrollBar("HScroll1").in(Frame1).at(5400, 1455, 1215, 240).range(0, 2000).changes(1, 10);
  Label& Label4 = fieldLabel(Frame1, "Label4", 3360, 1785, 1935, "Load per Flute");
  TextBox& Text4 = field(Frame1, "Text4", 5400, 1785, 1215).text(".003");
  Label& Label2 = fieldLabel(Frame1, "Label2", 3360, 2175, 1935, "No. of Flutes");
  TextBox& Text2 = field(Frame1, "Text2", 5400, 2175, 1215).text("4");
  Label& Label5 = fieldLabel(Frame1, "Label5", 3360, 2565, 1935, "RPM");
  // A result that is also an input: Enter in Text2 works the feed from the text shown here, which
  // after Calculate is rounded to one decimal.
  TextBox& Text5 = field(Frame1, "Text5", 5400, 2565, 1215);
  Label& Label6 = fieldLabel(Frame1, "Label6", 3360, 2955, 1935, "IPM");
  TextBox& Text6 = field(Frame1, "Text6", 5400, 2955, 1215);
  Label& Label12 = fieldLabel(Frame1, "Label12", 3360, 3345, 1935, "mmPM");
  TextBox& Text10 = field(Frame1, "Text10", 5400, 3345, 1215);
  Label& Label9 = fieldLabel(Frame1, "Label9", 3360, 3735, 1935, "Max. Radial DOC");
  TextBox& Text7 = field(Frame1, "Text7", 5400, 3735, 1215);
  Label& Label10 = fieldLabel(Frame1, "Label10", 3360, 4125, 1935, "Max. Axial DOC");
  TextBox& Text8 = field(Frame1, "Text8", 5400, 4125, 1215);

  CommandButton& Command1 = button("Command1").in(Frame1).at(3360, 4620, 1575, 375).caption("Calculate");
  CommandButton& Command2 = button("Command2").in(Frame1).at(5040, 4620, 1575, 375).caption("Reset");
  Frame& Frame3 = frame("Frame3").in(Frame1).at(3360, 5100, 5385, 735).caption("Speed Feed Data File Options");
  CommandButton& Command3 = button("Command3").in(Frame3).at(180, 300, 1575, 330).caption("Create New ");
  CommandButton& Command4 = button("Command4").in(Frame3).at(1905, 300, 1575, 330).caption("Post Data");
  CommandButton& Command5 = button("Command5").in(Frame3).at(3630, 300, 1575, 330).caption("View Data");
  Image& Image1 = image("Image1").in(Frame1).at(6840, 360, 1905, 4635).picture("speedfeed/endmill.svg");
  // Lies exactly over Image1, so one of the two has to be hidden; the milling and drilling options
  // swap them.
  Image& Image2 = image("Image2").in(Frame1).at(6840, 360, 1905, 4635).picture("speedfeed/drill.svg").hidden();

  MenuItem& File = menu("File", "&File");
  MenuItem& CloseM = menu("CloseM", "&Close", &File);

 private:
  // Material look-up for the selected name: the speed of the tool material
  // that is on into the speed field, the chip load into the load field.
  void lookUpSpeedAndLoad();
  // Leaves the inputs alone. Runs when the material or the tool changes, not when the tool
  // material does.
  void emptyResults();
};

}  // namespace kestrova
