// The netplay configuration, the pad canonical form and the inert session.
#include "core/netplay/netplay.h"
#include "core/netplay/lobby.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace {

using psx_test::ScopedEnv;

// Defaults are checked first, then the environment is applied over the same struct, so a variable
// that is refused or empty shows up as a default that survives.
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

  // The mixed-case spelling matches neither accepted form, so transport keeps its 0. The lookup is
  // by exact text, not case-insensitive.
  ScopedEnv transport("PSX_NET_TRANSPORT", std::string("Lan"));
  ScopedEnv mode("PSX_NET_MODE", std::string("rb"));
  // The text "0" has to read as off. A check that the variable merely exists would turn netplay on
  // here.
  ScopedEnv net("PSX_NETPLAY", std::string("0"));
  ScopedEnv delay("PSX_NET_DELAY", std::string("5"));
  ScopedEnv slot("PSX_NET_SLOT", std::string(""));
  // The value is deliberately longer than the field: of 100 characters 63 remain, and strlen
  // finding the end there shows that the cut text is still terminated.
  ScopedEnv peer("PSX_NET_PEER", std::string(100, 'p'));
  psx_netplay_apply_env(&c);
  EXPECT_EQ(c.transport, 0) << "only lan or LAN";
  EXPECT_EQ(c.mode, 1);
  EXPECT_EQ(c.enabled, 0);
  EXPECT_EQ(c.input_delay, 5);
  EXPECT_EQ(c.slot, 0) << "empty leaves it";
  EXPECT_EQ(std::strlen(c.peer), 63u);
  // Both calls have to accept null and return. There is nothing to compare, so a crash would be
  // the only failure.
  psx_netplay_apply_env(nullptr);
  psx_netplay_config_defaults(nullptr);
}

// With analog on, 110 and 150 lie 18 and 22 from the centre 128 and snap to it, while 100 and 200
// lie 28 and 72 away and stay as they are. With analog off all four axes become 128, whatever the
// stick values were.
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
  // Closing the probe frees its number again before the netplay calls run. If the probe is 3 and a
  // call kept a socket, that socket would hold 3 and the second dup below would return 4.
  close(probe);
  PsxNetplayConfig c;
  psx_netplay_config_defaults(&c);
  // Enabled and given a peer, the config has what a session would ask for, so the -1 from start
  // does not come from a config that is switched off.
  c.enabled = 1;
  std::snprintf(c.peer, sizeof c.peer, "%s", "192.0.2.1:7777");
  EXPECT_EQ(psx_netplay_start(&c), -1);
  EXPECT_EQ(psx_netplay_active(), 0);
  EXPECT_EQ(psx_netplay_is_running(), 0);
  // Admission answers 1 although no session is active, so a loop that waits for admission goes on
  // without netplay.
  EXPECT_EQ(psx_netplay_poll_admit(), 1);
  EXPECT_EQ(psx_netplay_input_delay(), 2);
  EXPECT_STREQ(psx_netplay_transport_name(), "none");
  // Starting from 0 shows that the call writes the output even though it returns 0. Pad bits are
  // active low on the PlayStation, so 0xFFFF means that no button is held.
  u16 b = 0;
  EXPECT_EQ(psx_netplay_live_pad_buttons(&b), 0);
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
    // This has to be an ASSERT: out is not initialised, so comparing it after a failed call would
    // read garbage.
    ASSERT_EQ(psx_netplay_listen_address(c.bind, out, sizeof out), 0) << c.bind;
    EXPECT_STREQ(out, c.out);
  }
  EXPECT_EQ(psx_netplay_listen_address("0.0.0.0:7777", out, 5), -1);
  EXPECT_EQ(psx_netplay_listen_address("x", nullptr, 5), -1);
}

TEST(NetplaySession, FixedAnswersMeanNoSessionAndNoLobby) {
  struct Case {
    const char *name;
    // A lambda without captures converts to this plain function pointer, which lets calls with
    // different arguments share one table.
    int (*answer)(void);
    int want;
  };
// The cast brings differing return types to int, and #fn turns the function's name into the text
// shown on failure. Functions that take arguments have their rows written out by hand below.
#define NP_CASE(fn, want) {#fn, [] { return (int)fn(); }, want}
  const Case cases[] = {
      NP_CASE(psx_netplay_active, 0), NP_CASE(psx_netplay_is_resimulating, 0),
      NP_CASE(psx_netplay_is_running, 0), NP_CASE(psx_netplay_ice_failed, 0),
      NP_CASE(psx_netplay_input_player, 0), NP_CASE(psx_netplay_sim_tick, 0),
      NP_CASE(psx_netplay_cd_bisect_active, 0), NP_CASE(psx_netplay_needs_local_sample, 0),
      NP_CASE(psx_netplay_input_desync, 0), NP_CASE(psx_netplay_peer_disconnected, 0),
      NP_CASE(psx_netplay_is_host, 0), NP_CASE(psx_netplay_request_save, 0),
      NP_CASE(psx_netplay_request_load, 0), NP_CASE(psx_netplay_in_load_barrier, 0),
      NP_CASE(psx_netplay_consume_load_apply_failed, 0), NP_CASE(psx_netplay_remote_lead, 0),
      NP_CASE(psx_netplay_catchup_budget, 0), NP_CASE(psx_netplay_resolved_through, 0),
      NP_CASE(psx_netplay_hash_confirm_through, 0), NP_CASE(psx_netplay_rollback_mode, 0),
      NP_CASE(psx_lobby_connected, 0), NP_CASE(psx_lobby_connecting, 0), NP_CASE(psx_lobby_list_count, 0),
      NP_CASE(psx_lobby_in_lobby, 0), NP_CASE(psx_lobby_is_host, 0), NP_CASE(psx_lobby_member_count, 0),
      NP_CASE(psx_lobby_local_ready, 0), NP_CASE(psx_lobby_all_ready, 0),
      NP_CASE(psx_lobby_launch_pending, 0), NP_CASE(psx_netplay_poll_admit, 1),
      NP_CASE(psx_netplay_input_delay, 2), NP_CASE(psx_netplay_running_liveness_timeout_ms, 1500),
      NP_CASE(psx_netplay_local_slot, -1), NP_CASE(psx_lobby_leave, -1),
      NP_CASE(psx_lobby_request_turn_credentials, -1), NP_CASE(psx_lobby_request_start, -1),
      {"psx_lobby_connect", [] { return psx_lobby_connect("ws://192.0.2.1:8765"); }, -1},
      {"psx_lobby_create", [] { return psx_lobby_create("room"); }, -1},
      {"psx_lobby_join", [] { return psx_lobby_join("ABCD"); }, -1},
      {"psx_lobby_kick", [] { return psx_lobby_kick(1); }, -1},
      {"psx_lobby_move_member", [] { return psx_lobby_move_member(1, 0); }, -1},
      {"psx_lobby_set_match_caps", [] { return psx_lobby_set_match_caps(nullptr); }, -1},
      {"psx_lobby_member_latency_ms", [] { return psx_lobby_member_latency_ms(0); }, -1},
      {"psx_lobby_send_signal", [] { return psx_lobby_send_signal("x"); }, -1},
      {"psx_lobby_set_ready", [] { return psx_lobby_set_ready(1); }, -1},
      {"psx_lobby_list_get", [] { return psx_lobby_list_get(0, nullptr); }, 0},
      {"psx_lobby_member_get", [] { return psx_lobby_member_get(0, nullptr); }, 0},
      {"psx_lobby_member_is_host", [] { return psx_lobby_member_is_host(0); }, 0},
  };
#undef NP_CASE
  // The calls run in table order within one process, so a request such as leave or start must not
  // change what a later row answers.
  for (const Case &c : cases) EXPECT_EQ(c.answer(), c.want) << c.name;

  struct Text {
    const char *name, *got, *want;
  };
  // The pointers are fetched while the table is built and compared afterwards, so each text must
  // still be valid after the other getters have run.
  const Text texts[] = {
      {"transport", psx_netplay_transport_name(), "none"},   {"version", psx_lobby_game_version(), "0.1.0"},
      {"display name", psx_lobby_display_name(), ""},        {"player id", psx_lobby_player_id(), ""},
      {"disc fingerprint", psx_lobby_disc_fp(), ""},         {"host player", psx_lobby_host_player_id(), ""},
  };
  for (const Text &t : texts) EXPECT_STREQ(t.got, t.want) << t.name;

  const PsxLobbyJoinInfo join = psx_lobby_join_info();
  const PsxLobbyTurnCredentials turn = psx_lobby_turn_credentials();
  const PsxLobbyMatchCaps caps = psx_lobby_match_caps();
  const PsxLobbyBiosOffer offer = psx_lobby_bios_offer();
  // The texts are judged by their first byte alone: a zero there makes them empty, whatever
  // follows.
  EXPECT_TRUE(join.code[0] == 0 && join.host[0] == 0 && join.slot == 0);
  EXPECT_TRUE(turn.url[0] == 0 && turn.user[0] == 0 && turn.secret[0] == 0);
  EXPECT_TRUE(caps.max_slots == 0 && caps.input_delay == 0 && caps.rollback == 0);
  EXPECT_TRUE(offer.size == 0 && offer.crc32 == 0 && offer.offered == 0);
}

TEST(NetplaySession, DiagnosticTextsSayOffAndRespectTheBuffer) {
  struct Case {
    size_t size;
    const char *want;
  };
  // The size includes the terminator: 16 holds the whole word, 3 leaves room for two characters
  // and 2 for one.
  const Case cases[] = {{16, "off"}, {3, "of"}, {2, "o"}};
  for (const Case &c : cases) {
    char buf[16];
    std::memset(buf, 'x', sizeof buf);
    // Both start at 7, so a call that cleared only one of them would leave a sum of 7 instead of
    // 0.
    int a = 7, b = 7;
    EXPECT_EQ(psx_netplay_diag_snapshot(buf, c.size, &a, &b), 0);
    EXPECT_STREQ(buf, c.want) << c.size;
    EXPECT_EQ(a + b, 0);
    // Buffer and counters are spoiled again, otherwise the second function could pass on what the
    // first one left behind.
    std::memset(buf, 'x', sizeof buf);
    a = b = 7;
    psx_netplay_admit_wait_info(buf, c.size, &a, &b);
    EXPECT_STREQ(buf, c.want) << c.size;
    EXPECT_EQ(a + b, 0);
  }
  char one = 'x';
  // Null counters are accepted here. One byte could hold only a terminator, and not even that is
  // written.
  psx_netplay_admit_wait_info(&one, 1, nullptr, nullptr);
  EXPECT_EQ(one, 'x') << "a one-byte buffer is left alone";
  // Nine bytes are the eight characters of the result plus the terminator. A size of 8 is
  // therefore refused, not answered with a shortened name.
  char bios[9];
  EXPECT_EQ(psx_lobby_settle_session_bios(bios, 8), -1);
  EXPECT_EQ(psx_lobby_settle_session_bios(nullptr, 9), -1);
  ASSERT_EQ(psx_lobby_settle_session_bios(bios, sizeof bios), 0);
  EXPECT_STREQ(bios, "reduzere");
  // Only the scheme and the port are held fixed, so the host in the default address can change
  // without touching this test.
  EXPECT_EQ(std::strncmp(psx_lobby_default_url(), "ws://", 5), 0);
  EXPECT_NE(std::strstr(psx_lobby_default_url(), ":8765"), nullptr);
}

} // namespace
