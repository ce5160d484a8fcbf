// The launcher's netplay side over fake callbacks: ports and endpoints,
// error texts, input delay, the host and join steps and the network
// settings file. Sockets only bind on this machine; nothing is sent.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "frontend/launcher/launcher.h"
#include "frontend/launcher/launcher_netplay_records.h"
#include "launcher/netplay/netplay.h"
#include "launcher/netplay/netplay_ports.h"
#include "launcher/netplay/netplay_rules.h"
#include "launcher/theme/theme.h"
#include "launcher/ui/netplay/netplay.h"
#include "tests/launcher/binds_fixture.h"
#include "tests/launcher/fake_services.h"
#include "tests/launcher/imgui_headless.h"

namespace launcher_test {
namespace {

// Holds UDP ports bound for the life of the object.
class HeldPorts {
 public:
  // Both ends are included, so HeldPorts(p, p) takes one port and HeldPorts(7778, 7809) takes 32.
  // A port that cannot be bound is passed over without an error.
  HeldPorts(int first, int last) {
    for (int p = first; p <= last; ++p) {
      const int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
      sockaddr_in a{};
      a.sin_family = AF_INET;
      // The wildcard address claims the port on every local IPv4 interface, so a later plain bind
      // fails whichever local address it names.
      a.sin_addr.s_addr = htonl(INADDR_ANY);
      a.sin_port = htons(uint16_t(p));
      if (fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a) == 0)
        fds_.push_back(fd);
      else if (fd >= 0)
        ::close(fd); // held by someone else: taken all the same
    }
  }
  // Closing the sockets frees the ports, so the object has to stay in scope until the last check
  // that needs them taken.
  ~HeldPorts() {
    for (int fd : fds_) ::close(fd);
  }

 private:
  // Only descriptors whose bind succeeded are kept; the others are closed in the constructor.
  std::vector<int> fds_;
};

// A free port found by the system, released again.
int some_free_port() {
  const int fd = ::socket(AF_INET, SOCK_DGRAM, 0);
  // The port stays zero from the initialiser, which makes bind pick an unused one; getsockname
  // then writes the chosen number back into the same struct.
  sockaddr_in a{};
  a.sin_family = AF_INET;
  socklen_t len = sizeof a;
  ::bind(fd, reinterpret_cast<sockaddr *>(&a), sizeof a);
  ::getsockname(fd, reinterpret_cast<sockaddr *>(&a), &len);
  ::close(fd);
  // The number outlives the socket but nothing reserves it, so callers that need it taken bind it
  // again through HeldPorts.
  return ntohs(a.sin_port);
}

TEST(NetplayEndpoints, PortAndHostParts) {
  // A missing, non-numeric, zero or out-of-range port falls back to 7777. The last colon decides,
  // so "[::1]:5:6" gives 6, and the twenty-digit port must not wrap round into a valid number.
  const struct {
    const char *text;
    int port;
  } ports[] = {{nullptr, 7777}, {"", 7777}, {"a:", 7777}, {"a:70000", 7777}, {"a:0", 7777},
               {"host", 7777},  {"h:9000", 9000}, {"[::1]:5:6", 6}, {"a:99999999999999999999", 7777}};
  for (const auto &c : ports) EXPECT_EQ(launcher_endpoint_port(c.text), c.port) << (c.text ? c.text : "null");

  // A port already in the text is replaced, a missing one is appended and an empty host becomes
  // 0.0.0.0. Ports 0 and 65536 lie just outside the range: they return -1 and must leave the text
  // as it was.
  const struct {
    const char *before;
    int port;
    const char *after;
    int result;
  } sets[] = {{"host", 9000, "host:9000", 0},     {":1234", 1234, "0.0.0.0:1234", 0},
              {"10.0.0.2:7777", 80, "10.0.0.2:80", 0}, {"h", 0, "h", -1},
              {"h", 65536, "h", -1}};
  for (const auto &c : sets) {
    char text[64];
    std::snprintf(text, sizeof text, "%s", c.before);
    EXPECT_EQ(launcher_endpoint_set_port(text, sizeof text, c.port), c.result) << c.before;
    EXPECT_STREQ(text, c.after);
  }
  // "abcdef:1234" needs 12 bytes with its terminator and the buffer has 8. The old text has to
  // survive whole, so the size must be settled before anything is written.
  char small[8] = "abcdef";
  EXPECT_EQ(launcher_endpoint_set_port(small, sizeof small, 1234), -1) << "does not fit";
  EXPECT_STREQ(small, "abcdef");
  EXPECT_EQ(launcher_endpoint_set_port(nullptr, 64, 80), -1);
  // Port 80 is valid here, so the refusal can come only from the stated size of 3.
  EXPECT_EQ(launcher_endpoint_set_port(small, 3, 80), -1);
}

TEST(NetplayPorts, FreePortSearchStaysInRange) {
  // Numbers outside 1 to 65535 count as not available, not as an error: the answer is 0, the same
  // as for a taken port.
  EXPECT_EQ(launcher_udp_port_available(0), 0);
  EXPECT_EQ(launcher_udp_port_available(70000), 0);
  const int free_port = some_free_port();
  EXPECT_EQ(launcher_udp_port_available(free_port), 1);
  {
    // The same port is asked about twice, and the only thing changed in between is this socket,
    // which the closing brace releases.
    HeldPorts held(free_port, free_port);
    EXPECT_EQ(launcher_udp_port_available(free_port), 0);
  }
  // With 65530-65535 taken nothing is free: the search never goes past 65535.
  HeldPorts top(65530, 65535);
  // The arguments are a first port and a number of tries. 32 tries from 65530 would run to 65561,
  // but only six of those ports exist.
  EXPECT_EQ(launcher_udp_find_free_port(65530, 32), -1);
}

TEST(NetplayPorts, GuestBindUsesItsOwnRange) {
  char out[64];
  // Another program may hold the whole range on this machine, so the port and address are checked
  // only when a bind address was found.
  if (launcher_udp_prepare_guest_bind(out, sizeof out) == 0) {
    const int port = launcher_endpoint_port(out);
    // The range is 32 ports and starts one above 7777, the default port of an endpoint, so a guest
    // does not take the port a host on the same machine would use.
    EXPECT_GE(port, 7778);
    EXPECT_LE(port, 7809);
    EXPECT_EQ(std::string(out).rfind("0.0.0.0:", 0), 0u) << out;
  }
  EXPECT_EQ(launcher_udp_prepare_guest_bind(out, 15), -1) << "too small a buffer";
  EXPECT_EQ(launcher_udp_prepare_guest_bind(nullptr, 64), -1);
  // Holding all 32 ports leaves nothing to offer, and the answer must be -1, not a port from
  // outside the range.
  HeldPorts all(7778, 7809);
  EXPECT_EQ(launcher_udp_prepare_guest_bind(out, sizeof out), -1);
}

TEST(NetplayRules, DelayPredictionAndTexts) {
  // Delay grows with latency up to 10 with rollback and 20 without. At 10 ms with rollback a relay
  // raises it from 3 to 7. The INT32_MAX rows check that the arithmetic does not overflow before
  // the cap applies.
  const struct {
    int ms;
    bool rollback, relay;
    int delay;
  } delays[] = {{90, true, false, 6},  {90, false, false, 6}, {0, false, false, 4},
                {10, true, false, 3},  {50, true, false, 4},  {300, true, false, 10},
                {10, true, true, 7},   {2000, false, false, 20},
                {INT32_MAX, true, true, 10}, {INT32_MAX, false, false, 20}};
  for (const auto &c : delays)
    EXPECT_EQ(np_auto_input_delay(c.ms, c.rollback, c.relay), c.delay) << c.ms << c.rollback << c.relay;
  // The first two rows fit delay plus four: 6 gives 10 and 2 gives 6. A delay of 14 would give 18
  // by that sum, but the result stops at 16.
  EXPECT_EQ(np_auto_prediction(6), 10);
  EXPECT_EQ(np_auto_prediction(2), 6);
  EXPECT_EQ(np_auto_prediction(14), 16);

  char text[160];
  // A code without a text of its own is quoted after "Lobby error:", while a known one such as
  // "not_host" is replaced by a full sentence.
  np_error_status("x", text, sizeof text);
  EXPECT_STREQ(text, "Lobby error: x");
  np_error_status("not_host", text, sizeof text);
  EXPECT_STREQ(text, "Only the host can start the match.");
  // A negative latency means it is not known, and is shown as a dash instead of a number.
  np_latency_text(-1, text, sizeof text);
  EXPECT_STREQ(text, "\u2014");
  np_latency_text(42, text, sizeof text);
  EXPECT_STREQ(text, "42 ms");

  // The whole text must be a number from 1 to 65535. Unlike launcher_endpoint_port there is no
  // fallback to 7777: "12a" and the empty string are refused.
  for (const char *bad : {"70000", "0", "12a", "", "-1", "655350"}) {
    EXPECT_FALSE(np_create_allowed("10.0.0.2", bad, true)) << bad;
    EXPECT_FALSE(np_join_direct_allowed("10.0.0.2", bad)) << bad;
  }
  EXPECT_TRUE(np_create_allowed("10.0.0.2", "7777", true));
  EXPECT_TRUE(np_join_direct_allowed("10.0.0.2", "65535"));
  // The address field also carries progress texts, and these must not pass for an address to host
  // on.
  for (const char *ip : {"Detecting...", "Unavailable", ""})
    EXPECT_FALSE(np_create_allowed(ip, "7777", true)) << ip;
  EXPECT_FALSE(np_create_allowed("10.0.0.2", "7777", false)) << "disc not accepted";
}

// Gives each test a model whose host offers netplay through the fake callbacks in net_. Tests
// script the service by setting fields of net_ and read its counters and recorded values
// afterwards.
class NetplaySessionTest : public LauncherModelTest {
 protected:
  void SetUp() override {
    LauncherModelTest::SetUp();
    VorlinLauncherCHost h = psx_host();
    h.netplay_offered = 1;
    h.netplay = &net_.cb;
    build(h, psx_settings(), "");
    // g_np is global and would carry selections and texts over from the test before, so it is
    // reset here, once build has made the model that the call takes.
    np_state_init(model_.get());
  }
  FakeNet net_;
};

TEST_F(NetplaySessionTest, ErrorCodesBecomeTheStatusOnce) {
  net_.error = "x";
  np_ingest_last_error(model_.get(), &net_.cb);
  EXPECT_STREQ(g_np.status, "Lobby error: x");
  EXPECT_EQ(net_.cleared, 1);
  // The first call turned the code into a status and cleared it at the service. A second call
  // finds no code, so the count of clears stays at 1.
  np_ingest_last_error(model_.get(), &net_.cb);
  EXPECT_EQ(net_.cleared, 1) << "no code, nothing to clear";
  EXPECT_EQ(np_callbacks(nullptr), nullptr);
}

TEST_F(NetplaySessionTest, HostAddressesAndLanOnlyPortInUse) {
  // The empty entry and the repeated address are dropped, so four entries leave two, and the first
  // one left becomes the host address.
  net_.addresses = {"192.168.1.5", "", "192.168.1.5", "10.0.0.7"};
  np_refresh_host_ip(model_.get());
  EXPECT_EQ(g_np.address_count, 2);
  EXPECT_STREQ(g_np.host_ip, "192.168.1.5");
  // A preferred address wins over the first in the list when the list contains it.
  std::snprintf(g_np.preferred_ip, sizeof g_np.preferred_ip, "10.0.0.7");
  np_refresh_host_ip(model_.get());
  EXPECT_STREQ(g_np.host_ip, "10.0.0.7");
  // With no addresses at all the preferred one is not used either; the field shows "Unavailable",
  // which np_create_allowed refuses.
  net_.addresses.clear();
  np_refresh_host_ip(model_.get());
  EXPECT_STREQ(g_np.host_ip, "Unavailable");

  // A LAN-only lobby on a port held here is refused before the service is asked.
  std::snprintf(g_np.host_ip, sizeof g_np.host_ip, "127.0.0.1");
  const int port = some_free_port();
  std::snprintf(model_->net_port, sizeof model_->net_port, "%d", port);
  g_np.lan_only = true;
  // The disc result is filled in by hand to meet the netplay disc check. The assertion below
  // proves that it does, so the refusal that follows can only be about the port.
  model_->rom_set = 1;
  model_->disc_result.tracks_ok = 1;
  model_->disc_result.verdict = 1;
  std::snprintf(model_->disc_result.toc_id, sizeof model_->disc_result.toc_id, "toc");
  ASSERT_TRUE(launcher_model_netplay_disc_ok(model_.get()));
  HeldPorts held(port, port);
  EXPECT_FALSE(np_create_lobby(model_.get()));
  EXPECT_EQ(std::string(g_np.host_create_status),
            "Port " + std::to_string(port) +
                " is already in use. Choose a different port for this LAN lobby.");
  // The port check comes before the service call, so no lobby is left behind there.
  EXPECT_EQ(net_.creates, 0);
}

TEST_F(NetplaySessionTest, JoiningTheSelectedLobby) {
  VorlinLauncherCNetplayLobby lan{};
  // The id of a LAN lobby carries its endpoint after "lan:", and that part becomes
  // g_np.lobby_address after the join.
  std::snprintf(lan.id, sizeof lan.id, "lan:10.0.0.7:7777");
  lan.max_players = 4;
  VorlinLauncherCNetplayLobby locked{};
  locked.locked = 1;
  net_.lobbies = {lan, locked};
  // Nothing has been selected since np_state_init, which is a different case, with its own text,
  // from a selection that no longer exists.
  np_join_selected(model_.get());
  EXPECT_STREQ(g_np.status, "Select a lobby from the server list.");
  // Index 5 is past the two listed lobbies, as after a refresh that shortened the list.
  g_np.selected_lobby = 5;
  np_join_selected(model_.get());
  EXPECT_STREQ(g_np.status, "Selected lobby is no longer available.");
  g_np.selected_lobby = 1;
  np_join_selected(model_.get());
  EXPECT_TRUE(g_np.want_join_lobby) << "a locked lobby asks for its password";
  g_np.selected_lobby = 0;
  // For a LAN lobby, -3 is worded as nobody being at that address. Only the start of the text is
  // compared, so more may follow it.
  net_.join_result = -3;
  np_join_selected(model_.get());
  EXPECT_EQ(std::string(g_np.status).rfind("No LAN/Direct IP lobby at that address.", 0), 0u);
  net_.join_result = 0;
  g_np.status[0] = 0;
  np_join_selected(model_.get());
  // A LAN join needs a local guest port first. Where none can be had the rest of the test cannot
  // run, so it is skipped and not failed.
  if (net_.joined_bind.empty()) GTEST_SKIP() << "no guest port free here";
  EXPECT_TRUE(g_np.lan_session);
  EXPECT_STREQ(g_np.lobby_address, "10.0.0.7:7777");
  EXPECT_EQ(g_np.room_max_players, 4);
}

TEST_F(NetplaySessionTest, NetworkSettingsRoundTripAndAFailedWriteKeepsTheOld) {
  std::snprintf(g_np.lobby_url, sizeof g_np.lobby_url, "wss://lobby.example/");
  std::snprintf(g_np.host_ip, sizeof g_np.host_ip, "192.168.1.5");
  std::snprintf(model_->net_port, sizeof model_->net_port, "7790");
  // The current host_ip is what gets written as preferred_ip, and the port comes from the model,
  // not from g_np.
  ASSERT_TRUE(np_save_network_settings(model_.get()));
  const std::string saved = slurp(kNpNetworkSettingsPath);
  EXPECT_EQ(saved, "lobby_url=wss://lobby.example/\npreferred_ip=192.168.1.5\npreferred_port=7790\n");

  // State and port are reset to other values first, so what is read back below can have come only
  // from the file.
  np_state_init(model_.get());
  std::snprintf(model_->net_port, sizeof model_->net_port, "7777");
  np_load_network_settings(model_.get());
  EXPECT_STREQ(g_np.lobby_url, "wss://lobby.example/");
  EXPECT_STREQ(g_np.host_ip, "192.168.1.5");
  EXPECT_STREQ(g_np.preferred_ip, "192.168.1.5");
  EXPECT_STREQ(model_->net_port, "7790");

  // The directories above stay open to other users, so the missing write permission on
  // saves/netplay is all that stops the save.
  chmod(tmp_.path().c_str(), 0755);
  chmod("saves", 0755);
  chmod("saves/netplay", 0555);
  std::string err;
  // Root ignores permission bits, so the save runs as an unprivileged user. Its result comes back
  // as text on stderr, captured in err.
  ASSERT_EQ(run_as_nobody(
                [&] {
                  std::snprintf(g_np.lobby_url, sizeof g_np.lobby_url, "changed");
                  std::fprintf(stderr, "saved=%d", np_save_network_settings(model_.get()) ? 1 : 0);
                },
                &err),
            0);
  // Write permission is restored, since without it an ordinary user could not remove the
  // directory's contents afterwards.
  chmod("saves/netplay", 0755);
  EXPECT_NE(err.find("saved=0"), std::string::npos) << err;
  // The old file must be intact byte for byte: a save that cannot finish may not truncate or half
  // replace it.
  EXPECT_EQ(slurp(kNpNetworkSettingsPath), saved);
}

TEST_F(NetplaySessionTest, ViewListsLobbiesAndHidesWithoutCallbacks) {
  HeadlessImGui ui;
  const LauncherTheme th = launcher_theme_for_platform("psx");
  std::snprintf(model_->net_player_name, sizeof model_->net_player_name, "Ann");
  auto draw = [&] { draw_netplay_view(model_.get(), &th); };
  EXPECT_NE(ui.frame(draw).find("No lobbies yet - host one."), std::string::npos);

  VorlinLauncherCNetplayLobby far{};
  std::snprintf(far.name, sizeof far.name, "Far away");
  far.players = 1;
  far.max_players = 2;
  far.latency_ms = -1;
  far.locked = 1;
  // The second lobby starts as a copy, so only the fields set below differ and both rows show "1 /
  // 2" players.
  VorlinLauncherCNetplayLobby near = far;
  std::snprintf(near.name, sizeof near.name, "Next door");
  std::snprintf(near.game, sizeof near.game, "Ruvk");
  near.latency_ms = 12;
  near.locked = 0;
  net_.lobbies = {far, near};
  const std::string text = ui.frame(draw);
  for (const char *want : {"Far away  [locked]", "1 / 2", "\u2014", "Next door", "Ruvk", "12 ms"})
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
  EXPECT_EQ(text.find("No lobbies yet"), std::string::npos);
  EXPECT_TRUE(netplay_view_offered(model_.get()));

  // Switching netplay off in the model must both withdraw the view and leave its lobby list
  // undrawn.
  model_->netplay_enabled = 0;
  EXPECT_FALSE(netplay_view_offered(model_.get()));
  EXPECT_EQ(ui.frame(draw).find("LOBBIES"), std::string::npos);
}

TEST_F(NetplaySessionTest, AutostartOpensTheViewOnTheLobby) {
  VorlinLauncherCHost h = psx_host();
  h.netplay_offered = 1;
  h.netplay = &net_.cb;
  h.netplay_autostart = 1;
  h.netplay_autostart_text = "10.0.0.7:7777";
  net_.rollback = 0;
  net_.delay = 1;
  // The fixture's own model was built from a host record without autostart, so the model is built
  // again from this one.
  build(h, psx_settings(), "");
  // The autostart request alone is not enough: until the service reports a lobby the view stays at
  // 0.
  np_start(model_.get());
  EXPECT_EQ(model_->view, 0) << "not in a lobby: the Dashboard";
  net_.in_lobby = 1;
  np_start(model_.get());
  EXPECT_EQ(model_->view, 3);
  EXPECT_EQ(model_->netplay_autoopen, 1);
  EXPECT_TRUE(g_np.lan_session);
  EXPECT_STREQ(g_np.lobby_address, "10.0.0.7:7777");
  EXPECT_FALSE(g_np.rollback);
  // The service's delay of 1 is raised to 2, and its rollback setting is taken over as well.
  EXPECT_EQ(g_np.input_delay, 2) << "below 3 becomes 2";
  // Starting does not fill in the host address; the field still holds its first text.
  EXPECT_STREQ(g_np.host_ip, "Detecting...");
}

// Seats count from zero, so seat 0 is drawn as P1. A latency of -1 stands for not measured, and
// every member made here has its mods ready.
VorlinLauncherCNetplayMember member(int seat, const char *name, int latency, bool self, bool host) {
  VorlinLauncherCNetplayMember mb{};
  mb.seat = seat;
  std::snprintf(mb.name, sizeof mb.name, "%s", name);
  mb.latency_ms = latency;
  mb.is_self = self;
  mb.is_host = host;
  mb.mods_ready = 1;
  return mb;
}

TEST_F(NetplaySessionTest, RoomStartDerivesDelayAndPrediction) {
  // A latency of 90 ms gives a delay of 6 in both modes. With rollback the prediction follows from
  // it, 6 + 4 = 10; without rollback no prediction is sent at all.
  const struct {
    bool rollback;
    int delay;
    std::vector<int> prediction;
  } cases[] = {{true, 6, {10}}, {false, 6, {}}};
  for (const auto &c : cases) {
    net_.delay_set.clear();
    net_.prediction_set.clear();
    g_np.rollback = c.rollback;
    np_room_start(model_.get(), 90);
    EXPECT_EQ(net_.delay_set, std::vector<int>{c.delay}) << c.rollback;
    EXPECT_EQ(net_.prediction_set, c.prediction) << c.rollback;
  }
  EXPECT_EQ(net_.submitted, 2);
  EXPECT_STREQ(g_np.status, "Starting match\u2026");
  // With the manual flag set the automatic delay must not be sent over the player's 12, so the
  // record stays empty.
  g_np.manual_delay = true;
  g_np.input_delay = 12;
  net_.delay_set.clear();
  np_room_start(model_.get(), 90);
  EXPECT_TRUE(net_.delay_set.empty()) << "a delay set by hand stays";
}

TEST_F(NetplaySessionTest, RoomShowsSeatsAndOffersNoDownloadWithoutTheSlot) {
  HeadlessImGui ui;
  const LauncherTheme th = launcher_theme_for_platform("psx");
  FakeMods mods(true);
  model_->mods = &mods.table;
  net_.in_lobby = 1;
  net_.host = 0;
  // The local player is the guest in seat 1, which is why the Play button must be missing below.
  net_.members = {member(0, "Ann", -1, false, true), member(1, "Bo", 90, true, false)};
  net_.missing_mods = 1;
  net_.lobby_mods = 1;
  g_np.want_lobby_mods = true;
  auto draw = [&] { draw_netplay_room_modal(model_.get(), &th); };
  // The first frame only opens the modal. The text is taken from the second, when it has been laid
  // out.
  ui.frame(draw);
  const std::string text = ui.frame(draw);
  for (const char *want : {"Lobby Server", "Mods: vanilla match.", "P1", "Ann", "Host", "P2", "Bo",
                           "View Mods", "1 mod(s) unavailable."})
    EXPECT_NE(text.find(want), std::string::npos) << want << "\n" << text;
  // The missing mod is still reported, but no download is offered for it.
  EXPECT_EQ(text.find("Download from host"), std::string::npos);
  EXPECT_EQ(text.find("\u25B6 Play"), std::string::npos) << "only the host starts";

  // The room is drawn once more after the lobby has gone, because it is the drawing code that
  // notices this and drops the open request.
  net_.in_lobby = 0;
  ui.frame(draw);
  EXPECT_FALSE(g_np.want_lobby_mods) << "leaving the lobby ends the room";
}

} // namespace
} // namespace launcher_test
