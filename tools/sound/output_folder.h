#pragma once
// The one argument of the sound tools: the folder to write into.
#include <cstdio>
#include <string>

// The output folder with a trailing '/', or empty (after a usage line) when the arguments are
// not one folder.
inline std::string OutputFolder(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return {};
  }
  return std::string(argv[1]) + "/";
}
