// Windows-1252, the program's character set. Texts stay single-byte inside
// the program (fields, files, data); they are converted only where they meet
// the desktop (the toolkit, the clipboard, the printer).
#pragma once

#include <string>
#include <string_view>

namespace kestrova {

// The Unicode code point of one Windows-1252 byte.
char32_t fromCp1252(unsigned char byte);

// The Windows-1252 byte of a code point, or '?' when the set has none.
char toCp1252(char32_t codePoint);

}  // namespace kestrova
