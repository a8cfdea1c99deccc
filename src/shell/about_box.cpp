#include "shell/about_box.h"

#include "core/files.h"
#include "core/services.h"
#include "core/version.h"

namespace kestrova {
namespace {

const char* const kLocalMachine = "HKEY_LOCAL_MACHINE";
// Where the system information tool is registered: its full file name, or
// else the folder that holds MSINFO32.EXE.
const char* const kSysInfoKey = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
const char* const kSysInfoValue = "PATH";
const char* const kSysInfoLocationKey = "SOFTWARE\\Microsoft\\Shared Tools Location";
const char* const kSysInfoLocationValue = "MSINFO";

// The buffer a registry value is read into, in bytes.
constexpr std::size_t kValueBuffer = 1024;

}  // namespace

Form6::Form6(App& app) : Form(app, "Form6") {
  design()
      .clientSize(5940, 4410)
      .border(Border::FixedDialog)
      .minButton(false)
      .showInTaskbar(false)
      .icon("common/kestrova.svg");
  // The white line is laid first, so the grey one lies on top of it.
  Line1.add(line("Line1", 1).points(240, 2880, 5800, 2880).width(2).foreColor(colors::kWhite));
  Line1.add(line("Line1", 0).points(240, 2880, 5800, 2880).foreColor(colors::kMidGrey));
  cmdOK.Click = [this] { cmdOK_Click(); };
  cmdSysInfo.Click = [this] { cmdSysInfo_Click(); };
}

void Form6::Form_Load() {
  place(Placement::ScreenCentre);
  setCaption(Text("About ") + kAppTitle);
  lblVersion.setCaption("Version " + wholeText(kVersionMajor) + "." + wholeText(kVersionMinor) + "." +
                        wholeText(kVersionRevision));
  lblTitle.setCaption(Text(kAppTitle) + " \xA9 1999");
}

void Form6::cmdOK_Click() { close(); }

void Form6::cmdSysInfo_Click() { StartSysInfo(); }

void Form6::StartSysInfo() {
  try {
    Text path;
    if (GetKeyValue(kLocalMachine, kSysInfoKey, kSysInfoValue, path)) {
      // The registered file name is started as it stands.
    } else if (GetKeyValue(kLocalMachine, kSysInfoLocationKey, kSysInfoLocationValue, path)) {
      if (!fileExists(path + "\\MSINFO32.EXE")) fail();
      path += "\\MSINFO32.EXE";
    } else {
      fail();
    }
    app().host().startProgram(path);
    return;
  } catch (const StepFailure&) {
  }
  plainMessageBox(app(), "System Information Is Unavailable At This Time");
}

bool Form6::GetKeyValue(const std::string& root, const std::string& keyName, const std::string& valueName,
                        Text& result) {
  // Opening the key and querying the value are one read of the registry; a
  // key that cannot be opened and a value it lacks are both not found, and
  // so is a value too long for the buffer.
  std::optional<RegistryValue> value = app().host().registryData(root + "\\" + keyName, valueName);
  if (!value || value->data.size() > kValueBuffer) {
    result.clear();
    return false;
  }
  Text text = value->data;
  if (!text.empty() && text.back() == '\0') text.pop_back();
  // A value of another type holds no text that names a program.
  result = value->type == kRegistryString ? text : Text();
  return true;
}

}  // namespace kestrova
