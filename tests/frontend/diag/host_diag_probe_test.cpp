// The post-load probe's schedule, stall tracking and closing lines.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <string>

#include "core/diag/diag.h"
#include "frontend/diag/host_diag_probe.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "gpu/trace/trace.h"
#include "tests/support/test_env.h"

namespace {

// One enter and leave pair counts as one GPU word, which the probe takes as a sign that the
// picture moves.
void gp0_word() { gpu_trace_gp0_leave(gpu_trace_gp0_enter()); }

// Runs a whole probe in this process and returns what it wrote to stderr.
std::string run_probe(const std::filesystem::path &log) {
  // Keeps the real stderr so that it can be put back once the probe has written to the log.
  const int saved = dup(2);
  if (!std::freopen(log.c_str(), "w", stderr)) std::exit(3);
  g_debug_current_func_addr = 0x80012345u;
  post_load_probe_arm();
  const bool armed = g_plp_cycle_diag == 1 && post_load_probe_left() == POST_LOAD_PROBE_TURNS;
  for (int turn = 1; turn <= POST_LOAD_PROBE_TURNS; ++turn) {
    // The scope opens before the word is sent, so the word counts towards this turn.
    PostLoadProbeScope scope;
    if (turn >= 4 && turn <= 40) gp0_word(); // the picture moves for a while, then stalls
    // Turn 2 alone passes turbo=1 and turn 3 alone reached=0, so each of those two patterns can
    // come from a single turn.
    scope.close(turn == 2, turn != 3);
  }
  // Flushed while descriptor 2 is still the log; text left in the buffer would otherwise land on
  // the restored stderr.
  std::fflush(stderr);
  dup2(saved, 2);
  std::string text = psx_test::read_file(log);
  if (!armed) text += "\nnot armed";
  if (g_plp_cycle_diag != 0 || post_load_probe_left() != 0) text += "\nstill running";
  return text;
}

// Exit status 0 when every line that should be there is, and none other.
int check_probe(const std::filesystem::path &log) {
  const std::string text = run_probe(log);
  // Turns 1 to 3 send no word, hence a stall of 3 ending at #4. Turns 4 to 40 send 37 words, and
  // turns 41 to 300 are the last stall of 260. The split literals keep the digit 3 out of the hex
  // escape before it.
  const struct {
    const char *what;
    bool present;
  } checks[] = {
      {"post_load_probe #1: ", true},
      {"post_load_probe #2: ", true},
      {" turbo=1 reached=1 ", true},
      {" turbo=0 reached=0 ", true},
      {"post_load_probe STALL_END at #4 after 3 vblanks (irq_pc=0x", true},
      {"post_load_probe stall_pcs (end): 0x80012345\xC3\x97" "3\n", true},
      {"post_load_probe #32: ", true},
      {"post_load_probe #33: ", false}, // moving, past 32, not a multiple of 15
      {"post_load_probe #40: ", false},
      {"post_load_probe #45: ", true},
      {"post_load_probe #41: ", true}, // stalled again
      {"post_load_probe stall_pcs (done-still-stalled): 0x80012345\xC3\x97" "260\n", true},
      {"post_load_probe DONE: n=300 swap_tot=0 skip_tot=0 dirty_tot=0 gp0_tot=37\n", true},
      {"not armed", false},
      {"still running", false},
  };
  int bad = 0;
  for (const auto &c : checks)
    if ((text.find(c.what) != std::string::npos) != c.present) {
      std::fprintf(stderr, "%s: %s\n", c.present ? "missing" : "unexpected", c.what);
      ++bad;
    }
  return bad ? 1 : 0;
}

// The probe changes globals and redirects stderr, so it runs in a child process and its result
// comes back as the exit status.
TEST(PostLoadProbe, ReportsStallsAndTheTurnsOfItsSchedule) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  psx_test::TempDir dir;
  psx_test::ScopedEnv on("PSX_POST_LOAD_PROBE", "1");
  EXPECT_EXIT(std::exit(check_probe(dir / "probe.log")), ::testing::ExitedWithCode(0), "");
}

// A scope that is opened and destroyed without close must also leave the idle probe untouched.
TEST(PostLoadProbe, StaysIdleUnlessSwitchedOn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  psx_test::ScopedEnv off("PSX_POST_LOAD_PROBE", "0");
  EXPECT_EXIT(
      {
        post_load_probe_arm();
        { PostLoadProbeScope scope; }
        std::exit(g_plp_cycle_diag == 0 && post_load_probe_left() == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

} // namespace
