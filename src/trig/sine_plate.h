// The sine plate calculator: the height of the gage block stack that tilts a
// sine plate to a wanted angle.
#pragma once

#include "core/app.h"

namespace kestrova {

// A window with two inputs and one result. The control references are bound by their initializers
// before the constructor body runs, so the body can attach the click handlers to them.
class Form20 : public Form {
 public:
  explicit Form20(App& app);
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();

  Label& Label1 = label("Label1")
                      .at(1740, 120, 1695, 285)
                      .caption("Sine Plate Length")
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  // Must be above 0. A zero value keeps its text when the error box is shown, while a negative one
  // is emptied.
  TextBox& Text1 = textBox("Text1").at(3555, 120, 1410, 285);
  Label& Label3 = label("Label3")
                      .at(1740, 525, 1695, 285)
                      .caption("Angle of Incline")
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  // Degrees from 0 to 90, both ends allowed; a value outside is emptied.
  TextBox& Text3 = textBox("Text3").at(3555, 525, 1410, 285);
  Label& Label2 = label("Label2")
                      .at(1740, 930, 1695, 285)
                      .caption("Gage Block Height")
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  // Calculate writes this field last, so a rejected input leaves the previous height standing.
  TextBox& Text2 = textBox("Text2").at(3555, 930, 1410, 285);
  CommandButton& Command1 = button("Command1").at(1740, 1440, 1455, 375).caption("Calculate");
  CommandButton& Command2 = button("Command2").at(3510, 1440, 1455, 375).caption("Reset");
  Image& Image1 = image("Image1").at(120, 150, 1500, 1290).picture("trig/sine_plate.svg");
};

}  // namespace kestrova
