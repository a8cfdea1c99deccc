// Catches the About box taking a registry value that does not fit its buffer,
// or a value that is no text, for the system information program's path.
//
// How the About box reads a registry value: what counts as found, and what
// text a found value gives.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "runner/headless_host.h"
#include "shell/about_box.h"

namespace kestrova {
namespace {

// A registry holding one value of any type under the tool's first location.
class OneValueHost : public scenario::HeadlessHost {
 public:
  // Handed out unchanged by registryData; left empty, it stands for a missing value.
  std::optional<RegistryValue> value;
  std::optional<RegistryValue> registryData(const std::string& key, const std::string& valueName) override {
    // The key is matched as one joined string, though the test passes root and subkey to
    // GetKeyValue apart.
    if (key == "HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Shared Tools\\MSINFO" && valueName == "PATH") return value;
    return std::nullopt;
  }
};

constexpr unsigned long kDword = 4;

// found and text are held separately, since a value can be found and still give no text.
struct ValueCase {
  const char* what;
  std::optional<RegistryValue> stored;
  bool found;
  Text text;
  friend std::ostream& operator<<(std::ostream& o, const ValueCase& c) { return o << c.what; }
};

class RegistryValueRead : public ::testing::TestWithParam<ValueCase> {};

TEST_P(RegistryValueRead, FindsWhatFitsTheBufferAndTakesOnlyStrings) {
  const ValueCase& c = GetParam();
  OneValueHost host;
  host.value = c.stored;
  App app(host);
  Form6& about = app.load<Form6>();
  // Starts filled so that a read which leaves the caller's text untouched fails, even in the cases
  // where nothing is found.
  Text text = "left over";
  EXPECT_EQ(about.GetKeyValue("HKEY_LOCAL_MACHINE", "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO", "PATH", text),
            c.found);
  EXPECT_EQ(text, c.text);
}

// One short of the limit of 1024 bytes: 1023 characters and the zero make 1024 and fit, 1024 and
// the zero make 1025 and do not, 1024 without a zero fit and come back whole.
const Text k1023(1023, 'x');

INSTANTIATE_TEST_SUITE_P(Cases, RegistryValueRead,
                         ::testing::Values(ValueCase{"missing", std::nullopt, false, ""},
                                           ValueCase{"a string loses its ending zero",
                                                     RegistryValue{kRegistryString, Text("/usr/bin/hardinfo\0", 18)},
                                                     true, "/usr/bin/hardinfo"},
                                           ValueCase{"the empty string", RegistryValue{kRegistryString, Text(1, '\0')},
                                                     true, ""},
                                           ValueCase{"1023 characters and the zero fill the buffer",
                                                     RegistryValue{kRegistryString, k1023 + '\0'}, true, k1023},
                                           ValueCase{"1024 characters and the zero do not fit",
                                                     RegistryValue{kRegistryString, k1023 + "x" + '\0'}, false, ""},
                                           ValueCase{"1024 characters stored without a zero fit",
                                                     RegistryValue{kRegistryString, k1023 + "x"}, true, k1023 + "x"},
                                           ValueCase{"a number is found but gives no text",
                                                     RegistryValue{kDword, Text("\x06\0\0\0", 4)}, true, ""}));

}  // namespace
}  // namespace kestrova
