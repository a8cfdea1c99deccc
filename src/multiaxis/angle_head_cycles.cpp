#include "multiaxis/angle_head_cycles.h"

#include "core/app.h"

namespace kestrova {
namespace {

// After the feed of each peck the tool backs off this far up the tool axis,
// and the next peck starts there.
constexpr double kChipClearance = 0.02;

// A peck depth just above the chip clearance gives a peck count without
// practical bound; a count beyond this gives the empty listing, as one below
// 1 does.
constexpr double kMostPecks = 100000;

// The R-plane point: the CL point moved by the R-plane clearance along the
// tool vector, for the pivot point formed like the NC code coordinates.
PointTexts rPlanePoint(const CycleInput& in, const PointRule& rule) {
  const ToolVector& v = rule.v;
  const Num l = rule.gauge;
  PointTexts r;
  if (rule.pivotPoint) {
    r.x = format((lenient(in.x) + l * v.i) + lenient(in.clearance) * v.i, rule.format);
    r.y = format((lenient(in.y) + l * v.j) + lenient(in.clearance) * v.j, rule.format);
    r.z = format(((lenient(in.z) + l * v.k) + lenient(in.clearance) * v.k) - l, rule.format);
  } else {
    r.x = format(lenient(in.x) + lenient(in.clearance) * v.i, rule.format);
    r.y = format(lenient(in.y) + lenient(in.clearance) * v.j, rule.format);
    r.z = format(lenient(in.z) + lenient(in.clearance) * v.k, rule.format);
  }
  return r;
}

// The bottom point: Rc + D down the tool axis from the R-plane point.
PointTexts bottomPoint(const CycleInput& in, const PointRule& rule, const PointTexts& r) {
  const ToolVector& v = rule.v;
  PointTexts b;
  b.x = format(strict(r.x) - (lenient(in.clearance) + lenient(in.depth)) * v.i, rule.format);
  b.y = format(strict(r.y) - (lenient(in.clearance) + lenient(in.depth)) * v.j, rule.format);
  b.z = format(strict(r.z) - (lenient(in.clearance) + lenient(in.depth)) * v.k, rule.format);
  return b;
}

// Where the feed of a peck that starts at `start` ends: the peck depth down
// the tool axis.
PointTexts peckPoint(const CycleInput& in, const PointRule& rule, const PointTexts& start) {
  const ToolVector& v = rule.v;
  PointTexts p;
  p.x = format(strict(start.x) - v.i * lenient(in.peck), rule.format);
  p.y = format(strict(start.y) - v.j * lenient(in.peck), rule.format);
  p.z = format(strict(start.z) - v.k * lenient(in.peck), rule.format);
  return p;
}

// The chip clearance back up the tool axis from a peck point.
PointTexts clearancePoint(const PointRule& rule, const PointTexts& peck) {
  const ToolVector& v = rule.v;
  PointTexts c;
  c.x = format(strict(peck.x) + v.i * kChipClearance, rule.format);
  c.y = format(strict(peck.y) + v.j * kChipClearance, rule.format);
  c.z = format(strict(peck.z) + v.k * kChipClearance, rule.format);
  return c;
}

// The R-plane point and the bottom point of a straight cycle, in this order.
struct Hole {
  PointTexts r, b;
};

Hole hole(const CycleInput& in, const PointRule& rule) {
  Hole h;
  h.r = rPlanePoint(in, rule);
  h.b = bottomPoint(in, rule, h.r);
  return h;
}

}  // namespace

PointRule pivotPoints(const char* format, const ToolVector& v, Num gauge) { return {format, v, true, gauge}; }

PointRule toolTipPoints(const VectorTexts& vector) {
  return {kFiveDecimals, {strict(vector.i), strict(vector.j), strict(vector.k)}, false, 0};
}

int peckCount(const CycleInput& in) {
  // A peck depth of exactly the chip clearance advances nothing: the count
  // stays 0.
  Num count = 0;
  step([&] {
    const Num advance = lenient(in.peck) - kChipClearance;
    if (advance != 0) count = trunc((lenient(in.depth) + lenient(in.clearance)) / advance);
  });
  if (count < 1 || count > kMostPecks) return 0;
  return static_cast<int>(count.value());
}

CyclePath standardDrill(const CycleInput& in, const PointRule& rule) {
  const Hole h = hole(in, rule);
  return {{{MoveKind::Rapid, h.r}, {MoveKind::Feed, h.b}, {MoveKind::Rapid, h.r}}};
}

CyclePath tap(const CycleInput& in, const PointRule& rule) {
  const Hole h = hole(in, rule);
  return {{{MoveKind::Rapid, h.r},
           {MoveKind::Feed, h.b},
           {MoveKind::FeedBackReversed, h.r},
           {MoveKind::SpindleForward, {}}}};
}

CyclePath reamBore(const CycleInput& in, const PointRule& rule) {
  const Hole h = hole(in, rule);
  return {{{MoveKind::Rapid, h.r}, {MoveKind::Feed, h.b}, {MoveKind::FeedBack, h.r}}};
}

// Each peck starts at the clearance point of the peck before (the first at
// the R-plane point) and backs off by the chip clearance. Without a peck no
// point is computed at all, so the empty listing cannot fail; the closing
// retract goes to the R-plane point of the first peck, whose texts it would
// compute again.
CyclePath chipBreak(const CycleInput& in, const PointRule& rule) {
  CyclePath path{{}, true};
  const int pecks = peckCount(in);
  if (pecks == 0) return path;
  path.moves.reserve(2 * static_cast<std::size_t>(pecks) + 2);
  const PointTexts r = rPlanePoint(in, rule);
  path.moves.push_back({MoveKind::Rapid, r});
  PointTexts start = r;
  for (int n = 1; n <= pecks; ++n) {
    const PointTexts p = peckPoint(in, rule, start);
    const PointTexts c = clearancePoint(rule, p);
    path.moves.push_back({MoveKind::Feed, p});
    path.moves.push_back({MoveKind::Rapid, c});
    start = c;
  }
  path.moves.push_back({MoveKind::Rapid, r});
  return path;
}

// After each peck the tool retracts fully to the R-plane point and comes back
// in rapid to the clearance point, where the next peck starts; as in
// chipBreak, no point without a peck.
CyclePath deepHole(const CycleInput& in, const PointRule& rule) {
  CyclePath path{{}, true};
  const int pecks = peckCount(in);
  if (pecks == 0) return path;
  path.moves.reserve(3 * static_cast<std::size_t>(pecks) + 2);
  const PointTexts r = rPlanePoint(in, rule);
  path.moves.push_back({MoveKind::Rapid, r});
  PointTexts p = peckPoint(in, rule, r);
  for (int n = 1; n <= pecks; ++n) {
    const PointTexts c = clearancePoint(rule, p);
    path.moves.push_back({MoveKind::Feed, p});
    path.moves.push_back({MoveKind::Rapid, r});
    path.moves.push_back({MoveKind::Rapid, c});
    // The next peck point is made at once, after the last peck too, where it
    // is not used.
    p = peckPoint(in, rule, c);
  }
  path.moves.push_back({MoveKind::Rapid, r});
  return path;
}

}  // namespace kestrova
