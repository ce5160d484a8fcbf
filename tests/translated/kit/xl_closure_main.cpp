// xl_closure <image> [--list] <dir>...: the closure check over every
// translated file of the program (tests/translated/kit/xl_closure.h) against
// the BIOS image <image>; prints each finding and exits 1 when there is
// any. --list also prints every kernel number the tree calls, with the
// routine its slot names and its callers, and the run-time code it calls.
#include "tests/translated/kit/xl_closure.h"

#include "translated/kit/xl_tables.h"

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sstream>

int main(int argc, char **argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: xl_closure <image> [--list] <dir>...\n");
    return 2;
  }
  std::ifstream rom_file(argv[1], std::ios::binary);
  const std::vector<u8> rom((std::istreambuf_iterator<char>(rom_file)), std::istreambuf_iterator<char>());
  if (rom.size() != 0x80000u) {
    std::fprintf(stderr, "xl_closure: %s is no 512 KiB BIOS image\n", argv[1]);
    return 2;
  }
  bool list = false;
  std::vector<std::string> dirs;
  for (int i = 2; i < argc; ++i) {
    if (std::strcmp(argv[i], "--list") == 0)
      list = true;
    else
      dirs.push_back(argv[i]);
  }

  // The rows the program's collection gives.
  XlCollection c;
  xl_collect(xl_files, xl_files_count, c);
  xl_closure::Tables t;
  for (const PsxBiosDispatchEntry &r : c.bios) t.bios_rows.insert(r.key);
  t.bios_functions.insert(c.bios_functions.begin(), c.bios_functions.end());
  for (const PsxGameDispatchEntry &r : c.game) {
    t.game_rows.insert(r.address & 0x1FFFFFFFu);
    if (r.resume_pc == 0) t.game_functions.insert(r.address & 0x1FFFFFFFu);
  }
  t.slots = xl_closure::image_slots(rom);

  // What the kit cannot know: the register values, read from the sources.
  xl_closure::Scan scan;
  const std::vector<std::string> files = xl_lint::translated_files(dirs);
  for (const std::string &f : files) {
    std::ifstream in(f);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    // Rows that stand for bytes with no code are no routine to reach.
    for (size_t p = s.find("XL_BIOS_NO_CODE("); p != std::string::npos; p = s.find("XL_BIOS_NO_CODE(", p + 1))
      t.bios_no_code.insert((u32)std::stoul(s.substr(p + 16, 8), nullptr, 16));
    xl_closure::scan_source(s, f, scan);
  }

  u32 note_count = 0;
  const XlEdgeNote *notes = xl_edge_notes(&note_count);
  const std::vector<std::string> findings = xl_closure::check(t, notes, note_count, scan);
  for (const std::string &f : findings) std::printf("%s\n", f.c_str());
  if (list)
    for (const std::string &line : xl_closure::kernel_call_summary(t, scan)) std::printf("kernel call %s\n", line.c_str());
  size_t returned = 0;
  for (const xl_closure::Constant &k : scan.constants) returned += k.how == "returned in v0";
  std::printf("xl_closure: %zu files, %u transfer notes, %zu kernel calls, %zu register jumps, %zu register values "
              "stored, passed on or returned (%zu returned in v0), %zu findings\n",
              files.size(), note_count, scan.kernel_calls.size(), scan.jumps.size(), scan.constants.size(), returned,
              findings.size());
  if (note_count == 0) {
    std::printf("xl_closure: the program holds no transfer notes\n");
    return 1;
  }
  return findings.empty() ? 0 : 1;
}
