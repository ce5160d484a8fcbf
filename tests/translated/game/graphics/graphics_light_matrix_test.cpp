// The light-matrix set-ups and the GTE matrix stack, in every run mode.
#include "tests/translated/game/graphics/graphics_fixture.h"

namespace {

using namespace graphics_test;

// Checks the guest's matrix stack, the two light-matrix set-ups, the colour-matrix store and read,
// and the background colour. The math library is stubbed by host models that also load the GTE
// registers, so the tests can tell a routine that preserves rotation and translation from one that
// leaves them changed. SetUp empties the stack and plants kLights and kModel, and expected
// matrices come from the fixture's product.
constexpr u32 kLightSetUp = 0x80112EC4u, kLightInPlace = 0x80112F58u, kPush = 0x801131BCu, kPop = 0x80113260u;
constexpr u32 kColourStore = 0x80113A94u, kColourRead = 0x80113AF8u, kBackground = 0x80113BCCu;
constexpr u32 kW = 0x80100000u;
// An entry is eight control registers of four bytes, rotation and translation together.
constexpr u32 kEntries = MATRIX_STACK_BYTES / 32u;

const Record kLights = {{0, 0, -4096, 4096, 0, 0, -2896, 2896, 0}, {0, 0, 0}};
// The translation is nonzero although a light matrix has no use for it, so one that leaked into
// the result would show.
const Record kModel = {{0, -4096, 0, 4096, 0, 0, 0, 0, 4096}, {50, 60, 70}};

class LightMatrixTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("graphics_compose.s"), 0x80112E98u);
    load_listing(PSX_LISTING("graphics_light_matrix.s"), kLightSetUp);
    load_listing(PSX_LISTING("graphics_matrix_stack.s"), kPush);
    load_listing(PSX_LISTING("graphics_light_colour.s"), kColourStore);
    stub_math();
    // The depth counts bytes, not entries: a full stack reads MATRIX_STACK_BYTES.
    put_word(guest_matrix_stack_depth, 0);
    put_record(light_matrix, kLights);
    put_record(kW, kModel);
  }
  // Control registers 0-7 that differ per register and per turn.
  void fill_registers(u32 turn) {
    // Turn 0 writes 0x0001032B to register 3, for example. Tests compare with registers() read
    // back afterwards, since a register may not hold all the bits written.
    for (u32 r = 0; r < 8; ++r) gte_write_ctrl(&cpu, r, 0x10000u * (turn + 1) + 0x100u * r + 0x2Bu);
  }
  std::array<u32, 8> registers() {
    std::array<u32, 8> r;
    for (u32 i = 0; i < 8; ++i) r[i] = cpu.gte_ctrl[i];
    return r;
  }
};

TEST_F(LightMatrixTest, TheStackHoldsTwentyEntriesAndReportsEitherEnd) {
  in_all_modes([&](RunMode mode) {
    std::vector<std::array<u32, 8>> pushed;
    for (u32 k = 0; k < kEntries; ++k) {
      fill_registers(k);
      pushed.push_back(registers());
      call(kPush);
    }
    EXPECT_EQ(word(guest_matrix_stack_depth), MATRIX_STACK_BYTES) << psx_test::run_mode_name(mode);
    EXPECT_TRUE(stub_calls(kPrint).empty());
    // Turn 99 matches no pushed entry, so its register 0 value would be recognised if the refused
    // push stored it past the end.
    fill_registers(99);
    call(kPush);
    ASSERT_EQ(stub_calls(kPrint).size(), 1u) << "the 21st push reports";
    EXPECT_EQ(stub_calls(kPrint)[0].gpr[4], guest_matrix_stack_overflow_text);
    EXPECT_EQ(word(guest_matrix_stack_depth), MATRIX_STACK_BYTES);
    EXPECT_NE(word(guest_matrix_stack + MATRIX_STACK_BYTES), cpu.gte_ctrl[0]) << "nothing stored past the end";
    // The test happens before the decrement, so k runs from kEntries - 1 down to 0 without the
    // unsigned counter wrapping inside the loop.
    for (u32 k = kEntries; k-- > 0;) {
      // Overwrites the registers first, so that a pop which loads nothing cannot pass.
      fill_registers(50);
      call(kPop);
      EXPECT_EQ(registers(), pushed[k]) << k;
    }
    EXPECT_EQ(word(guest_matrix_stack_depth), 0u);
    fill_registers(7);
    const std::array<u32, 8> kept = registers();
    call(kPop);
    EXPECT_EQ(registers(), kept);
    ASSERT_EQ(stub_calls(kPrint).size(), 2u) << "a pop on an empty stack reports";
    EXPECT_EQ(stub_calls(kPrint)[1].gpr[4], guest_matrix_stack_underflow_text);
    EXPECT_EQ(word(guest_matrix_stack_depth), 0u);
  });
}

TEST_F(LightMatrixTest, TheLightMatrixIsTheLightsInTheModelsSpace) {
  struct Case {
    const char *what;
    Record w;
  };
  const Case cases[] = {{"the identity", kIdentity}, {"a quarter turn", kModel}};
  for (const Case &c : cases) {
    // For the quarter turn the rows become (0, 0, -4096), (0, -4096, 0) and (2896, 2896, 0): the
    // last is -2896 times the model's first row plus 2896 times its second, shifted down by 12.
    const Mat want = product(kLights.m, c.w.m);
    fill_registers(3);
    const std::array<u32, 8> before = registers();
    put_record(kW, c.w);
    in_all_modes([&](RunMode mode) {
      call(kLightSetUp, {kW});
      // Written to scratch memory only to pack the nine elements into register words the way a
      // record holds them.
      put_mat(0x80100100u, want);
      EXPECT_EQ(ctrl_words(cpu, 8), words(0x80100100u)) << c.what << " " << psx_test::run_mode_name(mode);
      // The product model loads its left matrix into registers 0-4, so they match only if the
      // set-up saves and restores them; the zero depth shows that the stack is balanced again.
      EXPECT_EQ(registers(), before) << "rotation and translation kept bit for bit";
      EXPECT_EQ(word(guest_matrix_stack_depth), 0u);
      EXPECT_EQ(record(kW), c.w);
      EXPECT_EQ(record(light_matrix), kLights);
    });
    in_all_modes([&](RunMode mode) {
      // This variant overwrites the caller's matrix with the product and does not restore the
      // rotation registers.
      call(kLightInPlace, {kW});
      EXPECT_EQ(mat(kW), want) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(ctrl_words(cpu, 8), words(kW)) << "the same light matrix";
      EXPECT_EQ(ctrl_words(cpu, 0), words(light_matrix)) << "light_matrix in the rotation registers";
    });
  }
  EXPECT_EQ(product(kLights.m, kIdentity.m), kLights.m);
}

TEST_F(LightMatrixTest, TheColourMatrixIsStoredLoadedAndReadBack) {
  const Record colours = {{4096, 0, 2056, 10, 20, 30, -40, 50, 60}, {7, 8, 9}};
  put_record(kW, colours);
  in_all_modes([&](RunMode mode) {
    call(kColourStore, {kW});
    EXPECT_EQ(record(light_colour_matrix), colours) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(light_colour_matrix + MATREC_PAD), 0x5A5Au) << "all eight words copied";
    EXPECT_EQ(ctrl_words(cpu, 16), words(kW)) << "the light-colour registers";
    call(kColourRead, {0x80100100u});
    EXPECT_EQ(record(0x80100100u), colours);
  });
}

TEST_F(LightMatrixTest, TheBackgroundColourLosesItsLowFourBits) {
  // The model shifts left by 4, so the values read back show what the guest passed: 0x1234 goes in
  // as 0x123 and comes back as 0x1230.
  stub(kBackColour, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &in) {
    for (u32 i = 0; i < 3; ++i) gte_write_ctrl(&c, 13 + i, in.gpr[4 + i] << 4);
  });
  in_all_modes([&](RunMode) {
    call(kBackground, {0x1234u, 4095u, (u32)-1});
    EXPECT_EQ(cpu.gte_ctrl[13], 0x1230u);
    EXPECT_EQ(cpu.gte_ctrl[14], 4080u);
    EXPECT_EQ((s32)cpu.gte_ctrl[15], -16);
    // Red and green negative: the shift is arithmetic, so they round down.
    call(kBackground, {(u32)-0x1234, (u32)-1, 17u});
    // -0x1234 / 16 is -291.25, which rounds down to -292 and comes back as -4672, or -0x1240.
    EXPECT_EQ((s32)cpu.gte_ctrl[13], -0x1240);
    EXPECT_EQ((s32)cpu.gte_ctrl[14], -16);
    EXPECT_EQ(cpu.gte_ctrl[15], 16u);
  });
}

} // namespace
