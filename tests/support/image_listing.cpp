#include "tests/support/image_listing.h"

#include "tests/support/test_env.h"
#include "tools/bios_image/mips_encoder.h"
#include "tools/bios_image/rom_image.h"

#include <map>
#include <string>
#include <vector>

namespace psx_test {

MipsProgram image_listing(uint32_t address) {
  static std::map<uint32_t, MipsProgram> s_assembled;
  if (auto it = s_assembled.find(address); it != s_assembled.end()) return it->second;
  RomImage::Layout layout;
  layout.add_sources(PSX_ROM_SOURCE_DIR);
  MipsProgram out;
  out.error = "no listing of the image's sources runs from this address";
  for (const RomImage::Listing &l : layout.listings()) {
    if (l.address != address) continue;
    // The linker puts .text on a 16-byte boundary: pad up to the address.
    std::string source = ".set noreorder\n.set noat\n.text\n.space " + std::to_string(address & 15u) + "\n";
    std::vector<RomImage::AsmLine> lines;
    for (const std::string &line : l.lines) source += line + "\n", lines.push_back({line, l.origin});
    TempDir dir;
    write_file(dir / "listing.s", source);
    out = assemble_mips(dir / "listing.s", address & ~15u);
    const size_t skip = (address & 15u) / 4, n = RomImage::assemble(lines, address).size();
    // The linked text ends on a 16-byte boundary too: only padding may follow
    // the words the image's own assembler counts.
    if (out.error.empty() && out.words.size() < skip + n) out.error = l.origin + ": the assembler gave fewer words";
    for (size_t i = skip + n; out.error.empty() && i < out.words.size(); ++i)
      if (out.words[i]) out.error = l.origin + ": the assembler gave more words than the image holds";
    if (out.error.empty()) out.words = std::vector<uint32_t>(out.words.begin() + skip, out.words.begin() + skip + n);
    break;
  }
  return s_assembled[address] = out;
}

} // namespace psx_test
