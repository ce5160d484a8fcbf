// The session entry points: this build has no transport, so every answer
// means "no session".
#include "core/netplay/netplay.h"

#include <string.h>

// Gives the fixed answers of a program with no netplay session. Nothing is stored between calls,
// so the session steps may be called at any time, in any order, without changing a later answer.
// The few functions that take output pointers accept null for them and fill in neutral values, so
// callers need no separate path for the missing session.
extern "C" int psx_netplay_start(const PsxNetplayConfig *) { return -1; }
extern "C" int psx_netplay_active(void) { return 0; }
extern "C" int psx_netplay_is_host(void) { return 0; }
extern "C" int psx_netplay_is_running(void) { return 0; }
extern "C" int psx_netplay_is_resimulating(void) { return 0; }
extern "C" int psx_netplay_rollback_mode(void) { return 0; }
extern "C" int psx_netplay_ice_failed(void) { return 0; }
extern "C" int psx_netplay_input_player(void) { return 0; }
extern "C" u32 psx_netplay_sim_tick(void) { return 0; }
extern "C" int psx_netplay_cd_bisect_active(void) { return 0; }
extern "C" int psx_netplay_needs_local_sample(void) { return 0; }
extern "C" int psx_netplay_input_desync(void) { return 0; }
extern "C" int psx_netplay_peer_disconnected(void) { return 0; }
extern "C" int psx_netplay_request_save(void) { return 0; }
extern "C" int psx_netplay_request_load(void) { return 0; }
extern "C" int psx_netplay_in_load_barrier(void) { return 0; }
extern "C" int psx_netplay_consume_load_apply_failed(void) { return 0; }
extern "C" int psx_netplay_remote_lead(void) { return 0; }
extern "C" int psx_netplay_catchup_budget(void) { return 0; }
extern "C" u32 psx_netplay_resolved_through(void) { return 0; }
extern "C" u32 psx_netplay_hash_confirm_through(void) { return 0; }
// A constant that does not follow the configuration: it equals the default delay of 2, but an
// override from the environment does not show here.
extern "C" int psx_netplay_input_delay(void) { return 2; }
// Slot 0 is a real slot, so the absence of one has to be negative.
extern "C" int psx_netplay_local_slot(void) { return -1; }
// Non-zero on the first poll, so a loop that waits for admission ends at once.
extern "C" int psx_netplay_poll_admit(void) { return 1; }
extern "C" int psx_netplay_running_liveness_timeout_ms(void) { return 1500; }
extern "C" const char *psx_netplay_transport_name(void) { return "none"; }

// Buttons are active low, so all sixteen bits set means that none is held.
extern "C" int psx_netplay_live_pad_buttons(u16 *out) {
  if (out) *out = 0xFFFF;
  return 0;
}

extern "C" void psx_netplay_diag_tick(void) {}
extern "C" void psx_netplay_shutdown(void) {}
extern "C" void psx_netplay_cold_reset(void) {}
extern "C" void psx_netplay_stage_local(const PsxNetPad *) {}
extern "C" void psx_netplay_pad_trace_dev(int, u16) {}
extern "C" void psx_netplay_on_rb_snap_loaded(u32) {}
extern "C" void psx_netplay_hc_fork_recovery_restart(void) {}
extern "C" void psx_netplay_hc_fork_recovery_clear(void) {}
extern "C" void psx_netplay_cd_bisect_arm(u32) {}
extern "C" void psx_netplay_touch_peer_liveness(void) {}
extern "C" void psx_netplay_bind_guest_saves(void) {}
extern "C" void psx_netplay_pump(void) {}
extern "C" void psx_netplay_finish_frame(void) {}
extern "C" void psx_netplay_catchup_consume_frame(void) {}
extern "C" void psx_netplay_wait_recv(u32) {}
extern "C" void psx_netplay_bind_cpu(CPUState *) {}
extern "C" void psx_netplay_poll_snap(void) {}

extern "C" int psx_netplay_diag_snapshot(char *buf, size_t size, int *a, int *b) {
  if (buf && size) {
    // strncpy also fills the rest with zeros up to size - 1, so size must not exceed the real
    // buffer. It writes no zero when the text is cut, hence the next line: size 3 gives "of", size
    // 1 an empty string.
    strncpy(buf, "off", size - 1);
    buf[size - 1] = 0;
  }
  if (a) *a = 0;
  if (b) *b = 0;
  return 0;
}

extern "C" void psx_netplay_admit_wait_info(char *buf, size_t size, int *a, int *b) {
  // Unlike the snapshot above, a one-byte buffer is left untouched here, not even terminated.
  if (buf && size >= 2) {
    strncpy(buf, "off", size - 1);
    buf[size - 1] = 0;
  }
  if (a) *a = 0;
  if (b) *b = 0;
}
