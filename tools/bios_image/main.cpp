// Builds the BIOS image from its sources:
//   bios_image <source folder> <image file> <identity header>
// Both outputs are replaced only when their bytes change, so an unchanged
// image does not rebuild what includes the header.
#include "tools/bios_image/rom_image.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

static void write_if_changed(const fs::path &p, const std::string &bytes) {
  {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream old;
    old << in.rdbuf();
    if (in.is_open() && old.str() == bytes) return;
  }
  if (!p.parent_path().empty()) fs::create_directories(p.parent_path());
  const fs::path tmp = p.string() + ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), (std::streamsize)bytes.size());
    out.flush();
    if (!out) throw std::runtime_error(tmp.string() + ": cannot be written");
  }
  fs::rename(tmp, p);
}

int main(int argc, char **argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <source folder> <image file> <identity header>\n", argv[0]);
    return 2;
  }
  try {
    RomImage::Layout layout;
    layout.add_sources(argv[1]);
    const std::vector<uint8_t> image = layout.build();
    write_if_changed(argv[2], std::string(image.begin(), image.end()));
    write_if_changed(argv[3], RomImage::identity_header(RomImage::identity_of(image)));
  } catch (const std::exception &e) {
    std::fprintf(stderr, "bios_image: %s\n", e.what());
    return 1;
  }
  return 0;
}
