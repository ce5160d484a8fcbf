// The log of card commands: one open record, archived into a fixed ring
// when the command ends.
#include <string.h>

#include "core/diag/diag.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/memcard_state.h"
#include "devices/sio/sio_state.h"

// Keeps a log of card commands, with one record open at a time and a ring of finished ones. Bytes
// are added to the open record until the step falls back to 0, when txn_extend closes it;
// txn_close can also end it from outside. Extending or closing does nothing while no record is
// open.
static SioCardTxn s_txn_buf[SIO_CARD_TXN_CAPACITY];
static u32 s_txn_idx;
static u32 s_txn_seq;
static SioCardTxn s_txn_cur;
static int s_txn_open;

int txn_is_open(void) { return s_txn_open; }

// Drops an unfinished record without archiving it; the ring and the sequence number keep their
// values.
void txn_init(void) { s_txn_open = 0; }

void txn_open(u32 port) {
  if (s_txn_open) return;
  memset(&s_txn_cur, 0, sizeof s_txn_cur);
  s_txn_cur.txn = s_txn_seq;
  s_txn_cur.byte_seq_open = sio_trace_seq;
  s_txn_cur.func_open = g_debug_current_func_addr;
  s_txn_cur.port = (u8)port;
  s_txn_cur.sector = 0xFFFF;
  s_txn_open = 1;
}

// Judges by the step the command was in when it fell back to 0: 12 gives completed, 1 refused, 5
// aborted.
static u8 outcome_of(u32 step_before) {
  if (step_before == 1) return SIO_TXN_REFUSED;
  if (step_before == 12 || step_before == 18 || step_before == 22) return SIO_TXN_COMPLETED;
  return SIO_TXN_ABORTED;
}

void txn_extend(u8 byte, u8 reply, u32 step_before, u32 step_after) {
  if (!s_txn_open) return;
  SioCardTxn &t = s_txn_cur;
  // Only the first 256 bytes are stored; the count runs on and sticks at 0xFFFF.
  if (t.byte_count < 256) {
    t.tx[t.byte_count] = byte;
    t.rx[t.byte_count] = reply;
  }
  if (t.byte_count < 0xFFFF) t.byte_count++;
  t.byte_seq_last = sio_trace_seq;
  if (!t.cmd && g_mc.x.cmd) t.cmd = g_mc.x.cmd;
  if (step_after >= 6) t.sector = g_mc.x.sector;
  if (step_before == 0 && step_after == 1) t.acked_address_bytes++;
  if (step_before != 0 && step_after == 0) txn_close(outcome_of(step_before), step_before, g_debug_current_func_addr);
}

void txn_close(u8 outcome, u32 step, u32 guest_function) {
  if (!s_txn_open) return;
  s_txn_cur.outcome = outcome;
  s_txn_cur.step_closed = (u8)step;
  s_txn_cur.func_close = guest_function;
  // Runs while the record still counts as open, with its outcome and closing step already filled
  // in.
  card_handoff_on_txn_close(&s_txn_cur);
  vyl_card_unstick_arm();
  s_txn_buf[s_txn_idx] = s_txn_cur;
  s_txn_idx = (s_txn_idx + 1) % SIO_CARD_TXN_CAPACITY;
  s_txn_seq++;
  s_txn_open = 0;
  vyl_card_unstick_maybe();
}

u32 sio_get_card_txns(const SioCardTxn **buf, u32 *idx, int *open) {
  if (buf) *buf = s_txn_buf;
  if (idx) *idx = s_txn_idx;
  if (open) *open = s_txn_open;
  return s_txn_seq;
}

const SioCardTxn *sio_get_card_txn_live(void) { return s_txn_open ? &s_txn_cur : nullptr; }
