// The session entry points: this build has no transport, so every answer
// means "no session".
#include "core/hle/netplay.h"

// Gives fixed answers for a session that can't begin: start fails with -1 and no state is kept, so
// the calls may come in any order.
extern "C" int psx_netplay_start(const PsxNetplayConfig *) { return -1; }
extern "C" int psx_netplay_active(void) { return 0; }
extern "C" int psx_netplay_is_host(void) { return 0; }
extern "C" int psx_netplay_is_running(void) { return 0; }
extern "C" int psx_netplay_is_resimulating(void) { return 0; }
extern "C" int psx_netplay_rollback_mode(void) { return 0; }
// The same delay that netplay.h gives for the default configuration, although no session runs.
extern "C" int psx_netplay_input_delay(void) { return 2; }
extern "C" int psx_netplay_local_slot(void) { return -1; }
extern "C" int psx_netplay_poll_admit(void) { return 1; }
extern "C" const char *psx_netplay_transport_name(void) { return "none"; }
extern "C" void psx_netplay_shutdown(void) {}

extern "C" int psx_netplay_live_pad_buttons(u16 *out) {
  if (out) *out = 0xFFFF;
  return 0;
}
