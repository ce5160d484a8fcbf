// The Start-button diagnostics: each switch read once and on only for "1",
// the consumer log's edges and repeats, the bisect log's states.
#include "frontend/input/diag_hooks/diag_hooks.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

namespace {

using psx_test::ScopedEnv;

// "10" starts with the accepted character and "yes" reads like consent, yet both must leave the
// hooks off. The offline frame then stays 0, and the note and the log print nothing: the pattern
// is anchored at both ends, so a single stray line would fail it.
TEST(StartDiag, OffUnlessExactlyOne) {
  ScopedEnv consumer("PSX_START_CONSUMER", "10");
  ScopedEnv bisect("PSX_START_BISECT", "yes");
  // The hooks run in the child process of EXPECT_EXIT, so a switch value read once and kept there
  // cannot reach the next test, which needs a different one.
  EXPECT_EXIT(
      {
        const int on = psx_start_consumer_enabled() + psx_start_bisect_enabled();
        const u32 frame = psx_start_consumer_offline_frame();
        psx_start_consumer_note(0, 1, 0xFFF7);
        psx_start_bisect_log("offline", 1, 1, 1, 1, 1, 1, 0, 0);
        std::fprintf(stderr, "on=%d frame=%u\n", on, frame);
        std::exit(0);
      },
      testing::ExitedWithCode(0), "^on=0 frame=0\n$");
}

// Six notes give four lines. The repeat of frame 5 with the same word is dropped, and so is slot
// 2. n counts printed lines, so it runs without gaps. The words are active low: 0xFFF7 has bit 3
// clear and prints start=1.
TEST(StartDiag, TheConsumerLogsOnlyNewFramesOrStartChanges) {
  ScopedEnv consumer("PSX_START_CONSUMER", "1");
  EXPECT_EXIT(
      {
        psx_start_consumer_enabled();
        const u32 first = psx_start_consumer_offline_frame();
        const u32 second = psx_start_consumer_offline_frame();
        psx_start_consumer_note(0, 5, 0xFFFF); // released: first note
        psx_start_consumer_note(0, 5, 0xFFFF); // the same again: nothing
        psx_start_consumer_note(0, 5, 0xFFF7); // pressed in the same frame
        psx_start_consumer_note(0, 6, 0xFFF7); // held into the next
        psx_start_consumer_note(0, 7, 0xFFFF); // released
        psx_start_consumer_note(2, 8, 0xFFF7); // slots past 1 are not followed
        std::fprintf(stderr, "frames=%u,%u\n", first, second);
        std::exit(0);
      },
      testing::ExitedWithCode(0),
      "start-consumer ON \\(PSX_START_CONSUMER=1 .*\n"
      "vantrelix: start-consumer n=1 mode=offline sim=5 slot=0 start=0 edge=- buttons=ffff wall_ms=[0-9]+ resim=0\n"
      "vantrelix: start-consumer n=2 mode=offline sim=5 slot=0 start=1 edge=\xE2\x86\x93 buttons=fff7 "
      "wall_ms=[0-9]+ resim=0\n"
      "vantrelix: start-consumer n=3 mode=offline sim=6 slot=0 start=1 edge=- .*\n"
      "vantrelix: start-consumer n=4 mode=offline sim=7 slot=0 start=0 edge=\xE2\x86\x91 .*\n"
      "frames=1,2\n$");
}

// A state of -1 prints as na while 0 and 1 print as they are, and a null path prints as a question
// mark. The anchored pattern also proves that the second no_catchup call adds no line.
TEST(StartDiag, TheBisectLogNumbersItsLinesAndNamesUnknownStates) {
  ScopedEnv bisect("PSX_START_BISECT", "1");
  ScopedEnv catchup("PSX_START_BISECT_NO_CATCHUP", "1");
  EXPECT_EXIT(
      {
        psx_start_bisect_enabled();
        psx_start_bisect_no_catchup();
        psx_start_bisect_no_catchup(); // announced once
        psx_start_bisect_log("offline", 9, 1, 0, -1, 1, 1, 0, 0);
        psx_start_bisect_log(nullptr, 10, -1, -1, -1, -1, 0, 1, 2);
        std::exit(0);
      },
      testing::ExitedWithCode(0),
      "^vantrelix: start-bisect ON \\(PSX_START_BISECT=1 .*\n"
      "vantrelix: start-bisect NO catch-up budget\n"
      "vantrelix: start-bisect n=1 mode=offline path=offline wall_ms=[0-9]+ sim=9 sdl=1 cap=0 deb=na sio=1 latch=1 "
      "tip_hold=0 resim=0\n"
      "vantrelix: start-bisect n=2 mode=offline path=\\? wall_ms=[0-9]+ sim=10 sdl=na cap=na deb=na sio=na latch=0 "
      "tip_hold=1 resim=2\n$");
}

} // namespace
