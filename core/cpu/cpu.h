// The guest CPU record handed to every translated function and runtime
// service. Field order is a contract: the first 524 bytes are the CPU
// savestate section, and translated code addresses fields by offset.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef u32 (*PsxReadFn)(u32 addr);
typedef void (*PsxWriteFn)(u32 addr, u32 value);

// Index of the `load_stall` entry that stands for "no register".
#define PSX_LOAD_REG_NONE 32

typedef struct CPUState {
  u32 gpr[32];
  u32 pc;
  u32 hi;
  u32 lo;
  u32 cop0[32];
  u32 gte_data[32];
  u32 gte_ctrl[32];
  PsxReadFn read_word;
  PsxWriteFn write_word;
  PsxReadFn read_half;
  PsxWriteFn write_half;
  PsxReadFn read_byte;
  PsxWriteFn write_byte;
  u64 muldiv_ready_cycle;
  u64 gte_ready_cycle;
  u8 load_stall[33];
  u8 load_sink;
  u8 last_load_reg;
  u8 pending_load_reg;
  u32 pending_latency;
} CPUState;

#define PSX_CPU_SECTION_BYTES 524u

// Whether two addresses name one physical location (segments aside).
PSX_INLINE int psx_same_pc(u32 a, u32 b) { return ((a ^ b) & 0x1FFFFFFFu) == 0; }

PSX_EXTERN_C_END

#ifdef __cplusplus
static_assert(offsetof(CPUState, gpr) == 0);
static_assert(offsetof(CPUState, pc) == 128);
static_assert(offsetof(CPUState, hi) == 132);
static_assert(offsetof(CPUState, lo) == 136);
static_assert(offsetof(CPUState, cop0) == 140);
static_assert(offsetof(CPUState, gte_data) == 268);
static_assert(offsetof(CPUState, gte_ctrl) == 396);
static_assert(offsetof(CPUState, gte_ctrl) + sizeof(u32[32]) == PSX_CPU_SECTION_BYTES);
static_assert(offsetof(CPUState, read_word) >= PSX_CPU_SECTION_BYTES);
static_assert(offsetof(CPUState, load_sink) == offsetof(CPUState, load_stall) + 33);
static_assert(offsetof(CPUState, pending_load_reg) == offsetof(CPUState, load_stall) + 35);
#endif

// Public header of core/cpu.
// Process-wide state of the translated-code contract.
PSX_EXTERN_C_BEGIN

// Guest address of the last translated function entered at its top (BIOS
// code: with the top three bits cleared). Read by diagnostics only.
extern u32 g_psx_last_fn_entry;
// 1 once a translated collection declares the dispatcher-return calling style.
extern s32 g_psx_cps_mode;

PSX_EXTERN_C_END
