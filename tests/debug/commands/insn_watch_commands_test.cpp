// The instruction gate, freeze and register watch commands over a real
// loopback connection, with native overlay dispatches and calls recorded
// by the core.
#include "core/cpu/cpu.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/interp/interp.h"
#include "core/interp/callret_ring.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/fntrace.h"
#include "tests/debug/debug_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr u32 kNativePc = 0x800A0000u;

// A loader that runs every dispatch at kNativePc natively.
OverlayLoaderHooks native_loader() {
  // Hooks that return a value answer 0 or "no", apart from dispatch. The lambdas capture nothing,
  // which lets them convert to plain function pointers.
  return OverlayLoaderHooks{
      .init = [](const char *, const char *, u32) {},
      .dispatch = [](CPUState *cpu, u32 pc) {
        // Returning 0 declines the address, and 1 reports it as run.
        if (pc != kNativePc) return 0;
        // Acts as a function that returns at once: execution goes on at the address in register
        // 31, ra.
        cpu->pc = cpu->gpr[31];
        return 1;
      },
      .call_native = [](CPUState *, u32) { return 0; },
      .is_candidate = [](u32) { return 0; },
      .get_inprogress = [] { return 0u; },
      .note_code_write = [] {},
      .active_write_check = [](u32, u32) { return 0; },
      .resync_validation_after_restore = [] {},
      .shadow_escape_fixup = [](u64) {},
      .shadow_scheduler_escape_fixup = [] {},
      .shadow_native_thread_switch_bail = [] { return 0; },
      .fp_enabled = [] { return 0; },
      .regs_snap = [](u32 *, const CPUState *) {},
      .fp_log = [](u32, const u32 *, const CPUState *, int) { return 0u; },
  };
}

class InsnWatchCommands : public ::testing::Test {
protected:
  void SetUp() override {
    // The core is handed the address of loader_, so the member must live until TearDown installs
    // nullptr.
    overlay_loader_hooks_install(&loader_);
    // The return address the native dispatch jumps to.
    cpu_.gpr[31] = 0x80010000u;
  }
  void TearDown() override {
    overlay_loader_hooks_install(nullptr);
    // Left armed, these globals would count dispatches and calls made by later tests.
    g_insn_freeze_addr = g_insn_freeze_nth = g_insn_freeze_count = 0;
    g_insn_log_frozen = 0;
    g_callret_lo = g_callret_hi = 0;
    g_callret_seq = 0;
  }
  void dispatch_native(int n) {
    // A result of 1 means the dispatch was handled. The pc is passed in anew each time, so the
    // jump to ra made by the previous round does not matter.
    for (int i = 0; i < n; ++i) ASSERT_EQ(dirty_ram_dispatch(&cpu_, kNativePc, 0), 1);
  }
  const OverlayLoaderHooks loader_ = native_loader();
  CPUState cpu_{};
  psx_test::LiveServer server;
};

TEST_F(InsnWatchCommands, FreezeCountsNativeDispatchesOfItsAddress) {
  // The log freezes when the count reaches nth: with nth 3, two dispatches leave it running and
  // the third freezes it. Addresses are compared in physical form, so 000A0000 also matches
  // dispatches at 0x800A0000.
  struct Case {
    const char *line;
    int dispatches;
    unsigned count;
    int frozen;
  } cases[] = {
      {R"({"id":1,"cmd":"insn_freeze","addr":"800A0000","nth":3})", 2, 2, 0},
      {R"({"id":1,"cmd":"insn_freeze","addr":"800A0000","nth":3})", 3, 3, 1},
      {R"({"id":1,"cmd":"insn_freeze","addr":"000A0000"})", 1, 1, 1},      // nth defaults to 1
      {R"({"id":1,"cmd":"insn_freeze","addr":"800A0000","nth":0})", 5, 5, 0}, // the count starts at 1
      {R"({"id":1,"cmd":"insn_freeze","addr":"800A0004"})", 4, 0, 0},       // another address
      {R"({"id":1,"cmd":"insn_freeze","addr":0})", 4, 0, 0},                // off
  };
  for (const Case &c : cases) {
    const auto armed = server.ask(c.line);
    EXPECT_EQ(armed["ok"], true) << c.line;
    auto s = server.ask(R"({"id":2,"cmd":"insn_freeze_status"})");
    // Checked before any dispatch, since arming again must clear the count and the frozen flag
    // left by the previous row.
    EXPECT_EQ(s["count"], 0) << c.line;
    EXPECT_EQ(s["frozen"], 0) << c.line;
    EXPECT_EQ(s["freeze_addr"], armed["freeze_addr"]) << c.line;
    dispatch_native(c.dispatches);
    s = server.ask(R"({"id":2,"cmd":"insn_freeze_status"})");
    EXPECT_EQ(s["count"], c.count) << c.line;
    EXPECT_EQ(s["frozen"], c.frozen) << c.line;
    EXPECT_TRUE(s["insn_log_seq"].is_number()) << c.line;
  }
  auto r = server.ask(R"({"id":3,"cmd":"insn_freeze","addr":"0x800A0000","nth":2})");
  // The whole reply is compared, so an extra member would fail too. The address comes back masked
  // to its physical form.
  EXPECT_EQ(r, nlohmann::json({{"id", 3}, {"ok", true}, {"freeze_addr", "0x000A0000"}, {"nth", 2}}));
  r = server.ask(R"({"id":3,"cmd":"insn_freeze"})"); // the address stays
  EXPECT_EQ(r["freeze_addr"], "0x000A0000");
  // A request without addr keeps the address but not the nth of 2, which returns to its default of
  // 1. The single dispatch below therefore freezes the log.
  EXPECT_EQ(r["nth"], 1);

  dispatch_native(1);
  ASSERT_EQ(g_insn_log_frozen, 1);
  r = server.ask(R"({"id":4,"cmd":"insn_freeze_target","target":"80020000"})");
  EXPECT_EQ(r["freeze_on_target"], "0x80020000");
  // Setting a target releases a log that is already frozen. Unlike freeze_addr, the target is
  // reported with its segment bits.
  EXPECT_EQ(g_insn_log_frozen, 0);
  EXPECT_EQ(server.ask(R"({"id":4,"cmd":"insn_freeze_target"})")["freeze_on_target"], "0x80020000");
}

TEST_F(InsnWatchCommands, CallretWatchArmsResetsAndDumpsOldestFirst) {
  auto r = server.ask(R"({"id":1,"cmd":"callret_watch","lo":"80010000","hi":"80020000"})");
  EXPECT_EQ(r, nlohmann::json({{"id", 1}, {"ok", true}, {"lo", "0x80010000"}, {"hi", "0x80020000"}}));
  // Register 16 is s0, captured at the start of a call, and register 2 is v0, captured at its end.
  // Both are derived from i, so a dumped entry shows which call it belongs to.
  for (u32 i = 0; i < 70; ++i) {
    cpu_.gpr[16] = i;
    const u32 slot = callret_begin(&cpu_, 0x80005000u + 4 * i, 0x80010000u + 4 * i);
    cpu_.gpr[2] = 0x100 + i;
    callret_end(slot, &cpu_, CALLRET_XL_FINISHED);
  }
  callret_begin(&cpu_, 0x80005000u, 0x80030000u); // outside the window
  // Without lo and hi the command dumps instead of arming. The total stays at 70 because the call
  // outside the window was not recorded.
  r = server.ask(R"({"id":2,"cmd":"callret_watch"})");
  EXPECT_EQ(r["total"], 70);
  ASSERT_EQ(r["entries"].size(), 64u);
  // The dump holds the newest 64 of 70 calls, numbers 6 to 69. For i = 69 the target is 0x80010000
  // + 276, or 0x80010114, and v0 is 0x100 + 0x45, or 0x145.
  EXPECT_EQ(r["entries"][0]["s0_b"], "0x00000006");
  EXPECT_EQ(r["entries"][63]["tgt"], "0x80010114");
  EXPECT_EQ(r["entries"][63]["v0_a"], "0x00000145");
  for (const char *m : {"cyc", "f", "pc", "path", "sp_b", "ra_b", "s3_b", "pc_a", "ra_a", "sp_a", "s0_a", "s3_a", "bail",
                        "rfe", "esc", "in_exc", "dstatic", "dblocks", "dexc", "last_func"})
    EXPECT_TRUE(r["entries"][0].contains(m)) << m;

  r = server.ask(R"({"id":3,"cmd":"callret_watch","lo":0})"); // off, the ring counter back at 0
  // A lo of 0 turns the watch off while hi keeps its value.
  EXPECT_EQ(r["hi"], "0x80020000");
  // This target lay inside the earlier window, so getting CALLRET_NONE shows that recording is
  // off.
  EXPECT_EQ(callret_begin(&cpu_, 0x80005000u, 0x80010000u), CALLRET_NONE);
  r = server.ask(R"({"id":2,"cmd":"callret_watch"})");
  EXPECT_EQ(r["total"], 0);
  EXPECT_TRUE(r["entries"].empty());
}

TEST_F(InsnWatchCommands, StoredWatchesEchoAndTheirCapturesStayInvalid) {
  // The rows build on each other and must keep their order. The gate updates either end alone and
  // keeps the other, and its first row expects hi still at 0. The smear watch differs: a request
  // with lo replaces all three values, so a missing hi or excl becomes 0, and one with no values
  // just reports. valid stays 0 because nothing runs that would trigger a capture.
  struct Case {
    const char *line;
    nlohmann::json expect;
  } cases[] = {
      {R"({"id":1,"cmd":"dirty_insn_gate","lo":"80100000"})", {{"gate_lo", "0x80100000"}, {"gate_hi", "0x00000000"}}},
      {R"({"id":1,"cmd":"dirty_insn_gate","hi":"80200000"})", {{"gate_lo", "0x80100000"}, {"gate_hi", "0x80200000"}}},
      {R"({"id":1,"cmd":"dirty_insn_gate"})", {{"gate_lo", "0x80100000"}, {"gate_hi", "0x80200000"}}},
      {R"({"id":1,"cmd":"s3_smear_watch","lo":"1000","hi":"2000","excl":"1500"})",
       {{"lo", "0x00001000"}, {"hi", "0x00002000"}, {"excl", "0x00001500"}, {"valid", 0}}},
      {R"({"id":1,"cmd":"s3_smear_watch"})", {{"lo", "0x00001000"}, {"hi", "0x00002000"}, {"excl", "0x00001500"}}},
      {R"({"id":1,"cmd":"s3_smear_watch","lo":"3000"})", {{"lo", "0x00003000"}, {"hi", "0x00000000"}, {"excl", "0x00000000"}}},
      {R"({"id":1,"cmd":"ra_load_watch","value":"8004A000"})", {{"watch", "0x8004A000"}, {"valid", 0}}},
      {R"({"id":1,"cmd":"ra_load_watch"})", {{"watch", "0x8004A000"}, {"valid", 0}, {"load_pc", "0x00000000"}}},
      {R"({"id":1,"cmd":"insn_freeze_snapshot"})", {{"valid", 0}, {"pc", "0x00000000"}, {"tcb", "0x00000000"}}},
  };
  for (const Case &c : cases) {
    const auto r = server.ask(c.line);
    EXPECT_EQ(r["ok"], true) << c.line;
    // Only the members listed in a row are compared, so a reply may carry more.
    for (const auto &[key, value] : c.expect.items()) EXPECT_EQ(r[key], value) << c.line << " " << key;
  }
  for (const char *line : {R"({"id":1,"cmd":"insn_freeze_snapshot"})", R"({"id":1,"cmd":"ra_load_watch"})"}) {
    const auto regs = server.ask(line)["regs"];
    // Even without a capture the reply lists all 32 registers by name, each as zero.
    ASSERT_EQ(regs.size(), 32u) << line;
    for (const char *name : {"zero", "at", "t7", "s3", "t8", "k1", "gp", "sp", "fp", "ra"})
      EXPECT_EQ(regs[name], "0x00000000") << line << " " << name;
  }
}

} // namespace
