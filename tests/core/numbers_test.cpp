// Catches a number read, rounded or written other than by the program's rules,
// a result that follows the locale, and inf or NaN where a step must fail.
//
// The number rules, case by case: every calculator's results rest on them.
#include "core/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <optional>
#include <ostream>
#include <stdexcept>

#include "core/app.h"

namespace kestrova {
namespace {

// The result of a reading, or nullopt when it fails.
template <class F>
std::optional<double> reading(F f) {
  // The reading is passed as a callable so that it runs inside this try block. StepFailure becomes
  // nullopt, which the case tables use for "must fail"; an unrelated exception passes through and
  // fails the test.
  try {
    return f().value();
  } catch (const StepFailure&) {
    return std::nullopt;
  }
}

// Comparing bits tells apart what == on doubles does not, such as 0.0 and -0.0, and shows a
// mismatch in hex. memcpy is used because reading a double through an integer pointer is undefined
// behaviour.
std::uint64_t bits(double d) {
  std::uint64_t b;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

// Shared by the lenient and strict tests, so the two tables can be read against each other. The
// unnamed namespace keeps it apart from the ReadCase of other test files.
struct ReadCase {
  const char* text;
  std::optional<double> value;
  friend std::ostream& operator<<(std::ostream& o, const ReadCase& c) { return o << "[" << c.text << "]"; }
};

class LenientReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(LenientReading, ReadsTheLeadingNumber) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(reading([&] { return lenient(c.text); }), c.value) << "text: [" << c.text << "]";
}

// Blanks, tabs and line feeds are skipped even between digits, so "1\t2\n3" is 123, but a carriage
// return ends the number: "1\r2" is 1. An exponent without digits is dropped, so "1e+" is 1. Text
// with no leading number gives 0, inf and nan included. Overflow, as in 1e400, fails, while the
// underflow of 1e-400 gives 0.
INSTANTIATE_TEST_SUITE_P(Cases, LenientReading,
                         ::testing::Values(ReadCase{"", 0.0}, ReadCase{" 1 2", 12.0}, ReadCase{"-.5e1", -5.0},
                                           ReadCase{"12.7mm", 12.7}, ReadCase{"12.7 mm", 12.7}, ReadCase{"1,5", 1.0},
                                           ReadCase{"abc", 0.0}, ReadCase{"-", 0.0}, ReadCase{".", 0.0},
                                           ReadCase{".5", 0.5}, ReadCase{"5.", 5.0}, ReadCase{"+3", 3.0},
                                           ReadCase{"1\t2\n3", 123.0}, ReadCase{"2.00000 in", 2.0}, ReadCase{"1e", 1.0},
                                           ReadCase{"1e+", 1.0}, ReadCase{"1E2", 100.0}, ReadCase{"1.2.3", 1.2},
                                           ReadCase{"--5", 0.0}, ReadCase{"1\r2", 1.0}, ReadCase{"0x10", 0.0},
                                           ReadCase{"1e-400", 0.0}, ReadCase{"1e400", std::nullopt},
                                           ReadCase{"inf", 0.0}, ReadCase{"nan", 0.0}));

class StrictReading : public ::testing::TestWithParam<ReadCase> {};

TEST_P(StrictReading, AcceptsOnlyOneWholeNumber) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(reading([&] { return strict(c.text); }), c.value) << "text: [" << c.text << "]";
}

// Commas between digits are dropped whatever the group size, so "1,5" is 15 here and 1 in lenient
// reading. A comma at either end, doubled or after the decimal point fails. Blanks around the
// number are accepted, a tab is not, and empty text fails where lenient reading gives 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrictReading,
    ::testing::Values(ReadCase{" 12.5 ", 12.5}, ReadCase{".003", 0.003}, ReadCase{"118.", 118.0},
                      ReadCase{"1,000.5", 1000.5}, ReadCase{"1,5", 15.0}, ReadCase{"-2.5E-3", -0.0025},
                      ReadCase{"+7", 7.0}, ReadCase{"", std::nullopt}, ReadCase{" ", std::nullopt},
                      ReadCase{"12abc", std::nullopt}, ReadCase{"1.2.3", std::nullopt}, ReadCase{"12 mm", std::nullopt},
                      ReadCase{"inf", std::nullopt}, ReadCase{"nan", std::nullopt}, ReadCase{"1e309", std::nullopt},
                      ReadCase{",5", std::nullopt}, ReadCase{"5,", std::nullopt}, ReadCase{"1,,000", std::nullopt},
                      ReadCase{"1.5,3", std::nullopt}, ReadCase{"- 5", std::nullopt}, ReadCase{".", std::nullopt},
                      ReadCase{"1e", std::nullopt}, ReadCase{"\t5", std::nullopt}, ReadCase{"0x10", std::nullopt},
                      ReadCase{"1e-400", 0.0}));

struct WholeCase {
  double value;
  std::optional<int> whole;
  friend std::ostream& operator<<(std::ostream& o, const WholeCase& c) { return o << c.value; }
};

class WholeRounding : public ::testing::TestWithParam<WholeCase> {};

TEST_P(WholeRounding, RoundsHalfToEvenWithinRange) {
  const WholeCase& c = GetParam();
  // Stays empty when wholeRound throws, so a failure compares equal to the nullopt in the table.
  std::optional<int> got;
  try {
    got = wholeRound(c.value);
  } catch (const StepFailure&) {
  }
  EXPECT_EQ(got, c.whole) << c.value;
}

// The range is -32768 to 32767 and applies after rounding: 32767.4 becomes 32767 and passes,
// 32767.5 becomes 32768 and fails. 412.5 gives 412 here, while format with "#0" shows 413; the two
// rounding rules must not be swapped.
INSTANTIATE_TEST_SUITE_P(Cases, WholeRounding,
                         ::testing::Values(WholeCase{0.5, 0}, WholeCase{1.5, 2}, WholeCase{2.5, 2}, WholeCase{3.5, 4},
                                           WholeCase{-2.5, -2}, WholeCase{-32768.4, -32768}, WholeCase{32767.4, 32767},
                                           WholeCase{32767.5, std::nullopt}, WholeCase{-32768.6, std::nullopt},
                                           WholeCase{40000, std::nullopt}, WholeCase{412.5, 412},
                                           WholeCase{297.25, 297}));

// Behaves as strict reading followed by whole rounding, and either part can fail: "abc" is no
// number, and 40000 is a number but out of range.
TEST(StrictWholeReading, FailsOnTextOrRange) {
  EXPECT_EQ(strictWhole(" 425 "), 425);
  EXPECT_EQ(strictWhole("412.5"), 412);
  EXPECT_THROW(strictWhole("abc"), StepFailure);
  EXPECT_THROW(strictWhole("40000"), StepFailure);
}

struct TextCase {
  double value;
  const char* text;
  friend std::ostream& operator<<(std::ostream& o, const TextCase& c) { return o << c.text; }
};

class NumberText : public ::testing::TestWithParam<TextCase> {};

TEST_P(NumberText, FifteenSignificantDigits) {
  const TextCase& c = GetParam();
  EXPECT_EQ(numberText(c.value), c.text);
}

// Plain digits are used from 0.0001 up to below 1e15, an exponent of at least two digits outside
// that: 0.00001 is "1E-05". Trailing zeros are dropped and negative zero loses its sign.
// 99999.99999999999 has sixteen digits, so rounding to fifteen carries through to "100000".
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberText,
    ::testing::Values(TextCase{1.0 / 3, "0.333333333333333"}, TextCase{2.0 / 3, "0.666666666666667"},
                      TextCase{0.00001, "1E-05"}, TextCase{1e15, "1E+15"}, TextCase{-2.5, "-2.5"},
                      TextCase{kPi15 / 180, "0.0174532925199433"}, TextCase{180 / kPi15, "57.2957795130824"},
                      TextCase{0.0, "0"}, TextCase{-0.0, "0"}, TextCase{0.5, "0.5"}, TextCase{100, "100"},
                      TextCase{0.0001, "0.0001"}, TextCase{123456789012345.0, "123456789012345"},
                      TextCase{99999.99999999999, "100000"}, TextCase{1.5e15, "1.5E+15"},
                      TextCase{1234567890123456.0, "1.23456789012346E+15"}, TextCase{1e100, "1E+100"},
                      TextCase{.0038, "0.0038"}, TextCase{-0.00012345, "-0.00012345"},
                      TextCase{2.30278948257682E-06, "2.30278948257682E-06"}, TextCase{1e-300, "1E-300"},
                      TextCase{77.9222601276175, "77.9222601276175"}, TextCase{0.1 + 0.2, "0.3"},
                      TextCase{90.00000000000013, "90.0000000000001"}, TextCase{-1e20, "-1E+20"}));

TEST(WholeNumberText, PlainDigits) {
  EXPECT_EQ(wholeText(200), "200");
  EXPECT_EQ(wholeText(-5), "-5");
  EXPECT_EQ(wholeText(0), "0");
}

// The value comes back as if written with fifteen digits and read again: 0.1 + 0.2 is
// 0.30000000000000004 as a double and returns as 0.3. The comparisons are exact on purpose, as a
// tolerance would hide the very difference tested.
TEST(RoundTrip, RoundsToFifteenDigits) {
  EXPECT_EQ(roundTrip(0.1 + 0.2).value(), 0.3);
  EXPECT_EQ(roundTrip(kPi15 / 180).value(), kRadPerDeg);
  EXPECT_EQ(roundTrip(180 / kPi15).value(), kDegPerRad);
  EXPECT_EQ(roundTrip(1.0 / 3).value(), 0.333333333333333);
}

struct FormatCase {
  double value;
  const char* mask;
  const char* text;
  friend std::ostream& operator<<(std::ostream& o, const FormatCase& c) { return o << c.mask << " " << c.text; }
};

class DisplayFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DisplayFormat, RoundsTheNumberTextHalfAwayFromZero) {
  const FormatCase& c = GetParam();
  EXPECT_EQ(format(c.value, c.mask), c.text) << c.value << " " << c.mask;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DisplayFormat,
    ::testing::Values(FormatCase{2.5, "#0", "3"}, FormatCase{-2.5, "#0", "-3"}, FormatCase{0.125, "#0.00", "0.13"},
                      FormatCase{1.005, "#0.00", "1.01"}, FormatCase{0.5, "#0.0000", "0.5000"},
                      FormatCase{1234567.891, "#0.00", "1234567.89"}, FormatCase{99.995, "#0.00", "100.00"},
                      FormatCase{0.0625 * 25.4, "#0.000", "1.588"}, FormatCase{1.0 / 64, "#0.00000", "0.01563"},
                      FormatCase{412.5, "#0", "413"}, FormatCase{0.0, "#0.0000", "0.0000"},
                      FormatCase{-0.0, "#0.00", "0.00"}, FormatCase{-0.004, "#0.00", "-0.00"},
                      FormatCase{-0.005, "#0.00", "-0.01"}, FormatCase{0.00001, "#0.0000", "0.0000"},
                      FormatCase{0.00005, "#0.0000", "0.0001"}, FormatCase{0.000049, "#0.0000", "0.0000"},
                      FormatCase{1e20, "#0", "100000000000000000000"},
                      FormatCase{1.23456789012345678e18, "#0.0", "1234567890123460000.0"},
                      FormatCase{77.9222601276175 * 25.4, "#0.000", "1979.225"}, FormatCase{3246.76, "#0.0", "3246.8"},
                      FormatCase{0.4375 * 0.7, "#0.0000", "0.3063"}, FormatCase{9.99995, "#0.0000", "10.0000"},
                      FormatCase{0.4, "#0", "0"}, FormatCase{0.5, "#0", "1"}, FormatCase{-0.4, "#0", "-0"},
                      FormatCase{4.00001 / 2, "#0.00000", "2.00001"}, FormatCase{1e-5, "#0.00000", "0.00001"}));

struct FormatTextCase {
  const char* text;
  const char* mask;
  const char* result;
  friend std::ostream& operator<<(std::ostream& o, const FormatTextCase& c) {
    return o << "[" << c.text << "] " << c.mask;
  }
};

class DisplayFormatOfText : public ::testing::TestWithParam<FormatTextCase> {};

// Text that strict reading refuses comes back unchanged instead of failing: "12 mm" stays "12 mm",
// although lenient reading would find 12 in it. Accepted text loses its blanks and commas, so
// "1,000.5" becomes "1000.50".
TEST_P(DisplayFormatOfText, FormatsOnlyWhatStrictReadingAccepts) {
  const FormatTextCase& c = GetParam();
  EXPECT_EQ(formatText(c.text, c.mask), c.result);
}

INSTANTIATE_TEST_SUITE_P(Cases, DisplayFormatOfText,
                         ::testing::Values(FormatTextCase{"", "#0.0000", ""},
                                           FormatTextCase{"100", "#0.0000", "100.0000"},
                                           FormatTextCase{"2.5", "#0.00", "2.50"}, FormatTextCase{" 7 ", "#0.0", "7.0"},
                                           FormatTextCase{"abc", "#0.00", "abc"},
                                           FormatTextCase{"12 mm", "#0.0", "12 mm"},
                                           FormatTextCase{"1,000.5", "#0.00", "1000.50"},
                                           FormatTextCase{"2.30278948257682E-06", "#0.00000", "0.00000"},
                                           FormatTextCase{"1E+15", "#0", "1000000000000000"}));

TEST(DisplayMasks, EachShowsItsDecimals) {
  // Parallel to kDisplayMasks: the mask at index k shows k decimals. Changing the order or number
  // of masks means changing this list too.
  const char* const shown[] = {"2", "1.5", "1.50", "1.500", "1.5000", "1.50000"};
  // Has to be an ASSERT, because the loop indexes both arrays with one counter and would run past
  // the shorter one.
  ASSERT_EQ(std::size(kDisplayMasks), std::size(shown));
  for (std::size_t k = 0; k < std::size(kDisplayMasks); ++k) {
    EXPECT_EQ(format(1.5, kDisplayMasks[k]), shown[k]) << kDisplayMasks[k];
    EXPECT_EQ(formatText("1.5", kDisplayMasks[k]), shown[k]) << kDisplayMasks[k];
  }
}

// A mistyped mask is a programming error, not a failing step: no skip-on-
// failure step swallows it, and it is found even where no number is formatted.
TEST(DisplayMasks, AnUnknownMaskIsAProgrammingError) {
  // Near misses of the real masks: a trailing blank, a missing # or 0, a sixth decimal, a comma
  // for the point. The texts "" and "abc" are tried as well, since they are returned without
  // formatting and the mask must be checked even then.
  for (const char* mask : {"#0.000 ", "0.00", "#.00", "#0.000000", "", "#0,00", "##0.0"}) {
    EXPECT_THROW(format(1, mask), std::invalid_argument) << "[" << mask << "]";
    EXPECT_THROW(formatText("2.5", mask), std::invalid_argument) << "[" << mask << "]";
    EXPECT_THROW(formatText("", mask), std::invalid_argument) << "[" << mask << "]";
    EXPECT_THROW(formatText("abc", mask), std::invalid_argument) << "[" << mask << "]";
    EXPECT_THROW(step([&] { (void)format(1, mask); }), std::invalid_argument) << "[" << mask << "]";
  }
}

TEST(Comparisons, TextAgainstNumberReadsStrictly) {
  EXPECT_TRUE(strict("0") == 0);
  EXPECT_TRUE(strict(" 0.0 ") == 0);
  // The failure comes from the reading, before any comparison: text that is no number is not
  // simply unequal to 0.
  EXPECT_THROW((void)(strict("abc") == 0), StepFailure);
}

TEST(InverseTrig, DerivedFormsAndTheirFailures) {
  EXPECT_EQ(numberText(derivedArcsin(0.5)), "0.523598775598299");
  EXPECT_EQ(derivedArcsin(0).value(), 0.0);
  // The true arcsine of 1 and -1 is a finite 90 degrees either way, yet derivedArcsin must fail
  // there as it does beyond 1.
  EXPECT_THROW(derivedArcsin(1), StepFailure);
  EXPECT_THROW(derivedArcsin(-1), StepFailure);
  EXPECT_THROW(derivedArcsin(1.5), StepFailure);
  EXPECT_EQ(numberText(atanOf(1, 1) * 180 / kPi15), "45");
  // A zero second argument fails; std::atan2(1, 0) would return a quarter turn instead.
  EXPECT_THROW(atanOf(1, 0), StepFailure);
}

TEST(PiValues, StoredAsTheNearestDoubles) {
  // Seven units in the last place below the double nearest to pi, which ends in 2D18. Putting a
  // library constant in its place would change the last digits of results, and this check would
  // fail.
  EXPECT_EQ(bits(kPi15), 0x400921FB54442D11u);
  EXPECT_EQ(bits(kPi12), 0x400921FB54442EEAu);
  EXPECT_EQ(bits(kPi10), 0x400921FB54524550u);
  // The two factors are stored constants, so they have to be kept in step with kPi15 by hand; this
  // check finds a mismatch.
  EXPECT_EQ(kRadPerDeg, roundTrip(kPi15 / 180).value());
  EXPECT_EQ(kDegPerRad, roundTrip(180 / kPi15).value());
}

TEST(CheckedArithmetic, FailsInsteadOfInfinityOrNan) {
  Num zero = 0;
  EXPECT_THROW(Num(1) / zero, StepFailure);
  EXPECT_THROW(zero / zero, StepFailure);
  EXPECT_THROW(Num(1e308) * 10, StepFailure);
  EXPECT_THROW(Num(-1e308) - 1e308, StepFailure);
  EXPECT_THROW(sqrt(Num(-1)), StepFailure);
  // Building a Num from infinity or NaN already fails, so neither can enter a calculation from a
  // plain double.
  EXPECT_THROW(Num{std::numeric_limits<double>::infinity()}, StepFailure);
  EXPECT_THROW(Num{std::nan("")}, StepFailure);
  EXPECT_THROW(pow(Num(10), 400), StepFailure);
  // atan of a division by zero would be a finite 90 degrees in IEEE: it fails.
  EXPECT_THROW(atan(Num(1) / zero), StepFailure);
  // Checked division keeps the full double: the quotient is not cut to fifteen digits, as
  // roundTrip would do.
  EXPECT_EQ((Num(1) / 3).value(), 1.0 / 3);
}

// Qt sets the locale from the environment; a decimal comma there must change
// nothing. The test needs the locale de_DE.UTF-8 (scripts/setup test
// generates it): without it there is nothing to test.
TEST(Locale, NumbersIgnoreTheProcessLocale) {
  // The locale belongs to the whole process. A destructor puts it back even when one of the
  // ASSERTs below leaves the test early, so later tests do not run with a decimal comma.
  struct BackToC {
    ~BackToC() { std::setlocale(LC_ALL, "C"); }
  } backToC;
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr) << "the locale de_DE.UTF-8 is not installed";
  // Confirms that the comma is really in force; without it the checks below would pass and prove
  // nothing.
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");
  EXPECT_EQ(numberText(2.5), "2.5");
  EXPECT_EQ(format(1234.5678, "#0.00"), "1234.57");
  // The comma still ends a lenient number, giving 2 and not 2.5, and in the strict reading below
  // it still separates thousands.
  EXPECT_EQ(lenient("2,5").value(), 2.0);
  EXPECT_EQ(strict("2.5").value(), 2.5);
  EXPECT_EQ(strict("1,000.5").value(), 1000.5);
}

}  // namespace
}  // namespace kestrova
