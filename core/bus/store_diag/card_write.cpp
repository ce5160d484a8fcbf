// The memory-card data-write watch: the first RAM store of the card byte
// the CPU just read shows where card data lands.
#include "core/bus/bus.h"
#include "core/bus/ram_store/ram_store.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"

#include <string.h>

// s_head is the slot written next and s_seq the number of records since the last reset, which goes
// on counting after the ring wraps.
static PsxCardWriteRecord s_ring[PSX_CARD_DATA_WRITES_SIZE];
static u32 s_head;
static u64 s_seq;
static s32 s_armed;
u8 g_card_data_watch_byte;
static u16 s_armed_state;
static u8 s_armed_idx;
static u8 s_armed_slot;

// One watch at a time: arming again before a match replaces the byte and its details. Holding the
// gate closed sends gated stores down the bus's road.
extern "C" void card_data_writes_arm(u8 byte, u8 card_step, u32 data_index, u32 port) {
  s_armed = 1;
  g_psx_store_diag_armed |= PSX_STORE_DIAG_CARD;
  psx_store_gate_hold(PSX_STORE_GATE_DIAG, 1);
  g_card_data_watch_byte = byte;
  s_armed_state = card_step;
  s_armed_idx = (u8)data_index;
  s_armed_slot = (u8)port;
}

// Compares the low byte only, so a word store of 0x12345641 matches a watched 0x41. A match
// disarms the watch.
extern "C" int card_data_writes_check(u32 ram_offset, u32 value, u8 width) {
  if (!s_armed || (u8)value != g_card_data_watch_byte) return 0;
  PsxCardWriteRecord &r = s_ring[s_head];
  r.seq = s_seq++;
  r.cycle = psx_get_cycle_count();
  r.ram_offset = ram_offset;
  r.store_pc = g_debug_last_store_pc;
  r.func = g_debug_current_func_addr;
  r.value = value;
  r.state = s_armed_state;
  r.data_index = s_armed_idx;
  r.width = width;
  r.slot = s_armed_slot;
  // The mask wraps correctly only while the ring size is a power of two.
  s_head = (s_head + 1) & (PSX_CARD_DATA_WRITES_SIZE - 1);
  s_armed = 0;
  g_psx_store_diag_armed &= ~PSX_STORE_DIAG_CARD;
  // The gate reason is shared: if the parity bit is also set, 3 & ~2 leaves 1 and the gate stays
  // held.
  psx_store_gate_hold(PSX_STORE_GATE_DIAG, g_psx_store_diag_armed != 0);
  return 1;
}

extern "C" int card_data_writes_get(const PsxCardWriteRecord **ring, u64 *total, u32 *head) {
  if (ring) *ring = s_ring;
  if (total) *total = s_seq;
  if (head) *head = s_head;
  // Once the ring is full, the oldest record is the one at head.
  return s_seq < PSX_CARD_DATA_WRITES_SIZE ? (int)s_seq : (int)PSX_CARD_DATA_WRITES_SIZE;
}

extern "C" void card_data_writes_reset(void) {
  memset(s_ring, 0, sizeof s_ring);
  s_head = 0;
  s_seq = 0;
  s_armed = 0;
  g_psx_store_diag_armed &= ~PSX_STORE_DIAG_CARD;
  psx_store_gate_hold(PSX_STORE_GATE_DIAG, g_psx_store_diag_armed != 0);
}
