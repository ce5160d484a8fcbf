// The widescreen cull sites as the interpreter meets them: each entry takes
// the instruction and what it would produce, and returns the result to use
// instead. The machine wiring installs the widescreen engine's; null puts
// the inert table back (every instruction keeps its own result).
#pragma once

#include "core/cpu/psx_types.h"

PSX_EXTERN_C_BEGIN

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
} InterpWsSites;

// Never null.
extern const InterpWsSites *g_interp_ws;
// Non-zero while any cull site or the automatic cull is configured (the
// widescreen engine counts them): with none, every site keeps the
// instruction's own result, so the interpreter asks the table only then.
extern u32 g_ws_interp_hooks;
// Every entry must be set. The table must outlive its use.
void interp_ws_sites_install(const InterpWsSites *sites);

PSX_EXTERN_C_END
