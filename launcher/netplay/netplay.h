// The launcher's side of a netplay session: the Netplay view's state and
// the steps it takes through the service's callbacks (connect, host
// addresses, errors, join, launch, the network settings file). Nothing here
// runs without callbacks.
#pragma once

#include <cstdio>

#include "frontend/launcher/launcher_netplay_records.h"
#include "launcher/model/model.h"
#include "platform/text/text.h"

struct NetplayState {
  char lobby_url[256];
  char name_edit[64];
  char host_ip[64];
  char preferred_ip[64];
  char host_password[64];
  VorlinLauncherCNetplayAddress addresses[8];
  int address_count;
  bool lan_only;
  bool connect_requested;
  int selected_lobby;
  char status[160];
  char host_create_status[160];
  char join_password[64];
  char direct_port[16];
  char direct_password[64];
  char lobby_address[96];
  bool lan_session;
  int room_max_players;
  bool want_player_name, want_network_settings, want_host_lobby, want_join_lobby, want_join_direct;
  bool network_settings_loaded;
  int input_delay, input_prediction;
  bool rollback, forced_relay, manual_delay, manual_prediction, online_flag;
  bool want_lobby_settings, want_lobby_mods;
  bool public_ip_fetched;
  bool started;
  char public_ip[64];
};

extern NetplayState g_np;

enum { kNpDefaultPort = 7777 };
extern const char *const kNpNetworkSettingsPath;

// Copies text into a fixed field, cut to fit.
template <size_t N> void np_copy(char (&dst)[N], const char *src) { psx_copy_text(dst, N, src); }

// The callbacks when netplay is on, else null.
const VorlinLauncherCNetplayCallbacks *np_callbacks(const LauncherModel *m);
// The view's state at start, from the model.
void np_state_init(const LauncherModel *m);
// The state at the launcher's start; a host that asks for it and is already
// in a lobby opens the Netplay view on that lobby.
void np_start(LauncherModel *m);
// Sends the player name, connects when not connected and asks for lobbies.
void np_reconnect(LauncherModel *m);
void np_refresh_host_ip(LauncherModel *m);
void np_ingest_last_error(LauncherModel *m, const VorlinLauncherCNetplayCallbacks *cb);
void np_join_selected(LauncherModel *m);
void np_try_launch(LauncherModel *m);
// Joins the selected locked lobby with the Join Lobby dialog's password.
bool np_join_locked(LauncherModel *m);
// The Host Lobby dialog's Create; true when the lobby was created.
bool np_create_lobby(LauncherModel *m);
// Joins the address of the Join Direct dialog; true when joined.
bool np_join_direct(LauncherModel *m);
// The host's Play in the room: the room settings (the delay and prediction
// derived from the highest peer latency unless set by hand), ready, and the
// settings block for the match.
void np_room_start(LauncherModel *m, int highest_latency_ms);
// Leaves the lobby and forgets the room.
void np_leave_room(LauncherModel *m);

// Reads and writes "saves/netplay/network settings" (relative to the
// working folder); the write replaces the file in one step or not at all.
void np_load_network_settings(LauncherModel *m);
bool np_save_network_settings(const LauncherModel *m);
