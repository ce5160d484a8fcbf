// The object event routine (the table's handler under the entry v0 test,
// the sound choice with flags 8, the loaded calls of kinds 14, 15 and 18)
// and the limited step of a position.
#include "tests/translated/game/object_logic/object_fixture.h"

namespace {

using namespace object_test;

constexpr u32 kEvent = 0x800F6394u, kStep = 0x800F68D8u, kSoundChoice = 0x800F6488u;
constexpr u32 kHandlers = 0x801E4000u; // kind k's handler: kHandlers + 0x100 * k
// kX and kY differ from each other and from the slot address, so an argument handed on in the
// wrong place fails a check.
constexpr u32 kSlot = 0x80180ED8u + 228u * 3u, kX = 0x1111u, kY = 0x2222u;

// The handlers inside the table, the sound choice and the two loaded calls return different
// non-zero values, so the expected v0 tells whose result came through: kind 14 must give 0
// although its handler returns 0x5A and the touch call 0x33.
class ObjectEventsTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    load_listing(PSX_LISTING("object_events.s"), kEvent);
    for (u32 k = EVENT_FIRST; k < EVENT_FIRST + EVENT_HANDLERS; ++k) {
      put_word(guest_event_handlers + 4 * (k - EVENT_FIRST), k == 16 ? 0 : kHandlers + 0x100u * k);
      stub(kHandlers + 0x100u * k, 0x5A);
    }
    // The words on both sides of the table lead to the stubs of kinds 13 and 25, so a range check
    // that is off by one puts 13 or 25 into handled() instead of passing unseen.
    put_word(guest_event_handlers + 4 * EVENT_HANDLERS, kHandlers + 0x100u * 25); // the word past the table
    put_word(guest_event_handlers - 4, kHandlers + 0x100u * 13);
    stub(kHandlers + 0x100u * 25, 0);
    stub(kHandlers + 0x100u * 13, 0);
    stub(kSoundChoice, 1);
    stub(guest_loaded_event_touch, 0x33);
    stub(guest_loaded_event_result, 0xABCDEF01u);
  }
  s32 event(u32 k, u32 z, u32 v0) {
    // v0 is an input here as well as the result: 0 on entry skips the handler. It is set right
    // before the call, and z goes on the stack as the fifth argument.
    cpu.gpr[2] = v0;
    return run(kEvent, {kSlot, k, kX, kY}, {z});
  }
  // Kinds whose handler ran, in order.
  std::vector<u32> handled() {
    std::vector<u32> kinds;
    // Running from 13 to 25 takes in the two stubs beside the table. Kinds come out by rising
    // number, and a handler called twice would be listed twice.
    for (u32 k = 13; k <= 25; ++k)
      for (const StubCall &c : stub_calls(kHandlers + 0x100u * k)) {
        EXPECT_EQ(arg(c, 0), kSlot);
        EXPECT_EQ(arg(c, 1), kY);
        kinds.push_back(k);
      }
    return kinds;
  }
};

TEST_F(ObjectEventsTest, EventRoutineCallsByKind) {
  struct Case {
    u32 k, z, v0_in;
    std::vector<u32> handler;
    u32 touches;
    s32 v0;
  };
  // Kind 18 with v0 = 0 shows that the entry test guards the handler alone: the touch and result
  // calls still run, and v0 ends as 0xABCDEF01.
  const Case cases[] = {
      {13, 0, 1, {}, 0, 0},
      {14, 0, 1, {14}, 1, 0},
      {15, 7, 1, {15}, 0, 0},                    // z set: no loaded call
      {16, 0, 1, {}, 0, 0},                      // a zero table word
      {17, 0, 1, {17}, 0, 0},
      {18, 3, 1, {18}, 1, (s32)0xABCDEF01u},     // the loaded result, z not looked at
      {24, 0, 1, {24}, 0, 0},                    // the last entry
      {25, 0, 1, {}, 0, 0},
      {(u32)-1, 0, 1, {}, 0, 0},
      {24, 0, 0, {}, 0, 0}, {18, 0, 0, {}, 1, (s32)0xABCDEF01u}, // v0 = 0 on entry: no handler
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << (s32)k.k << " z " << k.z << " v0 " << k.v0_in);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(event(k.k, k.z, k.v0_in), k.v0) << mode_name(mode);
      EXPECT_EQ(handled(), k.handler);
      // The sound choice runs once in every case, also for kinds outside the table and with v0 =
      // 0, so no path may return before it.
      ASSERT_EQ(stub_calls(kSoundChoice).size(), 1u);
      EXPECT_EQ(arg(stub_calls(kSoundChoice)[0], 0), kSlot);
      EXPECT_EQ(arg(stub_calls(kSoundChoice)[0], 1), 8u);
      ASSERT_EQ(stub_calls(guest_loaded_event_touch).size(), k.touches);
      if (k.touches) {
        EXPECT_EQ(arg(stub_calls(guest_loaded_event_touch)[0], 0), kX);
        EXPECT_EQ(arg(stub_calls(guest_loaded_event_touch)[0], 1), kSlot);
      }
      const std::vector<StubCall> &r = stub_calls(guest_loaded_event_result);
      ASSERT_EQ(r.size(), k.k == 18 ? 1u : 0u);
      if (!r.empty()) {
        EXPECT_EQ(arg(r[0], 0), 18u);
        EXPECT_EQ(arg(r[0], 1), kX);
        EXPECT_EQ(arg(r[0], 2), kY);
        EXPECT_EQ(arg(r[0], 3), kSlot + OS_RECORD);
      }
    });
  }
}

TEST_F(ObjectEventsTest, HandlerInRamReturnsToTheSoundChoice) {
  constexpr u32 kCode = 0x80005000u;
  put_code(PSX_LISTING("event_handler.s"), kCode);
  put_word(guest_event_handlers + 4 * (20 - EVENT_FIRST), kCode);
  // Cleared first, so that finding kY here proves the handler's code ran and got the fourth
  // argument as its second.
  put_word(kSlot + 4, 0);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(event(20, 0, 1), 0) << mode_name(mode);
    EXPECT_EQ(half(kSlot + 4), kY);
    ASSERT_EQ(stub_calls(kSoundChoice).size(), 1u);
    // The return address is kEvent + 0x74, inside the event routine: the sound choice is called
    // from there after the handler has come back.
    EXPECT_EQ(stub_calls(kSoundChoice)[0].gpr[31], 0x800F6408u);
  });
}

TEST_F(ObjectEventsTest, LimitedStepClampsHalvesAndMoves) {
  struct Case {
    s32 n, m, t, limited;
  };
  // A measured value above m is cut to m, and one below t is halved with an arithmetic shift: 5
  // gives 2 and -5 gives -3, where a division would give -2. A value equal to t, as in the last
  // case, is not halved.
  const Case cases[] = {
      {101, 100, 0, 100},  // above m: m
      {100, 100, 100, 100}, {100, 100, 101, 50}, // t > m halves
      {5, 100, 10, 2}, {-5, 100, 10, -3},        // toward minus infinity
      {10, 100, 10, 10},
  };
  const u32 position = 0x80006000u, first = 0x8000ABCDu;
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "n " << k.n << " m " << k.m << " t " << k.t);
    // The position is written once for all modes while the checks expect a single step, 1000 +
    // limited, so each mode has to start from this prepared memory.
    put_word(position, 1000);
    put_word(position + 4, (u32)-2000);
    put_word(position + 8, 0x7FFFFFFFu);
    stub(guest_loaded_measure, (u32)k.n, psx_test::kCallerSaved, [](CPUState &c, const StubCall &s) {
      // Junk goes into the vector passed as fourth argument, so a step that added the measured
      // vector without scaling it would miss the expected position.
      for (u32 i = 0; i < 3; ++i) c.write_word(s.gpr[7] + 4 * i, 0xDEAD0000u + i);
    });
    // The scaling leaves (n, 2n, 1) in the vector it was handed.
    stub(guest_loaded_scale, 0, psx_test::kCallerSaved, [](CPUState &c, const StubCall &s) {
      c.write_word(s.gpr[6], s.gpr[5]);
      c.write_word(s.gpr[6] + 4, 2 * s.gpr[5]);
      c.write_word(s.gpr[6] + 8, 1);
    });
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(kStep, {first, position, (u32)k.m, (u32)k.t}), k.limited) << mode_name(mode);
      const StubCall &measure = stub_calls(guest_loaded_measure).at(0);
      EXPECT_EQ(arg(measure, 0), first);
      EXPECT_EQ(arg(measure, 1), position);
      EXPECT_EQ(arg(measure, 2), 0u);
      const StubCall &scale = stub_calls(guest_loaded_scale).at(0);
      // Scaling works in place: its input and its output are both the vector the measure call
      // filled.
      EXPECT_EQ(arg(scale, 0), arg(measure, 3));
      EXPECT_EQ(arg(scale, 2), arg(measure, 3));
      EXPECT_EQ((s32)arg(scale, 1), k.limited);
      EXPECT_EQ(sword(position), 1000 + k.limited);
      EXPECT_EQ(sword(position + 4), -2000 + 2 * k.limited);
      EXPECT_EQ(word(position + 8), 0x80000000u); // 32-bit wrap
    });
  }
}

} // namespace
