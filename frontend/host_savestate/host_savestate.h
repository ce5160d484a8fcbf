// The front end's side of savestates: the player's one-line notice when a
// slot request has finished, and the resets after a machine was restored.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// kind 0 save, 1 load; slot counted from 0, shown from 1.
void psx_frontend_on_savestate_notify(int kind, u32 slot, int ok);
// After a slot or a rewind snapshot was restored.
void psx_frontend_on_savestate_loaded(void);
// After the rollback self-check reloaded a snapshot.
void psx_frontend_on_rb_snap_loaded(void);

// Null when save states (rewind 0) or rewind (1) can act, else the line
// that tells the player why they cannot.
const char *host_savestate_off_reason(int rewind);

// The savestate service and its front-end neighbours, at start-up.
void host_savestate_install(void);

PSX_EXTERN_C_END
