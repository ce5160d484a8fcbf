// Private to savestate/requests.
// Inside the requests: what is staged and how the last ones ended, shared by
// the request entry points and the poll.
#pragma once

#include "savestate/requests/requests.h"

PSX_EXTERN_C_BEGIN

typedef struct SavestateRequests {
  s32 save_pending;    // slot, -1 when none
  s32 load_pending;    // slot (0 for a blob), -1 when none
  s32 save_defer_slot; // slot whose save waits for a resume pc, -1 when none
  double save_defer_t0;
  u8 save_failed;
  u8 load_failed;
  u8 load_completed;
  u32 last_save_pc;
  u8 *load_blob; // owned copy, loaded instead of a slot file
  size_t load_blob_len;
} SavestateRequests;

extern SavestateRequests g_savestate_requests;

// Never null; every entry set.
const SavestateNeighbours *savestate_neighbours(void);

PSX_EXTERN_C_END
