// Native dispatch against the real interpreter: validation by page
// generations and CRC, the miss cache, the self-modification guard,
// device_touch, interrupt checks from native code, nested calls.
#include "tests/overlay/dispatch_fixture.h"

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "tests/core/core_fixture.h"

#include <dlfcn.h>

#include <string>
#include <vector>

using namespace overlay_test;

namespace {

// Runs the same overlay code natively and through the interpreter and checks when the loader picks
// which, and that the results agree. Tests place a module or a small static function as a
// candidate, dispatch to its address, then tell the route taken from counters, v0 and the word at
// kOut. A candidate is validated by the generations of its pages, and by a CRC when these have
// changed, so the number of CRCs shows which check answered. Later tests cover interrupt checks,
// entry inside a function's range and the state set during a run.
struct Figures {
  u64 native, interp, rehash, reval, fast;
};

// The figures come from three loader calls. Tests usually take them twice and subtract, so counts
// from before the step under test cancel out.
Figures figures() {
  Figures f{};
  overlay_loader_get_counters(nullptr, nullptr, nullptr, &f.native, &f.interp, nullptr, nullptr, nullptr, nullptr,
                              nullptr, &f.reval);
  overlay_loader_get_reload_debug(nullptr, nullptr, nullptr, nullptr, nullptr, &f.rehash, nullptr, nullptr);
  f.fast = overlay_loader_gen_fastpath();
  return f;
}

class OverlayDispatch : public DispatchFixture {};

TEST_F(OverlayDispatch, MatchingCodeRunsNativelyWithTheInterpretersResults) {
  // The interpreter's answer first, with native execution off.
  start_loaded();
  overlay_loader_set_native_exec(0);
  ASSERT_EQ(call(kAdd, 40, 2), 1);
  // The whole register file is kept, so that scratch registers are compared below as well as the
  // result.
  const CPUState interp = cpu;
  EXPECT_EQ(word(kOut), 42u);
  EXPECT_EQ(figures().native, 0u);

  // Clearing the word makes sure that the 42 below was stored by the native run.
  put_word(kOut, 0);
  overlay_loader_set_native_exec(1);
  ASSERT_EQ(call(kAdd, 40, 2), 1);
  EXPECT_EQ(figures().native, 1u);
  EXPECT_EQ(word(kOut), 42u);
  for (int r = 0; r < 32; ++r) EXPECT_EQ(cpu.gpr[r], interp.gpr[r]) << "register " << r;
}

TEST_F(OverlayDispatch, OneWrittenByteCostsOneCrcAndTheOldByteRevalidates) {
  start_loaded();
  const Figures f0 = figures();
  ASSERT_EQ(call(kAdd, 1, 2), 1);
  ASSERT_EQ(call(kAdd, 1, 2), 1);
  Figures f = figures();
  EXPECT_EQ(f.native - f0.native, 2u);
  EXPECT_EQ(f.rehash, f0.rehash) << "unchanged pages take the fast path";
  EXPECT_EQ(f.fast - f0.fast, 2u);

  // 0x40 in the low byte of a zero word is a shift amount of 1. The instruction still does
  // nothing, so the sum stays 3 while the CRC no longer matches.
  cpu.write_byte(kAdd + 12, 0x40); // the nop becomes sll zero, zero, 1
  ASSERT_EQ(call(kAdd, 1, 2), 1);
  ASSERT_EQ(call(kAdd, 1, 2), 1);
  f = figures();
  EXPECT_EQ(f.native - f0.native, 2u) << "changed code is interpreted";
  // The failed CRC is remembered with the page generations: two calls on changed code cost one
  // CRC.
  EXPECT_EQ(f.rehash - f0.rehash, 1u) << "the second call is answered by the page generations";
  EXPECT_EQ(word(kOut), 3u);

  // The write moves the generation again, so the old byte costs a second CRC, which matches and
  // counts as a revalidation.
  cpu.write_byte(kAdd + 12, 0x00);
  ASSERT_EQ(call(kAdd, 1, 2), 1);
  f = figures();
  EXPECT_EQ(f.native - f0.native, 3u);
  EXPECT_EQ(f.rehash - f0.rehash, 2u);
  EXPECT_EQ(f.reval - f0.reval, 1u);
}

TEST_F(OverlayDispatch, BelowTheLoadZoneNoMissCacheNorLazyLoadYetItsCandidateRuns) {
  install(OVL_DISPATCH_GOOD);
  start();
  ASSERT_FALSE(dirty_ram_is_dirty(kLow & 0x1FFFFFFFu));
  ASSERT_EQ(overlay_candidate_count(), 0);
  // The module is on disk but not loaded, and the dispatch hands the call back without loading it.
  // At kAdd, inside the zone, the same miss does load the module, as the next test shows.
  EXPECT_EQ(overlay_loader_dispatch(&cpu, kLow), 0);
  EXPECT_EQ(overlay_candidate_count(), 0) << "no lazy load below the zone";

  // Registered without a loader generation step: a miss-cache slot would
  // still answer for it.
  struct Fn {
    static void run(CPUState *c) { c->gpr[2] = 0x10u; }
  };
  ASSERT_GE(register_native(kLow, kLow, 16, Fn::run), 0);
  cpu.gpr[2] = 0;
  // The earlier miss at this address does not get in the way. Inside the zone it would, as
  // WatchedGenerationWrapClearsTheMissCache shows with kFive.
  EXPECT_EQ(overlay_loader_dispatch(&cpu, kLow), 1);
  EXPECT_EQ(cpu.gpr[2], 0x10u);
}

TEST_F(OverlayDispatch, InTheZoneAMissIsLazilyLoadedOnce) {
  install(OVL_DISPATCH_GOOD);
  start();
  ASSERT_EQ(overlay_candidate_count(), 0);
  EXPECT_EQ(call(kAdd, 5, 6), 1);
  // One missed address brings in the whole module, so all three of its functions become
  // candidates, and the call that missed already runs natively.
  EXPECT_EQ(overlay_candidate_count(), 3) << "the covering module was loaded";
  EXPECT_EQ(figures().native, 1u);
  EXPECT_EQ(word(kOut), 11u);
}

TEST_F(OverlayDispatch, WatchedGenerationWrapClearsTheMissCache) {
  start();
  EXPECT_EQ(overlay_loader_dispatch(&cpu, kFive), 0); // miss stored at generation 1
  struct Fn {
    static void run(CPUState *c) { c->gpr[2] = 0x55u; }
  };
  // Registering does not move the watched generation, so the stored miss stays valid and hides the
  // new candidate.
  ASSERT_GE(register_native(kFive, kFive, 8, Fn::run), 0);
  EXPECT_EQ(overlay_loader_dispatch(&cpu, kFive), 0) << "the miss slot still answers";

  overlay_loader_watched_gen_set(0xFFFFFFFFu);
  // The step from 0xFFFFFFFF skips 0 and gives 1, the generation the old miss was stored under.
  // Unless the cache is cleared at the wrap, that slot would count as current again.
  overlay_loader_note_code_write();
  EXPECT_EQ(overlay_loader_watched_gen(), 1u);
  cpu.gpr[2] = 0;
  EXPECT_EQ(overlay_loader_dispatch(&cpu, kFive), 1) << "a stale slot of generation 1 must not hit";
  EXPECT_EQ(cpu.gpr[2], 0x55u);
}

TEST_F(OverlayDispatch, AStoreIntoTheRunningCodeBlacklistsItAfterTheCall) {
  start_loaded();
  const s32 c = candidate(kAdd);
  // The last argument points the function's store at its own nop. The sum 0 is also the encoding
  // of a nop, so the code stays the same and the store alone brings on the blacklisting.
  ASSERT_EQ(call(kAdd, 0, 0, kAdd + 12), 1) << "the call writing its own nop still completes";
  EXPECT_EQ(figures().native, 1u);
  EXPECT_EQ(overlay_candidate_at(c)->state, OVERLAY_CAND_BLACKLISTED);
  char expect[96];
  snprintf(expect, sizeof expect, "blacklist self-mod entry 0x%08X (write 0x%08X)", kAdd & 0x1FFFFFFFu,
           (kAdd + 12) & 0x1FFFFFFFu);
  EXPECT_EQ(std::string(overlay_loader_last_msg()), expect);
  u32 pc = 0, addr = 0, size = 0;
  overlay_loader_get_counters(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &pc, &addr, &size, nullptr,
                              nullptr);
  EXPECT_EQ(addr, (kAdd + 12) & 0x1FFFFFFFu);
  EXPECT_EQ(size, 4u);

  // The native count stays at 1 while the sum is right, so this call was interpreted.
  ASSERT_EQ(call(kAdd, 3, 4), 1);
  EXPECT_EQ(figures().native, 1u) << "later calls are interpreted";
  EXPECT_EQ(word(kOut), 7u);
}

TEST_F(OverlayDispatch, DeviceTouchInterpretsAndTriesNoOtherCandidate) {
  const std::filesystem::path tcc = install(OVL_DISPATCH_GOOD, "tcc");
  start_loaded();
  // The second build registers the same three functions, which puts a second candidate behind each
  // entry.
  ASSERT_EQ(load_one_dll(tcc.c_str(), nullptr, nullptr), 3);
  const s32 first = candidate(kAdd);
  ASSERT_GE(overlay_candidate_at(first)->next, 0) << "two candidates in the chain";
  overlay_candidate_at(first)->device_touch = 1;
  const Figures f0 = figures();
  ASSERT_EQ(call(kAdd, 2, 2), 1);
  const Figures f = figures();
  EXPECT_EQ(f.native, f0.native);
  // One fast-path check means that the search stopped at the marked candidate; trying the second
  // one would have added another.
  EXPECT_EQ(f.fast - f0.fast, 1u) << "only the first candidate was checked";
  EXPECT_EQ(word(kOut), 4u);
}

TEST_F(OverlayDispatch, RestoreFlipsTheValidatedGenerations) {
  start_loaded();
  ASSERT_EQ(call(kAdd, 1, 1), 1);
  const Figures f0 = figures();
  // A restore replaces memory without going through the stores that raise page generations, so
  // earlier validations may not be relied on afterwards.
  overlay_watch_invalidate_after_ram_restore();
  // The loop makes as many calls as there are candidates, but each goes to kAdd. The first costs
  // the CRC and the others take the fast path.
  for (s32 i = 0; i < overlay_candidate_count(); ++i) {
    ASSERT_EQ(call(kAdd, 1, 1), 1);
  }
  const Figures f = figures();
  EXPECT_EQ(f.rehash - f0.rehash, 1u) << "checked by CRC once, then the fast path";
  EXPECT_EQ(f.native - f0.native, (u64)overlay_candidate_count());
}

TEST_F(OverlayDispatch, NestedCallRunsTheInterpreterAndReturns) {
  start_loaded();
  ASSERT_EQ(call(kNest, 100, 0), 1);
  // a0 is 100 and the helper returns 5, so v0 is 105. The stack pointer and return address checks
  // show that the nested call restored both.
  EXPECT_EQ(cpu.gpr[2], 105u) << "five from the interpreted helper plus a0";
  EXPECT_EQ(cpu.gpr[29], 0x801FFF00u);
  EXPECT_EQ(cpu.gpr[31], kStop);
  EXPECT_EQ(g_exec_phase, 0);
  EXPECT_EQ(figures().native, 1u);
}

TEST_F(OverlayDispatch, ABadEntryHandsTheCallBack) {
  start_loaded();
  cpu.gpr[5] = 0;
  cpu.gpr[6] = 1;
  // The dispatch is made directly because call() also expects the interpreter's work; the 0 says
  // that the caller has to run the function.
  EXPECT_EQ(overlay_loader_dispatch(&cpu, kNest), 0);
  u32 owner = 0, pc = 0;
  u64 n = 0;
  overlay_loader_bad_entry_stats(&owner, &pc, &n);
  EXPECT_EQ(owner, kNest);
  EXPECT_EQ(pc, kNest + 4);
  EXPECT_EQ(n, 1u);
  // The dispatch counted as native before the bad entry was found, so it is moved over to the
  // interpreted count.
  EXPECT_EQ(figures().native, 0u) << "the native dispatch is taken back";
  EXPECT_EQ(figures().interp, 1u);
}

struct Skips {
  u64 unit, supp, none, sr, deliv, entries;
  // Whole structs are compared, so a check counted under the wrong reason fails the test as well.
  bool operator==(const Skips &) const = default;
};

Skips skips() {
  Skips s{};
  overlay_loader_get_ci_skip_diag(&s.unit, &s.supp, &s.none, &s.sr, &s.deliv, &s.entries);
  return s;
}

// Six checks through slot 1 and one through slot 2 per call of nest.s.
TEST_F(OverlayDispatch, InterruptChecksFromNativeCodeFollowEverySkipRule) {
  struct Case {
    const char *what;
    int suppress;
    u32 rate, budget;
    int no_cdrom;
    u32 mask, lines, sr;
    Skips want;
  };
  const Case cases[] = {
      {"nothing pending", 0, 0, 0, 0, 0, 0, 0x401, {0, 0, 7, 0, 0, 0}},
      {"rate limit 3: every third", 1, 3, 0, 0, 0, 0, 0x401, {0, 5, 2, 0, 0, 0}},
      {"rate limit 0: none", 1, 0, 0, 0, 0, 0, 0x401, {0, 7, 0, 0, 0, 0}},
      {"CD-ROM only pending", 0, 0, 0, 1, 4, 4, 0x401, {0, 7, 0, 0, 0, 0}},
      {"CD-ROM and another line", 0, 0, 0, 1, 5, 5, 0x400, {0, 0, 0, 7, 0, 0}},
      {"cycle budget: the first passes", 0, 0, 1000000, 0, 0, 0, 0x401, {0, 6, 1, 0, 0, 0}},
      {"interrupts disabled", 0, 0, 0, 0, 1, 1, 0x400, {0, 0, 0, 7, 0, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // Each row starts afresh because skips() is compared as an absolute count, not as a
    // difference.
    start_loaded();
    overlay_loader_set_irq_suppress(c.suppress, c.rate);
    g_ovl_irq.budget = c.budget;
    g_ovl_irq.no_cdrom = c.no_cdrom;
    pend(c.mask, c.lines);
    cpu.cop0[12] = c.sr;
    ASSERT_EQ(call(kNest, 1, 6), 1);
    EXPECT_EQ(skips(), c.want);
    EXPECT_EQ(cpu.gpr[2], 6u);
  }
}

// Slots 1 and 2 as a module calls them, with nothing interpreted around.
TEST_F(OverlayDispatch, AnEnabledLineIsDeliveredAndADeferredCdRomLineHeldBack) {
  start_loaded();
  cpu.cop0[12] = 0x401;
  g_ovl_irq.defer_cdrom = 1;
  pend(4, 4);
  overlay_ci_at_wrapper(&cpu, kNest + 0x10);
  EXPECT_EQ(core_test::FixtureKernel::runs, 0) << "bit 2 hidden during the check";
  // The line is put back after the check, so the interrupt is held over and not lost.
  EXPECT_EQ(g_i_stat & 4u, 4u) << "and set again";
  // The check did get as far as delivery, so it counts as an entry although no handler ran.
  EXPECT_EQ(skips().entries, 1u);

  pend(1, 1);
  // The first wrapper is not given an address, so pc is set beforehand; the other takes the
  // address as an argument.
  cpu.pc = kNest + 0x10;
  overlay_ci_wrapper(&cpu);
  EXPECT_EQ(core_test::FixtureKernel::runs, 1);
  EXPECT_EQ(skips().entries, 2u);
}

TEST_F(OverlayDispatch, UnderUnitDeferEveryCheckOfACallFromTheInterpreterIsSkipped) {
  // jal nest; nop; then the stop address.
  const u32 prog = 0x80100300u;
  // A jal holds bits 2 to 27 of its target, hence the mask and the shift by 2. The nop in the next
  // word fills its delay slot.
  put_word(prog, 0x0C000000u | ((kNest & 0x0FFFFFFFu) >> 2));
  put_word(prog + 4, 0);
  start_loaded();
  ASSERT_TRUE(overlay_unit_defer_enabled());
  cpu.gpr[4] = 1;
  // a1 is the number of checks through slot 1. Four of them and the one through slot 2 make the 5
  // counted below.
  cpu.gpr[5] = 4;
  cpu.gpr[6] = kOut;
  cpu.gpr[7] = kFive;
  // The stop address is the one the jal returns to, just after the delay slot.
  ASSERT_EQ(dirty_ram_dispatch(&cpu, prog, prog + 8), 1);
  EXPECT_EQ(figures().native, 1u);
  EXPECT_EQ(skips().unit, 5u);
  EXPECT_EQ(skips().none, 0u);
  // The depth must be back at 0, otherwise later checks would be skipped as if still inside the
  // call.
  EXPECT_EQ(g_call_unit_depth, 0);
  EXPECT_EQ(cpu.gpr[2], 6u);
}

TEST_F(OverlayDispatch, ThePostCallPumpHonoursTheCycleBudget) {
  start_loaded();
  g_ovl_irq.post_pump = 1;
  g_ovl_irq.budget = 1000000;
  ASSERT_EQ(call(kAdd, 1, 1), 1);
  // All ones mean that no check has been made yet, so the first pump passes whatever the budget
  // is.
  EXPECT_NE(g_ovl_irq.last_check_cycle, ~0ull) << "the first pump passes and records its cycle";
  const u64 before = g_ovl_irq.suppressed;
  ASSERT_EQ(call(kAdd, 1, 1), 1);
  EXPECT_EQ(g_ovl_irq.suppressed - before, 1u) << "the second is within the budget";
  // A budget of 0 turns the limit off, so the third pump is not counted as suppressed.
  g_ovl_irq.budget = 0;
  ASSERT_EQ(call(kAdd, 1, 1), 1);
  EXPECT_EQ(g_ovl_irq.suppressed - before, 1u);
}

} // namespace

namespace {

struct ProbeView {
  u64 hits;
  u32 found;
  s32 cand, ranges, matched, outcome, in_range;
};

ProbeView probe() {
  ProbeView p{};
  overlay_loader_cps_probe_get(nullptr, &p.hits, &p.found, &p.cand, &p.ranges, &p.matched, &p.outcome, &p.in_range);
  return p;
}

// Range dispatch is switched on by a global. It is set after the base SetUp and cleared before the
// base TearDown, so that tests of other fixtures do not run with it.
class OverlayRangeDispatch : public DispatchFixture {
 protected:
  void SetUp() override {
    DispatchFixture::SetUp();
    g_psx_cps_mode = 1;
  }
  void TearDown() override {
    g_psx_cps_mode = 0;
    DispatchFixture::TearDown();
  }
};

TEST_F(OverlayRangeDispatch, AnAddressInsideARangeRunsItsFunctionFromThere) {
  start_loaded();
  const u32 inside = kAdd + 4;
  // The probe watches a single address and has to be set before the dispatch it should record.
  overlay_loader_cps_probe_set(inside);
  const s32 c = candidate(kAdd);
  // The lookup takes the address without its top three bits, while the match below takes the full
  // one.
  EXPECT_EQ(overlay_find_by_range(inside & 0x1FFFFFFFu), c);
  EXPECT_EQ(range_candidate_matches(c, inside), 1);
  // The function covers 16 bytes from kAdd, so kAdd + 16 is the first address outside.
  EXPECT_EQ(range_candidate_matches(c, kAdd + 16), 0) << "past its range";
  // The registers are set by hand and the dispatch is made directly, because the entry is one
  // instruction into the function.
  cpu.gpr[4] = 1;
  cpu.gpr[5] = 2;
  cpu.gpr[6] = kOut;
  cpu.gpr[31] = kStop;
  EXPECT_EQ(overlay_loader_dispatch(&cpu, inside), 1);
  EXPECT_EQ(word(kOut), 3u);
  const ProbeView p = probe();
  EXPECT_EQ(p.hits, 1u);
  EXPECT_EQ(p.cand, c);
  EXPECT_EQ(p.found, kAdd & 0x1FFFFFFFu);
  EXPECT_EQ(p.ranges, 1);
  EXPECT_EQ(p.in_range, 1);
  EXPECT_EQ(p.matched, 1);
  EXPECT_EQ(p.outcome, 2) << "ran natively";

  // Blocklisting the dispatched pc routes it to the interpreter.
  overlay_loader_native_block_add(inside);
  EXPECT_EQ(overlay_loader_dispatch(&cpu, inside), 0);
  EXPECT_EQ(probe().outcome, 4);
  EXPECT_EQ(overlay_loader_native_block_hits(), 1u);

  // Diff mode interprets range-mode calls until the candidate passed 32 comparisons.
  overlay_loader_native_block_clear();
  // The block list was cleared first; with the entry still in it, the outcome would have stayed 4.
  overlay_loader_set_diff_mode(1);
  EXPECT_EQ(overlay_loader_dispatch(&cpu, inside), 0);
  EXPECT_EQ(probe().outcome, 5);
}

TEST_F(OverlayRangeDispatch, AFunctionThatDoesNotBeginAtItsLowestByteIsNoRangeCandidate) {
  start();
  struct Fn {
    static void run(CPUState *) {}
  };
  // The entry is kAdd + 4 while the range begins at kAdd. An address in the middle therefore finds
  // no candidate, although it lies within the 16 bytes.
  ASSERT_GE(register_native(kAdd + 4, kAdd, 16, Fn::run), 0);
  EXPECT_EQ(overlay_find_by_range((kAdd + 8) & 0x1FFFFFFFu), -1);
  EXPECT_EQ(range_candidate_matches(candidate(kAdd + 4), kAdd + 8), 0);
}

TEST_F(OverlayDispatch, TheHotTableIsEmptyWithoutThePerfSwitch) {
  start_loaded();
  ASSERT_EQ(call(kAdd, 1, 1), 1);
  // The 7s make sure that the zeros below were written by the call and not left over.
  u32 addr = 7;
  u64 n = 7;
  EXPECT_EQ(overlay_loader_take_hot_native(&addr, &n), 0u);
  EXPECT_EQ(addr, 0u);
  EXPECT_EQ(n, 0u);
  core_test::expect_in_fresh_process("PSX_RUNTIME_PERF_DIAG", "1", [this] {
    // Three runs against one make kNest the hottest entry. Taking it empties the table, so the
    // second call returns 0, and it accepts null for both results.
    start_loaded();
    for (int i = 0; i < 3; ++i) call(kNest, 1, 0);
    call(kAdd, 1, 1);
    u32 a = 0;
    u64 count = 0;
    return overlay_loader_take_hot_native(&a, &count) == 3 && a == (kNest & 0x1FFFFFFFu) && count == 3 &&
           overlay_loader_take_hot_native(nullptr, nullptr) == 0;
  });
}

} // namespace

namespace {

TEST_F(OverlayDispatch, ARunSetsPhaseInProgressAndTheOwnersFlushHook) {
  start_loaded();
  // RTLD_NOLOAD returns a handle to the module only if the loader already has it open, so the
  // counter read is that of the running code. The handle adds a reference, which dlclose gives
  // back.
  void *lib = dlopen(loaded_.c_str(), RTLD_NOW | RTLD_NOLOAD);
  ASSERT_NE(lib, nullptr);
  const auto flushes = reinterpret_cast<u32 (*)(void)>(dlsym(lib, "fixture_flushes"));
  ASSERT_NE(flushes, nullptr);
  const u32 before = flushes();
  ASSERT_EQ(call(kAdd, 1, 1), 1);
  EXPECT_EQ(flushes() - before, 2u) << "flushed before its store reaches the bus and when it returns";
  EXPECT_EQ(g_overlay_flush_pending_cycles, nullptr);
  dlclose(lib);

  // The function is a plain pointer without captures, so it passes what it sees to the test
  // through statics.
  static u32 seen_inprogress;
  static s32 seen_phase;
  struct Fn {
    static void run(CPUState *) {
      seen_inprogress = overlay_loader_get_inprogress();
      seen_phase = g_exec_phase;
    }
  };
  ASSERT_GE(register_native(kFive, kFive, 8, Fn::run), 0);
  const s32 phase = g_exec_phase;
  EXPECT_EQ(overlay_loader_dispatch(&cpu, kFive), 1);
  // During the run the entry address is published without its top three bits; it is 0 again once
  // the call is over.
  EXPECT_EQ(seen_inprogress, kFive & 0x1FFFFFFFu);
  EXPECT_EQ(seen_phase, 2);
  EXPECT_EQ(g_exec_phase, phase);
  EXPECT_EQ(overlay_loader_get_inprogress(), 0u);
  std::vector<char> ring(4096);
  overlay_loader_dump_native_ring(ring.data(), (int)ring.size());
  const std::string text(ring.data());
  char newest[64];
  // The ring lists the newest call first, so this entry has to come directly after the opening
  // bracket.
  snprintf(newest, sizeof newest, "\"recent\":[{\"addr\":\"0x%08X\"", kFive & 0x1FFFFFFFu);
  EXPECT_NE(text.find(newest), std::string::npos) << text;
  EXPECT_NE(text.find("\"returned\":1}"), std::string::npos);
}

} // namespace
