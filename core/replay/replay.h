// Datashards: whole guest calls memoised by the bytes they read and wrote.
// While a call is recorded the bus reports every access; a later call with
// the same arguments and unchanged inputs is replaced by the recorded result.
#pragma once

#include "core/hooks/recorders/recorders.h"
#include "core/types/types.h"
#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

typedef struct CPUState CPUState;

// The shard folder becomes "<root>/<game>/datashards", created on the way.
// Null arguments do nothing; a game name that is not one plain folder name
// is refused.
void ds_init(const char *root, const char *game);
void ds_set_enabled(int on);
// 1 when the call of `function` was answered from a shard (pc = ra), else 0:
// run it (a recording may have been armed).
int psx_datashard_enter(CPUState *cpu, u32 function);
// At a return: completes the recording when it is the armed call's return.
void psx_datashard_ret(CPUState *cpu);

// The statistics as JSON members (no braces); returns the length written.
int ds_stats_json(char *buffer, int size);

PSX_EXTERN_C_END

// The rest of core/replay that other folders use comes through this header;
// below, so those parts may use the declarations above.
#include "core/replay/lockstep.h"
