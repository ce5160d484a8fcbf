// The native overlay dispatcher: runs a registered module function in place
// of the interpreter while guest RAM still holds the code it was compiled
// from, checks it against the interpreter on request, and reports what it
// did. The machine reaches it through the hook table in
// core/hooks/overlay_loader/overlay_loader.h; overlay_loader_attach installs it.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// Installs the dispatcher behind the machine's overlay loader entry points,
// not yet started: overlay_loader_init follows.
void overlay_loader_attach(void);
// Scans again and loads the resident modules (nothing while load-frozen,
// before start-up or during re-simulation).
void overlay_loader_rescan(void);

s32 overlay_find_by_range(u32 address);
int range_candidate_matches(s32 candidate, u32 address);

int overlay_loader_set_native_exec(int on);
int overlay_loader_get_native_exec(void);
u32 overlay_loader_native_inprogress(void);
int overlay_loader_native_block_add(u32 address);
void overlay_loader_native_block_clear(void);
int overlay_loader_native_block_list(u32 *out, int capacity);
u64 overlay_loader_native_block_hits(void);
int overlay_native_blocked(u32 address);

int overlay_loader_set_irq_suppress(int suppress, u32 rate_limit);
void overlay_loader_get_irq_suppress(int *suppress, u32 *rate_limit, u64 *suppressed);
void overlay_loader_get_ci_skip_diag(u64 *unit, u64 *suppressed, u64 *none, u64 *sr, u64 *delivery, u64 *entries);
s32 overlay_loader_call_unit_depth(void);
int overlay_unit_defer_enabled(void);

// Host services of the module table (slots 0, 1, 2, 3 and 16).
void overlay_dispatch_call_probed(CPUState *cpu, u32 target, u32 return_address);
void overlay_ci_wrapper(CPUState *cpu);
void overlay_ci_at_wrapper(CPUState *cpu, u32 resume_pc);
void overlay_advance_cycles(u32 cycles);
void psx_native_bad_entry(CPUState *cpu, u32 owner, u32 pc);
void overlay_loader_bad_entry_stats(u32 *owner, u32 *pc, u64 *count);

// Shadow comparison.
int overlay_loader_set_diff_mode(int on);
void overlay_loader_set_diff_addr(u32 address);
void overlay_loader_get_shadow_summary(u64 *calls, u64 *divergences, u32 *detail_addr);
u32 overlay_regs_crc(const u32 *snapshot);
u32 overlay_loader_write_fp_file(const char *path);
u64 overlay_loader_take_hot_native(u32 *address, u64 *count);
void overlay_loader_cps_probe_set(u32 address);
void overlay_loader_cps_probe_get(u32 *address, u64 *hits, u32 *found, s32 *candidate, s32 *ranges, s32 *matched,
                                  s32 *outcome, s32 *in_range);

// JSON dumps: each returns the length of the full text; a buffer too small
// gets fewer entries, closed brackets, and at worst a cut text.
int overlay_loader_dump_shadow(char *buf, int size);
int overlay_loader_dump_shadow_detail(char *buf, int size);
int overlay_loader_dump_native_ring(char *buf, int size);
int overlay_loader_dump_candidates(char *buf, int size);
int overlay_loader_dump_candidates_at(u32 address, char *buf, int size);
int overlay_loader_dump_lazy_at(u32 address, char *buf, int size);

// Counters and status.
void overlay_loader_get_status(int *initialised, u32 *valid, int *checked_regions, char *root, int root_size,
                               char *game, int game_size, u32 *regions, int region_capacity, int *region_count,
                               u32 *last_crc, int *module_found);
void overlay_loader_get_counters(u32 *loaded, u64 *invalidations, u32 *no_manifest, u64 *native, u64 *interp,
                                 u64 *stale_blocked, u32 *write_pc, u32 *write_addr, u32 *write_size, u32 *loaded2,
                                 u64 *revalidations);
void overlay_loader_get_load_timing(u64 *total_us, u64 *max_us, u64 *last_us);
void overlay_loader_get_reload_debug(u32 *valid, u64 *selfmod, s32 *candidates, u32 *loaded, u32 *last_crc,
                                     u64 *rehash, u64 *rehash_miss, u32 *last_crc2);
u32 overlay_loader_registered_count(void);
u64 overlay_loader_gen_fastpath(void);
s32 overlay_loader_range_link_count(void);
int overlay_loader_range_index_overflow(void);
int overlay_loader_lazy_manifest_count(void);
int overlay_loader_lazy_manifest_overflow(void);
u64 overlay_loader_candidate_overflow(void);
u64 overlay_loader_pair_aliases(void);
// Figures the host's diagnostics show.
void overlay_loader_get_dispatch_figures(u64 *native, u64 *interp, u64 *stale, u64 *shadow, u64 *divergences,
                                         u32 *first_div_addr, u64 *revalidations, u64 *invalidations);

PSX_EXTERN_C_END
