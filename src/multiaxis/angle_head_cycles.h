// The canned drilling cycles of the angle head window, linearized: each cycle
// spelled out as plain rapid and feed moves along the tool axis, computed
// from plain values without a window. A listing's formatter (angle head
// listing) writes the moves in its dialect.
//
// A coordinate becomes its point text, in the listing's coordinate format,
// the moment it is computed, and every later point is computed from the
// texts read back; so the rounding to the format carries from point to
// point, peck after peck. A failing step (an overflow, a reading beyond the
// range of a double) ends the cycle with StepFailure.
#pragma once

#include <vector>

#include "core/num.h"
#include "core/numbers.h"

namespace kestrova {

struct ToolVector {
  Num i, j, k;
};

// Three point texts, X, Y and Z, in a listing's coordinate format.
struct PointTexts {
  Text x, y, z;
};

// The tool vector of an APT-CL listing as the texts its GOTO records show.
struct VectorTexts {
  Text i, j, k;
};

// What a cycle is computed from: the texts of the fields it reads, each read
// with the lenient reading wherever a formula uses it, and the total gauge
// length, read once per press.
struct CycleInput {
  Text x, y, z;    // the CL point, where the tool tip must be
  Text depth;      // cycle depth D
  Text peck;       // peck depth Pk, read by the peck cycles only
  Text clearance;  // R-plane clearance Rc
  Num gauge;       // total gauge length L: tool gauge length plus pivot distance
};

// How a listing gives its points: each coordinate in its coordinate format,
// computed with the tool vector `v`, either for the head's pivot point (the
// tool tip plus the total gauge length up the tool axis, Z set to the tool
// tip, as the G-code listing addresses it) or for the tool tip itself (as
// the APT-CL listing does).
struct PointRule {
  const char* format;
  ToolVector v;
  bool pivotPoint;
  Num gauge;  // L, for the pivot point
};

// Pivot-point coordinates in `format`, with the vector as read.
PointRule pivotPoints(const char* format, const ToolVector& v, Num gauge);
// Tool-tip coordinates in five decimals, with the vector its texts read back
// as, so that the numbers match what the GOTO records show.
PointRule toolTipPoints(const VectorTexts& vector);

// One step of a linearized cycle: a move to a point, or the spindle turned
// forward again after tapping.
enum class MoveKind {
  Rapid,             // a rapid move
  Feed,              // a feed move into the hole, at the feed rate
  FeedBack,          // a feed move back out of the hole
  FeedBackReversed,  // a feed move back out with the spindle reversed first (tapping)
  SpindleForward,    // the spindle turned forward again; no point
};

struct Move {
  MoveKind kind;
  PointTexts to;
};

// The moves of one cycle, in order. A peck cycle was written peck by peck,
// and its G-code listing ends without a line end after its last line.
struct CyclePath {
  std::vector<Move> moves;
  bool peckByPeck = false;
};

// The number of pecks: (D + Rc) / (Pk - 0.02) truncated toward zero. 0 when
// it is below 1, above 100000, or cannot be worked out (a peck depth of
// exactly 0.02, a quotient beyond the range of a double): no peck, the empty
// listing.
int peckCount(const CycleInput& in);

// The five cycles of "Canned Cycle Type". Each starts with the rapid move to
// the R-plane point, at the R-plane clearance up the tool axis from the CL
// point; the straight cycles feed to the bottom point, the cycle depth
// beyond the CL point, and come back to the R-plane point.
CyclePath standardDrill(const CycleInput& in, const PointRule& rule);  // G81: back out in rapid
CyclePath chipBreak(const CycleInput& in, const PointRule& rule);      // G73
CyclePath deepHole(const CycleInput& in, const PointRule& rule);       // G83
CyclePath tap(const CycleInput& in, const PointRule& rule);            // G84: back out at feed, reversed
CyclePath reamBore(const CycleInput& in, const PointRule& rule);       // G85: back out at feed

}  // namespace kestrova
