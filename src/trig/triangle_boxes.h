// What the two triangle solvers share: the invalid triangle box, their
// read-me boxes, the triangle data check with which each solver accepts or
// rejects the six values in its fields after a calculation, and the pieces
// of their case orders.
#pragma once

#include <array>

#include "core/app.h"

namespace kestrova {

// The invalid triangle box: the solver's values make no triangle.
class Form11 : public Form {
 public:
  explicit Form11(App& app);
  void Form_Load() override;
  void Command1_Click();

  Image& Image1 = image("Image1").at(360, 240, 480, 480).picture("trig/triangle_question.svg");
  Label& Label1 = label("Label1")
                      .at(840, 360, 2535, 375)
                      .caption(" Invalid Triangle Data")
                      .align(Align::Center)
                      .backColor(colors::kGrey)
                      .font("MS Sans Serif", 9.75);
  CommandButton& Command1 = button("Command1").at(1680, 960, 615, 375).caption("OK").font("MS Sans Serif", 9.75);
};

// The right triangle solver's read-me box.
class Form3 : public Form {
 public:
  explicit Form3(App& app);
  void Form_Load() override;
  void Command1_Click();

  Label& Label3 = label("Label3")
                      .at(120, 120, 4215, 615)
                      .caption(
                          "This Utility will solve for the unknown sides and angles of a right triangle given a "
                          "minimum amount of data.  Reset the fields after each calculation.")
                      .backColor(colors::kGrey);
  Label& Label2 = label("Label2")
                      .at(120, 840, 3975, 375)
                      .caption("Remember that Side \"C\" is the hypotenuse and therefore the longest side.")
                      .backColor(colors::kGrey);
  CommandButton& Command1 = button("Command1").at(1800, 1440, 615, 375).caption("OK").font("MS Sans Serif", 9.75);
};

// The oblique triangle solver's read-me box.
class Form10 : public Form {
 public:
  explicit Form10(App& app);
  void Form_Load() override;
  void Command1_Click();

  Label& Label1 = label("Label1")
                      .at(120, 120, 4215, 615)
                      .caption(
                          "This Utility will solve for the unknown sides and angles of an oblique triangle given "
                          "a minimum amount of data.  Reset the fields after each calulation.")
                      .backColor(colors::kGrey);
  Label& Label2 = label("Label2")
                      .at(120, 840, 4215, 495)
                      .caption(
                          "Remember that Side \"C\" and Angle \"C\" should always be the largest values of the "
                          "oblique triangle.")
                      .backColor(colors::kGrey);
  CommandButton& Command1 = button("Command1").at(1800, 1440, 615, 375).caption("OK").font("MS Sans Serif", 9.75);
};

// The six fields of a triangle solver: Side A, Side B, Side C, Angle A,
// Angle B, Angle C.
struct TriangleFields {
  TextBox& Text1;
  TextBox& Text2;
  TextBox& Text3;
  TextBox& Text4;
  TextBox& Text5;
  TextBox& Text6;
};

// The triangle data check, a step of each solver's Calculate: the triangle
// is accepted when all six texts read as numbers above 0 and nothing
// changes; otherwise the six fields are emptied, Angle C taking
// `rejectedAngleC`, and the invalid triangle box is shown until the user
// closes it.
void triangleDataCheck(App& app, const TriangleFields& fields, const Text& rejectedAngleC);

// A field is given when its text is not the empty text: a blank, "0" or a
// word make it given.
inline bool given(const TextBox& field) { return !isEmpty(field); }

// How a case of a solver's Calculate ends, once its steps have run: the
// triangle data check, then the five-decimal format of the fields; or the
// format first and the check on the formatted texts.
enum class CaseEnding { CheckThenFormat, FormatThenCheck };

// The ending of a case, once its steps have run: the solver's triangle data
// check and its five-decimal format of the fields, in the order that
// `ending` gives.
template <class Solver>
void endCase(Solver& solver, CaseEnding ending, void (Solver::*checkTriangle)(), void (Solver::*formatFields)()) {
  if (ending == CaseEnding::FormatThenCheck) (solver.*formatFields)();
  (solver.*checkTriangle)();
  if (ending == CaseEnding::CheckThenFormat) (solver.*formatFields)();
}

// Whether a row of a solver's case order picks its case: each field of
// `givenFields` is given (an entry left null asks nothing), then
// `emptyField`, where the row names one, is empty. The tests read no number.
bool casePicked(const std::array<const TextBox*, 3>& givenFields, const TextBox* emptyField = nullptr);

// A field's text in the five-decimal format, unchanged when it is no number.
inline void formatFiveDecimals(TextBox& field) { field.setText(formatText(field.text(), kFiveDecimals)); }

}  // namespace kestrova
