// Private to core/irq; include irq.h.
// The vsync-query fast path: a native stand-in for the game's vblank query
// (a0 = -1) that may let guest time jump to the next device event while a
// CD load polls it. Dormant until configured; nothing configures it in this
// build.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

#define PSX_VSYNC_QUERY_MAX_SITES 48u

void psx_vsync_query_hle_configure(u32 function, u32 counter, u32 gpustat_word, u32 timer1_word,
                                   u32 timer1_cache);
// The configured function (0: none), and its stand-in, which core/hle sets
// when it configures one: the dispatch loop below it calls it through here.
extern u32 g_vsync_query_function;
extern int (*g_vsync_query_stand_in)(CPUState *cpu);
// Non-zero when it stood in for the compiled function at `address`.
PSX_INLINE int psx_vsync_query_hle_try(CPUState *cpu, u32 address) {
  if (__builtin_expect(!g_vsync_query_function || address != g_vsync_query_function, 1)) return 0;
  return g_vsync_query_stand_in(cpu);
}
// 1 when the call was performed natively (pc = the return address), 0 to
// run the translated function.
int psx_vsync_query_hle_enter(CPUState *cpu, u32 function, u32 counter, u32 gpustat_word, u32 timer1_word,
                              u32 timer1_cache);

// The switches; each returns the new value.
int psx_vsync_query_hle_set_enabled(int on);
int psx_vsync_query_hle_set_horizon_enabled(int on);
int psx_vsync_query_hle_set_extra_horizon_enabled(int on);
int psx_vsync_query_hle_set_horizon_any(int on);

// Call sites (return addresses) where the horizon skip applies; 0, a
// duplicate or a 49th site is ignored.
void psx_vsync_query_hle_add_event_horizon_site(u32 return_address);
void psx_vsync_query_hle_add_extra_event_horizon_site(u32 return_address);

// What the horizon skip asks of the machine. A harness installs its own;
// null puts the machine's back.
typedef struct PsxVsyncHorizonLink {
  int (*load_in_progress)(void);
  u32 (*cycles_to_next_event)(void);
  u32 (*cdrom_cycles_to_irq)(void); // 0xFFFFFFFF: none
} PsxVsyncHorizonLink;
void psx_vsync_query_horizon_link_install(const PsxVsyncHorizonLink *link);

void psx_vsync_query_hle_stats_json(char *buffer, int size);
// Horizon hits and skipped cycles over both lists; null outputs are skipped.
void psx_vsync_query_hle_horizon_totals(u64 *hits, u64 *cycles);

PSX_EXTERN_C_END
