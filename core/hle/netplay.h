// Netplay entry points. This build has no transport: the configuration is
// real (defaults, environment, printing), every session query answers "no
// session", and starting one fails. Nothing here opens a socket.
#pragma once

#include "core/cpu/psx_types.h"

PSX_EXTERN_C_BEGIN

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

int psx_netplay_active(void);
int psx_netplay_is_host(void);
int psx_netplay_is_running(void);
int psx_netplay_is_resimulating(void);
int psx_netplay_rollback_mode(void);
int psx_netplay_input_delay(void);
int psx_netplay_local_slot(void);
int psx_netplay_poll_admit(void);
const char *psx_netplay_transport_name(void);
// Buttons 0xFFFF (nothing pressed) into *out when given; returns 0.
int psx_netplay_live_pad_buttons(u16 *out);
void psx_netplay_shutdown(void);

PSX_EXTERN_C_END
