// The decoded-instruction cache: code that changes after it ran is run as
// it now stands, whoever changed it.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "tests/core/interp/interp_fixture.h"

#include <cstring>

namespace core_test {
namespace {

using InterpDecode = InterpTest;

constexpr u32 kProg = 0x80100000u, kStop = 0x80104000u;
constexpr u32 kAddiuV0 = 0x24020000u; // addiu v0, zero, imm

TEST_F(InterpDecode, AStoreOverAnInstructionThatRanIsSeenTheNextTimeItRuns) {
  load_program("patch_self.s", kProg);
  const u32 patched = kProg + 8; // after move and li
  cpu.gpr[4] = patched;
  cpu.gpr[5] = 0x24420100u; // addiu v0, v0, 0x100
  cpu.gpr[31] = kStop;
  interp_run_to(&cpu, kProg, kStop, 100);
  EXPECT_EQ(cpu.gpr[2], 0x101u);
  EXPECT_EQ(psx_le_get32(memory_get_ram_ptr() + (patched & PSX_RAM_MASK)), 0x24420100u);
}

// Each writer of RAM that can put code there: a CPU or DMA store through the
// bus, a host copy reported as code (mods, replays), a savestate's RAM.
TEST_F(InterpDecode, CodeRewrittenAfterItRanIsDecodedAgain) {
  struct Case {
    const char *writer;
    void (*write)(u32 address, u32 word);
  } cases[] = {
      {"bus store", [](u32 a, u32 w) { psx_write_word(a, w); }},
      {"host copy reported as code",
       [](u32 a, u32 w) {
         psx_le_put32(memory_get_ram_ptr() + (a & PSX_RAM_MASK), w);
         dirty_ram_mark_executable_range(a & PSX_RAM_MASK, 4);
       }},
      {"host write",
       [](u32 a, u32 w) {
         psx_le_put32(memory_get_ram_ptr() + (a & PSX_RAM_MASK), w);
         dirty_ram_note_host_write(a & PSX_RAM_MASK, 4);
       }},
      {"savestate RAM",
       [](u32 a, u32 w) {
         psx_le_put32(memory_get_ram_ptr() + (a & PSX_RAM_MASK), w);
         overlay_watch_invalidate_after_ram_restore();
       }},
  };
  u32 imm = 2;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.writer);
    load_program("set_v0.s", kProg);
    cpu.gpr[31] = kStop;
    interp_run_to(&cpu, kProg, kStop, 100);
    ASSERT_EQ(cpu.gpr[2], 1u);
    c.write(kProg, kAddiuV0 | imm);
    cpu.gpr[31] = kStop;
    interp_run_to(&cpu, kProg, kStop, 100);
    EXPECT_EQ(cpu.gpr[2], imm) << "the new word ran";
    // Through another segment the same word is the same code.
    cpu.gpr[31] = kStop;
    interp_run_to(&cpu, kProg | 0x20000000u, kStop, 100);
    EXPECT_EQ(cpu.gpr[2], imm);
    ++imm;
  }
}

// A word handed in that RAM does not hold runs, and leaves no trace of
// itself for the code RAM holds there.
TEST_F(InterpDecode, AWordRunAsideDoesNotStandInForTheWordInRam) {
  load_program("set_v0.s", kProg);
  u32 next = 0;
  exec_one_fetched(&cpu, kProg, kAddiuV0 | 7u, &next);
  EXPECT_EQ(cpu.gpr[2], 7u);
  cpu.gpr[31] = kStop;
  interp_run_to(&cpu, kProg, kStop, 100);
  EXPECT_EQ(cpu.gpr[2], 1u);
}

// ...nor for code rewritten around the bus after it ran: the new word runs.
TEST_F(InterpDecode, AWordRunAsideOverRewrittenCodeLeavesTheNewWordToRun) {
  load_program("set_v0.s", kProg);
  cpu.gpr[31] = kStop;
  interp_run_to(&cpu, kProg, kStop, 100);
  ASSERT_EQ(cpu.gpr[2], 1u);
  psx_le_put32(memory_get_ram_ptr() + (kProg & PSX_RAM_MASK), kAddiuV0 | 5u);
  dirty_ram_note_host_write(kProg & PSX_RAM_MASK, 4);
  u32 next = 0;
  exec_one_fetched(&cpu, kProg, kAddiuV0 | 7u, &next);
  EXPECT_EQ(cpu.gpr[2], 7u);
  for (s32 steps : {1, 0}) {
    SCOPED_TRACE(steps ? "by steps" : "as blocks");
    g_interp_per_instruction = steps;
    cpu.gpr[31] = kStop;
    interp_run_to(&cpu, kProg, kStop, 100);
    EXPECT_EQ(cpu.gpr[2], 5u);
  }
}

} // namespace
} // namespace core_test
