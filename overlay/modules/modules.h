// Native overlay modules: shared libraries compiled from code the disc loads
// at run time, kept in a cache folder per build and checked against their
// `.ranges` manifests before any of their functions may run.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

#define OVERLAY_ABI 21u
#define OVERLAY_MAX_RANGES 16

// One function record of a `.ranges` manifest.
typedef struct OverlayManifestRecord {
  u32 entry;  // KSEG0 form
  u32 crc;    // of the range bytes, chained in record order
  u32 from_f; // 1 for every parsed record
  u32 range_start[OVERLAY_MAX_RANGES];
  u32 range_size[OVERLAY_MAX_RANGES];
  s32 range_count;
} OverlayManifestRecord;

// The host services every module receives in overlay_init, in this order;
// the module keeps the pointer for its lifetime.
typedef struct OverlayRuntimeCallbacks {
  void *dispatch_call_probed;      // 0
  void *ci_wrapper;                // 1
  void *ci_at_wrapper;             // 2
  void *advance_cycles;            // 3
  void *gte_execute;               // 4
  void *syscall;                   // 5
  void *unknown_dispatch;          // 6
  void *unused_7;                  // 7, always null
  void *restore_state_escape;      // 8
  void *call_bail;                 // 9, address of the flag
  void *bail_first;                // 10
  void *bail_resolved;             // 11
  void *ws_backdrop_x;             // 12
  void *ws_x_margin;               // 13
  void *ws_sprite_tag;             // 14
  void *ws_backdrop_value;         // 15
  void *native_bad_entry;          // 16
  void *cyc_load_word_slow;        // 17
  void *cyc_load_half_slow;        // 18
  void *cyc_load_byte;             // 19
  void *cyc_lwc2_read;             // 20
  void *icache_fetch;              // 21
  void *muldiv_set;                // 22
  void *muldiv_stall;              // 23
  void *mult_latency_s;            // 24
  void *mult_latency_u;            // 25
  void *gte_stall;                 // 26
  void *gte_read;                  // 27
  void *slice_block;               // 28
  void *gte_read_data;             // 29
  void *gte_read_ctrl;             // 30
  void *gte_write_data;            // 31
  void *gte_write_ctrl;            // 32
  void *rfe_mark_escape;           // 33
  void *ws_player_x_bound;         // 34
  void *gte_precision_store_word;  // 35
  void *ws_depth_bound;            // 36
  void *ws_plane_nx;               // 37
  void *ws_xclip_bound;            // 38
  void *ws_cull_keep_result;       // 39
  void *ws_aspect_cone_result;     // 40
  void *ws_angle_widen;            // 41
  void *pgxp_hooks;                // 42, table of load, store, alu, muldiv, cop2
} OverlayRuntimeCallbacks;

// The table handed to modules; the loader's start-up fills it before the
// first load and never changes it afterwards.
OverlayRuntimeCallbacks *overlay_modules_callbacks(void);

typedef void (*OverlayNativeFn)(CPUState *cpu);

// Compiler kind of a module's folder; the candidate's rank.
enum OverlayCompilerKind { OVERLAY_KIND_UNKNOWN = 0, OVERLAY_KIND_TCC = 1, OVERLAY_KIND_GCC = 2 };
// Code-generation back-end codes.
enum OverlayBackend { OVERLAY_BACKEND_GCC = 1, OVERLAY_BACKEND_AUTO = 2, OVERLAY_BACKEND_TCC = 3,
                      OVERLAY_BACKEND_AUTO_NO_GCC = 4 };

enum OverlayCandidateState { OVERLAY_CAND_VALID = 0, OVERLAY_CAND_STALE = 1, OVERLAY_CAND_BLACKLISTED = 2 };

// One registered native function.
typedef struct OverlayCandidate {
  u32 entry; // 29 bits
  OverlayNativeFn fn;
  u32 range_start[OVERLAY_MAX_RANGES]; // 29 bits
  u32 range_size[OVERLAY_MAX_RANGES];
  s32 range_count;
  u32 expected_crc;
  u32 validated_pagegen;
  s32 state;
  s32 owner;
  u8 rank;
  s32 next; // next candidate of the same entry, -1 at the end
  u32 diff_passes;
  s32 device_touch;
} OverlayCandidate;

const char *overlay_loader_arch_abi(void);
// 1 with R and C (either output may be null) for a module file name.
int psx_overlay_cache_name_parse(const char *name, u32 *region, u32 *crc);
// The last loader message (a 256-byte buffer, each message replaces the last).
const char *overlay_loader_last_msg(void);

// Forgets every table and sets the cache folders; the first scan follows.
void overlay_modules_setup(const char *cache_root, const char *game_id, u32 config_hash);
// Indexes both configuration folders (preflight, manifests, lazy indexes).
void overlay_modules_scan(void);
// Loads the resident modules of the index; returns the modules loaded.
int overlay_modules_load_resident(void);
// The lazy loader: 1 when a module covering the guest address was loaded.
int overlay_modules_try_load_region(u32 address);
// Starts mapping the first region's modules on a low-priority thread after
// `delay_ms`; returns the modules queued.
int overlay_modules_warmup_start(u32 delay_ms);
int overlay_modules_warmup_pending(void);
int overlay_modules_warmup_loaded(void);

int overlay_loader_set_load_freeze(int on);
int overlay_loader_load_frozen(void);
void overlay_loader_clear_lazy_miss(void);
u32 overlay_modules_lazy_generation(void);
int overlay_loader_has_cached_crc(u32 region, u32 crc);
void overlay_loader_check_cache(void);

int overlay_backend_resolve(const char *configured, int gcc_available);
const char *overlay_backend_name(int code);
int overlay_backend_active(void);

// Registered candidates.
s32 overlay_candidate_count(void);
OverlayCandidate *overlay_candidate_at(s32 index);
// First candidate of an entry (any alias), -1 when none.
s32 overlay_candidate_first(u32 entry);
// Whether a guest address may run natively (the exact-entry bitmap).
int overlay_modules_entry_bit(u32 address);

// Modules published while the game runs: prepared on any thread, committed
// on the emulation thread.
typedef struct OverlayPrepared OverlayPrepared;
OverlayPrepared *overlay_loader_prepare_published(const char *path);
int overlay_loader_commit_published(OverlayPrepared *prepared);
void overlay_loader_discard_prepared(OverlayPrepared *prepared);

PSX_EXTERN_C_END
