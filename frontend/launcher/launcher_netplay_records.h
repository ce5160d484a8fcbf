// Public header of frontend/launcher.
// The netplay service's table of callbacks and the records it fills for
// the launcher's Netplay view and lobby room. The launcher reads the first
// 67 pointer-sized slots; a null slot means the operation is not offered.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include "frontend/launcher/launcher.h"

#ifdef __cplusplus
extern "C" {
#endif

// Gives the launcher and the netplay service one table of functions and the plain records to
// exchange through it. Lobbies, members and mods are read as a count followed by get-by-index
// calls that write into a record the caller provides. Each function takes an opaque pointer first,
// and the table's own first slot holds one. For a match, launch_info_get fills the same request
// record that the settings block embeds. Slots are found by position, so their order is part of
// the contract.
typedef struct VorlinLauncherCNetplayLobby {
  char id[40]; // a lobby id, or "lan:" and an address
  char name[64];
  char game[96];
  int32_t players;
  int32_t max_players;
  int32_t locked;
  int32_t latency_ms; // negative when not measured
  int32_t kind;       // 1: two linked consoles
} VorlinLauncherCNetplayLobby;

typedef struct VorlinLauncherCNetplayMember {
  int32_t seat;  // 0-7
  char name[64]; // empty: the seat is free
  int32_t mods_ready;
  int32_t is_host;
  int32_t latency_ms;
  int32_t is_self;
  int32_t bios_known;
  int32_t has_proprietary_bios;
  int32_t uses_reduzere;
} VorlinLauncherCNetplayMember;

typedef struct VorlinLauncherCNetplayAddress {
  char address[64];
  char label[64]; // the network interface
} VorlinLauncherCNetplayAddress;

// Its 300 bytes are not among the sizes asserted below, so a layout change here has to be matched
// by hand in whatever fills the record.
typedef struct VorlinLauncherCNetplayLobbyMod {
  char id[96];
  char version[32];
  char name[64];
  int32_t installed;
  char status[96];
  int32_t built_in;
  int32_t reserved;
} VorlinLauncherCNetplayLobbyMod;

// What the Host Lobby dialog asks the service to create.
typedef struct VorlinLauncherCNetplayLobbySettings {
  // These are borrowed pointers, so the strings and the settings block must stay valid at least
  // until create_lobby returns.
  const char *name;
  const char *endpoint;
  const char *password;
  const VorlinLauncherCSettings *settings;
  int32_t lan_only;
  int32_t max_players;
} VorlinLauncherCNetplayLobbySettings;

typedef struct VorlinLauncherCNetplayCallbacks {
  void *user_data;
  const char *(*lobby_url_get)(void *u);
  void (*lobby_url_set)(void *u, const char *url);
  void (*connect)(void *u);
  int (*is_connected)(void *u);
  void (*pump)(void *u);
  void (*set_player_name)(void *u, const char *name);
  const char *(*player_name_get)(void *u);
  void (*refresh_lobbies)(void *u);
  int (*lobby_count)(void *u);
  int (*lobby_get)(void *u, int index, VorlinLauncherCNetplayLobby *out);
  int (*local_address_default)(void *u, char *out, size_t size);
  int (*public_address_get)(void *u, char *out, size_t size);
  int (*create_lobby)(void *u, const VorlinLauncherCNetplayLobbySettings *lobby);
  int (*join_lobby)(void *u, const VorlinLauncherCNetplayLobby *lobby, const char *password,
                    const char *bind);
  void (*leave_lobby)(void *u);
  int (*in_lobby)(void *u);
  int (*is_host)(void *u);
  int (*member_count)(void *u);
  int (*member_get)(void *u, int index, VorlinLauncherCNetplayMember *out);
  void (*move_member)(void *u, int from, int to);
  // The number is the slot counted from user_data as 0. The placeholder keeps set_ready at slot
  // 23; without it each later function would sit one slot early and a launcher built for this
  // layout would call the wrong one.
  void *reserved_21;
  void *reserved_22;
  void (*set_ready)(void *u, int ready);
  int (*submit_settings)(void *u, const VorlinLauncherCSettings *settings);
  int (*launch_ready)(void *u);
  void (*launch_accepted)(void *u);
  int (*launch_info_get)(void *u, VorlinLauncherCNetplayRequest *out);
  int (*local_address_get)(void *u, int index, VorlinLauncherCNetplayAddress *out);
  void (*kick)(void *u, int seat);
  const char *(*last_error)(void *u);
  void (*clear_error)(void *u);
  int (*input_delay_get)(void *u);
  void (*input_delay_set)(void *u, int frames, int requested);
  int (*online_flag_get)(void *u);
  void *reserved_35;
  int (*max_players_get)(void *u);
  int (*forced_relay_get)(void *u);
  void *reserved_38;
  int (*rollback_enabled_get)(void *u);
  void (*rollback_enabled_set)(void *u, int on);
  int (*input_prediction_get)(void *u);
  void (*input_prediction_set)(void *u, int frames, int requested);
  int (*multitap_analog_get)(void *u);
  void (*multitap_analog_set)(void *u, int on);
  int (*is_connecting)(void *u);
  // Four slots, 46 to 49, so download_cancel is slot 50.
  void *reserved_46_49[4];
  void (*download_cancel)(void *u);
  int (*download_progress)(void *u);
  int (*transfer_error_get)(void *u, char *out, size_t size);
  int (*lobby_kinds_supported)(void *u);
  int (*lobby_kind_get)(void *u);
  void (*lobby_kind_set)(void *u, int kind);
  void (*lobby_mods_changed)(void *u);
  int (*lobby_mod_count)(void *u);
  int (*lobby_mod_get)(void *u, int index, VorlinLauncherCNetplayLobbyMod *out);
  int (*missing_mod_count)(void *u);
  int (*download_start)(void *u);
  int (*request_seat)(void *u, int seat);
  int (*request_swap)(void *u, int seat);
  // No size comes with the buffer; by its parameter name it holds 64 bytes, as a member's name
  // does.
  int (*swap_request_get)(void *u, char *name64, int *seat);
  void (*swap_answer)(void *u, int accept);
  int (*swap_result)(void *u);
  void (*swap_result_clear)(void *u);
} VorlinLauncherCNetplayCallbacks;

#ifdef __cplusplus
// Three strings of 40, 64 and 96 bytes and five four-byte numbers: 200 + 20.
static_assert(sizeof(VorlinLauncherCNetplayLobby) == 220, "lobby record is 220 bytes");
// Counting in pointer sizes lets this hold for 4-byte and 8-byte pointers, at 268 and 536 bytes.
// It counts slots but cannot tell when two have changed places.
static_assert(sizeof(VorlinLauncherCNetplayCallbacks) == 67 * sizeof(void *), "67 slots");
}
#endif
