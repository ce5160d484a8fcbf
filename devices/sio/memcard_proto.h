// Public header of devices/sio.
// The memory-card side of SIO0 as the port sees it: the card protocol, its
// transaction records and the card hand-off tracing.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Card transfer state and both port contexts back to their start-up values.
void mc_init(void);
// Step of the card transfer (0 idle), and of a port's saved context.
u32 mc_get_state(void);
u32 mc_get_context_state(u32 port);
// A 0x81 as the first byte: the port's context is loaded (step 0), the probe
// is counted and a transaction record is opened when none is.
void mc_address_card(u32 port);
// A further 0x81 after a finished command in the same select period.
void mc_begin_command(void);
// One card byte: the reply goes to the data register, status bits 0-2 are
// set, bit 7 too on an acknowledge; the open record is extended.
void mc_process_byte(u8 byte);
// The guest read the data register while the card owns the exchange.
void mc_on_data_read(u8 byte);
// Control bit 6: an abort is counted, an open record closes, steps to 0.
void mc_port_reset(u16 ctrl);
// The end of a select period; card_owned when the card had the bus.
void mc_end_exchange(int card_owned);

// Hand-off tracing: a data-port byte, a record (only while tracing is armed),
// and a card acknowledge that raised interrupt 7.
void card_handoff_on_data_write(u8 byte, u16 ctrl);
u32 card_handoff_push(u8 kind, u8 byte);
void card_handoff_on_card_irq(void);
// The card-unstick check.
void vyl_card_unstick_maybe(void);

// One card command as it went over the wire.
typedef struct SioCardTxn {
  u32 txn;
  u32 byte_seq_open;
  u32 byte_seq_last;
  u32 func_open;
  u32 func_close;
  u8 port;
  u8 cmd;     // first non-zero command seen
  u16 sector; // 0xFFFF until the sector is known
  u16 acked_address_bytes;
  u8 step_closed;
  u8 outcome; // 1 completed, 3 port reset, 5 refused, 6 aborted
  u16 byte_count;
  u8 tx[256];
  u8 rx[256];
} SioCardTxn;

#define SIO_CARD_TXN_CAPACITY 65536u

enum { SIO_TXN_COMPLETED = 1, SIO_TXN_RESET = 3, SIO_TXN_REFUSED = 5, SIO_TXN_ABORTED = 6 };

// Ring storage, write index and open flag (each pointer may be null);
// returns the number of records ever closed.
u32 sio_get_card_txns(const SioCardTxn **buf, u32 *idx, int *open);
// The open record, or null when none is open.
const SioCardTxn *sio_get_card_txn_live(void);

// The card protocol counters.
u32 sio_get_mc_probe_count(void);
u32 sio_get_mc_ack_count(void);
u32 sio_get_mc_cmd_count(void);
u32 sio_get_mc_read_count(void);
u32 sio_get_mc_read_done(void);
u32 sio_get_mc_last_caller(void);
u32 sio_get_mc_abort_count(void);
u32 sio_get_mc_abort_state(void);
u32 sio_get_mc_abort_ctrl(void);
// Safe from another thread (the freeze watchdog).
u32 sio_get_mc_max_state(void);

// One record of the hand-off ring.
typedef struct CardHandoffEntry {
  u8 kind;
  u8 byte;
  u16 imask; // I_MASK & 0x7FF
  u32 store_pc;
  u32 func;
  u32 word_a;
  u32 word_b;
  u32 word_c;
  u64 cycle;
} CardHandoffEntry;

#define SIO_CARD_HANDOFF_CAPACITY 256u

// Ring storage; idx is the next record, count the records ever written.
const CardHandoffEntry *sio_get_card_handoff(u32 *idx, u32 *count);
u32 sio_card_handoff_cap(void);
int sio_card_handoff_armed(void);
// 1 while a guest thread switch should wait for the card transfer.
int sio_should_defer_thread_switch(void);

PSX_EXTERN_C_END
