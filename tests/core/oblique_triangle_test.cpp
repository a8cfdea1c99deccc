// Catches an oblique triangle case that solves wrongly: six fields that are not
// one triangle, a typed value changed, or a box where the triangle is sound.
//
// The oblique triangle solver over many real triangles: acute ones, and ones
// with a right or an obtuse angle at A, at B or at C, drawn from a fixed
// seed. For each triangle every set of given fields that picks a case with
// three sides, two sides and the angle between them, or one side and two
// angles is typed into the emptied window, Calculate is pressed, and the six
// fields must then hold one triangle: no box, the typed values kept, the
// angles summing to 180 and the law of cosines holding at each corner, both
// within the five-decimal rounding of the fields. Three sides a hair off a
// right angle at B may instead give a sine of B that reads exactly 1, which
// the derived arcsine refuses: then the box shows and the fields are empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "runner/headless_host.h"
#include "trig/oblique_triangle.h"

namespace kestrova {
namespace {

constexpr double kPi = 3.14159265358979323846;
// Half a unit of the last of five decimals: how far a shown value may lie
// from the value the solver worked out.
constexpr double kHalfUnit = 0.5e-5;

const char* const kFieldNames[6] = {"Side A", "Side B", "Side C", "Angle A", "Angle B", "Angle C"};

// The given fields of each case, in the order the solver tries them.
constexpr std::array<std::array<std::size_t, 3>, 19> kCaseOrder = {{
    {0, 1, 2}, {0, 1, 5}, {0, 2, 4}, {1, 2, 3}, {0, 1, 3}, {0, 1, 4}, {1, 2, 4}, {1, 2, 5}, {0, 2, 3}, {0, 2, 5},
    {0, 3, 4}, {0, 4, 5}, {0, 3, 5}, {1, 3, 4}, {1, 4, 5}, {1, 3, 5}, {2, 3, 4}, {2, 4, 5}, {2, 3, 5},
}};

// The case picked when the fields of `given` (a bit per field, Side A
// first) hold texts, or 0 when none is.
int casePicked(unsigned given) {
  for (std::size_t k = 0; k < kCaseOrder.size(); ++k) {
    const auto& c = kCaseOrder[k];
    if ((given >> c[0] & 1) && (given >> c[1] & 1) && (given >> c[2] & 1)) return static_cast<int>(k) + 1;
  }
  return 0;
}

bool solvesFromASideAndAnAngle(int caseNumber) {
  return (caseNumber >= 1 && caseNumber <= 4) || (caseNumber >= 11 && caseNumber <= 19);
}

enum class Kind { Acute, Right, Obtuse };

struct TriangleSet {
  Kind kind;
  std::size_t corner;  // where the right or obtuse angle lies: 0 A, 1 B, 2 C
  std::uint64_t seed;
  friend std::ostream& operator<<(std::ostream& o, const TriangleSet& s) {
    static const char* const kinds[] = {"acute", "right", "obtuse"};
    o << kinds[static_cast<int>(s.kind)];
    if (s.kind != Kind::Acute)
      o << " at "
        << "ABC"[s.corner];
    return o;
  }
};

// A triangle as the user types it: each value rounded to five decimals,
// without trailing zeros (a right angle is typed "90").
struct Triangle {
  std::array<std::string, 6> texts;
  std::string name;
};

// The six typed texts, each after its field's name.
std::string typedFields(const Triangle& t) {
  std::string out;
  for (std::size_t i = 0; i < 6; ++i) out += std::string(i ? ", " : " ") + kFieldNames[i] + " " + t.texts[i];
  return out;
}

std::string typedText(double v) {
  std::string t = format(v, "#0.00000");
  while (t.back() == '0') t.pop_back();
  if (t.back() == '.') t.pop_back();
  return t;
}

// Uniform in [lo, hi), from the generator's own bits so that every
// standard library draws the same triangles.
double uniform(std::mt19937_64& g, double lo, double hi) {
  return lo + (hi - lo) * (static_cast<double>(g() >> 11) * 0x1.0p-53);
}

Triangle makeTriangle(const TriangleSet& set, std::mt19937_64& g, int index) {
  constexpr double kSmallest = 3;  // no angle below 3 degrees
  std::array<double, 3> angle{};
  if (set.kind == Kind::Acute) {
    do {
      angle[0] = uniform(g, kSmallest, 90);
      angle[1] = uniform(g, std::max(kSmallest, 90 - angle[0]), 90);
      angle[2] = 180 - angle[0] - angle[1];
    } while (angle[2] < kSmallest || angle[2] >= 90);
  } else {
    const double wide = set.kind == Kind::Right ? 90 : uniform(g, 91, 180 - 2 * kSmallest);
    const double one = uniform(g, kSmallest, 180 - wide - kSmallest);
    const std::size_t next = (set.corner + 1) % 3;
    angle[set.corner] = wide;
    angle[next] = one;
    angle[3 - set.corner - next] = 180 - wide - one;
  }
  const double longest = uniform(g, 1, 250);
  const double widest = std::max({angle[0], angle[1], angle[2]});
  Triangle t;
  for (std::size_t i = 0; i < 3; ++i) {
    t.texts[i] = typedText(longest * std::sin(angle[i] * kPi / 180) / std::sin(widest * kPi / 180));
    t.texts[3 + i] = typedText(angle[i]);
  }
  std::ostringstream name;
  name << set << " triangle " << index << ":" << typedFields(t);
  t.name = name.str();
  return t;
}

std::optional<double> shown(const std::string& text) {
  double v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

// Right triangles whose squares add up exactly (in decimals too), the right
// angle at each corner in turn.
std::vector<Triangle> exactRightTriangles() {
  const std::array<std::array<const char*, 3>, 8> triples = {{{"3", "4", "5"},
                                                              {"5", "12", "13"},
                                                              {"8", "15", "17"},
                                                              {"20", "21", "29"},
                                                              {"0.3", "0.4", "0.5"},
                                                              {"0.05", "0.12", "0.13"},
                                                              {"2.7", "3.6", "4.5"},
                                                              {"0.8", "1.5", "1.7"}}};
  std::vector<Triangle> out;
  for (const auto& p : triples) {
    for (std::size_t corner = 0; corner < 3; ++corner) {
      Triangle t;
      const std::size_t next = (corner + 1) % 3;
      const std::size_t last = 3 - corner - next;
      t.texts[corner] = p[2];
      t.texts[next] = p[0];
      t.texts[last] = p[1];
      const double legA = *shown(p[0]), legB = *shown(p[1]);
      t.texts[3 + corner] = "90";
      t.texts[3 + next] = typedText(std::atan2(legA, legB) * 180 / kPi);
      t.texts[3 + last] = typedText(std::atan2(legB, legA) * 180 / kPi);
      t.name = std::string("exact right triangle ") + p[0] + ", " + p[1] + ", " + p[2] + " at " + "ABC"[corner] + ":" +
               typedFields(t);
      out.push_back(t);
    }
  }
  return out;
}

class ObliqueSolver {
 protected:
  ObliqueSolver() {
    app.userAction([&] { app.show<Form9>(); });
  }

  Form9& window() { return app.load<Form9>(); }
  TextBox& field(std::size_t i) {
    Form9& f = window();
    TextBox* fields[6] = {&f.Text1, &f.Text2, &f.Text3, &f.Text4, &f.Text5, &f.Text6};
    return *fields[i];
  }

  // Reset, the given fields typed key by key, then Calculate.
  void solve(const Triangle& t, unsigned given) {
    window().Command2.userClick();
    for (std::size_t i = 0; i < 6; ++i) {
      if (!(given >> i & 1)) continue;
      for (std::size_t k = 0; k < t.texts[i].size(); ++k) {
        field(i).userType(static_cast<unsigned char>(t.texts[i][k]), k == 0);
      }
    }
    host.boxes.clear();
    window().Command1.userClick();
  }

  // The triangle, the case and the given fields, and what the six fields
  // show: the trace of every check below.
  std::string described(const Triangle& t, unsigned given, int caseNumber) {
    std::ostringstream what;
    what << t.name << "\n  case " << caseNumber << ", given:";
    for (std::size_t i = 0; i < 6; ++i) {
      if (given >> i & 1) what << " " << kFieldNames[i];
    }
    what << "\n  fields:";
    for (std::size_t i = 0; i < 6; ++i) what << " [" << field(i).text() << "]";
    return what.str();
  }

  // Whether the triangle was rejected: the box shown once, and the six
  // fields empty.
  void expectRejected(const Triangle& t, unsigned given, int caseNumber) {
    SCOPED_TRACE(described(t, given, caseNumber));
    ASSERT_EQ(host.boxes.size(), 1u) << "the invalid triangle box was not shown once";
    EXPECT_EQ(host.boxes[0].caption, "Error");
    EXPECT_EQ(host.boxes[0].text, " Invalid Triangle Data");
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(field(i).text(), "") << kFieldNames[i] << " was not emptied";
  }

  // Whether the six fields hold one triangle, and the typed values of the
  // case; the failures name the triangle, the case and the given fields.
  void expectOneTriangle(const Triangle& t, unsigned given, int caseNumber) {
    SCOPED_TRACE(described(t, given, caseNumber));

    ASSERT_TRUE(host.boxes.empty()) << "the invalid triangle box was shown";
    std::array<double, 6> v{};
    for (std::size_t i = 0; i < 6; ++i) {
      std::optional<double> x = shown(field(i).text());
      ASSERT_TRUE(x) << kFieldNames[i] << " shows no number";
      v[i] = *x;
    }
    for (std::size_t i : kCaseOrder[static_cast<std::size_t>(caseNumber - 1)]) {
      EXPECT_EQ(field(i).text(), format(strict(t.texts[i]), "#0.00000")) << kFieldNames[i] << " lost its typed value";
    }
    EXPECT_NEAR(v[3] + v[4] + v[5], 180, 3 * kHalfUnit + 1e-9) << "the angles do not sum to 180";
    for (std::size_t k = 0; k < 3; ++k) {
      // At corner k: side w faces the angle K between sides u and v.
      const double u = v[(k + 1) % 3], w = v[k], s = v[(k + 2) % 3];
      const double K = v[3 + k] * kPi / 180;
      const double miss = u * u + s * s - 2 * u * s * std::cos(K) - w * w;
      const double allowed =
          (std::abs(2 * u - 2 * s * std::cos(K)) + std::abs(2 * s - 2 * u * std::cos(K)) + 2 * w) * kHalfUnit +
          2 * u * s * std::abs(std::sin(K)) * kHalfUnit * kPi / 180 + 1e-9 * (u * u + s * s + w * w);
      EXPECT_LE(std::abs(miss), allowed) << "the law of cosines fails at Angle "
                                         << "ABC"[k];
    }
  }

  // Every set of given fields that picks one of those cases, for one
  // triangle; where `mayBeRejected` holds, the box with the fields emptied
  // is the other outcome that passes.
  template <class MayBeRejected>
  void solveEveryWay(const Triangle& t, MayBeRejected mayBeRejected) {
    for (unsigned given = 0; given < 64; ++given) {
      const int caseNumber = casePicked(given);
      if (!solvesFromASideAndAnAngle(caseNumber)) continue;
      solve(t, given);
      if (mayBeRejected(given, caseNumber) && !host.boxes.empty()) {
        expectRejected(t, given, caseNumber);
      } else {
        expectOneTriangle(t, given, caseNumber);
      }
    }
  }

  void solveEveryWay(const Triangle& t) {
    solveEveryWay(t, [](unsigned, int) { return false; });
  }

  scenario::HeadlessHost host;
  App app{host};
};

// The five-decimal sides of a drawn right triangle miss the right angle by
// a hair. Given alone (case 1 without Angle B) with the right angle at B,
// the sine of B that the law of sines gives may read exactly 1 after the
// 15-digit round trip; the derived arcsine fails at 1, Angle B stays empty
// and the check rejects the triangle. That is the arcsine rule, not a fault:
// there the box passes too. With Angle B given, its typed text stands.
bool mayMissARightAngleB(const TriangleSet& set, unsigned given, int caseNumber) {
  return set.kind == Kind::Right && set.corner == 1 && caseNumber == 1 && !(given >> 4 & 1);
}

class ObliqueSolverTriangles : public ObliqueSolver, public ::testing::TestWithParam<TriangleSet> {};

TEST_P(ObliqueSolverTriangles, EveryCaseGivesOneTriangle) {
  const TriangleSet& set = GetParam();
  std::mt19937_64 g(set.seed);
  for (int i = 0; i < 150; ++i) {
    solveEveryWay(makeTriangle(set, g, i),
                  [&](unsigned given, int caseNumber) { return mayMissARightAngleB(set, given, caseNumber); });
  }
}

INSTANTIATE_TEST_SUITE_P(Drawn, ObliqueSolverTriangles,
                         ::testing::Values(TriangleSet{Kind::Acute, 0, 1999}, TriangleSet{Kind::Right, 0, 2001},
                                           TriangleSet{Kind::Right, 1, 2002}, TriangleSet{Kind::Right, 2, 2003},
                                           TriangleSet{Kind::Obtuse, 0, 3001}, TriangleSet{Kind::Obtuse, 1, 3002},
                                           TriangleSet{Kind::Obtuse, 2, 3003}));

// Three five-decimal sides a hair off a right angle at B whose sine of B
// reads exactly 1 after the 15-digit round trip: the squares of Side A and
// Side C add up to a little more, or a little less, than that of Side B.
struct NearlyRightB {
  const char* a;
  const char* b;
  const char* c;
  const char* squares;  // how a*a + c*c stands to b*b
  friend std::ostream& operator<<(std::ostream& o, const NearlyRightB& n) {
    return o << "sides " << n.a << ", " << n.b << ", " << n.c << " (a*a + c*c " << n.squares << " b*b)";
  }
};

class ObliqueSolverNearlyRightB : public ObliqueSolver, public ::testing::TestWithParam<NearlyRightB> {
 protected:
  Triangle typed(const char* angleB) {
    const NearlyRightB& n = GetParam();
    std::ostringstream name;
    name << n;
    return Triangle{{n.a, n.b, n.c, "", angleB, ""}, name.str()};
  }
};

// The derived arcsine fails at 1: Angle B stays empty, and the check empties
// the six fields and shows the box.
TEST_P(ObliqueSolverNearlyRightB, ThreeSidesAloneShowTheBox) {
  const Triangle t = typed("");
  solve(t, 0b000111);
  expectRejected(t, 0b000111, 1);
}

// The same failing arcsine leaves a typed Angle B standing, and the
// triangle is solved around it.
TEST_P(ObliqueSolverNearlyRightB, ATypedAngleBStands) {
  const Triangle t = typed("90");
  solve(t, 0b010111);
  expectOneTriangle(t, 0b010111, 1);
  EXPECT_EQ(field(4).text(), "90.00000");
}

INSTANTIATE_TEST_SUITE_P(SineReadsOne, ObliqueSolverNearlyRightB,
                         ::testing::Values(NearlyRightB{"63.12857", "217.17488", "207.79729", "above"},
                                           NearlyRightB{"99.99833", "187.59818", "158.72433", "above"},
                                           NearlyRightB{"16.87286", "75.06808", "73.14727", "below"},
                                           NearlyRightB{"117.42382", "201.98526", "164.34625", "below"},
                                           NearlyRightB{"198.75007", "236.34365", "127.89343", "below"}));

class ObliqueSolverExactRight : public ObliqueSolver, public ::testing::Test {};

TEST_F(ObliqueSolverExactRight, EveryCaseGivesOneTriangle) {
  for (const Triangle& t : exactRightTriangles()) solveEveryWay(t);
}

}  // namespace
}  // namespace kestrova
