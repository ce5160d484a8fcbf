/*
 * Turns netplay inputs into decisions and display texts without keeping any state, so equal
 * arguments give equal results. Error codes are looked up in a table, latency is mapped to an
 * input delay, and that delay in turn gives the prediction window. The remaining checks decide
 * whether the typed address and port are fit to use.
 */
#include "launcher/netplay/netplay_rules.h"

#include <cstdio>
#include <cstring>

namespace {

// The first column must match the service's codes exactly, including case. A code without a row is
// shown raw, as in "Lobby error: some_code".
const struct {
  const char *code, *status;
} kErrors[] = {
    {"need_players", "Need two players before starting."},
    {"missing_endpoints", "Peer connection info missing \u2014 have guests rejoin, then retry Play."},
    {"relay_unavailable",
     "The lobby server's input relay is unavailable. Online matches need it; ask the server's "
     "operator to set it up."},
    {"host_slot_fixed", "Host stays in seat 1. Rearrange guests among the other seats."},
    {"not_host", "Only the host can start the match."},
    {"not_all_ready", "Lobby server is outdated (ready gate). Retry Play, or update the lobby server."},
    {"connect_timeout_ice",
     "Online connection timed out. Allow the game through your firewall, then rejoin and retry."},
    {"connect_timeout_lan", "LAN connection timed out. Check the address, firewall, and that both "
                            "players are still in the lobby."},
    {"peer_disconnected", "The other player stopped responding. Rejoin to retry."},
    {"transport_unavailable",
     "Online transport could not start. This build must include ICE/NAT traversal."},
    {"netplay_start_failed", "Netplay could not start. Check the log and retry."},
    {"disc_mismatch",
     "Disc dump does not match the host (TOC / tracks). Mount the same supported .cue dump."},
    {"version_mismatch", "Game version does not match the lobby."},
    {"game_mismatch", "This lobby is for a different game."},
};

} // namespace

void np_error_status(const char *code, char *out, size_t size) {
  if (!out || !size) return;
  for (const auto &e : kErrors)
    if (code && std::strcmp(code, e.code) == 0) {
      std::snprintf(out, size, "%s", e.status);
      return;
    }
  std::snprintf(out, size, "Lobby error: %s", code ? code : "");
}

int np_auto_input_delay(int highest_ms, bool rollback, bool forced_relay) {
  // Latencies come from the service; a huge one gives the largest delay
  // without overflowing.
  const int t = highest_ms < 0 ? 0 : highest_ms > 1000000 ? 1000000 : highest_ms;
  // Without rollback the delay grows by one for each started 33 ms on top of 3: 1 ms gives 4, 100
  // ms gives 132 / 33 + 3 = 7, and from 561 ms the cap of 20 holds. Zero is handled apart, as the
  // formula would give 3.
  if (!rollback) {
    if (t == 0) return 4;
    const int d = (t + 32) / 33 + 3;
    return d > 20 ? 20 : d;
  }
  // A relay adds a hop the lobby's latency does not show.
  const int e = forced_relay ? (t + 40 > 120 ? t + 40 : 120) : t;
  // Rows must stay in rising order because the first match wins. The limits are exclusive: 49 ms
  // gives 3, 50 ms gives 4, and 260 ms or more falls through to 10.
  static const struct {
    int below, delay;
  } kSteps[] = {{50, 3}, {80, 4}, {120, 6}, {160, 7}, {200, 8}, {260, 9}};
  for (const auto &s : kSteps)
    if (e < s.below) return s.delay;
  return 10;
}

// A delay of 2 gives 6, 3 gives 7, and from 12 on the window stays at 16.
int np_auto_prediction(int delay) {
  const int p = delay < 3 ? 6 : delay + 4;
  return p > 16 ? 16 : p;
}

bool np_port_text_ok(const char *text) {
  if (!text || !text[0]) return false;
  long v = 0;
  for (const char *c = text; *c; ++c) {
    if (*c < '0' || *c > '9') return false;
    v = v * 10 + (*c - '0');
    // Testing after each digit keeps v from overflowing on long input. Leading zeros pass, so
    // "0080" is port 80.
    if (v > 65535) return false;
  }
  return v >= 1;
}

// The two texts are the placeholders np_state_init and np_refresh_host_ip put in the address
// field; change them together, or a placeholder would pass as an address.
bool np_create_allowed(const char *host_ip, const char *port, bool disc_ok) {
  return np_port_text_ok(port) && host_ip && host_ip[0] && std::strcmp(host_ip, "Unavailable") != 0 &&
         std::strcmp(host_ip, "Detecting...") != 0 && disc_ok;
}

bool np_join_direct_allowed(const char *ip, const char *port) {
  return ip && ip[0] && np_port_text_ok(port);
}

void np_latency_text(int ms, char *out, size_t size) {
  if (!out || !size) return;
  if (ms < 0)
    std::snprintf(out, size, "\u2014");
  else
    std::snprintf(out, size, "%d ms", ms);
}

int np_seats_for_players(int players) { return players < 3 ? 2 : players > 8 ? 8 : players; }
