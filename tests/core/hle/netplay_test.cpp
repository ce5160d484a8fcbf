// The netplay configuration, the pad canonical form and the inert session.
#include "core/hle/netplay.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

using psx_test::ScopedEnv;

// One struct goes through both calls: the defaults are checked first, so each later value shows
// what the environment changed.
TEST(NetplayConfig, DefaultsAndEnvironment) {
  PsxNetplayConfig c;
  psx_netplay_config_defaults(&c);
  EXPECT_EQ(c.enabled, 0);
  EXPECT_EQ(c.slot_count, 2);
  EXPECT_EQ(c.input_player, -1);
  EXPECT_EQ(c.input_delay, 2);
  EXPECT_EQ(c.prediction, 4);
  EXPECT_EQ(c.session_id, 1u);
  EXPECT_STREQ(c.bind, "0.0.0.0:7777");
  EXPECT_STREQ(c.peer, "");

  ScopedEnv transport("PSX_NET_TRANSPORT", std::string("Lan"));
  ScopedEnv mode("PSX_NET_MODE", std::string("rb"));
  ScopedEnv net("PSX_NETPLAY", std::string("0"));
  ScopedEnv delay("PSX_NET_DELAY", std::string("5"));
  ScopedEnv slot("PSX_NET_SLOT", std::string(""));
  // A hundred characters go in and 63 come back, so an overlong peer is cut short rather than
  // refused.
  ScopedEnv peer("PSX_NET_PEER", std::string(100, 'p'));
  psx_netplay_apply_env(&c);
  EXPECT_EQ(c.transport, 0) << "only lan or LAN";
  EXPECT_EQ(c.mode, 1);
  EXPECT_EQ(c.enabled, 0);
  EXPECT_EQ(c.input_delay, 5);
  EXPECT_EQ(c.slot, 0) << "empty leaves it";
  EXPECT_EQ(std::strlen(c.peer), 63u);
  psx_netplay_apply_env(nullptr);
  psx_netplay_config_defaults(nullptr);
}

// With analog set, 110 and 150 (18 and 22 from the centre) snap to 128, while 100 and 200 (28 and
// 72 away) are kept. With analog clear, all four axes become 128.
TEST(NetplayPad, Normalise) {
  struct Case {
    u8 analog;
    u8 out[4];
  } cases[] = {{1, {128, 128, 100, 200}}, {0, {128, 128, 128, 128}}};
  for (const Case &c : cases) {
    PsxNetPad p{0xFFFF, {110, 150, 100, 200}, c.analog, 0};
    psx_netplay_normalize_pad(&p);
    EXPECT_EQ(p.valid, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p.axes[i], c.out[i]) << "analog " << int(c.analog) << " axis " << i;
  }
}

TEST(NetplaySession, InertAndOpensNoSocket) {
  // A socket the calls left open would take the lowest free descriptor.
  const int probe = dup(0);
  ASSERT_GE(probe, 0);
  // Freeing the probe makes its number the lowest free one again, which the comparison at the end
  // relies on.
  close(probe);
  PsxNetplayConfig c;
  psx_netplay_config_defaults(&c);
  // Enabled and with a peer set, so the refusal below isn't for want of configuration.
  c.enabled = 1;
  std::snprintf(c.peer, sizeof c.peer, "%s", "192.0.2.1:7777");
  EXPECT_EQ(psx_netplay_start(&c), -1);
  EXPECT_EQ(psx_netplay_active(), 0);
  EXPECT_EQ(psx_netplay_is_running(), 0);
  EXPECT_EQ(psx_netplay_poll_admit(), 1);
  EXPECT_EQ(psx_netplay_input_delay(), 2);
  EXPECT_STREQ(psx_netplay_transport_name(), "none");
  u16 b = 0;
  EXPECT_EQ(psx_netplay_live_pad_buttons(&b), 0);
  // The variable started at 0, so the call wrote all bits set, a pad with nothing pressed, even
  // while answering 0.
  EXPECT_EQ(b, 0xFFFF);
  const int after = dup(0);
  EXPECT_EQ(after, probe) << "a descriptor was left open";
  close(after);
}

TEST(NetplaySession, WildcardBindNarrowsToLoopback) {
  struct Case {
    const char *bind, *out;
  } cases[] = {{"0.0.0.0:7777", "127.0.0.1:7777"}, {":7000", "127.0.0.1:7000"}, {"*:1", "127.0.0.1:1"},
               {"192.168.1.5:7777", "192.168.1.5:7777"}, {"", "127.0.0.1"}};
  char out[64];
  for (const Case &c : cases) {
    // Stops the test on failure, since the comparison below would read a buffer that may not have
    // been filled.
    ASSERT_EQ(psx_netplay_listen_address(c.bind, out, sizeof out), 0) << c.bind;
    EXPECT_STREQ(out, c.out);
  }
  // The result needs 14 characters and a terminator, so five bytes must give an error and not a
  // shortened address.
  EXPECT_EQ(psx_netplay_listen_address("0.0.0.0:7777", out, 5), -1);
  EXPECT_EQ(psx_netplay_listen_address("x", nullptr, 5), -1);
}

} // namespace
