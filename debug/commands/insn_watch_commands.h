// Private to debug/commands.
// Instruction gate, instruction-log freeze and register watch commands. The
// freeze rule and the call/return ring are live in the execution core; the
// gate, the freeze target, the s3 watch and the ra-load watch are only kept
// and reported, so their captures stay invalid.
#pragma once

#include "core/types/types.h"

void handle_dirty_insn_gate(u32 id, const char *request);
void handle_insn_freeze(u32 id, const char *request);
void handle_insn_freeze_status(u32 id, const char *request);
void handle_insn_freeze_target(u32 id, const char *request);
void handle_insn_freeze_snapshot(u32 id, const char *request);
void handle_s3_smear_watch(u32 id, const char *request);
void handle_callret_watch(u32 id, const char *request);
void handle_ra_load_watch(u32 id, const char *request);
