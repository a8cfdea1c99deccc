// The polygon calculator: the stock diameter, number of sides, length of
// side, included angle and distance across flats of a regular polygon cut
// from round stock, from the shape and the one value that is known.
#pragma once

#include "core/app.h"

namespace kestrova {

class Form19 : public Form {
 public:
  explicit Form19(App& app);
  void Form_Load() override;
  void Command1_Click();
  void Command2_Click();
  void Option1_Click();
  void Option2_Click();
  void Option3_Click();
  void Option4_Click();
  void Option5_Click();
  void Option6_Click();
  void Option7_Click();
  void Option8_Click();

  // Option1_Click to Option3_Click alike: a shape is chosen.
  void chooseShape();
  // The modes of Calculate.
  void stockDiameterKnown(int sides);
  void flatsKnown(int sides);
  void sidesSideKnown();
  void sidesFlatsKnown();
  // Sides mode: the central step C from the number of sides in Text4, half
  // the included angle A, and the included angle shown in Text6.
  void sidesAngles(Num& C, Num& A);
  // The input check of a field: true when it refused the field.
  bool refused(const TextBox& field);
  // The even-sides test, on the number of sides as typed.
  bool evenSides() const;

  Frame& Frame1 = frame("Frame1").at(1230, 60, 2130, 1455).caption("Shape");
  OptionButton& Option1 = option("Option1").in(Frame1).at(120, 270, 1935, 255).caption("Hexagon").on();
  OptionButton& Option2 = option("Option2").in(Frame1).at(120, 540, 1935, 255).caption("Octagon");
  OptionButton& Option3 = option("Option3").in(Frame1).at(120, 810, 1935, 255).caption("Square");
  OptionButton& Option4 = option("Option4").in(Frame1).at(120, 1080, 1935, 255).caption("No. of Sides");
  Frame& Frame2 = frame("Frame2").at(1230, 1620, 2130, 960).caption("Known Value");
  OptionButton& Option5 = option("Option5").in(Frame2).at(120, 270, 1935, 255).caption("Stock Diameter").on();
  OptionButton& Option6 = option("Option6").in(Frame2).at(120, 585, 1935, 255).caption("Distance Across Flats");
  Frame& Frame3 = frame("Frame3").at(3705, 60, 1860, 660).caption("Stock Diameter");
  TextBox& Text1 = textBox("Text1").in(Frame3).at(120, 270, 1620, 285);
  Frame& Frame4 = frame("Frame4").at(3705, 810, 1860, 660).caption("Distance Across Flats").disabled();
  TextBox& Text2 = textBox("Text2").in(Frame4).at(120, 270, 1620, 285).disabled();
  OptionButton& Option7 = option("Option7").at(3420, 1095, 255, 255).hidden().disabled().on();
  Frame& Frame6 = frame("Frame6").at(3705, 1560, 1860, 660).caption("Distance Across Flats").hidden().disabled();
  TextBox& Text8 = textBox("Text8").in(Frame6).at(120, 270, 1620, 285).hidden();
  OptionButton& Option8 = option("Option8").at(3420, 1845, 255, 255).hidden().disabled();
  Frame& Frame5 = frame("Frame5").at(5625, 60, 2115, 3240).caption("Results");
  Label& Label1 = label("Label1").in(Frame5).at(75, 270, 975, 390).caption("Stock Diameter").align(Align::Center);
  TextBox& Text3 = textBox("Text3").in(Frame5).at(1080, 300, 960, 285);
  Label& Label2 = label("Label2").in(Frame5).at(75, 840, 975, 390).caption("No. of Sides").align(Align::Center);
  TextBox& Text4 = textBox("Text4").in(Frame5).at(1080, 870, 960, 285);
  Label& Label3 = label("Label3").in(Frame5).at(75, 1410, 975, 390).caption("Length of Side").align(Align::Center);
  TextBox& Text5 = textBox("Text5").in(Frame5).at(1080, 1440, 960, 285);
  Label& Label4 = label("Label4").in(Frame5).at(75, 1980, 975, 390).caption(" Included Angle ").align(Align::Center);
  TextBox& Text6 = textBox("Text6").in(Frame5).at(1080, 2010, 960, 285);
  Label& Label5 =
      label("Label5").in(Frame5).at(75, 2550, 975, 390).caption("Distance Across Flats").align(Align::Center);
  TextBox& Text7 = textBox("Text7").in(Frame5).at(1080, 2580, 960, 285);
  CommandButton& Command1 = button("Command1").at(60, 1260, 1050, 375).caption("Calculate");
  CommandButton& Command2 = button("Command2").at(60, 1710, 1050, 375).caption("Reset");
  Image& Image1 = image("Image1").at(30, 2175, 1125, 1125).picture("trig/polygon.svg");
};

}  // namespace kestrova
