// Private to core/bus and core/cpu; include it directly.
// The ports one device alone answers: a read there catches up that device
// alone while it is the only busy one and no other device has an event
// before the read.
#pragma once

#include "core/types/types.h"

#include <stddef.h>

PSX_EXTERN_C_BEGIN

// Names the clock that alone answers reads of the ports [base, base + size).
// Installing a device set clears it.
void psx_device_clocks_set_port_owner(size_t index, u32 base, u32 size);
// The index of the clock that owns port P, or -1.
int psx_device_clocks_owner_of(u32 P);
// The owner's distance to its next event, its pace and its advance.
u32 psx_device_clocks_owner_distance(int owner);
u32 psx_device_clocks_owner_pace(int owner);
void psx_device_clocks_owner_advance(int owner, u32 k);
// 1 when no clock but the owner is busy; *nearest then gets their nearest
// event (0xFFFFFFFF: none), and the ones that are not idle are noted for
// the call below (more than 32 of those count as busy).
int psx_device_clocks_others_quiet(int owner, u32 *nearest);
// Advances by k cycles, short of their nearest event, the clocks other than
// the owner that the last psx_device_clocks_others_quiet found not idle, in
// order.
void psx_device_clocks_advance_others(u32 k);

// The catch-up before a read of port P: as psx_devices_mmio_sync, but where
// one device alone answers P, is the only busy one and no other device has
// an event up to now, that device alone is stepped through the time since
// the last catch-up and the others over it at once.
void psx_devices_port_sync(u32 P);
// A read of the owner's ports moved the owner's next event only: the
// others' nearest event stays known.
void psx_devices_owner_read_changed(void);
// On by default; off catches up every device in full at every port read:
// the reference the tests compare with.
void psx_devices_narrow_reads(int on);

PSX_EXTERN_C_END
