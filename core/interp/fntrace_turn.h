// Public header of core/interp.
// The record the dispatcher keeps of each turn. While the awaited game start
// is the record's only party, a turn that cannot be the start (neither the
// entry point nor game text) keeps the plain record in the turn's own frame.
#pragma once

#include "core/dispatch/dispatch.h"
#include "core/interp/interp.h"

PSX_EXTERN_C_BEGIN

// The bits of g_fntrace_parties: any party but the awaited start, and that.
#define FNTRACE_PARTY_OTHERS 1u
#define FNTRACE_PARTY_AWAITED_START 2u

// Whether a dispatch of pc may be the game's start while it is awaited.
PSX_INLINE int fntrace_may_start_at(u32 pc) {
  return ((pc & 0x1FFFFFFFu) == g_fntrace_awaited_entry) | psx_game_address_in_text(pc);
}

PSX_INLINE void fntrace_record_turn(CPUState *cpu, u32 pc) {
  if (__builtin_expect(g_fntrace_parties == FNTRACE_PARTY_AWAITED_START, 0) && !fntrace_may_start_at(pc)) {
    fntrace_record_rings(pc, cpu->gpr[31], cpu->gpr[29]);
    if ((pc & 0x1FFFFFFFu) < 0x40u) g_insn_log_frozen = 1;
    return;
  }
  fntrace_record(cpu, pc);
}

PSX_EXTERN_C_END
