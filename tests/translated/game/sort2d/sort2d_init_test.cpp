// The 3D library's initialisation entries, in every run mode; the GPU
// library, the video mode, the GTE start-up and the buffer routines are
// stubs that log their order.
#include "tests/support/guest_harness.h"

#include "core/gte/gte.h"

#include "translated/game/gpu_library/guest_game_gpu_library.h"
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/sort2d/guest_game_sort2d.h"

#include <array>
#include <string>
#include <vector>

namespace {

using psx_test::RunMode;

// Runs the initialisation code from its listing and checks the state it leaves. The environment
// entry resets the GPU, applies the drawing environment, asks for the video mode and applies the
// display environment; the full start-up adds the GTE, area and offset steps, while the
// reinitialisation makes none of those calls. Memory is filled with a pattern beforehand, so a
// field that must stay shows its own offset. The stubs append to order_, which a body has to clear
// before its call.
constexpr u32 kInit = 0x8011263Cu, kEnvironments = 0x801126B0u, kResize = 0x801127CCu, kScreen = 0x80112834u;
constexpr u32 kParameters = 0x80112E6Cu;
constexpr u32 kReset = 0x80121FACu, kApplyDraw = 0x8012298Cu, kApplyDisplay = 0x80122B58u, kVideo = 0x80106D90u;
constexpr u32 kGteStart = 0x80113E6Cu, kArea = 0x80112CCCu, kOffsets = 0x80112B9Cu;
constexpr u32 kDraw = guest_drawing_environment, kDisplay = guest_display_environment;

class InitTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("sort2d_init.s"), kInit);
    // These stubs return 0 and log a name. The name is captured by value because the stub runs
    // long after the loop variable is gone.
    for (const auto &[at, name] : std::vector<std::pair<u32, const char *>>{{kReset, "reset"},
                                                                          {kApplyDraw, "draw"},
                                                                          {kApplyDisplay, "display"},
                                                                          {kGteStart, "gte"},
                                                                          {kArea, "area"},
                                                                          {kOffsets, "offsets"}})
      stub(at, 0, psx_test::kCallerSaved, [this, name](CPUState &, const psx_test::StubCall &) { order_.push_back(name); });
    // Stubbed apart from the others because its result matters: it returns video_mode_ as it
    // stands at the call, so a test can change the mode after SetUp.
    stub(kVideo, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) {
      order_.push_back("video");
      c.gpr[2] = video_mode_;
    });
    // The state block and the environments hold something else beforehand.
    for (u32 b = 0; b < GRAPHICS_STATE_BYTES; b += 4) put_word(guest_graphics_state + b, 0x5A000000u + b);
    // 0x77 is neither 0 nor 1, so the tests can tell a mark that was written from one left alone.
    put_byte(kDisplay + GPU_DISPENV_MARK, 0x77);
  }
  void put_byte(u32 addr, u8 v) { cpu.write_byte(addr, v); }
  u32 byte(u32 addr) { return cpu.read_byte(addr) & 0xFFu; }
  s16 aspect() { return (s16)half(aspect_matrix + MATREC_M(1, 1)); }

  std::vector<std::string> order_;
  u32 video_mode_ = 0;
};

TEST_F(InitTest, TheFullStartUpRunsItsStepsInOrderAndSetsTheState) {
  // Also from init_caller.s, interpreted code in RAM past the game text
  // that passes the same arguments: the entry is reached by its address.
  constexpr u32 kRamCaller = 0x80150000u;
  load_listing(PSX_LISTING("init_caller.s"), kRamCaller);
  // The harness is told of 0x38 bytes of code at this address, room for 14 instructions.
  allow_ram_code(kRamCaller, kRamCaller + 0x38);
  video_mode_ = 1;
  // Both ways in must give identical state, so one set of checks serves the direct call and the
  // call made by the RAM code.
  for (const bool from_ram : {false, true}) {
    in_all_modes([&](RunMode mode) {
      const std::string m = std::string(psx_test::run_mode_name(mode)) + (from_ram ? ", from RAM" : "");
      order_.clear();
      // The direct call puts stray bits above the useful ones: 0x10140 must be read as 0x140 =
      // 320. Flags 0x35 have bits 0, 2, 4 and 5 set, which gives interlace, offset mode 4 and
      // reset mode 3.
      if (from_ram)
        call(kRamCaller);
      else
        call(kInit, {0x10140u, 0xF0u, 0x35u, 0x20001u}, {0xAB0001u});
      const std::vector<std::string> want = {"reset", "draw", "video", "display", "gte", "area", "offsets"};
      EXPECT_EQ(order_, want) << m;
      // Stops this run before the indexing below if the call was not recorded.
      ASSERT_EQ(stub_calls(kReset).size(), 1u) << m;
      EXPECT_EQ(stub_calls(kReset)[0].gpr[4], 3u) << m;
      EXPECT_EQ(stub_calls(kApplyDraw)[0].gpr[4], kDraw) << m;
      EXPECT_EQ(stub_calls(kApplyDisplay)[0].gpr[4], kDisplay) << m;
      EXPECT_EQ(half(buffer_index), 0u) << m;
      EXPECT_EQ(word(guest_frame_counter), 1u) << m;
      EXPECT_EQ(word(screen_width), 320u) << m << ": arguments are cut to 16 bits";
      EXPECT_EQ(word(screen_height), 240u) << m;
      // The drawing environment: offset, window and page 0, dither, no fill;
      // its area and background colour are the record's own.
      for (u32 b = 8; b < 22; b += 2) EXPECT_EQ(half(kDraw + b), 0u) << m << " +" << b;
      EXPECT_EQ(byte(kDraw + GPU_DRAWENV_DITHER), 1u) << m;
      EXPECT_EQ(byte(kDraw + GPU_DRAWENV_DISPLAY), 0u) << m;
      EXPECT_EQ(byte(kDraw + GPU_DRAWENV_FILL), 0u) << m;
      // The drawing environment lies 0x38 bytes into the state block, so the untouched first word
      // still reads as pattern plus 0x38.
      EXPECT_EQ(word(kDraw), 0x5A000038u) << m;
      // Bytes +25 and +27 belong to the pattern word 0x5A000050. Its second byte is 0x00 and its
      // top byte 0x5A, and finding them shows that a write to the fill flag did not spill into its
      // neighbours.
      EXPECT_EQ(byte(kDraw + 25), 0x00u) << m;
      EXPECT_EQ(byte(kDraw + 27), 0x5Au) << m;
      // The display environment: (0, 0, w, h), range y 24 in video mode 1.
      const u16 display[8] = {0, 0, 320, 240, 0, 24, 0, 0};
      // Eight half-words: x, y, width and height of the area, then the same four of the screen
      // range, where just y differs from 0.
      for (u32 k = 0; k < 8; ++k) EXPECT_EQ(half(kDisplay + 2 * k), display[k]) << m << " half " << k;
      EXPECT_EQ(byte(kDisplay + GPU_DISPENV_INTERLACE), 1u) << m;
      EXPECT_EQ(byte(kDisplay + GPU_DISPENV_24BIT), 1u) << m;
      // The mark becomes 1 because video_mode_ is 1; in the other modes it keeps its old value, as
      // the next test shows.
      EXPECT_EQ(byte(kDisplay + GPU_DISPENV_MARK), 1u) << m;
      EXPECT_EQ(half(guest_drawing_offset_mode), 4u) << m;
    });
  }
}

TEST_F(InitTest, ResetModeVideoModeAndFlagsFollowTheirBits) {
  struct Case {
    u32 flags, video, reset, interlace, offset_mode;
  };
  // Reset mode 3 needs bits 4 and 5 together: 0x10 or 0x20 alone gives 0. Bit 0 is the interlace
  // flag and bit 2 gives offset mode 4. 0xFFF6 has bits 1, 2, 4 and 5 and a full upper byte, so it
  // checks that bits outside these change nothing.
  const Case cases[] = {{0x30, 0, 3, 0, 0}, {0x10, 1, 0, 0, 0}, {0x20, 2, 0, 0, 0},
                        {0x05, 0, 0, 1, 4}, {0xFFF6, 1, 3, 0, 4}};
  for (const Case &k : cases) {
    video_mode_ = k.video;
    // Set again for each case, so a 1 written under video mode 1 cannot be mistaken for the result
    // of a later case.
    put_byte(kDisplay + GPU_DISPENV_MARK, 0x77);
    in_all_modes([&](RunMode mode) {
      const std::string m = std::string(psx_test::run_mode_name(mode)) + " flags " + std::to_string(k.flags);
      order_.clear();
      call(kEnvironments, {256, 224, k.flags, 0}, {0});
      EXPECT_EQ(stub_calls(kReset)[0].gpr[4], k.reset) << m;
      // Only mode 1 moves the range down by 24 lines; mode 2 is treated like 0.
      EXPECT_EQ(half(kDisplay + GPU_DISPENV_SCREEN + 2), k.video == 1 ? 24u : 0u) << m;
      EXPECT_EQ(byte(kDisplay + GPU_DISPENV_MARK), k.video == 1 ? 1u : 0x77u) << m << ": left as it was";
      EXPECT_EQ(byte(kDisplay + GPU_DISPENV_INTERLACE), k.interlace) << m;
      EXPECT_EQ(byte(kDisplay + GPU_DISPENV_24BIT), 0u) << m;
      EXPECT_EQ(half(guest_drawing_offset_mode), k.offset_mode) << m;
      EXPECT_EQ(byte(kDraw + GPU_DRAWENV_DITHER), 0u) << m;
      // This entry stops after the display environment: no GTE, area or offset step may appear.
      const std::vector<std::string> want = {"reset", "draw", "video", "display"};
      EXPECT_EQ(order_, want) << m;
    });
  }
}

TEST_F(InitTest, TheScreenStepSetsSizeMatricesPacketsAndCounter) {
  struct Case {
    u32 width, height;
    s16 aspect;
  };
  // A width of 0 divides by zero without a trap: quotient -1, factor 0.
  // Factors past 16 bits keep their low half (0x8000, 0x14000).
  const Case cases[] = {{320, 240, 4096}, {640, 480, 4096}, {320, 256, 4369}, {512, 240, 2560},
                        {640, 240, 2048}, {0, 240, 0},       {1, 6, -32768},   {16, 240, 0x4000}};
  for (const Case &k : cases) {
    in_all_modes([&](RunMode mode) {
      const std::string m = std::string(psx_test::run_mode_name(mode)) + " " + std::to_string(k.width) + "x" +
                            std::to_string(k.height);
      // The upper half of the width is filled with ones and must be dropped, also for the width of
      // 0.
      call(kScreen, {0xFFFF0000u | k.width, k.height});
      EXPECT_EQ(word(screen_width), k.width) << m;
      EXPECT_EQ(word(screen_height), k.height) << m;
      for (u32 r = 0; r < 3; ++r)
        for (u32 c = 0; c < 3; ++c) {
          const u16 one = r == c ? 4096 : 0;
          EXPECT_EQ(half(identity_matrix + MATREC_M(r, c)), one) << m;
          // Just the middle element, the y scale, differs from the identity. For 320x256 it is
          // 4096 * 1024 / 960 = 4369; for 1x6 it is 32768, which reads as -32768 in 16 bits.
          EXPECT_EQ(half(aspect_matrix + MATREC_M(r, c)), r == 1 && c == 1 ? (u16)k.aspect : one) << m;
          EXPECT_EQ(half(light_matrix + MATREC_M(r, c)), 0u) << m;
          EXPECT_EQ(half(light_colour_matrix + MATREC_M(r, c)), 0u) << m;
        }
      // The copies take the identity's pad as it was.
      EXPECT_EQ(half(identity_matrix + MATREC_PAD), 0x5A00u) << m;
      EXPECT_EQ(half(aspect_matrix + MATREC_PAD), 0x5A00u) << m;
      EXPECT_EQ(half(light_colour_matrix + MATREC_PAD), 0x5A00u) << m;
      for (u32 i = 0; i < 3; ++i)
        for (u32 at : {identity_matrix, aspect_matrix, light_matrix, light_colour_matrix})
          EXPECT_EQ(word(at + MATREC_T(i)), 0u) << m;
      EXPECT_EQ(word(guest_buffer_x_copy(0)), 0u) << m;
      EXPECT_EQ(word(guest_buffer_y_copy(0)), 0u) << m;
      EXPECT_EQ(word(guest_origin_offset_x), 0u) << m;
      for (u32 p = 0; p < 2; ++p) {
        // The tag gets length 3 in its top byte and keeps its low 24 bits, here the pattern's
        // offset 0 or 16, so a link already there survives.
        EXPECT_EQ(word(guest_fill_packet(p)), 0x03000000u | ((0x5A000000u + 16 * p) & 0xFFFFFFu)) << m;
        // Command 0x02 replaces the top byte; the colour bytes below it keep the pattern.
        EXPECT_EQ(word(guest_fill_packet(p) + 4), 0x02000004u + 16 * p) << m;
        EXPECT_EQ(word(guest_fill_packet(p) + 8), 0x5A000008u + 16 * p) << m << ": the rectangle is not set";
      }
      EXPECT_EQ(word(guest_screen_rect), 0u) << m;
      // Width in the low half, height in the high half: 320x240 gives 0x00F00140.
      EXPECT_EQ(word(guest_screen_rect + 4), k.width | k.height << 16) << m;
      EXPECT_EQ(word(guest_frame_counter), 1u) << m;
    });
  }
}

TEST_F(InitTest, TheReinitialisationOnlyChangesTheRecords) {
  for (u32 r = 0; r < 32; ++r) gte_write_ctrl(&cpu, r, 0x100u * r + 3);
  // The baseline is read back rather than assumed, since some GTE control registers do not hold
  // the 32 bits written to them.
  const std::array<u32, 32> gte = [&] {
    std::array<u32, 32> g;
    for (u32 r = 0; r < 32; ++r) g[r] = cpu.gte_ctrl[r];
    return g;
  }();
  // The full start-up leaves this index at 0, so a 1 that survives shows that the reinitialisation
  // does not touch it.
  put_half(buffer_index, 1);
  in_all_modes([&](RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    order_.clear();
    // 0x30200 is cut to a width of 512. Flags 0x07 have bits 0 and 2 set, for interlace and offset
    // mode 4, and the last two arguments carry stray bits above a 1.
    call(kResize, {0x30200u, 256, 0x07u, 0x101u}, {0x10001u});
    EXPECT_TRUE(order_.empty()) << m << ": no GPU or GTE call";
    for (u32 r = 0; r < 32; ++r) EXPECT_EQ(cpu.gte_ctrl[r], gte[r]) << m << ": the GTE keeps register " << r;
    EXPECT_EQ(half(kDraw + GPU_DRAWENV_PAGE), 0u) << m;
    EXPECT_EQ(byte(kDraw + GPU_DRAWENV_DITHER), 1u) << m;
    EXPECT_EQ(byte(kDraw + GPU_DRAWENV_DISPLAY), 0u) << m;
    EXPECT_EQ(byte(kDraw + GPU_DRAWENV_FILL), 0u) << m;
    EXPECT_EQ(word(kDraw + GPU_DRAWENV_OFFSET), 0x5A000040u) << m << ": the offset stays";
    EXPECT_EQ(word(kDisplay), 0x5A000098u) << m << ": the area's x and y stay";
    // Height 256 in the upper half and width 512 in the lower.
    EXPECT_EQ(word(kDisplay + 4), 0x01000200u) << m;
    // The video mode is not asked for here, so the range's y is not set to 0 or 24 and the pattern
    // stays.
    EXPECT_EQ(word(kDisplay + GPU_DISPENV_SCREEN), 0x5A0000A0u) << m;
    EXPECT_EQ(byte(kDisplay + GPU_DISPENV_INTERLACE), 1u) << m;
    EXPECT_EQ(byte(kDisplay + GPU_DISPENV_24BIT), 1u) << m;
    EXPECT_EQ(byte(kDisplay + GPU_DISPENV_MARK), 0x77u) << m << ": byte +18 stays";
    EXPECT_EQ(half(guest_drawing_offset_mode), 4u) << m;
    EXPECT_EQ(half(buffer_index), 1u) << m;
    EXPECT_EQ(word(screen_width), 0x200u) << m << ": then the screen step";
    EXPECT_EQ(word(guest_frame_counter), 1u) << m;
  });
}

TEST_F(InitTest, TransformParametersStartAsUnitScaleAndNothingElse) {
  constexpr u32 kRecord = 0x80100000u;
  // Each word carries its own offset, so a stray write shows up and a kept word can be recognised.
  for (u32 b = 0; b < TRANSFORM_BYTES; b += 4) put_word(kRecord + b, 0xC0DE0000u + b);
  in_all_modes([&](RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    call(kParameters, {kRecord});
    for (u32 i = 0; i < 3; ++i) {
      // 4096 is 1.0 with 12 fraction bits.
      EXPECT_EQ(word(kRecord + TRANSFORM_SCALE(i)), 4096u) << m;
      EXPECT_EQ(half(kRecord + TRANSFORM_ANGLE(i)), 0u) << m;
      EXPECT_EQ(word(kRecord + TRANSFORM_TRANSLATION(i)), 0u) << m;
    }
    EXPECT_EQ(word(kRecord + 12), 0xC0DE000Cu) << m << ": the spare word stays";
    // Offset 22 is the upper half of the pattern word at 20, hence 0xC0DE; clearing that whole
    // word along with the third angle would fail here.
    EXPECT_EQ(half(kRecord + 22), 0xC0DEu) << m << ": the spare half-word stays";
  });
}

} // namespace
