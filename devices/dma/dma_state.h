// Private to devices/dma.
// The controller's registers and transfer records, shared by the DMA files.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define DMA_CHANNELS 7
#define DMA_CH_MDEC_IN 0
#define DMA_CH_MDEC_OUT 1
#define DMA_CH_GPU 2
#define DMA_CH_CDROM 3
#define DMA_CH_SPU 4
#define DMA_CH_PIO 5
#define DMA_CH_OTC 6

#define DMA_CHCR_FROM_RAM 0x00000001u
#define DMA_CHCR_STEP_BACK 0x00000002u
#define DMA_CHCR_BUSY 0x01000000u
#define DMA_CHCR_TRIGGER 0x10000000u
#define DMA_DICR_FORCE 0x00008000u
#define DMA_DICR_MASTER 0x00800000u
#define DMA_DICR_FLAGS 0x7F000000u

#define DMA_RAM_SIZE 0x200000u
#define DMA_ADDR_MASK 0x1FFFFCu
// CD-ROM transfers into RAM at or above this are neither logged nor captured.
#define DMA_CAPTURE_LIMIT 0x1C0000u

typedef struct DmaChannel {
  u32 madr;
  u32 bcr;
  u32 chcr;
} DmaChannel;

typedef struct dma_async_state {
  u8 active;
  u8 started; // the MDEC start hook has run
  u32 total_words;
  u32 remaining_words;
  u32 cycles_accum; // earned and not yet spent on words
  union {
    u32 reserved;   // MDEC records: kept 0
    u32 start_addr; // CD-ROM record
  };
} dma_async_state;

typedef struct dma_delayed_completion {
  u8 active;
  u32 words;
  u32 cycles_left;
} dma_delayed_completion;

// Everything the savestate section carries.
typedef struct DmaState {
  DmaChannel channels[DMA_CHANNELS];
  u32 dpcr;
  u32 dicr; // as stored; bit 31 is derived on every read
  dma_async_state mdec_async[2];
  dma_async_state cdrom_async;
  dma_delayed_completion delayed_complete[DMA_CHANNELS];
} DmaState;

extern DmaState g_dma;

static inline u32 dma_sync_mode(u32 chcr) {
  u32 m = (chcr >> 9) & 3u;
  return m == 3 ? 0 : m;
}

static inline int dma_channel_enabled(u32 ch) { return (g_dma.dpcr >> (4 * ch + 3)) & 1u; }

static inline u32 dma_ram_addr(u32 madr) { return madr & DMA_ADDR_MASK; }

static inline u32 dma_step(u32 addr, u32 chcr) {
  return (addr + ((chcr & DMA_CHCR_STEP_BACK) ? 0xFFFFFFFCu : 4u)) & DMA_ADDR_MASK;
}

static inline u32 dma_saturating_add(u32 a, u32 b) { return a + b < a ? 0xFFFFFFFFu : a + b; }

// The read form: bit 31 set when bit 15 is, or bit 23 with any flag.
static inline u32 dma_dicr_read_form(u32 dicr) {
  u32 r = dicr & 0x7FFFFFFFu;
  if ((dicr & DMA_DICR_FORCE) || ((dicr & DMA_DICR_MASTER) && (dicr & DMA_DICR_FLAGS))) r |= 0x80000000u;
  return r;
}

// The channel's word count: BCR bits 0-15 (0 = 0x10000), times bits 16-31
// (0 = 1) in sync mode 1; channel 3 with bits 0-15 of 0 takes one sector.
// 64 bits wide: a guest BCR can ask for 2^32 words.
u64 dma_word_count(u32 ch);

// Starts channel ch when it is busy and enabled.
void dma_try_execute(u32 ch);
// Clears busy and trigger, sets the DICR flag and raises IRQ3 as enabled.
void dma_complete_transfer(u32 ch);
void dma_cancel_async_transfer(u32 ch);
// The completion comes `cycles` later; busy stays set.
void dma_schedule_completion(u32 ch, u32 words, u32 cycles);

// The transfer context that attributes the words moved from an advance step
// to the store that started the channel.
void dma_context_enter(u32 ch);
void dma_context_leave(void);

// Start actions, run inside the start store.
void dma_start_mdec(u32 ch);
void dma_start_gpu(void);
void dma_start_cdrom(void);
void dma_start_spu(void);
void dma_start_pio(void);
void dma_start_otc(void);

// Word movement from dma_advance.
void dma_advance_mdec_channel(u32 ch, u32 cycles);
// An output transfer that has moved what the decoder had and gets no more:
// it ends there, however many words its block count still asks for.
int dma_mdec_out_ran_dry(const dma_async_state *a);
// The MDEC end hook, both records cleared, then the completion.
void dma_finish_async_mdec_transfer(u32 ch, u32 final_addr, u32 total_words);
// The CD-ROM record and its delayed completion cleared, then the completion.
void dma_finish_async_cdrom_transfer(void);
void dma_advance_cdrom_channel(u32 cycles);

PSX_EXTERN_C_END
