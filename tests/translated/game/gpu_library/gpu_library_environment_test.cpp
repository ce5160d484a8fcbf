// The GPU library's environment words, the drawing-environment packet, its
// apply and table draw, the environment primitives and the defaults.
#include "tests/translated/game/gpu_library/gpu_library_fixture.h"
#include "translated/game/gpu_driver/guest_game_gpu_driver.h"
#include "translated/game/gpu_library/guest_game_gpu_library.h"

#include <gtest/gtest.h>

namespace gpu_test {
namespace {

// Checks how the library turns environment records into GP0 words and packets, and what it hands
// to the driver. The single-word routines clamp and mask their arguments, the two packet builders
// put such words behind a tag, and apply and table draw link that packet, queue it and copy the
// record. Most tests write a record or rectangle to guest memory, call the routine in each run
// mode and compare memory, the result and the logged calls. The VRAM limits are read from guest
// memory, so a test can change them before a call.
constexpr u32 kApply = 0x8012298Cu, kDrawTable = 0x80122A4Cu, kReadBack = 0x80122B24u, kBuild = 0x80123448u;
constexpr u32 kDispReadBack = 0x80123050u, kField = 0x80123084u;
constexpr u32 kWindowPrim = 0x801230B4u, kAreaPrim = 0x801230ECu, kOffsetPrim = 0x8012316Cu;
constexpr u32 kMaskPrim = 0x801231ACu, kForcePrim = 0x801231D4u, kModePrim = 0x801231FCu;
constexpr u32 kE1 = 0x801236B8u, kE3 = 0x801236D8u, kE4 = 0x80123770u, kE5 = 0x80123808u, kE2 = 0x80123824u;
constexpr u32 kBuildRect = 0x80123250u; // the same packet, its fill always a rectangle
constexpr u32 kDrawDefault = 0x8012143Cu, kDispDefault = 0x801214F0u;
// The records lie 0x100 bytes or more apart, so the 92-byte drawing environment and the rectangles
// used by one test do not overlap.
constexpr u32 kEnv = 0x80100000u, kRect = 0x80100100u, kPrim = 0x80100200u, kOt = 0x80101000u;

class GpuLibraryEnvTest : public GpuLibraryTest {
 protected:
  // Word 0 is the tag with the link and the length; the GPU commands start at word 1.
  u32 packet(u32 n) { return word(kEnv + GPU_DRAWENV_PACKET + 4 * n); }
  // A record with the drawing area, the offset, a window and the fill.
  void env(s16 x, s16 y, s16 w, s16 h, s16 ox, s16 oy, u8 fill) {
    // The pattern has to go in first: the fields are written over it, and whatever a routine
    // leaves alone can still be recognised afterwards.
    scribble(kEnv, 92, 0x31);
    put_rect(kEnv, x, y, w, h);
    put_half(kEnv + GPU_DRAWENV_OFFSET, (u16)ox), put_half(kEnv + GPU_DRAWENV_OFFSET + 2, (u16)oy);
    put_rect(kEnv + GPU_DRAWENV_WINDOW, 16, 0, 16, 16);
    put_half(kEnv + GPU_DRAWENV_PAGE, 0x0A0A);
    // Byte 22 is the dither flag, 23 allows drawing to the displayed area, and 24 asks for the
    // fill, whose colour follows in 25 to 27 and reads 0x302010 in the packet.
    cpu.write_byte(kEnv + 22, 1), cpu.write_byte(kEnv + 23, 0), cpu.write_byte(kEnv + 24, fill);
    cpu.write_byte(kEnv + 25, 0x10), cpu.write_byte(kEnv + 26, 0x20), cpu.write_byte(kEnv + 27, 0x30);
  }
};

// Corner words: clamped to the limits by signed comparisons.
TEST_F(GpuLibraryEnvTest, CornerWords) {
  struct Case {
    u32 fn, x, y;
    u16 width, height;
    u32 want;
  };
  // A negative coordinate becomes 0 and one above limit - 1 becomes limit - 1, then each is cut to
  // ten bits: 1500 and 600 give 1023 and 511. A limit of 0 gives -1, whose low ten bits are 1023.
  const Case cases[] = {
      {kE3, 0, 0, 1024, 512, 0xE3000000u},
      {kE4, 319, 239, 1024, 512, 0xE4000000u | 319 | (239 << 10)},
      {kE4, 1500, 600, 1024, 512, 0xE4000000u | 1023 | (511 << 10)},
      {kE3, 0xFFFFFFF0u, 0x8000u, 1024, 512, 0xE3000000u},   // negative, also as a 16-bit value
      {kE4, 5, 0x10000u + 7, 0, 0, 0xE4000000u | 1023 | (1023 << 10)}, // limits 0; only the low 16 bits count
      {kE3, 700, 300, 640, 480, 0xE3000000u | 639 | (300 << 10)},
      {kE3, 5, 600, 1024, 512, 0xE3000000u | 5 | (511 << 10)},
      // Limits of 0x8000 and up read negative: every coordinate lies above them.
      {kE3, 5, 7, 0x8000, 0x8000, 0xE3000000u | 1023 | (1023 << 10)},
      {kE4, 5, 7, 0x8000, 0x8000, 0xE4000000u | 1023 | (1023 << 10)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.want);
    put_half(guest_gpu_vram_width, c.width), put_half(guest_gpu_vram_height, c.height);
    each_case([&](RunMode mode) { EXPECT_EQ(call(c.fn, {c.x, c.y}), c.want) << psx_test::run_mode_name(mode); });
  }
}

TEST_F(GpuLibraryEnvTest, OffsetModeAndWindowWords) {
  struct Case {
    u32 fn, a0, a1, a2, want;
  };
  // A window size is negated, its low byte taken and divided by 8: 16 gives 0xF0 and then 30. The
  // position is just divided by 8, so x 16 gives 2.
  put_rect(kRect, 16, 0, 16, 16);
  // Only low bytes count: x 264 reads as 8 and gives 1, y 0x1F8 reads as 0xF8 and gives 31, and
  // the height 256 gives the same mask as 0.
  put_rect(kRect + 8, 264, 0x1F8, 0, 256);
  put_rect(kRect + 16, 0, 0, 32, 8);
  put_rect(kRect + 24, -8, -16, -8, -32); // low bytes 0xF8 and 0xF0; sizes negated to 8 and 32
  // The offset keeps 11 bits for each axis. The mode word drops bits 9 and 10 of the page (0xFFFF
  // leaves 0x9FF) and sets them from the two flags instead. A null window pointer gives 0, not an
  // E2 word.
  const Case cases[] = {
      {kE5, 0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0xE53FFFFFu},
      {kE5, 10, 20, 0, 0xE5000000u | 10 | (20 << 11)},
      {kE1, 0, 0, 0xFFFF, 0xE10009FFu},
      {kE1, 4, 0x100, 0x0A, 0xE100060Au}, // any non-zero flag counts
      {kE1, 1, 0, 0x10A, 0xE100050Au},
      {kE2, 0, 0, 0, 0},
      {kE2, kRect, 0, 0, 0xE2000000u | 30 | (30 << 5) | (2 << 10)},
      {kE2, kRect + 8, 0, 0, 0xE2000000u | (1 << 10) | (31 << 15)},
      {kE2, kRect + 16, 0, 0, 0xE2000000u | 28 | (31 << 5)},
      {kE2, kRect + 24, 0, 0, 0xE2000000u | 1 | (4 << 5) | (31 << 10) | (30 << 15)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.want);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(c.fn, {c.a0, c.a1, c.a2}), c.want) << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(GpuLibraryEnvTest, PacketWithoutFillLeavesTheLaterWords) {
  for (u32 builder : {kBuild, kBuildRect}) {
    SCOPED_TRACE(builder);
    env(0, 0, 320, 240, 0, 0, 0);
    // Both are read before the runs: the link in the low 24 bits of the tag and the word after the
    // packet must survive the build.
    const u32 tag = word(kEnv + GPU_DRAWENV_PACKET), later = packet(7);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(builder, {kEnv + GPU_DRAWENV_PACKET, kEnv}), 6u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kEnv + GPU_DRAWENV_PACKET), (tag & 0xFFFFFFu) | 0x06000000u);
      // The page 0x0A0A loses bit 9 to the mask and gets it back from the dither flag, so the mode
      // word ends in 0x0A0A again.
      const u32 want[] = {0xE3000000u, 0xE4000000u | 319 | (239 << 10), 0xE5000000u, 0xE1000A0Au,
                          0xE2000000u | 30 | (30 << 5) | (2 << 10), 0xE6000000u};
      for (u32 i = 0; i < 6; ++i) EXPECT_EQ(packet(1 + i), want[i]) << i;
      EXPECT_EQ(packet(7), later);
      // Building touches memory only; queueing is left to the callers.
      EXPECT_TRUE(calls().empty());
    });
  }
}

// With x and the cut width both multiples of 64 the first builder uses the direct VRAM fill at the
// plain position. Otherwise it draws a rectangle at the position less the offset: x 32 with offset
// 5 goes in as 27. A width of 1024 is cut to 1023, so the full-width case is a rectangle too.
TEST_F(GpuLibraryEnvTest, PacketFill) {
  struct Case {
    s16 x, y, w, h;
    u32 command, position, size;
  };
  // Offset (5, 3): the rectangle form lands on the area once the GPU adds it.
  const Case cases[] = {
      {64, 8, 128, 100, 0x02302010u, 64 | (8u << 16), 128 | (100u << 16)},
      {32, 8, 128, 100, 0x60302010u, 27 | (5u << 16), 128 | (100u << 16)},
      {10, 8, 128, 100, 0x60302010u, 5 | (5u << 16), 128 | (100u << 16)},
      {0, 0, 1024, 600, 0x60302010u, 0xFFFBu | (0xFFFDu << 16), 1023 | (511u << 16)},
      {64, 0, -5, -1, 0x02302010u, 64, 0}, // sizes 0: still on a column
      {65, 0, -5, -1, 0x60302010u, 60 | (0xFFFDu << 16), 0},
  };
  for (const Case &c : cases)
    for (u32 builder : {kBuild, kBuildRect}) {
      SCOPED_TRACE(c.x);
      SCOPED_TRACE(builder);
      env(c.x, c.y, c.w, c.h, 5, 3, 1);
      // The longest packet has nine words, so word 10 must keep its pattern.
      const u32 beyond = packet(10);
      // The second builder never fills VRAM directly: the same rectangle,
      // always placed against the offset.
      const bool rect = builder == kBuildRect && (c.command >> 24) == 0x02u;
      // Each difference is cut to 16 bits before the two are joined, so a negative x cannot spill
      // into the y half: y 0 less 3 gives 0xFFFD.
      const u32 position = rect ? (u32)(u16)(c.x - 5) | (u32)(u16)(c.y - 3) << 16 : c.position;
      each_case([&](RunMode mode) {
        EXPECT_EQ(call(builder, {kEnv + GPU_DRAWENV_PACKET, kEnv}), 9u) << psx_test::run_mode_name(mode);
        // The highest byte of the little-endian tag holds the length, here the same 9 that the
        // call returns.
        EXPECT_EQ(cpu.read_byte(kEnv + 31) & 0xFFu, 9u);
        EXPECT_EQ(packet(7), rect ? 0x60302010u : c.command);
        EXPECT_EQ(packet(8), position);
        EXPECT_EQ(packet(9), c.size);
        EXPECT_EQ(packet(10), beyond);
      });
    }
}

// Negative area, corner and offset fields, and limits that read negative or 0
// (the clamped fill size then reads negative too).
TEST_F(GpuLibraryEnvTest, PacketOfNegativeFieldsAndLimits) {
  struct Case {
    s16 x, y, w, h;
    u16 width, height;
    u32 e3, e4, command, position, size;
  };
  // Negative offsets are cut to 11 bits: -5 becomes 0x7FB and -3 becomes 0x7FD.
  constexpr u32 kE5Negative = 0xE5000000u | 0x7FBu | (0x7FDu << 11); // offset (-5, -3)
  // The clamp works with limit - 1 here as well. From -32767 it gives -32768, or 0x8000, whose low
  // ten bits are 0: the corners read 0 while the fill size keeps all 16 bits. From 0 it gives -1,
  // so 1023 in the corners and 0xFFFF in the sizes.
  const Case cases[] = {
      // x + w - 1 is -65: both corners clamp x to 0; a column-aligned fill at (-64, -8).
      {-64, -8, 0, 16, 1024, 512, 0xE3000000u, 0xE4000000u | (7u << 10), 0x02302010u, 0xFFF8FFC0u, 16u << 16},
      // Limits 0x8001 read -32767: every size is above them and becomes 0x8000.
      {10, 20, 100, 50, 0x8001, 0x8001, 0xE3000000u, 0xE4000000u, 0x60302010u, 15u | (23u << 16), 0x80008000u},
      // Limits 0: the corners become 1023, the sizes 0xFFFF.
      {10, 20, 100, 50, 0, 0, 0xE30FFFFFu, 0xE40FFFFFu, 0x60302010u, 15u | (23u << 16), 0xFFFFFFFFu},
  };
  for (const Case &c : cases)
    for (u32 builder : {kBuild, kBuildRect}) {
      SCOPED_TRACE(c.width);
      SCOPED_TRACE(builder);
      env(c.x, c.y, c.w, c.h, -5, -3, 1);
      put_half(guest_gpu_vram_width, c.width), put_half(guest_gpu_vram_height, c.height);
      const bool rect = builder == kBuildRect && (c.command >> 24) == 0x02u;
      // Subtracting the offset (-5, -3) adds 5 and 3.
      const u32 position = rect ? (u32)(u16)(c.x + 5) | (u32)(u16)(c.y + 3) << 16 : c.position;
      each_case([&](RunMode mode) {
        EXPECT_EQ(call(builder, {kEnv + GPU_DRAWENV_PACKET, kEnv}), 9u) << psx_test::run_mode_name(mode);
        EXPECT_EQ(packet(1), c.e3);
        EXPECT_EQ(packet(2), c.e4);
        EXPECT_EQ(packet(3), kE5Negative);
        EXPECT_EQ(packet(7), rect ? 0x60302010u : c.command);
        EXPECT_EQ(packet(8), position);
        EXPECT_EQ(packet(9), c.size);
      });
    }
}

// Apply and table draw: trace first, then the packet, its link, the queue
// and the library's copy.
TEST_F(GpuLibraryEnvTest, ApplyAndTableDraw) {
  // Levels 0 and 1 must print nothing and level 2 must print, which pins the threshold.
  for (u8 trace : {0, 1, 2}) {
    SCOPED_TRACE(trace);
    cpu.write_byte(guest_gpu_trace_level, trace);
    env(0, 0, 320, 240, 0, 0, 1);
    // Read once, outside the runs, so the check in the print holds only if each run starts with
    // the record as env() left it.
    const u32 before = word(kEnv + 32);
    each_case([&](RunMode mode) {
      // The print sees the packet before any word is built.
      stub(kLibPrint, 0, psx_test::kCallerSaved, [&](CPUState &c, const psx_test::StubCall &s) {
        // This stub takes the place of the fixture's, so it has to log the call itself or the
        // comparison with the expected calls would miss it.
        log_.push_back({kLibPrint, s.gpr[4], s.gpr[5], s.gpr[6], kAny, 0});
        EXPECT_EQ(c.read_word(kEnv + 32), before);
      });
      EXPECT_EQ(call(kApply, {kEnv}), kEnv) << psx_test::run_mode_name(mode);
      // Apply sends the packet alone: nine words and a link of 0xFFFFFF, which ends the list.
      EXPECT_EQ(word(kEnv + GPU_DRAWENV_PACKET), 0x09FFFFFFu);
      std::vector<Call> want;
      if (trace >= 2) want.push_back(to(kLibPrint, guest_gpu_drawenv_format, kEnv));
      want.push_back(
          slot(GPUDRV_QUEUE_ADD, stub_routine(GPUDRV_LIST), kEnv + GPU_DRAWENV_PACKET, GPU_DRAWENV_PACKET_BYTES, 0));
      EXPECT_EQ(calls(), want);
      // The copy matches the record with its finished packet and tag, so it has to be taken after
      // the build.
      for (u32 i = 0; i < 92; i += 4) ASSERT_EQ(word(guest_gpu_current_drawenv + i), word(kEnv + i)) << i;
    });
    env(0, 0, 320, 240, 0, 0, 0);
    each_case([&](RunMode) {
      call(kDrawTable, {kOt + 4 * 7, kEnv});
      // Without a fill the length is 6, and the link is the low 24 bits of the table entry:
      // 0x8010101C gives the tag 0x0610101C. The GPU goes on into the ordering table after the
      // environment.
      EXPECT_EQ(word(kEnv + GPU_DRAWENV_PACKET), 0x06000000u | ((kOt + 28) & 0xFFFFFFu));
      std::vector<Call> want;
      if (trace >= 2) want.push_back(to(kLibPrint, guest_gpu_draw_table_format, kOt + 28, kEnv));
      want.push_back(
          slot(GPUDRV_QUEUE_ADD, stub_routine(GPUDRV_LIST), kEnv + GPU_DRAWENV_PACKET, GPU_DRAWENV_PACKET_BYTES, 0));
      EXPECT_EQ(calls(), want);
      EXPECT_EQ(word(guest_gpu_current_drawenv + GPU_DRAWENV_PACKET), word(kEnv + GPU_DRAWENV_PACKET));
    });
  }
}

TEST_F(GpuLibraryEnvTest, ReadBacksAndField) {
  // The source is all 0xFF and the target gets another pattern below, so a byte that was not
  // copied shows.
  for (u32 i = 0; i < 92; ++i) cpu.write_byte(guest_gpu_current_drawenv + i, 0xFF);
  scribble(guest_gpu_current_dispenv, 20, 0x41);
  scribble(kEnv, 128, 0x17);
  each_case([&](RunMode mode) {
    EXPECT_EQ(call(kReadBack, {kEnv}), kEnv) << psx_test::run_mode_name(mode);
    EXPECT_TRUE(all_bytes(kEnv, 92, 0xFF));
    EXPECT_EQ(call(kDispReadBack, {kEnv + 100}), kEnv + 100);
    for (u32 i = 0; i < 20; ++i) ASSERT_EQ(cpu.read_byte(kEnv + 100 + i), (u8)(0x41 + 7 * i));
    // The first byte past the 20 copied ones keeps its own pattern, which catches a copy that runs
    // too long.
    EXPECT_EQ(cpu.read_byte(kEnv + 120), (u8)(0x17 + 7 * 120));
  });
  // Only bit 31 counts: 0x7FFFFFFF gives 0 although all the other bits are set.
  for (u32 status : {0x80000000u, 0x7FFFFFFFu, 0xFFFFFFFFu}) {
    logged(stub_routine(GPUDRV_STATUS), status);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kField, {0x1234u}), status >> 31) << psx_test::run_mode_name(mode);
      // The argument of the call reaches the status routine unchanged.
      EXPECT_EQ(calls(), (std::vector<Call>{slot(GPUDRV_STATUS, 0x1234u)}));
    });
  }
}

TEST_F(GpuLibraryEnvTest, EnvironmentPrimitives) {
  put_rect(kRect, 0, 0, 256, 256);
  // A width of 0 puts the far corner left of the near one: 10 + 0 - 1 = 9. The routine does not
  // correct it.
  put_rect(kRect + 8, 10, 20, 0, 30);
  put_rect(kRect + 16, -1, -1, 0, 0);
  // The far corner is x + w - 1, y + h - 1 from the sizes read unsigned,
  // the sums cut to 16 bits and sign-extended, then clamped.
  put_rect(kRect + 24, 100, 30, 50, 40);
  // The height is 0x8000, so 7 + 0x8000 - 1 = 0x8006 reads negative and clamps to 0; x gives -5 +
  // 3 - 1 = -3, also 0.
  put_rect(kRect + 32, -5, 7, 3, (s16)0x8000);
  put_rect(kRect + 40, 3, -9, 4, 2);
  struct Case {
    // The value passed on the stack is the fifth argument, the window pointer of the mode
    // primitive; with 0 its second word is 0 instead of an E2 word.
    u32 fn;
    std::array<u32, 4> a;
    u32 stack, first, second, result;
  };
  // In the mask primitive the second argument sets bit 1 and the third bit 0. Each counts only as
  // zero or not, so 3 and 4 together still give just 3.
  const Case cases[] = {
      {kWindowPrim, {kPrim, kRect}, 0, 0xE2000000u, 0, 0xE2000000u},
      {kAreaPrim, {kPrim, kRect + 8}, 0, 0xE3000000u | 10 | (20 << 10), 0xE4000000u | 9 | (49 << 10),
       0xE4000000u | 9 | (49 << 10)},
      {kAreaPrim, {kPrim, kRect + 24}, 0, 0xE3000000u | 100 | (30 << 10), 0xE4000000u | 149 | (69 << 10),
       0xE4000000u | 149 | (69 << 10)},
      {kAreaPrim, {kPrim, kRect + 32}, 0, 0xE3000000u | 0 | (7 << 10), 0xE4000000u, 0xE4000000u},
      {kAreaPrim, {kPrim, kRect + 40}, 0, 0xE3000000u | 3, 0xE4000000u | 6, 0xE4000000u | 6},
      {kOffsetPrim, {kPrim, kRect + 16}, 0, 0xE53FFFFFu, 0, 0xE53FFFFFu},
      {kMaskPrim, {kPrim, 0, 0}, 0, 0xE6000000u, 0, 0xE6000000u},
      {kMaskPrim, {kPrim, 1, 0}, 0, 0xE6000002u, 0, 0xE6000002u},
      {kMaskPrim, {kPrim, 0, 5}, 0, 0xE6000001u, 0, 0xE6000001u},
      {kMaskPrim, {kPrim, 0, 0x80000000u}, 0, 0xE6000001u, 0, 0xE6000001u}, // non-zero, though negative
      {kMaskPrim, {kPrim, 3, 4}, 0, 0xE6000003u, 0, 0xE6000003u},
      {kForcePrim, {kPrim, 0}, 0, 0xE6000000u, 0, 0xE6000000u},
      {kForcePrim, {kPrim, 7}, 0, 0xE6000001u, 0, 0xE6000001u},
      {kModePrim, {kPrim, 1, 1, 0x7FF0A}, 0, 0xE1000F0Au, 0, 0}, // bits above 15 never reach the word
      {kModePrim, {kPrim, 0, 0, 0x0A}, kRect, 0xE100000Au, 0xE2000000u, 0xE2000000u},
  };  for (const Case &c : cases) {
    SCOPED_TRACE(c.first);
    // The link 0xABCDEF has to stay while the old length 0x55 becomes 2, also for primitives whose
    // second word is 0.
    put_word(kPrim, 0x55ABCDEFu);
    // Non-zero values beforehand show that an expected 0 in the second word was really written.
    put_word(kPrim + 4, 0x11111111u), put_word(kPrim + 8, 0x22222222u);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(c.fn, c.a, {c.stack}), c.result) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kPrim), 0x02ABCDEFu);
      EXPECT_EQ(word(kPrim + 4), c.first);
      EXPECT_EQ(word(kPrim + 8), c.second);
    });
  }
}

TEST_F(GpuLibraryEnvTest, Defaults) {
  struct Case {
    u32 mode;
    s32 h;
    u8 fits;
  };
  // The flag is set up to a height of 256 in video mode 0 and 288 in mode 1. The comparison is
  // signed, so -1 fits as well.
  const Case cases[] = {{0, 240, 1}, {1, 240, 1}, {0, 256, 1}, {1, 256, 1}, {0, 257, 0}, {1, 257, 1},
                        {1, 288, 1}, {0, 288, 0}, {1, 289, 0}, {0, 480, 0}, {1, 480, 0}, {0, -1, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.h);
    video_mode_ = c.mode;
    scribble(kEnv, 92, 0x29);
    each_case([&](RunMode mode) {
      EXPECT_EQ(call(kDrawDefault, {kEnv, 320, 0x10000u + 8, 256}, {(u32)c.h}), kEnv) << psx_test::run_mode_name(mode);
      // The arguments are stored as halfwords, so 0x10008 becomes 8. After the area come the
      // offset, equal to the area's corner, a window of zeros and the page 10.
      const u32 want[] = {320, 8, 256, (u32)c.h & 0xFFFFu, 320, 8, 0, 0, 0, 0, 10};
      for (u32 i = 0; i < 11; ++i) EXPECT_EQ(half(kEnv + 2 * i), want[i]) << i;
      EXPECT_EQ(cpu.read_byte(kEnv + 22), 1);
      EXPECT_EQ(cpu.read_byte(kEnv + 23), c.fits);
      EXPECT_EQ(word(kEnv + 24), 0u);
      // The packet area from byte 28 on is not initialised; it keeps the pattern until a builder
      // fills it.
      for (u32 i = 28; i < 92; ++i) ASSERT_EQ(cpu.read_byte(kEnv + i), (u8)(0x29 + 7 * i)) << i;
    });
  }
  scribble(kEnv, 24, 0x29);
  each_case([&](RunMode mode) {
    EXPECT_EQ(call(kDispDefault, {kEnv, 0x10000u + 640, 256, 320}, {0x70000u + 240}), kEnv)
        << psx_test::run_mode_name(mode);
    // The area comes from the arguments, cut to halfwords (0x70000 + 240 gives 240); the screen
    // rectangle and the four bytes after it become 0.
    const u32 want[] = {640, 256, 320, 240, 0, 0, 0, 0, 0, 0};
    for (u32 i = 0; i < 10; ++i) EXPECT_EQ(half(kEnv + 2 * i), want[i]) << i;
    // The display record ends at 20 bytes, so the next byte must keep its pattern.
    EXPECT_EQ(cpu.read_byte(kEnv + 20), (u8)(0x29 + 7 * 20));
  });
}

} // namespace
} // namespace gpu_test
