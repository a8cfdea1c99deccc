/*
 * Provides the message boxes of the triangle solvers and the two decisions their Calculate shares.
 * casePicked chooses a case from which fields hold text, before any number is read;
 * triangleDataCheck later judges the values and shows Form11 when it rejects them.
 */
#include "trig/triangle_boxes.h"

namespace kestrova {

Form11::Form11(App& app) : Form(app, "Form11") {
  design()
      .caption("Error")
      .clientSize(4035, 1500)
      .backColor(colors::kGrey)
      .minButton(false)
      .icon("trig/triangle_warning.svg")
      .okBox(Command1);
  Command1.Click = [this] { Command1_Click(); };
}

void Form11::Form_Load() { place(Placement::TopCentre); }

void Form11::Command1_Click() { close(); }

Form3::Form3(App& app) : Form(app, "Form3") {
  design()
      .caption("Read Me")
      .clientSize(4440, 1980)
      .backColor(colors::kGrey)
      .minButton(false)
      .icon("trig/triangle_readme.svg")
      .okBox(Command1);
  Command1.Click = [this] { Command1_Click(); };
}

void Form3::Form_Load() { place(Placement::TopCentre); }

void Form3::Command1_Click() { close(); }

Form10::Form10(App& app) : Form(app, "Form10") {
  design()
      .caption("Read Me")
      .clientSize(4485, 1890)
      .backColor(colors::kButtonFace)
      .minButton(false)
      .icon("trig/triangle_readme.svg")
      .okBox(Command1);
  Command1.Click = [this] { Command1_Click(); };
}

void Form10::Form_Load() { place(Placement::TopCentre); }

void Form10::Command1_Click() { close(); }

// Nothing is returned, so the caller carries on after a rejection: under CheckThenFormat, endCase
// still formats the fields just emptied.
void triangleDataCheck(App& app, const TriangleFields& f, const Text& rejectedAngleC) {
  // A text that cannot be read stops the reading and rejects the triangle
  // like a value of 0 or less.
  if (test([&] {
        return strict(f.Text1) <= 0 || strict(f.Text2) <= 0 || strict(f.Text3) <= 0 || strict(f.Text4) <= 0 ||
               strict(f.Text5) <= 0 || strict(f.Text6) <= 0;
      })) {
    step([&] { emptyFields(f.Text1); });
    step([&] { emptyFields(f.Text2); });
    step([&] { emptyFields(f.Text3); });
    step([&] { emptyFields(f.Text4); });
    step([&] { emptyFields(f.Text5); });
    // The caller supplies this text so that a fixed angle survives: the right triangle solver
    // passes "90".
    step([&] { f.Text6.setText(rejectedAngleC); });
    step([&] { app.show<Form11>(ShowMode::Modal); });
  }
}

// With "3", "4" and an empty Side C, the right triangle solver's row for two legs is picked; text
// in Side C rules it out.
bool casePicked(const std::array<const TextBox*, 3>& givenFields, const TextBox* emptyField) {
  for (const TextBox* field : givenFields) {
    // Rows that name two fields leave the third entry null, and it is skipped.
    if (field && !given(*field)) return false;
  }
  return !emptyField || isEmpty(*emptyField);
}

}  // namespace kestrova
