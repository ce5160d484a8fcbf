/*
 * Reports the state of the running machine for diagnosing a hang: one wide snapshot of counters
 * and registers, and four listings of history rings. Each ring has a running sequence counter that
 * serves as the total. The listings share one method: last_n limits how many records to visit,
 * first_seq gives the oldest of them, and masking the sequence number with the ring size less one
 * gives the slot. Records therefore come out oldest first, and a size check on the text can end a
 * listing early.
 */
#include "debug/commands/commands.h"
#include "debug/commands/freeze_commands.h"

#include <stdio.h>

#include <new>
#include <string>

#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/dispatch/dispatch.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "debug/args/args.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/helpers/reply_text/reply_text.h"
#include "debug/recording/frame_history.h"
#include "debug/server/server.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/sio.h"

namespace {

// The last n of total records, oldest first: the sequence numbers to visit.
u64 first_seq(u64 total, u64 n) { return total - n; }

// Keeps the result within both the total and the ring, so first_seq cannot wrap below zero. A
// request under 1 counts as 1, but an empty ring still gives 0 and the loops do not run. With a
// capacity of 32 and 64 requested, a total of 10 gives 10 and a total of 100 gives 32.
u64 last_n(u64 total, int requested, u64 capacity) {
  u64 n = requested < 1 ? 1 : (u64)requested;
  if (n > total) n = total;
  return n > capacity ? capacity : n;
}

} // namespace

void handle_freeze_check(u32 id, const char *request) {
  int window = debug_arg_int(request, "window", 256);
  // The window is limited to 1 through 65536 and then only echoed in the reply; it selects no
  // records, as hist is always empty.
  window = window < 1 ? 1 : (window > 65536 ? 65536 : window);
  // The locals passed to the two diagnostic calls start at zero, so a value that a call does not
  // set prints as zero.
  u64 checks = 0, entries = 0, reentry = 0;
  u32 dispatches = 0, in_exc = 0, cooldown = 0;
  psx_get_freeze_diag(&checks, &dispatches, &in_exc, &cooldown, &entries, &reentry);
  int irq_pending = 0, countdown = 0, card_active = 0;
  u16 sio_stat = 0, sio_ctrl = 0;
  sio_get_freeze_diag(&irq_pending, &countdown, &sio_stat, &sio_ctrl, &card_active);
  // The buffer and index are there to satisfy the call; only the returned total is reported.
  const SioIrqEntry *irq_buf = nullptr;
  u32 irq_idx = 0;
  const u32 sio_irq_total = sio_get_irq_ring(&irq_buf, &irq_idx);
  std::string t;
  // The object is built from consecutive fragments. Every fragment but the last ends with a comma,
  // so one added or moved must do the same or the JSON breaks.
  reply_append(t, "{\"id\":%d,\"ok\":true,\"current_func\":\"0x%08X\",\"last_store_pc\":\"0x%08X\",", (int)id,
         g_debug_current_func_addr, g_debug_last_store_pc);
  reply_append(t,
         "\"total_checks\":%llu,\"dispatch_count\":%u,\"in_exception\":%d,\"post_exception_cooldown\":%d,"
         "\"exception_entries\":%llu,\"exception_reentry_blocks\":%llu,",
         (unsigned long long)checks, dispatches, (int)in_exc, (int)cooldown, (unsigned long long)entries,
         (unsigned long long)reentry);
  reply_append(t,
         "\"sio_irq_pending\":%d,\"sio_irq_countdown\":%d,\"sio_stat\":\"0x%04X\",\"sio_ctrl\":\"0x%04X\","
         "\"sio_card_active\":%d,\"i_stat\":\"0x%08X\",\"i_mask\":\"0x%08X\",",
         irq_pending, countdown, sio_stat, sio_ctrl, card_active, g_i_stat, g_i_mask);
  // The asynchronous-return latch, the sentinel reach counters other than the
  // traps, and the slice's last-block details are not kept in this build.
  reply_append(t,
         "\"async_rfe_resume_pc\":\"0x%08X\",\"dirty_safe_resume_pc\":\"0x%08X\",\"async_rfe_set\":%llu,"
         "\"async_rfe_fire\":%llu,\"reach_dirty\":%llu,\"reach_traps\":%llu,\"reach_async\":\"0x%08X\",",
         0u, g_dirty_safe_resume_pc, 0ull, (unsigned long long)g_async_rfe_fire_count, 0ull,
         (unsigned long long)g_sentinel_reach_traps, 0u);
  reply_append(t,
         "\"dirty_ram_blocks\":%llu,\"dirty_ram_insns\":%llu,\"dirty_ram_aborts\":%llu,"
         "\"dirty_ram_guard_yields\":%llu,",
         (unsigned long long)g_dirty_ram_blocks_run, (unsigned long long)g_dirty_ram_insns_run,
         (unsigned long long)g_dirty_ram_aborts, (unsigned long long)g_dirty_ram_guard_yields);
  // Of the last-slice details only slice_committed carries a live value; the other addresses and
  // registers are constant zeros that keep the members present for the client.
  reply_append(t,
         "\"slice_fired\":%llu,\"slice_irq_taken\":%llu,\"slice_block\":\"0x%08X\",\"slice_first_pc\":\"0x%08X\","
         "\"slice_first_insn\":\"0x%08X\",\"slice_committed\":\"0x%08X\",\"slice_istat\":\"0x%08X\","
         "\"slice_imask\":\"0x%08X\",\"slice_sr\":\"0x%08X\",\"slice_entry_deliverable\":%u,\"fn_entry_total\":0,",
         (unsigned long long)g_slice_fired, (unsigned long long)g_slice_irq_taken, 0u, 0u, 0u,
         g_slice_last_committed, 0u, 0u, 0u, 0u);
  reply_append(t,
         "\"sio_irq_total\":%u,\"sio_byte_seq\":%u,\"mc_max_state\":%d,\"mc_aborts\":%d,\"mc_read_done\":%d,"
         "\"tx_writes\":%d,",
         sio_irq_total, sio_get_seq(), (int)sio_get_mc_max_state(), (int)sio_get_mc_abort_count(),
         (int)sio_get_mc_read_done(), (int)sio_get_tx_writes());
  // The cycle and frame counts are live. The paused, step, run_to, client and recent members are
  // fixed zeros and say nothing about the actual state.
  reply_append(t,
         "\"psx_cycle_count\":%llu,\"frame_count\":%llu,\"paused\":0,\"step_count\":0,\"run_to\":0,"
         "\"client_connected\":0,\"window\":%d,\"recent_func_min\":\"0x00000000\","
         "\"recent_func_max\":\"0x00000000\",\"recent_total\":0,",
         (unsigned long long)psx_get_cycle_count(), (unsigned long long)debug_frame_count(), window);
  reply_append(t,
         "\"pczero_count\":%llu,\"pczero_addr\":\"0x%08X\",\"pczero_ra\":\"0x%08X\",\"pczero_in_exc\":%u,"
         "\"pczero_async_rfe\":\"0x%08X\",\"pczero_dirty_safe\":\"0x%08X\",",
         (unsigned long long)g_pczero_count, g_pczero_addr, g_pczero_ra, g_pczero_in_exc, 0u, g_pczero_dirty_safe);
  // Closes the whole object, so new members belong before this fragment.
  reply_append(t,
         "\"nestgate_depth\":%llu,\"nestgate_rfepend\":%llu,\"nestgate_escreason\":%llu,\"nestgate_iec\":%llu,"
         "\"hist\":[]}",
         (unsigned long long)g_nestgate_depth, (unsigned long long)g_nestgate_rfepend,
         (unsigned long long)g_nestgate_escreason, (unsigned long long)g_nestgate_iec);
  debug_server_send_line(t.c_str());
}

void handle_d44_ring(u32 id, const char *) {
  const u64 total = g_d44_seq;
  // The request is ignored and the whole ring is asked for, which leaves the smaller of the total
  // and the ring size.
  const u64 n = last_n(total, PSX_D44_RING_SIZE, PSX_D44_RING_SIZE);
  std::string t;
  reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"entries\":[", (int)id, (unsigned long long)total);
  // Since the walk goes from old to new, reaching the length limit leaves out the newest records.
  // No emitted count is sent, so a client has to count the entries.
  for (u64 k = 0; k < n && t.size() < 7936; ++k) {
    // The mask replaces a modulo and holds only for a power-of-two ring size. As an example, a
    // ring of 8 with a total of 10 visits sequences 2 to 9, in slots 2 to 7 and then 0 and 1.
    const D44Entry &e = g_d44_ring[(first_seq(total, n) + k) & (PSX_D44_RING_SIZE - 1)];
    reply_append(t,
           "%s{\"seq\":%llu,\"frame\":%u,\"old\":\"0x%08X\",\"new\":\"0x%08X\",\"store_pc\":\"0x%08X\","
           "\"dma_depth\":%d,\"dma_ch\":%u,\"dma_madr\":\"0x%08X\",\"dma_bcr\":\"0x%08X\"}",
           k ? "," : "", (unsigned long long)e.seq, e.frame, e.old_value, e.new_value, e.store_pc, e.dma_depth,
           e.dma_channel, e.dma_madr, e.dma_bcr);
  }
  t += "]}";
  debug_server_send_line(t.c_str());
}

void handle_irqctx_ring(u32 id, const char *request) {
  // A negative bound, the default, means no limit on that side.
  const int lo = debug_arg_int(request, "frame_lo", -1), hi = debug_arg_int(request, "frame_hi", -1);
  int count = debug_arg_int(request, "count", 128);
  count = count > 4096 ? 4096 : count;
  const u64 total = g_irqctx_seq;
  // The count picks how many of the newest records are examined, before the frame filter. A narrow
  // frame range can thus list fewer than count, even when older matching records are still in the
  // ring.
  const u64 n = last_n(total, count, PSX_IRQCTX_RING_SIZE);
  try {
    std::string t;
    // Most of the memory is requested before any record is formatted, so a large count that cannot
    // be met fails here and is answered with the error reply.
    t.reserve(n * 410 + 512);
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"entries\":[", (int)id, (unsigned long long)total);
    int emitted = 0;
    for (u64 k = 0; k < n && t.size() < n * 410; ++k) {
      const PsxIrqCtxRecord &e = g_irqctx_ring[(first_seq(total, n) + k) & (PSX_IRQCTX_RING_SIZE - 1)];
      // Both frame bounds are inclusive: 100 and 100 list frame 100 alone. The casts are reached
      // only for bounds of zero or more, so a negative value is never turned into a huge unsigned
      // one.
      if ((lo >= 0 && e.frame < (u32)lo) || (hi >= 0 && e.frame > (u32)hi)) continue;
      reply_append(t,
             "%s{\"seq\":%llu,\"cycle\":%llu,\"frame\":%u,\"vblank\":%u,\"d44\":\"0x%08X\",\"cdrom_active\":%u,"
             "\"dma_depth\":%u,\"sr\":\"0x%08X\",\"istat\":\"0x%08X\",\"imask\":\"0x%08X\",\"take_pc\":\"0x%08X\","
             "\"real_epc\":\"0x%08X\",\"exit_pc\":\"0x%08X\",\"exit_reason\":%u,\"same_thread\":%u,\"restored\":%u,"
             "\"v0_exit\":\"0x%08X\",\"v0_saved\":\"0x%08X\",\"v1_exit\":\"0x%08X\",\"v1_saved\":\"0x%08X\","
             "\"ra_exit\":\"0x%08X\",\"ra_saved\":\"0x%08X\",\"redirects\":%u,\"entry_sp\":\"0x%08X\","
             "\"pump_site\":%u}",
             emitted ? "," : "", (unsigned long long)e.seq, (unsigned long long)e.cyc, e.frame, e.vblank,
             e.game_word, e.cd_dma, e.dma_depth, e.sr, e.i_stat, e.i_mask, e.resume, e.epc, e.exit_pc, e.reason,
             e.same_thr, e.restored, e.v0_exit, e.v0_saved, e.v1_exit, e.v1_saved, e.ra_exit, e.ra_saved,
             e.redispatch, e.sp, e.pump_site);
      // Counts listed records, not visited ones. It also decides the comma, since the first record
      // to pass the filter may not be the first one visited.
      ++emitted;
    }
    reply_append(t, "],\"emitted\":%d}", emitted);
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_sp_ring(u32 id, const char *request) {
  const u64 total = g_spdom_seq;
  // No separate cap is needed on count, because the ring size already bounds it.
  const u64 n = last_n(total, debug_arg_int(request, "count", 64), SPDOM_RING_SIZE);
  try {
    std::string t;
    t.reserve(n * 200 + 256);
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"entries\":[", (int)id, (unsigned long long)total);
    // The allowance covers the worst case: the header takes at most 68 characters and a record at
    // most 181 with its comma, so 64 records need 11652 of the 12800 allowed. Adding a member
    // means raising the 200 here and in the reserve, or the newest records may be cut.
    for (u64 k = 0; k < n && t.size() < n * 200; ++k) {
      const SpdomRecord &e = g_spdom_ring[(first_seq(total, n) + k) & (SPDOM_RING_SIZE - 1)];
      reply_append(t,
             "%s{\"seq\":%llu,\"cycle\":%llu,\"frame\":%u,\"prev_sp\":\"0x%08X\",\"new_sp\":\"0x%08X\","
             "\"target\":\"0x%08X\",\"ra\":\"0x%08X\",\"tcb\":\"0x%08X\"}",
             k ? "," : "", (unsigned long long)e.seq, (unsigned long long)e.cycle, e.frame, e.prev_sp, e.new_sp,
             e.pc, e.ra, e.tcb);
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}

void handle_disp_ring(u32 id, const char *request) {
  const u64 total = g_disp_tail_seq;
  const u64 n = last_n(total, debug_arg_int(request, "count", 64), DISP_TAIL_SIZE);
  try {
    std::string t;
    t.reserve(n * 130 + 256);
    reply_append(t, "{\"id\":%d,\"ok\":true,\"total\":%llu,\"entries\":[", (int)id, (unsigned long long)total);
    // A record here is at most 116 characters with its comma, which the 130 allowed for each
    // covers; a longer format needs a larger figure in both places.
    for (u64 k = 0; k < n && t.size() < n * 130 + 56; ++k) {
      // The printed sequence number is worked out from the counter and the position, not read from
      // the record.
      const u64 seq = first_seq(total, n) + k;
      const DispTailRecord &e = g_disp_tail[seq & (DISP_TAIL_SIZE - 1)];
      reply_append(t, "%s{\"seq\":%llu,\"cycle\":%llu,\"target\":\"0x%08X\",\"ra\":\"0x%08X\",\"sp\":\"0x%08X\"}",
             k ? "," : "", (unsigned long long)seq, (unsigned long long)e.cycle, e.pc, e.ra, e.sp);
    }
    t += "]}";
    debug_server_send_line(t.c_str());
  } catch (const std::bad_alloc &) {
    send_fail(id, "oom");
  }
}
