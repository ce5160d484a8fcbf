// Shadow comparison against the interpreter, its escape fix-up, the
// fingerprint file and the JSON dumps.
#include "tests/overlay/dispatch_fixture.h"

#include "core/dispatch/dispatch.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/irq/irq.h"
#include "core/irq/irq_delivery.h"
#include "tests/core/core_fixture.h"

#include <nlohmann/json.hpp>

#include <csetjmp>
#include <fstream>
#include <string>
#include <vector>

using namespace overlay_test;

namespace {

// Dispatches overlay functions in diff mode, where a call is interpreted and its native form is
// replayed, and checks what remains when the two agree, differ, take an exception or never finish.
// Tests load a module or register a function, switch diff mode on, dispatch through call() and
// then read loader counters, the candidate's fields and the divergence records. Those live in the
// loader and not in the test, so some checks compare figures from before and after a call. The
// later tests cover the fingerprint file and the JSON dumps.
struct Shadow {
  u64 calls, divergences, native;
};

// Null skips a figure that is not wanted. native counts dispatches that really ran natively;
// replays made for a comparison are not part of it, which is why 34 dispatches give 32 calls and 2
// native.
Shadow shadow_figures() {
  Shadow s{};
  overlay_loader_get_shadow_summary(&s.calls, &s.divergences, nullptr);
  overlay_loader_get_counters(nullptr, nullptr, nullptr, &s.native, nullptr, nullptr, nullptr, nullptr, nullptr,
                              nullptr, nullptr);
  return s;
}

class OverlayShadow : public DispatchFixture {
 protected:
  // A candidate at five.s (v0 = 5) whose native form is `fn`.
  static s32 register_five(OverlayNativeFn fn) { return register_native(kFive, kFive, 8, fn); }
};

TEST_F(OverlayShadow, ACandidateIsComparedOnItsFirst32DispatchesThenRunsNatively) {
  start_loaded();
  overlay_loader_set_diff_mode(1);
  // 34 dispatches are 32 comparisons and 2 native runs. The last one adds 33 and 1, which is the
  // 34 found at kOut below.
  for (int i = 0; i < 34; ++i) ASSERT_EQ(call(kAdd, (u32)i, 1), 1);
  const Shadow s = shadow_figures();
  EXPECT_EQ(s.calls, 32u);
  EXPECT_EQ(s.divergences, 0u);
  EXPECT_EQ(s.native, 2u);
  EXPECT_EQ(overlay_candidate_at(candidate(kAdd))->diff_passes, 32u);
  EXPECT_EQ(word(kOut), 34u);
  EXPECT_EQ(overlay_loader_get_native_exec(), 1);
  EXPECT_EQ(shadow_active(), 0);
}

// The wrong module still gets 1 + 1 right but returns 9 for 7 + 1. The first call therefore counts
// as a pass, and the divergence sets the count back to 0.
TEST_F(OverlayShadow, AWrongResultDivergesAndIsInterpretedFromThenOn) {
  start_loaded(OVL_DISPATCH_WRONG);
  overlay_loader_set_diff_mode(1);
  OverlayCandidate *c = overlay_candidate_at(candidate(kAdd));
  ASSERT_EQ(call(kAdd, 1, 1), 1);
  EXPECT_EQ(c->diff_passes, 1u);
  ASSERT_EQ(call(kAdd, 7, 1), 1);
  EXPECT_EQ(word(kOut), 8u) << "the interpreter's run is the one that counts";
  EXPECT_EQ(cpu.gpr[2], 8u);
  EXPECT_EQ(shadow_figures().divergences, 1u);
  EXPECT_EQ(c->diff_passes, 0u);
  // The divergence sets device_touch, and that flag is what sends later calls to the interpreter.
  EXPECT_EQ(c->device_touch, 1);
  ASSERT_EQ(shadow_records_count(), 1);
  const ShadowDivergence &d = *shadow_record_at(0);
  // Entry addresses are recorded without their top three bits, while trace_addr below keeps the
  // full address.
  EXPECT_EQ(d.addr, kAdd & 0x1FFFFFFFu);
  // The store of the wrong sum is the first difference: the access replay's.
  EXPECT_EQ(d.kind, 16);
  EXPECT_EQ(d.index, -1);
  EXPECT_EQ(d.trace_addr, kOut);
  // The sum accepts 8 and 9 in either order, so the test does not say which side is called
  // expected.
  EXPECT_EQ(d.trace_expected + d.trace_actual, 17u) << "8 against 9";
  EXPECT_EQ(d.trace_ops, 1u);
  EXPECT_EQ(d.ram_off, -1);
  u32 detail = 0;
  overlay_loader_get_shadow_summary(nullptr, nullptr, &detail);
  EXPECT_EQ(detail, kAdd & 0x1FFFFFFFu);
  EXPECT_EQ(shadow_detail()->native[2], 9u);
  EXPECT_EQ(shadow_detail()->interp[2], 8u);

  const Shadow before = shadow_figures();
  // These inputs would have agreed, so unchanged figures show that the candidate is no longer
  // compared or run natively, whatever its arguments.
  ASSERT_EQ(call(kAdd, 1, 1), 1);
  EXPECT_EQ(shadow_figures().calls, before.calls) << "no more comparisons";
  EXPECT_EQ(shadow_figures().native, before.native) << "interpreted";
}

// The record tells of an exception taken during the interpreter's run: an
// interrupt delivered on the way.
TEST_F(OverlayShadow, AComparisonWhoseRecordSawAnExceptionIsSkipped) {
  start_loaded();
  overlay_loader_set_diff_mode(1);
  pend(1, 1);
  // 0x401 leaves interrupts enabled, so the line raised above is taken while the interpreter runs.
  cpu.cop0[12] = 0x401;
  ASSERT_EQ(call(kAdd, 1, 1), 1);
  EXPECT_EQ(core_test::FixtureKernel::runs, 1);
  EXPECT_EQ(g_ovl_count.skipped_device, 1u);
  // The skipped comparison is counted as a call but gives neither a pass nor a divergence. The
  // candidate is not marked either, so an interrupt at a bad moment does not cost it its native
  // form.
  EXPECT_EQ(shadow_figures().calls, 1u);
  EXPECT_EQ(shadow_figures().divergences, 0u);
  EXPECT_EQ(overlay_candidate_at(candidate(kAdd))->diff_passes, 0u);
  EXPECT_EQ(overlay_candidate_at(candidate(kAdd))->device_touch, 0);
  EXPECT_EQ(shadow_active(), 0);
  EXPECT_EQ(overlay_loader_get_native_exec(), 1);
}

// A handler that leaves through the sentinel long-jumps to its own delivery
// point, inside the comparison: the fix-up runs and the comparison goes on.
TEST_F(OverlayShadow, AGuestExceptionEscapingInsideTheComparisonLeavesItIntact) {
  start_loaded();
  overlay_loader_set_diff_mode(1);
  core_test::FixtureKernel::body = [](CPUState *c) {
    // The line is acknowledged before the handler leaves, otherwise it would still be pending on
    // return.
    core_test::FixtureKernel::ack(c, 1u);
    c->pc = 0x80000048u;
    dirty_ram_dispatch(c, 0x80000048u, 0);
  };
  pend(1, 1);
  cpu.cop0[12] = 0x401;
  ASSERT_EQ(call(kAdd, 20, 22), 1);
  EXPECT_EQ(core_test::FixtureKernel::runs, 1);
  EXPECT_EQ(word(kOut), 42u);
  EXPECT_EQ(g_ovl_count.skipped_device, 1u) << "taken during the recorded run";
  EXPECT_EQ(g_ovl_count.escapes, 0u) << "the landing point is later than the comparison's";
  EXPECT_EQ(shadow_figures().calls, 1u);
  EXPECT_EQ(shadow_active(), 0);
  EXPECT_EQ(overlay_loader_get_native_exec(), 1);
  EXPECT_EQ(g_ovl_irq.suppress, 0);
  EXPECT_EQ(psx_get_in_exception(), 0);
}

TEST_F(OverlayShadow, RecordsStopAt16PerEntryAnd512OverallWhileDivergencesCount) {
  start_loaded(OVL_DISPATCH_WRONG);
  overlay_loader_set_diff_mode(1);
  OverlayCandidate *c = overlay_candidate_at(candidate(kAdd));
  for (int i = 0; i < 17; ++i) {
    // A divergence sets device_touch, and the next call would then be interpreted without a
    // comparison. Clearing it lets all 17 calls diverge, one more than the 16 records kept for an
    // entry.
    c->device_touch = 0;
    ASSERT_EQ(call(kAdd, 7, 1), 1);
  }
  EXPECT_EQ(shadow_figures().divergences, 17u);
  EXPECT_EQ(shadow_records_count(), 16);

  ShadowDivergence d{};
  // The 16 records from above plus 31 new addresses with 16 each make 512, so the loop ends after
  // a = 31.
  for (u32 a = 1; shadow_records_count() < 512; ++a) {
    d.addr = a;
    for (int k = 0; k < 16; ++k) shadow_records_add(&d);
  }
  d.addr = 0x7777u;
  shadow_records_add(&d);
  EXPECT_EQ(shadow_records_count(), 512);
  // A full table drops the new record and does not overwrite an old one.
  EXPECT_NE(shadow_record_at(511)->addr, 0x7777u);
}

TEST_F(OverlayShadow, AThreadSwitchDuringTheReplayBlacklists) {
  start();
  // The native form is a plain function pointer, so a static member of a local struct serves as
  // the function.
  struct Fn {
    static void run(CPUState *cpu) {
      cpu->gpr[2] = 5;
      // The call answers 1 because it comes from inside a replay; the last check of the test shows
      // 0 outside one.
      EXPECT_EQ(overlay_loader_shadow_native_thread_switch_bail(), 1);
      // The function returns to guest code by loading pc from the return address register.
      cpu->pc = cpu->gpr[31];
    }
  };
  const s32 c = register_five(Fn::run);
  overlay_loader_set_diff_mode(1);
  ASSERT_EQ(call(kFive, 0, 0), 1);
  EXPECT_EQ(cpu.gpr[2], 5u);
  // The candidate is blacklisted although both runs leave 5 in v0: the switch alone is enough.
  EXPECT_EQ(overlay_candidate_at(c)->state, OVERLAY_CAND_BLACKLISTED);
  EXPECT_EQ(g_psx_call_bail, 0) << "the bail is put back";
  char want[64];
  snprintf(want, sizeof want, "blacklist shadow scheduler divergence 0x%08X", kFive & 0x1FFFFFFFu);
  EXPECT_EQ(std::string(overlay_loader_last_msg()), want);
  ASSERT_EQ(shadow_records_count(), 1);
  EXPECT_EQ(shadow_record_at(0)->kind, 18);
  EXPECT_EQ(overlay_loader_shadow_native_thread_switch_bail(), 0) << "outside a replay";
}

// The static function that jumps cannot reach the test's locals, so the buffer lives at namespace
// scope.
std::jmp_buf s_escape;

TEST_F(OverlayShadow, AnEscapeFromTheNativeReplayIsCleanedUp) {
  start();
  struct Fn {
    static void run(CPUState *) {
      // The fix-up has to run before the jump, because longjmp skips the cleanup at the end of the
      // comparison.
      overlay_loader_shadow_escape_fixup(psx_exception_setjmp_epoch());
      std::longjmp(s_escape, 1);
    }
  };
  const s32 c = register_five(Fn::run);
  overlay_loader_set_diff_mode(1);
  const s32 phase = g_exec_phase;
  // setjmp returns 0 at first and 1 after the jump. c and phase are set before it and not changed
  // afterwards, so they are still valid on the second return.
  if (setjmp(s_escape) == 0) {
    call(kFive, 0, 0);
    FAIL() << "the replay escapes";
  }
  const OverlayCandidate *cand = overlay_candidate_at(c);
  EXPECT_EQ(cand->device_touch, 1);
  EXPECT_EQ(cand->diff_passes, 0u);
  EXPECT_EQ(shadow_active(), 0);
  EXPECT_EQ(shadow_replaying(), -1);
  EXPECT_EQ(overlay_loader_get_native_exec(), 1);
  EXPECT_EQ(g_ovl_irq.suppress, 0);
  EXPECT_NE(g_exec_phase, 2) << "back to the phase the comparison started in";
  g_exec_phase = phase; // the landing point's own frames would restore the rest
  EXPECT_EQ(g_overlay_flush_pending_cycles, nullptr);
  EXPECT_EQ(g_ovl_count.escapes, 1u);
  EXPECT_EQ(g_ovl_count.escapes_native, 1u);
  // The replayed function never wrote v0, so the 5 can only come from the interpreter.
  EXPECT_EQ(cpu.gpr[2], 5u) << "the interpreter's run stands";
  ASSERT_EQ(call(kFive, 0, 0), 1);
  EXPECT_EQ(shadow_figures().native, 0u) << "routed to the interpreter";
}

TEST(OverlayFingerprints, TheFileHoldsTheLast65536RecordsOldestFirst) {
  // The switch is an environment variable, so the check runs in a process of its own and reports
  // through its return value.
  core_test::expect_in_fresh_process("PSX_OVERLAY_FP_LOG", "1", [] {
    overlay_loader_attach();
    if (!overlay_fp_enabled()) return false;
    CPUState cpu{};
    u32 before[OVERLAY_REGS_SNAP_WORDS] = {};
    // 70000 records into room for 65536 push out the first 4464, so the file begins at seq 4464
    // and ends at 69999, which is 0x1116F in v0. That last index is odd, hence native is 1 there.
    for (u32 i = 0; i < 70000; ++i) {
      cpu.gpr[2] = i;
      overlay_fp_log(0x80100000u, before, &cpu, (int)(i & 1));
    }
    psx_test::TempDir dir;
    const std::string path = (dir.path() / "fp.json").string();
    if (overlay_loader_write_fp_file(path.c_str()) != 65536u) return false;
    std::ifstream in(path);
    const nlohmann::json doc = nlohmann::json::parse(in);
    overlay_loader_hooks_install(nullptr);
    return doc.size() == 65536 && doc.front()["seq"] == 70000 - 65536 && doc.back()["seq"] == 69999 &&
           doc.back()["out_regs"][2] == "0x0001116F" && doc.back()["addr"] == "0x00100000" &&
           doc.back()["native"] == 1 && doc.front()["in_regs"].size() == 34;
  });
}

TEST(OverlayFingerprints, AFileThatCannotBeCreatedGivesAllOnes) {
  // The normal result is a record count of at most 65536, so all ones cannot be mistaken for one.
  EXPECT_EQ(overlay_loader_write_fp_file("/nonexistent-dir/fp.json"), ~0u);
}

TEST_F(OverlayShadow, EveryDumpIsValidJsonAndClosesItsBracketsWhenCut) {
  start_loaded(OVL_DISPATCH_WRONG);
  overlay_loader_set_diff_mode(1);
  // The diverging call gives the shadow dumps something to show, and the nested call adds another
  // entry to the native ring.
  ASSERT_EQ(call(kAdd, 7, 1), 1);
  ASSERT_EQ(call(kNest, 1, 0), 1);
  using Dump = int (*)(char *, int);
  struct Case {
    const char *what;
    Dump dump;
    // 0 leaves out the cut-off check for that dump.
    int small; // a size that leaves no room for entries
  };
  const Case cases[] = {
      {"shadow", overlay_loader_dump_shadow, 300},
      {"shadow detail", overlay_loader_dump_shadow_detail, 0},
      {"native ring", overlay_loader_dump_native_ring, 200},
      {"candidates", overlay_loader_dump_candidates, 150},
      {"candidates at", [](char *b, int n) { return overlay_loader_dump_candidates_at(kAdd, b, n); }, 150},
      {"lazy at", [](char *b, int n) { return overlay_loader_dump_lazy_at(kAdd, b, n); }, 100},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<char> big(1 << 20);
    const int len = c.dump(big.data(), (int)big.size());
    ASSERT_EQ(len, (int)strlen(big.data()));
    const nlohmann::json doc = nlohmann::json::parse(big.data());
    EXPECT_FALSE(doc.empty());
    if (c.small) {
      std::vector<char> small(c.small);
      // A dump that runs out of room must leave out entries and still close its brackets, so the
      // cut text has to parse too.
      const int cut = c.dump(small.data(), c.small);
      ASSERT_LT(cut, c.small);
      EXPECT_TRUE(nlohmann::json::accept(small.data())) << small.data();
    }
    char tiny[8];
    // With no buffer the dump just returns a length, and the tiny buffer must give the same one.
    // The tiny buffer gets at most 7 characters and the terminating zero.
    const int whole = c.dump(nullptr, 0);
    EXPECT_EQ(c.dump(tiny, sizeof tiny), whole) << "the full length";
    EXPECT_EQ(strlen(tiny), std::min<size_t>((size_t)whole, sizeof tiny - 1));
  }
  std::vector<char> big(1 << 16);
  overlay_loader_dump_shadow_detail(big.data(), (int)big.size());
  const nlohmann::json detail = nlohmann::json::parse(big.data());
  EXPECT_EQ(detail["captured"], 1);
  // Only v0 differed, 9 natively against 8 interpreted, so the list has one register.
  ASSERT_EQ(detail["regs"].size(), 1u);
  EXPECT_EQ(detail["regs"][0]["name"], "v0");
  overlay_loader_dump_candidates(big.data(), (int)big.size());
  EXPECT_EQ(nlohmann::json::parse(big.data()).size(), 3u);
}

// The test uses no fixture, so neither a cache folder nor a module has been set up. The dump must
// still be complete JSON with an empty list.
TEST(OverlayLazyIndex, LookupsBeforeAnyCacheScanFindNothingAndEnd) {
  char text[4096] = "";
  overlay_loader_dump_lazy_at(0x80100000u, text, sizeof text);
  const nlohmann::json doc = nlohmann::json::parse(text);
  EXPECT_TRUE(doc["entries"].empty());
}

} // namespace
