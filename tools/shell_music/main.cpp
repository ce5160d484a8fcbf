// Writes the music player's image source:
//   shell_music_data <source file>
#include "tools/shell_music/music_source.h"

#include <cstdio>
#include <exception>
#include <fstream>

int main(int argc, char **argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <source file>\n", argv[0]);
    return 2;
  }
  try {
    // The whole text is built before the file is opened, so a throw here leaves an existing file
    // as it was.
    const std::string text = shell_music::music_source();
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << text;
    // Flushing first lets the check below see write errors that would otherwise still sit in the
    // buffer.
    out.flush();
    if (!out) {
      std::fprintf(stderr, "shell_music_data: %s cannot be written\n", argv[1]);
      return 1;
    }
  } catch (const std::exception &e) {
    std::fprintf(stderr, "shell_music_data: %s\n", e.what());
    return 1;
  }
  return 0;
}
