// Loading a transform into the GTE, the three compositions, the product into
// the second operand, the prints and the projection distance, in every run
// mode.
#include "tests/translated/game/graphics/graphics_fixture.h"

namespace {

using namespace graphics_test;

// Places records at fixed guest addresses, calls the guest routines on them and compares the
// results with the host helpers product, transform and compose. The math routines underneath are
// stubs, whose recorded arguments, together with the GTE control registers, show how a result was
// reached. Inputs are mostly written once before in_all_modes, so the expectations count on every
// mode starting from the same memory, even where a routine overwrites its own operand.
constexpr u32 kA = 0x80100000u, kB = 0x80100020u, kC = 0x80100040u, kD = 0x80100060u;
constexpr u32 kLoad = 0x80112E98u, kLoadTranslation = 0x8011258Cu, kComposeInto = 0x80112F88u;
constexpr u32 kComposeSecond = 0x80113018u, kComposeFirst = 0x80113098u, kPrintElements = 0x80113118u;
constexpr u32 kPrintTranslation = 0x80113188u, kProductSecond = 0x8011330Cu, kDistance = 0x801135ACu;

// Neither matrix has a zero element and the signs are mixed, so swapped operands or exchanged rows
// and columns change the result.
const Record kSome = {{100, -200, 300, 4096, -4096, 7, 2048, -1, 1000}, {1000, -2000, 123456}};
const Record kOther = {{4000, 300, -20, -500, 3900, 60, 10, -70, -4096}, {-7, 65536, -300000}};

class ComposeTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("graphics_compose.s"), kLoad);
    load_listing(PSX_LISTING("graphics_translation.s"), kLoadTranslation);
    record_loads_and_gte();
    stub_math();
  }
};

// The product helper supplies the expected matrix, and the hand-worked corner elements check the
// helper itself before the guest routine is compared with it.
TEST_F(ComposeTest, TheProductIntoTheSecondOperandShiftsDownAndSaturates) {
  struct Case {
    const char *what;
    Mat a, b;
    s16 want00, want22;
  };
  // With raw ones on the diagonal, each sum is simply the element of b before the shift by 12: -1
  // becomes -1, 4096 becomes 1 and -4097 becomes -2. In the saturating cases 16384 * 16384 >> 12
  // is 65536, beyond a signed half.
  const Mat one = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  const Case cases[] = {
      {"a sum of -1 rounds down to -1", one, {-1, 0, 0, 0, 0, 0, 0, 0, 4096}, -1, 1},
      {"-4097 rounds down to -2", one, {-4097, 0, 0, 0, 0, 0, 0, 0, -4096}, -2, -1},
      {"above 32767 stores 32767", diag(16384), diag(16384), 32767, 32767},
      {"below -32768 stores -32768", diag(16384), diag(-16384), -32768, -32768},
      {"a general product", kSome.m, kOther.m, 0, 0},
  };
  for (const Case &c : cases) {
    put_record(kA, {c.a, {1, 2, 3}});
    put_record(kB, {c.b, {4, 5, 6}});
    const Mat want = product(c.a, c.b);
    // Two zeros mean that the case has no hand-worked numbers and relies on the helper alone.
    if (c.want00 || c.want22) {
      EXPECT_EQ(want[0], c.want00) << c.what;
      EXPECT_EQ(want[8], c.want22) << c.what;
    }
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kProductSecond, {kA, kB}), kB);
      EXPECT_EQ(mat(kB), want) << c.what << " " << psx_test::run_mode_name(mode);
      // The padding half after the ninth element takes that element's sign: -1 leaves 0xFFFF
      // there, 32767 leaves 0.
      EXPECT_EQ(half(kB + MATREC_PAD), want[8] < 0 ? 0xFFFFu : 0u) << c.what;
      EXPECT_EQ(vec(kB + MATREC_T(0)), (Vec{4, 5, 6})) << "the translation untouched";
      EXPECT_EQ(ctrl_words(cpu, 0), words(kA)) << "A stays in the rotation registers";
      // The command list is compared only in modes that keep a log. One command is expected for
      // each column of the second matrix.
      if (logs(mode)) {
        EXPECT_EQ(gte_commands(), (std::vector<u32>(3, 0x486012u)));
      }
    });
  }
}

TEST_F(ComposeTest, TheCompositionsAgreeWhereverTheResultGoes) {
  const Record want = compose(kSome, kOther);
  put_record(kA, kSome);
  // The result goes first to a separate record and then over the second operand, which must not be
  // overwritten before it has been read.
  for (u32 out : {kC, kB}) {
    put_record(kB, kOther);
    in_all_modes([&](RunMode mode) {
      call(kComposeInto, {kA, kB, out});
      EXPECT_EQ(record(out), want) << std::hex << out << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(record(kA), kSome);
    });
  }
  put_record(kB, kOther);
  in_all_modes([&](RunMode) {
    call(kComposeSecond, {kA, kB});
    EXPECT_EQ(record(kB), want);
    EXPECT_EQ(record(kA), kSome);
    EXPECT_EQ(ctrl_words(cpu, 0), words(kA)) << "m1 in the rotation registers";
  });
  put_record(kB, kOther);
  in_all_modes([&](RunMode) {
    call(kComposeFirst, {kA, kB});
    EXPECT_EQ(record(kA), want) << "the sums take m1's translation as it was";
    EXPECT_EQ(record(kB), kOther);
  });
  // The product lands in out's translation before m1's is added: out = m1
  // adds the product to itself.
  put_record(kA, kSome);
  put_record(kB, kOther);
  call(kComposeInto, {kA, kB, kA});
  const Vec rotated = transform(kSome.m, kOther.t);
  // The doubling is done unsigned, so it wraps like a 32-bit guest addition instead of overflowing
  // a signed host integer.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(vec(kA + MATREC_T(0))[i], (s32)((u32)rotated[i] * 2u));
}

TEST_F(ComposeTest, TheIdentityOnEitherSideKeepsTheOtherTransform) {
  // This is 2^30 - 1. Multiplied by 4096, the fixed-point one, it no longer fits in 32 bits, so an
  // intermediate product cut to 32 bits would spoil the translation.
  const s32 big = (1 << 30) - 1;
  for (s32 t : {0, 1, -1, big, -big}) {
    const Record m2 = {kOther.m, {t, -t, t}};
    for (u32 fn : {kComposeInto, kComposeSecond}) {
      put_record(kA, kIdentity);
      put_record(kB, m2);
      in_all_modes([&](RunMode mode) {
        // The third argument is the output address for kComposeInto; kComposeSecond is called with
        // two arguments elsewhere and writes to the second.
        call(fn, {kA, kB, kB});
        EXPECT_EQ(record(kB), m2) << t << " " << std::hex << fn << " " << psx_test::run_mode_name(mode);
      });
    }
    put_record(kA, m2);
    put_record(kB, kIdentity);
    in_all_modes([&](RunMode) {
      call(kComposeFirst, {kA, kB});
      EXPECT_EQ(record(kA), m2) << t;
    });
  }
}

TEST_F(ComposeTest, LoadingATransformFillsTheRotationAndTranslationRegistersOnly) {
  put_record(kA, kSome);
  cpu.gte_ctrl[8] = 0x11112222u;
  // Differs from the 0x1234 passed further down, so the distance routine has to write register 26
  // to pass.
  cpu.gte_ctrl[26] = 0x99u;
  in_all_modes([&](RunMode mode) {
    call(kLoad, {kA});
    EXPECT_EQ(ctrl_words(cpu, 0), words(kA)) << psx_test::run_mode_name(mode);
    for (u32 i = 0; i < 3; ++i) EXPECT_EQ(cpu.gte_ctrl[5 + i], (u32)kSome.t[i]);
    EXPECT_EQ(cpu.gte_ctrl[8], 0x11112222u) << "the light matrix untouched";
    ASSERT_EQ(stub_calls(kLoadRotation).size(), 1u);
    EXPECT_EQ(stub_calls(kLoadRotation)[0].gpr[4], kA);
  });
  in_all_modes([&](RunMode) {
    call(kDistance, {0x1234u});
    EXPECT_EQ(cpu.gte_ctrl[26], 0x1234u) << "H";
  });
}

TEST_F(ComposeTest, ThePrintsPassTheFormatAndTheSignExtendedValues) {
  // Every element once positive, once negative.
  Record negated = kSome;
  for (s16 &e : negated.m) e = (s16)-e;
  const Record *const both[] = {&kSome, &negated};
  for (const Record *r : both) {
    put_record(kD, *r);
    in_all_modes([&](RunMode) {
      call(kPrintElements, {kD});
      const auto &calls = stub_calls(kPrint);
      ASSERT_EQ(calls.size(), 1u);
      const psx_test::StubCall &in = calls[0];
      EXPECT_EQ(in.gpr[4], guest_matrix_elements_format);
      EXPECT_EQ((s32)in.gpr[5], r == &kSome ? 100 : -100);
      // The elements are signed halves but travel as full words, so -200 must arrive as
      // 0xFFFFFF38.
      EXPECT_EQ((s32)in.gpr[6], r == &kSome ? -200 : 200);
      EXPECT_EQ((s32)in.gpr[7], r == &kSome ? 300 : -300);
      // The format and three elements use up the four argument registers. The other six lie on the
      // stack above the 16 bytes that the calling convention reserves for those registers: element
      // 3 at sp + 16, element 8 at sp + 36.
      for (u32 k = 3; k < 9; ++k) EXPECT_EQ((s32)word(in.gpr[29] + 16 + 4 * (k - 3)), r->m[k]) << k;
    });
  }
  put_record(kD, kSome);
  in_all_modes([&](RunMode) {
    call(kPrintTranslation, {kD});
    const psx_test::StubCall &in = stub_calls(kPrint).at(0);
    EXPECT_EQ(in.gpr[4], guest_matrix_translation_format);
    EXPECT_EQ((s32)in.gpr[5], 1000);
    EXPECT_EQ((s32)in.gpr[6], -2000);
    EXPECT_EQ((s32)in.gpr[7], 123456);
  });
}

} // namespace
