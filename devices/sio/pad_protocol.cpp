// A digital or analog pad with two rumble motors answering its exchanges:
// address, command, then the reply stream with the command's parameters.
#include <string.h>

#include "devices/sio/pad.h"
#include "devices/sio/pad_state.h"
#include "devices/sio/sio_state.h"

// Runs a pad exchange as a small state machine: pad_process_byte hands each byte to the address,
// command or reply step according to g_pad.x.state. The command byte selects the whole reply in
// advance, and each later byte both delivers a parameter and fetches the next reply byte. A
// refusal or the last reply byte goes out without an acknowledge and returns the state to 0.
static const u8 kReply46[8] = {0xF3, 0x5A, 0x00, 0x00, 0x01, 0x02, 0x00, 0x0A};
static const u8 kReply47[8] = {0xF3, 0x5A, 0x00, 0x00, 0x02, 0x00, 0x01, 0x00};
static const u8 kReply4C[8] = {0xF3, 0x5A, 0x00, 0x00, 0x00, 0x04, 0x00, 0x00};
static const u8 kReplyEmpty[8] = {0xF3, 0x5A, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};

static void reply(u8 byte, int ack) {
  g_sio.rx_data = byte;
  g_sio.stat |= SIO_STAT_REPLY;
  if (ack) g_sio.stat |= SIO_STAT_ACK;
}

static void refuse(void) {
  pad_reset_exchange();
  reply(0xFF, 0);
}

static int pad_present(s32 p) { return (p == 0 || p == 1) && (g_pad.connected >> p & 1u); }

static void set_reply(const u8 *bytes, u8 len) {
  memcpy(g_pad.x.response, bytes, len);
  g_pad.x.response_len = len;
}

static void set_poll_reply(const PadRecord &pad, u8 id) {
  // Buttons go out low byte first, then the right stick before the left, unlike the order in the
  // record. Id 0x41 stops after the buttons, at 4 bytes.
  const u8 bytes[8] = {id,           0x5A,         (u8)pad.buttons, (u8)(pad.buttons >> 8),
                       pad.stick[2], pad.stick[3], pad.stick[0],    pad.stick[1]};
  set_reply(bytes, id == 0x41 ? 4 : 8);
}

static void address_byte(u8 byte) {
  // Waiting mode requests of both pads are taken up here, whichever device the byte addresses, so
  // the mode cannot change in the middle of a reply. A locked or configuring pad keeps its request
  // waiting.
  for (PadRecord &pad : g_pad.pads) {
    if (pad.type_req != -1 && !pad.in_config && !pad.mode_locked) {
      pad.analog = (u8)pad.type_req;
      pad.type_req = -1;
    }
  }
  if (byte == 0x01 && pad_present(g_sio.selected_slot)) {
    g_pad.x.active_logical = g_sio.selected_slot;
    g_pad.x.state = 1;
    reply(0xFF, 1);
  } else {
    reply(0xFF, 0);
  }
}

// Chooses the reply of a command; 0 when the pad refuses it.
static int choose_reply(const PadRecord &pad, u8 cmd) {
  u8 id = pad.in_config ? 0xF3 : pad.analog ? 0x73 : 0x41;
  if (cmd == 0x42) {
    set_poll_reply(pad, id);
    return 1;
  }
  if (!pad.supports_config) return 0;
  if (cmd == 0x43) {
    // Outside configuration mode 0x43 answers like a poll; the mode itself changes only when its
    // parameter arrives, after this reply is chosen.
    if (!g_pad_legacy_cfg && !pad.in_config)
      set_poll_reply(pad, id);
    else
      set_reply(kReplyEmpty, 8);
    return 1;
  }
  if (!g_pad_legacy_cfg && !pad.in_config) return 0;
  u8 reply45[8] = {0xF3, 0x5A, 0x03, pad.analog, 0x01, 0x02, 0x01, 0x00};
  u8 reply4d[8] = {0xF3, 0x5A};
  // Copied before the parameters arrive, so 0x4D returns the previous map while the new one is
  // written.
  if (!g_pad_legacy_cfg) memcpy(reply4d + 2, pad.rumble_map, 6);
  switch (cmd) {
  case 0x45: set_reply(reply45, 8); return 1;
  case 0x46: set_reply(kReply46, 8); return 1;
  case 0x47: set_reply(kReply47, 8); return 1;
  case 0x4C: set_reply(kReply4C, 8); return 1;
  case 0x4D: set_reply(reply4d, 8); return 1;
  case 0x44:
  case 0x4F:
    if (g_pad_legacy_cfg) return 0;
    set_reply(kReplyEmpty, 8);
    return 1;
  default: return 0;
  }
}

static void command_byte(u8 cmd) {
  g_pad.x.current_cmd = cmd;
  // Reply byte 0 is sent by this step, so the stream continues at 1.
  g_pad.x.response_idx = 1;
  s32 p = g_pad.x.active_logical;
  if (!pad_present(p) || !choose_reply(g_pad.pads[p], cmd)) {
    refuse();
    return;
  }
  g_pad.x.state = 2;
  reply(g_pad.x.response[0], 1);
}

// A parameter byte at position i of the reply stream, before its reply.
static void apply_parameter(u8 byte, int i) {
  s32 p = g_pad.x.active_logical >= 0 ? g_pad.x.active_logical : g_sio.selected_slot;
  if (p != 0 && p != 1) return;
  PadRecord &pad = g_pad.pads[p];
  // The mode commands need a pad that was really addressed, not the fallback slot, and have no
  // effect in legacy mode.
  int mode_params = g_pad.x.active_logical >= 0 && !g_pad_legacy_cfg;
  switch (g_pad.x.current_cmd) {
  case 0x42:
    if (i >= 0 && i < 6) {
      if (pad.rumble_map[i] == 0x00) pad.rumble_small = byte;
      if (pad.rumble_map[i] == 0x01) pad.rumble_large = byte;
    }
    break;
  case 0x4D:
    if (i >= 0 && i < 6) pad.rumble_map[i] = byte;
    break;
  case 0x43:
    if (i == 0 && mode_params) pad.in_config = byte == 0x01;
    break;
  case 0x44:
    if (i == 0 && mode_params) {
      pad.analog = byte == 0x01;
      pad.type_req = -1;
    } else if (i == 1 && mode_params) {
      if (byte == 0x02) pad.mode_locked = 0;
      if (byte == 0x03) pad.mode_locked = 1;
    }
    break;
  default: break;
  }
}

static void stream_byte(u8 byte) {
  // The byte after the command arrives at index 1 and gives position -1, which no command uses;
  // the next one, at index 2, is parameter 0.
  apply_parameter(byte, (int)g_pad.x.response_idx - 2);
  if (g_pad.x.response_idx >= g_pad.x.response_len) {
    refuse();
    return;
  }
  // Masked: the reply buffer holds eight bytes whatever a restored length says.
  u8 out = g_pad.x.response[g_pad.x.response_idx & 7u];
  g_pad.x.response_idx++;
  // For a 4-byte reply, index 3 becomes 4 here, so the fourth byte goes out unacknowledged and
  // ends the exchange.
  if (g_pad.x.response_idx < g_pad.x.response_len) {
    reply(out, 1);
  } else {
    g_pad.x.state = 0;
    reply(out, 0);
  }
}

void pad_process_byte(u8 byte) {
  switch (g_pad.x.state) {
  case 0: address_byte(byte); break;
  case 1: command_byte(byte); break;
  default: stream_byte(byte); break;
  }
}
