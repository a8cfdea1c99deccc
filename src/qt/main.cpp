// Kestrova '99 on the Linux desktop.
#include "qt/program.h"

int main(int argc, char** argv) { return kestrova::qt::runProgram(argc, argv); }
