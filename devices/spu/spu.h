// The SPU: sound registers, voices, reverb and CD-audio mixing.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// Start-up reset: sound RAM, registers, voices, event ring and CD ring.
void spu_init(void);

u32 spu_read(u32 P);
void spu_write(u32 P, u32 v);

// DMA channel 4 word ports: one word into / out of sound RAM at the
// running transfer address.
void spu_dma_write(u32 word);
u32 spu_dma_read(void);
// Always 1: the SPU never holds the DMA controller back.
int spu_dma_ready(void);

u8 *spu_get_ram(void);
u8 *spu_get_ram_ptr(void);
u32 spu_get_ram_bytes(void);

// Mixes `count` 44,100 Hz stereo frames (interleaved left, right) from the
// state the guest left; the host pulls at most 2,048 per call.
void spu_render(s16 *out, u32 count);

// The register savestate section: registers, voices, sweeps and the mixer,
// reverb, noise and transfer state (sound RAM is its own section).
#define SPU_SNAPSHOT_BYTES 3120u

typedef struct spu_part_digests {
  u32 regs;   // bytes 0-511
  u32 voices; // bytes 512-3,055
  u32 tail;   // bytes 3,056-3,119
} spu_part_digests;

u32 spu_snapshot_bytes(void);
void spu_snapshot_write(u8 *buffer);
// 1 after restoring; 0, with nothing changed, for a null pointer, a wrong
// length or a field the SPU could never hold.
int spu_snapshot_read(const u8 *buffer, s32 length);
void spu_snapshot_part_digests(spu_part_digests *out);

// The SPU event ring: key-on, key-off, end of sample and interrupts.
#define SPU_EVENT_RING 1048576u

typedef struct spu_event {
  u64 seq;
  u32 frame; // low 32 bits of the presented-frame counter
  u8 kind;
  u8 v; // voice, 0xFF for an interrupt
  u16 pitch;
  u32 addr;
  u16 adsr_lo, adsr_hi, vol_l, vol_r;
  u8 reserved[4];
} spu_event;

u64 spu_event_total(void);
// The most recent min(max, total, ring size) events, oldest first.
u32 spu_event_get(spu_event *out, u32 max);
void spu_event_reset(void);

PSX_EXTERN_C_END
