// The bolt circle calculator: the positions of holes spaced evenly on a
// circle, listed one X/Y line per hole in its listing box and in bolt.txt,
// copied to the clipboard or printed on a page with the inputs.
#pragma once

#include "core/app.h"

namespace kestrova {

// Turns a diameter, a hole count, a starting angle and a centre into one X/Y line per hole.
// Calculate checks the diameter and count, writes the listing to bolt.txt and fills the listing
// box by reading that file back. Copy and Print then take the box's text, so they depend on an
// earlier Calculate. Enter in an input field only reformats that field and starts no calculation.
class Form18 : public Form {
 public:
  explicit Form18(App& app);
  void Form_Load() override;
  void Command1_Click();
  // Restores the starting inputs and hides Print again; bolt.txt is not touched.
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Text1_KeyPress(int KeyAscii);
  void Text2_KeyPress(int KeyAscii);
  void Text3_KeyPress(int KeyAscii);
  void Text4_KeyPress(int KeyAscii);
  void Text5_KeyPress(int KeyAscii);

  Label& Label1 = label("Label1")
                      .at(120, 120, 1935, 285)
                      .caption("Bolt Circle Diameter")
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  TextBox& Text1 = textBox("Text1").at(2160, 120, 1095, 285);
  Label& Label2 =
      label("Label2").at(120, 525, 1935, 285).caption("Number of Holes").backColor(colors::kGrey).align(Align::Center);
  // Divides 360 into the step between holes, so 6 gives 60 degrees; zero, empty or more than
  // 100000 is refused.
  TextBox& Text2 = textBox("Text2").at(2160, 525, 1095, 285);
  Label& Label3 = label("Label3")
                      .at(120, 930, 1935, 285)
                      .caption("Starting Hole Angle")
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  // Degrees from the positive X axis towards positive Y. With diameter 4, 4 holes and angle 0, the
  // holes fall at (2, 0), (0, 2), (-2, 0) and (0, -2) about the centre.
  TextBox& Text3 = textBox("Text3").at(2160, 930, 1095, 285).text("0.0");
  Label& Label4 = label("Label4")
                      .at(120, 1335, 1935, 285)
                      .caption("Center Location in \"X\"")
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  // Added after the hole's offset from the centre is rounded to five decimals.
  TextBox& Text4 = textBox("Text4").at(2160, 1335, 1095, 285).text("0.0");
  Label& Label5 = label("Label5")
                      .at(120, 1740, 1935, 285)
                      .caption("Center Location in \"Y\"")
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  TextBox& Text5 = textBox("Text5").at(2160, 1740, 1095, 285).text("0.0");
  Label& Label6 = label("Label6")
                      .at(3480, 120, 2655, 285)
                      .caption("Hole Locations")
                      .backColor(colors::kGrey)
                      .align(Align::Center)
                      .font("MS Sans Serif", 9.75);
  TextBox& Text6 = textBox("Text6").at(3480, 480, 2655, 2220).multiLine().vScrollBar();
  CommandButton& Command1 =
      button("Command1").at(1440, 2880, 1095, 375).caption("Calculate").font("MS Sans Serif", 9.75);
  CommandButton& Command2 = button("Command2").at(2640, 2880, 1095, 375).caption("Reset").font("MS Sans Serif", 9.75);
  CommandButton& Command3 = button("Command3").at(3840, 2880, 1095, 375).caption("Copy");
  // Hidden on load, and shown once a listing has been written and read back.
  CommandButton& Command4 = button("Command4").at(5040, 2880, 1095, 375).caption("Print").font("MS Sans Serif", 9.75);
  Image& Image1 = image("Image1").at(120, 2280, 1125, 1200).picture("trig/bolt_circle.svg");

 private:
  // Enter formats a field's text with five decimals.
  void formatOnEnter(TextBox& field, int KeyAscii);
};

}  // namespace kestrova
