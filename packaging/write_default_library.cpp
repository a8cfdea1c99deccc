// Build-time tool: writes the material library as it is delivered.
//   kestrova-default-library OUT/material.ini
#include <cstdio>
#include <fstream>

#include "speedfeed/default_library.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUT/material.ini\n", argv[0]);
    return 2;
  }
  const kestrova::Text file = kestrova::defaultLibraryFile();
  std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
  out.write(file.data(), static_cast<std::streamsize>(file.size()));
  out.close();
  if (!out) {
    std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[1]);
    return 1;
  }
  return 0;
}
