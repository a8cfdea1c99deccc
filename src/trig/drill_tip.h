// The drill tip compensation calculator: the length of a drill's conical
// point, from the drill diameter, the included tip angle and the diameter of
// a flat ground on the tip.
#pragma once

#include "core/app.h"

namespace kestrova {

// Declares the drill tip form, whose three inputs and one result are text boxes bound to
// references. Calculate reads Text1, Text2 and Text3 and writes Text4; no numeric state is kept
// between clicks. The design texts form a usable set, so Calculate can give a result as soon as
// the form opens.
class Form4 : public Form {
 public:
  explicit Form4(App& app);
  void Form_Load() override;
  void Command1_Click();
  void Text4_KeyPress(int KeyAscii);

  Label& Label1 = label("Label1")
                      .at(120, 120, 1695, 285)
                      .caption("Drill Diameter")
                      .font("Arial", 8.25)
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  TextBox& Text1 = textBox("Text1").at(1935, 120, 1215, 285).text(".5");
  Label& Label2 = label("Label2")
                      .at(120, 525, 1695, 285)
                      .caption("Included Tip Angle")
                      .font("Arial", 8.25)
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  // Has to be above 0 and no more than 180 degrees; Calculate empties the field otherwise, and
  // Text4 then keeps its old text.
  TextBox& Text2 = textBox("Text2").at(1935, 525, 1215, 285).text("118.");
  Label& Label3 = label("Label3")
                      .at(120, 930, 1695, 285)
                      .caption("Tip Flat Diameter")
                      .font("Arial", 8.25)
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  // 0 means a full point. An empty field is not taken as 0: the result is then left unwritten.
  TextBox& Text3 = textBox("Text3").at(1935, 930, 1215, 285).text("0.");
  Label& Label4 = label("Label4")
                      .at(120, 1335, 1695, 285)
                      .caption("Drill Tip Comp")
                      .font("Arial", 8.25)
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  TextBox& Text4 = textBox("Text4").at(1935, 1335, 1215, 285);
  CommandButton& Command1 = button("Command1").at(1935, 1860, 1215, 375).caption("Calculate");
  Image& Image1 = image("Image1").at(3300, 120, 525, 2205).picture("trig/drill_tip.svg");
};

}  // namespace kestrova
