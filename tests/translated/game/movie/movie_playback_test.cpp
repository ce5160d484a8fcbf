// The playback loop in every run mode, over a scripted frame source (each
// entry a frame number or a stall) and a decoder whose receive completes the
// frame as the callback's last slice does: the areas shown in turn, the end
// frame, Start or Circle on either pad, a first frame past the end and the
// restart positions after a stall.
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/translated/game/movie/movie_fixture.h"

namespace {

using namespace movie_test;

constexpr u32 kFree = 0x80100000u, kFilePosition = 0x00421600u, kNewestPosition = 0x00330155u;
constexpr u32 kStall = 0xFFFFFFFFu;

class MoviePlaybackTest : public MovieFixture {
 protected:
  void SetUp() override {
    MovieFixture::SetUp();
    put_word(guest_sprite_set_address, kFree);
    put_word(guest_movie_name, 0x8013202Cu);
    put_word(guest_movie_end_frame, 4);
    for (u32 a : {kDecoderReset, kDecoderCallback, kRingSetUp, kRingReset, kTableUnpack, kDecodeStart, kVsync,
                  kDisplayApply, kDisplayEnable, kPrint})
      logged(a);
    logged(kFileSearch, 1, [this](CPUState &, const StubCall &at) { put_word(at.gpr[4], kFilePosition); });
    // Restarts record the position they were given.
    logged(kDriveStart, 0, [this](CPUState &, const StubCall &at) { log.back().a1 = word(at.gpr[4]); });
    logged(kRestartPosition, 0, [this](CPUState &c, const StubCall &at) {
      put_word(at.gpr[4], kNewestPosition);
      c.gpr[2] = newest;
    });
    logged(kPadRead, 0, [this](CPUState &, const StubCall &) {
      const u32 t = std::min(turn++, (u32)held.size() - 1);
      put_word(guest_held_buttons(0), held[t][0]);
      put_word(guest_held_buttons(1), held[t][1]);
    });
    logged(kReceive, 0, [this](CPUState &, const StubCall &) { complete_frame(); });
    logged(kDisplaySetUp, 0, [this](CPUState &, const StubCall &at) {
      EXPECT_EQ(at.gpr[5], 0u);
      EXPECT_EQ(at.gpr[7], 320u);
      EXPECT_EQ(word(at.gpr[29] + 16), 240u);
      shown.push_back(at.gpr[6]);
    });
    // The frame source as its Part gives it: the other run-length buffer,
    // the frame's size, the stop flag at the end frame.
    logged(kNextFrame, 0, [this](CPUState &c, const StubCall &) {
      const u32 f = frames[std::min(taken++, frames.size() - 1)];
      if (f == kStall) {
        c.gpr[2] = 0xFFFFFFFFu;
        return;
      }
      const u32 s = guest_movie_state;
      put_word(s + MDS_RL_INDEX, word(s + MDS_RL_INDEX) == 0 ? 1 : 0);
      for (u32 k = 0; k < 2; ++k) {
        put_half(s + MDS_AREA + 8 * k + RECT_W, 320);
        put_half(s + MDS_AREA + 8 * k + RECT_H, 240);
      }
      put_half(s + MDS_SLICE + RECT_H, (u16)slice_height);
      if (f >= word(guest_movie_end_frame)) put_word(guest_movie_stop, 1);
    });
  }
  std::vector<u32> frames;
  s16 slice_height = 240;
  std::vector<std::array<u32, 2>> held{{0, 0}};
  s32 newest = 0;
  size_t taken = 0;
  u32 turn = 0;
  std::vector<u32> shown;
  void play() {
    log.clear();
    shown.clear();
    taken = 0;
    turn = 0;
    EXPECT_EQ(call(kPlayback), 0u);
  }
  std::vector<u32> restarts() {
    std::vector<u32> out;
    for (const Event &e : of(kDriveStart)) out.push_back(e.a1);
    return out;
  }
};

TEST_F(MoviePlaybackTest, PlaysToTheEndFrameShowingTheAreasInTurn) {
  frames = {1, 2, 3, 4, 5};
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    play();
    // Frame 4 is taken in the third turn, which still shows frame 3.
    EXPECT_EQ(shown, (std::vector<u32>{0, 240, 0}));
    EXPECT_EQ(taken, 4u);
    EXPECT_EQ(of(kFileSearch)[0].a1, 0x8013202Cu);
    EXPECT_EQ(word(guest_sprite_set_address), kFree + 0x53C00u);
    // The decoder starts on the buffer converted last, mode 2; the first
    // slice is received into the current slice buffer, 16 x 240 / 2 words.
    const std::vector<Event> starts = of(kDecodeStart), receives = of(kReceive);
    ASSERT_EQ(starts.size(), 3u);
    for (u32 t = 0; t < 3; ++t) {
      EXPECT_EQ(starts[t].a0, t % 2 ? kFree : kFree + 0x28000u) << t;
      EXPECT_EQ(starts[t].a1, 2u);
      EXPECT_EQ(receives[t].a0, kFree + 0x50000u);
      EXPECT_EQ(receives[t].a1, 1920u);
    }
    EXPECT_EQ(of(kTableUnpack)[0].a0, guest_movie_vlc_table);
    EXPECT_EQ(of(kDecoderCallback)[0].a0, kCallback);
    EXPECT_EQ(of(kVsync).size(), 3u);
    EXPECT_EQ(of(kDisplayEnable).size(), 3u);
    EXPECT_EQ(restarts(), std::vector<u32>{kFilePosition});
    EXPECT_TRUE(of(kPrint).empty());
  });
}

// A slice height read as negative halves a negative product: the first
// slice's word count is signed.
TEST_F(MoviePlaybackTest, TheFirstSliceCountsASignedHeight) {
  frames = {1, 2, 3, 4, 5};
  slice_height = -240;
  in_all_modes([&](RunMode mode) {
    play();
    const std::vector<Event> receives = of(kReceive);
    ASSERT_FALSE(receives.empty()) << run_mode_name(mode);
    for (const Event &e : receives) EXPECT_EQ(e.a1, (u32)(16 * -240 / 2));
  });
}

TEST_F(MoviePlaybackTest, StartOrCircleOnEitherPadEndsAfterTheFrameShown) {
  frames = {1, 2, 3};
  put_word(guest_movie_end_frame, 1000);
  struct Case {
    u32 pad1, pad2;
    size_t turns;
  };
  // Other buttons do not stop; the third turn's reading stops.
  const Case cases[] = {{0x0800, 0, 1}, {0, 0x0020, 1}, {0x0820, 0x0820, 1}, {0xF7DF, 0xF7DF, 3}};
  for (const Case &c : cases) {
    held = {{c.pad1, c.pad2}, {0x1000, 0}, {0, 0x0800}};
    in_all_modes([&](RunMode mode) {
      play();
      EXPECT_EQ(shown.size(), c.turns) << std::hex << c.pad1 << " " << c.pad2 << " " << run_mode_name(mode);
      EXPECT_EQ(word(guest_movie_stop), 1u);
    });
  }
}

TEST_F(MoviePlaybackTest, AFirstFramePastTheEndHasItsStopCleared) {
  frames = {9, 5, 6, 8};
  put_word(guest_movie_end_frame, 8);
  in_all_modes([&](RunMode mode) {
    play();
    EXPECT_EQ(shown, (std::vector<u32>{0, 240, 0})) << run_mode_name(mode);
  });
}

TEST_F(MoviePlaybackTest, StallsRestartTheDriveAtTheFileOrAfterTheNewestSector) {
  struct Case {
    s32 newest;
    u32 restart;
  };
  // End frame 4: zero, negative and past the end start the file again.
  const Case cases[] = {{0, kFilePosition},
                        {-1, kFilePosition},
                        {5, kFilePosition},
                        {1, kNewestPosition},
                        {4, kNewestPosition}};
  for (const Case &c : cases) {
    newest = c.newest;
    frames = {1, kStall, kStall, 2, 4};
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(run_mode_name(mode));
      play();
      EXPECT_EQ(restarts(), (std::vector<u32>{kFilePosition, c.restart, c.restart})) << c.newest;
      const std::vector<Event> prints = of(kPrint);
      ASSERT_EQ(prints.size(), 2u);
      for (const Event &e : prints) {
        EXPECT_EQ(e.a0, guest_movie_restart_format);
        EXPECT_EQ(e.a1, (u32)c.newest);
      }
      EXPECT_EQ(shown, (std::vector<u32>{0, 240}));
    });
  }
}

TEST_F(MoviePlaybackTest, NoFirstFrameRestartsAtTheFileUntilOneComes) {
  frames = {kStall, kStall, 1, 4};
  in_all_modes([&](RunMode mode) {
    play();
    EXPECT_EQ(restarts(), (std::vector<u32>{kFilePosition, kFilePosition, kFilePosition})) << run_mode_name(mode);
    EXPECT_EQ(of(kPrint).size(), 2u);
    EXPECT_EQ(of(kPrint)[0].a0, guest_movie_stall_format);
    EXPECT_TRUE(of(kRestartPosition).empty());
    EXPECT_EQ(shown, std::vector<u32>{0});
  });
}

} // namespace
