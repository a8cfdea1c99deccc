// The lathe drilling window: a peck-drilling program for a lathe written out
// as plain G0/G1 moves into lathe.txt ("Deep Hole" returns to the start point
// after every peck, "Chip Break" only backs off by the chip clearance), shown
// in the window and copied to the clipboard.
#pragma once

#include "core/app.h"

namespace kestrova {

// Turns six number fields and a choice of cycle into a listing of drilling moves. Calculate fills
// blank fields with defaults, checks the values and counts the passes before touching lathe.txt,
// then writes the file and reads it back into Text6. The other handlers work on Text6 alone: Copy
// takes its text, while Reset and a change of cycle empty it and leave lathe.txt as it was.
class Form22 : public Form {
 public:
  explicit Form22(App& app);
  void Form_Load() override;
  // With the starting values the first peck ends at 0.1 - 0.1 = 0, twelve more reach -1.2, and the
  // next, -1.3, would pass the depth, so the last move is cut to -1.25.
  void Command1_Click();
  void Command2_Click();
  void Command3_Click();
  void Option1_Click();
  void Option2_Click();

  TabStrip& TabStrip1 = tabStrip("TabStrip1").at(120, 120, 7215, 5340).tabs({"Lathe Drill"}).tabIndex(100);
  // Members are initialised in the order they are declared, so the frame has to stand before every
  // control placed in it.
  Frame& Frame1 = frame("Frame1").at(240, 540, 6975, 4800).caption("Lathe Drilling").backColor(colors::kGrey);
  Image& Image1 = image("Image1").in(Frame1).at(240, 300, 2205, 525).picture("multiaxis/twist_drill.svg");
  OptionButton& Option1 = option("Option1")
                              .in(Frame1)
                              .at(240, 1005, 1275, 255)
                              .caption("Deep Hole")
                              .backColor(colors::kGrey)
                              .on()
                              .tabIndex(107);
  OptionButton& Option2 = option("Option2")
                              .in(Frame1)
                              .at(1620, 1005, 1275, 255)
                              .caption("Chip Break")
                              .backColor(colors::kGrey)
                              .tabIndex(108);
  Label& Label1 =
      label("Label1").in(Frame1).at(240, 1470, 1455, 255).caption("Start Point in X").backColor(colors::kGrey);
  TextBox& Text1 = textBox("Text1").in(Frame1).at(1740, 1440, 1155, 285).text("0.0").tabIndex(102);
  Label& Label2 =
      label("Label2").in(Frame1).at(240, 1890, 1455, 255).caption("Start Point in Z").backColor(colors::kGrey);
  TextBox& Text2 = textBox("Text2").in(Frame1).at(1740, 1860, 1155, 285).text("0.100").tabIndex(103);
  Label& Label3 =
      label("Label3").in(Frame1).at(240, 2310, 1455, 255).caption("Chip Clearance").backColor(colors::kGrey);
  // Added to the bottom just drilled to give the rapid height: after a peck to -0.1, 0.02 gives
  // Z-0.08.
  TextBox& Text3 = textBox("Text3").in(Frame1).at(1740, 2280, 1155, 285).text("0.020").tabIndex(104);
  Label& Label4 = label("Label4").in(Frame1).at(240, 2730, 1455, 255).caption("Peck Amount").backColor(colors::kGrey);
  TextBox& Text4 = textBox("Text4").in(Frame1).at(1740, 2700, 1155, 285).text("0.100").tabIndex(105);
  Label& Label5 = label("Label5").in(Frame1).at(240, 3150, 1455, 255).caption("Depth").backColor(colors::kGrey);
  // An absolute Z position, not a length: pecks go on while the bottom is above it.
  TextBox& Text5 = textBox("Text5").in(Frame1).at(1740, 3120, 1155, 285).text("-1.250").tabIndex(106);
  Label& Label6 = label("Label6").in(Frame1).at(240, 3570, 1455, 255).caption("Feedrate IPR").backColor(colors::kGrey);
  TextBox& Text7 = textBox("Text7").in(Frame1).at(1740, 3540, 1155, 285).text("0.005").tabIndex(111);
  CommandButton& Command1 = button("Command1").in(Frame1).at(240, 4080, 855, 375).caption("Calculate").tabIndex(109);
  CommandButton& Command2 = button("Command2").in(Frame1).at(1140, 4080, 855, 375).caption("Reset").tabIndex(110);
  CommandButton& Command3 = button("Command3").in(Frame1).at(2040, 4080, 855, 375).caption("Copy").tabIndex(101);
  TextBox& Text6 = textBox("Text6").in(Frame1).at(3180, 300, 3555, 4275).multiLine().vScrollBar().locked().noTabStop();
};

}  // namespace kestrova
