// Starting, completing and cancelling channels, and the DMA interrupt.
#include "core/diag/diag.h"
#include "core/irq/event_ring.h"
#include "core/irq/irq.h"
#include "platform/fatal_halt/fatal_halt.h"
#include "devices/dma/dma.h"
#include "devices/dma/dma_devices.h"
#include "devices/dma/dma_state.h"
#include "devices/dma/dma_trace.h"
#include "devices/mdec/mdec.h"

#include <stdio.h>
#include <string.h>

// The one controller state, shared by the register, start, advance and savestate code.
DmaState g_dma;

// Per channel, the pc of the store that last started it.
static u32 s_dma_ch_initiator_pc[DMA_CHANNELS];

enum { EV_DMA_KICK = 5, EV_DMA_DONE = 6, EV_DMA_SCHED = 8, EV_ENQ = 9, EV_DEQ = 10 };

// Anything longer than the whole of RAM is a guest fault we cannot follow.
#define DMA_MAX_WORDS 0x80000u

extern "C" void dma_init(void) {
  memset(&g_dma, 0, sizeof g_dma);
  // The reset value gives each channel a priority but leaves bit 3 of every nibble, the channel
  // enable, clear.
  g_dma.dpcr = 0x07654321u;
  dma_trace_reset();
}

extern "C" u32 dma_get_dicr(void) { return dma_dicr_read_form(g_dma.dicr); }

extern "C" u32 dma_get_dpcr(void) { return g_dma.dpcr; }

// A size field of 0 stands for 0x10000 words.
static u64 block_words(u32 bcr) { return (bcr & 0xFFFFu) ? (bcr & 0xFFFFu) : 0x10000u; }

static u64 block_count(u32 bcr) { return (bcr >> 16) ? (bcr >> 16) : 1u; }

// In sync mode 1 the two halves of BCR multiply: 0x00200010 is 32 blocks of 16 words, 512 in all.
// In other modes only the low half counts. The CD-ROM channel with a low half of 0 takes the
// drive's sector size instead.
extern "C" u64 dma_word_count(u32 ch) {
  const DmaChannel &c = g_dma.channels[ch];
  if (ch == DMA_CH_CDROM && (c.bcr & 0xFFFFu) == 0) return g_dma_devices->cdrom_dma_sector_word_count();
  u64 n = block_words(c.bcr);
  return dma_sync_mode(c.chcr) == 1 ? n * block_count(c.bcr) : n;
}

static void check_length(u32 ch) {
  const DmaChannel &c = g_dma.channels[ch];
  u64 n;
  if (ch == DMA_CH_CDROM && (c.bcr & 0xFFFFu) == 0)
    n = g_dma_devices->cdrom_dma_sector_word_count();
  else if (dma_sync_mode(c.chcr) == 1)
    n = block_words(c.bcr) * block_count(c.bcr);
  else
    return; // one block is at most 0x10000 words
  // Eight blocks of 0x10000 words make exactly 0x80000 and pass; a ninth halts the program.
  if (n <= DMA_MAX_WORDS) return;
  char msg[160];
  snprintf(msg, sizeof msg, "DMA ch%d insane transfer length 0x%llX words (MADR=0x%08X BCR=0x%08X CHCR=0x%08X)",
           (int)ch, (unsigned long long)n, c.madr, c.bcr, c.chcr);
  psx_fatal_halt(msg);
}

// Must be paired with dma_context_leave. It may run inside dma_advance, which holds a depth of its
// own, so the depth is counted rather than set.
extern "C" void dma_context_enter(u32 ch) {
  ++g_dma_exec_depth;
  g_dma_cur_ch = ch;
  g_dma_cur_bcr = g_dma.channels[ch].bcr;
  g_dma_initiator_pc = s_dma_ch_initiator_pc[ch];
}

extern "C" void dma_context_leave(void) {
  g_dma_cur_ch = 0xFFFFFFFFu;
  --g_dma_exec_depth;
}

static void run_start_action(u32 ch) {
  switch (ch) {
  case DMA_CH_MDEC_IN:
  case DMA_CH_MDEC_OUT: dma_start_mdec(ch); break;
  case DMA_CH_GPU: dma_start_gpu(); break;
  case DMA_CH_CDROM: dma_start_cdrom(); break;
  case DMA_CH_SPU: dma_start_spu(); break;
  case DMA_CH_PIO: dma_start_pio(); break;
  default: dma_start_otc(); break;
  }
}

// Starts a channel only when it is both busy and enabled, and returns quietly otherwise. Depending
// on the channel, the start action moves everything at once or only arms a transfer that
// dma_advance carries on.
extern "C" void dma_try_execute(u32 ch) {
  DmaChannel &c = g_dma.channels[ch];
  if (!(c.chcr & DMA_CHCR_BUSY) || !dma_channel_enabled(ch)) return;
  c.chcr &= ~DMA_CHCR_TRIGGER;
  const u32 words = (u32)dma_word_count(ch);
  dma_trace_start(ch, words);
  event_ring_record_aux(EV_DMA_KICK, (u8)ch, c.chcr);
  event_ring_record_aux(EV_ENQ, (u8)(ch + 1), words);
  // A GPU linked list takes its length from the list in RAM, so BCR says nothing about it.
  if (!(ch == DMA_CH_GPU && dma_sync_mode(c.chcr) == 2)) check_length(ch);

  // Kept per channel because asynchronous words move later, when other stores have run;
  // dma_context_enter brings it back. It must be set before that call.
  s_dma_ch_initiator_pc[ch] = g_debug_last_store_pc;
  dma_context_enter(ch);
  g_dma_cur_madr = c.madr;
  run_start_action(ch);
  dma_context_leave();
}

extern "C" void dma_complete_transfer(u32 ch) {
  DmaChannel &c = g_dma.channels[ch];
  const u32 old = g_dma.dicr;
  const u32 i_stat_before = g_i_stat;
  // Clears bits 24 and 28, the busy and trigger bits.
  c.chcr &= 0xEEFFFFFFu;
  if ((g_dma.dicr >> (16 + ch) & 1u) && (g_dma.dicr & DMA_DICR_MASTER)) {
    g_dma.dicr |= 1u << (24 + ch);
    // The interrupt is raised only when the master flag goes from low to high. If a second channel
    // finishes while the first one's flag is still pending, its own flag is set but no new
    // interrupt is raised.
    if (!(dma_dicr_read_form(old) & 0x80000000u)) psx_irq_raise(3, (int)((g_dma.dicr >> 24) & 0x7Fu));
  }
  dma_trace_complete(ch, old, i_stat_before);
  event_ring_record_aux(EV_DMA_DONE, (u8)ch, c.chcr);
  event_ring_record_aux(EV_DEQ, (u8)(ch + 1), c.chcr);
}

// Replaces a completion already pending on the channel. The countdown runs in dma_advance.
extern "C" void dma_schedule_completion(u32 ch, u32 words, u32 cycles) {
  g_dma.delayed_complete[ch] = dma_delayed_completion{1, words, cycles};
  event_ring_record_aux(EV_DMA_SCHED, (u8)ch, g_dma.channels[ch].chcr);
}

static void clear_async(dma_async_state &a) {
  a.active = 0;
  a.started = 0;
  a.total_words = 0;
  a.remaining_words = 0;
  a.cycles_accum = 0;
}

// Drops the transfer without completing it, so no DICR flag is set and no interrupt is raised. An
// open CD-ROM record is closed as not completed.
extern "C" void dma_cancel_async_transfer(u32 ch) {
  if (ch <= DMA_CH_MDEC_OUT) clear_async(g_dma.mdec_async[ch]);
  if (ch == DMA_CH_CDROM) {
    dma_cdrom_history_close(0, dma_ram_addr(g_dma.channels[ch].madr));
    clear_async(g_dma.cdrom_async);
  }
  g_dma.delayed_complete[ch] = dma_delayed_completion{};
}

extern "C" void dma_finish_async_mdec_transfer(u32 ch, u32 final_addr, u32 total_words) {
  if (ch == DMA_CH_MDEC_IN)
    mdec_debug_dma_in_end(final_addr, total_words);
  else
    mdec_debug_dma_out_end(final_addr, total_words);
  clear_async(g_dma.mdec_async[ch]);
  g_dma.delayed_complete[ch] = dma_delayed_completion{};
  dma_complete_transfer(ch);
}

// Callers must close the history and report the block beforehand, as the word counts are gone
// after the first line.
extern "C" void dma_finish_async_cdrom_transfer(void) {
  clear_async(g_dma.cdrom_async);
  g_dma.delayed_complete[DMA_CH_CDROM] = dma_delayed_completion{};
  dma_complete_transfer(DMA_CH_CDROM);
}
