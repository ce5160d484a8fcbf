// The services above the machine reach it through tables they install: each
// entry point goes to the installed table with its arguments and brings its
// answer back, and a null install puts the inert table back.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/cpu/cpu.h"
#include "core/hooks/host_frames/host_frames.h"
#include "core/hooks/mod_runtime/mod_runtime.h"
#include "core/hooks/netplay_rollback/netplay_rollback.h"
#include "core/hooks/overlay_capture/overlay_capture.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/hooks/row_runner/row_runner.h"
#include "core/hooks/savestate_hooks/savestate_hooks.h"
#include "core/hooks/text_xlate/text_xlate.h"

namespace {

using Log = std::vector<std::string>;
// The fakes are lambdas converted to plain function pointers, which can't capture, so they record
// into this global. Each test clears it first, because entries from an earlier test would break
// the whole-log comparison.
Log g_log;
// Used for its address: several fakes compare the pointer they receive with this one to show that
// the caller's CPU came through.
CPUState g_cpu;
// Lends its address to the tests, once as an overlay's pixels and once as a dispatch row.
u32 g_word;

// Logs the call and gives the answer the fake returns.
int note(const std::string &call, int answer = 0) {
  g_log.push_back(call);
  return answer;
}

// Upper case with no prefix or padding, so 0xABC becomes "ABC". A 64-bit value needs at most 16
// digits, which the buffer holds with its terminator.
std::string hex(u64 v) {
  char b[24];
  std::snprintf(b, sizeof b, "%llX", (unsigned long long)v);
  return b;
}

// Each value gets a space in front, so the result joins straight onto a call's name: 0x100 and 4
// give " 100 4". Decimal arguments appear in hex in the expected logs too.
std::string args(std::initializer_list<u64> values) {
  std::string s;
  for (u64 v : values) s += " " + hex(v);
  return s;
}

// The answers are all different, 11 to 19, so an entry point wired to the wrong member shows up as
// a wrong number as well as a wrong log line. A wrong CPU pointer turns dispatch's 11 into -1.
const OverlayLoaderHooks kLoader = {
    .init = [](const char *root, const char *id, u32 h) { note(std::string("init ") + root + " " + id + args({h})); },
    .dispatch = [](CPUState *cpu, u32 pc) { return note("dispatch" + args({pc}), cpu == &g_cpu ? 11 : -1); },
    .call_native = [](CPUState *, u32 target) { return note("call_native" + args({target}), 12); },
    .is_candidate = [](u32 phys) { return note("is_candidate" + args({phys}), 13); },
    .get_inprogress = [] { return (u32)note("get_inprogress", 14); },
    .note_code_write = [] { note("note_code_write"); },
    .active_write_check = [](u32 off, u32 len) { return note("active_write_check" + args({off, len}), 15); },
    .resync_validation_after_restore = [] { note("resync"); },
    .shadow_escape_fixup = [](u64 epoch) { note("escape_fixup" + args({epoch})); },
    .shadow_scheduler_escape_fixup = [] { note("scheduler_escape_fixup"); },
    .shadow_native_thread_switch_bail = [] { return note("thread_switch_bail", 16); },
    .fp_enabled = [] { return note("fp_enabled", 17); },
    .regs_snap = [](u32 *snap, const CPUState *) { snap[0] = (u32)note("regs_snap", 18); },
    .fp_log = [](u32 pc, const u32 *, const CPUState *, int native) {
      // Only the pc and the native flag are logged; the snapshot and CPU pointers are left out.
      return (u32)note("fp_log" + args({pc, (u64)native}), 19);
    },
};

TEST(ServiceHooks, OverlayLoaderCallsReachTheInstalledTable) {
  g_log.clear();
  overlay_loader_hooks_install(&kLoader);
  u32 snap[OVERLAY_REGS_SNAP_WORDS] = {};
  overlay_loader_init("cache", "game", 0xABCu);
  // A braced list is evaluated left to right, so these calls reach the log in the order written,
  // which the log comparison below depends on.
  const std::vector<int> answers = {overlay_loader_dispatch(&g_cpu, 0x80010000u),
                                    overlay_loader_call_native(&g_cpu, 0x80020000u),
                                    overlay_loader_is_candidate(0x98000u),
                                    (int)overlay_loader_get_inprogress(),
                                    overlay_loader_active_write_check(0x100u, 4),
                                    overlay_loader_shadow_native_thread_switch_bail(),
                                    overlay_fp_enabled(),
                                    (int)overlay_fp_log(0x80030000u, snap, &g_cpu, 1)};
  overlay_loader_note_code_write();
  overlay_loader_resync_validation_after_restore();
  overlay_loader_shadow_escape_fixup(7);
  overlay_loader_shadow_scheduler_escape_fixup();
  overlay_regs_snap(snap, &g_cpu);
  overlay_loader_hooks_install(nullptr);

  // 18 is absent because the register snapshot returns nothing; its fake leaves that number in the
  // first snapshot word, checked next.
  EXPECT_EQ(answers, (std::vector<int>{11, 12, 13, 14, 15, 16, 17, 19}));
  EXPECT_EQ(snap[0], 18u);
  EXPECT_EQ(g_log, (Log{"init cache game ABC", "dispatch 80010000", "call_native 80020000", "is_candidate 98000",
                        "get_inprogress", "active_write_check 100 4", "thread_switch_bail", "fp_enabled",
                        "fp_log 80030000 1", "note_code_write", "resync", "escape_fixup 7",
                        "scheduler_escape_fixup", "regs_snap"}));
  // Made after the log is compared. The same call answered 11 through the fake table, so 0 can't
  // have come from it.
  EXPECT_EQ(overlay_loader_dispatch(&g_cpu, 0x80010000u), 0) << "null puts the inert loader back";
}

const SavestateHooks kSavestate = {
    .savestate_poll = [](CPUState *, u32 pc) { note("savestate_poll" + args({pc})); },
    .boot_state_trigger_capture = [](CPUState *cpu) { note(cpu == &g_cpu ? "capture" : "capture of another cpu"); },
};

// The two polls write to the log; the other members only answer, so they are checked by their
// return values and outputs.
const RewindHooks kRewind = {
    .selfcheck_poll = [](CPUState *, u32 pc) { note("selfcheck_poll" + args({pc})); },
    .rewind_poll = [](CPUState *, u32 pc) { note("rewind_poll" + args({pc})); },
    .selfcheck_enabled = [] { return 21; },
    .rewind_overlay_image = [](u32 **px, int *w, int *h) {
      *px = &g_word;
      *w = 3;
      *h = 4;
      return 22;
    },
    .savestate_menu_overlay_image = [](u32 **, int *w, int *) { return *w = 5, 23; },
    .rewind_slide = [] { return 0.5f; },
    .rewind_needs_present = [] { return 24; },
    .savestate_menu_needs_present = [] { return 25; },
};

TEST(ServiceHooks, SavestateCallsReachTheInstalledTable) {
  g_log.clear();
  // The savestate and rewind tables are installed separately, and each needs its own null install
  // at the end.
  savestate_hooks_install(&kSavestate);
  rewind_hooks_install(&kRewind);
  savestate_poll(&g_cpu, 0x80010000u);
  psx_selfcheck_poll(&g_cpu, 0x80010004u);
  psx_rewind_poll(&g_cpu, 0x80010008u);
  boot_state_trigger_capture(&g_cpu);
  u32 *px = nullptr;
  int w = 0, h = 0;
  EXPECT_EQ(psx_rewind_overlay_image(&px, &w, &h), 22);
  EXPECT_EQ(px, &g_word);
  // Packs both sizes into one check: width 3 and height 4 give 34, while swapped outputs would
  // give 43.
  EXPECT_EQ(w * 10 + h, 34);
  // This fake sets the width alone, through a comma expression that stores 5 and then yields 23.
  EXPECT_EQ(psx_savestate_menu_overlay_image(&px, &w, &h), 23);
  EXPECT_EQ(w, 5);
  const std::vector<int> flags = {psx_selfcheck_enabled(), psx_rewind_needs_present(),
                                  psx_savestate_menu_needs_present()};
  EXPECT_EQ(flags, (std::vector<int>{21, 24, 25}));
  // 0.5 is exact in binary floating point, so plain equality is enough.
  EXPECT_EQ(psx_rewind_slide(), 0.5f);
  savestate_hooks_install(nullptr);
  rewind_hooks_install(nullptr);

  EXPECT_EQ(g_log, (Log{"savestate_poll 80010000", "selfcheck_poll 80010004", "rewind_poll 80010008", "capture"}));
  EXPECT_EQ(psx_selfcheck_enabled(), 0) << "null puts the inert table back";
}

TEST(ServiceHooks, SmallerTablesReachTheirServices) {
  g_log.clear();
  // Static storage keeps the table alive for every call made through it, whether the install
  // copies the table or keeps the pointer.
  static const OverlayCaptureHooks capture = {
      .before_dma = [](u32 off, u32 len) { note("before" + args({off, len})); },
      .on_dma = [](u32 off, u32 len, const void *bytes) { note("on" + args({off, len}) + (bytes ? " bytes" : "")); },
  };
  static const ModRuntimeHooks mods = {
      .on_dispatch = [](u32 pc) { note("mod dispatch" + args({pc})); },
      .on_vblank = [] { note("mod vblank"); },
      .patch_disc_sector = [](u32 lba, int raw, u8 *sector, int len) { return sector[0] = 0x5A, (int)lba + raw + len; },
      .widescreen_x_margin = [] { return 31; },
  };
  static const TextXlateHooks text = {
      .on_dispatch = [](CPUState *, u32 pc) { note("text dispatch" + args({pc})); },
      .vram_upload = [](int x, int y, int w, int h) { note("upload" + args({(u64)x, (u64)y, (u64)w, (u64)h})); },
  };
  // The recovery fake writes the new pc through the pointer and then yields 1, so both the output
  // and the answer can be checked.
  static const NetplayRollbackHooks rollback = {
      .recover_null_pc = [](CPUState *, u32 *pc) { return *pc = 0x80040000u, 1; },
      .sticky_bb_pc = [] { return 0x80050000u; },
  };
  overlay_capture_hooks_install(&capture);
  mod_runtime_hooks_install(&mods);
  text_xlate_hooks_install(&text);
  psx_netplay_rb_hooks_install(&rollback);
  // This service takes a single function instead of a table. The return type is spelled out
  // because 77 alone would make the lambda return int, which doesn't convert to a pointer to a
  // function returning u64.
  psx_host_frame_count_install([]() -> u64 { return 77; });

  // The size of a raw CD sector. It starts zeroed, so the 0x5A found later must come from the
  // patch fake.
  u8 sector[2352] = {};
  // The length 2048 appears in the log as 800, since arguments are written in hex.
  overlay_capture_before_dma(0x10000u, 2048);
  overlay_capture_on_dma(0x10000u, 2048, sector);
  mod_runtime_on_dispatch(0x80010000u);
  mod_runtime_on_vblank();
  // The fake returns the sum of its three numbers, 2369, so one comparison covers the sector
  // number, the raw flag and the length.
  EXPECT_EQ(mod_runtime_patch_disc_sector(16, 1, sector, 2352), 16 + 1 + 2352);
  EXPECT_EQ(sector[0], 0x5A);
  EXPECT_EQ(psx_mod_widescreen_x_margin(), 31);
  text_xlate_on_dispatch(&g_cpu, 0x80020000u);
  text_xlate_vram_upload(1, 2, 3, 4);
  u32 pc = 0;
  EXPECT_EQ(psx_netplay_rb_recover_null_pc(&g_cpu, &pc), 1);
  EXPECT_EQ(pc, 0x80040000u);
  EXPECT_EQ(psx_netplay_rb_sticky_bb_pc(), 0x80050000u);
  EXPECT_EQ(psx_host_frame_count(), 77u);

  overlay_capture_hooks_install(nullptr);
  mod_runtime_hooks_install(nullptr);
  text_xlate_hooks_install(nullptr);
  psx_netplay_rb_hooks_install(nullptr);
  psx_host_frame_count_install(nullptr);
  // Repeats a call that was logged earlier. The expected log still has one "on" line, so a second
  // one would show the fake was still installed.
  overlay_capture_on_dma(0x10000u, 2048, sector);
  EXPECT_EQ(g_log, (Log{"before 10000 800", "on 10000 800 bytes", "mod dispatch 80010000", "mod vblank",
                        "text dispatch 80020000", "upload 1 2 3 4"}))
      << "the inert capture keeps nothing";
  EXPECT_EQ(psx_mod_widescreen_x_margin(), 0);
  EXPECT_EQ(psx_netplay_rb_sticky_bb_pc(), 0u);
  EXPECT_EQ(psx_host_frame_count(), 0u) << "no counter counts no frames";
}

// The machine's own runner is in place in a test process; the test puts it
// back after standing in front of it.
TEST(ServiceHooks, RowRunnerCallsReachTheInstalledTable) {
  g_log.clear();
  // Kept because a null install brings in the declining runner, which need not be the one that was
  // in place.
  const PsxRowRunner *before = g_psx_row_runner;
  // The row's address goes into the log as a number and is never followed, so any pointer can
  // stand for a row.
  static const PsxRowRunner runner = {[](CPUState *cpu, u32 pc, const PsxGameDispatchEntry *row) {
    return note("run" + args({pc, (u64)(uintptr_t)row}), cpu == &g_cpu ? 33 : -1);
  }};
  const PsxGameDispatchEntry *row = reinterpret_cast<const PsxGameDispatchEntry *>(&g_word);
  psx_row_runner_install(&runner);
  // The answer is stored and checked only after the old runner is back, so no check stands between
  // the installs and the restore.
  const int answer = psx_row_runner_run(&g_cpu, 0x800E0000u, row);
  psx_row_runner_install(nullptr);
  const int declined = psx_row_runner_run(&g_cpu, 0x800E0000u, row);
  psx_row_runner_install(before);
  EXPECT_EQ(answer, 33);
  // The expected text is built at run time because the address of the word isn't fixed. A single
  // entry also shows that the second call didn't reach the fake.
  EXPECT_EQ(g_log, (Log{"run" + args({0x800E0000u, (u64)(uintptr_t)&g_word})}));
  EXPECT_EQ(declined, 0) << "null puts the declining runner back";
}

} // namespace
