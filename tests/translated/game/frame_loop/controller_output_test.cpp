// Actuator output: the library set-up and the record clears, the request
// store, and the update's patterns, timers, alignment and port choice.
#include "translated/game/frame_loop/guest_game_frame_loop_services.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kInit = 0x800E4F84u, kClear = 0x800E4FE4u, kRequest = 0x800E501Cu, kUpdate = 0x800E504Cu;
constexpr u32 kSetup = 0x8012B75Cu, kStart = 0x8012967Cu, kState = 0x80129708u, kActuators = 0x80129ABCu,
              kAlign = 0x80129A3Cu;

class ControllerOutputTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("controller_output.s"), kInit);
    stub(kSetup, 0);
    stub(kStart, 0);
    stub(kActuators, 0);
    // The ports are named 0x00 and 0x10, which the comparison turns into index 0 or 1 of the state
    // array.
    stub(kState, 0, psx_test::kCallerSaved,
         [this](CPUState &c, const psx_test::StubCall &at) { c.gpr[2] = state[at.gpr[4] == 0x10]; });
    stub(kAlign, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) { c.gpr[2] = accept; });
    put_half(guest_second_view, 1);
    // Patterns are numbered from 1, and each gets its own durations and level. Pattern 4 has
    // 0x103, 0x203 and 0x33, so taking a neighbouring entry would show.
    for (u32 n = 0; n < 11; ++n) pattern(n + 1, (s16)(0x100 + n), (s16)(0x200 + n), (u8)(0x30 + n));
    // Both ports start out aligned, so a test that is not about alignment sees one hand-over per
    // port. Tests that need the other path clear the flag themselves.
    for (u32 i = 0; i < 2; ++i) cpu.write_byte(guest_controller_output(i) + COUT_ALIGNED, 1);
  }
  void pattern(u32 n, s16 a, s16 b, u8 level) {
    const u32 e = guest_actuator_patterns + ACTUATOR_PATTERN_BYTES * (n - 1);
    put_half(e + AP_DURATION_A, (u16)a);
    put_half(e + AP_DURATION_B, (u16)b);
    cpu.write_byte(e + AP_LEVEL_B, level);
  }
  u32 out(u32 i, u32 b) { return cpu.read_byte(guest_controller_output(i) + b) & 0xFF; }
  // The halfword comes back without its sign, so a timer of -1 reads as 0xFFFF and expected values
  // have to be written that way.
  u32 field(u32 i, u32 off) { return half(guest_player(i) + off); }
  u32 state[2] = {0, 0}, accept = 1;
};

TEST_F(ControllerOutputTest, InitialisationSetsTheLibraryUpAndClearsBothRecords) {
  for (u32 routine : {kInit, kClear}) {
    // The fill reaches two bytes past the ten record bytes on either side, which lets the checks
    // below catch a clear that starts too early or runs too long.
    for (u32 a = guest_controller_outputs - 2; a < guest_controller_outputs + 12; ++a) cpu.write_byte(a, 0xA5);
    in_all_modes([&](RunMode mode) {
      record_stores();
      call(routine);
      SCOPED_TRACE(run_mode_name(mode));
      // The two routines differ in the library calls: the clear on its own must not set the
      // library up again.
      const size_t setups = routine == kInit ? 1 : 0;
      ASSERT_EQ(stub_calls(kSetup).size(), setups);
      ASSERT_EQ(stub_calls(kStart).size(), setups);
      if (setups) {
        EXPECT_EQ(stub_calls(kSetup)[0].gpr[4], guest_pad_receive_buffer(0));
        EXPECT_EQ(stub_calls(kSetup)[0].gpr[5], guest_pad_receive_buffer(1));
      }
      ASSERT_EQ(stores().size(), 10u + setups); // and the initialisation's saved ra
      std::vector<u32> bytes;
      for (const auto &s : stores())
        if (s.width == 1) bytes.push_back(s.address);
      ASSERT_EQ(bytes.size(), 10u);
      // The clears are byte stores in rising address order through both records, 10 bytes in
      // total.
      for (u32 k = 0; k < 10; ++k) EXPECT_EQ(bytes[k], guest_controller_outputs + k);
      EXPECT_EQ(cpu.read_byte(guest_controller_outputs - 1) & 0xFF, 0xA5u);
      EXPECT_EQ(cpu.read_byte(guest_controller_outputs + 10) & 0xFF, 0xA5u);
    });
  }
}

TEST_F(ControllerOutputTest, ARequestIsStoredUncheckedInThePlayersRecord) {
  const struct {
    // 0x12345 is cut to 0x2345 by the halfword store. Player 2 lies outside the two players used
    // elsewhere, and its address is still computed and written like the others.
    u32 player, number;
  } cases[] = {{0, 5}, {1, 10}, {1, 0x12345}, {2, 7}};
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      record_stores();
      EXPECT_EQ(call(kRequest, {c.player, c.number}), guest_player(c.player)) << run_mode_name(mode);
      ASSERT_EQ(stores().size(), 1u);
      // The last field is an address in the guest code: 0x800E5048 is the final word before
      // kUpdate, so the single store has to come from the end of kRequest.
      EXPECT_EQ(stores()[0], (psx_test::Access{2, guest_player(c.player) + PR_PAD_OUTPUT, c.number & 0xFFFF, 0x800E5048u}));
    });
  }
}

TEST_F(ControllerOutputTest, APatternSetsTheBytesAndTheTimersCountThemOff) {
  // One update of player 0 with a request for pattern 4 after the bytes
  // and timers given; two views, so player 1's request is taken too.
  const struct {
    s16 a, b;
    u8 level;
    u32 bytes_before, timers_before; // byte 2 | byte 3 << 8, timer A | timer B << 16
    // A request is applied before the timers are counted, so durations 3 and 2 are already down to
    // 2 and 1 after one update. A duration of 1 reaches 0 at once and its byte is cleared, while a
    // duration of 0 starts no count and the byte stays on. A negative duration leaves both the
    // byte and the running timer as they were, and the timer is then counted as usual: 5 and 3
    // become 4 and 2.
    u32 bytes, timers;
  } cases[] = {
      {1, 1, 0x40, 0, 0, 0, 0},                     // set and cleared in one update
      {0, 0, 0x40, 0, 0, 0x4001, 0},                // no limit: on until a later pattern
      {-1, -1, 0x40, 0x7701, 0x00030005, 0x7701, 0x00020004}, // only the request is taken
      {3, 2, 0x80, 0, 0, 0x8001, 0x00010002},
      {-1, 4, 0, 0x0001, 0x00000002, 0x0001, 0x00030001}, // level 0 still runs the timer
      {6, -1, 9, 0x0500, 0xFFFF0000, 0x0501, 0xFFFF0005}, // a negative timer is not counted
      {-1, -1, 0x40, 0x0101, 0x0003FFFEu, 0x0101, 0x0002FFFEu}, // nor is a negative A timer
  };
  for (const auto &c : cases) {
    // Pattern 4 is rewritten for each case, so the request number stays the same and just the
    // durations and the level vary.
    pattern(4, c.a, c.b, c.level);
    for (u32 i = 0; i < 2; ++i) {
      put_half(guest_player(i) + PR_PAD_OUTPUT, 4);
      cpu.write_byte(guest_controller_output(i) + COUT_ACTUATOR_A, c.bytes_before & 0xFF);
      cpu.write_byte(guest_controller_output(i) + COUT_ACTUATOR_B, c.bytes_before >> 8);
      put_half(guest_player(i) + PR_ACTUATOR_A_TIMER, (u16)c.timers_before);
      put_half(guest_player(i) + PR_ACTUATOR_B_TIMER, (u16)(c.timers_before >> 16));
    }
    in_all_modes([&](RunMode mode) {
      call(kUpdate);
      for (u32 i = 0; i < 2; ++i) {
        SCOPED_TRACE(testing::Message() << c.a << " " << c.b << " player " << i << " " << run_mode_name(mode));
        EXPECT_EQ(field(i, PR_PAD_OUTPUT), 0u);
        EXPECT_EQ(out(i, COUT_ACTUATOR_A) | out(i, COUT_ACTUATOR_B) << 8, c.bytes);
        EXPECT_EQ(field(i, PR_ACTUATOR_A_TIMER) | field(i, PR_ACTUATOR_B_TIMER) << 16, c.timers);
      }
      const auto &hand = stub_calls(kActuators);
      ASSERT_EQ(hand.size(), 2u); // both aligned: once per port
      for (u32 i = 0; i < 2; ++i) {
        EXPECT_EQ(hand[i].gpr[4], 0x10u * i);
        // The library is given a pointer into the record itself and a length of 2, so the two
        // actuator bytes have to stay adjacent, A before B.
        EXPECT_EQ(hand[i].gpr[5], guest_controller_output(i) + COUT_ACTUATOR_A);
        EXPECT_EQ(hand[i].gpr[6], 2u);
      }
    });
  }
}

TEST_F(ControllerOutputTest, OneViewLeavesTheSecondPortAndInhibitLeavesBoth) {
  const struct {
    s16 view;
    u32 inhibit;
    // The view setting is a signed halfword and any non-zero value tried, -1 included, brings in
    // the second port. The inhibit word is tested whole: 0x80000000 has just its top bit set and
    // still stops both ports.
    size_t served;
  } cases[] = {{0, 0, 1}, {0, 5, 0}, {1, 0x80000000u, 0}, {-1, 0, 2}};
  pattern(2, 5, 5, 0x11);
  for (const auto &c : cases) {
    put_half(guest_second_view, (u16)c.view);
    put_word(guest_controller_output_inhibit, c.inhibit);
    for (u32 i = 0; i < 2; ++i) {
      put_half(guest_player(i) + PR_PAD_OUTPUT, 2);
      put_half(guest_player(i) + PR_ACTUATOR_A_TIMER, 3);
      // With the alignment flag clear, a served port hands its data over twice in one update,
      // which is why the expected count below is 2 * served.
      cpu.write_byte(guest_controller_output(i) + COUT_ALIGNED, 0);
      cpu.write_byte(guest_controller_output(i) + COUT_ACTUATOR_B, 0);
    }
    state[0] = state[1] = 1; // would reset the alignment flag
    in_all_modes([&](RunMode mode) {
      record_stores();
      call(kUpdate);
      SCOPED_TRACE(testing::Message() << c.view << " " << c.inhibit << " " << run_mode_name(mode));
      ASSERT_EQ(stub_calls(kState).size(), c.served);
      EXPECT_EQ(stub_calls(kActuators).size(), 2 * c.served);
      for (u32 i = 0; i < 2; ++i) {
        const bool served = i < c.served;
        EXPECT_EQ(field(i, PR_PAD_OUTPUT), served ? 0u : 2u) << i;
        // A served port takes the pattern's duration 5 and counts it to 4 in the same update. An
        // unserved one keeps its old timer of 3, so its output is held and not counted down.
        EXPECT_EQ(field(i, PR_ACTUATOR_A_TIMER), served ? 4u : 3u) << i;
        EXPECT_EQ(out(i, COUT_ACTUATOR_B), served ? 0x11u : 0u) << i;
      }
      if (c.served == 0) {
        // When inhibited, the update must leave before it touches a player or output record. The
        // ten stores allowed are its own register saves.
        EXPECT_EQ(stores().size(), 10u) << "the saved registers only";
        EXPECT_EQ(stub_calls(kAlign).size(), 0u);
      }
    });
  }
}

TEST_F(ControllerOutputTest, TheAlignmentIsAskedUntilTakenAndAgainAfterStateOne) {
  // Frames in order for port 0x00 (port 0x10 reports 0 and stays unaligned):
  // the library's state, whether it takes a request, the flag after, the
  // data hand-overs and alignment requests of that frame.
  const struct {
    // An unaligned port in state 6 is asked each frame until the request is accepted. The
    // accepting frame still hands over twice, and the single hand-over starts one frame later.
    // State 1 clears the flag, state 3 neither asks nor sets it, and state 2 sets it without
    // asking, even with accept at 0.
    u32 state, accept, flag;
    size_t hand, asked;
  } frames[] = {
      {6, 0, 0, 2, 1}, {6, 0, 0, 2, 1}, {6, 1, 1, 2, 1}, {6, 1, 1, 1, 0}, {0, 1, 1, 1, 0},
      {1, 1, 0, 2, 0}, {3, 1, 0, 2, 0}, {6, 1, 1, 2, 1}, {1, 1, 0, 2, 0}, {2, 0, 1, 2, 0},
      {2, 0, 1, 1, 0},
  };
  in_all_modes([&](RunMode mode) {
    for (u32 i = 0; i < 2; ++i) cpu.write_byte(guest_controller_output(i) + COUT_ALIGNED, 0);
    // The call lists keep growing over the frames of one mode, so these totals mark where the
    // current frame's calls begin.
    size_t hand = 0, asked = 0, frame = 0;
    for (const auto &f : frames) {
      state[0] = f.state, state[1] = 0, accept = f.accept;
      call(kUpdate);
      SCOPED_TRACE(testing::Message() << "frame " << frame++ << " " << run_mode_name(mode));
      EXPECT_EQ(out(0, COUT_ALIGNED), f.flag);
      EXPECT_EQ(out(1, COUT_ALIGNED), 0u);
      const auto &h = stub_calls(kActuators);
      const auto &a = stub_calls(kAlign);
      size_t port0 = 0;
      // Counts the hand-overs of port 0x00 among this frame's calls. The rest belong to port 0x10,
      // whose flag never gets set and which therefore gives two each frame.
      for (size_t k = hand; k < h.size(); ++k) port0 += h[k].gpr[4] == 0;
      EXPECT_EQ(port0, f.hand);
      EXPECT_EQ(h.size() - hand - port0, 2u) << "port 0x10 unaligned: twice";
      ASSERT_EQ(a.size() - asked, f.asked);
      for (size_t k = asked; k < a.size(); ++k) {
        EXPECT_EQ(a[k].gpr[4], 0u);
        EXPECT_EQ(a[k].gpr[5], guest_actuator_alignment);
      }
      // The totals move on once the frame's checks are done. Moving them earlier would make the
      // differences above come out as 0.
      hand = h.size(), asked = a.size();
    }
  });
}

TEST_F(ControllerOutputTest, ANegativeRequestTakesTheEntryBelowTheTable) {
  // Request -1 is not range-checked: its entry is 6 x (-1 - 1) bytes from
  // the table's start, read like any other.
  const u32 e = guest_actuator_patterns - 2 * ACTUATOR_PATTERN_BYTES;
  put_half(e + AP_DURATION_A, 7);
  put_half(e + AP_DURATION_B, 9);
  cpu.write_byte(e + AP_LEVEL_B, 0x66);
  // With a single view, player 1's request and timers stay out of the test.
  put_half(guest_second_view, 0);
  // 0xFFFF has to be read as a signed halfword to mean -1. Read unsigned, it would select an entry
  // far above the table instead of the one prepared here.
  put_half(guest_player(0) + PR_PAD_OUTPUT, 0xFFFFu);
  in_all_modes([&](RunMode mode) {
    call(kUpdate);
    SCOPED_TRACE(run_mode_name(mode));
    EXPECT_EQ(field(0, PR_PAD_OUTPUT), 0u);
    // The entry's durations 7 and 9 are counted once in the update that takes them, leaving 6 and
    // 8, as for an ordinary pattern.
    EXPECT_EQ(field(0, PR_ACTUATOR_A_TIMER), 6u);
    EXPECT_EQ(field(0, PR_ACTUATOR_B_TIMER), 8u);
    EXPECT_EQ(out(0, COUT_ACTUATOR_A), 1u);
    EXPECT_EQ(out(0, COUT_ACTUATOR_B), 0x66u);
  });
}

} // namespace
