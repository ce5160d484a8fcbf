// Gamepads through SDL's virtual joysticks: which pad each player gets, what
// sampling hands the SIO, and the pad hotkey codes.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "devices/sio/pad.h"
#include "frontend/input/input.h"
#include "frontend/host_settings/host_settings.h"
#include "frontend/input/keymap/keymap.h"
#include "frontend/input/input_maps.h"
#include "frontend/input/pad_sample/pad_sample.h"
#include "tests/frontend/input/input_test_pads.h"

namespace {

using input_test::requested_analog;
using input_test::VirtualPads;

constexpr int kBtnA = SDL_CONTROLLER_BUTTON_A;
constexpr int kBtnBack = SDL_CONTROLLER_BUTTON_BACK;
constexpr int kBtnRightStick = SDL_CONTROLLER_BUTTON_RIGHTSTICK;
constexpr int kBtnDpUp = SDL_CONTROLLER_BUTTON_DPAD_UP;

// pads_ is a member, so SDL's controller subsystem is up before SetUp and goes down only after
// TearDown. The player reset in both can therefore close its controllers while SDL is still
// running.
class InputPads : public ::testing::Test {
 protected:
  void SetUp() override {
    input_test::reset_players();
    input_maps_reset();
    // The pad count is a global that other tests share, so it is saved here and put back in
    // TearDown.
    saved_pad_count_ = g_offline_pad_count;
    g_offline_pad_count = 2;
  }
  void TearDown() override {
    input_test::reset_players();
    g_offline_pad_count = saved_pad_count_;
  }
  // Only states the wish. No device is opened until refresh_player_devices() runs, so tests set
  // all their slots first and then refresh once.
  void gamepad_player(int slot, int mode) {
    g_players[slot].kind = PLAYER_GAMEPAD;
    g_players[slot].pad_mode = mode;
  }
  // Pad words are active low: 0xFFFF means nothing is pressed, and a pressed button clears its
  // bit.
  u16 word(int slot) { return static_cast<u16>(sio_get_pad_buttons_slot(slot)); }
  // The bytes come as left x, left y, right x, right y, with 0x80 as the centre, 0x00 for left or
  // up and 0xFF for right or down.
  std::array<u8, 4> sticks(int slot) {
    std::array<u8, 4> s{};
    sio_get_pad_sticks(slot, s.data());
    return s;
  }

  VirtualPads pads_;
  int saved_pad_count_ = 1;
};

// SDL numbers its first joystick 0; player 1 must still get it.
TEST_F(InputPads, FirstPadGoesToPlayerOneAndTwinsAreNeverShared) {
  const int first = pads_.attach();
  const int second = pads_.attach();
  // Slot 0 asks for no particular pad and slot 1 asks by GUID, but both pads have the same GUID.
  // Only the instance id tells them apart, so that is what the checks compare.
  gamepad_player(0, PAD_MODE_ANALOG);
  gamepad_player(1, PAD_MODE_ANALOG);
  char guid[40];
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(1), guid, sizeof guid);
  std::snprintf(g_players[1].device_guid, sizeof g_players[1].device_guid, "%s", guid);
  refresh_player_devices();

  ASSERT_NE(g_players[0].gamepad, nullptr);
  ASSERT_NE(g_players[1].gamepad, nullptr);
  EXPECT_EQ(g_players[0].instance_id, pads_.instance(first));
  EXPECT_EQ(g_players[1].instance_id, pads_.instance(second));
  // Slot 0 started with an empty GUID, so the refresh must have written in the one of the pad it
  // chose.
  EXPECT_STREQ(g_players[0].device_guid, guid); // same model, same GUID
  EXPECT_EQ(sio_get_pad_connected(0), 1);
  EXPECT_EQ(sio_get_pad_connected(1), 1);
}

TEST_F(InputPads, FirstPadInAFreshProcessHasInstanceZero) {
  // The threadsafe style runs the test program anew for the child, so SDL counts instance ids from
  // the start. A plain fork would inherit the count left by pads of earlier tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        const int pad = pads_.attach();
        gamepad_player(0, PAD_MODE_ANALOG);
        refresh_player_devices();
        std::exit(pads_.instance(pad) == 0 && g_players[0].instance_id == 0 ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

// The developer switch is read once, so it is set in a fresh child.
TEST_F(InputPads, DeveloperSwitchLetsEveryPadDrivePlayerOne) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const auto every_pad_drives_slot_zero = [this] {
    // The blanks and the capital letter are part of the check: the switch must be recognised in
    // spite of them.
    setenv("PSX_DEV_INPUT", " Yes ", 1);
    const int a = pads_.attach();
    const int b = pads_.attach();
    // There is no refresh and no gamepad kind here, so no pad belongs to the slot. Cross comes
    // from pad b and the right stick from pad a, and both must show up in one sample of slot 0.
    g_players[0].pad_mode = PAD_MODE_ANALOG; // kind stays none
    pads_.button(b, kBtnA, true);
    pads_.axis(a, SDL_CONTROLLER_AXIS_RIGHTX, 32767);
    sample_pad_into_sio(0);
    const std::array<u8, 4> want{0x80, 0x80, 0xFF, 0x80};
    return dev_any_input_enabled() && word(0) == (0xFFFF & ~PSX_PAD_CROSS) && sticks(0) == want &&
           requested_analog(0) == 1;
  };
  EXPECT_EXIT(std::exit(every_pad_drives_slot_zero() ? 0 : 1), ::testing::ExitedWithCode(0), "");
}

// No attached pad has the wanted GUID. The slot takes the first free pad and overwrites the wish
// with that pad's GUID, so the old value is gone after the refresh.
TEST_F(InputPads, WantedGuidMissingGivesFirstFreePadAndItsGuid) {
  pads_.attach();
  gamepad_player(0, PAD_MODE_ANALOG);
  std::snprintf(g_players[0].device_guid, sizeof g_players[0].device_guid, "FF0033E8");
  refresh_player_devices();
  ASSERT_NE(g_players[0].gamepad, nullptr);
  char guid[40];
  SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(0), guid, sizeof guid);
  EXPECT_STREQ(g_players[0].device_guid, guid);
}

TEST_F(InputPads, KindChangeClosesThePadAndTellsTheSio) {
  pads_.attach();
  gamepad_player(0, PAD_MODE_HYBRID);
  refresh_player_devices();
  ASSERT_NE(g_players[0].gamepad, nullptr);
  EXPECT_EQ(sio_get_pad_analog(0), 1);
  // The rumble fields are set to non-zero values first, otherwise the zeros checked below would
  // prove nothing.
  g_players[0].rumble_small = 9;
  g_players[0].rumble_known = 1;
  g_players[0].kind = PLAYER_KEYBOARD;
  refresh_player_devices();
  EXPECT_EQ(g_players[0].gamepad, nullptr);
  EXPECT_EQ(g_players[0].instance_id, -1);
  EXPECT_EQ(g_players[0].rumble_small, 0);
  EXPECT_EQ(g_players[0].rumble_known, 0);
  EXPECT_EQ(sio_get_pad_analog(0), 0); // keyboard pads are digital
  EXPECT_EQ(sio_get_pad_connected(0), 1);
  // Two pads are allowed by the fixture, but slot 1 has no device kind, so the SIO must see it as
  // unplugged.
  EXPECT_EQ(sio_get_pad_connected(1), 0);
}

// Hybrid mode remembers the last control used. The stick switches the pad to analog, the d-pad
// switches it back to digital, and letting go of either changes nothing, so each half of the test
// samples once more after the release.
TEST_F(InputPads, HybridLatchesAnalogOnTheStickAndDigitalOnTheDpad) {
  const int pad = pads_.attach();
  gamepad_player(0, PAD_MODE_HYBRID);
  refresh_player_devices();

  pads_.axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 20000);
  sample_pad_into_sio(0);
  EXPECT_EQ(requested_analog(0), 1);
  // With a dead zone of 3277 the push of 20000 becomes (20000 - 3277) / 29490, about 0.57 of full
  // travel. That is some 72 steps above the centre, or 0xC8.
  EXPECT_GT(sticks(0)[0], 0xC0);
  EXPECT_EQ(word(0), 0xFFFF); // an analog stick presses nothing

  pads_.axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  sample_pad_into_sio(0);
  EXPECT_EQ(requested_analog(0), 1) << "stays analog after the stick returns";

  pads_.button(pad, kBtnDpUp, true);
  sample_pad_into_sio(0);
  EXPECT_EQ(requested_analog(0), 0);
  EXPECT_EQ(word(0), 0xFFFF & ~PSX_PAD_UP);
  pads_.button(pad, kBtnDpUp, false);
  sample_pad_into_sio(0);
  EXPECT_EQ(requested_analog(0), 0) << "stays digital after the d-pad is released";
}

TEST_F(InputPads, DigitalAndAnalogModesTreatTheStickDifferently) {
  const int pad = pads_.attach();
  gamepad_player(0, PAD_MODE_DIGITAL);
  refresh_player_devices();
  pads_.axis(pad, SDL_CONTROLLER_AXIS_LEFTX, -20000);
  pads_.axis(pad, SDL_CONTROLLER_AXIS_LEFTY, 20000);
  pads_.axis(pad, SDL_CONTROLLER_AXIS_TRIGGERLEFT, 20000);
  sample_pad_into_sio(0);
  // In digital mode the stick's directions press the d-pad bits and the stick bytes stay centred.
  // The trigger, though an axis, presses L2 past its threshold.
  EXPECT_EQ(word(0), 0xFFFF & ~(PSX_PAD_LEFT | PSX_PAD_DOWN | PSX_PAD_L2));
  EXPECT_EQ(sticks(0), (std::array<u8, 4>{0x80, 0x80, 0x80, 0x80}));

  // The mode is read at each sample, so no refresh is needed after changing it. The trigger is
  // still held from before, which is why L2 stays in the expected word.
  g_players[0].pad_mode = PAD_MODE_ANALOG;
  pads_.axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  pads_.axis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
  pads_.button(pad, kBtnDpUp, true);
  sample_pad_into_sio(0);
  EXPECT_EQ(word(0), 0xFFFF & ~(PSX_PAD_UP | PSX_PAD_L2));
  EXPECT_EQ(sticks(0)[1], 0x00) << "the d-pad pushes the left stick";
}

// Once one direction of the left stick comes from a button, the whole stick is treated as on or
// off. The untouched x axis at 30000 then gives 0xFF, where scaling by the dead zone would give
// about 0xF3.
TEST_F(InputPads, RemappedStickReportsFullDeflection) {
  const int pad = pads_.attach();
  gamepad_player(0, PAD_MODE_ANALOG);
  refresh_player_devices();
  apply_sources_to_map("ls_up", "a");
  pads_.button(pad, kBtnA, true);
  pads_.axis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  sample_pad_into_sio(0);
  EXPECT_EQ(sticks(0)[0], 0xFF);
  EXPECT_EQ(sticks(0)[1], 0x00);
}

// The guard has two marks. Before the first the pad reads as released whatever is held. Between
// the two it stays released until one sample finds nothing held, and after the second it ends
// regardless. A maximum of 0 means that no guard is running.
TEST_F(InputPads, GuardReleasesThePadFirstThenWhileHeld) {
  const int pad = pads_.attach();
  gamepad_player(0, PAD_MODE_DIGITAL);
  refresh_player_devices();
  pads_.button(pad, kBtnA, true);
  const u32 now = SDL_GetTicks();

  g_savestate_input_guard_min_until = now + 90;
  g_savestate_input_guard_max_until = now + 700;
  sample_pad_into_sio(0);
  EXPECT_EQ(word(0), 0xFFFF);
  EXPECT_NE(g_savestate_input_guard_max_until, 0u);

  // Past the first mark a held button still keeps the pad released...
  g_savestate_input_guard_min_until = now - 10;
  sample_pad_into_sio(0);
  EXPECT_EQ(word(0), 0xFFFF);
  // ...until it is let go, which ends the guard.
  pads_.button(pad, kBtnA, false);
  sample_pad_into_sio(0);
  EXPECT_EQ(g_savestate_input_guard_max_until, 0u);
  // The guard ended with the release above, so this new press passes although the second mark has
  // not been reached.
  pads_.button(pad, kBtnA, true);
  sample_pad_into_sio(0);
  EXPECT_EQ(word(0), 0xFFFF & ~PSX_PAD_CROSS);

  // Past the second mark input passes even while held.
  g_savestate_input_guard_min_until = now - 20;
  g_savestate_input_guard_max_until = now - 10;
  sample_pad_into_sio(0);
  EXPECT_EQ(word(0), 0xFFFF & ~PSX_PAD_CROSS);
  EXPECT_EQ(g_savestate_input_guard_max_until, 0u);
}

TEST_F(InputPads, OnePadCountNeverWritesSlotOne) {
  const int pad = pads_.attach();
  pads_.attach();
  gamepad_player(0, PAD_MODE_DIGITAL);
  gamepad_player(1, PAD_MODE_DIGITAL);
  refresh_player_devices();
  // 0x1234 is a marker that sampling would not produce with no button held on the second pad.
  // Finding it unchanged afterwards shows that slot 1 was not written at all, not merely written
  // as released.
  sio_set_pad_state_slot(1, 0x1234);
  g_offline_pad_count = 1;
  pads_.button(pad, kBtnA, true);
  sample_pad_into_sio(0);
  EXPECT_EQ(word(0), 0xFFFF & ~PSX_PAD_CROSS);
  EXPECT_EQ(word(1), 0x1234);
}

// The word itself chooses the pad type and the stick bytes. In analog mode right and up also push
// the left stick to 0xFF and 0x00. A latched hybrid pad stays analog for cross, but a d-pad
// direction makes it digital and clears the latch, which the check after the loop reads from the
// last row. A keyboard player stays digital even in analog mode.
TEST_F(InputPads, OverrideWordDrivesSlotZero) {
  const struct {
    s32 kind, mode;
    u8 latched;
    u16 word;
    int analog;
    u8 lx, ly;
  } cases[] = {
      {PLAYER_KEYBOARD, PAD_MODE_ANALOG, 0, 0xFFFF & ~PSX_PAD_RIGHT, 0, 0x80, 0x80},
      {PLAYER_GAMEPAD, PAD_MODE_ANALOG, 0, 0xFFFF & ~(PSX_PAD_RIGHT | PSX_PAD_UP), 1, 0xFF, 0x00},
      {PLAYER_GAMEPAD, PAD_MODE_DIGITAL, 0, 0xFFFF & ~PSX_PAD_LEFT, 0, 0x80, 0x80},
      {PLAYER_GAMEPAD, PAD_MODE_HYBRID, 1, 0xFFFF & ~PSX_PAD_CROSS, 1, 0x80, 0x80},
      {PLAYER_GAMEPAD, PAD_MODE_HYBRID, 1, 0xFFFF & ~PSX_PAD_DOWN, 0, 0x80, 0x80},
  };
  for (const auto &c : cases) {
    g_players[0].kind = c.kind;
    g_players[0].pad_mode = c.mode;
    g_players[0].analog_latched = c.latched;
    // The type is first set to the opposite of the expected one, so a match cannot be left over
    // from the previous row.
    sio_set_pad_analog(0, !c.analog, 0x80, 0x80, 0x80, 0x80);
    apply_input_override_to_sio(c.word);
    EXPECT_EQ(word(0), c.word);
    EXPECT_EQ(requested_analog(0), c.analog) << std::hex << c.word;
    EXPECT_EQ(sticks(0), (std::array<u8, 4>{c.lx, c.ly, 0x80, 0x80})) << std::hex << c.word;
  }
  EXPECT_EQ(g_players[0].analog_latched, 0);
}

// The byte is the scaled value divided by 256, rounded down, plus 0x80. For the full diagonal the
// length is capped at 32767, so each part is 23170, or 90 steps: 0xDA. For 3300 with an anti-dead
// zone of 8000, 23 / 29490 of the remaining 24767 adds 19, and 8019 / 256 is 31: 0x9F. A negative
// dead zone counts as 0, so 2000 gives 7 steps.
TEST(PadSticks, DualShockConversion) {
  const struct {
    int x, y, dz, anti;
    u8 ox, oy;
  } cases[] = {
      {0, 0, 3277, 0, 0x80, 0x80},
      {3277, 0, 3277, 0, 0x80, 0x80},
      {32767, 0, 3277, 0, 0xFF, 0x80},
      {-32768, 0, 3277, 0, 0x00, 0x80},
      {0, -32768, 3277, 0, 0x80, 0x00},
      {32767, 32767, 3277, 0, 0xDA, 0xDA}, // the direction is kept
      {3300, 0, 3277, 8000, 0x9F, 0x80},   // the anti-dead zone jumps ahead
      {30000, 0, 32767, 0, 0x80, 0x80},
      {2000, 0, -5, 0, 0x87, 0x80},
  };
  for (const auto &c : cases) {
    u8 x = 0, y = 0;
    psx_stick_to_dualshock(c.x, c.y, c.dz, c.anti, &x, &y);
    EXPECT_EQ(x, c.ox) << c.x << "," << c.y << " dz " << c.dz << " anti " << c.anti;
    EXPECT_EQ(y, c.oy) << c.x << "," << c.y << " dz " << c.dz << " anti " << c.anti;
  }
}

// Codes from 1 are a button number plus one, so 5 is back, which SDL numbers 4. 100 and 101 are
// the two directions of axis 0 and also need back held; the limit of 16000 itself does not count.
// Above 1000 the rest is a button mask: 272 is bit 4 plus bit 8, back and right stick together,
// and 1000 with an empty mask is never down.
TEST_F(InputPads, PadHotkeyCodes) {
  const int pad = pads_.attach();
  EXPECT_EQ(hotkey_pad_binding_down(1272), 0) << "no pad open";
  gamepad_player(0, PAD_MODE_ANALOG);
  refresh_player_devices();
  const struct {
    int code;
    bool back, rstick;
    int axis0;
    int want;
  } cases[] = {
      {1272, true, true, 0, 1},   {1272, true, false, 0, 0}, {1272, false, true, 0, 0},
      {5, true, false, 0, 1},     {1, false, false, 0, 0},   {0, true, true, 0, 0},
      {101, true, false, 16001, 1}, {101, true, false, 16000, 0}, {101, false, false, 20000, 0},
      {100, true, false, -16001, 1}, {100, true, false, -16000, 0}, {1000, true, true, 0, 0},
      {50, true, true, 0, 0},
  };
  for (const auto &c : cases) {
    pads_.button(pad, kBtnBack, c.back);
    pads_.button(pad, kBtnRightStick, c.rstick);
    pads_.axis(pad, SDL_CONTROLLER_AXIS_LEFTX, c.axis0);
    EXPECT_EQ(hotkey_pad_binding_down(c.code), c.want) << c.code << " back " << c.back;
  }
}

} // namespace
