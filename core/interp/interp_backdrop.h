// Private to core/interp.
// Backdrop edge sites in interpreted code: the game's backdrop routines
// divide a column by 5 (multiply by 0x66666667, shift by 5), then move the
// quotient and add an edge offset to it. Those two instructions are found
// by looking at the code around a pc; a found one stores the widened edge.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

#define INTERP_BACKDROP_CACHE 8192u

typedef struct InterpBackdropClass {
  int kind; // 0 none, 1 left edge, 2 right edge
  s32 magnitude;
} InterpBackdropClass;

// The class of the ADDI, ADDIU, ADDU or OR at pc (word w), cached per pc
// while the code generation and the word stay the same.
InterpBackdropClass interp_backdrop_classify(u32 pc, u32 w);
// For a classified site: writes the widened value into the instruction's
// destination and returns 1; 0 leaves the instruction to run as usual.
int interp_backdrop_site(CPUState *cpu, u32 pc, u32 w);

PSX_EXTERN_C_END
