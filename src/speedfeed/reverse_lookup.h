// The reverse look-up window: from the spindle speed and feed in use on a
// tool or stock diameter, the surface speed the material sees and the total
// chip load per revolution. It uses neither the library nor a data file.
#pragma once

#include "speedfeed/calculator.h"

namespace kestrova {

class Form12 : public Form {
 public:
  explicit Form12(App& app);
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  void Text2_KeyPress(int KeyAscii);
  void Text3_KeyPress(int KeyAscii);
  void Text5_KeyPress(int KeyAscii);
  void Text6_KeyPress(int KeyAscii);

  TabStrip& TabStrip1 = tabStrip("TabStrip1").at(120, 120, 4455, 4095).tabs({"Reverse Look Up"});
  Frame& Frame1 = frame("Frame1").at(240, 480, 4215, 3615);
  Label& Label5 = fieldLabel("Label5", 360, "Tool / Stock Dia.  Inch");
  TextBox& Text5 = field("Text5", 360).text(".5");
  Label& Label6 = fieldLabel("Label6", 720, "Tool / Stock Dia.  mm");
  TextBox& Text6 = field("Text6", 720).text("12.7");
  Label& Label1 = fieldLabel("Label1", 1080, "RPM");
  TextBox& Text1 = field("Text1", 1080).text("1000");
  Label& Label2 = fieldLabel("Label2", 1440, "IPM");
  TextBox& Text2 = field("Text2", 1440).text("10.0");
  Label& Label3 = fieldLabel("Label3", 1800, "mmPM");
  TextBox& Text3 = field("Text3", 1800).text("254.0");
  CommandButton& Command1 = button("Command1").in(Frame1).at(1200, 2280, 975, 255).caption("Calculate");
  CommandButton& Command2 = button("Command2").in(Frame1).at(2280, 2280, 975, 255).caption("Reset");
  Label& Label7 = fieldLabel("Label7", 2640, "Material S.F.M.");
  TextBox& Text7 = field("Text7", 2640);
  Label& Label4 = fieldLabel("Label4", 3000, "Total Chip Load");
  TextBox& Text4 = field("Text4", 3000);

 private:
  Design<Label> fieldLabel(std::string name, double top, const Text& caption) {
    return label(std::move(name)).in(Frame1).at(60, top + 30, 2160, 255).caption(caption).align(Align::Center);
  }
  Design<TextBox> field(std::string name, double top) {
    return textBox(std::move(name)).in(Frame1).at(2280, top, 1335, 285);
  }
};

}  // namespace kestrova
