// The tapping calculator: spindle speed and feeds for tapping a thread, from
// the tapping speed of a material of the library and tap material, the tap
// diameter and the thread given as threads per unit or as pitch, in inch or
// millimetre units. Results are logged to Tap.SFD.
#pragma once

#include "speedfeed/calculator.h"

namespace kestrova {

// Lays out the tapping form through member initialisers and declares the handlers that serve it.
// The class adds no plain data members: diameters, thread, speed and results live as text in the
// controls, which is the state the handlers share. Initialisers run in declaration order, before
// the constructor body, so a frame or parent menu must stay above whatever is placed in it.
// lookUpSpeed turns the chosen material and tap material into the text of Text4.
class Calc2 : public SpeedFeedCalculator {
 public:
  explicit Calc2(App& app);
  void Form_Load() override;
  // Selecting an entry from code can raise Click just as the mouse does; Calc3::Form_Load starts
  // its first look-up that way.
  void lstTop_Click();
  void Option1_Click();
  void Option2_Click();
  void HScroll1_Change();
  void Text1_KeyPress(int KeyAscii);
  void Text9_KeyPress(int KeyAscii);
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Command4_Click();
  void Command5_Click();
  void Command6_Click();
  void Command7_Click();
  void CloseTap_Click();

  Frame& Frame1 = frame("Frame1").at(60, 60, 8280, 5745).caption("Tapping").font("MS Sans Serif", 9.75);
  Label& Label2 = label("Label2")
                      .in(Frame1)
                      .at(240, 360, 2655, 285)
                      .caption("Material Selection")
                      .backColor(colors::kGrey)
                      .align(Align::Center)
                      .font("MS Sans Serif", 9.75);
  ListBox& lstTop = listBox("lstTop").in(Frame1).at(240, 690, 2655, 2610);
  Label& Label4 = label("Label4")
                      .in(Frame1)
                      .at(240, 3420, 2655, 255)
                      .caption("Tool Material")
                      .backColor(colors::kGrey)
                      .align(Align::Center);
  OptionButton& Option2 = option("Option2").in(Frame1).at(360, 3735, 1095, 255).caption("HSS").on();
  OptionButton& Option1 = option("Option1").in(Frame1).at(1560, 3735, 1095, 255).caption("Carbide");
  // A frame of its own keeps the pitch units a separate group, so Option3 can be on while Option2
  // in Frame1 is on too.
  Frame& Frame2 = frame("Frame2").in(Frame1).at(240, 4110, 2655, 615).caption("Pitch Units");
  OptionButton& Option3 = option("Option3").in(Frame2).at(240, 270, 1000, 255).caption("Inch").on();
  OptionButton& Option4 = option("Option4").in(Frame2).at(1440, 270, 1000, 255).caption("mm");

  Label& Label1 = fieldLabel(Frame1, "Label1", 3060, 360, 1815, "Tap Diameter- Inch");
  TextBox& Text1 = field(Frame1, "Text1", 4980, 360, 1215).text(".25");
  Label& Label10 = fieldLabel(Frame1, "Label10", 3060, 750, 1815, "Tap Diameter- mm");
  // The design texts agree, .25 inch times 25.4 being 6.35 mm; if one is changed, the other must
  // follow for the form to open with a matching pair.
  TextBox& Text9 = field(Frame1, "Text9", 4980, 750, 1215).text("6.35");
  // A button in the label column, like Command3 below. The two fields describe the same thread as
  // reciprocals: 20 threads per inch is a pitch of 1 / 20 = 0.05 inch.
  CommandButton& Command2 = button("Command2").in(Frame1).at(3060, 1110, 1815, 345).caption("Threads per Unit");
  TextBox& Text2 = field(Frame1, "Text2", 4980, 1140, 1215);
  Label& Label3 =
      label("Label3").in(Frame1).at(3660, 1515, 615, 255).caption("Or").backColor(colors::kGrey).align(Align::Center);
  CommandButton& Command3 = button("Command3").in(Frame1).at(3060, 1830, 1815, 345).caption("Thread Pitch");
  TextBox& Text3 = field(Frame1, "Text3", 4980, 1860, 1215);
  Label& Label6 = fieldLabel(Frame1, "Label6", 3060, 2250, 1815, "Surface Speed FPM");
  TextBox& Text4 = field(Frame1, "Text4", 4980, 2250, 1215);
  // The bar covers whole speeds from 0 to 2000 in steps of 1 or 10, so a faster speed in Text4 has
  // no matching position.
  HScrollBar& HScroll1 = hScrollBar("HScroll1").in(Frame1).at(4980, 2565, 1215, 240).range(0, 2000).changes(1, 10);
  Label& Label7 = fieldLabel(Frame1, "Label7", 3060, 2895, 1815, "RPM");
  TextBox& Text5 = field(Frame1, "Text5", 4980, 2895, 1215);
  Label& Label8 = fieldLabel(Frame1, "Label8", 3060, 3285, 1815, "IPM");
  TextBox& Text6 = field(Frame1, "Text6", 4980, 3285, 1215);
  Label& Label5 = fieldLabel(Frame1, "Label5", 3060, 3675, 1815, "mmPM");
  TextBox& Text8 = field(Frame1, "Text8", 4980, 3675, 1215);
  // Feed per revolution, where IPM is this figure times RPM: 0.05 IPR at 500 RPM is 25 IPM, or 635
  // mmPM.
  Label& Label9 = fieldLabel(Frame1, "Label9", 3060, 4065, 1815, "IPR");
  TextBox& Text7 = field(Frame1, "Text7", 4980, 4065, 1215);
  Label& Label11 = fieldLabel(Frame1, "Label11", 3060, 4455, 1815, "mmPR");
  TextBox& Text10 = field(Frame1, "Text10", 4980, 4455, 1215);

  CommandButton& Command1 = button("Command1").in(Frame1).at(240, 4860, 1275, 375).caption("Calculate");
  CommandButton& Command4 = button("Command4").in(Frame1).at(1620, 4860, 1275, 375).caption("Reset");
  Frame& Frame3 = frame("Frame3").in(Frame1).at(3060, 4860, 5040, 735).caption("Speed Feed Data File Options");
  CommandButton& Command7 = button("Command7").in(Frame3).at(150, 285, 1515, 330).caption("Create New");
  CommandButton& Command6 = button("Command6").in(Frame3).at(1755, 285, 1515, 330).caption("Post Data");
  CommandButton& Command5 = button("Command5").in(Frame3).at(3360, 285, 1515, 330).caption("View Data");
  Image& Image1 = image("Image1").in(Frame1).at(6600, 420, 1335, 4200).picture("speedfeed/tap.svg");

  MenuItem& FileCreate = menu("FileCreate", "F&ile");
  MenuItem& CloseTap = menu("CloseTap", "&Close", &FileCreate);

 private:
  // Material look-up for the selected name: the tapping speed of the tap
  // material that is on into the speed field.
  void lookUpSpeed();
  void selectionStep();
};

}  // namespace kestrova
