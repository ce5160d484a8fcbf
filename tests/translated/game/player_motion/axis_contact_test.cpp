// Player 0 against the nine probe points along player 1's drive axis: the
// probe offsets through the game's case table, the two limits, the one push
// along the turned push angle, the pair outcome, sound 15 and the random
// sound. The math, the rotation and the callees are stubs.
#include "core/cpu/cpu.h"
#include "tests/translated/game/player_motion/player_fixture.h"

namespace {

using namespace player_test;
using psx_test::StubCall;

constexpr u32 kAxis = 0x800EF74Cu;
constexpr u32 kTimesShort = 0x8010B9FCu;
constexpr u32 kSquares = 0x8010C084u;
constexpr u32 kSqrt = 0x8010B10Cu;
constexpr u32 kRotateY = 0x8010C65Cu;
constexpr u32 kPair = 0x800EE3C8u;
constexpr u32 kCaseTable = 0x800E1CB4u;
constexpr u32 kDefaultMatrix = 0x801ACD38u;
constexpr s32 kProbe[9] = {-1600, -1500, -1000, -500, 0, 500, 1000, 1500, 1800};
constexpr s32 kAt[3] = {10000, 50, 20000};  // record 1's position

struct Case {
  const char *name;
  s32 dx, dy, dz;  // record 0's position from record 1's
  bool contact;
  s16 hold = 0, lock = 0, value = 5, angle = 700;
};

const Case kCases[] = {
    {"far from every probe", 5000, 0, 0, false},
    {"700 from the probe of pass 7 only", 632, 0, 1800, false},
    {"700 from the probe of pass 5", 632, 0, 800, true},
    {"1000 from the probe of pass 0", 0, 0, -2600, false},
    {"999 from the probe of pass 0", 0, 0, -2599, true},
    {"600 from the probe of pass 8", 0, 0, 2400, false},
    {"599 from the probe of pass 8", 0, 0, 2399, true},
    {"on three probes: one push", 0, 0, 0, true},
    {"height counts fully: 999", 0, 999, 0, true},
    {"height counts fully: 1000", 0, 1000, 0, false},
    {"a difference wraps at 16 bits", 65536, 0, 0, true},
    {"held off: push, no pair call, no sound 15", 0, 0, 100, true, 3},
    {"locked: no random sound", 0, 0, 100, true, 0, 9},
    {"no remaining value: no random sound", 0, 0, 100, true, 0, 0, 0},
    {"held off at -3", 0, 0, 100, true, -3},
    {"locked at -9", 0, 0, 100, true, 0, -9},
    {"a remaining value of -5 still sounds", 0, 0, 100, true, 0, 0, -5},
    {"a negative push angle", 0, 0, 100, true, 0, 0, 5, -700},
};

class AxisContactTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("axis_contact.s"), kAxis);
    fill_records();
    for (u32 k = 0; k < 9; ++k) put_word(kCaseTable + 4 * k, 0x800EF7B8u + 8 * k);
    for (u32 k = 0; k < 32; k += 4) put_word(kDefaultMatrix + k, 0x3C000000u + 0x01010101u * k);
    // Record 1 drives along z: its rows put the probe offset on z.
    for (u32 r = 0; r < 3; ++r)
      for (u32 c = 0; c < 3; ++c) put_shalf(pr(1, PR_BODY_M(r, c)), r == c ? 4096 : 0);
    // M x v >> 12 for a row-major s16 matrix and an s16 vector.
    stub(kTimesShort, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      std::array<s32, 3> v;
      for (u32 k = 0; k < 3; ++k) v[k] = (s16)c.read_half(s.gpr[5] + 2 * k);
      for (u32 r = 0; r < 3; ++r) {
        s32 sum = 0;
        for (u32 k = 0; k < 3; ++k) sum += (s16)c.read_half(s.gpr[4] + 2 * (3 * r + k)) * v[k];
        c.write_word(s.gpr[6] + 4 * r, (u32)(sum >> 12));
      }
      probes_.push_back(v[2]);
      entries_.push_back(g_psx_last_fn_entry);
    });
    stub_squares_and_root(kSquares, kSqrt);
    // The turned matrix pushes half along x and back along z; the copy it
    // turns must be the default record's.
    stub(kRotateY, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      for (u32 k = 0; k < 32; k += 4) copied_ &= c.read_word(s.gpr[5] + k) == c.read_word(kDefaultMatrix + k);
      c.write_half(s.gpr[5] + 2 * 2, 2048);
      c.write_half(s.gpr[5] + 2 * 8, (u16)-4096);
    });
    stub(kPair, 0);
    stub(kPlaySound, 0);
    stub(kPlayRandomSound, 0);
    put_shalf(guest_player_count, 1);
  }
  void place(const Case &c) {
    const s32 d[3] = {c.dx, c.dy, c.dz};
    for (u32 k = 0; k < 3; ++k) {
      put_word(pr(1, PR_POSITION + 4 * k), (u32)kAt[k]);
      put_word(pr(0, PR_POSITION + 4 * k), (u32)(kAt[k] + d[k]));
    }
    put_shalf(pr(0, PR_CONTACT_HOLD), c.hold);
    put_shalf(pr(0, PR_CONTACT_SOUND_WAIT), c.lock);
    put_shalf(guest_player_status(0), c.value);
    put_shalf(pr(0, PR_PUSH_ANGLE), c.angle);
  }
  void reset_logs() {
    probes_.clear();
    entries_.clear();
    copied_ = true;
  }
  std::vector<s32> probes_;
  std::vector<u32> entries_;
  bool copied_ = true;
};

// The pass counts 0 to 8 and the loop's test keeps it below 9, so the
// table's bound check never turns it away.
TEST_F(AxisContactTest, ProbesLimitsAndThePush) {
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    place(c);
    const std::vector<u8> one = record_bytes(1);
    const s32 mx = sword(pr(0, PR_MOTION)), my = sword(pr(0, PR_MOTION + 4)), mz = sword(pr(0, PR_MOTION + 8));
    in_all_modes([&](RunMode mode) {
      reset_logs();
      call(kAxis);
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      // Nine passes, each with its probe, contact or not; the push turns
      // (0, 0, 1000) once more.
      std::vector<s32> probes(kProbe, kProbe + 9);
      if (c.contact) probes.push_back(1000);
      EXPECT_EQ(probes_, probes);
      if (mode == RunMode::straight) {
        for (u32 k = 0; k < 9; ++k) EXPECT_EQ(entries_[k], 0x800EF7B8u + 8 * k) << k;
      }
      EXPECT_EQ(stub_calls(kSquares).size(), 9u);
      const StubCall &first = stub_calls(kSquares)[0];
      EXPECT_EQ((std::vector<s32>{sword(first.gpr[4]), sword(first.gpr[4] + 4)}), (std::vector<s32>{-c.dx, -c.dy}));
      ASSERT_EQ(stub_calls(kRotateY).size(), c.contact ? 1u : 0u);
      if (c.contact) {
        EXPECT_EQ(arg(stub_calls(kRotateY)[0], 0), (u32)(c.angle + 2048));
        EXPECT_TRUE(copied_);
      }
      EXPECT_EQ(sword(pr(0, PR_MOTION)), c.contact ? mx + 5 * 500 : mx);
      EXPECT_EQ(sword(pr(0, PR_MOTION + 8)), c.contact ? mz - 5 * 1000 : mz);
      EXPECT_EQ(sword(pr(0, PR_MOTION + 4)), my);
      const bool paired = c.contact && c.hold == 0;
      ASSERT_EQ(stub_calls(kPair).size(), paired ? 1u : 0u);
      ASSERT_EQ(stub_calls(kPlaySound).size(), paired ? 1u : 0u);
      if (paired) {
        const StubCall &p = stub_calls(kPair)[0];
        EXPECT_EQ((std::vector<u32>{arg(p, 0), arg(p, 1), arg(p, 2)}), (std::vector<u32>{1, 0, 1}));
        const StubCall &s = stub_calls(kPlaySound)[0];
        EXPECT_EQ((std::vector<u32>{arg(s, 0), arg(s, 1), arg(s, 2), arg(s, 3)}), (std::vector<u32>{15, 60, 127, 127}));
      }
      const bool random = c.contact && c.value != 0 && c.lock == 0;
      ASSERT_EQ(stub_calls(kPlayRandomSound).size(), random ? 1u : 0u);
      if (random) {
        const StubCall &r = stub_calls(kPlayRandomSound)[0];
        EXPECT_EQ((std::vector<u32>{arg(r, 0), arg(r, 1), arg(r, 2), arg(r, 3), fifth(r)}),
                  (std::vector<u32>{0, 118, 60, 127, 127}));
      }
      EXPECT_EQ(shalf(pr(0, PR_CONTACT_SOUND_WAIT)), random ? 100 : c.lock);
      EXPECT_EQ(record_bytes(1), one);
    });
  }
}

// The passes follow the table: a table naming the zero case first enters
// the second body there.
TEST_F(AxisContactTest, PassesFollowTheTable) {
  const u32 table[9] = {0x800EF7D8u, 0x800EF7F8u, 0x800EF7B8u, 0x800EF7D8u, 0x800EF7C0u,
                        0x800EF7E0u, 0x800EF7E8u, 0x800EF7F0u, 0x800EF7C8u};
  const s32 d[9] = {0, 1800, -1600, 0, -1500, 500, 1000, 1500, -1000};
  for (u32 k = 0; k < 9; ++k) put_word(kCaseTable + 4 * k, table[k]);
  place({"far", 9000, 0, 0, false});
  in_all_modes([&](RunMode mode) {
    reset_logs();
    call(kAxis);
    EXPECT_EQ(probes_, std::vector<s32>(d, d + 9)) << psx_test::run_mode_name(mode);
    if (mode == RunMode::straight) {
      for (u32 k = 0; k < 9; ++k) EXPECT_EQ(entries_[k], table[k]) << k;
    }
  });
}

} // namespace
