// The decode state in every run mode: the set-up's buffers from free memory,
// the slice callback chaining a frame's slices (a width that is a multiple
// of 16 and one that is not) and the frame wait, ended by the decoder's
// interrupt or by its time-out, which runs straight.
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/translated/game/movie/movie_fixture.h"
#include "tests/support/guest_irq.h"

#include "core/bus/bus.h"
#include "core/cpu/cycles.h"

namespace {

using namespace movie_test;

constexpr u32 kFree = 0x80100000u;

class MovieDecodeTest : public MovieFixture {};

TEST_F(MovieDecodeTest, SetUpTakesItsBuffersFromFreeMemory) {
  for (u32 i = 0; i < MOVIE_STATE_BYTES; i += 2) put_half(guest_movie_state + i, 0xEEEEu);
  put_word(guest_sprite_set_address, kFree);
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    record_stores();
    call(kSetUp, {guest_movie_state, 5, 6, 7}, {8});
    EXPECT_EQ(state_word(MDS_RL_BUFFER), kFree);
    EXPECT_EQ(state_word(MDS_RL_BUFFER + 4), kFree + 0x28000u);
    EXPECT_EQ(state_word(MDS_SLICE_BUFFER), kFree + 0x50000u);
    EXPECT_EQ(state_word(MDS_SLICE_BUFFER + 4), kFree + 0x51E00u);
    EXPECT_EQ(word(guest_sprite_set_address), kFree + 0x53C00u);
    for (u32 w : {MDS_RL_INDEX, MDS_SLICE_INDEX, MDS_AREA_INDEX, MDS_FRAME_DONE}) EXPECT_EQ(state_word(w), 0u) << w;
    const u32 xy[][3] = {{MDS_AREA, 5, 6}, {MDS_AREA + 8, 7, 8}, {MDS_SLICE, 5, 6}};
    for (const auto &r : xy) {
      EXPECT_EQ(field(r[0] + RECT_X), (s16)r[1]);
      EXPECT_EQ(field(r[0] + RECT_Y), (s16)r[2]);
    }
    EXPECT_EQ(field(MDS_SLICE + RECT_W), 16);
    // The frame source's fields stay as they were.
    for (u32 h : {MDS_AREA + RECT_W, MDS_AREA + RECT_H, MDS_AREA + 8 + RECT_W, MDS_AREA + 8 + RECT_H,
                  MDS_SLICE + RECT_H})
      EXPECT_EQ(half(guest_movie_state + h), 0xEEEEu) << h;
    // Free memory runs through each allocation's end.
    std::vector<u32> running;
    for (const psx_test::Access &a : stores())
      if (a.address == guest_sprite_set_address) running.push_back(a.value);
    EXPECT_EQ(running, (std::vector<u32>{kFree + 0x28000u, kFree + 0x50000u, kFree + 0x51E00u, kFree + 0x53C00u}));
    // Without the selector's restore a second set-up takes the next bytes.
    call(kSetUp, {guest_movie_state, 0, 0, 0}, {240});
    EXPECT_EQ(state_word(MDS_RL_BUFFER), kFree + 0x53C00u);
    EXPECT_EQ(word(guest_sprite_set_address), kFree + 2 * 0x53C00u);
  });
}

TEST_F(MovieDecodeTest, CallbackChainsTheSlicesOfAFrame) {
  constexpr u32 kSlice0 = 0x80150000u, kSlice1 = 0x80151E00u;
  logged(kReceive);
  std::vector<std::array<s16, 4>> rects;
  logged(kUpload, 0, [&](CPUState &, const StubCall &at) {
    std::array<s16, 4> r;
    for (u32 i = 0; i < 4; ++i) r[i] = (s16)half(at.gpr[4] + 2 * i);
    rects.push_back(r);
  });
  for (s16 width : {320, 312}) {
    SCOPED_TRACE(width);
    put_area(0, 0, 0, width, 240);
    put_area(1, 0, 240, width, 240);
    const u32 s = guest_movie_state;
    put_word(s + MDS_SLICE_BUFFER, kSlice0);
    put_word(s + MDS_SLICE_BUFFER + 4, kSlice1);
    put_word(s + MDS_SLICE_INDEX, 0);
    put_word(s + MDS_AREA_INDEX, 0);
    put_word(s + MDS_FRAME_DONE, 0);
    put_word(s + MDS_SLICE, 0);
    put_half(s + MDS_SLICE + RECT_W, 16);
    put_half(s + MDS_SLICE + RECT_H, 240);
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(run_mode_name(mode));
      for (u32 k = 0; k < 20; ++k) {
        log.clear();
        rects.clear();
        EXPECT_EQ(state_word(MDS_FRAME_DONE), 0u) << k;
        call(kCallback);
        const u32 done = k % 2;
        // The next slice's reception first, into the other buffer.
        if (k < 19) {
          ASSERT_EQ(log.size(), 2u) << k;
          EXPECT_EQ(log[0], (Event{kReceive, done ? kSlice0 : kSlice1, 16 * 240 / 2, log[0].a2, log[0].a3}));
        } else {
          ASSERT_EQ(log.size(), 1u);
        }
        EXPECT_EQ(log.back().at, kUpload);
        EXPECT_EQ(log.back().a1, done ? kSlice1 : kSlice0) << k;
        EXPECT_EQ(rects, (std::vector<std::array<s16, 4>>{{(s16)(16 * k), 0, 16, 240}})) << k;
        EXPECT_EQ(state_word(MDS_SLICE_INDEX), 1 - done);
      }
      EXPECT_EQ(state_word(MDS_FRAME_DONE), 1u);
      EXPECT_EQ(state_word(MDS_AREA_INDEX), 1u);
      EXPECT_EQ(field(MDS_SLICE + RECT_X), 0);
      EXPECT_EQ(field(MDS_SLICE + RECT_Y), 240);
    });
  }
}

// Positions and sizes are signed 16-bit: an area left of and above VRAM's
// corner ends where its right edge lies, and a negative slice width gives a
// negative word count (the product halved towards zero).
TEST_F(MovieDecodeTest, AreasAndSlicesCountSigned) {
  constexpr u32 kSlice0 = 0x80150000u, kSlice1 = 0x80151E00u;
  logged(kReceive);
  std::vector<std::array<s16, 4>> rects;
  logged(kUpload, 0, [&](CPUState &, const StubCall &at) {
    std::array<s16, 4> r;
    for (u32 i = 0; i < 4; ++i) r[i] = (s16)half(at.gpr[4] + 2 * i);
    rects.push_back(r);
  });
  const u32 s = guest_movie_state;
  const auto start = [&](s16 x, s16 y, s16 w) {
    put_word(s + MDS_SLICE_BUFFER, kSlice0);
    put_word(s + MDS_SLICE_BUFFER + 4, kSlice1);
    put_word(s + MDS_SLICE_INDEX, 0);
    put_word(s + MDS_AREA_INDEX, 0);
    put_word(s + MDS_FRAME_DONE, 0);
    put_half(s + MDS_SLICE + RECT_X, (u16)x);
    put_half(s + MDS_SLICE + RECT_Y, (u16)y);
    put_half(s + MDS_SLICE + RECT_W, (u16)w);
    put_half(s + MDS_SLICE + RECT_H, 240);
  };
  put_area(0, -32, -8, 64, 240);
  put_area(1, -16, 100, 320, 240);
  start(-32, -8, 16);
  in_all_modes([&](RunMode mode) {
    SCOPED_TRACE(run_mode_name(mode));
    rects.clear();
    for (u32 k = 0; k < 4; ++k) {
      log.clear();
      call(kCallback);
      if (k < 3) {
        ASSERT_EQ(log.size(), 2u) << k;
        EXPECT_EQ(log[0].a1, 16u * 240 / 2) << k;
      } else {
        EXPECT_EQ(log.size(), 1u);
      }
    }
    EXPECT_EQ(rects, (std::vector<std::array<s16, 4>>{{-32, -8, 16, 240}, {-16, -8, 16, 240}, {0, -8, 16, 240},
                                                      {16, -8, 16, 240}}));
    EXPECT_EQ(state_word(MDS_FRAME_DONE), 1u);
    EXPECT_EQ(state_word(MDS_AREA_INDEX), 1u);
    EXPECT_EQ(field(MDS_SLICE + RECT_X), -16);
    EXPECT_EQ(field(MDS_SLICE + RECT_Y), 100);
  });
  put_area(0, 0, 0, 320, 240);
  start(0, 0, -16);
  in_all_modes([&](RunMode mode) {
    log.clear();
    rects.clear();
    call(kCallback);
    ASSERT_EQ(log.size(), 2u) << run_mode_name(mode);
    EXPECT_EQ(log[0], (Event{kReceive, kSlice1, (u32)(-16 * 240 / 2), log[0].a2, log[0].a3}));
    EXPECT_EQ(rects, (std::vector<std::array<s16, 4>>{{0, 0, -16, 240}}));
    EXPECT_EQ(field(MDS_SLICE + RECT_X), -16);
    EXPECT_EQ(state_word(MDS_FRAME_DONE), 0u);
  });
  // A negative height halves a negative product too.
  start(0, 0, 16);
  put_half(s + MDS_SLICE + RECT_H, (u16)-240);
  in_all_modes([&](RunMode mode) {
    log.clear();
    call(kCallback);
    ASSERT_EQ(log.size(), 2u) << run_mode_name(mode);
    EXPECT_EQ(log[0].a1, (u32)(16 * -240 / 2));
  });
  // An area of negative width ends at its first slice.
  put_area(0, 0, 0, -320, 240);
  start(0, 0, 16);
  in_all_modes([&](RunMode mode) {
    log.clear();
    call(kCallback);
    EXPECT_EQ(log.size(), 1u) << run_mode_name(mode);
    EXPECT_EQ(state_word(MDS_FRAME_DONE), 1u);
    EXPECT_EQ(field(MDS_SLICE + RECT_X), -16); // area 1's x
  });
}

TEST_F(MovieDecodeTest, FrameWaitTakesADoneFrameAtOnce) {
  put_word(guest_movie_state + MDS_FRAME_DONE, 1);
  put_word(guest_movie_state + MDS_AREA_INDEX, 1);
  logged(kPrint);
  in_all_modes([&](RunMode mode) {
    log.clear();
    call(kWait, {guest_movie_state, 0});
    EXPECT_EQ(state_word(MDS_FRAME_DONE), 0u) << run_mode_name(mode);
    EXPECT_EQ(state_word(MDS_AREA_INDEX), 1u);
    EXPECT_TRUE(log.empty());
  });
}

// The decoder's completion interrupt ends the wait: its handler marks the
// frame done some passes in, and the wait takes it with no time-out.
TEST_F(MovieDecodeTest, FrameWaitEndsWhenAnInterruptMarksTheFrameDone) {
  constexpr u32 kIrqHandler = 0x80150400u;
  put_code(PSX_LISTING("../../bios/events/event_delivery.s"), kIrqHandler);
  allow_ram_code(0x80000080u, 0x80000090u);
  put_word(0x800FFF00u, guest_movie_state + MDS_FRAME_DONE); // where the handler stores
  put_word(0x800FFF04u, 1);
  put_word(guest_movie_state + MDS_AREA_INDEX, 1);
  logged(kPrint);
  in_all_modes([&](RunMode mode) {
    log.clear();
    psx_test::pend_interrupt(cpu, kIrqHandler, 1);
    psx_write_word(0x1F801070u, 0); // acknowledged: the line comes with the event
    psx_test::raise_line_after(2001, 0, true);
    psx_devices_service_to_now();
    call(kWait, {guest_movie_state, 0});
    EXPECT_TRUE(psx_test::line_event_done()) << run_mode_name(mode);
    psx_test::line_event_detach();
    EXPECT_EQ(state_word(MDS_FRAME_DONE), 0u) << "taken and cleared";
    EXPECT_EQ(state_word(MDS_AREA_INDEX), 1u) << "no time-out: the area stays";
    EXPECT_TRUE(log.empty()) << "no time-out message";
    const u32 passes_left = word(cpu.gpr[29] - 40 + 16);
    EXPECT_LT(passes_left, 0x7FFFFFu) << "more than one pass";
    EXPECT_GT(passes_left, 0u);
  });
  psx_test::interrupts_detach();
}

// The time-out's 8,388,608 passes run straight only, too many for the
// interpreted and the re-entering runs.
TEST_F(MovieDecodeTest, FrameWaitTimesOutIntoTheOtherArea) {
  put_area(0, 0, 0, 320, 240);
  put_area(1, 8, 240, 320, 240);
  put_word(guest_movie_state + MDS_SLICE_INDEX, 1);
  put_word(guest_movie_state + MDS_SLICE, 0x00000060u);
  logged(kPrint);
  set_step_budget(1u << 30);
  call(kWait, {guest_movie_state, 0});
  EXPECT_FALSE(budget_spent());
  EXPECT_EQ(of(kPrint), (std::vector<Event>{{kPrint, guest_movie_timeout_format, log[0].a1, log[0].a2, log[0].a3}}));
  EXPECT_EQ(state_word(MDS_FRAME_DONE), 0u);
  EXPECT_EQ(state_word(MDS_AREA_INDEX), 1u);
  EXPECT_EQ(field(MDS_SLICE + RECT_X), 8);
  EXPECT_EQ(field(MDS_SLICE + RECT_Y), 240);
  EXPECT_EQ(state_word(MDS_SLICE_INDEX), 1u);
  // The pass counter ran down to 0 in its stack word.
  EXPECT_EQ(word(cpu.gpr[29] - 40 + 16), 0u);
}

} // namespace
