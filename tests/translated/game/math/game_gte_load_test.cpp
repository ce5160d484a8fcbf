// The GTE loaders and setters in every run mode: which register takes what
// part of each word, the pad and spare dropped, the colour shifts kept in
// the argument registers.
#include "translated/game/guest_game.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// The interpreted mode keeps no GTE command log.
bool logs(RunMode mode) { return mode != RunMode::interpreted; }

// The vectors are eight bytes apart: x and y share the first word, z is the low half of the
// second, and the spare is its high half.
constexpr u32 kMat = 0x80100000u, kV0 = 0x80100040u, kV1 = 0x80100048u, kV2 = 0x80100050u;

class GteLoadTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_gte_load.s"), 0x8010BBECu);
    record_loads_and_gte();
    // Elements 0x0101, 0x0202, ... 0x0909, a pad of 0xFFFF, a translation.
    for (u32 k = 0; k < 9; ++k) put_half(kMat + 2 * k, (u16)(0x0101u * (k + 1)));
    // All ones, so a pad that got through would show in the fifth matrix register.
    put_half(kMat + FIXMAT_PAD, 0xFFFFu);
    for (u32 i = 0; i < 3; ++i) put_word(kMat + FIXMAT_T(i), 0x7000u + i);
    put_word(kV0, 0xFFF50011u);
    // A z with its sign bit set: 0x8022 has to arrive as 0xFFFF8022. The positive z of the other
    // two vectors, with spares of 0xABCD and 0x1234, shows the spare being dropped, since
    // 0xABCD0055 must arrive as 0x55.
    put_word(kV0 + 4, 0xFFFF8022u);
    put_word(kV1, 0x00330044u);
    put_word(kV1 + 4, 0xABCD0055u);
    put_word(kV2, 0x00660077u);
    put_word(kV2 + 4, 0x12340088u);
    // Markers in v0 and v1, which the loaders and setters must leave alone.
    cpu.gpr[2] = 0x2222u;
    cpu.gpr[3] = 0x3333u;
  }
};

TEST_F(GteLoadTest, TheMatrixLoadersTakeTheFirstFiveWordsAndDropThePad) {
  for (u32 fn : {0x8010BBECu, 0x8010BC1Cu, 0x8010BC4Cu}) {
    // First control register of each target: 0 for the rotation matrix, 8 for the light matrix, 16
    // for the colour matrix.
    const u32 base = fn == 0x8010BBECu ? 0 : fn == 0x8010BC1Cu ? 8 : 16;
    in_all_modes([&](RunMode) {
      // The translation follows the elements in the guest's matrix, so these markers catch a
      // loader that reads on past the fifth word.
      for (int t = 5; t <= 7; ++t) cpu.gte_ctrl[t] = 0xAB00u + t;
      call(fn, {kMat});
      for (u32 k = 0; k < 4; ++k) EXPECT_EQ(cpu.gte_ctrl[base + k], word(kMat + 4 * k)) << std::hex << fn << " " << k;
      // The fifth word is 0xFFFF0909, the ninth element with the pad above it; the register keeps
      // 0x0909 while t4 still holds the whole word.
      EXPECT_EQ(cpu.gte_ctrl[base + 4], 0x0909u) << "only the low half of the fifth word";
      for (int t = 5; t <= 7; ++t) EXPECT_EQ(cpu.gte_ctrl[t], 0xAB00u + t) << "the translation registers";
      EXPECT_EQ(cpu.gpr[12], word(kMat + 16)) << "t4 keeps the loaded word";
      EXPECT_EQ(cpu.gpr[2], 0x2222u);
      EXPECT_EQ(cpu.gpr[3], 0x3333u);
    });
  }
}

TEST_F(GteLoadTest, TheVectorLoadersKeepZAndDropTheSpare) {
  struct Case {
    u32 fn;
    int n; // vectors loaded
    int first;
  };
  for (Case c : {Case{0x8010BC7Cu, 1, 0}, Case{0x8010BC8Cu, 1, 1}, Case{0x8010BC9Cu, 1, 2}, Case{0x8010BCACu, 3, 0}}) {
    in_all_modes([&](RunMode) {
      // 0xEE marks the vector registers, so a single loader that touches another vector is
      // noticed.
      for (int r = 0; r < 6; ++r) cpu.gte_data[r] = 0xEEu;
      if (c.n == 3) call(c.fn, {kV0, kV1, kV2});
      else call(c.fn, {kV0});
      const u32 src[3] = {kV0, kV1, kV2};
      for (int v = 0; v < 3; ++v) {
        const bool loaded = c.n == 3 || v == c.first;
        const u32 from = c.n == 3 ? src[v] : kV0;
        EXPECT_EQ(cpu.gte_data[2 * v], loaded ? word(from) : 0xEEu) << std::hex << c.fn << " V" << v;
        EXPECT_EQ(cpu.gte_data[2 * v + 1], loaded ? (u32)(s16)half(from + 4) : 0xEEu) << std::hex << c.fn << " VZ" << v;
      }
    });
  }
}

TEST_F(GteLoadTest, RegisterSettersKeepTheirRegistersWidth) {
  struct Case {
    u32 fn;
    std::array<u32, 4> a;
    bool ctrl;
    std::vector<std::pair<int, u32>> regs;
  };
  // Signed 16-bit registers extend the low half, so 0x18000 reads back as 0xFFFF8000, while the
  // depth registers are unsigned and turn 0x1FFFF into 65535. Register 31 is not written by the
  // setter: it reads as the count of leading zeros in register 30, 8 for 0x00F00000. Colours are
  // multiplied by 16, so 255 becomes 4080, and 1 << 28 is shifted out to 0.
  const Case cases[] = {
      {0x8010BCCCu, {kV0, kV1, kV2}, false, {{20, 0xFFF50011u}, {21, 0x00330044u}, {22, 0x00660077u}}},
      {0x8010BCE0u, {0x18000u, 0x7FFFu, 0xFFFF0001u}, false, {{9, 0xFFFF8000u}, {10, 0x7FFFu}, {11, 1u}}},
      {0x8010BCF4u, {0x2F000u}, false, {{8, 0xFFFFF000u}}},
      {0x8010BD00u, {0x1FFFFu, 2, 3}, false, {{17, 65535u}, {18, 2u}, {19, 3u}}},
      {0x8010BD14u, {4, 5, 6, 0x10007u}, false, {{16, 4u}, {17, 5u}, {18, 6u}, {19, 7u}}},
      {0x8010BD2Cu, {0x00010002u, 0x00030004u, 0xFFFF0005u}, false, {{12, 0x00010002u}, {13, 0x00030004u}, {14, 0xFFFF0005u}}},
      {0x8010BD40u, {0x21000u, 0xFFFE0003u, 0x12345u}, true, {{0, 0x21000u}, {2, 0xFFFE0003u}, {4, 0x2345u}}},
      {0x8010BD54u, {0x80000000u, 7, 0xFFFFFFFFu}, false, {{25, 0x80000000u}, {26, 7u}, {27, 0xFFFFFFFFu}}},
      {0x8010BD68u, {0x00F00000u}, false, {{30, 0x00F00000u}, {31, 8u}}},
      {0x8010BD74u, {0x18000u}, true, {{27, 0xFFFF8000u}}},
      {0x8010BD80u, {0x87654321u}, true, {{28, 0x87654321u}}},
      {0x8010BD8Cu, {255, 128, 0}, true, {{13, 4080u}, {14, 2048u}, {15, 0u}}},
      {0x8010BD8Cu, {1u << 28, 0x0FFFFFFFu, 1}, true, {{13, 0u}, {14, 0xFFFFFFF0u}, {15, 16u}}},
      {0x8010BDACu, {1, 2, 3}, true, {{21, 16u}, {22, 32u}, {23, 48u}}},
  };
  for (const Case &c : cases) {
    in_all_modes([&](RunMode mode) {
      call(c.fn, c.a);
      // The same number means different registers in the two files, data and control, so the ctrl
      // flag selects which one is read.
      for (auto [r, v] : c.regs)
        EXPECT_EQ(c.ctrl ? cpu.gte_ctrl[r] : cpu.gte_data[r], v) << std::hex << c.fn << " register " << std::dec << r;
      if (c.fn == 0x8010BD8Cu || c.fn == 0x8010BDACu) {
        // The shift is done in place in a0 to a2, with the same 32-bit wrap as here, so a caller
        // cannot count on its arguments surviving these two setters.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(cpu.gpr[4 + i], c.a[i] << 4) << "a" << i << " keeps the shifted value";
      }
      EXPECT_EQ(cpu.gpr[2], 0x2222u);
      if (logs(mode)) {
        EXPECT_TRUE(gte_commands().empty());
      }
    });
  }
}

} // namespace
