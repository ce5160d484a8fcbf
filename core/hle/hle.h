// BIOS high-level hooks: the boot skip past the BIOS shell and the
// kernel-call tier that serves the B0 event functions on the host, both
// behind one dispatch hook, and the ring of BIOS-table calls it saw.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;
typedef struct PsxBiosBackend PsxBiosBackend;

#define PSX_HLE_RING_SIZE 16384u

// Offered every dispatched address (top three bits cleared); non-zero means
// the routine's work is done and the guest returns to ra. Null when both
// tiers are off, and once nothing is left for it to do.
extern int (*g_psx_bios_hle_hook)(CPUState *cpu, u32 address);
int bios_hle_dispatch(CPUState *cpu, u32 address);
// The addresses besides the kernel's call vectors (0xA0, 0xB0, 0xC0) at
// which bios_hle_dispatch may still have work, [low, low + span): the shell's
// entry until it is skipped, then user RAM until the disc's program starts.
typedef struct PsxBiosHleAwaited {
  u32 low, span;
} PsxBiosHleAwaited;
extern PsxBiosHleAwaited g_psx_bios_hle_awaited;

// A dispatcher's offer of an address to the hook: bios_hle_dispatch, which
// answers 0 elsewhere, is offered only the vectors and what it awaits; any
// other hook is offered every address.
PSX_INLINE int psx_bios_hle_offer(CPUState *cpu, u32 address) {
  int (*const hook)(CPUState *, u32) = g_psx_bios_hle_hook;
  if (__builtin_expect(!hook, 1)) return 0;
  const int vector = address - 0xA0u <= 0x20u && (address & 0xFu) == 0;
  if (hook == bios_hle_dispatch && !vector && address - g_psx_bios_hle_awaited.low >= g_psx_bios_hle_awaited.span)
    return 0;
  return hook(cpu, address);
}

typedef struct PsxBiosHleRequest {
  s32 kernel_calls;       // kernel-call emulation requested
  s32 keep_intro;         // keep the BIOS intro
  s32 fast_boot;          // fast boot requested
  s32 has_event_anchor;   // the image has an event-callback return address
  s32 has_shell_entry;    // the image has a shell entry
  s32 game_entry_known;   // the game's entry address is known
} PsxBiosHleRequest;

typedef struct PsxBiosHlePlan {
  s32 kernel_calls;             // kernel calls on
  s32 boot_skip;                // boot skip on
  s32 kernel_calls_unavailable; // requested but the image lacks the anchor
  s32 boot_skip_unavailable;    // wanted but the image has no shell entry
} PsxBiosHlePlan;

// Decides the tiers from the request.
PsxBiosHlePlan psx_bios_hle_plan(PsxBiosHleRequest request);

// Switches the kernel-call and boot-skip tiers, each only where the active
// image has its anchor; (0, 0) removes the hook. Re-arms the shell skip.
void psx_bios_hle_configure(int kernel_calls, int boot_skip);
int psx_bios_hle_enabled(void);
int psx_bios_hle_boot_skip_enabled(void);
// Boot skip on and the BIOS has not started the disc's program (nor the
// game) yet: the front end runs unpaced.
int psx_bios_hle_boot_turbo_active(void);
const char *psx_bios_hle_backend_name(void);

// One BIOS-table call seen by the hook; identical calls in a row share a
// record.
typedef struct PsxHleRecord {
  u64 seq;
  u64 first_cycle;
  u64 last_cycle;
  u32 vector; // 0xA0, 0xB0, 0xC0 or the shell entry
  u32 function;
  u32 a[4];
  u32 ra;
  u32 result;
  u32 count;
  u32 thread;
  u8 outcome; // 0 passed on, 1 emulated, 2 shell skipped
  u8 in_exception;
} PsxHleRecord;

// The ring is filled only while a reader (the debug server while it
// listens) is attached; calls made meanwhile are all it holds.
void psx_hle_ring_attach(void);
void psx_hle_ring_detach(void);
int psx_hle_ring_attached(void);
// Installs the hook while it has work left: kernel calls on, the shell skip
// not done with yet, or the ring read. Called whenever one of them changes.
void bios_hle_hook_rearm(void);
u64 psx_hle_ring_seq(void);
// The record with that sequence while it is retained, else null.
const PsxHleRecord *psx_hle_ring_entry(u64 sequence);
// Records a call (or bumps the matching one among the last 8).
void psx_hle_ring_record(u32 vector, u32 function, const CPUState *cpu, u32 result, u8 outcome);

// The emulated B0 event functions 7-13 except 10 over the guest event
// table; 0 when the call must go to the BIOS.
int psx_bios_hle_event_call(CPUState *cpu, u32 function);

// 0 (nothing changes) for null or a back end without an image; otherwise it
// becomes the active one (core/dispatch's psx_bios_active), its image and
// kernel bodies are copied out and the BIOS high-level tiers are switched
// off. Returns 1.
int psx_bios_activate(const PsxBiosBackend *backend);

// The vsync-query fast path: a native stand-in for the game's vblank query
// (a0 = -1) that may let guest time jump to the next device event while a
// CD load polls it. Dormant until configured; nothing configures it in this
// build.
#define PSX_VSYNC_QUERY_MAX_SITES 48u

void psx_vsync_query_hle_configure(u32 function, u32 counter, u32 gpustat_word, u32 timer1_word,
                                   u32 timer1_cache);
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
