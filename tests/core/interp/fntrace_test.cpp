// Game-start detection and the function-entry trace with its armed list.
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/dirty_ram/dirty_ram_stats.h"
#include "core/interp/fntrace.h"
#include "core/interp/fntrace_turn.h"
#include "core/hooks/mod_runtime/mod_runtime.h"
#include "core/hooks/text_xlate/text_xlate.h"
#include "tests/core/core_fixture.h"
#include "tests/core/dispatch/dispatch_fixture.h"
#include "tests/support/test_env.h"

namespace core_test {
namespace {

// The record of a dispatch, and the dispatcher's of a turn, which must keep
// the same.
struct Record {
  const char *name;
  // Both entry points take the same arguments, so one loop can put the same cases to each.
  void (*record)(CPUState *, u32);
};
const Record kRecords[] = {{"a dispatch", fntrace_record}, {"a turn", fntrace_record_turn}};

// The start watch and the armed list are global and keep parties of the record switched on.
// TearDown turns both off, or a later test that expects no parties would fail.
class Fntrace : public DispatchTest {
 protected:
  void TearDown() override {
    fntrace_set_game_range(0);
    fntrace_arm_clear();
    DispatchTest::TearDown();
  }
};

TEST_F(Fntrace, TheFirstDispatchOfTheEntryStartsTheGameOnce) {
  // This arms the watch for the entry address. The words set below stand for what a boot leaves
  // behind, and the start is expected to clear them.
  fntrace_set_game_range(0x80010000u);
  put_word(0x80000004u, 0x12345678u); // boot scratch
  dirty_ram_mark_executable_range(0x20000u, 4);
  fntrace_record(&cpu, 0x80011000u);
  EXPECT_EQ(fntrace_is_game_started(), 0) << "an address outside the text that is not the entry";
  // 0xA0010000 and 0x80010000 both map to physical 0x10000, so the segment must not matter in the
  // comparison.
  fntrace_record(&cpu, 0xA0010000u); // the entry through the uncached segment
  ASSERT_EQ(fntrace_is_game_started(), 1);
  EXPECT_EQ(word(0x80000004u), 0u) << "boot scratch cleared";
  EXPECT_EQ(dirty_ram_is_dirty(0x20000u), 0) << "boot image baseline cleared";

  // The leftovers are put back after the start; a second dispatch of the entry must leave them
  // alone.
  put_word(0x80000004u, 0x12345678u);
  dirty_ram_mark_executable_range(0x20000u, 4);
  fntrace_record(&cpu, 0x80010000u);
  EXPECT_EQ(word(0x80000004u), 0x12345678u) << "the actions run once";
  EXPECT_EQ(dirty_ram_is_dirty(0x20000u), 1);

  // Setting the range again also forgets that the game had started, which the table tests below
  // use to begin each case afresh.
  fntrace_set_game_range(0x80010000u);
  EXPECT_EQ(fntrace_is_game_started(), 0) << "arming again starts over";
}

void no_code(CPUState *cpu) { cpu->pc = 0; }
std::vector<u32> s_mod_seen;
void mod_seen(u32 pc) { s_mod_seen.push_back(pc); }
// The hook table has four entries; only the dispatch one matters here, and the rest are stubs that
// do nothing.
void no_vblank() {}
int no_sector_patch(u32, int, u8 *, int) { return 0; }
int no_margin() { return 0; }

// The start is seen at the same dispatch whoever else records: alone, the
// watch runs on the record's short road; with the entry trace or the mod
// runtime on, on the long one, and their records are what they are alone.
TEST_F(Fntrace, TheStartIsSeenAtTheSameDispatchWhateverElseRecords) {
  // A function at 0x800E3570 whose 0x40 bytes match the registered text;
  // 0x800E3600 is text without usable code.
  static const PsxCodeRange ranges[] = {{0x800E3570u, 0x40u}};
  static const PsxGameDispatchEntry rows[] = {
      {0x800E3570u, 0, 0, 1, no_code},
      {0x800E3600u, 0, 0, 0, no_code},
  };
  static const ModRuntimeHooks mod_hooks = {mod_seen, no_vblank, no_sector_patch, no_margin};
  // Who else records beside the start watch: nobody, the trace of every entry, the trace of one
  // armed address, or the mod runtime.
  enum Party { kAlone, kTraceAll, kTraceArmed, kModRuntime };
  struct Case {
    Party party;
    std::vector<u32> dispatches;
    size_t start_at; // index of the dispatch that starts the game
    std::vector<u32> traced;
  };
  // The first address is neither text nor the entry, and the second has a row without usable code.
  // The start comes at index 2, the intact function.
  const std::vector<u32> via_text = {0x80011000u, 0x800E3600u, 0x800E3570u, 0x80011000u};
  // 0x000E3574 lies inside the function's range, but no row begins there, so it does not start the
  // game. The start comes at index 2, through the entry.
  const std::vector<u32> via_entry = {0x80011000u, 0x000E3574u, 0xA0010000u, 0x80011000u};
  // The armed trace keeps 0x800E3570 alone, which the second route never dispatches, so its
  // expected trace is empty.
  const Case cases[] = {
      {kAlone, via_text, 2, {}},
      {kAlone, via_entry, 2, {}},
      {kTraceAll, via_text, 2, via_text},
      {kTraceAll, via_entry, 2, via_entry},
      {kTraceArmed, via_text, 2, {0x800E3570u}},
      {kTraceArmed, via_entry, 2, {}},
      {kModRuntime, via_text, 2, {}},
      {kModRuntime, via_entry, 2, {}},
  };
  set_game_rows(rows, 2, ranges, 1);
  const s32 frozen = g_insn_log_frozen;
  // A frozen log takes no entry records, which would leave the traced lists empty.
  g_insn_log_frozen = 0;
  for (const Record &record : kRecords) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << record.name << ", party " << c.party << ", first dispatch 0x" << std::hex
                                      << c.dispatches[1]);
      fntrace_arm_clear();
      // Arming -1 traces every address.
      if (c.party == kTraceAll) fntrace_arm(-1);
      if (c.party == kTraceArmed) fntrace_arm(0x800E3570);
      s_mod_seen.clear();
      mod_runtime_hooks_install(c.party == kModRuntime ? &mod_hooks : nullptr);
      // The case before has already started the game, so the watch is armed anew.
      fntrace_set_game_range(0x80010000u);
      // The counters run on over all the cases, so each case works with the distance from its own
      // start.
      const u64 tail0 = g_disp_tail_seq, trace0 = g_fntrace_seq;
      for (size_t i = 0; i < c.dispatches.size(); ++i) {
        cpu.gpr[29] = 0x801FFF00u;
        // A return address that differs with i shows that the tail holds this dispatch and not the
        // one before.
        cpu.gpr[31] = 0x80010100u + (u32)i;
        record.record(&cpu, c.dispatches[i]);
        EXPECT_EQ(fntrace_is_game_started(), i >= c.start_at ? 1 : 0) << "after dispatch " << i;
        const DispTailRecord &t = g_disp_tail[(g_disp_tail_seq - 1) % DISP_TAIL_SIZE];
        EXPECT_EQ(t.pc, c.dispatches[i]);
        EXPECT_EQ(t.ra, 0x80010100u + (u32)i);
        EXPECT_EQ(t.sp, 0x801FFF00u);
      }
      EXPECT_EQ(g_disp_tail_seq - tail0, c.dispatches.size());
      std::vector<u32> traced;
      // The ring is allocated on first use. When nothing was traced the two counters are equal and
      // the ring is not touched.
      for (u64 q = trace0; q < g_fntrace_seq; ++q) traced.push_back(g_fntrace_ring[q % FNTRACE_RING_SIZE].pc);
      EXPECT_EQ(traced, c.traced);
      EXPECT_EQ(s_mod_seen, c.party == kModRuntime ? c.dispatches : std::vector<u32>{});
      // Once the start is seen the watch drops out, so the parties reach 0 only when nobody else
      // records.
      EXPECT_EQ(g_fntrace_parties == 0, c.party == kAlone) << "started and alone: the record's fast road";
    }
  }
  mod_runtime_hooks_install(nullptr);
  g_insn_log_frozen = frozen;
}

// While only the start is awaited, a record still keeps the dispatch tail,
// notes each stack switch (a move of more than 64 KiB from the last one's
// stack) and freezes the entry trace at a low address.
TEST_F(Fntrace, AwaitingTheStartEveryRecordKeepsItsRingsAndTheFreeze) {
  struct Case {
    u32 pc, sp;
    // The second flag is the state after the record, so it stays true in the last case although
    // that address is not low.
    bool switched, frozen;
  };
  // The stack goes from 0x801FFF00 to 0x1F800100, a switch; then 0xF0 bytes further, none; and
  // back to 0x801FFE00, a switch again. 0xA0000030 is physical 0x30, low enough to freeze the
  // trace. None of the addresses is the entry, so the game stays unstarted.
  const Case cases[] = {
      {0x80011000u, 0x801FFF00u, false, false}, {0x80011004u, 0x1F800100u, true, false},
      {0x80011008u, 0x1F8001F0u, false, false}, {0xA0000030u, 0x1F8001F0u, false, true},
      {0x8001100Cu, 0x801FFE00u, true, true},
  };
  const s32 frozen = g_insn_log_frozen;
  for (const Record &record : kRecords) {
    fntrace_set_game_range(0x80010000u);
    // The awaited start counts as a party itself, so these records take the long road.
    ASSERT_NE(g_fntrace_parties, 0u);
    g_insn_log_frozen = 0;
    // The starting stack is set for each recorder, so the first case is no switch whatever ran
    // before.
    g_spdom_prev_sp = 0x801FFF00u;
    u32 prev_sp = 0x801FFF00u;
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << record.name << " at " << std::hex << c.pc);
      const u64 tail0 = g_disp_tail_seq, spdom0 = g_spdom_seq;
      cpu.gpr[29] = c.sp;
      cpu.gpr[31] = c.pc + 8u;
      record.record(&cpu, c.pc);
      // The counter was read before the record, so it is the index of the slot the record filled.
      const DispTailRecord &t = g_disp_tail[tail0 % DISP_TAIL_SIZE];
      EXPECT_EQ(g_disp_tail_seq, tail0 + 1);
      EXPECT_EQ(t.pc, c.pc);
      EXPECT_EQ(t.ra, c.pc + 8u);
      EXPECT_EQ(t.sp, c.sp);
      EXPECT_EQ(t.cycle, psx_cycle_count);
      ASSERT_EQ(g_spdom_seq, spdom0 + (c.switched ? 1u : 0u));
      if (c.switched) {
        const SpdomRecord &r = g_spdom_ring[spdom0 % SPDOM_RING_SIZE];
        EXPECT_EQ(r.prev_sp, prev_sp);
        EXPECT_EQ(r.new_sp, c.sp);
        EXPECT_EQ(r.pc, c.pc);
        EXPECT_EQ(r.ra, c.pc + 8u);
        prev_sp = c.sp;
      }
      // The reference stack moves only at a switch. After 0x1F8001F0 it is still 0x1F800100, so
      // small steps are measured from the last switch and not from the last record.
      EXPECT_EQ(g_spdom_prev_sp, prev_sp) << "kept from the last switch";
      EXPECT_EQ(g_insn_log_frozen, c.frozen ? 1 : 0);
      EXPECT_EQ(fntrace_is_game_started(), 0);
    }
  }
  g_insn_log_frozen = frozen;
}

TEST_F(Fntrace, ALowDispatchFreezesTheTraceAfterItself) {
  // The freeze is never undone: watch it in a process of its own.
  expect_in_fresh_process("PSX_FNTRACE_ALL", "0", [this] {
    // Neither buffer exists until something is traced. That can be seen only in a new process,
    // before the first arming.
    const bool lazy = g_fntrace_ring == nullptr && g_dirty_ram_pc_table == nullptr;
    fntrace_arm(0x80010000);
    // The low address is armed as well, since the trace keeps armed entries only; otherwise the
    // record that freezes would not be seen in the ring.
    fntrace_arm(0x30);
    fntrace_record(&cpu, 0x80010000u);
    fntrace_record(&cpu, 0x30u);
    const u64 at_freeze = g_fntrace_seq;
    // This address is armed too, yet the count stays at 2 because the freeze came with the record
    // before it.
    fntrace_record(&cpu, 0x80010000u);
    return lazy && at_freeze == 2 && g_fntrace_seq == 2 && g_insn_log_frozen == 1 &&
           g_fntrace_ring[1].pc == 0x30u;
  });
}

std::vector<u32> s_xlate_seen;
void xlate_seen(CPUState *, u32 pc) { s_xlate_seen.push_back(pc); }
void no_upload(int, int, int, int) {}

// A table above the machine switches its party of the record; the next
// record has it on, or off again.
TEST_F(Fntrace, TheTextTranslationsTableSwitchesItsPartyForTheNextRecord) {
  static const TextXlateHooks hooks = {.on_dispatch = xlate_seen, .vram_upload = no_upload};
  s_xlate_seen.clear();
  text_xlate_hooks_install(&hooks);
  fntrace_record(&cpu, 0x80011000u);
  // The table stays installed and only its part in the record goes off, so 0x80012000 is not
  // passed on while 0x80013000 is.
  text_xlate_hooks_set_dispatch_active(0);
  fntrace_record(&cpu, 0x80012000u);
  text_xlate_hooks_set_dispatch_active(1);
  fntrace_record(&cpu, 0x80013000u);
  // Removing the table also takes its party away, so the last dispatch goes unseen.
  text_xlate_hooks_install(nullptr);
  fntrace_record(&cpu, 0x80014000u);
  EXPECT_EQ(s_xlate_seen, (std::vector<u32>{0x80011000u, 0x80013000u}));
  EXPECT_EQ(g_fntrace_parties, 0u) << "every party off: the record's fast road";
}

TEST_F(Fntrace, TheArmedListHoldsThirtyTwoDistinctAddresses) {
  fntrace_arm(0x80010000);
  // A repeated address takes no second slot.
  fntrace_arm(0x80010000);
  EXPECT_EQ(fntrace_arm_count(), 1u);
  // The first address holds slot 0 and i = 1 to 31 fill the rest, so slot 31 holds 0x80020000 + 4
  // * 31. The nine addresses from i = 32 on are dropped.
  for (int i = 1; i <= 40; ++i) fntrace_arm(0x80020000 + 4 * i);
  EXPECT_EQ(fntrace_arm_count(), 32u);
  EXPECT_EQ(fntrace_arm_get(31), 0x80020000u + 4 * 31);
  // An index past the end reads as 0, which cannot be an armed address because arming 0 empties
  // the list.
  EXPECT_EQ(fntrace_arm_get(32), 0u);
  fntrace_arm(0);
  EXPECT_EQ(fntrace_arm_count(), 0u);
}

TEST_F(Fntrace, TheArmVariableTakesNumbersAndAll) {
  struct Case {
    const char *value;
    std::vector<u32> addresses;
    int all;
  };
  // Commas, semicolons, blanks and tabs separate the items. Numbers follow C notation, so 010 is
  // octal and gives 8. The word all counts in either case but only as a whole: allx is passed over
  // like junk, and the numbers after it are still read.
  const Case cases[] = {
      {"0x80010000, all", {0x80010000u}, 1},
      {"ALL;16 010\tjunk,0x20", {16u, 8u, 0x20u}, 1},
      {"allx 5", {5u}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.value);
    // Arming adds to the list, so the addresses and the all flag of the case before must go first.
    fntrace_arm_clear();
    psx_test::ScopedEnv env("PSX_FNTRACE_ARM", std::string(c.value));
    fntrace_arm_from_env("PSX_FNTRACE_ARM");
    ASSERT_EQ(fntrace_arm_count(), c.addresses.size());
    for (u32 i = 0; i < c.addresses.size(); ++i) EXPECT_EQ(fntrace_arm_get(i), c.addresses[i]);
    EXPECT_EQ(fntrace_arm_all(), c.all);
  }
}

} // namespace
} // namespace core_test
