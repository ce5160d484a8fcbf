// The back-end registry, activation and the game's compiled-code table.
#include "core/hle/hle.h"
#include "core/dispatch/dispatch.h"
#include "core/dispatch/dispatch_game.h"
#include "core/dispatch/game_call.h"
#include "core/run/run.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/fntrace.h"
#include "core/hooks/mod_runtime/mod_runtime.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "translated/bios/bios_dispatch.h"
#include "tests/core/dispatch/dispatch_fixture.h"
#include "tests/core/guest_fn.h"

#include <cstring>
#include <string>
#include <unistd.h>
#include <vector>

namespace core_test {
namespace {

// What the last table function saw on entry.
u32 s_entry_pc;
int s_runs;

void record_entry(CPUState *cpu) {
  fn_enter();
  s_entry_pc = cpu->pc;
  ++s_runs;
  cpu->pc = 0;
  fn_exit();
}

// One function at 0x800E3570 (0x40 bytes of code) with a resume point at
// 0x800E3590; a row without code ranges; a row whose ranges lie past the table.
const PsxCodeRange kRanges[] = {{0x800E3570u, 0x40u}};
const PsxGameDispatchEntry kRows[] = {
    {0x800E3570u, 0, 0, 1, record_entry},
    {0x800E3590u, 0x800E3590u, 0, 1, record_entry},
    {0x800E3600u, 0, 0, 0, record_entry},
    {0x800E3700u, 0, 5, 1, record_entry},
};

class GameTableTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    set_game_rows(kRows, 4, kRanges, 1);
    s_entry_pc = 0xFFFFFFFFu;
    s_runs = 0;
  }
};

TEST_F(GameTableTest, EverySegmentOfAnAddressFindsTheSameRow) {
  for (u32 a : {0x800E3570u, 0x000E3570u, 0xA00E3570u}) {
    SCOPED_TRACE(a);
    cpu.pc = 0xDEADBEEFu;
    EXPECT_EQ(psx_dispatch_game_compiled(&cpu, a), 1);
    EXPECT_EQ(s_entry_pc, 0u) << "a function entry starts at the top";
    EXPECT_TRUE(psx_game_is_function_entry(a));
  }
  EXPECT_EQ(s_runs, 3);
}

TEST_F(GameTableTest, AResumeRowEntersAtTheResumePoint) {
  EXPECT_EQ(psx_dispatch_game_compiled(&cpu, 0x800E3590u), 1);
  EXPECT_EQ(s_entry_pc, 0x800E3590u);
}

TEST_F(GameTableTest, AChangedByteRefusesOnlyTheAddressesBeforeIt) {
  memory_get_ram_ptr()[0xE3580] = 0x12;
  EXPECT_EQ(psx_dispatch_game_compiled(&cpu, 0x800E3570u), 0);
  EXPECT_EQ(s_runs, 0) << "refused code must not run";
  EXPECT_FALSE(psx_game_text_native_ok(0x800E3570u));
  EXPECT_EQ(psx_dispatch_game_compiled(&cpu, 0x800E3590u), 1) << "a resume point past the change still runs";
  EXPECT_TRUE(psx_game_text_native_ok(0x800E3590u));
  EXPECT_FALSE(psx_game_text_native_ok_full(0x800E3590u)) << "the whole range no longer matches";
}

TEST_F(GameTableTest, RowsWithoutUsableRangesAndMissesRunNothing) {
  for (u32 a : {0x800E3600u, 0x800E3700u, 0x800E3574u, 0x800E3000u, 0x800E9000u}) {
    SCOPED_TRACE(a);
    EXPECT_EQ(psx_dispatch_game_compiled(&cpu, a), 0);
    EXPECT_FALSE(psx_game_text_native_ok(a));
  }
  EXPECT_EQ(s_runs, 0);
  EXPECT_FALSE(psx_game_is_function_entry(0x800E3574u));
}

TEST_F(GameTableTest, TheSearchFindsEveryRowOfAFullSizeTable) {
  static std::vector<PsxGameDispatchEntry> rows;
  rows.clear();
  for (u32 i = 0; i < 11855; ++i) rows.push_back({0x800E0000u + 8 * i, 0, 0, 1, record_entry});
  set_game_rows(rows.data(), (u32)rows.size(), kRanges, 1);
  u32 found = 0, phantoms = 0;
  for (u32 i = 0; i < rows.size(); ++i) {
    found += psx_game_is_function_entry(0xA00E0000u + 8 * i);
    phantoms += psx_game_is_function_entry(0x800E0000u + 8 * i + 4);
  }
  EXPECT_EQ(found, rows.size());
  EXPECT_EQ(phantoms, 0u);
  EXPECT_FALSE(psx_game_is_function_entry(0x800DFFF8u));
}

// A yes kept for a hot call holds only while the bytes do: a store into the
// code refuses the next call, and putting the byte back lets it run again.
TEST_F(GameTableTest, AKeptVerdictEndsWhenAStoreChangesTheCode) {
  for (int i = 0; i < 2; ++i) EXPECT_EQ(psx_dispatch_game_compiled(&cpu, 0x800E3570u), 1);
  cpu.write_byte(0x800E3580u, 0x12);
  EXPECT_EQ(psx_dispatch_game_compiled(&cpu, 0x800E3570u), 0);
  EXPECT_EQ(psx_game_intact_row(0x800E3570u), nullptr);
  cpu.write_byte(0x800E3580u, 0);
  EXPECT_EQ(psx_dispatch_game_compiled(&cpu, 0x800E3570u), 1);
  EXPECT_EQ(s_runs, 3);
}

// Rows in the text window are found by word; rows below and above it, at an
// odd address, or in a table too long for the word map are found as well.
TEST_F(GameTableTest, RowsOutsideTheWordMapAreFoundToo) {
  static const PsxGameDispatchEntry rows[] = {
      {0x80010000u, 0, 0, 1, record_entry}, {0x800DEFFCu, 0, 0, 1, record_entry},
      {0x800E3570u, 0, 0, 1, record_entry}, {0x800E3572u, 0, 0, 1, record_entry},
      {0x8013B7FCu, 0, 0, 1, record_entry}, {0x80150000u, 0, 0, 1, record_entry},
  };
  set_game_rows(rows, 6, kRanges, 1);
  for (const PsxGameDispatchEntry &r : rows) EXPECT_TRUE(psx_game_is_function_entry(r.address | 0xA0000000u)) << r.address;
  EXPECT_FALSE(psx_game_is_function_entry(0x80150004u));
  EXPECT_EQ(psx_dispatch_game_compiled(&cpu, 0x800E3570u), 1);

  static std::vector<PsxGameDispatchEntry> many;
  many.clear();
  for (u32 i = 0; i < 70000; ++i) many.push_back({0x800DF000u + 4 * i, 0, 0, 1, record_entry});
  set_game_rows(many.data(), (u32)many.size(), kRanges, 1);
  u32 found = 0;
  for (u32 i = 0; i < many.size(); i += 7) found += psx_game_is_function_entry(many[i].address);
  EXPECT_EQ(found, (many.size() + 6) / 7);
  EXPECT_EQ(psx_dispatch_game_compiled(&cpu, 0x800E3570u), 1);
}

// The clean-text road takes the dispatcher's recursion guard: the limit
// itself still runs the call, one past it ends the program with the report.
s32 s_depth;

TEST_F(GameTableTest, TheCleanTextRoadStopsARunawayRecursionPastTheLimit) {
  const s32 limit = psx_dispatch_recursion_limit();
  struct Case {
    s32 depth;
    int halts;
  } cases[] = {{limit, 0}, {limit + 1, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.depth);
    s_depth = c.depth;
    Halt h = run_to_halt(
        [](CPUState *cpu) {
          g_psx_dispatch_depth = s_depth;
          if (psx_run_guest_intact(cpu, 0x800E3570u) != 1) _exit(97);
        },
        &cpu);
    EXPECT_EQ(h.exit_code, c.halts ? 1 : -1);
    EXPECT_EQ(h.crash_file.find("dispatch recursion guard tripped") != std::string::npos, c.halts == 1);
  }
}

// The entry point marks the game's start on this road too, in any segment,
// also where no translation can run; another address leaves it awaited.
TEST_F(GameTableTest, TheCleanTextRoadMarksTheGameStartAtTheEntry) {
  struct Case {
    const char *what;
    u32 entry, pc;
    int ran, started;
  } cases[] = {
      {"the entry", 0x800E3570u, 0x800E3570u, 1, 1},
      {"the entry in another segment", 0x000E3570u, 0xA00E3570u, 1, 1},
      {"an entry without a translation", 0x800E3600u, 0x800E3600u, 0, 1},
      {"another row", 0x800E3570u, 0x800E3590u, 1, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    fntrace_set_game_range(c.entry);
    ASSERT_EQ(fntrace_is_game_started(), 0);
    EXPECT_EQ(psx_run_guest_intact(&cpu, c.pc), c.ran);
    EXPECT_EQ(fntrace_is_game_started(), c.started);
    EXPECT_EQ(g_fntrace_awaited_entry, c.started ? 0u : c.entry & 0x1FFFFFFFu);
  }
  fntrace_set_game_range(0);
}

// Stands in for interpreted code run nested inside the call: the
// instructions it counted without an interrupt check.
u64 s_nested_insns;

void run_nested_interpreted(CPUState *cpu) {
  g_dirty_ram_insns_run += s_nested_insns;
  cpu->pc = 0;
}

// After the call both roads of clean game text latch the pc 0 it left, and
// take the check the interpreter owes only once it went the whole interval.
TEST_F(GameTableTest, AfterTheCallBothRoadsLatchPcZeroAndTakeAnOwedCheck) {
  static const PsxGameDispatchEntry rows[] = {{0x800E3570u, 0, 0, 1, run_nested_interpreted}};
  set_game_rows(rows, 1, kRanges, 1);
  struct Road {
    const char *name;
    int (*run)(CPUState *cpu, u32 pc);
  } roads[] = {
      {"clean text", [](CPUState *c, u32 pc) { return psx_run_guest_intact(c, pc); }},
      {"dispatcher", [](CPUState *c, u32 pc) { return psx_run_guest(c, pc, 0); }},
  };
  struct Case {
    u64 insns;
    int checks;
  } cases[] = {{0, 0}, {DIRTY_PUMP_INTERVAL - 1, 0}, {DIRTY_PUMP_INTERVAL, 1}, {3 * DIRTY_PUMP_INTERVAL, 1}};
  for (const Road &r : roads) {
    for (const Case &c : cases) {
      SCOPED_TRACE(std::string(r.name) + " after " + std::to_string(c.insns));
      g_dirty_last_check_insns = g_dirty_ram_insns_run;
      s_nested_insns = c.insns;
      const u64 checks = g_dirty_pump_count, zeros = g_pczero_count;
      ASSERT_EQ(r.run(&cpu, 0x800E3570u), 1);
      EXPECT_EQ(g_pczero_count, zeros + 1);
      EXPECT_EQ(g_dirty_pump_count, checks + c.checks);
      EXPECT_EQ(psx_interp_check_owed(), 0);
      EXPECT_EQ(g_dirty_ram_insns_run - g_dirty_last_check_insns, c.checks ? 0u : c.insns);
    }
  }
}

// A function whose guest bytes are real code, so that a refused dispatch
// shows the interpreter running them: addiu v0, zero, 1; jr ra; nop.
class CodeWriteDispatch : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    static const PsxCodeRange ranges[] = {{0x800E3570u, 12u}};
    static const PsxGameDispatchEntry rows[] = {{0x800E3570u, 0, 0, 1, record_entry}};
    for (u32 i = 0; i < 3; ++i) psx_le_put32(s_image + 0x70 + 4 * i, kCode[i]);
    std::memcpy(memory_get_ram_ptr() + 0xE3500u, s_image, sizeof s_image);
    dirty_ram_register_text_image(0xE3500u, s_image, sizeof s_image);
    set_game_rows(rows, 1, ranges, 1);
    s_runs = 0;
  }
  // One turn of the dispatch loop at the function, returning to 0.
  u32 dispatch() {
    cpu.gpr[2] = 0;
    cpu.gpr[31] = 0;
    psx_dispatch(&cpu, 0x800E3570u);
    return cpu.gpr[2];
  }
  static constexpr u32 kCode[3] = {0x24020001u, 0x03E00008u, 0u};
  static u8 s_image[0x100];
};
u8 CodeWriteDispatch::s_image[0x100];

TEST_F(CodeWriteDispatch, AStoreIntoTheCodeSendsTheNextDispatchToTheInterpreter) {
  dispatch();
  ASSERT_EQ(s_runs, 1) << "intact code runs natively";

  // Bytes changed behind the bus's back are not looked at again: the
  // verdict stands until a store into the code says otherwise.
  memory_get_ram_ptr()[0xE3570u] = 0x02;
  dispatch();
  EXPECT_EQ(s_runs, 2) << "no comparison per call";
  memory_get_ram_ptr()[0xE3570u] = 0x01;

  cpu.write_word(0x800E3570u, 0x24020002u); // addiu v0, zero, 2
  EXPECT_EQ(dispatch(), 2u) << "the interpreter ran the new bytes";
  EXPECT_EQ(s_runs, 2) << "the stale translation did not run";

  cpu.write_word(0x800E3570u, kCode[0]);
  dispatch();
  EXPECT_EQ(s_runs, 3) << "the original bytes back: native again";
}

// The dispatcher picks the road of an address: the translation of its
// intact row; the interpreter's own road runs the guest bytes, row or none.
TEST_F(CodeWriteDispatch, TheDispatcherRunsTheIntactTranslationTheInterpreterTheBytes) {
  struct Road {
    const char *name;
    int (*run)(CPUState *cpu, u32 pc);
    int runs;  // translations run after it
    u32 v0;    // 1 when the interpreter ran addiu v0, zero, 1
  };
  const Road roads[] = {
      {"dispatcher", [](CPUState *c, u32 pc) { return psx_run_guest(c, pc, 0); }, 1, 0},
      {"clean text", [](CPUState *c, u32 pc) { return psx_run_guest_intact(c, pc); }, 2, 0},
      {"interpreter", [](CPUState *c, u32 pc) { return dirty_ram_dispatch(c, pc, 0); }, 2, 1},
  };
  for (const Road &r : roads) {
    SCOPED_TRACE(r.name);
    cpu.gpr[2] = 0;
    cpu.gpr[31] = 0;
    ASSERT_EQ(r.run(&cpu, 0x800E3570u), 1);
    EXPECT_EQ(s_runs, r.runs);
    EXPECT_EQ(cpu.gpr[2], r.v0);
  }
  cpu.write_word(0x800E3570u, 0x24020002u); // addiu v0, zero, 2
  EXPECT_EQ(psx_run_guest_intact(&cpu, 0x800E3570u), 0) << "changed code has no intact translation";
  cpu.gpr[2] = 0;
  ASSERT_EQ(psx_run_guest(&cpu, 0x800E3570u, 0), 1);
  EXPECT_EQ(cpu.gpr[2], 2u) << "the dispatcher handed the new bytes to the interpreter";
  EXPECT_EQ(s_runs, 2);
}

TEST(GameText, WindowEdges) {
  struct Case {
    u32 address;
    int in_text;
  };
  for (Case c : {Case{0x800DF000u, 1}, Case{0x8013B7FFu, 1}, Case{0x800DEFFFu, 0}, Case{0x8013B800u, 0},
                 Case{0x000E3570u, 1}, Case{0xA013B000u, 1}}) {
    EXPECT_EQ(psx_game_address_in_text(c.address), c.in_text) << std::hex << c.address;
  }
}

TEST(BiosRegistry, TheBundledBackendIsFoundByItsExactId) {
  psx_bios_install_registry(psx_bios_registry, psx_bios_registry_count);
  const PsxBiosBackend *b = psx_bios_bundled();
  ASSERT_EQ(b, &ReduZERE_psx_bios_backend);
  EXPECT_EQ(psx_bios_find("REDUZERE"), b);
  EXPECT_EQ(psx_bios_find("reduzere"), nullptr);
  EXPECT_EQ(psx_bios_find(nullptr), nullptr);
  EXPECT_EQ(psx_bios_has_selectable(), 0);
  EXPECT_EQ(b->image->kbless_ram_lo, 0x500u);
  EXPECT_EQ(b->image->kbless_ram_hi, 0x4BA0u);
  EXPECT_EQ(b->image->kbless_rom_off, 0x1E4D4u);
  EXPECT_EQ(b->image->shell_entry_phys, 0x30000u);
  EXPECT_EQ(b->image->size, 0x80000u);
}

int hle_hook(CPUState *, u32) { return 0; }

TEST_F(DispatchTest, ActivationCopiesTheImageAndSwitchesTheHighLevelTiersOff) {
  static const PsxBiosKernelBody bodies[] = {{0x540u, 0x540u, 0x600u}};
  static const PsxBiosBackend with_bodies = {&kFixtureImage, ReduZERE_psx_dispatch, ReduZERE_psx_dispatch_call,
                                             bodies, 1};
  static const PsxBiosBackend no_image = {nullptr, ReduZERE_psx_dispatch, ReduZERE_psx_dispatch_call, nullptr, 0};
  g_psx_bios_hle_hook = hle_hook;
  ASSERT_EQ(psx_bios_activate(&with_bodies), 1);
  EXPECT_EQ(psx_bios_active, &with_bodies);
  EXPECT_STREQ(psx_bios_image.image_id, "FIXTURE");
  EXPECT_EQ(psx_bios_kernel_bodies, bodies);
  EXPECT_EQ(psx_bios_kernel_body_count, 1u);
  EXPECT_EQ(g_psx_bios_hle_hook, nullptr);

  EXPECT_EQ(psx_bios_activate(nullptr), 0);
  EXPECT_EQ(psx_bios_activate(&no_image), 0);
  EXPECT_EQ(psx_bios_active, &with_bodies) << "a refused activation changes nothing";
}

TEST_F(DispatchTest, NothingRunsBeforeABackendIsActive) {
  static const PsxBiosDispatchEntry rows[] = {{0x1FC00000u, record_entry}};
  set_bios_rows(rows, 1);
  const PsxBiosBackend *saved = psx_bios_active;
  psx_bios_active = nullptr;
  s_runs = 0;
  cpu.pc = 0xBFC00000u;
  psx_dispatch(&cpu, 0xBFC00000u);
  psx_dispatch_call(&cpu, 0xBFC00000u, 0x80001000u);
  psx_bios_active = saved;
  EXPECT_EQ(cpu.pc, 0xBFC00000u);
  EXPECT_EQ(s_runs, 0);
}


// A chain of three calls, BIOS, game, BIOS, each naming the next.
void to_game(CPUState *cpu) {
  fn_enter();
  cpu->pc = 0x800E3570u;
  fn_exit();
}
void to_bios(CPUState *cpu) {
  fn_enter();
  cpu->pc = 0xBFC00200u;
  fn_exit();
}
void finish(CPUState *cpu) {
  fn_enter();
  cpu->pc = 0;
  fn_exit();
}
constexpr u32 kChain[] = {0xBFC00100u, 0x800E3570u, 0xBFC00200u};

std::vector<u32> s_mod_seen;
void mod_saw(u32 pc) { s_mod_seen.push_back(pc); }
void no_vblank() {}
int no_patch(u32, int, u8 *, int) { return 0; }
int no_margin() { return 0; }
const ModRuntimeHooks kModHooks = {mod_saw, no_vblank, no_patch, no_margin};

class DispatchParties : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    static const PsxBiosDispatchEntry bios[] = {{0x1FC00100u, to_game}, {0x1FC00200u, finish}};
    static const PsxCodeRange ranges[] = {{0x800E3570u, 0x40u}};
    static const PsxGameDispatchEntry game[] = {{0x800E3570u, 0, 0, 1, to_bios}};
    set_bios_rows(bios, 2);
    set_game_rows(game, 1, ranges, 1);
    s_mod_seen.clear();
    g_insn_log_frozen = 0;
    // Overlays load above the text, as the start-up sets it.
    floor_ = g_overlay_region_floor;
    g_overlay_region_floor = FIXTURE_TEXT_LO + FIXTURE_TEXT_SIZE;
  }
  void TearDown() override {
    g_overlay_region_floor = floor_;
    mod_runtime_hooks_install(nullptr);
    fntrace_arm(0);
    DispatchTest::TearDown();
  }
  // The chain's addresses in the dispatch tail, oldest first.
  static std::vector<u32> tail_since(u64 seq) {
    std::vector<u32> v;
    for (u64 i = seq; i < g_disp_tail_seq; ++i) v.push_back(g_disp_tail[i % DISP_TAIL_SIZE].pc);
    return v;
  }
  u32 floor_ = 0;
};

// Whatever is listening, every call of the chain is offered to it, and
// the dispatch tail keeps them all with nobody listening.
TEST_F(DispatchParties, EveryCallReachesTheModHookTheTraceAndTheTail) {
  const std::vector<u32> chain(std::begin(kChain), std::end(kChain));
  struct Case {
    const char *party;
    bool mod, trace;
  } cases[] = {{"nobody", false, false}, {"mod hook", true, false}, {"trace", false, true}, {"both", true, true}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.party);
    mod_runtime_hooks_install(c.mod ? &kModHooks : nullptr);
    fntrace_arm(c.trace ? -1 : 0);
    s_mod_seen.clear();
    const u64 tail0 = g_disp_tail_seq, trace0 = g_fntrace_seq;
    psx_dispatch(&cpu, kChain[0]);
    EXPECT_EQ(tail_since(tail0), chain);
    EXPECT_EQ(s_mod_seen, c.mod ? chain : std::vector<u32>{});
    ASSERT_EQ(g_fntrace_seq - trace0, c.trace ? 3u : 0u);
    for (u64 i = trace0; i < g_fntrace_seq; ++i)
      EXPECT_EQ(g_fntrace_ring[i % FNTRACE_RING_SIZE].pc, kChain[i - trace0]);
  }
}

// Game code is not looked for in the BIOS table, unless the table has a row
// inside the game text window: that row still wins.
TEST_F(DispatchParties, ABiosRowInsideTheGameTextStillRuns) {
  static const PsxBiosDispatchEntry bios[] = {{0x000E3570u, finish}, {0x1FC00100u, to_game}};
  ASSERT_EQ(ReduZERE_dispatch_table_set(bios, 2), 1);
  const u64 tail0 = g_disp_tail_seq;
  psx_dispatch(&cpu, kChain[0]);
  EXPECT_EQ(tail_since(tail0), (std::vector<u32>{0xBFC00100u, 0x800E3570u})) << "the BIOS row ended the chain";
}

} // namespace
} // namespace core_test
