/*
 * Writes a CyclePath as listing text, in G-code or in APT-CL form. Both listings walk the moves in
 * order, let a helper build the text of one move, and collect it in a TextWriter. Coordinates go
 * in as the texts they already are, so nothing is rounded again here.
 */
#include "multiaxis/angle_head_listing.h"

#include "core/files.h"

namespace kestrova {
namespace {

// "G0 X.. Y.. Z..": a motion word and the point's three NC words.
Text pointLine(const char* motion, const PointTexts& p) {
  Text line = motion;
  line += " X" + p.x + " Y" + p.y + " Z" + p.z;
  return line;
}

Text gCodeLines(const Move& m, const ListingWords& words) {
  switch (m.kind) {
    case MoveKind::Rapid: return pointLine("G0", m.to);
    case MoveKind::Feed: return pointLine("G1", m.to) + " F" + words.feed;
    // No F word: the feed rate is modal, so the one from the feed move before still holds.
    case MoveKind::FeedBack: return pointLine("G1", m.to);
    // One move gives two lines here; the end of the second is left to gCodeListing.
    case MoveKind::FeedBackReversed: return "M4" + Text(kCrLf) + pointLine("G1", m.to);
    case MoveKind::SpindleForward: return "M3";
  }
  return {};
}

Text gotoRecord(const PointTexts& p, const VectorTexts& v) {
  return "GOTO /    " + p.x + ", " + p.y + ", " + p.z + ", " + v.i + ", " + v.j + ", " + v.k;
}

// `fedrat` is the FEDRAT record with its line end.
Text aptClLines(const Move& m, const Text& fedrat, const ListingWords& words) {
  switch (m.kind) {
    case MoveKind::Rapid: return "RAPID" + Text(kCrLf) + gotoRecord(m.to, words.vector);
    case MoveKind::Feed:
    case MoveKind::FeedBack: return fedrat + gotoRecord(m.to, words.vector);
    case MoveKind::FeedBackReversed: return fedrat + "SPINDL/CCLW " + kCrLf + gotoRecord(m.to, words.vector);
    case MoveKind::SpindleForward: return "SPINDL/CLW ";
  }
  return {};
}

}  // namespace

Text gCodeListing(const CyclePath& path, const ListingWords& words) {
  TextWriter out;
  const std::size_t n = path.moves.size();
  for (std::size_t i = 0; i < n; ++i) {
    Text lines = gCodeLines(path.moves[i], words);
    // A path without moves never gets here and gives an empty text.
    if (i == 0) lines += " " + words.angles;  // the rapid move to the R-plane point
    // Two chipBreak pecks make 6 moves, so the line at i = 5 goes out without a line end.
    if (i + 1 == n && path.peckByPeck) {
      out.write({lines});
    } else {
      out.writeLine({lines});
    }
  }
  return out.text();
}

Text aptClListing(const CyclePath& path, const ListingWords& words) {
  const Text fedrat = "FEDRAT/ " + words.feed + ", IPM" + kCrLf;
  TextWriter out;
  // Every move ends with a line end here, whatever peckByPeck says.
  for (const Move& m : path.moves) out.writeLine({aptClLines(m, fedrat, words)});
  return out.text();
}

}  // namespace kestrova
