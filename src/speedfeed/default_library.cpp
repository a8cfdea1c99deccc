/*
 * Keeps the delivered material library as one table of text rows and joins them into the content
 * of a file. The rows are text, not numbers, so that details such as a missing leading zero or a
 * stray blank come through unchanged. Their field order is the one the library reader expects:
 * name, four speeds, chip load.
 */
#include "speedfeed/default_library.h"

#include "core/files.h"

namespace kestrova {

// The table is built on the first call and lives until the program ends, so the returned reference
// stays valid. The raw strings need the row delimiter: a name such as Stainless Steels(Fer) is
// followed by a quote, and that bracket and quote together would end a plain raw string. In the
// first row, 425 and 850 are the cutting speeds, 106 and 212 the tap speeds and .006 the chip
// load.
const std::vector<Text>& defaultLibraryLines() {
  // A quoted name, then the HSS speed, carbide speed, HSS tap speed, carbide
  // tap speed (feet per minute) and chip load per flute (inches), each after
  // a comma. The medium graphite row keeps the blank after its chip load.
  static const std::vector<Text> lines = {
      R"row("Wrought Aluminum Alloys",425,850,106,212,.006)row",
      R"row("Cast Aluminum Alloys",500,1000,62,125,.008)row",
      R"row("Die-Cast Aluminum Alloys",75,350,38,175,.002)row",
      R"row("Wrought Magnesium Alloys",600,1500,75,225,.007)row",
      R"row("Cast Magnesium Alloys",600,1500,75,225,.007)row",
      R"row("Brass",300,600,75,150,.0038)row",
      R"row("Bronze",200,500,100,250,.0029)row",
      R"row("Beryllium Copper",100,200,75,150,.0026)row",
      R"row("Tool Steels Type W",65,200,48,150,.0025)row",
      R"row("Tool Steels Type S",40,160,30,120,.0019)row",
      R"row("Tool Steels Type O",35,150,26,113,.0018)row",
      R"row("Tool Steels Type D",30,115,23,86,.0018)row",
      R"row("Tool Steels Type A",30,105,23,79,.0015)row",
      R"row("Tool Steels Type H(Chromium)",35,150,26,113,.0015)row",
      R"row("Tool Steels Type H(Tungsten)",30,130,23,98,.0013)row",
      R"row("Tool Steels Type H(Molybdenum)",30,105,23,79,.0014)row",
      R"row("Tool Steels Type L",50,225,38,169,.0018)row",
      R"row("Tool Steels Type P",45,200,34,150,.0021)row",
      R"row("Tool Steels Type M",30,120,23,90,.0019)row",
      R"row("Free Machining Stainless(Fer)",75,280,56,210,.0021)row",
      R"row("Free Machining Stainless(Aus)",58,225,43,169,.0019)row",
      R"row("Free Machining Stainless(Mar)",65,256,49,192,.002)row",
      R"row("Stainless Steels(Fer)",56,205,42,154,.0025)row",
      R"row("Stainless Steels(Aus)",38,135,29,101,.002)row",
      R"row("Stainless Steels(Mar)",30,125,22,94,.0019)row",
      R"row("Stainless Steels(Precip.Hard)",43,116,32,87,.0019)row",
      R"row("Gray Cast Iron",70,315,53,236,.0031)row",
      R"row("Malleable Iron",75,356,56,267,.0035)row",
      R"row("Ductile Iron",56,318,42,238,.0024)row",
      R"row("Low Carbon Steels",75,281,56,211,.0027)row",
      R"row("Free Machining Steels",100,325,75,244,.0025)row",
      R"row("Nickel Alloys",20,75,15,56,.0008)row",
      R"row("Titanium",68,225,34,113,.0012)row",
      R"row("Titanium Alpha Alloys",38,150,19,75,.0011)row",
      R"row("Titanium Beta Alloys",20,75,15,56,.0001)row",
      R"row("Graphite-High Abrasivity",210,412.5,33.75,93.75,.008)row",
      R"row("Graphite-Medium Abrasivity",255,435,41.25,108.75,.012 )row",
      R"row("Graphite-Low Abrasivity",297.25,492.5,52.5,131.25,.0154)row",
  };
  return lines;
}

// Ends the last row like the others, so a record appended later starts on a line of its own.
Text defaultLibraryFile() {
  Text file;
  for (const Text& line : defaultLibraryLines()) {
    file += line;
    file += kCrLf;
  }
  return file;
}

}  // namespace kestrova
