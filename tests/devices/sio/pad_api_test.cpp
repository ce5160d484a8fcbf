// The front end's side of the pads: plugging, buttons, sticks, modes, rumble
// read-back, out-of-range ports and the canonical netplay state.
#include "tests/devices/sio/sio_fixture.h"

namespace sio_test {
namespace {

using PadApi = SioTest;

TEST_F(PadApi, StartUpAndOutOfRangePorts) {
  for (int port : {0, 1}) {
    EXPECT_EQ(sio_get_pad_connected(port), 0);
    EXPECT_EQ(sio_get_pad_buttons_slot(port), (s16)-1) << "0xFFFF: nothing pressed";
    EXPECT_EQ(sio_get_pad_analog(port), 0);
  }
  // Setters ignore a port other than 0 and 1, and getters answer for it as for an unplugged pad:
  // no buttons pressed, digital, sticks centred, motors off.
  for (int port : {-1, 2, 7}) {
    sio_set_pad_connected(port, 1);
    sio_set_pad_state_slot(port, 0x1234);
    sio_set_pad_sticks(port, 1, 2, 3, 4);
    sio_set_pad_analog(port, 1, 1, 2, 3, 4);
    EXPECT_EQ(sio_get_pad_connected(port), 0);
    EXPECT_EQ(sio_get_pad_buttons_slot(port), (s16)-1);
    EXPECT_EQ(sio_get_pad_analog(port), 0);
    u8 sticks[4] = {};
    sio_get_pad_sticks(port, sticks);
    EXPECT_EQ(sticks[0] & sticks[1] & sticks[2] & sticks[3], 0x80u);
    // Both start at 9, so the zeros below show that the call writes its outputs for a bad port
    // too.
    u8 small = 9, large = 9;
    EXPECT_EQ(sio_get_pad_rumble(port, &small, &large), 0u);
    EXPECT_EQ(small | large, 0u);
  }
  sio_get_pad_sticks(0, nullptr);
  EXPECT_EQ(sio_get_pad_connected(0) | sio_get_pad_connected(1), 0) << "no stray port bits";

  // The calls without a slot work on port 0.
  sio_set_pad_state(0x00FF);
  EXPECT_EQ(sio_get_pad_buttons(), 0x00FFu);
  EXPECT_EQ(sio_get_pad_buttons_slot(0), 0x00FF);
}

TEST_F(PadApi, UnpluggingStopsTheMotors) {
  sio_set_pad_connected(0, 1);
  sio_set_pad_connected(1, 1);
  // Enters configuration mode, maps the two motor bytes with 0x4D, leaves again, then polls with
  // 0x20 and 0x30 as motor values. The first command has five bytes because the pad is still
  // digital; in configuration mode each takes nine.
  exchange({0x01, 0x43, 0x00, 0x01, 0x00});
  exchange({0x01, 0x4D, 0x00, 0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF});
  exchange({0x01, 0x43, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00});
  exchange({0x01, 0x42, 0x00, 0x20, 0x30});
  u8 large = 0;
  EXPECT_EQ(sio_get_pad_rumble(0, nullptr, &large), 0x20u);
  EXPECT_EQ(large, 0x30u);
  EXPECT_EQ(sio_get_pad_rumble(1, nullptr, nullptr), 0u) << "port 2's pad kept its own mapping";

  sio_set_pad_connected(0, 0);
  EXPECT_EQ(sio_get_pad_rumble(0, nullptr, &large), 0u);
  // Plugged in again without a new poll, so a value merely hidden while unplugged would reappear
  // here.
  sio_connect_pad(0);
  EXPECT_EQ(sio_get_pad_rumble(0, nullptr, &large), 0u) << "unplugging zeroed the values";
  EXPECT_EQ(large, 0u);
}

TEST_F(PadApi, ModeRequestsAndConfigurationCapability) {
  sio_set_pad_connected(0, 1);
  sio_request_pad_type(0, 1);
  EXPECT_EQ(sio_get_pad_analog(0), 0) << "waits for the next exchange";
  exchange({0x01});
  EXPECT_EQ(sio_get_pad_analog(0), 1);

  sio_request_pad_type(0, 0);
  // The pad is still analog, as the request for digital has not been applied. Asking for the
  // current mode cancels that request, so the next exchange changes nothing.
  sio_request_pad_type(0, 1); // already analog: the request is dropped
  exchange({0x01});
  EXPECT_EQ(sio_get_pad_analog(0), 1);

  sio_request_pad_type(0, 0);
  sio_set_pad_analog(0, 1, 0x80, 0x80, 0x80, 0x80);
  exchange({0x01});
  EXPECT_EQ(sio_get_pad_analog(0), 1) << "setting the mode drops the request";

  exchange({0x01, 0x43, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00});
  // Two bytes are enough to read the mode from the reply's second byte: 0xF3 in configuration
  // mode, 0x73 for an analog pad outside it.
  EXPECT_EQ(exchange({0x01, 0x42}).rx[1], 0xF3u);
  sio_set_pad_config_capable(0, 0);
  EXPECT_EQ(exchange({0x01, 0x42}).rx[1], 0x73u) << "an incapable pad leaves configuration mode";
  // The capability comes back first, so that the pad can enter configuration mode again for the
  // legacy switch to end.
  sio_set_pad_config_capable(0, 1);
  exchange({0x01, 0x43, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00});
  sio_set_legacy_cfg(1);
  EXPECT_EQ(sio_get_legacy_cfg(), 1);
  EXPECT_EQ(exchange({0x01, 0x42}).rx[1], 0x73u) << "switching legacy handling leaves configuration mode";
}

TEST_F(PadApi, LegacyAndMultitapFlagsSurviveStartUp) {
  sio_set_legacy_cfg(1);
  // A non-zero argument is stored as 1, and the call returns the stored value.
  EXPECT_EQ(sio_set_multitap_analog(5), 1);
  sio_init();
  EXPECT_EQ(sio_get_legacy_cfg(), 1) << "set from the game configuration before the machine starts";
  EXPECT_EQ(sio_get_multitap_analog(), 1);
  // sio_init keeps this flag and SetUp does not reset it, so it is put back here for the cases
  // that follow.
  EXPECT_EQ(sio_set_multitap_analog(0), 0);
  sio_set_multitap(1);
  sio_set_multitap_port(1);
  EXPECT_EQ(sio_get_multitap() | sio_get_multitap_port() | sio_pad_on_multitap(0), 0);
}

TEST_F(PadApi, CanonicalSessionPads) {
  sio_set_pad_connected(0, 1);
  sio_set_pad_state_slot(0, 0x1234);
  sio_set_pad_analog(1, 1, 1, 2, 3, 4);
  sio_set_pad_config_capable(0, 0);
  // Leaves an exchange open after its address byte, on top of pads that differ in plugging,
  // buttons, mode and capability, so that the call has all of these to reset.
  ctrl(kSelect);
  send(0x01);
  advance(1088);
  sio_netplay_canonicalize_session_pads(2);
  for (int port : {0, 1}) {
    EXPECT_EQ(sio_get_pad_connected(port), 1);
    EXPECT_EQ(sio_get_pad_buttons_slot(port), (s16)-1);
    EXPECT_EQ(sio_get_pad_analog(port), 0);
  }
  u8 sticks[4];
  sio_get_pad_sticks(1, sticks);
  EXPECT_EQ(sticks[0] & sticks[1] & sticks[2] & sticks[3], 0x80u);
  // The exchange restarts from an address byte on both ports.
  Reply r = exchange({0x01, 0x43, 0x00, 0x01, 0x00});
  // Five bytes with the last one unacknowledged is a digital pad's full reply to 0x43. Port 0 was
  // made incapable of configuration above.
  EXPECT_EQ(r.ack, (std::vector<int>{1, 1, 1, 1, 0})) << "configuration-capable again";
}

} // namespace
} // namespace sio_test
