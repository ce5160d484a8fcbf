// The rollback self-check over a machine with its devices: a small guest
// whose frames depend only on its RAM and the first pad, so a re-simulated
// window repeats exactly unless a test makes a frame differ.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <functional>
#include <regex>
#include <string>
#include <vector>

#include "core/dispatch/dispatch.h"
#include "core/dispatch/scheduler.h"
#include "core/cpu/cpu.h"
#include "core/cpu/idle_skip.h"
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "core/bus/bus.h"
#include "devices/sio/pad.h"
#include "savestate/requests/request_state.h"
#include "savestate/selfcheck/selfcheck_state.h"
#include "tests/savestate/machine_fixture.h"
#include "tests/savestate/rewind_fixture.h"

namespace savestate_test {
namespace {

// The counter becomes counter * 33 + pad, so one wrong pad changes this word in that frame and
// carries into later ones. The marker holds no history: a changed value is gone with the next
// frame, which confines a difference to chosen rows.
constexpr u32 kCounter = 0x2000; // chained over every frame's pad
constexpr u32 kMarker = 0x3000;  // rewritten every frame

// The host frame counter handed to the self-check through its neighbours, which can both read it
// and set it. The live pad is derived from it.
u64 s_host_frames;
std::vector<u32> s_resumes;
// Rows of the third counted pass whose frame writes a different marker.
std::vector<u32> s_poisoned_rows;

u64 host_frames() { return s_host_frames; }
void set_host_frames(u64 f) { s_host_frames = f; }
void record_resume(u32 pc) { s_resumes.push_back(pc); }

u32 ram_word(u32 addr) {
  u32 v;
  memcpy(&v, memory_get_ram_ptr() + addr, 4);
  return v;
}
void set_ram_word(u32 addr, u32 v) { memcpy(memory_get_ram_ptr() + addr, &v, 4); }

// Cleared before and after each test, so a setting cannot leak into the next one. A variable that
// a test sets has to be listed here.
const char *const kVariables[] = {"PSX_RB_SELFCHECK",      "PSX_RB_SELFCHECK_INTERVAL",  "PSX_RB_SELFCHECK_SPAN",
                                  "PSX_RB_SELFCHECK_FAULT", "PSX_RB_SELFCHECK_PRIME",     "PSX_RB_SELFCHECK_MASH",
                                  "PSX_RB_SELFCHECK_MASH_RATE", "PSX_RB_SELFCHECK_MASH_SEED"};

// Runs the self-check on the rewind fixture's machine. Rewind itself stays unconfigured; the base
// supplies the devices, the dispatchable frame loop and the BIOS and entry values. The self-check
// keeps its state in globals, so SetUp zeroes them before the hooks are installed.
class SelfCheckTest : public RewindTest {
 protected:
  void SetUp() override {
    RewindTest::SetUp();
    for (const char *v : kVariables) unsetenv(v);
    g_sc = {};
    g_sc_cmp = {};
    g_sc_mash = {};
    g_sc_config = {};
    s_host_frames = 0;
    s_resumes.clear();
    s_poisoned_rows.clear();
    const SelfCheckNeighbours n = {nullptr, record_resume, host_frames, set_host_frames};
    selfcheck_neighbours_install(&n);
    fntrace_mark_game_started(&cpu);
    set_ram_word(kCounter, 1);
  }
  void TearDown() override {
    // A test may end in the middle of a window with the snapshot still held. Zeroing the state
    // afterwards keeps the next test from seeing the freed pointer.
    free(g_sc.blob);
    g_sc = {};
    for (const char *v : kVariables) unsetenv(v);
    selfcheck_neighbours_install(nullptr);
    fntrace_set_game_range(0);
    g_idle_skip_enabled = 0;
    RewindTest::TearDown();
  }

  std::string start(std::initializer_list<std::pair<const char *, const char *>> env) {
    // The environment is read by the init call, so the variables must be set before it. The text
    // returned is what init printed.
    setenv("PSX_RB_SELFCHECK", "1", 1);
    for (const auto &[name, value] : env) setenv(name, value, 1);
    return stderr_of([&] { psx_selfcheck_init(&cpu, kBios, kEntry); });
  }

  // The live pad of frame f when no mashing replaces it.
  static u16 live_pad(u64 f) { return (u16)~(1u << (f % 16)); }

  // One frame: the interrupt check (where a reload resumes), the guest's
  // work, then the host turn.
  void machine_frame(bool with_safe_point = true) {
    // Comes before the guest's work because a snapshot or a resume belongs at this boundary.
    // Without it an armed window finds no place to save, which the cancellation test relies on.
    if (with_safe_point) selfcheck_run_poll(&cpu, REWIND_FRAME_LOOP);
    // This is the pad set at the end of the previous frame, so input reaches the guest one frame
    // after it was noted.
    const u16 pad = (u16)sio_get_pad_buttons_slot(0);
    set_ram_word(kCounter, ram_word(kCounter) * 33u + pad);
    u32 marker = 0;
    // The marker changes only in the third counted pass, not while warming up. Passes 1 and 2
    // therefore agree, and the difference shows between 2 and 3.
    for (u32 row : s_poisoned_rows)
      if (g_sc.phase == SC_REPLAYING && !g_sc.warming && g_sc.pass == 3 && g_sc.replay_idx == row) marker = 1;
    set_ram_word(kMarker, marker);
    s_host_frames++;
    // In a replay the self-check supplies the recorded pad, and the live one must not overwrite
    // it. Otherwise the word may be replaced by mashing first, and the same final word goes to the
    // controller and to the recording. If the two differed, a replay would feed the guest other
    // input than it had live.
    if (!psx_selfcheck_replay_input()) {
      u16 word = live_pad(s_host_frames);
      psx_selfcheck_mash_override(&word);
      sio_set_pad_state_slot(0, word);
      psx_selfcheck_note_pad(0, word, 0x80, 0x80, 0x80, 0x80, 0);
    }
    // The frame is closed first, and a reload that this makes pending is carried out after it, at
    // the end of the host turn.
    psx_selfcheck_finish_frame(0);
    psx_selfcheck_flush_load();
  }
  std::string run_frames(int n, bool with_safe_point = true) {
    return stderr_of([&] {
      for (int i = 0; i < n; ++i) machine_frame(with_safe_point);
    });
  }
  // Frames until the first window's report (first window at 900; a window
  // takes the span plus four re-simulations of it).
  std::string run_first_window() { return run_frames(900 + 5 * (int)g_sc_config.span + 2); }
};

// Splits the captured text at newlines and keeps the lines containing the needle, in order. A last
// line without a newline counts as well, and the newline is not part of the result.
std::vector<std::string> lines_with(const std::string &err, const std::string &needle) {
  std::vector<std::string> out;
  size_t at = 0;
  while (at < err.size()) {
    size_t end = err.find('\n', at);
    if (end == std::string::npos) end = err.size();
    const std::string line = err.substr(at, end - at);
    if (line.find(needle) != std::string::npos) out.push_back(line);
    at = end + 1;
  }
  return out;
}

// The first restore puts the CPU record's pc at the resume point, which the
// live run never stored there, so the first window's recording drifts from
// its replays in the CPU part; the verdict does not depend on it.
std::string drift_masked(const std::string &line) {
  return std::regex_replace(line, std::regex(R"(restore-drift \d+/(\d+)( \(first idx=\d+ parts=[a-z,]+\))?)"),
                            "restore-drift */$1");
}

TEST_F(SelfCheckTest, TheSettingsAreClampedAndPrinted) {
  // The first row spells out the whole line and so pins the defaults of the other settings; the
  // rest look for their own part. Interval is held to 120..1000000 and span to 4..120, for example
  // 500 gives 120.
  const struct {
    const char *name, *value, *line;
  } cases[] = {
      {"PSX_RB_SELFCHECK_INTERVAL", "5", "interval=120 span=32 fault=0 prime=1 mash=0 rate=75 seed=12648430"},
      {"PSX_RB_SELFCHECK_INTERVAL", "2000000", "interval=1000000 span=32 "},
      {"PSX_RB_SELFCHECK_SPAN", "1", "interval=600 span=4 "},
      {"PSX_RB_SELFCHECK_SPAN", "500", "interval=600 span=120 "},
      {"PSX_RB_SELFCHECK_PRIME", "9", " prime=4 "},
      {"PSX_RB_SELFCHECK_MASH_RATE", "0", " rate=1 "},
      {"PSX_RB_SELFCHECK_MASH_RATE", "101", " rate=100 "},
      {"PSX_RB_SELFCHECK_MASH_SEED", "0", " seed=1\n"},
      {"PSX_RB_SELFCHECK_FAULT", "2", " fault=1 "},
      {"PSX_RB_SELFCHECK_MASH", "1", " mash=1 "},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.name) + "=" + c.value);
    g_sc = {};
    const std::string err = start({{c.name, c.value}});
    // Without this the setting would stay in the environment and shape the next row's line.
    unsetenv(c.name);
    EXPECT_NE(err.find(std::string("vantrelix: selfcheck enabled ")), std::string::npos);
    EXPECT_NE(err.find(c.line), std::string::npos) << err;
    EXPECT_EQ(psx_selfcheck_phase(), SC_IDLE);
  }
}

TEST_F(SelfCheckTest, TheSwitchAndTheSchedulerDecideWhetherItRuns) {
  // An empty value or one starting with 0 leaves the check off without a word, and "yes" turns it
  // on. A valid switch with the scheduler off also ends in the off phase, but says why.
  const struct {
    const char *value;
    int scheduler, phase;
    const char *line; // null: nothing printed
  } cases[] = {
      {"0", 1, SC_OFF, nullptr},
      {"01", 1, SC_OFF, nullptr},
      {"", 1, SC_OFF, nullptr},
      {"yes", 1, SC_IDLE, "vantrelix: selfcheck enabled "},
      {"1", 0, SC_OFF, "vantrelix: selfcheck disabled — requires the HLE scheduler (rewind longjmp)\n"},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.value);
    g_sc = {};
    psx_hle_scheduler_set_default(c.scheduler);
    setenv("PSX_RB_SELFCHECK", c.value, 1);
    const std::string err = stderr_of([&] { psx_selfcheck_init(&cpu, kBios, kEntry); });
    EXPECT_EQ(psx_selfcheck_phase(), c.phase);
    if (c.line)
      EXPECT_NE(err.find(c.line), std::string::npos) << err;
    else
      EXPECT_EQ(err, "");
  }
  // The scheduler default outlives the test, so it is put back on for the tests that follow.
  psx_hle_scheduler_set_default(1);
}

TEST_F(SelfCheckTest, StartingForcesIdleSkippingOff) {
  // Set to 1 beforehand so that the 0 read after the start is the start's own doing.
  g_idle_skip_enabled = 1;
  const std::string err = start({});
  EXPECT_EQ(g_idle_skip_enabled, 0);
  EXPECT_NE(err.find("vantrelix: selfcheck — idle_skip forced off\n"), std::string::npos);
}

TEST_F(SelfCheckTest, ADeterministicRunPassesEveryWindow) {
  start({{"PSX_RB_SELFCHECK_INTERVAL", "120"}});
  // The first window waits for frame 900 although the interval is 120, so 899 frames print
  // nothing.
  std::string err = run_frames(899);
  EXPECT_EQ(psx_selfcheck_phase(), SC_IDLE);
  EXPECT_EQ(err, "");
  err = run_first_window();
  err += run_frames(120 + 5 * 32 + 2);
  const auto snaps = lines_with(err, " snap boundary=");
  // How many windows fit into these frames is left open; the checks on resumes and verdicts below
  // scale with the number of snapshots instead.
  ASSERT_GE(snaps.size(), 2u) << err;
  EXPECT_NE(snaps[0].find("vantrelix: selfcheck win#1 snap boundary=900 pc=0x800e6200 bytes="), std::string::npos);
  EXPECT_NE(snaps[0].find(" span=32 "), std::string::npos);
  // One warm-up and three counted passes, each a reload of the snapshot.
  EXPECT_EQ(lines_with(err, "win#1 load ambient pre").size(), 4u);
  EXPECT_EQ(lines_with(err, "win#1 ambient-prime begin pc=0x800e6200 span=32 via=present").size(), 1u);
  EXPECT_EQ(lines_with(err, "win#1 ambient-prime done — starting counted resims").size(), 1u);
  EXPECT_EQ(lines_with(err, "win#1 replay#1 begin pc=0x800e6200 span=32 post_load core=").size(), 1u);
  EXPECT_EQ(lines_with(err, "win#1 replay#2 begin pc=0x800e6200 span=32 post_load MATCH parts=-").size(), 1u);
  EXPECT_EQ(lines_with(err, "win#1 replay#3 begin pc=0x800e6200 span=32 post_load MATCH parts=-").size(), 1u);
  // Four reloads a window, one warm-up and three counted passes, and each resumes at the frame
  // loop.
  EXPECT_EQ(s_resumes, std::vector<u32>(4 * snaps.size(), REWIND_FRAME_LOOP));
  const auto verdicts = lines_with(err, "PASS");
  ASSERT_EQ(verdicts.size(), snaps.size()) << err;
  for (size_t w = 0; w < verdicts.size(); ++w) {
    const std::string n = std::to_string(w + 1);
    // The verdict comes from passes 2 and 3, which must agree in all 32 rows. The cold comparison
    // of passes 1 and 2 and the restore drift are printed beside it.
    EXPECT_EQ(drift_masked(verdicts[w]), "vantrelix: selfcheck win#" + n +
                                             " PASS warm-resim(#2vs#3) 32/32; cold(#1vs#2) mismatched=0/32; "
                                             "restore-drift */32 (pass=" + n + " fail=0)");
  }
  // Once restored, the machine replays exactly what it recorded.
  EXPECT_NE(verdicts[1].find("restore-drift 0/32 "), std::string::npos) << verdicts[1];
  EXPECT_NE(verdicts[0].find(" parts=cpu)"), std::string::npos) << "devices come back exactly: " << verdicts[0];
  EXPECT_TRUE(lines_with(err, "DIVERGE").empty());
  EXPECT_TRUE(lines_with(err, "COLD").empty());
  EXPECT_EQ(psx_selfcheck_phase(), SC_IDLE);
}

TEST_F(SelfCheckTest, ADifferenceInTheLastPassIsReportedFrameByFrame) {
  start({});
  // Rows 5 and 9 differ alone because the marker is written afresh in each frame. Rows 6 to 8
  // match again, so two lines are expected and not a run from 5 to the end.
  s_poisoned_rows = {5, 9};
  const std::string err = run_first_window();
  const auto diverge = lines_with(err, " DIVERGE ");
  ASSERT_EQ(diverge.size(), 2u) << err;
  EXPECT_NE(diverge[0].find("vantrelix: selfcheck win#1 DIVERGE idx=5 parts=ram core="), std::string::npos);
  EXPECT_NE(diverge[1].find("vantrelix: selfcheck win#1 DIVERGE idx=9 parts=ram core="), std::string::npos);
  // The same pc and cycle count: only RAM differs.
  EXPECT_TRUE(std::regex_search(diverge[0], std::regex(" d_cyc=0 ")));
  EXPECT_TRUE(std::regex_search(diverge[0], std::regex(" raw_pc=800e6200/800e6200$")));
  const auto dumps = lines_with(err, " gpr_diff ");
  // Registers are dumped for the first differing row only, and the dump is empty because the
  // difference lies in RAM.
  ASSERT_EQ(dumps.size(), 1u) << err;
  EXPECT_EQ(dumps[0], "vantrelix: selfcheck win#1 idx=5 gpr_diff n=0 (none)");
  const auto fail = lines_with(err, " FAIL ");
  ASSERT_EQ(fail.size(), 1u);
  EXPECT_EQ(drift_masked(fail[0]), "vantrelix: selfcheck win#1 FAIL warm-resim(#2vs#3) mismatched=2/32 first_idx=5; cold(#1vs#2) "
                     "mismatched=0/32 first_idx=0; restore-drift */32 (pass=0 fail=1)");
}

TEST_F(SelfCheckTest, AnInjectedFaultShowsAsAColdDifferenceAndTheWindowPasses) {
  // The fault lands in row 4 of pass 1. Passes 2 and 3 still agree, so the cold count is 1 of 8
  // while the window passes.
  start({{"PSX_RB_SELFCHECK_FAULT", "1"}, {"PSX_RB_SELFCHECK_SPAN", "8"}});
  const std::string err = run_first_window();
  EXPECT_EQ(lines_with(err, "vantrelix: selfcheck win#1 fault injected idx=4").size(), 1u) << err;
  const auto cold = lines_with(err, " COLD ");
  ASSERT_EQ(cold.size(), 1u) << err;
  EXPECT_EQ(cold[0], "vantrelix: selfcheck win#1 COLD idx=4 parts=ram raw_pc=800e6200/800e6200");
  EXPECT_EQ(lines_with(err, "win#1 cold idx=4 gpr_diff n=0 (none)").size(), 1u);
  const auto pass = lines_with(err, " PASS ");
  ASSERT_EQ(pass.size(), 1u) << err;
  EXPECT_EQ(drift_masked(pass[0]), "vantrelix: selfcheck win#1 PASS warm-resim(#2vs#3) 8/8; cold(#1vs#2) "
                                   "mismatched=1/8; restore-drift */8 (pass=1 fail=0)");
}

TEST_F(SelfCheckTest, WarmUpPassesFollowThePrime) {
  const struct {
    const char *prime;
    size_t begins, left_lines, loads;
  } cases[] = {{"0", 0, 0, 3}, {"2", 2, 1, 5}};
  // Loads are the warm-ups plus three counted passes: 0 + 3 = 3 and 2 + 3 = 5. The line with one
  // left appears only after the first of two warm-ups.
  for (const auto &c : cases) {
    SCOPED_TRACE(c.prime);
    g_sc = {};
    start({{"PSX_RB_SELFCHECK_PRIME", c.prime}, {"PSX_RB_SELFCHECK_SPAN", "4"}});
    // Recording and up to five passes make six spans of 4 frames: 900 + 24 + 2 = 926 frames cover
    // the longer case.
    const std::string err = run_frames(900 + 6 * 4 + 2);
    EXPECT_EQ(lines_with(err, "ambient-prime begin").size(), c.begins) << err;
    EXPECT_EQ(lines_with(err, "ambient-prime pass done (1 left)").size(), c.left_lines);
    EXPECT_EQ(lines_with(err, "load ambient pre").size(), c.loads);
    EXPECT_EQ(lines_with(err, "load ambient pre pass=1 via=present").size(), 1u);
    EXPECT_EQ(lines_with(err, "win#1 PASS warm-resim(#2vs#3) 4/4;").size(), 1u) << err;
  }
}

TEST_F(SelfCheckTest, AWindowWithoutASafePointIsCancelled) {
  start({{"PSX_RB_SELFCHECK_INTERVAL", "120"}});
  run_frames(899);
  // Armed at frame 900, waiting up to frame 910.
  const std::string err = run_frames(12, false);
  EXPECT_EQ(err, "vantrelix: selfcheck win#1 aborted (no BB-edge save opportunity)\n");
  EXPECT_EQ(psx_selfcheck_phase(), SC_IDLE);
  // Twelve frames without a safe point run from 900 to 911, and the window is given up at 911. The
  // next is due at 911 + 120 = 1031: after 119 frames it is still idle, and one more arms it.
  EXPECT_EQ(g_sc.next_window, 911u + 120u);
  EXPECT_EQ(g_sc.blob, nullptr);
  run_frames(119);
  EXPECT_EQ(psx_selfcheck_phase(), SC_IDLE);
  run_frames(1);
  EXPECT_EQ(psx_selfcheck_phase(), SC_ARMED);
}

TEST_F(SelfCheckTest, APlayersSavestateCancelsTheWindow) {
  const struct {
    int phase;
    const char *reason;
  } cases[] = {{SC_RECORDING, "user savestate during record"}, {SC_REPLAYING, "user savestate during replay"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.reason);
    g_sc = {};
    start({{"PSX_RB_SELFCHECK_INTERVAL", "120"}, {"PSX_RB_SELFCHECK_SPAN", "8"}});
    run_frames(900);
    while (psx_selfcheck_phase() != c.phase) run_frames(1);
    // Any value but -1 here stands for a savestate request in waiting. It is put back to -1 right
    // after the frame, so the next case does not start with a request pending.
    g_savestate_requests.save_pending = 3;
    const std::string err = run_frames(1);
    g_savestate_requests.save_pending = -1;
    EXPECT_EQ(lines_with(err, "aborted"),
              std::vector<std::string>{std::string("vantrelix: selfcheck win#1 aborted (") + c.reason + ")"});
    EXPECT_EQ(psx_selfcheck_phase(), SC_IDLE);
    // The next window is counted from the frame of the cancellation, not from the planned end of
    // the window.
    EXPECT_EQ(g_sc.next_window, g_sc.boundary + 120u);
    EXPECT_EQ(g_sc.blob, nullptr);
  }
}

// The words of frames 1..n as the front end would get them.
std::vector<u32> mash_words(int n) {
  std::vector<u32> words;
  for (int f = 1; f <= n; ++f) {
    // The boundary tells the generator which frame it is in, so moving it by hand gives one draw
    // per step without running the machine.
    g_sc.boundary = (u32)f;
    u16 w = 0x1234, again = 0x1234;
    // 0x10000 marks a refused override; no 16-bit pad word can equal it.
    words.push_back(psx_selfcheck_mash_override(&w) ? w : 0x10000u);
    psx_selfcheck_mash_override(&again);
    EXPECT_EQ(again, w) << "a second call in a frame draws nothing";
  }
  return words;
}

TEST_F(SelfCheckTest, MashingRepeatsFromItsSeed) {
  start({{"PSX_RB_SELFCHECK_MASH", "1"}});
  const std::vector<u32> first = mash_words(400);
  const u32 edges = g_sc_mash.edges;
  // This is the default seed, the one the start above used, so both the words and the edge count
  // must come out again. The equal count also shows that the reset clears it.
  selfcheck_mash_reset(12648430u);
  EXPECT_EQ(mash_words(400), first);
  EXPECT_EQ(g_sc_mash.edges, edges);
  selfcheck_mash_reset(7u);
  EXPECT_NE(mash_words(400), first);
  // Select, L3 and R3 never; presses hold one to three buttons plus Start
  // now and then.
  int starts = 0;
  for (size_t i = 0; i < first.size(); ++i) {
    // Pad words are active low, so inverting gives the pressed buttons: 0xFFF7 becomes 0x0008,
    // Start alone. A refused frame would invert to 0xFFFF and fail the next check.
    const u16 pressed = (u16)~first[i];
    EXPECT_EQ(pressed & 0x0007u, 0u);
    if (pressed & 0x0008u) starts++;
    EXPECT_LE(__builtin_popcount(pressed & ~0x0008u), 3);
  }
  EXPECT_GT(starts, 0);
  EXPECT_GT(edges, 100u);
}

TEST_F(SelfCheckTest, MashingRatesAndPhases) {
  start({{"PSX_RB_SELFCHECK_MASH", "1"}, {"PSX_RB_SELFCHECK_MASH_RATE", "100"}});
  // At a rate of 100 no frame may be idle, and 0xFFFF is the word with nothing pressed.
  for (u32 w : mash_words(60)) EXPECT_NE(w, 0xFFFFu);
  const int phases[] = {SC_RELOAD_PENDING, SC_REPLAYING, SC_OFF};
  for (int phase : phases) {
    g_sc.phase = phase;
    // A fresh frame for each phase, so the refusal comes from the phase and not from a second call
    // in the same frame. Reloading and replaying must leave the pad alone, since the recorded
    // words are used there.
    g_sc.boundary++;
    u16 w = 0x1234;
    EXPECT_EQ(psx_selfcheck_mash_override(&w), 0);
    EXPECT_EQ(w, 0x1234u);
  }
  // Seed 0 is seed 1.
  g_sc = {};
  start({{"PSX_RB_SELFCHECK_MASH", "1"}, {"PSX_RB_SELFCHECK_MASH_SEED", "0"}});
  const std::vector<u32> zero = mash_words(50);
  selfcheck_mash_reset(1u);
  EXPECT_EQ(mash_words(50), zero);
}

TEST_F(SelfCheckTest, AMashedWindowReplaysItsRecordedPresses) {
  start({{"PSX_RB_SELFCHECK_MASH", "1"}, {"PSX_RB_SELFCHECK_SPAN", "16"}});
  const std::string err = run_first_window();
  const auto pass = lines_with(err, " PASS ");
  ASSERT_EQ(pass.size(), 1u) << err;
  // Passing with at least one edge shows that mashing took place and still replayed exactly; an
  // edge count of 0 would not match the pattern.
  EXPECT_TRUE(std::regex_search(pass[0], std::regex(R"(cold\(#1vs#2\) mismatched=0/16; .*\(pass=1 fail=0\) mash_edges=[1-9]\d*$)")))
      << pass[0];
  // The recorded rows hold the mashed words, not the live pad.
  int mashed = 0;
  for (u32 i = 0; i < 16; ++i) {
    // A row becomes valid through the pad noted at the end of a live frame, so each of the 16 rows
    // of the span must have one.
    ASSERT_TRUE(g_sc.rec[i].pads[0].valid);
    if (g_sc.rec[i].pads[0].buttons != live_pad(0) && g_sc.rec[i].pads[0].buttons != 0xFFFF) mashed++;
  }
  EXPECT_GT(mashed, 0);
}

} // namespace
} // namespace savestate_test
