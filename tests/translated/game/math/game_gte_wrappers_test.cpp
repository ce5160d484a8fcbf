// The single-command GTE wrappers in every run mode: each loads its inputs,
// runs its one command (the log shows which) and hands back the registers
// the command left, through the addresses passed.
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// The interpreted mode keeps no GTE command log.
bool logs(RunMode mode) { return mode != RunMode::interpreted; }

constexpr u32 kN0 = 0x80100000u, kN1 = 0x80100008u, kN2 = 0x80100010u; // ShortVectors
constexpr u32 kCol0 = 0x80100020u, kCol1 = 0x80100024u, kCol2 = 0x80100028u;
constexpr u32 kIn = 0x80100030u, kIn2 = 0x80100040u;                   // LongVectors
constexpr u32 kOut = 0x80100100u;                                      // result words
constexpr int kIR0 = 8, kRGBC = 6, kRGB0 = 20, kFLAG = 31;

// Lays out inputs and control registers that differ from one another, so that a wrapper which
// loads the wrong one can show it. Most expected words are GTE registers read back after the call:
// a test checks what was stored against what the command left, not the arithmetic itself.
class GteWrapperTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_gte_colour.s"), 0x8010BDCCu);
    load_listing(PSX_LISTING("game_gte_geometry.s"), 0x8010C05Cu);
    record_loads_and_gte();
    // Two words to a vector: x in the low half, y in the high, then z. 0x0400F800 gives x -2048
    // and y 1024. The 0xBEEF above each z is filler, as a VZ register takes 16 bits.
    const u32 words[] = {0x0400F800u, 0xBEEF0C00u, 0x08000100u, 0xBEEF0200u, 0x00400300u, 0xBEEF0800u};
    for (u32 i = 0; i < 6; ++i) put_word(kN0 + 4 * i, words[i]);
    // The top byte is the code byte; 0x12, 0x56 and 0x9A differ, so a result's top byte tells
    // which colour reached RGBC.
    put_word(kCol0, 0x12804020u);
    put_word(kCol1, 0x56A06040u);
    put_word(kCol2, 0x9AFF8060u);
    for (u32 i = 0; i < 3; ++i) put_word(kIn + 4 * i, 0x600u + 0x100u * i);
    for (u32 i = 0; i < 16; ++i) cpu.gte_ctrl[i] = 0x01000800u + i;   // matrices, translation, background
    for (u32 i = 16; i < 24; ++i) cpu.gte_ctrl[i] = 0x02000400u + i;
    // These registers hold one 16-bit element each, so they keep only the low half of what the
    // loops gave them. A value saved and written back then compares equal.
    cpu.gte_ctrl[4] = 0x0804;                                         // RT33, L33, LB3: 16 bits
    cpu.gte_ctrl[12] = 0x080C;
    cpu.gte_ctrl[20] = 0x0414;
    cpu.gte_ctrl[29] = 0x555;                                         // ZSF3
    cpu.gte_ctrl[30] = 0x400;                                         // ZSF4
  }
  u32 out(int i) { return word(kOut + 4 * i); }
};

// The members that store one colour: *out = RGB2 after their command.
TEST_F(GteWrapperTest, OneColourMembersStoreTheLastFifoEntry) {
  struct Case {
    u32 fn;
    std::array<u32, 4> a;
    u32 command;
  };
  const Case cases[] = {
      {0x8010BDF0u, {kCol0, 0x800, kOut}, 0x780010u},
      {0x8010BE0Cu, {kN0, kOut}, 0xC8041Eu},
      {0x8010BE64u, {kN0, kCol1, 0x10400, kOut}, 0xE80413u},
      {0x8010BED0u, {kN0, kCol1, kOut}, 0x108041Bu},
      {0x8010BF34u, {kIn, kCol2, 0x300, kOut}, 0x1280414u},
      {0x8010BF5Cu, {kIn, kCol2, kOut}, 0x138041Cu},
      {0x8010BFD4u, {kIn, kCol0, 0x700, kOut}, 0x680029u},
      {0x8010C038u, {kIn, 0x900, kOut}, 0x980011u},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      put_word(kOut, 0);
      // Some members load no colour, so RGBC gets a nonzero code byte here. The loaded colours
      // have one too, so RGB2 is never zero, and a missing store, which leaves kOut at 0, fails
      // the comparison below.
      cpu.gte_data[kRGBC] = 0x77000000u;
      call(c.fn, c.a);
      if (logs(mode)) {
        EXPECT_EQ(gte_commands(), std::vector<u32>{c.command}) << std::hex << c.fn;
      }
      EXPECT_EQ(out(0), cpu.gte_data[kRGB0 + 2]) << std::hex << c.fn;
    });
  }
}

TEST_F(GteWrapperTest, TheCodeByteComesFromWhateverRgbcHolds) {
  put_word(kCol1, 0x34A06040u);
  in_all_modes([&](RunMode) {
    // The order matters: this call loads kCol1 into RGBC, and the next, which loads no colour,
    // must find its code byte still there.
    call(0x8010BED0u, {kN0, kCol1, kOut + 4});
    call(0x8010BE0Cu, {kN1, kOut});
    EXPECT_EQ(out(0) >> 24, 0x34u) << "NCS loads no colour";
    EXPECT_EQ(out(1) >> 24, 0x34u);
  });
}

TEST_F(GteWrapperTest, ThreeNormalMembersStoreTheFifoInOrderThroughTheirAddresses) {
  in_all_modes([&](RunMode mode) {
    call(0x8010BE28u, {kN0, kN1, kN2, kOut}, {kOut + 4, kOut + 8});
    if (logs(mode)) {
      EXPECT_EQ(gte_commands(), std::vector<u32>{0xD80420u});
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out(i), cpu.gte_data[kRGB0 + i]) << i;
  });
  in_all_modes([&](RunMode mode) {
    // The addresses run downwards, so FIFO entry i must land at out(2 - i). Storing three
    // consecutive words from the first address would fail.
    call(0x8010BEF0u, {kN0, kN1, kN2, kCol2}, {kOut + 8, kOut + 4, kOut});
    if (logs(mode)) {
      EXPECT_EQ(gte_commands(), std::vector<u32>{0x118043Fu});
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out(2 - i), cpu.gte_data[kRGB0 + i]) << i;
    EXPECT_EQ(cpu.gte_data[kRGBC], word(kCol2));
  });
  in_all_modes([&](RunMode mode) {
    call(0x8010BE88u, {kN0, kN1, kN2, kCol1}, {0x10000u, kOut, kOut + 4, kOut + 8});
    if (logs(mode)) {
      EXPECT_EQ(gte_commands(), std::vector<u32>{0xF80416u});
    }
    EXPECT_EQ(cpu.gte_data[kIR0], 0u) << "only the low half of the fifth word";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out(i), cpu.gte_data[kRGB0 + i]) << i;
  });
  in_all_modes([&](RunMode mode) {
    call(0x8010BFFCu, {kCol0, kCol1, kCol2, 0x800}, {kOut, kOut + 4, kOut + 8});
    if (logs(mode)) {
      EXPECT_EQ(gte_commands(), std::vector<u32>{0xF8002Au});
    }
    // Each result takes its code byte from RGBC, so all three show 0x9A although the first two
    // colours carry 0x12 and 0x56.
    EXPECT_EQ(cpu.gte_data[kRGBC], word(kCol2)) << "RGBC from the third colour";
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out(i) >> 24, 0x9Au) << i;
  });
}

TEST_F(GteWrapperTest, LightProductsNeverGoNegative) {
  for (u32 i = 8; i < 13; ++i) cpu.gte_ctrl[i] = 0;
  // 4096 is 1.0, which makes the light matrix the identity. Each normal component below is 0xF000,
  // or -4096, and its product (-4096 * 4096) >> 12 would stay -4096; the command's lm bit, 0x400,
  // raises it to 0.
  cpu.gte_ctrl[8] = 4096;   // L11
  cpu.gte_ctrl[10] = 4096;  // L22
  cpu.gte_ctrl[12] = 4096;  // L33
  put_word(kN0, 0xF000F000u);
  put_word(kN0 + 4, 0x0000F000u);
  in_all_modes([&](RunMode mode) {
    call(0x8010BDCCu, {kN0, kOut});
    if (logs(mode)) {
      EXPECT_EQ(gte_commands(), std::vector<u32>{0x4A6412u});
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out(i), 0u) << i;
  });
  in_all_modes([&](RunMode mode) {
    // This command uses the colour matrix and the background colour, not the light matrix set
    // above, so the expected words are IR1 to IR3 as it leaves them.
    call(0x8010BFACu, {kIn, kOut});
    if (logs(mode)) {
      EXPECT_EQ(gte_commands(), std::vector<u32>{0x4DA412u});
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(out(i), cpu.gte_data[9 + i]) << i;
  });
}

TEST_F(GteWrapperTest, SquaresAndCrossProducts) {
  struct Case {
    u32 fn;
    std::array<s32, 3> a, b, want;
    u32 command;
  };
  // Each operation comes with and without the command's sf bit, 0x80000, which shifts the results
  // right by 12: 4096 squared gives 4096 with it and 16777216 without. Only the low half of an
  // input counts, so 0x10000 - 3 is read as -3 and squares to 9.
  const Case cases[] = {
      {0x8010C05Cu, {4096, 4096, 4096}, {}, {4096, 4096, 4096}, 0xA80428u},
      {0x8010C084u, {4096, 4096, 4096}, {}, {16777216, 16777216, 16777216}, 0xA00428u},
      {0x8010C084u, {0x10000 - 3, 5, 0}, {}, {9, 25, 0}, 0xA00428u},
      // Past 0x7FFF: the words are the MACs, not the saturated IRs.
      {0x8010C05Cu, {20000, -20000, 0x7FFF}, {}, {97656, 97656, 262128}, 0xA80428u},
      {0x8010C0F0u, {4096, 0, 0}, {0, 4096, 0}, {0, 0, 4096}, 0x178000Cu},
      {0x8010C148u, {4096, 0, 0}, {0, 4096, 0}, {0, 0, 16777216}, 0x170000Cu},
      {0x8010C0F0u, {65536 + 4096, 0, 0}, {0, 4096, 0x30000}, {0, 0, 4096}, 0x178000Cu},
      {0x8010C0F0u, {20000, 0, 0}, {0, 20000, 20000}, {0, -97657, 97656}, 0x178000Cu}, // floored, unclamped
  };
  for (const Case &c : cases) {
    for (int i = 0; i < 3; ++i) {
      put_word(kIn + 4 * i, (u32)c.a[i]);
      put_word(kIn2 + 4 * i, (u32)c.b[i]);
    }
    in_all_modes([&](RunMode mode) {
      // OP takes its first vector from the rotation diagonal, RT11, RT22 and RT33, in control
      // registers 0, 2 and 4. The cross products must put back what they replace there, or the
      // caller loses its matrix.
      const u32 rot[3] = {cpu.gte_ctrl[0], cpu.gte_ctrl[2], cpu.gte_ctrl[4]};
      const bool cross = c.fn >= 0x8010C0F0u;
      const u32 v0 = cross ? call(c.fn, {kIn, kIn2, kOut}) : call(c.fn, {kIn, kOut});
      if (logs(mode)) {
        EXPECT_EQ(gte_commands(), std::vector<u32>{c.command});
      }
      for (int i = 0; i < 3; ++i) EXPECT_EQ((s32)out(i), c.want[i]) << std::hex << c.fn << " " << i;
      if (!cross) {
        EXPECT_EQ(v0, kOut);
      }
      EXPECT_EQ(cpu.gte_ctrl[0], rot[0]);
      EXPECT_EQ(cpu.gte_ctrl[2], rot[1]) << "RT22RT23 read back whole";
      EXPECT_EQ(cpu.gte_ctrl[4], rot[2]);
    });
  }
}

TEST_F(GteWrapperTest, DepthAveragesAndTheLeadingBitCount) {
  // Factors of 1.0 and 0.5: ((1 + 2 + 3) * 4096) >> 12 is 6 and ((10 + 20 + 30 + 40) * 2048) >> 12
  // is 50.
  cpu.gte_ctrl[29] = 4096;
  cpu.gte_ctrl[30] = 2048;
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(0x8010C0ACu, {0x10001u, 2, 3}), 6u) << "only the low halves count";
    // This member is given no depths; it averages those the call before left in the SZ FIFO, so
    // the two must stay adjacent.
    EXPECT_EQ(call(0x8010BF80u), 6u) << "the same depths again";
    EXPECT_EQ(call(0x8010C0CCu, {10, 20, 30, 40}), 50u);
    EXPECT_EQ(call(0x8010BF90u), 50u);
    if (logs(mode)) {
      EXPECT_EQ(gte_commands(), (std::vector<u32>{0x158002Du, 0x158002Du, 0x168002Eu, 0x168002Eu}));
    }
    EXPECT_EQ(call(0x8010C1A0u, {0xFFFF0000u}), 16u);
    EXPECT_EQ(call(0x8010C0CCu, {0xFFFF, 0xFFFF, 0xFFFF, 0xFFFF}), 65535u) << "131070 saturates";
  });
}

// SZ3 is 0 to 65535, so the quarter is never taken of a negative value.
TEST_F(GteWrapperTest, TheVertexTransformReturnsAQuarterOfSz3AndTheFlags) {
  // With a zero rotation only the translation counts: Z is 0x20000 whatever kN0 holds, SZ3 stops
  // at 65535, and a quarter of that is 16383. The saturation also sets a FLAG bit, hence the
  // nonzero flags below.
  for (int i = 0; i < 5; ++i) cpu.gte_ctrl[i] = 0;
  cpu.gte_ctrl[7] = 0x20000;  // TRZ past 16 bits: SZ3 saturates
  cpu.gte_ctrl[26] = 0x100;   // H
  in_all_modes([&](RunMode mode) {
    const u32 v0 = call(0x8010C1BCu, {kN0, kOut, kOut + 4, kOut + 8});
    EXPECT_EQ(v0, 16383u);
    EXPECT_EQ(cpu.gpr[3], cpu.gte_ctrl[kFLAG]);
    EXPECT_EQ(out(2), cpu.gte_ctrl[kFLAG]);
    EXPECT_NE(out(2), 0u);
    EXPECT_EQ(out(0), cpu.gte_data[14]) << "SXY2";
    EXPECT_EQ(out(1), cpu.gte_data[kIR0]);
    if (logs(mode)) {
      EXPECT_EQ(gte_commands(), std::vector<u32>{0x180001u});
    }
  });
}

} // namespace
