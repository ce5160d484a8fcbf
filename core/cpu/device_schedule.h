// Public header of core/cpu.
// The catch-up's kept next event: while every device only counts down, the
// nearest device event is measured once and kept until it is reached.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// A port access, or anything else that may have moved a device's next event
// other than by time: the next catch-up measures it afresh.
void psx_devices_schedule_changed(void);
// A read of the ports that device `owner` alone answers moved its next
// event only: the others' nearest event stays known.
void psx_devices_owner_read_changed(int owner);
// On by default. Off measures the nearest event at every step of every
// catch-up: the reference the tests compare with.
void psx_devices_keep_next_event(int on);
// Whether a due vertical blank is held by something only a catch-up at
// every commit sees in time: anything outside a handler, a card exchange's
// progress inside one.
int interrupts_vblank_held_at_commits(void);

PSX_EXTERN_C_END
