// The SIO savestate section: packed little-endian fields of the port, the
// pads' protocol state and the card transfer state, in one layout that the
// writer, the length count and the reader all walk.
#include <string.h>

#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "devices/sio/sio.h"
#include "devices/sio/memcard_state.h"
#include "devices/sio/pad_state.h"
#include "devices/sio/sio_state.h"

// The older layout stops before the rumble fields.
#define SIO_SNAP_RUMBLE_BYTES 16u

// Saves and restores the port, pad and card state by passing a SioSnap copy through one set of
// templates. The cursor type decides the direction: SnapWriter stores or counts fields, SnapReader
// overwrites them. The order of the emit calls is therefore the format itself, and changing it
// changes what writer, counter and reader agree on. A restore works on the copy and reaches the
// globals only after its checks have passed.
typedef struct SioSnap {
  SioPort sio;
  PadSide pad;
  McSide mc;
  s32 timing_active;
} SioSnap;

// Stores fields into buf, or only counts them when buf is null.
struct SnapWriter {
  u8 *buf;
  u32 pos;
  void bytes(u8 *v, u32 n) {
    if (buf) memcpy(buf + pos, v, n);
    // pos advances even without a buffer, which is how a counting pass learns the length.
    pos += n;
  }
  void u8v(u8 &v) { bytes(&v, 1); }
  void u16v(u16 &v) {
    if (buf) psx_le_put16(buf + pos, v);
    pos += 2;
  }
  void u32v(u32 &v) {
    if (buf) psx_le_put32(buf + pos, v);
    pos += 4;
  }
  bool more() const { return true; }
};

// Takes fields out of a payload whose length was checked beforehand.
struct SnapReader {
  const u8 *buf;
  u32 pos;
  u32 len;
  void bytes(u8 *v, u32 n) {
    // No bounds check here: sio_snapshot_read() accepts just two exact lengths, and more() guards
    // the part that the shorter one lacks.
    memcpy(v, buf + pos, n);
    pos += n;
  }
  void u8v(u8 &v) { v = buf[pos++]; }
  void u16v(u16 &v) {
    v = psx_le_get16(buf + pos);
    pos += 2;
  }
  void u32v(u32 &v) {
    v = psx_le_get32(buf + pos);
    pos += 4;
  }
  bool more() const { return pos < len; }
};

template <typename C> static void s32v(C &cur, s32 &v) {
  // The round trip through u serves both directions: a writer leaves u alone and v keeps its
  // value, a reader replaces u and v takes it.
  u32 u = (u32)v;
  cur.u32v(u);
  v = (s32)u;
}

template <typename C> static void sio_snap_emit_pads(C &cur, SioSnap &s) {
  for (PadRecord &p : s.pad.pads) cur.u8v(p.analog);
  cur.u8v(s.pad.connected);
  cur.u32v(s.pad.x.state);
  // A port field stored among the pad fields; its place is part of the layout.
  s32v(cur, s.sio.selected_slot);
  cur.bytes(s.pad.x.response, 8);
  cur.u8v(s.pad.x.response_len);
  cur.u8v(s.pad.x.response_idx);
  cur.u8v(s.pad.x.current_cmd);
  for (PadRecord &p : s.pad.pads) cur.u8v(p.in_config);
  for (PadRecord &p : s.pad.pads) {
    // Saved sign-extended; restored from its low byte.
    u16 req = (u16)(s16)p.type_req;
    cur.u16v(req);
    // A request of -1 is saved as 0xFFFF, and its low byte 0xFF becomes -1 again. When writing,
    // this puts back the value already there.
    p.type_req = (s8)(u8)req;
  }
}

// The transfer state and a port context share the fields after mc_slot.
template <typename C> static void sio_snap_mc_fields(C &cur, McContext &x) {
  cur.u8v(x.cmd);
  cur.u16v(x.sector);
  cur.u8v(x.msb);
  cur.u8v(x.lsb);
  cur.bytes(x.data, sizeof x.data);
  cur.u32v(x.data_idx);
  cur.u8v(x.checksum);
  cur.u8v(x.flag);
}

template <typename C> static void sio_snap_emit_mc(C &cur, SioSnap &s) {
  cur.u32v(s.mc.x.step);
  cur.u32v(s.mc.slot);
  sio_snap_mc_fields(cur, s.mc.x);
  for (McContext &ctx : s.mc.ctx) {
    cur.u32v(ctx.step);
    sio_snap_mc_fields(cur, ctx);
  }
  s32v(cur, s.sio.active_device);
}

template <typename C> static void sio_snap_emit_fsm_pace(C &cur, SioSnap &s) {
  SioPort &p = s.sio;
  // Flags take four bytes each like the other s32 fields, so this part is 14 * 4 + 2 = 58 bytes
  // long.
  s32v(cur, s.timing_active);
  s32v(cur, p.shift_active);
  cur.u8v(p.shift_byte);
  s32v(cur, p.shift_remaining);
  s32v(cur, p.tx_buffered);
  cur.u8v(p.tx_buffer);
  s32v(cur, p.shift_ack_irq_en);
  s32v(cur, p.tx_buffer_ack_irq_en);
  s32v(cur, p.pending_ack);
  s32v(cur, p.ack_remaining);
  s32v(cur, p.pending_ack_irq_en);
  s32v(cur, p.bus_owner);
  cur.u32v(p.bus_byte_index);
  s32v(cur, p.irq_pending);
  s32v(cur, p.irq_countdown);
  s32v(cur, p.ack_visible_reads);
}

// The whole section; `ends`, when given, receives the five part ends.
template <typename C> static void sio_snap_emit(C &cur, SioSnap &s, u32 *ends) {
  SioPort &p = s.sio;
  cur.u8v(p.tx_data);
  cur.u8v(p.rx_data);
  cur.u16v(p.stat);
  cur.u16v(p.mode);
  cur.u16v(p.ctrl);
  cur.u16v(p.baud);
  // The first part is two single bytes and four 16-bit words, so this end is 10.
  if (ends) ends[0] = cur.pos;
  sio_snap_emit_pads(cur, s);
  if (ends) ends[1] = cur.pos;
  sio_snap_emit_mc(cur, s);
  if (ends) ends[2] = cur.pos;
  sio_snap_emit_fsm_pace(cur, s);
  if (ends) ends[3] = cur.pos;
  cur.u8v(p.irq_pending_source);
  cur.u8v(p.irq_pending_slot);
  cur.u8v(p.irq_pending_delay);
  cur.u8v(p.irq_pending_mc_state);
  cur.u32v(p.irq_pending_byte_seq);
  // A writer always emits the rumble fields. A reader of the older layout has pos equal to len
  // here and fills in defaults, so no rumble state is left over from before the load.
  if (cur.more()) {
    for (PadRecord &pad : s.pad.pads) cur.bytes(pad.rumble_map, 6);
    for (PadRecord &pad : s.pad.pads) cur.u8v(pad.rumble_small);
    for (PadRecord &pad : s.pad.pads) cur.u8v(pad.rumble_large);
  } else {
    static const u8 kOldLayoutMap[6] = {0x00, 0x01, 0xFF, 0xFF, 0xFF, 0xFF};
    for (PadRecord &pad : s.pad.pads) {
      memcpy(pad.rumble_map, kOldLayoutMap, 6);
      pad.rumble_small = 0;
      pad.rumble_large = 0;
    }
  }
  if (ends) ends[4] = cur.pos;
}

// Copies by value, so a pass over the result cannot disturb the running port. The initializers
// must follow the member order of SioSnap.
static SioSnap live_state(void) { return SioSnap{g_sio, g_pad, g_mc, g_sio_timing_active}; }

void sio_snapshot_section_ends(u32 ends[5]) {
  SioSnap s = live_state();
  SnapWriter count{nullptr, 0};
  sio_snap_emit(count, s, ends);
}

u32 sio_snapshot_bytes(void) {
  u32 ends[5];
  sio_snapshot_section_ends(ends);
  return ends[4];
}

void sio_snapshot_write(u8 *buf) {
  // No length is passed: buf must hold sio_snapshot_bytes() bytes.
  if (!buf) return;
  SioSnap s = live_state();
  SnapWriter w{buf, 0};
  sio_snap_emit(w, s, nullptr);
}

// Indices a restored state may later use on host buffers.
static int snap_valid(const SioSnap &s) {
  // An index equal to the buffer size is accepted; anything beyond it is refused.
  if (s.mc.x.data_idx > sizeof s.mc.x.data || s.mc.slot > 1) return 0;
  for (const McContext &ctx : s.mc.ctx)
    if (ctx.data_idx > sizeof ctx.data) return 0;
  return 1;
}

int sio_snapshot_read(const u8 *buf, u32 len) {
  u32 full = sio_snapshot_bytes();
  if (!buf || (len != full && len != full - SIO_SNAP_RUMBLE_BYTES)) return 0;
  // Starting from the live state lets members that the section does not carry keep their current
  // values.
  SioSnap s = live_state();
  SnapReader r{buf, 0, len};
  sio_snap_emit(r, s, nullptr);
  // Returning here leaves every global as it was.
  if (!snap_valid(s)) return 0;

  s32 slot = s.sio.selected_slot;
  // Not stored in the section but derived from the slot: 0 and 1 carry over, anything else becomes
  // -1.
  s.pad.x.active_logical = slot == 0 || slot == 1 ? slot : -1;
  // The response buffer holds 8 bytes. A longer length does not fail the load; it only puts the
  // pad exchange back to its zero state.
  if (s.pad.x.response_len > 8) {
    s.pad.x.state = 0;
    s.pad.x.response_len = 0;
    s.pad.x.response_idx = 0;
    s.pad.x.current_cmd = 0;
  }
  g_sio = s.sio;
  g_pad = s.pad;
  g_mc = s.mc;
  g_sio_timing_active = s.timing_active;
  // The trace number has no field of its own, so it resumes from the one saved with the pending
  // interrupt.
  sio_trace_seq = s.sio.irq_pending_byte_seq;
  sio_publish_watch();
  return 1;
}
