// Public header of devices/sio.
// The SIO0 port record and the routines its register, pacing and routing
// files share.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define SIO_STAT_TX_READY 0x0001u
#define SIO_STAT_RX_READY 0x0002u
#define SIO_STAT_TX_DONE 0x0004u
#define SIO_STAT_ACK 0x0080u
#define SIO_STAT_IRQ 0x0200u
#define SIO_STAT_REPLY (SIO_STAT_TX_READY | SIO_STAT_RX_READY | SIO_STAT_TX_DONE)

#define SIO_CTRL_TX_ENABLE 0x0001u
#define SIO_CTRL_SELECT 0x0002u
#define SIO_CTRL_ACK 0x0010u
#define SIO_CTRL_RESET 0x0040u
#define SIO_CTRL_ACK_IRQ 0x1000u
#define SIO_CTRL_PORT2 0x2000u

#define SIO_SHIFT_CYCLES 1088
#define SIO_ACK_DELAY 170
#define SIO_ACK_RETRY 16

enum { SIO_DEV_NONE = 0, SIO_DEV_PAD = 1, SIO_DEV_CARD = 2 };
enum { SIO_BUS_NOBODY = 0, SIO_BUS_CARD = 1, SIO_BUS_PAD = 2, SIO_BUS_OTHER = 3 };

typedef struct SioPort {
  u8 tx_data;
  u8 rx_data;
  u16 stat;
  u16 mode;
  u16 ctrl;
  u16 baud;
  s32 active_device;
  s32 selected_slot;
  // The byte on the wire, the one waiting behind it, and the device's
  // acknowledge on its way to interrupt 7.
  s32 shift_active;
  s32 shift_remaining;
  u8 shift_byte;
  s32 shift_ack_irq_en;
  s32 tx_buffered;
  u8 tx_buffer;
  s32 tx_buffer_ack_irq_en;
  s32 pending_ack;
  s32 ack_remaining;
  s32 pending_ack_irq_en;
  s32 bus_owner;
  u32 bus_byte_index;
  s32 irq_pending;
  s32 irq_countdown;
  s32 ack_visible_reads;
  // Attribution of the next interrupt.
  u8 irq_pending_source;
  u8 irq_pending_slot;
  u8 irq_pending_delay;
  u8 irq_pending_mc_state;
  u32 irq_pending_byte_seq;
} SioPort;

typedef struct SioCounters {
  u64 tx_writes_buffered;
  u64 tx_writes_dropped_busy;
  u64 tx_buffer_promoted;
  u64 tx_buffer_promoted_during_card;
  u64 pad_byte_processed_in_card_data;
  u64 shift_completes;
  u64 ack_fires;
  u64 advance_called;
  u64 advance_with_work;
  u32 tx_gated;
  u16 last_ctrl_on_tx;
  u32 debug_poll_counter;
} SioCounters;

extern SioPort g_sio;
extern SioCounters g_sio_counters;
// Set while a shift, a buffered byte or an acknowledge exists.
extern s32 g_sio_timing_active;
// Bytes routed to a device: the port's progress counter.
extern u32 sio_trace_seq;

// The shift, buffer and acknowledge fields with their enables to 0.
void sio_cancel_transfer(void);
int sio_transfer_exists(void);
// The value a deselect or a reset leaves: no transfer, no bus owner, idle.
void sio_clear_exchange(void);

void sio_handle_shift_complete(void);
void sio_fire_ack_irq(void);
void sio_pace_walk(s32 n);
// Routes one byte to the pad or card protocol and traces it.
void sio_process_byte(u8 byte);

// Appends an entry for the interrupt just raised.
void sio_irq_ring_append(u32 istat_before);
void sio_trace_append(u8 tx, u8 mc_before, u8 dev_before);
// Data-port writes; relaxed so the freeze watchdog may read it.
void sio_count_tx_write(void);
// Publishes what sio_get_freeze_diag reports; after every port access.
void sio_publish_watch(void);

// Starvation-ring kinds of the port's accesses and pacing steps.
typedef enum SioRecordKind {
  SIO_REC_DATA_WRITE = 1,
  SIO_REC_DATA_READ,
  SIO_REC_STATUS_CHANGED,
  SIO_REC_CTRL_WRITE,
  SIO_REC_MODE_WRITE,
  SIO_REC_BAUD_WRITE,
  SIO_REC_SHIFT_STARTED,
  SIO_REC_BYTE_BUFFERED,
  SIO_REC_BYTE_DROPPED,
  SIO_REC_SHIFT_COMPLETE,
  SIO_REC_ACK,
  SIO_REC_SELECT_RISING,
  SIO_REC_DESELECT,
  SIO_REC_RESET,
} SioRecordKind;
// Records one step: two data bytes, the control or status word and the
// pacing state.
void sio_starvation_record(SioRecordKind kind, u8 a, u8 b, u16 reg);
// A status read is recorded only when the status differs from the last one.
void sio_starvation_note_status(u16 stat);

PSX_EXTERN_C_END
