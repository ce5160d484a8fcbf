// Private to core/netplay; include netplay.h.
// The online lobby that would find a netplay partner. This build has no
// lobby client: every operation answers "not connected" and nothing opens a
// connection.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define PSX_LOBBY_TEXT_CHARS 64

// What a lobby would hand out; all zero without one.
typedef struct PsxLobbyJoinInfo {
  char code[PSX_LOBBY_TEXT_CHARS];
  char host[PSX_LOBBY_TEXT_CHARS];
  int slot;
} PsxLobbyJoinInfo;
typedef struct PsxLobbyMatchCaps {
  int max_slots;
  int input_delay;
  int rollback;
} PsxLobbyMatchCaps;
typedef struct PsxLobbyTurnCredentials {
  char url[PSX_LOBBY_TEXT_CHARS];
  char user[PSX_LOBBY_TEXT_CHARS];
  char secret[PSX_LOBBY_TEXT_CHARS];
} PsxLobbyTurnCredentials;
typedef struct PsxLobbyBiosOffer {
  u32 size;
  u32 crc32;
  int offered;
} PsxLobbyBiosOffer;

// PSX_NET_LOBBY_URL when set, else the public lobby's WebSocket address.
const char *psx_lobby_default_url(void);
// -1 when buf is null or shorter than 9 bytes; else the session's BIOS name
// into buf and 0.
int psx_lobby_settle_session_bios(char *buf, size_t size);

// Queries: 0 (not connected, nothing listed).
int psx_lobby_connected(void);
int psx_lobby_connecting(void);
int psx_lobby_list_count(void);
int psx_lobby_list_get(int index, PsxLobbyJoinInfo *out);
int psx_lobby_in_lobby(void);
int psx_lobby_is_host(void);
int psx_lobby_member_count(void);
int psx_lobby_member_get(int index, PsxLobbyJoinInfo *out);
int psx_lobby_member_is_host(int index);
int psx_lobby_poll_signal(char *buf, size_t size);
int psx_lobby_local_ready(void);
int psx_lobby_all_ready(void);
int psx_lobby_launch_pending(void);

// Requests: -1 (no lobby to ask).
int psx_lobby_connect(const char *url);
int psx_lobby_create(const char *name);
int psx_lobby_join(const char *code);
int psx_lobby_leave(void);
int psx_lobby_kick(int index);
int psx_lobby_move_member(int index, int slot);
int psx_lobby_set_match_caps(const PsxLobbyMatchCaps *caps);
int psx_lobby_member_latency_ms(int index);
int psx_lobby_send_signal(const char *text);
int psx_lobby_request_turn_credentials(void);
int psx_lobby_set_ready(int ready);
int psx_lobby_request_start(void);

// Texts: the game version "0.1.0", the others empty.
const char *psx_lobby_game_version(void);
const char *psx_lobby_display_name(void);
const char *psx_lobby_player_id(void);
const char *psx_lobby_disc_fp(void);
const char *psx_lobby_host_player_id(void);

// Records: all zero.
PsxLobbyJoinInfo psx_lobby_join_info(void);
PsxLobbyMatchCaps psx_lobby_match_caps(void);
PsxLobbyTurnCredentials psx_lobby_turn_credentials(void);
PsxLobbyBiosOffer psx_lobby_bios_offer(void);

// Settings and steps with no lobby to reach: nothing.
void psx_lobby_disconnect(void);
void psx_lobby_set_display_name(const char *name);
void psx_lobby_pump(void);
void psx_lobby_request_list(void);
void psx_lobby_set_game_identity(const char *game_id, const char *version);
void psx_lobby_set_disc_fp(const char *fingerprint);
void psx_lobby_set_max_slots(int slots);
void psx_lobby_resume_waiting_room_rtt(void);
void psx_lobby_clear_signals(void);
void psx_lobby_set_ice_signal_accept(int accept);
void psx_lobby_set_bios_offer(const PsxLobbyBiosOffer *offer);
void psx_lobby_clear_launch_pending(void);

PSX_EXTERN_C_END
