// The main window: the program's start-up window, whose menu opens every
// tool window, the About box and the notice window, and starts the outside
// editor and calculator.
#pragma once

#include "core/app.h"

namespace kestrova {

class Form1 : public Form {
 public:
  explicit Form1(App& app);
  void Form_Load() override;
  // These three commands do something other than show a window, so they have methods of their own;
  // the rest are lambdas in the constructor.
  void Editor_Click();
  void Calculator_Click();
  void EXITOut_Click();

  Image& Image1 = image("Image1").at(120, 240, 3840, 3675).picture("shell/logo.png");
  Label& Label1 = label("Label1")
                      .at(5280, 840, 3255, 495)
                      .caption("Shop Calculators")
                      .transparent()
                      .align(Align::Center)
                      .font("Haettenschweiler", 24);
  Label& Label2 =
      label("Label2").at(6600, 1440, 615, 495).caption("from").backColor(colors::kGrey).font("Haettenschweiler", 21.75);
  Label& Label4 = label("Label4")
                      .at(4200, 2160, 5415, 495)
                      .caption("Harnwick CAD/CAM Systems")
                      .align(Align::Center)
                      .font("Arial", 20.25)
                      .italic();
  Label& Label5 = label("Label5")
                      .at(4680, 2640, 4695, 375)
                      .caption("Tools for the Working Machinist")
                      .align(Align::Center)
                      .font("Arial", 14.25);
  Label& Label3 = label("Label3")
                      .at(5520, 3000, 2655, 255)
                      .caption("www.harnwick.example")
                      .align(Align::Center)
                      .font("MS Sans Serif", 9.75)
                      .bold();

  MenuItem& Inch2 = menu("Inch2", "&Conversions");
  // Heads a submenu and has no Click handler. It must stay declared before its commands, because
  // their initialisers take its address.
  MenuItem& Speed = menu("Speed", "&Speed / Feed");
  MenuItem& Mill = menu("Mill", "Mill / Drill", &Speed);
  MenuItem& Turning = menu("Turning", "Turning", &Speed);
  MenuItem& Tapping = menu("Tapping", "Tapping", &Speed);
  MenuItem& Reverse = menu("Reverse", "Reverse  Look-Up", &Speed);
  MenuItem& MaterialData = menu("MaterialData", "&Material Database", &Speed);
  // The second submenu head, under the same order rule as Speed.
  MenuItem& Triang = menu("Triang", "&Trig Calculations");
  MenuItem& DrillTip = menu("DrillTip", "Drill Tip Comp", &Triang);
  MenuItem& Sine = menu("Sine", "Sine Plate", &Triang);
  MenuItem& Right = menu("Right", "Right Triangle Solver", &Triang);
  MenuItem& Oblique = menu("Oblique", "Oblique Triangle Solver", &Triang);
  MenuItem& Bolt = menu("Bolt", "Bolt Circle Calculator", &Triang);
  MenuItem& Polygon = menu("Polygon", "Polygon Calculator", &Triang);
  MenuItem& FourthAxis = menu("FourthAxis", "4th Axis Positioning", &Triang);
  MenuItem& Univ = menu("Univ", "&Universal Angle Head Calc", &Triang);
  // No parent is given, so this command stands on the menu bar itself.
  MenuItem& lathe = menu("lathe", "&Lathe Drilling");
  MenuItem& Editor = menu("Editor", "&Editor");
  MenuItem& Calculator = menu("Calculator", "&Calculator");
  MenuItem& Ref = menu("Ref", "&Reference Data");
  MenuItem& Help = menu("Help", "&Help");
  MenuItem& Mach = menu("Mach", "&About ");
  MenuItem& EXITOut = menu("EXITOut", "E&xit");
};

// Starts the program: the main window, loaded and shown, and nothing else.
void startProgram(App& app);

}  // namespace kestrova
