#include "tests/support/guest_sides.h"

#include "core/bus/bus.h"
#include "core/interp/interp.h"
#include "core/interp/interp_ld_view.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <tuple>
#include <unistd.h>
#include <vector>

namespace psx_test {

namespace {

struct Side {
  u32 pc;
  char kind; // T taken, N not taken, J jump (with target), S negative signed input
  u32 target;
  bool operator<(const Side &o) const {
    return pc != o.pc ? pc < o.pc : kind != o.kind ? kind < o.kind : target < o.target;
  }
};

std::set<Side> s_sides;
bool s_on = false;
// The translated run's block edges: from, to.
std::set<std::pair<u32, u32>> s_edges;
bool s_blocks = false;
u32 s_last = 0;
// The loads of the block it runs: how many, and which of them (their
// place and width) read a value with the top bit of its width set; kept
// by block with the count, so the check can match them to the block's
// loads.
u32 s_loads = 0;
std::vector<std::pair<u32, u32>> s_negative;
struct BlockLoad {
  u32 block, count, place, width;
  bool operator<(const BlockLoad &o) const {
    return std::tie(block, count, place, width) < std::tie(o.block, o.count, o.place, o.width);
  }
};
std::set<BlockLoad> s_block_loads;

void end_visit() {
  if (s_last)
    for (const auto &[place, width] : s_negative) s_block_loads.insert({s_last, s_loads, place, width});
  s_loads = 0;
  s_negative.clear();
}

// A signed load's value where reading it touches no device: RAM, the
// scratchpad, the ROM. Anything else counts as not seen.
bool loaded_negative(u32 addr, bool half) {
  const u32 phys = addr & 0x1FFFFFFFu;
  const u8 *p = nullptr;
  u32 word = 0;
  if (phys < 0x00800000u) {
    p = memory_get_ram_ptr() + (phys & PSX_RAM_MASK);
  } else if (phys - 0x1F800000u < PSX_SCRATCHPAD_SIZE) {
    p = memory_get_scratchpad_ptr() + (phys - 0x1F800000u);
  } else if (phys - 0x1FC00000u < PSX_BIOS_ROM_SIZE) {
    word = fetch_word_beyond_ram(phys);
    const u32 top = half ? (word >> ((phys & 2u) * 8u)) & 0xFFFFu : (word >> ((phys & 3u) * 8u)) & 0xFFu;
    return (top & (half ? 0x8000u : 0x80u)) != 0;
  } else {
    return false;
  }
  return (p[half ? 1 : 0] & 0x80u) != 0;
}

// One non-transfer instruction: a negative input it reads.
void note_plain(const u32 *gpr, u32 pc, u32 w) {
  const u32 op = w >> 26, rs = (w >> 21) & 31u, rt = (w >> 16) & 31u, fn = w & 63u;
  bool negative = false;
  if (op == 0x20 || op == 0x21)
    negative = loaded_negative(gpr[rs] + (u32)(s32)(s16)(w & 0xFFFFu), op == 0x21);
  else if (op == 0 && (fn == 0x03 || fn == 0x07))
    negative = (s32)gpr[rt] < 0;
  else if (op == 0 && fn == 0x1A)
    negative = (s32)gpr[rs] < 0 || (s32)gpr[rt] < 0;
  else
    return;
  if (negative) s_sides.insert({pc & 0x1FFFFFFFu, 'S', 0});
}

class Writer : public ::testing::EmptyTestEventListener {
  void OnTestStart(const ::testing::TestInfo &info) override {
    s_sides.clear();
    s_edges.clear();
    s_block_loads.clear();
    const char *file = info.file();
    s_on = std::getenv("XL_SIDES_DIR") && file &&
           (std::strstr(file, "tests/translated/game/") || std::strstr(file, "tests/translated/bios/"));
  }
  // Every test writes its record, an empty one too, so the merge can tell
  // a test that took nothing from one that did not run.
  void OnTestEnd(const ::testing::TestInfo &info) override {
    const char *dir = std::getenv("XL_SIDES_DIR");
    s_on = false;
    if (!dir) return;
    std::string name = std::string(info.test_suite_name()) + "." + info.name();
    for (char &c : name)
      if (c == '/') c = '_';
    const std::string path = std::string(dir) + "/" + name + ".txt";
    const std::string part = path + "." + std::to_string(getpid());
    FILE *f = std::fopen(part.c_str(), "w");
    if (!f) return;
    for (const Side &s : s_sides)
      if (s.kind == 'J')
        std::fprintf(f, "%08X J %08X\n", s.pc, s.target & 0x1FFFFFFFu);
      else
        std::fprintf(f, "%08X %c\n", s.pc, s.kind);
    for (const auto &[from, to] : s_edges) std::fprintf(f, "%08X E %08X\n", from, to);
    for (const BlockLoad &l : s_block_loads) std::fprintf(f, "%08X L %u %u %u\n", l.block, l.count, l.place, l.width);
    std::fclose(f);
    std::rename(part.c_str(), path.c_str());
  }
};

[[maybe_unused]] const bool s_registered = [] {
  ::testing::UnitTest::GetInstance()->listeners().Append(new Writer);
  return true;
}();

} // namespace

bool sides_recording() { return s_on; }

void sides_blocks(bool on) {
  end_visit();
  s_blocks = on && s_on;
  s_last = 0;
}

void sides_turn(u32 address) {
  if (!s_blocks) return;
  end_visit();
  const u32 at = address & 0x1FFFFFFFu;
  if (s_last) s_edges.insert({s_last, at});
  s_last = at;
}

void sides_load(u32 width, u32 value) {
  if (!s_blocks || !s_last) return;
  if (width < 4 && (value >> (8 * width - 1) & 1u)) s_negative.push_back({s_loads, width});
  ++s_loads;
}

void sides_note(const CPUState &cpu, u32 pc) {
  const u32 w = fetch_word(pc);
  const u32 op = w >> 26, rs = (w >> 21) & 31u, rt = (w >> 16) & 31u, fn = w & 63u;
  // The registers as this instruction reads them: with a delayed load of
  // kernel or ROM code that lands before it.
  u32 seen[32];
  std::memcpy(seen, cpu.gpr, sizeof seen);
  u32 due_rt = 0, due_value = 0;
  int in_slot = 0;
  const bool pending = interp_ld_delay_pending(&due_rt, &due_value, &in_slot) && due_rt;
  if (pending && !in_slot) seen[due_rt] = due_value;
  const s32 a = (s32)seen[rs], b = (s32)seen[rt];
  int taken = -1; // a conditional branch: its outcome
  int link = -1;  // the register a call writes before its slot runs
  switch (op) {
  case 0x01:
    taken = (rt & 1u) ? a >= 0 : a < 0;
    if ((rt & 0x1Eu) == 0x10) link = 31;
    break;
  case 0x04: if (rs != rt) taken = a == b; break;
  case 0x05: if (rs != rt) taken = a != b; break;
  case 0x06: taken = a <= 0; break;
  case 0x07: taken = a > 0; break;
  case 0x03: link = 31; break;
  case 0x02: break;
  case 0x00:
    if (fn == 0x08 || fn == 0x09) {
      if (rs != 31) s_sides.insert({pc & 0x1FFFFFFFu, 'J', seen[rs]});
      if (fn == 0x09) link = (int)((w >> 11) & 31u);
      break;
    }
    note_plain(seen, pc, w);
    return;
  default:
    note_plain(seen, pc, w);
    return;
  }
  if (taken >= 0) s_sides.insert({pc & 0x1FFFFFFFu, taken ? 'T' : 'N', 0});
  // The delay slot runs inside the transfer's step: with the link written,
  // and a load the transfer was the delay slot of landed.
  if (pending) seen[due_rt] = due_value;
  if (link > 0) seen[link] = pc + 8;
  note_plain(seen, pc + 4, fetch_word(pc + 4));
}

} // namespace psx_test
