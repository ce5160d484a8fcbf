// CRC-32 digests over parts of the machine state, so that two runs of the
// same stretch of emulation can be compared part by part (the rollback
// self-check compares them frame by frame). Each is the standard CRC-32
// (zlib's); a digest over several items is one CRC chained over their bytes
// as they lie in memory, and a combined digest chains its parts as 4-byte
// values. Emulation thread only: scratch buffers are shared.
#pragma once

#include "core/types/types.h"

// Only named here; users that reach into it include core/cpu/cpu.h.
typedef struct CPUState CPUState;

PSX_EXTERN_C_BEGIN

typedef struct CoreDigestParts {
  u32 cpu;   // general registers, pc, HI, LO, SR, CAUSE, EPC, GTE data and control
  u32 clk;   // cycle counter, I_STAT, I_MASK, cycles since vblank, icache tags
  u32 tim;   // the root counters as their savestate section
  u32 ram;   // guest RAM
  u32 dirty; // the dirty-RAM page bitmap
  u32 core;  // the five above
} CoreDigestParts;

// The SIO savestate section cut where sio_snapshot_section_ends says: the
// register block, the pads, the memory cards, the protocol and pacing
// state, and the tail after it.
typedef struct SioDigestParts {
  u32 regs, pads, cards, protocol, tail;
} SioDigestParts;

// A null cpu leaves *out zeroed; out may be null.
void netplay_core_digest_parts(const CPUState *cpu, CoreDigestParts *out);
u32 netplay_core_digest(const CPUState *cpu);
// GPU registers, then VRAM.
u32 netplay_av_digest(void);
u32 netplay_cdrom_digest(void);
u32 netplay_dma_digest(void);
u32 netplay_mdec_digest(void);
u32 netplay_spu_regs_digest(void);
// The SPU register digest, then sound RAM unless PSX_RB_SPU_DIG_REGS_ONLY
// is exactly "1".
u32 netplay_spu_digest(void);
// The SPU and MDEC digests.
u32 netplay_aux_digest(void);
u32 netplay_spad_digest(void);
void netplay_sio_digest_parts(SioDigestParts *out);
// The SIO section up to the end of its protocol and pacing part.
u32 netplay_sio_digest(void);
// The aux, CD-ROM, scratchpad, DMA and SIO digests.
u32 netplay_baseline_ext_digest(void);
// The core and CD-ROM digests; 0 for a null cpu.
u32 netplay_master_digest(const CPUState *cpu);

PSX_EXTERN_C_END
