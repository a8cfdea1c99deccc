#include "shell/notice_window.h"

#include "core/files.h"
#include "core/services.h"
#include "speedfeed/default_library.h"

namespace kestrova {
namespace {

// The read-me up to the default library, which follows it row by row.
const char* const kBeforeLibrary[] = {
    "Kestrova '99\xAE ",
    "",
    "Welcome to the newest release of Kestrova '99, the shop calculators for the working",
    "machinist. This version brings many new features, and every page has been given a",
    "neater, easier to use interface.",
    "",
    "",
    "1) A text editor is now included as the default file editor: the Editor command of",
    "   the Main Menu starts it. Use it to:",
    "      - open and change the Speed/Feed data files and the NC listings",
    "      - search for and replace text",
    "      - print any file",
    "",
    "",
    "2) Universal Angle Head Calculations!!!",
    "   Linearize a canned drilling cycle for a universal angle head: fill in the known",
    "   data, and the page works out the tool axis angles, the pivot point and the code.",
    "",
    "3) 4th Axis Rotary Positioning Calculations!!!!",
    "   Get X,Y,Z,B or X,Y,Z,A positions for a rotary axis from your CL coordinates.",
    "",
    "4) !!! CONVERSIONS PAGE!!!",
    "   One page of two-way conversions: lengths, speeds, forces, volumes, power,",
    "   pressures, angles, tape lengths, temperatures and polar / XY coordinates.",
    "",
    "5) The Tapping Speed/Feed page has been update to give you the option of entering the",
    "   pitch in either mm or inch units.",
    "",
    "6)  A New Material Database Management Page!!! ",
    "   The material library material.ini can now be customised: add, update or remove",
    "   materials on the Material Database page. The file lies in the program's folder;",
    "   keep a backup copy of it in a safe place.",
    "The entire default \"material.ini\" file is included below for reference.",
    "",
};

// The read-me after the default library.
const char* const kAfterLibrary[] = {
    "",
    "   Tool diameters can be entered in inch or millimetre units: type one and press",
    "   Enter, and the other field is filled in for you.",
    "",
    "   Feed rates are now ouput in IPM, mmPM, IPR, and mmPR",
    "",
    "7) You can now save the calculated Speed/Feed settings to a file for reference.",
    "   The data file shown in the view window can be printed from its File menu.",
    "",
    "   Mill_Drill.SFD ---------------------- Milling & Drilling Speed/Feed Data File",
    "   Turn.SFD ----------------------------Turning Speed/Feed Data File",
    "   Tap.SFD ---------------------------- Tapping Speed/Feed Data File",
    "",
    "8) ALL Speed & Feed functions are available at the same time now.",
    "   The Speed/Feed pages stay open side by side, and each one can be minimised.",
    "",
    "9) A Reverse Look-Up feature has been added to calculate the actual",
    "   surface speed and chip load from the spindle speed and feed in use.",
    "",
    "10) Metric Drill and Metric Tap Drill Charts have been added",
    "    to the Reference Data page.",
    "",
    "11) \"Copy to Clipboard\" commands have been added to the",
    "    Bolt Circle, Lathe Drilling, Reference Data and Help pages.",
    "",
    "12) The path problems with the Editor and Calculator functions",
    "    have been corrected.",
    "",
    "13) An EXIT command has been included in the Main Menu.",
    "    It closes every page and ends the program at once.",
    "",
    "",
    "",
    "Be Productive and ENJOY IT!!",
};

}  // namespace

// Builds the text afresh on each call, going through the three sources in reading order. The
// wording that leads into the library stands at the end of the first table, so the order of the
// loops matters.
Text readMeText() {
  Text text;
  // Takes a Text, so the plain C strings of the two tables are converted on each call, while
  // library rows pass as they are. An empty table entry adds its line end alone, which makes a
  // blank line.
  auto add = [&](const Text& line) {
    text += line;
    text += kCrLf;
  };
  for (const char* line : kBeforeLibrary) add(line);
  // Rows go in exactly as material.ini holds them, quotes and commas included.
  for (const Text& line : defaultLibraryLines()) add(line);
  for (const char* line : kAfterLibrary) add(line);
  return text;
}

Form7::Form7(App& app) : Form(app, "Form7") {
  design()
      .caption("Important!!")
      .clientSize(7800, 4890)
      .backColor(colors::kGrey)
      .minButton(false)
      .icon("common/kestrova.svg");
  Command1.Click = [this] { Command1_Click(); };
  Command2.Click = [this] { Command2_Click(); };
  Command4.Click = [this] { Command4_Click(); };
}

void Form7::Form_Load() { place(Placement::TopCentre); }

void Form7::Command1_Click() { close(); }

// Copies the whole text, whatever part is selected; the box is locked, so this is the text it was
// filled with.
void Form7::Command2_Click() { clipboardCopy(app(), Text1.text()); }

// Prints from the same box, so paper and clipboard get the same text.
void Form7::Command4_Click() { plainTextPrint(app(), Text1.text()); }

}  // namespace kestrova
