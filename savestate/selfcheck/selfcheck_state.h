// Private to savestate/selfcheck.
// The self-check's state, shared by its files and open to its tests.
#pragma once

#include <stddef.h>

#include "savestate/digest/digest.h"
#include "savestate/selfcheck/selfcheck.h"

PSX_EXTERN_C_BEGIN

#define SELFCHECK_PORTS 8
#define SELFCHECK_MAX_SPAN 120
#define SELFCHECK_NO_FRAME 0xFFFFFFFFu

enum { SC_OFF, SC_IDLE, SC_ARMED, SC_RECORDING, SC_RELOAD_PENDING, SC_REPLAYING };

// One port's input for one frame; buttons active low.
typedef struct SelfCheckPadEntry {
  u16 buttons;
  u8 sticks[4]; // left X, left Y, right X, right Y
  u8 pad_type;  // nonzero: analog
  u8 valid;
} SelfCheckPadEntry;

typedef struct SelfCheckFrameRow {
  SelfCheckPadEntry pads[SELFCHECK_PORTS];
  CoreDigestParts core;
  u32 av, aux, cd, spad, dma;
  SioDigestParts sio;
} SelfCheckFrameRow;

typedef struct SelfCheckConfig {
  u32 interval, span, prime, mash_rate;
  int fault, mash;
} SelfCheckConfig;

typedef struct SelfCheckWindow {
  int phase;
  CPUState *cpu;
  u32 bios_checksum, entry_pc;
  u32 boundary, next_window, arm_deadline, window_no;
  SelfCheckPadEntry staged[SELFCHECK_PORTS];
  SelfCheckFrameRow rec[SELFCHECK_MAX_SPAN];
  u8 *blob;
  size_t blob_len;
  u32 snap_boundary, snap_csv;
  u64 snap_host_frame;
  u32 pass, prime_left, replay_idx;
  int warming, load_after_present;
} SelfCheckWindow;

// What the counted passes are compared with: the previous counted pass.
typedef struct SelfCheckCompare {
  SelfCheckFrameRow r1[SELFCHECK_MAX_SPAN];
  u32 r1_gpr[SELFCHECK_MAX_SPAN][32];
  u64 r1_cyc[SELFCHECK_MAX_SPAN];
  u32 r1_csv[SELFCHECK_MAX_SPAN];
  u32 r1_pc[SELFCHECK_MAX_SPAN];
  u32 drift, drift_first_idx;
  char drift_parts[128];
  u32 cold_mismatches, cold_first_idx, mismatches, first_bad_idx;
  SelfCheckFrameRow post_load;
  int post_load_valid;
  u32 post_load_gpr[33]; // the general registers, then the pc
  u64 post_load_cyc, post_load_host_frame;
  u32 windows_pass, windows_fail;
} SelfCheckCompare;

typedef struct SelfCheckMash {
  u32 rng;
  u16 word;
  u32 hold_left, latched_boundary, edges;
} SelfCheckMash;

extern SelfCheckConfig g_sc_config;
extern SelfCheckWindow g_sc;
extern SelfCheckCompare g_sc_cmp;
extern SelfCheckMash g_sc_mash;

// Reads the configuration; 0 when the switch is off.
int selfcheck_read_config(SelfCheckConfig *out, u32 *seed);
void selfcheck_mash_reset(u32 seed);
// xorshift32, with 0 replaced.
u32 selfcheck_mash_next(u32 x);

// The current digests into row, from a copy of cpu with its pc zeroed;
// the row's pads are left as they are.
void selfcheck_capture(const CPUState *cpu, SelfCheckFrameRow *row);
// The number of differing digests; their labels joined by "," into text.
int sc_diff_parts(const SelfCheckFrameRow *a, const SelfCheckFrameRow *b, char text[128]);
void sc_dump_gpr_diff(const u32 saved[32], const CPUState *cpu, const char *label);

// The verdict side, called by the window machine.
void selfcheck_reload_diagnostics(const char *via);
// After the resynchronisation of a counted reload (pass already counted).
void selfcheck_reload_check(const CPUState *cpu);
void selfcheck_compare_frame(u32 idx, const SelfCheckFrameRow *cur);
void selfcheck_inject_fault(void);
void sc_report(void);
// Before the first counted pass of a window.
void selfcheck_compare_reset(void);

const SelfCheckNeighbours *selfcheck_neighbours(void);

PSX_EXTERN_C_END
