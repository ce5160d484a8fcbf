// The shake offsets of coordinate record 1: the mode choice, each mode's
// offsets from tables whose entries differ per index, the calm phase steps,
// the phase wrap and the two countdowns.
#include "tests/translated/game/player_motion/player_fixture.h"

namespace {

using namespace player_test;

constexpr u32 kShake = 0x800EE8BCu;

// calm[i] = 100 + 7i (16 words), x[k] = 1000 + 11k, y[k] = -(2000 + 13k),
// z[k] = 3000 + 17k, laid out one after the other as the game has them.
s32 calm(s32 i) { return 100 + 7 * i; }
s32 tx(s32 k) { return 1000 + 11 * k; }
s32 ty(s32 k) { return -(2000 + 13 * k); }
s32 tz(s32 k) { return 3000 + 17 * k; }
constexpr s32 kBeforeCalm = 61; // the word three before the calm table

// The values go into the first eight entries of kFields in this order, so a new member needs its
// place in both. Here count1 belongs to PR_SWAY2 and count2 to PR_SWAY1.
struct In {
  s32 speed, mode, tilt, push, phase, fast, count1, count2;
};
// A phase that starts at 16 or 18 ends at 0, while 15 stepping by 3 ends at 18. The wrap therefore
// looks at the phase before the step, not after it.
struct Out {
  s32 x, y, z, phase, fast, count1, count2;
};
struct Case {
  const char *name;
  In in;
  Out out;
};

// With no mode set, a tilt other than 0 decides before the speed does. Its factor g is tilt / 4
// toward zero, so 10 gives 2 and -10 gives -2, but a push factor of 1 uses the full 10. With no
// tilt, speeds of 1000 and -1000 take the table values as they stand and set the fast count to
// 100, while 999 is calm and puts twice calm[phase] into y. k is phase % 8 with the sign kept.
const Case kCases[] = {
    {"speed -1000: fast", {-1000, 0, 0, 0, 5, 7, -5, 3}, {tx(5), ty(5), tz(5), 6, 100, -6, 2}},
    {"speed 999: calm", {999, 0, 0, 0, 5, 0, 0, 0}, {0, 2 * calm(5), 0, 6, 0, 0, 0}},
    {"fast at phase 16 takes k 0 and wraps", {1000, 0, 0, 0, 16, 100, 1, 0}, {tx(0), ty(0), tz(0), 0, 100, 0, 0}},
    {"tilt 3: g 0", {2000, 0, 3, 0, 2, 77, 0, 0}, {0, 0, 0, 3, 77, 0, 0}},
    {"tilt 4: g 1", {2000, 0, 4, 0, 3, 77, 0, 0}, {tx(3), ty(3), tz(3), 4, 77, 0, 0}},
    {"tilt 10: g 2", {0, 0, 10, 0, 7, 0, 0, 0}, {2 * tx(7), 2 * ty(7), 2 * tz(7), 8, 0, 0, 0}},
    {"tilt 10, push factor 1: g 10", {0, 0, 10, 1, 7, 0, 0, 0}, {10 * tx(7), 10 * ty(7), 10 * tz(7), 8, 0, 0, 0}},
    {"tilt 10, push factor 5: g 2", {0, 0, 10, 5, 1, 0, 0, 0}, {2 * tx(1), 2 * ty(1), 2 * tz(1), 2, 0, 0, 0}},
    {"tilt -10: g -2, toward zero", {0, 0, -10, 0, 7, 0, 0, 0}, {-2 * tx(7), -2 * ty(7), -2 * tz(7), 8, 0, 0, 0}},
    {"negative phase: k keeps the sign", {0, 0, 4, 0, -3, 0, 0, 0}, {calm(13), tx(5), ty(5), -2, 0, 0, 0}},
    {"fast at a negative phase: k keeps the sign", {-1000, 0, 0, 0, -3, 0, 0, 0}, {calm(13), tx(5), ty(5), -2, 100, 0, 0}},
    {"mode set overrides tilt and speed; 52 steps 3", {2000, 1, 10, 0, 15, 52, 0, 0}, {0, 2 * calm(15), 0, 18, 51, 0, 0}},
    {"calm from 51 steps 2", {0, 0, 0, 0, 0, 51, 0, 0}, {0, 2 * calm(0), 0, 2, 50, 0, 0}},
    {"calm from 1 steps 1", {0, 0, 0, 0, 1, 1, 0, 0}, {0, 2 * calm(1), 0, 2, 0, 0, 0}},
    {"calm at phase 18 reads the x table's third word", {0, 0, 0, 0, 18, 0, 0, 0}, {0, 2 * tx(2), 0, 0, 0, 0, 0}},
    {"calm from -4 keeps it", {0, 0, 0, 0, 2, -4, 0, 0}, {0, 2 * calm(2), 0, 3, -4, 0, 0}},
    // -11 rounds up to -8 on the way to k: k -3 as for -3.
    {"a phase of -11: k -3 as well", {0, 0, 4, 0, -11, 0, 0, 0}, {calm(13), tx(5), ty(5), -10, 0, 0, 0}},
    {"fast at -11", {-1000, 0, 0, 0, -11, 0, 0, 0}, {calm(13), tx(5), ty(5), -10, 100, 0, 0}},
    {"mode -1 is set too", {2000, -1, 10, 0, 15, 52, 0, 0}, {0, 2 * calm(15), 0, 18, 51, 0, 0}},
    {"tilt 10, push factor -1: g 2", {0, 0, 10, -1, 7, 0, 0, 0}, {2 * tx(7), 2 * ty(7), 2 * tz(7), 8, 0, 0, 0}},
    {"calm at phase -3 reads three words before the table", {0, 0, 0, 0, -3, 0, 0, 0}, {0, 2 * kBeforeCalm, 0, -2, 0, 0, 0}},
    {"a negative second countdown still runs", {999, 0, 0, 0, 5, 0, 0, -4}, {0, 2 * calm(5), 0, 6, 0, 0, -5}},
};

class ShakeOffsetsTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("shake_offsets.s"), kShake);
    for (s32 i = 0; i < 16; ++i) put_word(guest_shake_calm + 4 * (u32)i, (u32)calm(i));
    put_word(guest_shake_calm - 12, (u32)kBeforeCalm);
    // The tables have to lie one behind the other, because a k of -3 reads into the table before:
    // z[-3] is y[5], y[-3] is x[5] and x[-3] is calm[13].
    for (s32 k = 0; k < 8; ++k) {
      put_word(guest_shake_x + 4 * (u32)k, (u32)tx(k));
      put_word(guest_shake_y + 4 * (u32)k, (u32)ty(k));
      put_word(guest_shake_z + 4 * (u32)k, (u32)tz(k));
    }
    fill_records();
  }
};

TEST_F(ShakeOffsetsTest, ModesPhaseAndCountdowns) {
  constexpr u32 kFields[] = {PR_SPEED,      PR_MODE,       PR_REACT_LEVEL, PR_PUSH_FACTOR, PR_SHAKE_PHASE,
                             PR_SHAKE_FAST, PR_SWAY2,      PR_SWAY1,       PR_SHAKE(0),    PR_SHAKE(1),
                             PR_SHAKE(2)};
  for (const Case &k : kCases) {
    for (u32 p : {0u, 1u}) {
      SCOPED_TRACE(::testing::Message() << k.name << ", player " << p);
      const In &in = k.in;
      const s32 ins[] = {in.speed, in.mode, in.tilt, in.push, in.phase, in.fast, in.count1, in.count2};
      for (u32 f = 0; f < 8; ++f) put_shalf(pr(p, kFields[f]), ins[f]);
      in_all_modes([&](RunMode mode) {
        const std::vector<u8> other = record_bytes(p ^ 1);
        // The wanted record starts as a copy of the bytes before the call and then takes the
        // eleven listed fields, low byte first as the guest stores them. A change to another byte
        // of the record makes the comparison fail.
        std::vector<u8> want = record_bytes(p);
        call(kShake, {p});
        const Out &o = k.out;
        const s32 outs[] = {in.speed, in.mode, in.tilt, in.push, o.phase, o.fast, o.count1, o.count2, o.x, o.y, o.z};
        std::vector<s32> got, expect;
        for (u32 f = 0; f < 11; ++f) {
          got.push_back(shalf(pr(p, kFields[f])));
          // The largest product, 10 * tz(7) = 31190, still fits a signed half-word, so the cast
          // changes no expected value.
          expect.push_back((s16)outs[f]);
          want[kFields[f]] = (u8)outs[f];
          want[kFields[f] + 1] = (u8)(outs[f] >> 8);
        }
        EXPECT_EQ(got, expect) << psx_test::run_mode_name(mode);
        EXPECT_EQ(record_bytes(p), want);
        EXPECT_EQ(record_bytes(p ^ 1), other);
      });
    }
  }
}

} // namespace
