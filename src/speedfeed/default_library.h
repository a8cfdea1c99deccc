// The material library as it is delivered: the material.ini a new user
// starts with. The installed default file and the notice window's read-me
// text both come from this one table.
#pragma once

#include <vector>

#include "core/numbers.h"

namespace kestrova {

// The delivered library's record lines in library order, each exactly as
// the file holds it, without its line end.
const std::vector<Text>& defaultLibraryLines();

// The whole delivered material.ini: every record line ended by CR LF, and
// nothing after the last one.
Text defaultLibraryFile();

}  // namespace kestrova
