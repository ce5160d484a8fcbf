// The present and load-transition rings, the stack profile and the
// performance log's switches.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <string>

#include "frontend/diag/diag.h"
#include "frontend/diag/host_diag_perf.h"
#include "tests/support/test_env.h"

namespace {

// The ring total keeps counting for the whole process, so sequence numbers are taken relative to
// the total found at the start. 5000 commits into 4096 slots leave sequences base + 904 (5000 -
// 4096) to base + 4999 readable.
TEST(HostDiag, PresentRingHoldsTheLast4096Records) {
  const u64 base = present_ring_total();
  for (u32 i = 0; i < 5000; ++i)
    present_ring_commit((u8)(i & 3), (u16)i, (u16)(i * 3), (u16)(i + 1))->fallback = (u8)(i & 1);
  ASSERT_EQ(present_ring_total(), base + 5000);

  PresentRecord r{};
  // The oldest record still held, one from the middle and the newest.
  for (u64 seq : {base + 904, base + 2500, base + 4999}) {
    ASSERT_EQ(present_ring_get(seq, &r), 1) << seq - base;
    const u32 i = (u32)(seq - base);
    EXPECT_EQ(r.kind, i & 3);
    EXPECT_EQ(r.width, (u16)i);
    EXPECT_EQ(r.height, (u16)(i * 3));
    EXPECT_EQ(r.presented_width, (u16)(i + 1));
    EXPECT_EQ(r.fallback, i & 1) << "a change through the returned record is kept";
  }
  // The 0xA5 fill makes a write by a refused read visible. Sequence 903 is the last one
  // overwritten, 5000 is the next one not yet committed, and 100000 is far ahead.
  std::memset(&r, 0xA5, sizeof r);
  const PresentRecord untouched = r;
  for (u64 seq : {base + 903, base + 5000, base + 100000}) {
    EXPECT_EQ(present_ring_get(seq, &r), 0) << seq - base;
    EXPECT_EQ(std::memcmp(&r, &untouched, sizeof r), 0) << "a refused read leaves the output";
  }
}

TEST(HostDiag, LoadTransitionsAreRecordedOnlyWhenAFlagChanges) {
  // Fresh process: the first note must record even with nothing loading.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The threadsafe style runs the test binary afresh for the child, so no earlier note is in the
  // ring. Notes one, three and five are recorded, as indices 0, 1 and 2. The second differs only
  // in its vertical blanks, and the fourth has the same flags once 7 reads as 1. The 70000
  // vertical blanks are held at 65535, the most 16 bits take. The verdict travels in the exit
  // code, which is what the parent checks.
  EXPECT_EXIT(
      {
        load_transition_note(0, 0, 0, 0);
        load_transition_note(0, 0, 0, 5);
        load_transition_note(1, 1, 0, 70000);
        load_transition_note(7, 1, 0, 2); // any non-zero flag reads as set
        load_transition_note(1, 1, 1, 3);
        LoadTransitionRecord r{};
        const bool ok = load_transition_total() == 3 && load_transition_get(1, &r) &&
                        r.cd_read == 1 && r.loading == 1 && r.accel == 0 &&
                        r.loading_vblanks == 65535 && load_transition_get(2, &r) && r.accel == 1 &&
                        !load_transition_get(3, &r);
        std::exit(ok ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// 1000 samples on the stride into 512 places leave numbers 488 to 999. Sample i carries frame i *
// 128, so the list runs from frame 62464 to frame 127872.
TEST(HostDiag, StackProfileKeepsTheLast512SamplesOldestFirst) {
  for (u32 i = 0; i < 1000; ++i) {
    stack_profile_note(i * STACK_PROFILE_STRIDE + 1, 99 * 1024); // off-stride: not kept
    // The extra 1023 bytes check that kilobytes round down: sample 999 has 999 * 1024 + 1023 bytes
    // and must still show as 999.
    stack_profile_note(i * STACK_PROFILE_STRIDE, (u64)i * 1024 + 1023);
  }
  static char buf[1 << 16];
  const int n = stack_profile_json(buf, sizeof buf);
  ASSERT_EQ(n, (int)std::strlen(buf));
  const std::string json = buf;
  const std::string head = "{\"now\":{\"f\":127872,\"kb\":999},\"max_kb\":";
  EXPECT_EQ(json.compare(0, head.size(), head), 0) << json.substr(0, 80);
  EXPECT_NE(json.find(",\"stride\":128,\"count\":512,\"samples\":[{\"f\":62464,\"kb\":488},{\"f\":62592,"),
            std::string::npos)
      << "oldest kept sample is number 488";
  const std::string tail = ",{\"f\":127744,\"kb\":998},{\"f\":127872,\"kb\":999}]}";
  ASSERT_GT(json.size(), tail.size());
  EXPECT_EQ(json.substr(json.size() - tail.size()), tail);
  EXPECT_EQ(json.find("{\"f\":62336,"), std::string::npos) << "sample 487 has been overwritten";
}

// The return value is the length the whole text needs, whatever the buffer size, so a caller can
// detect a cut text by comparing the two. Even the largest size here, 60, is too small for it.
TEST(HostDiag, StackProfileStaysInsideASmallBuffer) {
  stack_profile_note(0, 4096);
  for (int size : {60, 48, 1, 0}) {
    char buf[128];
    std::memset(buf, '#', sizeof buf);
    const int n = stack_profile_json(buf, size);
    EXPECT_GT(n, 60) << "the length the whole text needs";
    // Bytes from the stated size on must still hold the '#' fill, which shows that the writer
    // respects the size it is given and not the real 128 bytes.
    for (int i = size; i < (int)sizeof buf; ++i) ASSERT_EQ(buf[i], '#') << size << " byte " << i;
    if (size > 0) {
      EXPECT_EQ(buf[size - 1], '\0') << size;
    }
  }
  // A null buffer only asks for the length, even with a size above zero.
  EXPECT_GT(stack_profile_json(nullptr, 100), 60);
}

// A number outside 250 to 600000 is accepted and moved to the nearer bound, including -3 and one
// too large for 64 bits. Text with anything after the number is refused.
TEST(HostDiag, PerfSwitchParsersTakeOnlyWholeNumbers) {
  const struct {
    const char *text;
    int ok;
    u32 interval;
  } intervals[] = {{"100", 1, 250},       {"5000", 1, 5000}, {"900000", 1, 600000},
                   {"-3", 1, 250},        {"5000ms", 0, 7},  {"", 0, 7},
                   {"99999999999999999999", 1, 600000},      {"12 ", 0, 7}};
  for (const auto &c : intervals) {
    // 7 lies outside the accepted range, so finding it afterwards proves that a refused text left
    // the output alone.
    u32 ms = 7;
    EXPECT_EQ(runtime_perf_parse_interval(c.text, &ms), c.ok) << c.text;
    EXPECT_EQ(ms, c.interval) << c.text;
  }
  // A window needs start >= 1 and end > start, with digits alone on both sides of the colon; a
  // leading space or a sign is refused.
  const struct {
    const char *text;
    int ok;
  } windows[] = {{"100:400", 1}, {"1:2", 1},  {"0:10", 0}, {"10:10", 0}, {"400:100", 0},
                 {"100:", 0},    {":5", 0},   {"1:2x", 0}, {" 1:2", 0},  {"1:-2", 0},
                 {"", 0},        {"5", 0}};
  for (const auto &c : windows) {
    u64 a = 9, b = 9;
    EXPECT_EQ(runtime_perf_parse_bench(c.text, &a, &b), c.ok) << c.text;
    if (c.ok) {
      EXPECT_LT(a, b) << c.text;
    }
  }
}

// The switches are read once, so each case runs in a fresh process with its
// standard output sent to the standard error the death test matches.
void run_turns(u64 frames) {
  dup2(2, 1);
  // The bound is inclusive: run_turns(450) makes 451 turns, 0 to 450, which carries a 100:400
  // window past its end.
  for (u64 f = 0; f <= frames; ++f) {
    // The scope opens before the turn and closes at the end of each pass, so every turn runs
    // inside a frame scope of its own.
    RuntimePerfFrameScope scope;
    runtime_perf_turn(f);
  }
  fflush(stdout);
}

// A bad switch is reported and dropped without turning the diagnostics off: the interval falls
// back to 5000 ms, or the window is left out. The window 100:400 must report 300 frames, the
// difference of its ends.
TEST(HostDiag, PerfDiagnosticsReadTheirSwitchesOnTheFirstTurn) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const struct {
    const char *diag, *ms, *window, *expect;
  } cases[] = {
      {"1", "100", nullptr, "runtime perf diagnostics enabled: interval=250 ms\n"},
      {"1", "5000ms", nullptr,
       "vantrelix: ignoring invalid PSX_RUNTIME_PERF_DIAG_MS='5000ms'\n.*interval=5000 ms\n"},
      {"1", nullptr, "10:10",
       "ignoring invalid PSX_BENCH_WINDOW='10:10' \\(expected start:end, start >= 1, end > "
       "start\\)\n.*interval=5000 ms\n"},
      {"yes", nullptr, "100:400",
       "interval=5000 ms, bench=100:400\n\\[BENCH\\] window=100:400 frames=300 wall_ms=[0-9.]+ "
       "guest_work_ms=[0-9.]+ pacer_ms=0.000 "},
  };
  for (const auto &c : cases) {
    // The variables are set in the parent before the child starts, which inherits them, and they
    // stay in place until the end of the loop pass.
    psx_test::ScopedEnv diag("PSX_RUNTIME_PERF_DIAG", c.diag);
    psx_test::ScopedEnv ms("PSX_RUNTIME_PERF_DIAG_MS",
                           c.ms ? std::optional<std::string>(c.ms) : std::nullopt);
    psx_test::ScopedEnv win("PSX_BENCH_WINDOW",
                            c.window ? std::optional<std::string>(c.window) : std::nullopt);
    EXPECT_EXIT(
        {
          run_turns(450);
          std::exit(runtime_perf_enabled() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), c.expect);
  }
}

TEST(HostDiag, PerfDiagnosticsWriteACadenceLineAfterTheInterval) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  psx_test::ScopedEnv diag("PSX_RUNTIME_PERF_DIAG", "1");
  psx_test::ScopedEnv ms("PSX_RUNTIME_PERF_DIAG_MS", "250");
  EXPECT_EXIT(
      {
        dup2(2, 1);
        for (u64 f = 0; f < 4; ++f) {
          RuntimePerfFrameScope scope;
          runtime_perf_turn(f);
          // The pause makes turn 2 come at least 300 ms after turn 1 began, past the 250 ms
          // interval, so a cadence line is due. Without it the four turns would end long before
          // the interval.
          if (f == 1) usleep(300 * 1000);
        }
        fflush(stdout);
        std::exit(0);
      },
      ::testing::ExitedWithCode(0),
      "interval=250 ms\nvantrelix: runtime cadence: guest=[0-9.]+ Hz, spu=0.0 Hz, "
      "audio_fill=0.0 ms, underruns=\\+0, overflows=\\+0, corr=\\+0.00000; GL upload=.* "
      "capture triggers=\\+0 overlays=\\+0 last_dispatch_delta=0\n$");
}

TEST(HostDiag, PerfDiagnosticsStayOffUnlessAsked) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Both values must leave the diagnostics off and the counter at 0; the child exits with 1 if
  // either check fails.
  for (const char *diag : {"0", ""}) {
    psx_test::ScopedEnv env("PSX_RUNTIME_PERF_DIAG", diag);
    EXPECT_EXIT(
        {
          run_turns(10);
          std::exit(runtime_perf_enabled() || runtime_perf_counter() != 0 ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
  }
}

} // namespace
