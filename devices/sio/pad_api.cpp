// What the front end feeds the pads and reads back, and their reset states.
#include <string.h>

#include "devices/sio/sio.h"
#include "devices/sio/pad.h"
#include "devices/sio/pad_state.h"
#include "devices/sio/sio_state.h"

// Holds both pads and the exchange state in g_pad, which the setters here write for the front end
// and the pad protocol reads byte by byte. Every port number goes through pad_at, so for a port
// other than 0 or 1 a setter does nothing and a getter returns a neutral value. Mode changes come
// in two forms: one takes effect at once, the other waits in type_req for the next address byte.
static constexpr PadRecord kFreshPad = {
    .buttons = 0xFFFF,
    .stick = {0x80, 0x80, 0x80, 0x80},
    .analog = 0,
    .type_req = -1,
    .in_config = 0,
    .mode_locked = 0,
    .supports_config = 1,
    .rumble_small = 0,
    .rumble_large = 0,
    .rumble_map = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF},
};

PadSide g_pad = {.connected = 0, .pads = {kFreshPad, kFreshPad}, .x = {}};
u32 g_pad_legacy_cfg;
u32 sio_multitap_analog_hack;

static PadRecord *pad_at(int port) { return port == 0 || port == 1 ? &g_pad.pads[port] : nullptr; }

// Leaves the reply bytes and active_logical alone; callers that need those reset do it themselves.
void pad_reset_exchange(void) {
  g_pad.x.state = 0;
  g_pad.x.response_len = 0;
  g_pad.x.response_idx = 0;
  g_pad.x.current_cmd = 0;
}

void pad_init(void) {
  g_pad.connected = 0;
  g_pad.pads[0] = g_pad.pads[1] = kFreshPad;
  pad_reset_exchange();
  g_pad.x.active_logical = 0;
}

// Ignores its argument: both pads become fresh and plugged in (3 sets bits 0 and 1), and the port
// lets go of a pad it had selected.
void sio_netplay_canonicalize_session_pads(int) {
  pad_reset_exchange();
  memset(g_pad.x.response, 0, sizeof g_pad.x.response);
  g_pad.x.active_logical = 0;
  g_sio.selected_slot = 0;
  if (g_sio.active_device == SIO_DEV_PAD) g_sio.active_device = SIO_DEV_NONE;
  g_pad.pads[0] = g_pad.pads[1] = kFreshPad;
  g_pad.connected = 3;
}

void psx_netplay_release_pads(void) { sio_netplay_canonicalize_session_pads(2); }

void sio_set_pad_connected(int port, int connected) {
  PadRecord *p = pad_at(port);
  if (!p) return;
  if (connected) {
    g_pad.connected |= (u8)(1u << port);
  } else {
    g_pad.connected &= (u8)~(1u << port);
    // An unplugged pad must not leave a motor running; buttons, sticks and mode survive until it
    // is plugged in again.
    p->rumble_small = p->rumble_large = 0;
  }
}

void sio_connect_pad(int port) {
  if (pad_at(port)) g_pad.connected |= (u8)(1u << port);
}

int sio_get_pad_connected(int port) { return pad_at(port) && (g_pad.connected >> port & 1u) ? 1 : 0; }

void sio_set_pad_state_slot(int port, u16 buttons) {
  if (PadRecord *p = pad_at(port)) p->buttons = buttons;
}

void sio_set_pad_state(u16 buttons) { g_pad.pads[0].buttons = buttons; }

u16 sio_get_pad_buttons(void) { return g_pad.pads[0].buttons; }

s16 sio_get_pad_buttons_slot(int port) {
  const PadRecord *p = pad_at(port);
  // As a 16-bit pattern -1 is 0xFFFF, so an invalid port reads as nothing pressed.
  return p ? (s16)p->buttons : (s16)-1;
}

void sio_set_pad_sticks(int port, u8 lx, u8 ly, u8 rx, u8 ry) {
  PadRecord *p = pad_at(port);
  if (!p) return;
  p->stick[0] = lx;
  p->stick[1] = ly;
  p->stick[2] = rx;
  p->stick[3] = ry;
}

void sio_get_pad_sticks(int port, u8 out[4]) {
  if (!out) return;
  const PadRecord *p = pad_at(port);
  for (int i = 0; i < 4; ++i) out[i] = p ? p->stick[i] : 0x80;
}

void sio_set_pad_analog(int port, int analog, u8 lx, u8 ly, u8 rx, u8 ry) {
  PadRecord *p = pad_at(port);
  if (!p) return;
  p->analog = analog ? 1 : 0;
  // Cancels a waiting request, which would otherwise override this mode at the next address byte.
  p->type_req = -1;
  sio_set_pad_sticks(port, lx, ly, rx, ry);
}

void sio_request_pad_type(int port, int analog) {
  PadRecord *p = pad_at(port);
  if (!p) return;
  u8 wanted = analog ? 1 : 0;
  // Asking for the current mode withdraws an earlier request: a digital pad with analog waiting,
  // asked for digital, ends at -1 and stays digital.
  p->type_req = p->analog == wanted ? (s8)-1 : (s8)wanted;
}

int sio_get_pad_analog(int port) {
  const PadRecord *p = pad_at(port);
  return p ? p->analog : 0;
}

void sio_set_pad_config_capable(int port, int capable) {
  PadRecord *p = pad_at(port);
  if (!p) return;
  p->supports_config = capable ? 1 : 0;
  if (!capable) {
    // Without configuration support command 0x43 is refused, so a pad left in this mode could not
    // be taken out by the guest.
    p->in_config = 0;
    p->rumble_small = p->rumble_large = 0;
  }
}

u8 sio_get_pad_rumble(int port, u8 *small_motor, u8 *large_motor) {
  const PadRecord *p = sio_get_pad_connected(port) ? pad_at(port) : nullptr;
  u8 s = p ? p->rumble_small : 0;
  if (small_motor) *small_motor = s;
  if (large_motor) *large_motor = p ? p->rumble_large : 0;
  return s;
}

void sio_set_legacy_cfg(int on) {
  g_pad_legacy_cfg = on ? 1 : 0;
  // In legacy mode the parameter of 0x43 is ignored, so a pad still in configuration mode would be
  // stuck there.
  g_pad.pads[0].in_config = g_pad.pads[1].in_config = 0;
}

int sio_get_legacy_cfg(void) { return (int)g_pad_legacy_cfg; }

int sio_set_multitap_analog(int on) {
  sio_multitap_analog_hack = on ? 1 : 0;
  return (int)sio_multitap_analog_hack;
}

int sio_get_multitap_analog(void) { return (int)sio_multitap_analog_hack; }

// No multitap is emulated.
void sio_set_multitap(int) {}
void sio_set_multitap_port(int) {}
int sio_get_multitap(void) { return 0; }
int sio_get_multitap_port(void) { return 0; }
int sio_pad_on_multitap(int) { return 0; }
