// The in-game suite's whole run against the guest code it stands for: the
// run once as it runs (translated game functions) and once with the game
// table emptied, so every game function runs in the interpreter from the
// game text the executable carries (game_text.h), interrupts taken where
// translated code takes them. For every vertical blank, at the first
// interrupt delivery after it, the two must hold the same RAM, scratchpad
// and VRAM, have sent the same GPU words and SPU writes, made the same
// device accesses at the same clock and taken the same deliveries, and
// stand at the same cycle with the same I_STAT. The first frame that
// differs is named with the first address that differs, the routine that
// last stored there and the last routine each run entered.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "core/dispatch/dispatch.h"
#include "core/dispatch/dispatch_game.h"
#include "core/hooks/overlay_loader/overlay_loader_installed.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/irq/irq.h"
#include "tests/frontend/boot_e2e/game_functions.h"
#include "tests/frontend/boot_e2e/game_ingame_run.h"
#include "tests/frontend/boot_e2e/run_record.h"
#include "tests/support/oracle_block.h"
#include "tests/support/test_env.h"

namespace {

using namespace boot_e2e;
using Clock = std::chrono::steady_clock;

// Sanitized, the interpreted run costs minutes: the comparison there
// covers the start-up, the mode's set-up and the first fight's start.
#if defined(PSX_SANITIZED)
constexpr uint64_t kLastFrame = 700;
#else
constexpr uint64_t kLastFrame = 0; // the whole run
#endif

run_record::Options s_options;
void record(RunSpec &run) { run_record::wrap(run, s_options); }

bool is_routine(uint32_t pc) { return game_functions::all().count(pc) != 0; }

// The interpreted road for game text, in front of the overlay loader the
// dirty-RAM dispatch asks first: a block at a time, interrupts checked
// where translated code checks them (on the way into game text, as a row's
// entry does, and at the target of every transfer, taken or not), one
// dispatcher turn per block so a nested call ends at its return address.
const OverlayLoaderHooks *s_loader = nullptr;
OverlayLoaderHooks s_hooks;

// Where the last block ended without a transfer: the next turn goes on
// there with no check, as translated code runs on into its next block.
u32 s_goes_on = 0;

int game_block(CPUState *cpu, u32 pc) {
  if (!psx_game_address_in_text(pc) || dirty_ram_is_dirty(pc & 0x1FFFFFFFu)) return s_loader->dispatch(cpu, pc);
  if (pc != s_goes_on) psx_check_interrupts_dispatch_entry(cpu, pc);
  s_goes_on = 0;
  if (g_psx_call_bail) return 1;
  const psx_test::OracleBlock block = psx_test::oracle_block(cpu, pc, 0);
  if (block.refused) {
    std::fprintf(stderr, "%s\n", psx_test::oracle_refusal().c_str());
    std::_Exit(95);
  }
  if (g_psx_call_bail) return 1;
  if (block.moved && block.to) psx_test::oracle_edge_check(cpu, block.to);
  else dirty_ram_ld_delay_flush(cpu->gpr);
  if (!block.moved) s_goes_on = block.to;
  cpu->pc = block.to;
  return 1;
}

// No game row: every game address goes to the dirty-RAM dispatch, and from
// there to the road above.
void interpret_game() {
  static const PsxGameDispatchEntry s_none[1] = {};
  psx_game_dispatch_tables_set(s_none, 0, nullptr, 0);
  s_loader = overlay_loader_hooks_installed();
  s_hooks = *s_loader;
  s_hooks.dispatch = game_block;
  overlay_loader_hooks_install(&s_hooks);
}

struct OracleRun {
  game_ingame::SuiteRun run;
  std::vector<std::string> lines;
  double seconds = 0;
};

OracleRun run_in(const psx_test::TempDir &dir, bool interpreted, uint64_t state_at, const std::vector<std::string> &against,
                 uint64_t last_frame = kLastFrame) {
  s_options = run_record::Options{};
  s_options.dir = dir.path();
  s_options.state_at = state_at;
  s_options.last_frame = last_frame;
  s_options.against = against;
  s_options.routine = is_routine;
  s_options.writers = interpreted || state_at != 0;
  s_options.registers = false; // translated blocks run ahead of the clock they commit
  if (interpreted) s_options.set_up = interpret_game;
  const Clock::time_point t0 = Clock::now();
  OracleRun r;
  r.run = game_ingame::run_suite_game(record);
  r.seconds = std::chrono::duration<double>(Clock::now() - t0).count();
  r.lines = run_record::lines(dir.path());
  return r;
}

// The keys of two frame lines whose values differ.
std::string differing_parts(const std::string &a, const std::string &b) {
  std::istringstream ia(a), ib(b);
  std::vector<std::string> ta, tb;
  for (std::string t; ia >> t;) ta.push_back(t);
  for (std::string t; ib >> t;) tb.push_back(t);
  std::string key, out;
  for (size_t i = 1; i < ta.size() && i < tb.size(); ++i) {
    if (ta[i].find_first_not_of("0123456789abcdef") != std::string::npos) {
      key = ta[i];
      continue;
    }
    if (ta[i] != tb[i] && out.find(key) == std::string::npos) out += (out.empty() ? "" : ", ") + key;
  }
  return out.empty() ? "the run's length" : out;
}

TEST(GameInGameOracle, TheWholeRunEqualsItsGuestCodeInterpretedAtEveryVerticalBlank) {
  psx_test::TempDir translated_dir, interpreted_dir;
  const OracleRun translated = run_in(translated_dir, false, 0, {});
  ASSERT_EQ(translated.run.exit_code, 0) << translated.run.err;
  ASSERT_GT(translated.lines.size(), kLastFrame ? kLastFrame - 2 : 3000u) << "frames recorded";
  const OracleRun interpreted = run_in(interpreted_dir, true, 0, translated.lines);
  ASSERT_EQ(interpreted.run.exit_code, 0) << interpreted.run.err;
  EXPECT_EQ(translated.run.report["text_blocked"], 0u) << "translated rows judged not intact";
  const uint64_t frame = run_record::first_difference(translated.lines, interpreted.lines);
  size_t with_memory = 0;
  for (const std::string &l : translated.lines) with_memory += l.find("ram 0000000000000000") == std::string::npos;
  std::printf("%zu frames (%zu with memory compared): translated %.1f s, interpreted %.1f s (%llu interpreted "
              "instructions)\n",
              translated.lines.size(), with_memory, translated.seconds, interpreted.seconds,
              (unsigned long long)interpreted.run.report["insns"]);
  if (!frame) {
    EXPECT_GT(with_memory, translated.lines.size() * 9 / 10) << "frames whose blank was delivered";
    EXPECT_GT(interpreted.run.report["insns"], 4 * translated.run.report["insns"] + 1000000)
        << "the interpreted run interpreted the game";
    return;
  }
  // The translated run's state at that frame.
  psx_test::TempDir again_dir;
  const OracleRun again = run_in(again_dir, false, frame, {});
  const std::string a = frame <= translated.lines.size() ? translated.lines[frame - 1] : "",
                    b = frame <= interpreted.lines.size() ? interpreted.lines[frame - 1] : "";
  ADD_FAILURE() << "frame " << frame << " differs (" << differing_parts(a, b) << ")\n"
                << run_record::describe(again_dir.path(), "translated", interpreted_dir.path(), "interpreted")
                << "translated:  " << a << "\ninterpreted: " << b;
}

// Precise slices: a game block an interrupt falls due in runs in the
// interpreter from the game text one instruction at a time up to the next
// row, and the run reaches its end (the second match's decision) as it does
// without them.
TEST(GameInGameOracle, UnderPreciseSlicesTheRunReachesItsEnd) {
  psx_test::TempDir dir;
  setenv("PSX_PRECISE_SLICE", "1", 1);
  const OracleRun sliced = run_in(dir, false, 0, {}, 0);
  unsetenv("PSX_PRECISE_SLICE");
  const Report &r = sliced.run.report;
  ASSERT_EQ(sliced.run.exit_code, 0) << sliced.run.err;
  EXPECT_GT(r["second_decided"], 0u) << "the second match was never decided";
  EXPECT_EQ(r["frames"], r["second_decided"]) << "the run ended by its own check";
  EXPECT_GT(r["slices"], 1000u) << "blocks sliced";
  std::printf("sliced: %llu frames in %.1f s, %llu slices, %llu interpreted instructions in %llu cycles (%.3f a cycle)\n",
              (unsigned long long)r["frames"], sliced.seconds, (unsigned long long)r["slices"],
              (unsigned long long)r["insns"], (unsigned long long)r["cycles"], (double)r["insns"] / (double)r["cycles"]);
}

} // namespace
