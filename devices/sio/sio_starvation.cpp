// Every SIO register access and pacing step, with the pacing state, into the
// starvation ring: the report of a guest stuck on the port shows what it saw.
#include "core/diag/diag.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/sio.h"
#include "devices/sio/sio_state.h"

static u16 s_last_stat;

static u32 bit(s32 v, unsigned at) { return (u32)(v != 0) << at; }

void sio_starvation_record(SioRecordKind kind, u8 a, u8 b, u16 reg) {
  const u32 data = (u32)a | (u32)b << 8 | (u32)reg << 16;
  const u32 countdowns = (u32)(u16)g_sio.shift_remaining | (u32)(u16)g_sio.ack_remaining << 16;
  const u32 pace = bit(g_sio.shift_active, 0) | bit(g_sio.tx_buffered, 1) | bit(g_sio.pending_ack, 2) |
                   bit(g_sio_timing_active, 3) | ((u32)g_sio.bus_owner & 0xFu) << 4 |
                   ((u32)g_sio.active_device & 0xFu) << 8 | ((u32)g_sio.selected_slot & 1u) << 12 |
                   ((u32)mc_get_state() & 0xFu) << 16 | (g_sio.bus_byte_index & 0xFFu) << 24;
  starvation_ring_record((u8)kind, data, countdowns, pace);
}

void sio_starvation_note_status(u16 stat) {
  if (stat == s_last_stat) return;
  s_last_stat = stat;
  sio_starvation_record(SIO_REC_STATUS_CHANGED, 0, 0, stat);
}
