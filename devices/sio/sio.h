// SIO0: the controller and memory-card serial port and its interrupt heuristics.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

u32 sio_read(u32 P);
void sio_write(u32 P, u32 v);

void sio_advance(u32 cycles);
void sio_tick(int n);
// The fixed quantum of the pacing model: sio_tick(64).
void sio_tick_quantum(void);
u32 sio_cycles_to_irq(u32 imask);
// The catch-up's pace (PSX_CLOCK_*): idle while nothing is on the wire and
// no interrupt waits (a step then only counts the calls), else busy.
u32 sio_clock_pace(void);
u32 sio_get_seq(void);

// Reset values of the port, both pads and both card contexts; once at start-up.
void sio_init(void);

int sio_card_protocol_active(void);
int sio_hold_present_for_card(void);
int sio_card_should_hold_imask_bit7(void);
void sio_card_handoff_on_imask(u32 old_mask, u32 new_mask);
void sio_vyl_card_unstick_pump(void);

void sio_netplay_canonicalize_session_pads(int slots);
// Netplay's release of both session pads: back to their canonical state.
void psx_netplay_release_pads(void);

// The SIO savestate section: port, pads and card transfer state (not the
// card images). The reader takes the current length or the older layout 16
// bytes shorter, validates the whole payload first, and returns 1 when it
// restored it, 0 when it rejected it and changed nothing.
u32 sio_snapshot_bytes(void);
void sio_snapshot_write(u8 *buf);
int sio_snapshot_read(const u8 *buf, u32 len);
// Ends of the registers, pads, card, protocol and pacing parts and of the
// whole section.
void sio_snapshot_section_ends(u32 ends[5]);

// One routed byte.
typedef struct SioTraceEntry {
  u32 seq;
  u8 tx;
  u8 rx;
  u8 mc_state_before;
  u8 mc_state_after;
  u8 device_before;
  u8 device_after;
  u16 ctrl;
  u32 func;
  u8 aborted;
  u8 countdown; // clamped to 255
  u8 in_exception;
  u8 ram_7514;
  u32 sr;
  u8 slot0_state;
  u8 slot1_state;
} SioTraceEntry;

// One interrupt raised on line 7.
typedef struct SioIrqEntry {
  u32 seq;
  u32 byte_seq;
  u32 istat_before;
  u32 istat_after;
  u32 mc_state;
  u32 active_device;
  u32 ctrl;
  u32 func;
  u32 ram_7514;
  u8 source; // 1 card, 2 pad
  u8 slot;
  u8 delay;
} SioIrqEntry;

#define SIO_TRACE_CAPACITY (1u << 20)
#define SIO_IRQ_RING_CAPACITY (1u << 20)

// Diagnostics for the debug server, the freeze watchdog and the interrupt
// controller; none changes the port.
u32 sio_get_trace(const SioTraceEntry **buf, u32 *idx);
u32 sio_get_irq_ring(const SioIrqEntry **buf, u32 *idx);
u16 sio_peek_stat(void);
u16 sio_peek_ctrl(void);
u8 sio_peek_rx_data(void);
u32 sio_get_tx_writes(void);
u32 sio_get_tx_gated(void);
u16 sio_get_last_ctrl_on_tx(void);
u64 sio_get_advance_called(void);
u64 sio_get_advance_with_work(void);
// Sixteen values: model in use, quantum, shift active and remaining, byte
// buffered, acknowledge pending and remaining, bus owner and byte index,
// writes buffered, writes dropped, 0, promotions, promotions while the card
// owned the bus, pad address bytes during card data, 0.
void sio_get_pace_state(u64 rec[16]);
#define SIO_BURST_STATS_BYTES 80
void sio_get_burst_stats(void *rec);
// Safe from another thread: the values are the ones the emulation thread
// published at its last port access. Every pointer may be null.
void sio_get_freeze_diag(int *irq_pending, int *countdown, u16 *stat, u16 *ctrl, int *card_active);

// Synchronous pad path audit, per device (2 card, 1 pad, other none).
void sio_card_arm_audit_record(int device, u16 ctrl, u16 stat_before, u16 stat_after, int armed,
                               u32 countdown);
// Card, pad, none; each: exchanges, armed, no ACK, ACK with control bit 12
// clear, control, status before, status after.
void sio_get_card_arm_audit(u32 rec[21]);
u32 sio_get_card_arm_countdown_after(void);

PSX_EXTERN_C_END
