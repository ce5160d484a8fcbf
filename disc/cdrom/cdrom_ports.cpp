// The four ports 0x1F801800-0x1F801803 and DMA channel 3's side of the data
// FIFO.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/diag/diag.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"
#include "platform/env/env.h"

#include <string.h>

// The buffer bound keeps a bad size (a savestate, say) from reaching past it.
static int data_fifo_has(s32 bytes) {
  // Reads need bit 7 of the request register, a sector on offer and all of `bytes` still unread.
  // At position 2,046 of a 2,048-byte sector a single byte passes, but a 4-byte DMA word does not.
  return (g_cdrom.request_reg & 0x80) && g_cdrom.sector_available && g_cdrom.sector_read_pos >= 0 &&
         g_cdrom.sector_read_pos + bytes <= g_cdrom.sector_size &&
         g_cdrom.sector_size <= CDROM_SECTOR_BUFFER_SIZE;
}

static u8 read_status(void) {
  u8 v = g_cdrom.index_reg & 3;
  // An empty parameter FIFO sets bits 3 and 4 together, a partly filled one bit 4 alone and a full
  // one neither, so an idle drive at index 0 reads 0x18.
  if (g_cdrom.param_count == 0) v |= 0x08;
  if (g_cdrom.param_count < CDROM_FIFO_SIZE) v |= 0x10;
  if (g_cdrom.response_read < g_cdrom.response_count) v |= 0x20;
  if (data_fifo_has(1)) v |= 0x40;
  if (g_cdrom.queued_cmd.valid) v |= 0x80;
  return v;
}

static u8 read_response(void) {
  // Reading past the response gives 0 and leaves g_mmio_read_effects alone: it counts reads that
  // consumed something.
  if (g_cdrom.response_read >= g_cdrom.response_count) return 0;
  ++g_mmio_read_effects;
  // The mask keeps the index inside the FIFO and relies on CDROM_FIFO_SIZE being a power of two.
  return g_cdrom.response_fifo[g_cdrom.response_read++ & (CDROM_FIFO_SIZE - 1)];
}

static void consume_sector_bytes(s32 n) {
  g_cdrom.sector_read_pos += n;
  // Taking the last byte withdraws the sector: status bit 6 falls and reads give 0 until deliver()
  // offers another.
  if (g_cdrom.sector_read_pos >= g_cdrom.sector_size) g_cdrom.sector_available = 0;
}

static u8 read_data_byte(void) {
  if (!data_fifo_has(1)) return 0;
  ++g_mmio_read_effects;
  u8 v = g_cdrom.sector_buffer[g_cdrom.sector_read_pos];
  consume_sector_bytes(1);
  return v;
}

extern "C" u32 cdrom_read(u32 P) {
  u32 v = 0;
  switch (P) {
  case 0x1F801800u: v = read_status(); break;
  case 0x1F801801u: v = read_response(); break;
  case 0x1F801802u: v = read_data_byte(); break;
  // An odd index reads the interrupt flags with the top three bits set, so flag 1 reads as 0xE1;
  // an even index reads the enable mask.
  case 0x1F801803u: v = (g_cdrom.index_reg & 1) ? (u32)(g_cdrom.irq_flag | 0xE0) : g_cdrom.irq_enable; break;
  default: break;
  }
  trace_cdrom('R', (s32)P, (s32)v, 1);
  return v;
}

static void queue_command(u8 cmd) {
  CdromQueuedCommand &q = g_cdrom.queued_cmd;
  // The count is clamped to the FIFO, while the copy below takes the whole array whatever the
  // count.
  s32 n = g_cdrom.param_count < 0 ? 0 : g_cdrom.param_count > CDROM_FIFO_SIZE ? CDROM_FIFO_SIZE : g_cdrom.param_count;
  q.command = cmd;
  memcpy(q.params, g_cdrom.param_fifo, sizeof q.params);
  q.param_count = n;
  q.valid = 1;
  // Emptied so that parameters written from now on do not add to those of the waiting command.
  // There is one slot: a further command queued before this one runs replaces it.
  g_cdrom.param_count = 0;
  trace_cdrom('Q', 0, cmd, 0);
  record_command_history('Q', cmd, q.params, n);
  cd_bisect_cmd_log("QUEUE", cmd, q.params, n);
}

extern "C" void cdrom_run_queued_command(void) {
  CdromQueuedCommand &q = g_cdrom.queued_cmd;
  if (!q.valid || g_cdrom.irq_flag != 0) return;
  // Puts the parameters back where a command written directly would find them, replacing what the
  // FIFO holds now. The slot is freed before exec_command, so a nested call finds nothing to run.
  memcpy(g_cdrom.param_fifo, q.params, sizeof q.params);
  g_cdrom.param_count = q.param_count;
  q.valid = 0;
  exec_command(q.command);
}

// An INT1 held back while another interrupt was unacknowledged.
static void release_held_dataready(void) {
  g_cdrom.pending_dataready = 0;
  // The response is the status saved when the INT1 was held, not the present one.
  cdrom_set_response(&g_cdrom.pending_dataready_stat, 1);
  set_irq(1);
  cdrom_irq_announce();
  cdrom_sector_timing_note_int1(0);
  ++g_cdrom.dataready_fires;
}

static void acknowledge(u8 value) {
  u8 before = g_cdrom.irq_flag & 0x1F;
  // Bits written as 1 are cleared, but never the top three: flag 3 acknowledged with 0x01 leaves
  // 2, with 0x1F leaves 0.
  g_cdrom.irq_flag &= (u8)(~value | 0xE0);
  if (before && !(g_cdrom.irq_flag & 0x1F)) g_cdrom.intc_request_latched = 0;
  // Emptying the FIFO here cannot hurt a queued command, which has its own copy of the parameters.
  if (value & 0x40) g_cdrom.param_count = 0;
  // The held INT1 goes before the queued command. Once it has raised the flag again, the command
  // waits for the next acknowledgement.
  if (g_cdrom.irq_flag == 0 && g_cdrom.pending_dataready) release_held_dataready();
  process_pending();
  cdrom_run_queued_command();
}

static void write_request(u8 value) {
  g_cdrom.request_reg = value;
  // Clearing bit 7 rewinds to the first byte, so a sector not yet read to its end can be read
  // again from the start.
  if (!(value & 0x80)) g_cdrom.sector_read_pos = 0;
}

extern "C" void cdrom_write(u32 P, u32 v) {
  const u8 value = (u8)v;
  trace_cdrom('W', (s32)P, value, 1);
  // The index last written to 0x1F801800 decides what a write to the other three ports means.
  const u8 index = g_cdrom.index_reg & 3;
  switch (P) {
  case 0x1F801800u: g_cdrom.index_reg = value & 3; break;
  case 0x1F801801u:
    if (index == 0) {
      if (g_cdrom.irq_flag == 0)
        exec_command(value);
      else
        queue_command(value);
    } else if (index == 3) {
      g_cdrom.cd_pending_vol[3] = value;
    }
    break;
  case 0x1F801802u:
    if (index == 0) {
      if (g_cdrom.param_count < CDROM_FIFO_SIZE) g_cdrom.param_fifo[g_cdrom.param_count++] = value;
    } else if (index == 1) {
      g_cdrom.irq_enable = value & 0x1F;
    } else {
      // Volumes gather in cd_pending_vol and take effect together, when bit 5 is written to
      // 0x1F801803 at index 3.
      g_cdrom.cd_pending_vol[index == 2 ? 0 : 2] = value;
    }
    break;
  case 0x1F801803u:
    if (index == 0)
      write_request(value);
    else if (index == 1)
      acknowledge(value);
    else if (index == 2)
      g_cdrom.cd_pending_vol[1] = value;
    else if (value & 0x20)
      memcpy(g_cdrom.cd_decode_vol, g_cdrom.cd_pending_vol, 4);
    break;
  default: break;
  }
}

// PSX_CD_DMA_TRACE: on when set to anything not beginning with '0'.
static int dma_trace_on(void) {
  // -1 means not looked up yet; the variable is read once, so later changes to it have no effect.
  static int s_on = -1;
  if (s_on < 0) {
    const char *v = psx_env_value("PSX_CD_DMA_TRACE");
    s_on = v && v[0] != '0';
  }
  return s_on;
}

extern "C" u32 cdrom_dma_ready(void) { return data_fifo_has(4) ? 1u : 0u; }

extern "C" u32 cdrom_dma_read(void) {
  // A word is all or nothing: with fewer than four bytes left the position stays put and 0 is
  // returned.
  if (!data_fifo_has(4)) return 0;
  const u8 *b = g_cdrom.sector_buffer + g_cdrom.sector_read_pos;
  u32 word = (u32)b[0] | (u32)b[1] << 8 | (u32)b[2] << 16 | (u32)b[3] << 24;
  consume_sector_bytes(4);
  if (dma_trace_on()) trace_cdrom('D', 0, (s32)word, 4);
  return word;
}

extern "C" u32 cdrom_dma_sector_word_count(void) {
  // Before any sector is loaded the mode register gives the expected size. Rounding up to words
  // makes 2,048 bytes 512 words and 2,340 bytes 585.
  s32 size = g_cdrom.sector_size > 0 ? g_cdrom.sector_size
             : (g_cdrom.mode_reg & CDROM_MODE_RAW_SECTOR) ? 2340 : 2048;
  return (u32)(size + 3) / 4;
}
