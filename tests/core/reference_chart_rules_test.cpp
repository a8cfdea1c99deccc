// Catches a value typed wrong into a reference chart, and a chart line that is
// not ended by CR LF or holds a character that does not print.
//
// The reference charts held against the rules they are drawn from: each
// punched-tape row is the code of its character, each decimal value of the
// fractional and metric drill charts is its size rounded half up, the APT
// words read down the columns in character-code order. A value typed wrong
// into a chart breaks its rule here.
#include "reference/reference_chart_texts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace kestrova {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  for (std::size_t end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2) {
    lines.push_back(text.substr(at, end - at));
  }
  return lines;
}

std::string trimmed(const std::string& s) {
  const std::size_t first = s.find_first_not_of(' ');
  return first == std::string::npos ? "" : s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The punch pattern of a row: channels 8 to 4, the feed hole, channels 3 to 1.
std::string pattern(const std::set<int>& channels) {
  std::string p = "|";
  for (int c : {8, 7, 6, 5, 4}) p += channels.count(c) ? 'O' : '-';
  p += '.';
  for (int c : {3, 2, 1}) p += channels.count(c) ? 'O' : '-';
  return p + "|";
}

// The chart's lines, one by one, against the lines worked out.
void expectLines(const std::string& chart, const std::vector<std::string>& expected) {
  const std::vector<std::string> lines = linesOf(chart);
  EXPECT_EQ(lines.size(), expected.size());
  for (std::size_t i = 0; i < std::min(lines.size(), expected.size()); ++i) {
    EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
  }
}

int holes(const std::string& pattern) { return static_cast<int>(std::count(pattern.begin(), pattern.end(), 'O')); }

struct ChartCase {
  const char* name;
  const char* text;
  friend std::ostream& operator<<(std::ostream& o, const ChartCase& c) { return o << c.name; }
};

class EveryChart : public ::testing::TestWithParam<ChartCase> {};

TEST_P(EveryChart, IsPrintableAsciiAndTabsWithEveryLineEndedByCrLf) {
  const std::string text = GetParam().text;
  ASSERT_GE(text.size(), 2u);
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n");
  for (std::size_t i = 0; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c == '\r') {
      EXPECT_EQ(text[i + 1], '\n') << "a lone CR at " << i;
    } else if (c == '\n') {
      EXPECT_EQ(text[i - 1], '\r') << "a lone LF at " << i;
    } else {
      EXPECT_TRUE(c == '\t' || (c >= 32 && c < 127)) << "character " << int(c) << " at " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Charts, EveryChart,
    ::testing::Values(ChartCase{"milling", kMillingGCodeChart}, ChartCase{"turning", kTurningGCodeChart},
                      ChartCase{"M-codes", kMCodeChart}, ChartCase{"ISO", kIsoTapeChart},
                      ChartCase{"EIA", kEiaTapeChart}, ChartCase{"APT", kAptWordChart},
                      ChartCase{"letter", kLetterDrillChart}, ChartCase{"number", kNumberDrillChart},
                      ChartCase{"fractional", kFractionalChart}, ChartCase{"metric", kMetricDrillChart},
                      ChartCase{"inch tap", kInchTapDrillChart}, ChartCase{"coarse", kMetricCoarseTapDrillChart},
                      ChartCase{"fine", kMetricFineTapDrillChart}));

// ISO: channels 1 to 7 the bits of the character's ASCII code, channel 8
// making the count of holes even.
TEST(TapeCharts, IsoRowsPunchTheAsciiCodeOfTheirCharacterWithEvenParity) {
  const std::map<std::string, int> named = {{"DEL", 127},     {"NUL", 0}, {"BS", 8}, {"HT", 9},
                                            {"LF OR NL", 10}, {"CR", 13}, {"SP", 32}};
  const std::vector<std::string> lines = linesOf(kIsoTapeChart);
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[0], "O = HOLE, - = NO HOLE");
  EXPECT_EQ(lines[1], "\t");
  std::set<std::string> seen;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::size_t tab = lines[i].find('\t');
    ASSERT_EQ(tab, 11u) << lines[i];
    const std::string punched = lines[i].substr(0, tab);
    const std::string label = trimmed(lines[i].substr(tab + 1));
    ASSERT_FALSE(label.empty()) << lines[i];
    const int code = named.count(label) ? named.at(label) : static_cast<unsigned char>(label[0]);
    ASSERT_TRUE(named.count(label) || label.size() == 1) << lines[i];
    std::set<int> channels;
    for (int bit = 0; bit < 7; ++bit) {
      if (code >> bit & 1) channels.insert(bit + 1);
    }
    if (channels.size() % 2) channels.insert(8);
    EXPECT_EQ(punched, pattern(channels)) << "row " << label;
    EXPECT_TRUE(seen.insert(punched).second) << "pattern twice: " << punched;
  }
}

// EIA: digits in channels 1, 2, 3, 4 (values 1, 2, 4, 8), 0 in channel 6;
// A to I add channels 6 and 7 to the digits 1 to 9, J to R channel 7, S to Z
// channel 6 to the digits 2 to 9; channel 5 makes the count of holes odd.
// The special rows keep the odd count too, all but BLANK.
TEST(TapeCharts, EiaRowsFollowTheChannelRulesWithOddParity) {
  auto digit = [](int d) {
    std::set<int> channels;
    for (int c = 1; c <= 4; ++c) {
      if (d >> (c - 1) & 1) channels.insert(c);
    }
    return channels;
  };
  std::map<std::string, std::set<int>> expected = {{"0", {6}}};
  for (int d = 1; d <= 9; ++d) expected[std::to_string(d)] = digit(d);
  for (int i = 0; i < 9; ++i) {
    expected[std::string(1, char('A' + i))] = digit(i + 1);
    expected[std::string(1, char('A' + i))].insert({6, 7});
    expected[std::string(1, char('J' + i))] = digit(i + 1);
    expected[std::string(1, char('J' + i))].insert(7);
  }
  for (int i = 0; i < 8; ++i) {
    expected[std::string(1, char('S' + i))] = digit(i + 2);
    expected[std::string(1, char('S' + i))].insert(6);
  }
  for (auto& [label, channels] : expected) {
    if (channels.size() % 2 == 0) channels.insert(5);
  }

  const std::vector<std::string> lines = linesOf(kEiaTapeChart);
  ASSERT_GT(lines.size(), 2u);
  EXPECT_EQ(lines[0], "O = HOLE, - = NO HOLE");
  EXPECT_EQ(lines[1], "");
  std::set<std::string> seen;
  std::size_t checked = 0;
  for (std::size_t i = 2; i < lines.size(); ++i) {
    const std::size_t tab = lines[i].find('\t');
    ASSERT_NE(tab, std::string::npos) << lines[i];
    // Only the first row has no blank before its tab.
    EXPECT_EQ(lines[i].substr(0, tab).size(), i == 2 ? 11u : 12u) << lines[i];
    const std::string punched = lines[i].substr(0, 11);
    const std::string label = trimmed(lines[i].substr(tab + 1));
    if (auto it = expected.find(label); it != expected.end()) {
      EXPECT_EQ(punched, pattern(it->second)) << "row " << label;
      ++checked;
    }
    EXPECT_EQ(holes(punched) % 2, label == "BLANK" ? 0 : 1) << "row " << label;
    EXPECT_TRUE(seen.insert(punched).second) << "pattern twice: " << punched;
  }
  EXPECT_EQ(checked, expected.size()) << "a digit or letter row is missing";
}

// n/64 in lowest terms and its value rounded half up to five decimals,
// without the leading zero; a tab closes every line but the last.
TEST(DrillCharts, FractionalValuesAreTheSixtyFourthsRoundedHalfUp) {
  std::vector<std::string> expected;
  for (int n = 1; n < 64; ++n) {
    int num = n, den = 64;
    while (num % 2 == 0) num /= 2, den /= 2;
    char line[32];
    std::snprintf(line, sizeof line, "%d/%d\t.%05d%s", num, den, (n * 15625 + 5) / 10, n < 63 ? "\t" : "");
    expected.push_back(line);
  }
  expectLines(kFractionalChart, expected);
}

// 0.5 mm to 25 mm in half millimetres, without 11 mm; each in inches rounded
// half up to four decimals, without the leading zero.
TEST(DrillCharts, MetricSizesAreTheirMillimetresInInchesRoundedHalfUp) {
  std::vector<std::string> expected;
  for (int halves = 1; halves <= 50; ++halves) {
    if (halves == 22) continue;
    char size[16];
    if (halves == 1) {
      std::snprintf(size, sizeof size, ".5");
    } else {
      std::snprintf(size, sizeof size, halves % 2 ? "%d.5" : "%d.", halves / 2);
    }
    // halves / 2 / 25.4 inches, in ten-thousandths: halves * 100000 / 508.
    char line[32];
    std::snprintf(line, sizeof line, "%smm\t.%04d", size, (halves * 100000 + 254) / 508);
    expected.push_back(line);
  }
  expectLines(kMetricDrillChart, expected);
}

// Read down column 1, then column 2 and so on, the words come in ascending
// character-code order, each once; the bars stand in the same places on
// every row.
TEST(AptWordChart, WordsReadDownTheColumnsInCharacterCodeOrder) {
  const std::vector<std::string> lines = linesOf(kAptWordChart);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.back(), std::string(27, ' '));
  std::vector<std::vector<std::string>> columns(6);
  for (std::size_t r = 0; r + 1 < lines.size(); ++r) {
    const std::string& row = lines[r];
    for (std::size_t c = 0; c < 6; ++c) {
      const std::size_t bar = 1 + 10 * c;
      if (c == 5 &&
          (row.size() <= bar || row[bar] != '|' || row.find_first_not_of(' ', bar + 1) == std::string::npos)) {
        break;
      }
      ASSERT_GT(row.size(), bar + 1) << "row " << r + 1;
      ASSERT_EQ(row[bar], '|') << "row " << r + 1;
      const std::string word = trimmed(row.substr(bar + 1, c < 5 ? 9 : 8));
      ASSERT_GE(word.size(), 2u) << "row " << r + 1 << " column " << c + 1;
      ASSERT_LE(word.size(), 6u) << "row " << r + 1 << " column " << c + 1;
      columns[c].push_back(word);
    }
  }
  std::vector<std::string> words;
  for (const auto& column : columns) words.insert(words.end(), column.begin(), column.end());
  EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
  EXPECT_TRUE(std::adjacent_find(words.begin(), words.end()) == words.end()) << "a word stands twice";
  EXPECT_EQ(words.front(), "2DCALC");
  EXPECT_EQ(words.back(), "ZXVIEW");
}

}  // namespace
}  // namespace kestrova
