// Public header of core/cpu.
// Instruction-cache model: tags only, deciding hit or miss and charging the
// cost of a line fill. 4 KiB direct-mapped, 256 lines of four words.
#pragma once

#include "core/cpu/cyc_inline.h"

PSX_EXTERN_C_BEGIN

#define PSX_ICACHE_WORDS 1024u
#define PSX_ICACHE_SECTION_BYTES (PSX_ICACHE_WORDS * 4u)

// Entry (pc & 0xFFC) / 4 holds pc while that word is cached; a tag with bit 1
// set (1 after a reset) is invalid.
extern u32 g_psx_icache_tv[PSX_ICACHE_WORDS];
// -1 until PSX_ICACHE is read, then 0 or 1.
extern s32 g_psx_icache_active;

void psx_icache_reset(void);
int psx_icache_enabled(void);
// The whole lookup: replay and switch tests, tag compare, line fill.
void psx_icache_fetch_miss(CPUState *cpu, u32 pc);
// The fetch of the line at pc. A tag that holds pc costs nothing whatever
// the switch and the replay say, so a hit is answered here.
PSX_INLINE void psx_icache_fetch(CPUState *cpu, u32 pc) {
  if (__builtin_expect(g_psx_icache_tv[(pc & 0xFFCu) >> 2] == pc, 1)) return;
  const PsxCycKept k = psx_cyc_keep(cpu);
  psx_icache_fetch_miss(cpu, pc);
  psx_cyc_put_back(cpu, k, 0);
}
// The fetch as a function pointer, for native overlay modules.
extern void (*const psx_icache_fetch_fn)(CPUState *cpu, u32 pc);

// Shadow of the tags around an overlay module's replay run.
int psx_icache_shadow_record_begin(void);
int psx_icache_shadow_replay_begin(void);
void psx_icache_shadow_replay_end(void);
void psx_icache_shadow_abort(void);

// Savestate section: the 1,024 tags, little-endian. Loading returns 0 and
// keeps the tags unless the payload is exactly 4,096 bytes.
void psx_icache_section_save(u8 out[PSX_ICACHE_SECTION_BYTES]);
int psx_icache_section_load(const void *payload, size_t size);

PSX_EXTERN_C_END
