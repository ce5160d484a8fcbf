/*
 * Brings the overlay capture code into a started state and exposes the evidence bitmaps and RAM it
 * works with. A CaptureStore wipes that process-wide state, directs capture to a temporary folder
 * and feeds one DMA sector; a test then marks words, triggers capture and compares the files
 * written.
 */
#include "tests/overlay/capture_fixture.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/interp/fntrace.h"
#include "core/hooks/overlay_capture/overlay_capture.h"
#include "overlay/capture/capture.h"
#include "overlay/capture/capture_parts.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace fs = std::filesystem;

namespace capture_test {

void mark_exec(u32 a) {
  // One bit stands for a 4-byte word, so an element spans 128 bytes: address 0x1084 sets bit 1 of
  // element 33.
  g_dirty_ram_exec_pc_bitmap[a >> 7] |= 1u << ((a >> 2) & 31);
  g_dirty_ram_exec_page_bitmap[a >> 17] |= 1u << ((a >> 12) & 31);
}
void mark_dispatch(u32 a) { g_dirty_ram_dispatch_pc_bitmap[a >> 7] |= 1u << ((a >> 2) & 31); }
bool exec_marked(u32 a) { return (g_dirty_ram_exec_pc_bitmap[a >> 7] >> ((a >> 2) & 31)) & 1u; }

void clear_evidence() {
  memset(g_dirty_ram_exec_pc_bitmap, 0, sizeof g_dirty_ram_exec_pc_bitmap);
  memset(g_dirty_ram_dispatch_pc_bitmap, 0, sizeof g_dirty_ram_dispatch_pc_bitmap);
  memset(g_dirty_ram_exec_page_bitmap, 0, sizeof g_dirty_ram_exec_page_bitmap);
}

void fill_pattern(u32 offset, u32 size) {
  u8 *ram = memory_get_ram_ptr();
  for (u32 i = 0; i < size; i++) ram[offset + i] = (u8)((offset + i) * 7u + 3u);
}

std::vector<std::string> history_files(const fs::path &latest) {
  std::vector<std::string> names;
  fs::path dir = latest;
  dir += ".d";
  if (fs::is_directory(dir))
    for (const auto &e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
  // Directory iteration has no fixed order, so sorting makes the list comparable.
  std::sort(names.begin(), names.end());
  return names;
}

std::vector<std::string> lines_of(const fs::path &file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

CaptureStore::CaptureStore() {
  static CPUState cpu;
  fntrace_mark_game_started(&cpu);
  clear_evidence();
  memset(memory_get_ram_ptr(), 0, CAPTURE_RAM_SIZE);
  overlay_capture_attach();
  overlay_capture_set_path(latest().c_str());
  overlay_capture_set_enabled(1);
  static const u8 kSector[4] = {1, 2, 3, 4};
  overlay_capture_on_dma(0x1F0000u, sizeof kSector, kSector); // activates the store
}

CaptureStore::~CaptureStore() {
  // The destructor body runs before dir_ is destroyed, so pending writes finish while the
  // temporary folder still exists.
  preserve_writer_drain();
  overlay_capture_hooks_install(nullptr);
}

} // namespace capture_test
