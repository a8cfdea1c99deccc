// What the speed and feed calculators share: grey, centred labels beside
// their fields, and the inch-mm pairs whose Enter fills the other field.
#pragma once

#include <string>
#include <string_view>

#include "core/app.h"

namespace kestrova {

class SpeedFeedCalculator : public Form {
 protected:
  using Form::Form;

  // A label beside its field, in the window's frame: grey, centred.
  Design<Label> fieldLabel(Frame& frame, std::string name, double left, double top, double width, const Text& caption) {
    return label(std::move(name))
        .in(frame)
        .at(left, top, width, 285)
        .caption(caption)
        .backColor(colors::kGrey)
        .align(Align::Center);
  }
  Design<TextBox> field(Frame& frame, std::string name, double left, double top, double width) {
    return textBox(std::move(name)).in(frame).at(left, top, width, 285);
  }
};

// Inch-mm pair: the receiving field gets the lenient reading of the other in
// millimetres (x 25.4) or in inches (/ 25.4), in the receiving field's format.
inline void inchToMm(const TextBox& inch, TextBox& mm, std::string_view mask) {
  mm.setText(format(lenient(inch) * 25.4, mask));
}
inline void mmToInch(const TextBox& mm, TextBox& inch, std::string_view mask) {
  inch.setText(format(lenient(mm) / 25.4, mask));
}

}  // namespace kestrova
