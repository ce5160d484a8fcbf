// The lobby without a client: fixed answers, no connection.
#include "core/netplay/netplay.h"
#include "core/netplay/lobby.h"

#include "platform/env/env.h"

#include <string.h>

// Answers lobby calls with constants, apart from the default address, which may come from the
// environment, and the BIOS name, which is copied into the caller's buffer. The functions here
// share no state, so they may be called in any order, and no setter changes what a later query
// returns. A caller learns that there is no lobby from the return value alone, 0 from a query and
// -1 from a request.
extern "C" const char *psx_lobby_default_url(void) {
  // There is no public lobby server for this program: the built-in address
  // stays on this machine so no build ever talks to a host nobody vetted.
  const char *url = psx_env_value("PSX_NET_LOBBY_URL");
  // A variable set to an empty text counts as unset; the null test must come first because the
  // second test reads the text.
  return (url && *url) ? url : "ws://127.0.0.1:8765";
}

extern "C" int psx_lobby_settle_session_bios(char *buf, size_t size) {
  // A refused buffer is left as it was, so the caller must not read a name from it after -1.
  if (!buf || size < 9) return -1;
  // Eight letters and the closing zero make the nine bytes that the size test asks for; a longer
  // name needs both numbers raised.
  memcpy(buf, "reduzere", 9);
  return 0;
}

extern "C" int psx_lobby_connected(void) { return 0; }
extern "C" int psx_lobby_connecting(void) { return 0; }
extern "C" int psx_lobby_list_count(void) { return 0; }
// The record is not written, so on 0 the caller's copy still holds whatever it held before.
extern "C" int psx_lobby_list_get(int, PsxLobbyJoinInfo *) { return 0; }
extern "C" int psx_lobby_in_lobby(void) { return 0; }
extern "C" int psx_lobby_is_host(void) { return 0; }
extern "C" int psx_lobby_member_count(void) { return 0; }
extern "C" int psx_lobby_member_get(int, PsxLobbyJoinInfo *) { return 0; }
extern "C" int psx_lobby_member_is_host(int) { return 0; }
// On 0 the buffer is not even terminated, so its content must not be read as text.
extern "C" int psx_lobby_poll_signal(char *, size_t) { return 0; }
extern "C" int psx_lobby_local_ready(void) { return 0; }
extern "C" int psx_lobby_all_ready(void) { return 0; }
extern "C" int psx_lobby_launch_pending(void) { return 0; }

extern "C" int psx_lobby_connect(const char *) { return -1; }
extern "C" int psx_lobby_create(const char *) { return -1; }
extern "C" int psx_lobby_join(const char *) { return -1; }
extern "C" int psx_lobby_leave(void) { return -1; }
extern "C" int psx_lobby_kick(int) { return -1; }
extern "C" int psx_lobby_move_member(int, int) { return -1; }
extern "C" int psx_lobby_set_match_caps(const PsxLobbyMatchCaps *) { return -1; }
// Here -1 means that no latency is known; it is not a time and must not enter an average.
extern "C" int psx_lobby_member_latency_ms(int) { return -1; }
extern "C" int psx_lobby_send_signal(const char *) { return -1; }
extern "C" int psx_lobby_request_turn_credentials(void) { return -1; }
extern "C" int psx_lobby_set_ready(int) { return -1; }
extern "C" int psx_lobby_request_start(void) { return -1; }

extern "C" const char *psx_lobby_game_version(void) { return "0.1.0"; }
// An empty literal, not null, so callers can print or compare it without a test, and must not free
// it.
extern "C" const char *psx_lobby_display_name(void) { return ""; }
extern "C" const char *psx_lobby_player_id(void) { return ""; }
extern "C" const char *psx_lobby_disc_fp(void) { return ""; }
extern "C" const char *psx_lobby_host_player_id(void) { return ""; }

// The empty braces zero the whole record, which makes its code and host empty strings and its slot
// 0.
extern "C" PsxLobbyJoinInfo psx_lobby_join_info(void) { return PsxLobbyJoinInfo{}; }
extern "C" PsxLobbyMatchCaps psx_lobby_match_caps(void) { return PsxLobbyMatchCaps{}; }
extern "C" PsxLobbyTurnCredentials psx_lobby_turn_credentials(void) { return PsxLobbyTurnCredentials{}; }
extern "C" PsxLobbyBiosOffer psx_lobby_bios_offer(void) { return PsxLobbyBiosOffer{}; }

extern "C" void psx_lobby_disconnect(void) {}
extern "C" void psx_lobby_set_display_name(const char *) {}
extern "C" void psx_lobby_pump(void) {}
extern "C" void psx_lobby_request_list(void) {}
extern "C" void psx_lobby_set_game_identity(const char *, const char *) {}
extern "C" void psx_lobby_set_disc_fp(const char *) {}
extern "C" void psx_lobby_set_max_slots(int) {}
extern "C" void psx_lobby_resume_waiting_room_rtt(void) {}
extern "C" void psx_lobby_clear_signals(void) {}
extern "C" void psx_lobby_set_ice_signal_accept(int) {}
extern "C" void psx_lobby_set_bios_offer(const PsxLobbyBiosOffer *) {}
extern "C" void psx_lobby_clear_launch_pending(void) {}
