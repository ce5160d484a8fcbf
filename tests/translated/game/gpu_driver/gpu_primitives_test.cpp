// Primitive packet helpers: byte fill, texture-page and colour-table
// words, linking and terminating, the code-bit setters and initialisers.
#include "tests/translated/game/gpu_driver/gpu_driver_fixture.h"

namespace {

using namespace gpu_test;

// Runs small guest helpers on packets placed in RAM and compares the whole words afterwards, so a
// change to a neighbouring byte shows up as well as a wrong result. In a packet's first word the
// top byte is a length and the low 24 bits a link; the top byte of the second word is the code.
// The word builders touch no packet and are checked by their return value alone.
constexpr u32 kP = 0x80060000u, kQ = 0x80060100u, kEntry = 0x80061000u;

using GpuPrimitivesTest = GpuDriverTest;

TEST_F(GpuPrimitivesTest, ByteFill) {
  put_word(kP, 0x11223344u);
  struct Case {
    u32 count, word;
  };
  // Only the low byte of 0x1FF is stored. Three bytes fill the low end of the little-endian word
  // and leave its top byte 0x11; the return value is 0xFFFFFFFF even for a count of 0.
  for (const Case k : {Case{0, 0x11223344u}, Case{3, 0x11FFFFFFu}, Case{4, 0xFFFFFFFFu}}) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(0x80124F90u, {kP, 0x1FF, k.count}), 0xFFFFFFFFu) << k.count << ' ' << run_mode_name(mode);
      EXPECT_EQ(word(kP), k.word) << k.count;
      EXPECT_EQ(word(kP + 4), 0u);
    });
  }
}

TEST_F(GpuPrimitivesTest, TexturePageWord) {
  struct Case {
    u32 colour, semi, x, y, page;
  };
  // Fields are masked, then packed: colour from bit 7, semi from bit 5, x / 64 in the low four
  // bits, y's 256 bit at bit 4 and its 512 bit at bit 11. So 2, 1, 640, 0 gives 0x100 + 0x20 + 10
  // = 0x12A, and x 1024 wraps to 0.
  const Case cases[] = {{0, 0, 1023, 0, 15},        {0, 0, 1024, 0, 0},           {0, 0, 0, 256, 0x10},
                        {0, 0, 0, 512, 0x800},      {0, 0, 0, 768, 0x810},        {7, 6, 0, 0, 0x1C0},
                        {2, 1, 640, 0, 0x12A},      {3, 3, 0xFFFFFFFFu, 0xFFFFFFFFu, 0x9FF}};
  for (const Case &k : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(0x80124FBCu, {k.colour, k.semi, k.x, k.y}), k.page) << k.x << ' ' << k.y << ' '
                                                                          << run_mode_name(mode);
    });
  }
}

TEST_F(GpuPrimitivesTest, ColourTableId) {
  struct Case {
    u32 x, y, id;
  };
  // The id is y * 64 plus x / 16 kept to six bits, cut to 16 bits: 32, 3 gives 0xC0 + 2, while y
  // 1024 overflows to 0.
  const Case cases[] = {{1023, 511, 0x7FFF}, {0, 1024, 0}, {(u32)-16, 0, 0x3F}, {32, 3, 0xC2}};
  for (const Case &k : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(0x80124FFCu, {k.x, k.y}), k.id) << k.x << ' ' << k.y << ' ' << run_mode_name(mode);
    });
  }
}

TEST_F(GpuPrimitivesTest, LinkAndTerminate) {
  put_word(kEntry, 0xFF00ABCDu);
  put_word(kP, 0x04999999u);
  put_word(kQ, 0x07000000u);
  put_word(kQ + 0x100, 0x05123456u);
  in_all_modes([&](RunMode mode) {
    // The packet takes over the entry's old link and the entry then points at the packet, each
    // keeping its own top byte. Later packets therefore come first in the chain: entry, Q, P,
    // 0x00ABCD.
    EXPECT_EQ(call(0x8012501Cu, {kEntry, kP}), 0xFF060000u) << run_mode_name(mode);
    EXPECT_EQ(word(kP), 0x0400ABCDu);
    EXPECT_EQ(call(0x8012501Cu, {kEntry, kQ}), 0xFF060100u);
    EXPECT_EQ(word(kQ), 0x07060000u) << "Q links to P";
    EXPECT_EQ(call(0x8012505Cu, {kQ + 0x100}), 0x05FFFFFFu);
    EXPECT_EQ(word(kQ + 0x100), 0x05FFFFFFu);
  });
}

TEST_F(GpuPrimitivesTest, CodeBitSetters) {
  struct Case {
    u32 fn;
    u8 code;
    u32 flag;
    u8 result;
  };
  // The first routine handles bit 1 of the code and the second bit 0. Any nonzero flag sets the
  // bit, so 2 turns 0x24 into 0x26 just as 1 does.
  const Case cases[] = {{0x8012507Cu, 0x26, 0, 0x24}, {0x8012507Cu, 0x24, 1, 0x26}, {0x8012507Cu, 0x24, 2, 0x26},
                        {0x801250ACu, 0x2D, 0, 0x2C}, {0x801250ACu, 0x2C, 5, 0x2D}, {0x801250ACu, 0xFF, 1, 0xFF}};
  put_word(kP, 0x04ABCDEFu);
  for (const Case &k : cases) {
    put_word(kP + 4, 0x00332211u | ((u32)k.code << 24));
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(k.fn, {kP, k.flag}), k.result) << std::hex << k.fn << ' ' << (int)k.code << ' '
                                                    << run_mode_name(mode);
      EXPECT_EQ(word(kP + 4), 0x00332211u | ((u32)k.result << 24));
      EXPECT_EQ(word(kP), 0x04ABCDEFu);
    });
  }
}

TEST_F(GpuPrimitivesTest, InitialisersKeepTheLinkAndAreIdempotent) {
  struct Case {
    u32 fn;
    u8 length, code;
  };
  const Case cases[] = {{0x801250DCu, 4, 0x20}, {0x801250FCu, 7, 0x24}, {0x8012511Cu, 6, 0x30},
                        {0x8012513Cu, 9, 0x34}, {0x8012515Cu, 5, 0x28}, {0x8012517Cu, 9, 0x2C},
                        {0x8012519Cu, 8, 0x38}, {0x801251BCu, 12, 0x3C}, {0x801251DCu, 3, 0x74},
                        {0x801251FCu, 3, 0x60}};
  for (const Case &k : cases) {
    put_word(kP, 0xEE123456u);
    put_word(kP + 4, 0x99AABBCCu);
    in_all_modes([&](RunMode mode) {
      // The second pass starts from the packet the first one wrote, so a length or code that was
      // added instead of stored would show.
      for (int twice = 0; twice < 2; ++twice) {
        EXPECT_EQ(call(k.fn, {kP}), k.code) << std::hex << k.fn << ' ' << run_mode_name(mode);
        EXPECT_EQ(word(kP), ((u32)k.length << 24) | 0x123456u);
        EXPECT_EQ(word(kP + 4), ((u32)k.code << 24) | 0xAABBCCu);
      }
    });
  }
}

} // namespace
