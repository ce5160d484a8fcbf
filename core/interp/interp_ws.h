// Private to core/interp; include interp.h.
// The widescreen cull sites as the interpreter meets them: each entry takes
// the instruction and what it would produce, and returns the result to use
// instead. The machine wiring installs the widescreen engine's; null puts
// the inert table back (every instruction keeps its own result).
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// A backdrop edge site the interpreter classified, with what the backdrop
// ring notes about it.
typedef struct InterpBackdropHit {
  u32 pc;
  int kind; // 1 left edge, 2 right edge
  s32 magnitude;
  u32 input;
  s32 ext;      // low half of s7, signed
  s32 cam;      // high half of the scratchpad word at 0x1F800174
  s32 cnt;      // the byte at s0 + 3
  u32 s4, s0;
  u32 row_word; // the word at s4 + 4 x ext when ext is 1-256, else 0
} InterpBackdropHit;

typedef struct InterpWsSites {
  u32 (*addi)(u32 pc, u32 w, u32 vanilla);
  u32 (*slti)(const u32 *gpr, u32 pc, u32 w);
  u32 (*sltiu)(const u32 *gpr, u32 pc, u32 w);
  // SLT and SLTU.
  u32 (*slt)(const u32 *gpr, u32 pc, u32 w, u32 vanilla);
  // SUB and SUBU with rs = $zero.
  u32 (*negsub)(u32 pc, u32 vanilla);
  u32 (*lui)(u32 pc, u32 w);
  u32 (*lw)(u32 pc, u32 loaded);
  int (*bltz)(u32 pc, s32 x, int vanilla);
  // The halfword an SH stores.
  u32 (*sh)(u32 pc, u32 value);
  // Whether ADDI, ADDIU, ADDU and OR are looked at as backdrop edge sites
  // now, and what a classified site stores instead.
  int (*backdrop_preload)(void);
  u32 (*backdrop)(const InterpBackdropHit *hit);
} InterpWsSites;

// Never null.
extern const InterpWsSites *g_interp_ws;
// Non-zero while any cull site, the automatic cull or the automatic backdrop
// is configured (the widescreen engine counts them): with none, every site
// keeps the instruction's own result, so the interpreter asks the table only
// then.
extern u32 g_ws_interp_hooks;
// Every entry must be set. The table must outlive its use.
void interp_ws_sites_install(const InterpWsSites *sites);

PSX_EXTERN_C_END
