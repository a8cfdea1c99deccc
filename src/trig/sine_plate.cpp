/*
 * Multiplies the length in Text1 by the sine of the angle in Text3, in degrees, and shows the
 * product in Text2.
 */
#include "trig/sine_plate.h"

#include "common/error_box.h"
#include "trig/shop_failures.h"

namespace kestrova {

Form20::Form20(App& app) : Form(app, "Form20") {
  design().caption("Sine Plate").clientSize(5085, 2010).icon("common/kestrova.svg");
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
}

void Form20::Form_Load() { place(Placement::TopCentre); }

void Form20::Command1_Click() {
  orErrorBox(app(), [&] {
    if (lenient(Text1) == 0) return showErrorBox(app());
    if (lenient(Text1) < 0) {
      emptyFields(Text1);
      return showErrorBox(app());
    }
    // Angles run from 0 to 90 inclusive; a length of 5 at 30 degrees gives 2.5.
    if (lenient(Text3) < 0 || lenient(Text3) > 90) {
      emptyFields(Text3);
      return showErrorBox(app());
    }
    // Text that the lenient reading takes as 0 becomes a plain "0", which the strict reading below
    // accepts.
    if (lenient(Text3) == 0) Text3.setText("0");
    Text2.setText(format(strict(Text1) * sin(strict(Text3) * kRadPerDeg), kFiveDecimals));
  });
}

void Form20::Command2_Click() { emptyFields(Text1, Text2, Text3); }

}  // namespace kestrova
