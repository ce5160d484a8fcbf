// Channel 2: blocks to and from the GPU and the linked-list walk into GP0,
// all inside the start store; the completion follows one cycle per word.
#include "core/bus/bus.h"
#include "core/bus/plain_read.h"
#include "core/diag/diag.h"
#include "devices/dma/dma.h"
#include "devices/dma/dma_devices.h"
#include "devices/dma/dma_state.h"
#include "platform/env/env.h"

#include <stdio.h>

// A circular list is walked this many nodes and then left.
#define DMA_LIST_NODE_LIMIT 0x40001u
#define DMA_LIST_END 0xFFFFFFu

// -1 until the first linked-list transfer reads the environment.
static int s_skip_switch = -1;

static int skip_switch(void) {
  if (s_skip_switch < 0) {
    const char *v = psx_env_value("PSX_HOBR_SIB_FLAP_LAST");
    if (!v) v = psx_env_value("PSX_HOBR_OT_OPAQUE_LAST");
    s_skip_switch = v && v[0] != '0';
    if (s_skip_switch) printf("vantrelix: PSX_HOBR_SIB_FLAP_LAST enabled\n");
  }
  return s_skip_switch;
}

static s32 coord11(u32 word) {
  const s32 v = (s32)(word & 0x7FFu);
  return v & 0x400 ? v - 0x800 : v;
}

// A six-word-or-longer 0x36 packet among the late empty nodes of a frame
// whose vertices reach x 280 or beyond is left out when the switch is on.
static bool skip_node(u32 n, s32 empty, u32 src) {
  if (n < 6 || empty < 1600 || empty > 2099) return false;
  if (psx_read_word(src) >> 24 != 0x36) return false;
  static const u32 vertex_offsets[3] = {4, 12, 20};
  s32 most = -0x800;
  for (u32 off : vertex_offsets) {
    const s32 x = coord11(psx_read_word(psx_mod_gpu_dma_resolve_address(src + off)));
    if (x > most) most = x;
  }
  return most >= 280;
}

// Where the walk reads the word at addr: the mod window's memory sits at
// 0xF00000 and above, so below it the address is RAM's (mirrors folded)
// without asking the window.
__attribute__((always_inline)) static inline u32 list_address(u32 addr) {
  return (addr & 0xFFFFFCu) < 0xF00000u ? addr & 0x1FFFFCu : psx_mod_gpu_dma_resolve_address(addr);
}

// A word of the list, at an address list_address gave (RAM's, aligned and
// below 0x200000, or the window's), as the bus reads it: straight from RAM
// while no recorder or read watch sees the bus's reads (the ordering tables
// are mostly empty nodes, a call each otherwise).
__attribute__((always_inline)) static inline bool list_reads_plain(void) {
  return !psx_bus_reads_recorded() && !psx_ram_reads_watched();
}
__attribute__((always_inline)) static inline u32 list_word(u32 addr, bool plain) {
  return plain && addr < 0x200000u ? psx_ram_word(addr) : psx_read_word(addr);
}

// Returns the words sent, node headers included.
static u32 walk_list(DmaChannel &c) {
  const DmaDevices *d = g_dma_devices;
  // The table stands for the whole transfer: its hooks are read once.
  void (*const node)(u32, u32) = d->gpu_set_gp0_linked_list_node;
  void (*const source)(u32) = d->gpu_set_gp0_source;
  void (*const gp0)(u32) = d->gpu_write_gp0;
  void (*const packet)(const u32 *, u32, u32) = d->gpu_write_gp0_packet;
  const int skipping = skip_switch();
  d->gpu_ws_begin_linked_list();
  u32 addr = list_address(c.madr);
  d->gpu_ws_prepass_linked_list(addr);
  // Every empty node sends its header: the words sent are the empty nodes
  // plus what the packets sent.
  u32 packets_sent = 0, left = DMA_LIST_NODE_LIMIT;
  s32 empty = -1;
  // Whether the bus's readers see the list's reads, asked again after
  // each packet: an empty node's hook only counts the node.
  bool plain = list_reads_plain();
  for (;;) {
    u32 header = list_word(addr, plain);
    if (plain) {
      // A run of empty nodes in RAM: their reads are RAM's alone.
      // (The end marker lies in the mod window's range.)
      while (header >> 24 == 0 && (header & 0xFFFFFCu) < 0xF00000u && left > 1) {
        ++empty;
        node(addr, 0);
        --left;
        addr = header & 0x1FFFFCu;
        header = psx_ram_word(addr);
      }
    }
    const u32 n = header >> 24;
    if (n == 0) {
      ++empty;
      node(addr, 0);
    } else {
      u32 src = list_address(addr + 4);
      if (!(skipping && skip_node(n, empty, src))) {
        node(addr, n);
        if (packet && src < 0x200000u && src + 4 * n <= 0x200000u && list_reads_plain()) {
          // In RAM up to its end and seen by nobody: handed over whole.
          packet(reinterpret_cast<const u32 *>(g_psx_ram + src), n, src);
        } else {
          for (u32 i = 0; i < n; ++i) {
            const u32 w = list_word(src, list_reads_plain());
            source(src);
            gp0(w);
            src = list_address(src + 4);
          }
        }
        packets_sent += n + 1;
      }
      plain = list_reads_plain();
    }
    const u32 next = header & DMA_LIST_END;
    if (next == DMA_LIST_END) {
      c.madr = DMA_LIST_END;
      break;
    }
    addr = list_address(next);
    if (--left == 0) {
      c.madr = addr;
      break;
    }
  }
  d->gpu_ws_end_linked_list();
  return (u32)(empty + 1) + packets_sent;
}

static u32 move_blocks(DmaChannel &c, u32 words) {
  const DmaDevices *d = g_dma_devices;
  u32 addr = dma_ram_addr(c.madr);
  for (u32 i = 0; i < words; ++i) {
    if (c.chcr & DMA_CHCR_FROM_RAM) {
      const u32 w = psx_read_word(addr);
      d->gpu_set_gp0_source(addr);
      d->gpu_write_gp0(w);
    } else {
      psx_write_word(addr, d->gpu_read_gpuread());
    }
    addr = dma_step(addr, c.chcr);
  }
  c.madr = addr;
  return words;
}

extern "C" void dma_start_gpu(void) {
  DmaChannel &c = g_dma.channels[DMA_CH_GPU];
  const u32 mode = dma_sync_mode(c.chcr);
  // Block mode here counts BCR as it stands: no block size or count of 0
  // is widened.
  const u32 blocks = (c.bcr >> 16) * (c.bcr & 0xFFFFu);
  u32 sent = 0;
  if (c.chcr & DMA_CHCR_FROM_RAM)
    sent = mode == 2 ? walk_list(c) : move_blocks(c, mode == 1 ? blocks : (u32)dma_word_count(DMA_CH_GPU));
  else if (mode == 1)
    sent = move_blocks(c, blocks);
  if (sent == 0)
    dma_complete_transfer(DMA_CH_GPU);
  else
    dma_schedule_completion(DMA_CH_GPU, sent, sent);
}
