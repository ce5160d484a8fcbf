// Port getters for the debug tools, the ACK-arm audit and the values the
// freeze watchdog reads from its own thread.
#include <atomic>
#include <string.h>

#include "devices/sio/sio.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/sio_state.h"

// Written only by the emulation thread; another thread may read them at any time.
typedef struct SioWatch {
  // Counted directly at each write, whereas the fields below are copies refreshed by
  // sio_publish_watch.
  std::atomic<u32> tx_writes;
  std::atomic<s32> irq_pending;
  std::atomic<s32> irq_countdown;
  std::atomic<u16> stat;
  std::atomic<u16> ctrl;
  std::atomic<s32> card_active;
} SioWatch;

// Without lock-free atomics a load could wait on a lock held by the emulation thread, and the
// watchdog would hang with the thread it observes.
static_assert(std::atomic<u32>::is_always_lock_free && std::atomic<u16>::is_always_lock_free);

static SioWatch s_watch;

typedef struct SioArmAudit {
  u32 exchanges;
  u32 armed;
  u32 no_ack;
  // The device acknowledged but nothing was armed.
  u32 ack_no_irq_enable;
  u16 ctrl;
  u16 stat_before;
  u16 stat_after;
  // Kept out of the 21-word audit record; only the card's value has a getter.
  u32 countdown_after;
} SioArmAudit;

static SioArmAudit s_audit_card, s_audit_pad, s_audit_none;

void sio_count_tx_write(void) {
  // A separate load and store is enough with a single writer; a second writing thread could lose
  // counts.
  s_watch.tx_writes.store(s_watch.tx_writes.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

// Each value arrives whole, but relaxed order does not tie them together: a reader may see a new
// status beside an old countdown.
void sio_publish_watch(void) {
  s_watch.irq_pending.store(g_sio.irq_pending, std::memory_order_relaxed);
  s_watch.irq_countdown.store(g_sio.irq_countdown, std::memory_order_relaxed);
  s_watch.stat.store(g_sio.stat, std::memory_order_relaxed);
  s_watch.ctrl.store(g_sio.ctrl, std::memory_order_relaxed);
  s_watch.card_active.store(sio_card_protocol_active(), std::memory_order_relaxed);
}

void sio_get_freeze_diag(int *irq_pending, int *countdown, u16 *stat, u16 *ctrl, int *card_active) {
  if (irq_pending) *irq_pending = s_watch.irq_pending.load(std::memory_order_relaxed);
  if (countdown) *countdown = s_watch.irq_countdown.load(std::memory_order_relaxed);
  if (stat) *stat = s_watch.stat.load(std::memory_order_relaxed);
  if (ctrl) *ctrl = s_watch.ctrl.load(std::memory_order_relaxed);
  if (card_active) *card_active = s_watch.card_active.load(std::memory_order_relaxed);
}

u32 sio_get_tx_writes(void) { return s_watch.tx_writes.load(std::memory_order_relaxed); }
u32 sio_get_tx_gated(void) { return g_sio_counters.tx_gated; }
u16 sio_get_last_ctrl_on_tx(void) { return g_sio_counters.last_ctrl_on_tx; }
u64 sio_get_advance_called(void) { return g_sio_counters.advance_called; }
u64 sio_get_advance_with_work(void) { return g_sio_counters.advance_with_work; }
u16 sio_peek_stat(void) { return g_sio.stat; }
u16 sio_peek_ctrl(void) { return g_sio.ctrl; }
u8 sio_peek_rx_data(void) { return g_sio.rx_data; }

void sio_get_pace_state(u64 rec[16]) {
  // The signed remainders are widened through s64, so -1 appears as 0xFFFFFFFFFFFFFFFF and not as
  // 4294967295. The second value, 64, matches the step of sio_tick_quantum.
  const u64 values[16] = {1,
                          64,
                          (u64)g_sio.shift_active,
                          (u64)(s64)g_sio.shift_remaining,
                          (u64)g_sio.tx_buffered,
                          (u64)g_sio.pending_ack,
                          (u64)(s64)g_sio.ack_remaining,
                          (u64)g_sio.bus_owner,
                          g_sio.bus_byte_index,
                          g_sio_counters.tx_writes_buffered,
                          g_sio_counters.tx_writes_dropped_busy,
                          0,
                          g_sio_counters.tx_buffer_promoted,
                          g_sio_counters.tx_buffer_promoted_during_card,
                          g_sio_counters.pad_byte_processed_in_card_data,
                          0};
  // The size must come from the local array: rec is a pointer here, whatever its declared length.
  memcpy(rec, values, sizeof values);
}

// Burst statistics are not collected.
void sio_get_burst_stats(void *rec) { memset(rec, 0, SIO_BURST_STATS_BYTES); }

void sio_card_arm_audit_record(int device, u16 ctrl, u16 stat_before, u16 stat_after, int armed,
                               u32 countdown) {
  // Any device number other than 2 or 1 is counted under none.
  SioArmAudit &a = device == 2 ? s_audit_card : device == 1 ? s_audit_pad : s_audit_none;
  a.exchanges++;
  // Each exchange lands in exactly one of three counters, so they add up to exchanges. With armed
  // 0 and the acknowledge bit set in stat_after, it is the last one that grows.
  if (armed)
    a.armed++;
  else if (!(stat_after & SIO_STAT_ACK))
    a.no_ack++;
  else
    a.ack_no_irq_enable++;
  // These four fields describe only the latest exchange of the device.
  a.ctrl = ctrl;
  a.stat_before = stat_before;
  a.stat_after = stat_after;
  a.countdown_after = countdown;
}

void sio_get_card_arm_audit(u32 rec[21]) {
  const SioArmAudit *all[3] = {&s_audit_card, &s_audit_pad, &s_audit_none};
  for (int i = 0; i < 3; ++i) {
    const SioArmAudit &a = *all[i];
    const u32 row[7] = {a.exchanges, a.armed, a.no_ack, a.ack_no_irq_enable, a.ctrl, a.stat_before, a.stat_after};
    // Rows of seven follow one another: the card starts at rec[0], the pad at rec[7] and none at
    // rec[14], so the pad's armed count is rec[8].
    memcpy(rec + 7 * i, row, sizeof row);
  }
}

u32 sio_get_card_arm_countdown_after(void) { return s_audit_card.countdown_after; }
