// Diagnostics the pad sampler reports to: the rollback self-check (its own
// header) and the Start-button consumer and bisect logs.
#pragma once

#include "core/types/types.h"
#include "savestate/selfcheck/selfcheck.h"

PSX_EXTERN_C_BEGIN


// Start-button diagnostics, each switched by its variable being exactly "1".
int psx_start_consumer_enabled(void);
// The next frame number (1, 2, ...) while the consumer log is on, else 0.
u32 psx_start_consumer_offline_frame(void);
// Slots 0 and 1: a line whenever the frame or the Start state changed.
void psx_start_consumer_note(int slot, u32 sim, u16 buttons);
int psx_start_bisect_enabled(void);
int psx_start_bisect_no_gc_update_in_admit(void);
int psx_start_bisect_no_tiphold_capture(void);
int psx_start_bisect_no_catchup(void);
int psx_start_bisect_no_replay_produce(void);
int psx_start_bisect_spin_log(void);
// One numbered line; a negative state prints as "na".
void psx_start_bisect_log(const char *path, u32 sim, int sdl, int cap, int deb, int sio, int latch,
                          int tip_hold, int resim);

PSX_EXTERN_C_END
