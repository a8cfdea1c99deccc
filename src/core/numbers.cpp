#include "core/numbers.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace kestrova {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number already cut out of its text: sign, the mantissa's digits with at
// most one point, and the exponent's digits (possibly empty).
struct NumberParts {
  bool negative = false;
  std::string mantissa;  // digits and at most one "."
  bool expNegative = false;
  std::string exponent;  // digits only
};

// The decimal exponent of the mantissa's first significant digit as written,
// before the exponent part; only used to tell overflow from underflow.
long leadingExponent(const std::string& mantissa) {
  std::size_t point = mantissa.find('.');
  if (point == std::string::npos) point = mantissa.size();
  for (std::size_t i = 0; i < mantissa.size(); ++i) {
    char c = mantissa[i];
    if (c == '.' || c == '0') continue;
    return i < point ? static_cast<long>(point - i - 1) : -static_cast<long>(i - point);
  }
  return 0;
}

// The value of the parts; a value beyond the range of a double fails, one too
// small to hold reads 0.
Num valueOf(const NumberParts& p) {
  std::string s = p.mantissa;
  if (!p.exponent.empty()) {
    s += 'e';
    if (p.expNegative) s += '-';
    s += p.exponent;
  }
  double v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) {
    // Work out which way it is out of range from the decimal exponent.
    long e = leadingExponent(p.mantissa);
    long x = 0;
    for (char c : p.exponent) {
      if (x < 100000) x = x * 10 + (c - '0');
    }
    e += p.expNegative ? -x : x;
    if (e > 0) fail();
    v = 0;
  } else if (ec != std::errc() || ptr != s.data() + s.size()) {
    fail();
  }
  return Num(p.negative ? -v : v);
}

// Reads "digits with at most one point, at least one digit" starting at i.
// With groupCommas, a "," between two digits before the point is skipped.
// Returns the end position, or npos when no digit was found.
std::size_t scanMantissa(std::string_view t, std::size_t i, bool groupCommas, std::string& out) {
  bool point = false;
  bool digit = false;
  while (i < t.size()) {
    char c = t[i];
    if (isDigit(c)) {
      out += c;
      digit = true;
    } else if (c == '.' && !point) {
      out += c;
      point = true;
    } else if (groupCommas && c == ',' && !point && i > 0 && isDigit(t[i - 1]) && i + 1 < t.size() &&
               isDigit(t[i + 1])) {
      // digit-group separator
    } else {
      break;
    }
    ++i;
  }
  return digit ? i : std::string_view::npos;
}

// Reads an optional exponent at i: "E" or "e", optional sign, at least one
// digit. Returns the end position (i itself when there is no exponent).
std::size_t scanExponent(std::string_view t, std::size_t i, NumberParts& p) {
  if (i >= t.size() || (t[i] != 'E' && t[i] != 'e')) return i;
  std::size_t j = i + 1;
  bool neg = false;
  if (j < t.size() && (t[j] == '+' || t[j] == '-')) {
    neg = t[j] == '-';
    ++j;
  }
  std::size_t start = j;
  while (j < t.size() && isDigit(t[j])) ++j;
  if (j == start) return i;
  p.expNegative = neg;
  p.exponent.assign(t.substr(start, j - start));
  return j;
}

// The number text's decimal digits: value = 0.d1d2...dn x 10^(exp10 + 1),
// i.e. exp10 is the decimal exponent of the first digit. Zero has no digits.
struct Decimal {
  bool negative = false;
  std::string digits;  // at most 15, no trailing zeros
  int exp10 = 0;
};

Decimal decimal15(double v) {
  Decimal d;
  if (v == 0) return d;  // -0.0 too: its number text is "0"
  d.negative = v < 0;
  char buf[64];
  auto r = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific, 14);
  std::string_view s(buf, static_cast<std::size_t>(r.ptr - buf));  // d.ddddddddddddde+XX
  std::size_t e = s.find('e');
  for (std::size_t i = 0; i < e; ++i) {
    if (s[i] != '.') d.digits += s[i];
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  int x = 0;
  std::from_chars(s.data() + e + 2, s.data() + s.size(), x);
  d.exp10 = s[e + 1] == '-' ? -x : x;
  return d;
}

// Adds one to a string of decimal digits.
void increment(std::string& digits) {
  for (std::size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

// The decimals a display mask shows; any other mask is a programming error.
int maskDecimals(std::string_view mask) {
  for (std::size_t k = 0; k < std::size(kDisplayMasks); ++k) {
    if (kDisplayMasks[k] == mask) return static_cast<int>(k);
  }
  throw std::invalid_argument("unknown display mask \"" + std::string(mask) + "\"");
}

}  // namespace

Num lenient(std::string_view text) {
  std::string t;
  t.reserve(text.size());
  for (char c : text) {
    if (c != ' ' && c != '\t' && c != '\n') t += c;
  }
  NumberParts p;
  std::size_t i = 0;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    p.negative = t[i] == '-';
    ++i;
  }
  std::size_t end = scanMantissa(t, i, false, p.mantissa);
  if (end == std::string_view::npos) return Num(0);
  scanExponent(t, end, p);
  return valueOf(p);
}

Num strict(std::string_view text) {
  std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) fail();
  std::size_t e = text.find_last_not_of(' ');
  std::string_view t = text.substr(b, e - b + 1);
  NumberParts p;
  std::size_t i = 0;
  if (t[i] == '+' || t[i] == '-') {
    p.negative = t[i] == '-';
    ++i;
  }
  std::size_t end = scanMantissa(t, i, true, p.mantissa);
  if (end == std::string_view::npos) fail();
  end = scanExponent(t, end, p);
  if (end != t.size()) fail();
  return valueOf(p);
}

int wholeRound(Num x) {
  double r = std::nearbyint(x.value());
  if (r < -32768 || r > 32767) fail();
  return static_cast<int>(r);
}

int strictWhole(std::string_view text) { return wholeRound(strict(text)); }

Text numberText(Num x) {
  Decimal d = decimal15(x.value());
  if (d.digits.empty()) return "0";
  Text out = d.negative ? "-" : "";
  const std::string& g = d.digits;
  int n = static_cast<int>(g.size());
  if (d.exp10 >= -4 && d.exp10 <= 14) {
    if (d.exp10 < 0) {
      out += "0.";
      out.append(static_cast<std::size_t>(-d.exp10 - 1), '0');
      out += g;
    } else {
      int intDigits = d.exp10 + 1;
      if (n <= intDigits) {
        out += g;
        out.append(static_cast<std::size_t>(intDigits - n), '0');
      } else {
        out.append(g, 0, static_cast<std::size_t>(intDigits));
        out += '.';
        out.append(g, static_cast<std::size_t>(intDigits));
      }
    }
    return out;
  }
  out += g[0];
  if (n > 1) {
    out += '.';
    out.append(g, 1);
  }
  out += 'E';
  out += d.exp10 < 0 ? '-' : '+';
  int e = d.exp10 < 0 ? -d.exp10 : d.exp10;
  if (e < 10) out += '0';
  out += std::to_string(e);
  return out;
}

Text wholeText(int n) { return std::to_string(n); }

Num roundTrip(Num x) { return lenient(numberText(x)); }

Text format(Num x, std::string_view mask) {
  const int k = maskDecimals(mask);
  Decimal d = decimal15(x.value());
  // The value times 10^k, as a whole number written in decimal digits.
  std::string scaled;
  if (!d.digits.empty()) {
    const int n = static_cast<int>(d.digits.size());
    const int kept = d.exp10 + k + 1;  // digits at or above the last decimal
    if (kept >= n) {
      scaled = d.digits;
      scaled.append(static_cast<std::size_t>(kept - n), '0');
    } else if (kept >= 0) {
      scaled = d.digits.substr(0, static_cast<std::size_t>(kept));
      if (d.digits[static_cast<std::size_t>(kept)] >= '5') increment(scaled);
    }
  }
  if (scaled.empty()) scaled = "0";
  if (scaled.size() < static_cast<std::size_t>(k) + 1) {
    scaled.insert(0, static_cast<std::size_t>(k) + 1 - scaled.size(), '0');
  }
  Text out = d.negative ? "-" : "";
  out.append(scaled, 0, scaled.size() - static_cast<std::size_t>(k));
  if (k > 0) {
    out += '.';
    out.append(scaled, scaled.size() - static_cast<std::size_t>(k));
  }
  return out;
}

Text formatText(std::string_view text, std::string_view mask) {
  (void)maskDecimals(mask);  // a text left unchanged checks its mask too
  try {
    return format(strict(text), mask);
  } catch (const StepFailure&) {
    return Text(text);
  }
}

Num derivedArcsin(Num x) { return atan(x / sqrt(-x * x + 1)); }

Num atanOf(Num y, Num x) { return atan(y / x); }

}  // namespace kestrova
