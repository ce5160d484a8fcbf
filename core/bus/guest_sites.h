// Public header of core/bus.
// The guest stores the bus treats apart, by the pc that makes them. The bus
// knows no guest code of its own: the code's translations give their sites
// when they are put in place.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef enum PsxBusSiteKind {
  // A word store into the boot scratch words (RAM 0-15), dropped once the
  // game has started: what the game keeps there would be wiped.
  PSX_BUS_SITE_SCRATCH_WORDS,
  // The same for the first of them alone.
  PSX_BUS_SITE_SCRATCH_WORD0,
  // The GP0 store of a copy loop whose source word is at a0 - 4.
  PSX_BUS_SITE_GP0_COPY,
} PsxBusSiteKind;

typedef struct PsxBusSite {
  u32 pc;
  PsxBusSiteKind kind;
} PsxBusSite;

// Adds sites; one already held is not added twice. More sites than the bus
// holds stop the program.
void psx_bus_sites_add(const PsxBusSite *sites, u32 count);
int psx_bus_site_is(u32 pc, PsxBusSiteKind kind);

// The pc of the GP0 copy store, 0 while none is given: read at each GP0 word.
extern u32 g_bus_gp0_copy_pc;

PSX_EXTERN_C_END
