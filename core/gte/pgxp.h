// Private to core/gte; include gte.h.
// Precise-vertex tracking: a shadow slot beside every word that can carry a
// screen coordinate, holding the 16.16 position it came from. A slot applies
// only while the word still equals the raw value it remembers.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

enum { PGXP_X = 1, PGXP_Y = 2, PGXP_Z = 4 };

typedef struct PGXPValue {
  s32 x, y;
  u16 z, flags;
  u32 raw;
  s32 gen;
} PGXPValue;

typedef struct PGXPStats {
  u64 lookups, dataflow_hit, fallback_hit, native, value_mismatch;
  u64 trunc_reject, tolerance_reject, w_valid, produced, swc2_stores;
} PGXPStats;

// Enabled and not suspended; every hook checks it first.
extern int g_pgxp_active;

int pgxp_set_enabled(int on);
int pgxp_enabled(void);
int pgxp_set_cpu_mode(int on);
int pgxp_cpu_mode(void);
void pgxp_set_tolerance(float tolerance);
float pgxp_tolerance(void);
void pgxp_invalidate_all(void);
int pgxp_suppress_begin(void);
int pgxp_suppress_end(void);
void pgxp_get_stats(PGXPStats *out);

// Reported after an instruction executes (interpreter and overlay code).
void psx_pgxp_load(CPUState *cpu, u32 insn, u32 address, u32 value);
void psx_pgxp_store(CPUState *cpu, u32 insn, u32 address, u32 value);
void psx_pgxp_alu(CPUState *cpu, u32 insn, u32 result, u32 a, u32 b);
void psx_pgxp_muldiv(CPUState *cpu, u32 insn, u32 hi, u32 lo);
void psx_pgxp_cop2(CPUState *cpu, u32 insn, u32 value, u32 address);

// GTE side.
void pgxp_gte_push_sxy(s32 x, s32 y, u32 z, u32 word);
int pgxp_get_gte_sxy(int i, s32 *x, s32 *y);
void pgxp_gte_reg_written(u32 n, u32 value);
// A write to SXYP moved the screen FIFO: the shadows move with it.
void pgxp_gte_sxyp_written(u32 value);
void pgxp_store_gte_reg(u32 address, u32 reg);

// Consumer side: 2 tracker, 1 geometry-correction cache, 0 integer position.
int pgxp_get_precise_vertex(u32 address, u32 word, s32 xi, s32 yi, s32 *x, s32 *y, s32 *z);
int pgxp_load_precise_word(u32 address, u32 word, s32 *x, s32 *y, s32 *z);

// Inspection.
void pgxp_test_seed_gte_sxy(int i, u32 raw, s32 x, s32 y, u32 z, int current);
void pgxp_test_get_gte_sxy(int i, u32 *raw, s32 *x, s32 *y, u32 *z, int *valid);
int pgxp_test_generation(void);
void pgxp_test_set_generation(int g);
int pgxp_test_suppress_depth(void);
int pgxp_test_active(void);

PSX_EXTERN_C_END
