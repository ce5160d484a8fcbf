/*
 * Copies the emulator's progress counters into one plain struct. The values are fetched one after
 * another from separate parts of the machine, so they need not belong to the same instant. The
 * presentation counters stay outside the struct and are asked for through a registered callback
 * when a dump is built.
 */
#include "debug/freeze/freeze_reading.h"

#include <string.h>

#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "debug/recording/frame_history.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "debug/server/server.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/sio.h"
#include "gpu/trace/gpu_trace_read.h"
#include "platform/modal/modal.h"

static void (*s_present_source)(u32 *, int *);

void freeze_set_present_source(void (*source)(u32 *, int *)) { s_present_source = source; }

void freeze_present_counters(u32 *slow_count, int *vsync_disabled) {
  *slow_count = 0;
  *vsync_disabled = 0;
  // Runs on the thread that writes the dump, which may be a crashing one, so a source must be fit
  // for a signal handler.
  if (s_present_source) s_present_source(slow_count, vsync_disabled);
}

void freeze_reading_take(FreezeReading *r, s64 wall) {
  memset(r, 0, sizeof *r);
  HeartbeatSample &s = r->sample;
  // Arrives as 32 bits and is kept as 8, so 256 would be stored as 0.
  u32 in_exc = 0;
  psx_get_freeze_diag(&r->total_checks, &r->dispatch_count, &in_exc, &r->cooldown, &r->exc_entries, &s.exc_re);
  s.in_exc = static_cast<u8>(in_exc);
  u16 sio_stat = 0, sio_ctrl = 0;
  sio_get_freeze_diag(&r->sio_irq_pending, &r->sio_irq_countdown, &sio_stat, &sio_ctrl, &r->sio_card_active);
  s.sio_stat = sio_stat;
  s.sio_ctrl = sio_ctrl;
  s.frame = debug_frame_count();
  s.cyc = psx_get_cycle_count();
  s.dirty_insns = g_dirty_ram_insns_run;
  s.gp0_words = gpu_get_gp0_count();
  s.cur_fn = g_debug_current_func_addr;
  s.store_pc = g_debug_last_store_pc;
  s.i_stat = g_i_stat;
  r->i_mask = g_i_mask;
  s.mc_max = static_cast<u8>(sio_get_mc_max_state());
  r->tx_writes = static_cast<int>(sio_get_tx_writes());
  s.wall = wall;
  s.modal = static_cast<u8>(plat_modal_up());
  s.tcp_ms = static_cast<u64>(debug_server_get_tcp_stall_ms());
  timers_get_debug(1, &s.t1_count, &r->t1_target, &r->t1_mode, &s.t1_irq_fired);
}
