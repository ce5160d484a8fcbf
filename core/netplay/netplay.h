// Netplay entry points. This build has no transport: the configuration is
// real (defaults, environment, printing), every session query answers "no
// session", and starting one fails. Nothing here opens a socket.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

#define PSX_NET_ADDR_CHARS 64

typedef struct PsxNetplayConfig {
  int enabled;
  int slot;
  int slot_count;
  int launcher_count;
  int launcher_mask;
  int input_player;
  int input_delay;
  int prediction;
  int relay;
  int force_relay;
  int transport; // 0 none, 1 ICE, 2 LAN
  int mode;      // 0 delay, 1 rollback
  u32 session_id;
  char bind[PSX_NET_ADDR_CHARS];
  char peer[PSX_NET_ADDR_CHARS];
} PsxNetplayConfig;

// One pad sample as netplay exchanges it.
typedef struct PsxNetPad {
  u16 buttons; // active low
  u8 axes[4];
  u8 analog;
  u8 valid;
} PsxNetPad;

// Disabled, two slots, input delay 2, prediction 4, session 1,
// bind "0.0.0.0:7777". Null is ignored.
void psx_netplay_config_defaults(PsxNetplayConfig *cfg);
// The PSX_NETPLAY and PSX_NET_ environment overrides. Null is ignored.
void psx_netplay_apply_env(PsxNetplayConfig *cfg);
// -1: this build has no netplay transport.
int psx_netplay_start(const PsxNetplayConfig *cfg);
// Valid = 1; axes within the centre dead zone become 128, and all four do
// on a digital pad.
void psx_netplay_normalize_pad(PsxNetPad *pad);
// The address a listener would bind for `bind`: a wildcard host is narrowed
// to loopback, since this build never accepts remote peers. Returns 0, or
// -1 when `out` is null or too small.
int psx_netplay_listen_address(const char *bind, char *out, size_t size);

// Session queries: no session exists, so each answers 0 except these:
// admission is granted at once (1), the input delay is 2 frames, the local
// slot -1, the liveness time-out 1500 ms and the transport "none".
int psx_netplay_active(void);
int psx_netplay_is_host(void);
int psx_netplay_is_running(void);
int psx_netplay_is_resimulating(void);
int psx_netplay_rollback_mode(void);
int psx_netplay_ice_failed(void);
int psx_netplay_input_player(void);
u32 psx_netplay_sim_tick(void);
int psx_netplay_cd_bisect_active(void);
int psx_netplay_needs_local_sample(void);
int psx_netplay_input_desync(void);
int psx_netplay_peer_disconnected(void);
int psx_netplay_request_save(void);
int psx_netplay_request_load(void);
int psx_netplay_in_load_barrier(void);
int psx_netplay_consume_load_apply_failed(void);
int psx_netplay_remote_lead(void);
int psx_netplay_catchup_budget(void);
u32 psx_netplay_resolved_through(void);
u32 psx_netplay_hash_confirm_through(void);
int psx_netplay_input_delay(void);
int psx_netplay_local_slot(void);
int psx_netplay_poll_admit(void);
int psx_netplay_running_liveness_timeout_ms(void);
const char *psx_netplay_transport_name(void);
// Buttons 0xFFFF (nothing pressed) into *out when given; returns 0.
int psx_netplay_live_pad_buttons(u16 *out);

// Session steps with nothing to do without a session.
void psx_netplay_diag_tick(void);
void psx_netplay_shutdown(void);
void psx_netplay_cold_reset(void);
void psx_netplay_stage_local(const PsxNetPad *pad);
void psx_netplay_pad_trace_dev(int slot, u16 buttons);
void psx_netplay_on_rb_snap_loaded(u32 frame);
void psx_netplay_hc_fork_recovery_restart(void);
void psx_netplay_hc_fork_recovery_clear(void);
void psx_netplay_cd_bisect_arm(u32 frame);
void psx_netplay_touch_peer_liveness(void);
void psx_netplay_bind_guest_saves(void);
void psx_netplay_pump(void);
void psx_netplay_finish_frame(void);
void psx_netplay_catchup_consume_frame(void);
void psx_netplay_wait_recv(u32 timeout_ms);
void psx_netplay_bind_cpu(CPUState *cpu);
void psx_netplay_poll_snap(void);

// The diagnostics' view of a session that does not exist: "off" into buf
// (cut to size; the wait info needs room for two bytes), 0 into *a and *b
// when given. The snapshot returns 0.
int psx_netplay_diag_snapshot(char *buf, size_t size, int *a, int *b);
void psx_netplay_admit_wait_info(char *buf, size_t size, int *a, int *b);

PSX_EXTERN_C_END

// The rest of core/netplay that other folders use comes through this header;
// below, so those parts may use the declarations above.
#include "core/netplay/lobby.h"
