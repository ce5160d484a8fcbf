// The outcome of a contact between the two players: the entry choice
// against five sixths of the limit, the strong, ordinary and slow outcomes,
// j's tilt from the side i came from, the midpoint call and the halving.
// Every callee is a stub; the arctangent's angle is scripted.
#include "tests/translated/game/player_motion/player_fixture.h"

namespace {

using namespace player_test;
using psx_test::StubCall;

// Both the address the listing is loaded at and the one the test calls, so the two uses have to
// agree.
constexpr u32 kOutcome = 0x800EE3C8u;
constexpr u32 kStateChange = 0x800F2C84u;
constexpr u32 kStateClear = 0x800EE330u;
// The routine transposes j's body matrix and multiplies the difference of the two positions by the
// result, which for a rotation gives that difference along j's own axes.
constexpr u32 kTranspose = 0x8010C1ECu;
constexpr u32 kTimesLong = 0x8010B75Cu;
constexpr u32 kAtan = 0x8011007Cu;

// (callee, a0, a1) in call order.
struct Call {
  u32 at, a0, a1;
  // Needed to compare the logged and expected lists as whole vectors, so a missing, extra or
  // reordered call fails as well as a wrong argument.
  bool operator==(const Call &) const = default;
};

// The rows of kCases fill these fields by position. A field inserted in the middle shifts all
// later values, and many of them would still convert without an error, so new fields belong at the
// end with a default.
struct Case {
  const char *name;
  u32 i;
  s16 limit, speed, state_i;
  // The third argument. At 0 with state_i 0 the speed decides between slow and ordinary; at 1 the
  // outcome is ordinary even at speed 50, but i is not lifted.
  u32 f;
  // At 0, i's part of the ordinary outcome runs and sets it to 10. The midpoint call then depends
  // on finding 10: a starting value of 10 still gets the call, 4 or -4 does not.
  s16 hold_i;
  u32 type_i;
  s16 ground_i, lift;
  // Either counter non-zero leaves only the halving, even where the speed or state_i would have
  // chosen the ordinary or strong outcome.
  s16 block_a, block_b;
  s32 out_j;
  s16 state_j, wait_j, hold_j;
  u32 type_j;
  // The expected side follows h = angle + 1024, with a negative h taken as 4096 - h: 1100 gives
  // 2124, and -1500 gives -476 and so 4572.
  s32 angle;
  bool midpoint_clears;   // the loaded code clears i's hold-off
  // What it leads to.
  enum Outcome { kSlow, kHalveOnly, kStrong, kOrdinary } outcome;
  // The defaults suit the slow, halving and strong rows, which stop at the outcome. Only ordinary
  // rows spell these out.
  bool pad_i = false, lifted = false, j_part = false, midpoint = false, slow_after = false;
  // Types 6 and 7 expect the side divided by 50 and a counter of 10 where others expect 30: 4572 /
  // 50 = 91 and 2124 / 50 = 42. Rows without j's part leave both at 0, and the test then compares
  // with the values read beforehand.
  s16 side = 0, tilt = 0;  // j's tilt side and counter when j's part runs
};

using O = Case::Outcome;
// The first rows sit on the threshold: 120 x 5 / 6 = 100, so speed 100 is still slow and 101 is
// ordinary.
const Case kCases[] = {
    {"120 and 100: slow", 0, 120, 100, 0, 0, 0, 0, 0, 301, 0, 0, 0, 0, 0, 0, 0, 0, false, O::kSlow},
    {"speed -1: slow, ends 0", 1, 120, -1, 0, 0, 0, 0, 0, 301, 0, 0, 0, 0, 0, 0, 0, 0, false, O::kSlow},
    {"slow with a hold-off: only the halving", 0, 120, 100, 0, 0, 3, 0, 0, 301, 0, 0, 0, 0, 0, 0, 0, 0, false, O::kHalveOnly},
    {"101: ordinary, lift, a = -1500", 0, 120, 101, 0, 0, 0, 0, 0, 301, 0, 0, 0, 0, 0, 0, 0, -1500, false,
     O::kOrdinary, true, true, true, true, false, 4572, 30},
    {"lift of -301, j of type 7", 1, 120, 101, 0, 0, 0, 1, 0, -301, 0, 0, 0, 0, 0, 0, 7, -1500, false,
     O::kOrdinary, true, true, true, true, false, 91, 10},
    {"f 1: no lift, a = 1100, j of type 6", 0, 120, 50, 0, 1, 0, 0, 0, 301, 0, 0, 0, 0, 0, 0, 6, 1100, false,
     O::kOrdinary, true, false, true, true, false, 42, 10},
    {"state 1 in the air: no lift", 1, 120, 50, 1, 0, 0, 0, 1, 301, 0, 0, 0, 0, 0, 0, 0, 1100, false,
     O::kOrdinary, true, false, true, true, false, 2124, 30},
    {"i of type 7: no lift, no output", 0, 120, 101, 0, 0, 0, 7, 0, 301, 0, 0, 0, 0, 0, 0, 0, 0, false,
     O::kOrdinary, false, false, true, true, false, 1024, 30},
    {"i of type 8 is lifted", 0, 120, 101, 0, 0, 0, 8, 0, 301, 0, 0, 0, 0, 0, 0, 0, -1024, false,
     O::kOrdinary, true, true, true, true, false, 0, 30},
    {"hold-off 4: nothing for i, no midpoint", 1, 120, 101, 0, 0, 4, 0, 0, 301, 0, 0, 0, 0, 0, 0, 0, 0, false,
     O::kOrdinary, false, false, true, false, false, 1024, 30},
    {"hold-off 10: the midpoint still", 0, 120, 101, 0, 0, 10, 0, 0, 301, 0, 0, 0, 0, 0, 0, 0, 0, false,
     O::kOrdinary, false, false, true, true, false, 1024, 30},
    {"j held off", 0, 120, 101, 0, 0, 0, 0, 0, 301, 0, 0, 0, 0, 0, 5, 0, 0, false,
     O::kOrdinary, true, true, false, true, false, 0, 0},
    {"j counting down", 0, 120, 101, 0, 0, 0, 0, 0, 301, 0, 0, 0, 0, 9, 0, 0, 0, false,
     O::kOrdinary, true, true, false, true, false, 0, 0},
    {"the loaded code clears i's hold-off: the slow output too", 0, 120, 50, 0, 1, 0, 0, 0, 301, 0, 0, 0, 0, 0, 0,
     0, 0, true, O::kOrdinary, true, false, true, true, true, 1024, 30},
    {"j blocked (first counter)", 0, 120, 101, 0, 0, 0, 0, 0, 301, 1, 0, 0, 0, 0, 0, 0, 0, false, O::kHalveOnly},
    {"j blocked (second counter)", 1, 120, 101, 2, 0, 0, 0, 0, 301, 0, 1, 0, 0, 0, 0, 0, 0, false, O::kHalveOnly},
    {"limit -121: T = -100 toward zero, not below speed -100: slow", 0, -121, -100, 0, 0, 0, 0, 0, 301, 0, 0, 0, 0,
     0, 0, 0, 0, false, O::kSlow},
    {"limit -120: T = -100 below speed 0, also after the loaded code's clear", 1, -120, 0, 0, 0, 0, 0, 0, 301, 0, 0,
     0, 0, 0, 0, 0, 0, true, O::kOrdinary, true, true, true, true, false, 1024, 30},
    {"strong", 0, 120, 50, 2, 0, 0, 0, 0, 301, 0, 0, 0, 0, 0, 0, 0, 0, false, O::kStrong},
    {"strong, j counting down", 1, 120, -7, 2, 0, 0, 0, 0, 301, 0, 0, 0, 0, 3, 0, 0, 0, false, O::kHalveOnly},
    {"strong, j out", 0, 120, 50, 2, 0, 0, 0, 0, 301, 0, 0, 1, 0, 0, 0, 0, 0, false, O::kHalveOnly},
    {"strong, j in state 1", 0, 120, 50, 2, 0, 0, 0, 0, 301, 0, 0, 0, 1, 0, 0, 0, 0, false, O::kHalveOnly},
    // Negative states, counters and hold-offs count as non-zero.
    {"state -1: ordinary at any speed", 0, 120, 50, -1, 0, 0, 0, 0, 301, 0, 0, 0, 0, 0, 0, 0, -1500, false,
     O::kOrdinary, true, true, true, true, false, 4572, 30},
    {"ground -1: no lift", 0, 120, 101, 0, 0, 0, 0, -1, 301, 0, 0, 0, 0, 0, 0, 0, -1500, false,
     O::kOrdinary, true, false, true, true, false, 4572, 30},
    {"j blocked at -1 (first counter)", 0, 120, 101, 0, 0, 0, 0, 0, 301, -1, 0, 0, 0, 0, 0, 0, 0, false, O::kHalveOnly},
    {"j blocked at -1 (second counter)", 1, 120, 101, 2, 0, 0, 0, 0, 301, 0, -1, 0, 0, 0, 0, 0, 0, false, O::kHalveOnly},
    {"strong, j in state -1", 0, 120, 50, 2, 0, 0, 0, 0, 301, 0, 0, 0, -1, 0, 0, 0, 0, false, O::kHalveOnly},
    {"strong, j waiting at -3", 1, 120, -7, 2, 0, 0, 0, 0, 301, 0, 0, 0, 0, -3, 0, 0, 0, false, O::kHalveOnly},
    {"hold-off -4: nothing for i, no midpoint", 1, 120, 101, 0, 0, -4, 0, 0, 301, 0, 0, 0, 0, 0, 0, 0, 0, false,
     O::kOrdinary, false, false, true, false, false, 1024, 30},
    {"j held off at -5", 0, 120, 101, 0, 0, 0, 0, 0, 301, 0, 0, 0, 0, 0, -5, 0, 0, false,
     O::kOrdinary, true, true, false, true, false, 0, 0},
    {"j counting down from -9", 0, 120, 101, 0, 0, 0, 0, 0, 301, 0, 0, 0, 0, -9, 0, 0, 0, false,
     O::kOrdinary, true, true, false, true, false, 0, 0},
    {"slow with a hold-off of -3: only the halving", 0, 120, 100, 0, 0, -3, 0, 0, 301, 0, 0, 0, 0, 0, 0, 0, 0, false,
     O::kHalveOnly},
};

// Three different values, so the arctangent's logged arguments show which components were passed:
// the third, then the first.
constexpr s32 kW[3] = {111, 222, 333};
// Written over the logged a1 of the clear as well as into the expected call, so that argument is
// in effect not compared.
constexpr u32 kClobberA1 = psx_test::kClobberBase | 5u;

class PairOutcomeTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("pair_outcome.s"), kOutcome);
    // Has to come before the test puts its own fields, since it overwrites both records whole.
    fill_records();
    // The arctangent and the loaded midpoint code are not in this list because their behaviour
    // depends on the case; the test stubs them inside its loop.
    for (u32 a : {kStateChange, kPlaySound, kStateClear, kPadOutput, kTranspose, kTimesLong})
      stub(a, 0, psx_test::kCallerSaved, [this, a](CPUState &, const StubCall &s) { log(a, s); });
    stub(kTimesLong, 0, psx_test::kCallerSaved, [this](CPUState &c, const StubCall &s) {
      log(kTimesLong, s);
      // a2 is the address of the product vector.
      for (u32 k = 0; k < 3; ++k) c.write_word(s.gpr[6] + 4 * k, (u32)kW[k]);
    });
  }
  // The routine's stack frame, 128 bytes below the caller's sp. The test finds the position
  // difference at +16, the transposed matrix at +32 and the midpoint at +80, so a change of frame
  // size or layout breaks those checks.
  u32 frame() const { return cpu.gpr[29] - 128; }
  void log(u32 at, const StubCall &s) { log_.push_back({at, s.gpr[4], s.gpr[5]}); }
  std::vector<Call> log_;
};

// j's angle h is folded to 0 .. 5120 before the division by 50 of type
// 6 and 7: that dividend is never negative.
TEST_F(PairOutcomeTest, Outcomes) {
  for (const Case &c : kCases) {
    SCOPED_TRACE(c.name);
    // The cases use both values of i, so a routine that mixed up the two records would not pass.
    const u32 i = c.i, j = 1 - c.i;
    put_shalf(pr(i, PR_SPEED_LIMIT), c.limit);
    put_shalf(pr(i, PR_SPEED), c.speed);
    put_shalf(pr(i, PR_CONTACT_STATE), c.state_i);
    put_shalf(pr(i, PR_CONTACT_HOLD), c.hold_i);
    put_word(pr(i, PR_TYPE), c.type_i);
    put_shalf(pr(i, PR_GROUND), c.ground_i);
    put_shalf(pr(i, PR_LIFT_VALUE), c.lift);
    // Read back as the state change's second argument. Being negative, it also shows that the
    // half-word is sign-extended.
    put_shalf(pr(i, PR_PARTNER_AMOUNT), -1234);
    put_shalf(pr(j, PR_BLOCK_A), c.block_a);
    put_shalf(pr(j, PR_BLOCK_B), c.block_b);
    put_word(pr(j, PR_OUT), (u32)c.out_j);
    put_shalf(pr(j, PR_CONTACT_STATE), c.state_j);
    put_shalf(pr(j, PR_STRONG_WAIT), c.wait_j);
    put_shalf(pr(j, PR_CONTACT_HOLD), c.hold_j);
    put_word(pr(j, PR_TYPE), c.type_j);
    // The differences are 500, 100 and -100000; the last does not fit in 16 bits, so a half-word
    // subtraction would show.
    const s32 pi[3] = {1000, -20, 70000}, pj[3] = {1500, 80, -30000};
    const s32 ti[3] = {-3, -10, 7}, tj[3] = {0, -11, -8};
    for (u32 k = 0; k < 3; ++k) {
      put_word(pr(i, PR_BODY_T(k)), (u32)pi[k]);
      put_word(pr(j, PR_BODY_T(k)), (u32)pj[k]);
      put_word(pr(i, PR_TEST_POINT + 4 * k), (u32)ti[k]);
      put_word(pr(j, PR_TEST_POINT + 4 * k), (u32)tj[k]);
    }
    stub(kAtan, (u32)c.angle, psx_test::kCallerSaved, [this](CPUState &, const StubCall &s) { log(kAtan, s); });
    // Clearing the hold-off here lets the routine find 0 after the call, which is how an ordinary
    // contact can go on to the slow output.
    stub(guest_loaded_midpoint, 0, psx_test::kCallerSaved, [this, &c, i](CPUState &cc, const StubCall &s) {
      log(guest_loaded_midpoint, s);
      if (c.midpoint_clears) cc.write_half(pr(i, PR_CONTACT_HOLD), 0);
    });
    const std::vector<u8> before_i = record_bytes(i), before_j = record_bytes(j);
    // Read anew for each case, because these fields are never put and an earlier case may have
    // changed them.
    const s16 tilt_before = (s16)shalf(pr(j, PR_REACT_LEVEL)), side_before = (s16)shalf(pr(j, PR_TILT_SIDE));
    const s32 impulse_y = sword(pr(i, PR_IMPULSE + 4));
    // The expected values come from the fields put above, so each mode has to start from them: a
    // run on top of another would take speed 101 to 50 and then 25.
    in_all_modes([&](RunMode mode) {
      log_.clear();
      call(kOutcome, {i, j, c.f});
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      EXPECT_EQ(cpu.gpr[2], guest_player(i));
      std::vector<Call> expect;
      if (c.outcome == O::kSlow) expect.push_back({kPadOutput, i, 8});
      if (c.outcome == O::kStrong) {
        // The strong outcome needs j's state, wait, out word and both block counters at 0;
        // otherwise the row expects only the halving.
        expect = {{kStateChange, j, (u32)-1234}, {kPlaySound, 17, 60}, {kStateClear, j, kClobberA1}};
      }
      if (c.outcome == O::kOrdinary) {
        if (c.pad_i) expect.push_back({kPadOutput, i, 7});
        if (c.j_part) {
          expect.push_back({kPadOutput, j, 7});
          expect.push_back({kTranspose, guest_player(j) + PR_BODY_MATRIX, frame() + 32});
          expect.push_back({kTimesLong, frame() + 32, frame() + 16});
          expect.push_back({kAtan, (u32)kW[2], (u32)kW[0]});
        }
        if (c.midpoint) expect.push_back({guest_loaded_midpoint, frame() + 80, (u32)-2});
        if (c.slow_after) expect.push_back({kPadOutput, i, 8});
      }
      // The clear's a1 is whatever the sound left there.
      for (Call &l : log_)
        if (l.at == kStateClear) l.a1 = kClobberA1;
      EXPECT_EQ(log_, expect);
      // i's speed halved toward zero, whatever happened.
      EXPECT_EQ(shalf(pr(i, PR_SPEED)), c.speed / 2);
      // After the loaded code's clear, the hold-off is 10 again only if the slow output follows.
      // With limit -120 and speed 0 the speed is above -100, so it stays 0.
      const bool held = c.outcome == O::kSlow ||
                        (c.outcome == O::kOrdinary && c.hold_i == 0 && (!c.midpoint_clears || c.slow_after));
      EXPECT_EQ(shalf(pr(i, PR_CONTACT_HOLD)), held ? 10 : c.hold_i);
      EXPECT_EQ(shalf(pr(i, PR_GROUND)), c.lifted ? 1 : c.ground_i);
      // Also toward zero: a lift value of 301 gives -150, and -301 gives 150.
      EXPECT_EQ(sword(pr(i, PR_IMPULSE + 4)), c.lifted ? -c.lift / 2 : impulse_y);
      if (c.lifted) {
        EXPECT_EQ(shalf(pr(i, PR_GRIP)), 0);
      }
      EXPECT_EQ(shalf(pr(j, PR_STRONG_WAIT)), c.outcome == O::kStrong ? 50 : c.wait_j);
      EXPECT_EQ(shalf(pr(j, PR_CONTACT_HOLD)), c.j_part ? 10 : c.hold_j);
      EXPECT_EQ(shalf(pr(j, PR_TILT_SIDE)), c.j_part ? c.side : side_before);
      EXPECT_EQ(shalf(pr(j, PR_REACT_LEVEL)), c.j_part ? c.tilt : tilt_before);
      if (c.j_part) {
        // Read after the routine has returned, from stack memory below the restored sp.
        const u32 d = frame() + 16;
        EXPECT_EQ((std::vector<s32>{sword(d), sword(d + 4), sword(d + 8)}),
                  (std::vector<s32>{pj[0] - pi[0], pj[1] - pi[1], pj[2] - pi[2]}));
      }
      if (c.midpoint) {
        // An assertion, because the next line indexes the list. On failure it leaves only this
        // mode's lambda, and the loop goes on.
        ASSERT_EQ(stub_calls(guest_loaded_midpoint).size(), 1u);
        const StubCall &m = stub_calls(guest_loaded_midpoint)[0];
        // The sums -3, -21 and -1 shifted right: rounded down.
        EXPECT_EQ((std::vector<s32>{(s32)m.gpr[5], (s32)m.gpr[6], (s32)m.gpr[7]}), (std::vector<s32>{-2, -11, -1}));
        EXPECT_EQ((std::vector<s32>{sword(frame() + 80), sword(frame() + 84), sword(frame() + 88)}),
                  (std::vector<s32>{-2, -11, -1}));
      }
      // For these two outcomes j's whole record is compared, so a write to a field no other check
      // names would also fail.
      if (c.outcome == O::kHalveOnly || c.outcome == O::kSlow) {
        EXPECT_EQ(record_bytes(j), before_j);
      }
    });
  }
}

} // namespace
