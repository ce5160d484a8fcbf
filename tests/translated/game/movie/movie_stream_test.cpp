// The movie's frame source in every run mode: the stream start's calls in
// order, the drive start's retries, the frame take's end-frame and size
// tests and its polling budget, and the next-frame step's conversion into
// the other buffer and its budget of empty takes, alone and over the CD
// library's own ring.
#include "tests/translated/game/movie/movie_fixture.h"

namespace {

using namespace movie_test;

// kFrameData and kHeader are the two addresses the stubbed ring hands back; put_header fills the
// header fields at kHeader, while nothing is ever stored at kFrameData, since the tests follow
// only its address.
constexpr u32 kPosition = 0x801F0000u, kFrameData = 0x80184D08u, kHeader = 0x80184948u;

class MovieStreamTest : public MovieFixture {
 protected:
  // The drive's answers to its commands and stream starts, in turn (the
  // last one repeats).
  std::vector<u32> command_answers{1}, stream_answers{1};
  // Read positions in the two answer lists. restart() rewinds them so that each run mode meets the
  // same script from its first answer.
  size_t commands = 0, streams = 0;
  // Both answer lists must hold at least one entry, because the index is clamped to size() - 1.
  void stub_drive() {
    // logged() pushes the event before it runs the effect, so log.back() is this very call. For
    // command 14 its a2 is replaced by the byte that a1 points to, read while the call is under
    // way.
    logged(kDriveCommand, 0, [this](CPUState &c, const StubCall &at) {
      // The mode byte as the command finds it.
      if (at.gpr[4] == 14) log.back().a2 = cpu.read_byte(at.gpr[5]) & 0xFFu;
      c.gpr[2] = command_answers[std::min(commands++, command_answers.size() - 1)];
    });
    logged(kVsync);
    logged(kStreamRead, 0, [this](CPUState &c, const StubCall &) {
      c.gpr[2] = stream_answers[std::min(streams++, stream_answers.size() - 1)];
    });
  }
  // The ring: `empty` polls find nothing, then the frame's words.
  u32 empty = 0, polls = 0;
  // The default result 1 means nothing was found; a frame is 0 with both pointers written. These
  // polls are counted, not logged, so they never show up in `log`.
  void stub_ring() {
    stub(kRingTake, 1, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &at) {
      // The successful poll counts too: with `empty` 3, polls 0, 1 and 2 return 1, the fourth
      // delivers, and `polls` ends at 4.
      if (polls++ < empty) return;
      put_word(at.gpr[4], kFrameData);
      put_word(at.gpr[5], kHeader);
      c.gpr[2] = 0;
    });
  }
  void put_header(u32 number, u16 width, u16 height) {
    put_word(kHeader + MOVIE_SLOT_FRAME, number);
    put_half(kHeader + MOVIE_SLOT_WIDTH, width);
    put_half(kHeader + MOVIE_SLOT_HEIGHT, height);
  }
  // Needed before each run, as these counters live on the host side. The answer lists and `empty`
  // are kept.
  void restart() {
    log.clear();
    commands = streams = polls = 0;
  }
};

TEST_F(MovieStreamTest, StreamStartResetsTheDecoderAndTheRingThenStarts) {
  stub_drive();
  for (u32 a : {kDecoderReset, kDecoderCallback, kRingSetUp}) logged(a);
  std::vector<u32> fifth;
  // The fifth argument lies on the guest stack at sp + 16, outside the four registers an Event
  // holds, so it is collected separately.
  logged(kRingReset, 0, [&](CPUState &, const StubCall &at) { fifth.push_back(word(at.gpr[29] + 16)); });
  put_word(kPosition, 0x00123400u);
  in_all_modes([&](RunMode mode) {
    restart();
    fifth.clear();
    call(kStreamStart, {kPosition, kCallback});
    // The mode byte's address is the callee's own choice, so it is taken from the log; only the
    // byte's value, 0x80 in a2, is pinned.
    const u32 mode_byte = log.size() > 5 ? log[5].a1 : 0;
    // Fields copied from the log equal themselves: they stand for registers the call does not
    // define, leaving the order and the real arguments as the test.
    EXPECT_EQ(log, (std::vector<Event>{{kDecoderReset, 0, log[0].a1, log[0].a2, log[0].a3},
                                       {kDecoderCallback, kCallback, log[1].a1, log[1].a2, log[1].a3},
                                       {kRingSetUp, guest_movie_ring, 32, log[2].a2, log[2].a3},
                                       {kRingReset, 0, 1, 0xFFFFFFFFu, 0},
                                       {kDriveCommand, 2, kPosition, 0, log[4].a3},
                                       {kDriveCommand, 14, mode_byte, 0x80, log[5].a3},
                                       {kVsync, 3, log[6].a1, log[6].a2, log[6].a3},
                                       {kStreamRead, 0x1E0, log[7].a1, log[7].a2, log[7].a3}}))
        << run_mode_name(mode);
    EXPECT_EQ(fifth, std::vector<u32>{0});
  });
}

TEST_F(MovieStreamTest, DriveStartRepeatsRefusedCommandsAndStarts) {
  stub_drive();
  // Two refused seeks, a refused mode, then a refused stream start that
  // seeks again.
  command_answers = {0, 0, 1, 0, 1, 1, 1};
  // With the seven command answers this gives seeks 0, 0, 1, modes 0, 1, a refused start, then
  // seek 1, mode 1 and an accepted start.
  stream_answers = {0, 1};
  in_all_modes([&](RunMode mode) {
    restart();
    call(kDriveStart, {kPosition});
    std::vector<u32> seen;
    // Drive commands appear by number and other calls by address; the two cannot collide.
    for (const Event &e : log) seen.push_back(e.at == kDriveCommand ? e.a0 : e.at);
    EXPECT_EQ(seen, (std::vector<u32>{2, 2, 2, 14, 14, kVsync, kStreamRead, 2, 14, kVsync, kStreamRead}))
        << run_mode_name(mode);
    // Only the seek, command 2, is given the position; the mode command must point elsewhere.
    for (const Event &e : of(kDriveCommand)) EXPECT_EQ(e.a1 == kPosition, e.a0 == 2);
  });
}

TEST_F(MovieStreamTest, FrameTakeStopsAtTheEndFrameAndClearsOnANewSize) {
  struct Case {
    u32 number;
    u16 width, height;
    u32 stop;
    bool fill;
  };
  // The end frame is 1574, so 1573 plays on while 1574 and 1575 stop. 0xFFFFFFFF stops as well,
  // which shows the comparison is unsigned. A change in width or height alone is enough for a
  // clear.
  const Case cases[] = {
      {1573, 320, 240, 0, false},        {1574, 320, 240, 1, false}, {1575, 320, 240, 1, false},
      {0xFFFFFFFFu, 320, 240, 1, false}, {7, 304, 240, 0, true},     {7, 320, 224, 0, true},
  };
  stub_ring();
  std::vector<std::array<u32, 4>> rects;
  logged(kFill, 0, [&](CPUState &, const StubCall &at) {
    rects.push_back({half(at.gpr[4]), half(at.gpr[4] + 2), half(at.gpr[4] + 4), half(at.gpr[4] + 6)});
  });
  for (const Case &c : cases) {
    SCOPED_TRACE(c.number);
    SCOPED_TRACE(c.width);
    put_header(c.number, c.width, c.height);
    put_word(guest_movie_end_frame, 1574);
    put_word(guest_movie_stop, 0);
    put_word(guest_movie_width, 320);
    put_word(guest_movie_height, 240);
    // The pattern reveals stray writes: the areas' positions and the slice's width must still read
    // 0x5555 afterwards.
    for (u32 i = MDS_AREA; i < MDS_FRAME_DONE; i += 2) put_half(guest_movie_state + i, 0x5555u);
    empty = 3;
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(run_mode_name(mode));
      restart();
      rects.clear();
      EXPECT_EQ(call(kTake, {guest_movie_state}), kFrameData);
      EXPECT_EQ(polls, 4u);
      EXPECT_EQ(word(guest_movie_stop), c.stop);
      EXPECT_EQ(of(kFill).size(), c.fill ? 1u : 0u);
      if (c.fill) {
        // The cleared rectangle is 320 x 480 whatever the new size, enough for two 240-line areas
        // one above the other.
        EXPECT_EQ(rects, (std::vector<std::array<u32, 4>>{{0, 0, 320, 480}}));
        const Event e = of(kFill)[0];
        EXPECT_EQ(e.a1 | e.a2 | e.a3, 0u);
      }
      EXPECT_EQ(word(guest_movie_width), c.width);
      EXPECT_EQ(word(guest_movie_height), c.height);
      for (u32 k = 0; k < 2; ++k) {
        EXPECT_EQ(half(guest_movie_state + MDS_AREA + 8 * k + RECT_W), c.width);
        EXPECT_EQ(half(guest_movie_state + MDS_AREA + 8 * k + RECT_H), c.height);
        EXPECT_EQ(half(guest_movie_state + MDS_AREA + 8 * k + RECT_X), 0x5555u);
      }
      EXPECT_EQ(half(guest_movie_state + MDS_SLICE + RECT_H), c.height);
      EXPECT_EQ(half(guest_movie_state + MDS_SLICE + RECT_W), 0x5555u);
    });
  }
}

TEST_F(MovieStreamTest, FrameTakeGivesUpAfter2000EmptyPolls) {
  stub_ring();
  // More than the take will ever poll, so no frame arrives. The untouched slice height shows that
  // giving up skips the size update.
  empty = 0xFFFFFFFFu;
  put_half(guest_movie_state + MDS_SLICE + RECT_H, 0x5555u);
  in_all_modes([&](RunMode mode) {
    restart();
    EXPECT_EQ(call(kTake, {guest_movie_state}), 0u) << run_mode_name(mode);
    EXPECT_EQ(polls, 2000u);
    EXPECT_EQ(half(guest_movie_state + MDS_SLICE + RECT_H), 0x5555u);
  });
}

TEST_F(MovieStreamTest, NextFrameConvertsIntoTheOtherBufferAndReleases) {
  stub_ring();
  put_header(1, 320, 240);
  // Frame 1 is below the end and its size matches the stored one, so the take neither stops nor
  // calls kFill, which has no stub here.
  put_word(guest_movie_end_frame, 100);
  put_word(guest_movie_width, 320);
  put_word(guest_movie_height, 240);
  put_word(guest_movie_state + MDS_RL_BUFFER, 0x80100000u);
  put_word(guest_movie_state + MDS_RL_BUFFER + 4, 0x80128000u);
  logged(kConvert);
  for (u32 released : {0u, 1u})
    for (u32 index : {0u, 1u}) {
      put_word(guest_movie_state + MDS_RL_INDEX, index);
      unstub(kRingRelease);
      logged(kRingRelease, released);
      in_all_modes([&](RunMode mode) {
        restart();
        // The step returns whatever the release answers, here 0 or 1.
        EXPECT_EQ(call(kNextFrame, {guest_movie_state}), released) << run_mode_name(mode);
        EXPECT_EQ(state_word(MDS_RL_INDEX), 1 - index);
        // The index flips before the conversion: from 0 the frame goes to the second buffer at
        // 0x80128000, from 1 to the first. The release comes last, once the data has been
        // converted.
        EXPECT_EQ(log, (std::vector<Event>{{kConvert, kFrameData, index ? 0x80100000u : 0x80128000u,
                                            guest_movie_vlc_table, log[0].a3},
                                           {kRingRelease, kFrameData, log[1].a1, log[1].a2, log[1].a3}}));
      });
    }
}

TEST_F(MovieStreamTest, NextFrameGivesUpAfter2000EmptyTakes) {
  // The take stands in here: each of its empty answers is itself 2000 polls.
  logged(kTake, 0);
  logged(kConvert);
  // Starting from 1 and ending at 1 shows that a failed step leaves the index alone.
  put_word(guest_movie_state + MDS_RL_INDEX, 1);
  in_all_modes([&](RunMode mode) {
    restart();
    EXPECT_EQ(call(kNextFrame, {guest_movie_state}), 0xFFFFFFFFu) << run_mode_name(mode);
    EXPECT_EQ(of(kTake).size(), 2000u);
    EXPECT_TRUE(of(kConvert).empty());
    EXPECT_EQ(state_word(MDS_RL_INDEX), 1u);
  });
}

// Over the CD library's own ring, set up and emptied as the stream start
// does: 2000 takes of 2000 polls each, straight, before the step gives up.
TEST_F(MovieStreamTest, NextFrameOverAnEmptyRingGivesUpAfterAllItsPolls) {
  // The same arguments as the stream start passes; the second list carries the fifth, stacked one.
  call(kRingSetUp, {guest_movie_ring, 32});
  call(kRingReset, {0, 1, 0xFFFFFFFFu, 0}, {0});
  logged(kConvert);
  logged(kRingRelease);
  put_word(guest_movie_state + MDS_RL_INDEX, 0);
  // The 2000 x 2000 polls make 4,000,000 in all, so the budget is raised; budget_spent() then
  // tells a real give-up from a run cut short.
  set_step_budget(20000000);
  EXPECT_EQ(call(kNextFrame, {guest_movie_state}), 0xFFFFFFFFu);
  EXPECT_FALSE(budget_spent());
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(state_word(MDS_RL_INDEX), 0u);
}

} // namespace
