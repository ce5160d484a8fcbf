/*
 * Carries a netplay session from connecting to the lobby server, through joining or creating a
 * lobby, to handing the match to the launcher. The steps share g_np, where they leave their status
 * texts and the flags that ask for dialogs, and reach the service through optional callbacks that
 * are tested before use. np_state_init must run first, as it sets the starting values. A guest
 * binds a local port before joining; a host starts from the room, and np_try_launch ends the
 * launcher once the service has a match ready.
 */
#include "launcher/netplay/netplay.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "mods/runtime/mod_launcher_records.h"
#include "launcher/netplay/netplay_ports.h"
#include "launcher/netplay/netplay_rules.h"

// The one session state, shared by the functions below and open to other code through the header.
NetplayState g_np;

namespace {

void set_status(const char *text) { np_copy(g_np.status, text); }

bool starts_with(const char *s, const char *prefix) {
  return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

// The lobby's address once joined: the rest of a "lan:" id makes a LAN session.
void joined(LauncherModel *m, const char *id, int lobby_max) {
  g_np.lan_session = starts_with(id, "lan:");
  np_copy(g_np.lobby_address, g_np.lan_session ? id + 4 : "");
  g_np.room_max_players = lobby_max > 1 ? lobby_max : np_seats_for_players(m->host.player_count);
}

} // namespace

// A result that is not null also proves that m is not null, and the functions below rely on this
// when they use m without a test of their own.
const VorlinLauncherCNetplayCallbacks *np_callbacks(const LauncherModel *m) {
  return m && m->netplay_enabled ? m->host.netplay : nullptr;
}

// Replaces the whole state, so earlier edits and dialog requests are lost. A null model is
// accepted: the lobby URL and player name then stay empty.
void np_state_init(const LauncherModel *m) {
  g_np = NetplayState{};
  g_np.started = true;
  np_copy(g_np.host_ip, "Detecting...");
  np_copy(g_np.direct_port, "7777");
  // Zero is a valid lobby index, so "nothing selected" must be -1; np_join_selected tests for a
  // negative value.
  g_np.selected_lobby = -1;
  g_np.input_delay = 2;
  // The same window np_auto_prediction gives for the delay of 2 set above.
  g_np.input_prediction = 6;
  g_np.rollback = true;
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (cb && cb->lobby_url_get) np_copy(g_np.lobby_url, cb->lobby_url_get(cb->user_data));
  if (m) np_copy(g_np.name_edit, m->net_player_name);
}

void np_start(LauncherModel *m) {
  np_state_init(m);
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  // Past this line the service already holds a lobby, so the view opens on it without a join.
  // Otherwise the fresh state from np_state_init is all that is set.
  if (!cb || !m->host.netplay_autostart || !cb->in_lobby || !cb->in_lobby(cb->user_data)) return;
  void *u = cb->user_data;
  launcher_model_set_view(m, 3);
  m->netplay_autoopen = 1;
  const char *text = m->host.netplay_autostart_text;
  // A text from the host is the LAN address of the lobby; with no text the session counts as
  // online.
  g_np.lan_session = text && text[0];
  np_copy(g_np.lobby_address, g_np.lan_session ? text : "");
  if (cb->rollback_enabled_get) g_np.rollback = cb->rollback_enabled_get(u) != 0;
  if (cb->input_delay_get) {
    const int d = cb->input_delay_get(u);
    // Delays below 3, zero and negative ones included, are all stored as 2.
    g_np.input_delay = d < 3 ? 2 : d;
  }
}

void np_reconnect(LauncherModel *m) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (!cb) return;
  void *u = cb->user_data;
  // The name goes out before connect, so the service has it when the connection is made.
  if (m->net_player_name[0] && cb->set_player_name) cb->set_player_name(u, m->net_player_name);
  const bool connected = cb->is_connected && cb->is_connected(u);
  const bool connecting = cb->is_connecting && cb->is_connecting(u);
  if (!connected && !connecting && cb->connect) cb->connect(u);
  if (cb->refresh_lobbies) cb->refresh_lobbies(u);
  g_np.connect_requested = true;
  // connected was read before connect ran, so this text also appears when the connection was only
  // just asked for. A later status or error replaces it.
  if (!connected) set_status("Connecting to lobby server\u2026");
}

void np_refresh_host_ip(LauncherModel *m) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (!cb) return;
  g_np.address_count = 0;
  auto listed = [](const char *a) {
    for (int i = 0; i < g_np.address_count; ++i)
      if (std::strcmp(g_np.addresses[i].address, a) == 0) return true;
    return false;
  };
  // The limit of 8 is the size of g_np.addresses, so the count cannot run past the array. The
  // first index the callback refuses ends the list.
  for (int i = 0; i < 8 && cb->local_address_get; ++i) {
    VorlinLauncherCNetplayAddress a{};
    if (!cb->local_address_get(cb->user_data, i, &a)) break;
    // The texts were filled in by a callback, so they are terminated here before strcmp reads
    // them.
    a.address[sizeof a.address - 1] = 0;
    a.label[sizeof a.label - 1] = 0;
    // Empty and repeated addresses are skipped without using a slot.
    if (!a.address[0] || listed(a.address)) continue;
    g_np.addresses[g_np.address_count++] = a;
  }
  // The default address is asked for only when the list gave nothing, so it cannot repeat an
  // entry.
  if (!g_np.address_count && cb->local_address_default) {
    VorlinLauncherCNetplayAddress a{};
    if (cb->local_address_default(cb->user_data, a.address, sizeof a.address) && a.address[0]) {
      a.address[sizeof a.address - 1] = 0;
      np_copy(a.label, "Local network");
      g_np.addresses[g_np.address_count++] = a;
    }
  }
  if (!g_np.address_count) {
    // preferred_ip is left alone here, so a later refresh can return to the earlier choice when
    // its address is back.
    np_copy(g_np.host_ip, "Unavailable");
    return;
  }
  // The earlier choice comes before the address now shown. If the wanted one is not listed, as
  // with the "Detecting..." placeholder at the start, the first address is taken and becomes the
  // new preference.
  const char *want = g_np.preferred_ip[0] ? g_np.preferred_ip : g_np.host_ip;
  int pick = 0;
  for (int i = 0; i < g_np.address_count; ++i)
    if (std::strcmp(g_np.addresses[i].address, want) == 0) pick = i;
  np_copy(g_np.host_ip, g_np.addresses[pick].address);
  np_copy(g_np.preferred_ip, g_np.addresses[pick].address);
}

void np_ingest_last_error(LauncherModel *, const VorlinLauncherCNetplayCallbacks *cb) {
  if (!cb || !cb->last_error) return;
  const char *code = cb->last_error(cb->user_data);
  if (!code || !code[0]) return;
  // The code is turned into text before clear_error runs, so its pointer is not read afterwards.
  // Clearing keeps the next call from writing the same error over a newer status.
  np_error_status(code, g_np.status, sizeof g_np.status);
  if (cb->clear_error) cb->clear_error(cb->user_data);
}

void np_join_selected(LauncherModel *m) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (!cb) return;
  if (g_np.selected_lobby < 0) {
    set_status("Select a lobby from the server list.");
    return;
  }
  // The selection is only an index, so the lobby is fetched anew; it may have left the list since
  // it was picked.
  VorlinLauncherCNetplayLobby lobby{};
  if (!cb->lobby_get || !cb->lobby_get(cb->user_data, g_np.selected_lobby, &lobby)) {
    set_status("Selected lobby is no longer available.");
    return;
  }
  lobby.id[sizeof lobby.id - 1] = 0;
  // A locked lobby is not joined here. The old password is wiped and the dialog asked for;
  // np_join_locked then finishes the join.
  if (lobby.locked) {
    g_np.join_password[0] = 0;
    g_np.want_join_lobby = true;
    return;
  }
  if (!cb->join_lobby) return;
  char bind[64];
  if (launcher_udp_prepare_guest_bind(bind, sizeof bind) != 0) {
    set_status("No free UDP port near 7778. Try again.");
    return;
  }
  // Zero means joined. -3 has its own text, as no LAN lobby answered at that address, and other
  // values get the general one.
  const int r = cb->join_lobby(cb->user_data, &lobby, "", bind);
  if (r == -3) {
    set_status("No LAN/Direct IP lobby at that address. If the host is online, join from the "
               "server list.");
    return;
  }
  if (r != 0) {
    set_status("Could not join lobby.");
    return;
  }
  joined(m, lobby.id, lobby.max_players);
}

// Runs the join of np_join_selected again with the typed password, and fetches the lobby once more
// because the list may have changed while the dialog was open.
bool np_join_locked(LauncherModel *m) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (!cb || !cb->lobby_get || !cb->join_lobby) return false;
  VorlinLauncherCNetplayLobby lobby{};
  if (!cb->lobby_get(cb->user_data, g_np.selected_lobby, &lobby)) {
    set_status("Selected lobby is no longer available.");
    return false;
  }
  lobby.id[sizeof lobby.id - 1] = 0;
  char bind[64];
  if (launcher_udp_prepare_guest_bind(bind, sizeof bind) != 0) {
    set_status("No free UDP port near 7778. Try again.");
    return false;
  }
  const int r = cb->join_lobby(cb->user_data, &lobby, g_np.join_password, bind);
  // Success writes an empty text, which removes the message of an earlier failed try.
  set_status(r == -3   ? "No LAN/Direct IP lobby at that address."
             : r == -2 ? "Incorrect password."
             : r != 0  ? "Could not join lobby."
                       : "");
  if (r != 0) return false;
  joined(m, lobby.id, lobby.max_players);
  return true;
}

void np_try_launch(LauncherModel *m) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (!cb || !cb->launch_info_get) return;
  VorlinLauncherCNetplayRequest launch{};
  // Without net_start there is no match to start yet; the call returns without a status, so it can
  // be repeated.
  if (!cb->launch_info_get(cb->user_data, &launch) || !launch.net_start) return;
  const VorlinLauncherCModProvider *mods = m->mods;
  // The lobby's mods must be in place before the match is accepted. On failure the settings, the
  // service and exit_request stay untouched, and the reason is shown both in the mod status and in
  // the netplay status.
  if (mods && mods->commit_netplay &&
      !mods->commit_netplay(mods->user_data, launcher_model_rom_path(m))) {
    const char *e = mods->error ? mods->error(mods->user_data) : nullptr;
    np_copy(m->mod_status, e && e[0] ? e : "The mod operation failed.");
    const std::string why = m->mod_status[0] ? m->mod_status
                                             : "this lobby's mods could not be applied on this machine.";
    np_copy(g_np.status, ("Cannot start: " + why).c_str());
    return;
  }
  m->settings.netplay = launch;
  if (cb->launch_accepted) cb->launch_accepted(cb->user_data);
  // Set last, so the launcher is asked to close only after the request is stored in the settings
  // and the service has been told.
  m->exit_request = 1;
}

bool np_create_lobby(LauncherModel *m) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (!cb) return false;
  // The disc is checked before any network step, so a wrong disc neither connects nor tests a
  // port.
  if (!launcher_model_netplay_disc_ok(m)) {
    np_copy(g_np.host_create_status,
         m->disc_result.message[0] ? m->disc_result.message : "Disc TOC not valid for netplay.");
    return false;
  }
  if (!cb->create_lobby) return false;
  if (!g_np.lan_only) np_reconnect(m);
  // Points into m->net_port when that is filled, so the messages that use it must come before
  // net_port is overwritten below.
  const char *port = m->net_port[0] ? m->net_port : "7777";
  char endpoint[96];
  std::snprintf(endpoint, sizeof endpoint, "%s:%s", g_np.host_ip[0] ? g_np.host_ip : "127.0.0.1",
                port);
  const int wanted = launcher_endpoint_port(endpoint);
  // A LAN lobby keeps exactly the port the user typed and fails if it is taken. An online lobby
  // may move on: with 7777 busy and 7778 free, the endpoint is rewritten to 7778.
  if (g_np.lan_only) {
    if (!launcher_udp_port_available(wanted)) {
      std::snprintf(g_np.host_create_status, sizeof g_np.host_create_status,
                    "Port %s is already in use. Choose a different port for this LAN lobby.", port);
      return false;
    }
  } else {
    const int free_port = launcher_udp_find_free_port(wanted, 32);
    if (free_port < 0) {
      std::snprintf(g_np.host_create_status, sizeof g_np.host_create_status,
                    "No free UDP port near %s. Try again.", port);
      return false;
    }
    launcher_endpoint_set_port(endpoint, sizeof endpoint, free_port);
  }
  void *u = cb->user_data;
  if (cb->rollback_enabled_set) cb->rollback_enabled_set(u, g_np.rollback);
  if (cb->input_delay_set) cb->input_delay_set(u, g_np.input_delay, g_np.input_delay);
  if (cb->input_prediction_set) cb->input_prediction_set(u, g_np.input_prediction, g_np.input_prediction);
  const int max_players = m->net_max_players < 2 ? 2 : m->net_max_players > 8 ? 8 : m->net_max_players;
  // The initializer is positional and passes pointers to the local endpoint, the password field
  // and the model's settings.
  const VorlinLauncherCNetplayLobbySettings lobby{m->net_lobby_name[0] ? m->net_lobby_name : "Netplay Lobby",
                                                  endpoint, g_np.host_password, &m->settings,
                                                  g_np.lan_only ? 1 : 0, max_players};
  const int r = cb->create_lobby(u, &lobby);
  // The port test released its socket, so the port can still be refused here. The message matches
  // the one the test gives in the same mode.
  if (r == -4) {
    std::snprintf(g_np.host_create_status, sizeof g_np.host_create_status,
                  g_np.lan_only ? "Port %s is already in use. Choose a different port for this LAN lobby."
                                : "No free UDP port near %s. Try again.",
                  port);
    return false;
  }
  if (r != 0) {
    np_copy(g_np.host_create_status, "Could not create lobby.");
    return false;
  }
  const char *colon = std::strrchr(endpoint, ':');
  // The port may have moved, so the one really used goes back into the model. This and the
  // preferred address are set before the network settings are saved.
  np_copy(m->net_port, colon ? colon + 1 : "7777");
  np_copy(g_np.lobby_address, endpoint);
  np_copy(g_np.preferred_ip, g_np.host_ip);
  np_save_network_settings(m);
  g_np.room_max_players = max_players;
  // A lobby made without a connection to the server counts as a LAN session too, even if lan_only
  // is off.
  g_np.lan_session = g_np.lan_only || !(cb->is_connected && cb->is_connected(u));
  g_np.status[0] = 0;
  g_np.host_create_status[0] = 0;
  return true;
}

bool np_join_direct(LauncherModel *m) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (!cb || !cb->join_lobby) return false;
  VorlinLauncherCNetplayLobby lobby{};
  const std::string id = std::string("lan:") + (m->net_address[0] ? m->net_address : "127.0.0.1") +
                         ":" + (g_np.direct_port[0] ? g_np.direct_port : "7777");
  np_copy(lobby.id, id.c_str());
  char bind[64];
  if (launcher_udp_prepare_guest_bind(bind, sizeof bind) != 0) {
    set_status("No free UDP port near 7778. Try again.");
    return false;
  }
  const int r = cb->join_lobby(cb->user_data, &lobby, g_np.direct_password, bind);
  if (r == -3)
    set_status("No response from that IP:port. Check the host is in the LAN waiting room, UDP is "
               "forwarded, and the firewall allows the game port.");
  else if (r == -2)
    set_status("Incorrect password.");
  else if (r != 0)
    set_status("Could not join (lobby full, already started, or game/version mismatch).");
  if (r != 0) return false;
  // A typed address tells nothing about the lobby's size; 0 makes joined() take the seats from the
  // host's player count.
  joined(m, lobby.id, 0);
  g_np.status[0] = 0;
  return true;
}

void np_room_start(LauncherModel *m, int highest_latency_ms) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (!cb) return;
  void *u = cb->user_data;
  if (cb->rollback_enabled_set) cb->rollback_enabled_set(u, g_np.rollback);
  // A delay set by hand is kept only if the service has a setter for it; otherwise it is worked
  // out again from the latency.
  if (!(g_np.manual_delay && cb->input_delay_set)) {
    g_np.input_delay = np_auto_input_delay(highest_latency_ms, g_np.rollback, g_np.forced_relay);
    if (cb->input_delay_set) cb->input_delay_set(u, g_np.input_delay, g_np.input_delay);
  }
  // Must follow the delay, from which it is derived: with rollback, no relay and 90 ms, the delay
  // is 6 and the window 10.
  if (g_np.rollback && !g_np.manual_prediction) {
    g_np.input_prediction = np_auto_prediction(g_np.input_delay);
    if (cb->input_prediction_set) cb->input_prediction_set(u, g_np.input_prediction, g_np.input_prediction);
  }
  // The host reports itself as not ready while the service counts missing mods; without that
  // callback, none are assumed missing.
  if (cb->set_ready) cb->set_ready(u, !(cb->missing_mod_count && cb->missing_mod_count(u) > 0));
  // Here a value other than zero means failure, unlike launch_ready below, where it means yes.
  if (cb->submit_settings && cb->submit_settings(u, &m->settings)) {
    set_status("Could not start lobby (need at least two players, or server rejected start).");
    return;
  }
  // Cleared before np_try_launch, which may write its own "Cannot start" text.
  g_np.status[0] = 0;
  if (cb->launch_ready && cb->launch_ready(u))
    np_try_launch(m);
  else
    set_status("Starting match\u2026");
}

// The room's state is reset even without callbacks. Dropping both dialog requests keeps them from
// opening after the room is gone, and zero seats mark that no room is open.
void np_leave_room(LauncherModel *m) {
  const VorlinLauncherCNetplayCallbacks *cb = np_callbacks(m);
  if (cb && cb->leave_lobby) cb->leave_lobby(cb->user_data);
  g_np.lan_session = false;
  g_np.want_lobby_settings = g_np.want_lobby_mods = false;
  g_np.room_max_players = 0;
}
