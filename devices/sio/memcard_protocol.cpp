// A memory card answering its exchanges: read ("R"), write ("W") and
// identify ("S"), one byte at a time, with the flag byte that each port's
// card keeps from one exchange to the next.
#include <atomic>
#include <string.h>

#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "devices/sio/memcard_proto.h"
#include "devices/sio/sio.h"
#include "devices/sio/memcard.h"
#include "devices/sio/memcard_state.h"
#include "devices/sio/sio_state.h"

// Answers the guest's card bytes with a step machine: each byte is handled by the current step,
// which sets the reply and picks the next step. The transfer runs in g_mc.x; between select
// periods a port's context keeps its flag byte. mc_address_card loads that context,
// mc_process_byte then runs once per byte, and mc_end_exchange stores the flag back. Sectors go to
// and from the card images, and every byte also goes to the transaction log.
typedef struct McCounters {
  u32 probe;
  u32 ack;
  u32 cmd;
  u32 read;
  u32 read_done;
  u32 last_caller;
  u32 abort_count;
  u32 abort_state;
  u32 abort_ctrl;
} McCounters;

// Static start-up and mc_init both use this value, so the flags start at MC_FLAG_START_UP rather
// than zero.
static constexpr McSide mc_start_up(void) {
  McSide m{};
  m.x.flag = MC_FLAG_START_UP;
  m.ctx[0].flag = MC_FLAG_START_UP;
  m.ctx[1].flag = MC_FLAG_START_UP;
  return m;
}

McSide g_mc = mc_start_up();
static McCounters s_counters;
// Read by the freeze watchdog's thread.
static std::atomic<u32> s_max_state;

enum : u8 { kEndGood = 0x47, kEndBadCheck = 0x4E, kEndBadSector = 0xFF };

static void reply(u8 byte, int ack) {
  g_sio.rx_data = byte;
  g_sio.stat |= SIO_STAT_REPLY;
  if (ack) g_sio.stat |= SIO_STAT_ACK;
}

static u8 check_byte(const McContext &x) {
  u8 c = x.msb ^ x.lsb;
  for (u8 b : x.data) c ^= b;
  return c;
}

// Step 5 of a read: the sector into the buffer and its check byte.
static void load_sector(McContext &x) {
  // Sector 0x0400 has msb 4, so the buffer is filled with 0xFF; the 128 equal bytes cancel out and
  // the check byte is 0x04.
  if (x.msb > 3)
    memset(x.data, 0xFF, sizeof x.data);
  else
    memcard_read_sector((int)g_mc.slot, x.sector, x.data); // a failure keeps the buffer
  x.checksum = check_byte(x);
}

// The check byte of a write: the end status the card gives at step 18.
static u8 store_sector(const McContext &x, u8 guest_check) {
  // Range and check byte are tested before the write, so a refused sector leaves the image as it
  // was.
  if (x.sector >= MEMCARD_SECTORS) return kEndBadSector;
  if (check_byte(x) != guest_check) return kEndBadCheck;
  // The guest hears of a sector the card's file cannot take, so the save
  // it is making does not look finished when it is not.
  if (memcard_write_sector((int)g_mc.slot, x.sector, x.data) != 0) return kEndBadSector;
  return kEndGood;
}

static void step_byte(u8 byte) {
  McContext &x = g_mc.x;
  switch (x.step) {
  case 0:
    if (memcard_is_present(g_sio.selected_slot)) {
      g_mc.slot = (u32)g_sio.selected_slot;
      s_counters.ack++;
      x.step = 1;
      reply(0xFF, 1);
    } else {
      reply(0xFF, 0);
    }
    return;
  case 1:
    s_counters.cmd++;
    x.cmd = byte;
    if (byte == 0x52 || byte == 0x53 || byte == 0x57) {
      if (byte == 0x52) s_counters.read++;
      // The flag goes out before it is cleared, so the guest sees the start-up value once and 0x00
      // from the next command on.
      reply(x.flag, 1);
      x.flag = 0x00;
      x.step = 2;
    } else {
      reply(0xFF, 0);
      x.step = 0;
    }
    return;
  case 2: x.step = 3; reply(0x5A, 1); return;
  case 3: x.step = x.cmd == 0x53 ? 19 : 4; reply(0x5D, 1); return;
  case 4:
    x.msb = byte;
    x.step = 5;
    reply(0x00, 1);
    return;
  case 5:
    x.lsb = byte;
    x.sector = (u16)(x.msb << 8 | x.lsb);
    if (x.cmd == 0x52) {
      load_sector(x);
      x.step = 6;
      reply(0x00, 1);
    } else {
      x.data_idx = 0;
      x.step = 13;
      // A write echoes the address one byte late: msb here, lsb with the first data byte. That
      // echo is the one difference between steps 13 and 14.
      reply(x.msb, 1);
    }
    return;
  case 6: x.step = 7; reply(0x5C, 1); return;
  case 7: x.step = 8; reply(0x5D, 1); return;
  case 8: x.step = 9; reply(x.msb, 1); return;
  case 9:
    x.data_idx = 0;
    x.step = 10;
    reply(x.lsb, 1);
    return;
  case 10:
    reply(x.data[x.data_idx & 127u], 1);
    if (++x.data_idx >= 128) x.step = 11;
    return;
  case 11: x.step = 12; reply(x.checksum, 1); return;
  case 12:
    s_counters.read_done++;
    card_read_summary_record(g_mc.slot, x.cmd, x.sector, x.checksum, x.data_idx, x.data);
    x.step = 0;
    reply(x.sector >= MEMCARD_SECTORS ? kEndBadSector : kEndGood, 0);
    return;
  case 13:
  case 14:
    x.data[x.data_idx & 127u] = byte;
    reply(x.step == 13 ? x.lsb : 0x00, 1);
    x.step = ++x.data_idx >= 128 ? 15 : 14;
    return;
  case 15:
    // From here the checksum field holds the end status, which step 18 sends.
    x.checksum = store_sector(x, byte);
    x.step = 16;
    reply(0x00, 1);
    return;
  case 16: x.step = 17; reply(0x5C, 1); return;
  case 17: x.step = 18; reply(0x5D, 1); return;
  case 18:
    x.flag = 0x00;
    x.step = 0;
    reply(x.checksum, 0);
    return;
  case 19: x.step = 20; reply(0x04, 1); return;
  case 20: x.step = 21; reply(0x00, 1); return;
  case 21: x.step = 22; reply(0x00, 1); return;
  case 22: x.step = 0; reply(0x80, 0); return;
  default: x.step = 0; reply(0xFF, 0); return;
  }
}

void mc_process_byte(u8 byte) {
  // Taken before step_byte changes it: txn_extend needs both steps to see a command return to 0.
  u32 before = g_mc.x.step;
  if (before > s_max_state.load(std::memory_order_relaxed)) s_max_state.store(before, std::memory_order_relaxed);
  step_byte(byte);
  txn_extend(byte, g_sio.rx_data, before, g_mc.x.step);
}

void mc_init(void) {
  g_mc = mc_start_up();
  txn_init();
}

u32 mc_get_state(void) { return g_mc.x.step; }

u32 mc_get_context_state(u32 port) { return port < 2 ? g_mc.ctx[port].step : 0; }

// The cmd field still reads 0x57 after a write has ended, so the step must be checked too.
int memcard_write_exchange_port(void) { return g_mc.x.cmd == 0x57 && g_mc.x.step >= 2 ? (int)(g_mc.slot & 1u) : -1; }

int memcard_guest_writing(void) {
  return memcard_write_exchange_port() >= 0 || memcard_save_open(0) || memcard_save_open(1);
}

int sio_card_protocol_active(void) { return g_mc.x.step || g_mc.ctx[0].step || g_mc.ctx[1].step; }

void mc_address_card(u32 port) {
  McContext &x = g_mc.x;
  x = g_mc.ctx[port & 1u];
  x.step = 0;
  x.cmd = 0;
  x.sector = 0;
  x.data_idx = 0;
  x.checksum = 0;
  g_mc.slot = port & 1u;
  s_counters.probe++;
  s_counters.last_caller = g_debug_current_func_addr;
  txn_open(g_mc.slot);
}

// The context is not reloaded here, since its flag is only brought up to date in mc_end_exchange
// and would be stale.
void mc_begin_command(void) { txn_open(g_mc.slot); }

void mc_on_data_read(u8 byte) {
  u32 step = g_mc.x.step;
  // The step has already moved on when the reply is read: step 10 with data_idx 0 is the lsb echo,
  // data_idx 1 the first sector byte, and step 12 the check byte.
  if (step >= 10 && step <= 12) card_data_writes_arm(byte, (u8)step, g_mc.x.data_idx, g_mc.slot);
}

void mc_port_reset(u16 ctrl) {
  if (g_mc.x.step) {
    s_counters.abort_count++;
    s_counters.abort_state = g_mc.x.step;
    s_counters.abort_ctrl = ctrl;
  }
  // Closed before the steps are cleared, so the record gets the step the reset interrupted.
  txn_close(SIO_TXN_RESET, g_mc.x.step, g_debug_current_func_addr);
  g_mc.x.step = 0;
  g_mc.ctx[0].step = 0;
  g_mc.ctx[1].step = 0;
}

void mc_end_exchange(int card_owned) {
  // The record and the flag are taken before the clearing below. Without card_owned, an exchange
  // that was not the card's would close a record or overwrite the flag. The loop leaves each
  // context's flag and data alone.
  if (card_owned && g_mc.x.step) txn_close(SIO_TXN_ABORTED, g_mc.x.step, g_debug_current_func_addr);
  if (card_owned && g_mc.slot < 2) g_mc.ctx[g_mc.slot].flag = g_mc.x.flag;
  g_mc.x.step = 0;
  for (McContext &c : g_mc.ctx) {
    c.step = 0;
    c.cmd = 0;
    c.sector = 0;
    c.msb = 0;
    c.lsb = 0;
    c.data_idx = 0;
    c.checksum = 0;
  }
}

u32 sio_get_mc_probe_count(void) { return s_counters.probe; }
u32 sio_get_mc_ack_count(void) { return s_counters.ack; }
u32 sio_get_mc_cmd_count(void) { return s_counters.cmd; }
u32 sio_get_mc_read_count(void) { return s_counters.read; }
u32 sio_get_mc_read_done(void) { return s_counters.read_done; }
u32 sio_get_mc_last_caller(void) { return s_counters.last_caller; }
u32 sio_get_mc_abort_count(void) { return s_counters.abort_count; }
u32 sio_get_mc_abort_state(void) { return s_counters.abort_state; }
u32 sio_get_mc_abort_ctrl(void) { return s_counters.abort_ctrl; }
u32 sio_get_mc_max_state(void) { return s_max_state.load(std::memory_order_relaxed); }
