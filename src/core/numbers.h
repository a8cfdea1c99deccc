// Number reading and display: how a field's text becomes a number and a
// number becomes a field's text. The results of every calculator depend on
// these rules to the last digit, so they are written out here once and
// nothing else in the program reads or writes numbers any other way.
// Nothing here depends on the process locale: "." is the only decimal point.
#pragma once

#include <string>
#include <string_view>

#include "core/num.h"

namespace kestrova {

// Texts are single-byte Windows-1252 strings throughout the program.
using Text = std::string;

// Lenient reading: the number at the start of the text, blanks, tabs and line
// feeds dropped wherever they stand; no number reads 0. Never fails for a
// value a double can hold; a value beyond the range of a double fails.
Num lenient(std::string_view text);

// Strict reading: the text must be one number as a whole (blanks at both ends
// allowed, "," as digit-group separator between two digits before the point).
// Fails for anything else, and for a value beyond the range of a double.
Num strict(std::string_view text);

// Strict whole-number reading: strict reading, then whole-number rounding.
int strictWhole(std::string_view text);

// Whole-number rounding: to the nearest whole number, an exact half to the
// even neighbour; fails outside -32768 to 32767.
int wholeRound(Num x);

// Number text: at most 15 significant digits, correctly rounded; exponent form
// ("1E-05", "1.5E+15") when the decimal exponent is below -4 or above 14.
Text numberText(Num x);

// Whole-number text: "200", "-5".
Text wholeText(int n);

// 15-digit round trip: the lenient reading of the number text.
Num roundTrip(Num x);

// The display masks, by the number of decimals they show.
inline constexpr const char kNoDecimals[] = "#0";
inline constexpr const char kOneDecimal[] = "#0.0";
inline constexpr const char kTwoDecimals[] = "#0.00";
inline constexpr const char kThreeDecimals[] = "#0.000";
inline constexpr const char kFourDecimals[] = "#0.0000";
inline constexpr const char kFiveDecimals[] = "#0.00000";
inline constexpr std::string_view kDisplayMasks[] = {kNoDecimals,    kOneDecimal,   kTwoDecimals,
                                                     kThreeDecimals, kFourDecimals, kFiveDecimals};

// Display format: the number text rounded half away from zero to the mask's
// decimals. A negative value that rounds to zero keeps its "-". A mask that
// is not one of the display masks is a programming error (std::invalid_argument,
// not a failing step).
Text format(Num x, std::string_view mask);

// A field's text formatted in place: formatted when the strict reading accepts
// it, otherwise returned unchanged (the empty text too). The mask is checked
// as format checks it.
Text formatText(std::string_view text, std::string_view mask);

// Empty test: true only for the empty text.
inline bool isEmpty(std::string_view text) { return text.empty(); }

// Derived arcsine, in radians; fails at |x| >= 1. (The windows that need the
// derived arccosine write it out, each of its two terms scaled on its own.)
Num derivedArcsin(Num x);

// Arctangent of a quotient, atan(y / x), without quadrant correction; fails
// when x is 0.
Num atanOf(Num y, Num x);

// The three values of pi in use, each in its own windows, and the two factors
// (the 15-digit pi divided, then put through the 15-digit round trip).
inline constexpr double kPi15 = 3.14159265358979;
inline constexpr double kPi12 = 3.14159265359;
inline constexpr double kPi10 = 3.141592654;
inline constexpr double kRadPerDeg = 0.0174532925199433;
inline constexpr double kDegPerRad = 57.2957795130824;

}  // namespace kestrova
