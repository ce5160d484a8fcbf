// File loads that the disc never completes. The game's loaders repeat each
// CD step until it succeeds; a missing file would retry for ever, so every
// failed attempt is counted here and the run stops, naming the file, once
// one step of a load has failed xl_load_retry_limit times. The counts are
// host state outside the guest: no access, no cycle, and each load starts
// them afresh. The guest words carry no such count, so a case that reaches
// the limit runs in a fixture without the listing.
//   XL_LOAD_BEGIN();                            a load starts
//   XL_LOAD_BEGIN_FILE(a0);                     a load of the file whose number is in a0 starts
//   XL_LOAD_FAIL_IF_ZERO(search, v0, s0);       v0 == 0: the search of the file named at s0 failed
//   XL_LOAD_FAIL_IF_NONZERO(sync, v0, s0);      v0 != 0: its read failed
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

enum XlLoadStep { xl_load_set_mode, xl_load_search, xl_load_seek, xl_load_read_start, xl_load_sync, xl_load_steps };

#define xl_load_retry_limit 30u

#define xl_load_no_number 0xFFFFFFFFu

// Every count back to 0, for a load of file `number` of the game's file
// names (xl_load_no_number: a load by name).
void xl_load_begin(u32 number);
// One more failed attempt at `step` of the load of the file whose name lies
// at guest address `name`; at the limit the run stops through
// psx_fatal_halt with "file <number> (<name>) missing or unreadable on the
// disc", or "file <name> ..." for a load by name.
void xl_load_failed(u32 step, u32 name);

PSX_EXTERN_C_END

#define XL_LOAD_BEGIN() xl_load_begin(xl_load_no_number)
#define XL_LOAD_BEGIN_FILE(rs) xl_load_begin(XL_R(rs))
#define XL_LOAD_FAIL_IF_ZERO(step, rs, name)                                                                 \
  if (XL_R(rs) == 0) xl_load_failed(xl_load_##step, XL_R(name))
#define XL_LOAD_FAIL_IF_NONZERO(step, rs, name)                                                              \
  if (XL_R(rs) != 0) xl_load_failed(xl_load_##step, XL_R(name))
