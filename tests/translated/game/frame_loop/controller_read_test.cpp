// The controller read: held words from the inverted button bytes of valid
// ports only, the previous words kept, and pressed only on a hold's first
// read.
#include "translated/game/frame_loop/guest_game_frame_loop_services.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kRead = 0x800E3880u, kState = 0x80129708u, kInfo = 0x801297C8u;

class ControllerReadTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = guest_game_gp;
    load_listing(PSX_LISTING("controller_read.s"), kRead);
    stub(kState, 0, psx_test::kCallerSaved,
         [this](CPUState &c, const psx_test::StubCall &at) { c.gpr[2] = state[at.gpr[4] == 0x10]; });
    stub(kInfo, 0, psx_test::kCallerSaved,
         [this](CPUState &c, const psx_test::StubCall &at) { c.gpr[2] = kind[at.gpr[4] == 0x10]; });
    // Both receive buffers are filled with a pattern that is not the idle 0xFF, so reading a byte
    // other than the two button bytes gives a wrong held word.
    for (u32 a = guest_pad_receive_buffer(0); a < guest_pad_receive_buffer(2); ++a) cpu.write_byte(a, 0x5A);
  }
  // The first byte becomes the high half of the held word and the second the low half, both
  // inverted: 0xEF and 0xBF give ~0xEFBF = 0x1040.
  void buttons(u32 port, u8 first, u8 second) {
    cpu.write_byte(guest_pad_receive_buffer(port) + PAD_BUTTONS_HIGH, first);
    cpu.write_byte(guest_pad_receive_buffer(port) + PAD_BUTTONS_LOW, second);
  }
  // By default both ports answer with a state and a kind that count as valid. A test changes just
  // the answer it is about.
  u32 state[2] = {1, 1}, kind[2] = {4, 4};
};

TEST_F(ControllerReadTest, HeldWordsComeFromValidPortsOnly) {
  const struct {
    u8 first, second;
    // States 1, 2 and 6 are accepted with kind 4, and state 0 is not. The kind is compared as a
    // whole word, since 0x104 fails although its low byte is 4. A port that fails reports nothing
    // held, whatever its bytes say.
    u32 state, kind, held;
  } cases[] = {
      {0xFF, 0xFF, 1, 4, 0},      {0x00, 0x00, 1, 4, 0},      // every bit low reads as nothing held
      {0xEF, 0xBF, 6, 4, 0x1040}, {0x12, 0x34, 2, 4, 0xEDCB}, {0x00, 0x01, 1, 4, 0xFFFE},
      {0x12, 0x34, 0, 4, 0},      {0x12, 0x34, 1, 7, 0},      {0x12, 0x34, 1, 0x104, 0},
  };
  for (const auto &c : cases) {
    for (u32 port : {0u, 1u}) {
      const u32 other = port ^ 1;
      buttons(port, c.first, c.second);
      // The other port stays valid with its own buttons, ~0x7FFE = 0x8001, so an answer or byte
      // taken from the wrong port is noticed.
      buttons(other, 0x7F, 0xFE); // up held, L2 held
      state[port] = c.state, kind[port] = c.kind, state[other] = 1, kind[other] = 4;
      // These stand for the last read's held words. The routine must copy them to the previous
      // words before it stores the new ones, or 0x1111 and 0x2222 would be lost.
      put_word(guest_held_buttons(0), 0x1111u);
      put_word(guest_held_buttons(1), 0x2222u);
      in_all_modes([&](RunMode mode) {
        call(kRead);
        SCOPED_TRACE(testing::Message() << std::hex << (int)c.first << " " << (int)c.second << " port " << port
                                        << " " << run_mode_name(mode));
        EXPECT_EQ(word(guest_held_buttons(port)), c.held);
        EXPECT_EQ(word(guest_held_buttons(other)), 0x8001u);
        EXPECT_EQ(word(guest_pad_held_previous(0)), 0x1111u);
        EXPECT_EQ(word(guest_pad_held_previous(1)), 0x2222u);
        const auto &states = stub_calls(kState);
        const auto &infos = stub_calls(kInfo);
        ASSERT_EQ(states.size(), 2u) << "both ports asked whatever the answers";
        ASSERT_EQ(infos.size(), 2u);
        for (u32 p = 0; p < 2; ++p) {
          EXPECT_EQ(states[p].gpr[4], 0x10u * p);
          EXPECT_EQ(infos[p].gpr[4], 0x10u * p);
          EXPECT_EQ(infos[p].gpr[5], 1u);
          EXPECT_EQ(infos[p].gpr[6], 0u);
        }
      });
    }
  }
}

TEST_F(ControllerReadTest, PressedOnlyOnTheFirstReadOfAHold) {
  // Reads in order for port 0x00 (port 0x10 mirrors it with the bytes
  // swapped): the raw bytes, whether the port is valid, held and pressed.
  const struct {
    u8 first, second;
    bool valid;
    // Pressed is the held bits that were clear in the read before. Going from 0x0040 to 0x0840
    // gives 0x0800. The invalid read stores 0 as held, so when the port returns with the same
    // buttons down, 0x0840 counts as pressed again.
    u32 held, pressed;
  } reads[] = {
      {0xFF, 0xBF, true, 0x0040, 0x0040},  {0xFF, 0xBF, true, 0x0040, 0},      {0xF7, 0xBF, true, 0x0840, 0x0800},
      {0xF7, 0xBF, false, 0, 0},           {0xF7, 0xBF, true, 0x0840, 0x0840}, {0xFF, 0xFF, true, 0, 0},
      {0xFF, 0xBF, true, 0x0040, 0x0040},
  };
  // Port 0x10 gets the same bytes in the opposite order, so its words have their halves exchanged:
  // 0x0840 becomes 0x4008.
  auto swap = [](u32 w) { return ((w & 0xFF) << 8) | (w >> 8); };
  in_all_modes([&](RunMode mode) {
    // The held words carry over from read to read and would feed the first comparison, so each
    // mode begins with nothing held.
    put_word(guest_held_buttons(0), 0);
    put_word(guest_held_buttons(1), 0);
    for (const auto &r : reads) {
      buttons(0, r.first, r.second);
      buttons(1, r.second, r.first);
      state[0] = state[1] = r.valid ? 1 : 0;
      // The first pass has already made the current buttons the previous ones. The second
      // therefore finds the same held word but no pressed bits, so a caller that reads twice loses
      // the press.
      for (int again = 0; again < 2; ++again) { // a second read in the same frame
        call(kRead);
        SCOPED_TRACE(testing::Message() << std::hex << r.held << " " << again << " " << run_mode_name(mode));
        EXPECT_EQ(word(guest_held_buttons(0)), r.held);
        EXPECT_EQ(word(guest_held_buttons(1)), swap(r.held));
        EXPECT_EQ(word(guest_pad_pressed(0)), again ? 0u : r.pressed);
        EXPECT_EQ(word(guest_pad_pressed(1)), again ? 0u : swap(r.pressed));
      }
    }
  });
}

} // namespace
