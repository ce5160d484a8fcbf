// Private to core/bus; include bus.h.
// The devices that the catch-up advances, in the order it advances them
// (the machine's: SIO, CD-ROM, DMA, root counters, interrupt clock), each
// with its distance to its next event and how it moves towards it.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

// How a device moves until its next event, as `pace` tells it.
enum {
  // Anything may change its distance: it must be measured at every step.
  PSX_CLOCK_BUSY = 0,
  // Only counts down: its distance falls by exactly the cycles advanced and
  // nothing outside it changes short of its event.
  PSX_CLOCK_COUNTING = 1,
  // As counting, and advancing it short of its event changes nothing at all.
  PSX_CLOCK_IDLE = 2,
};

typedef struct PsxDeviceClock {
  u32 (*cycles_to_event)(void); // 0xFFFFFFFF: no event
  void (*advance)(u32 cycles);
  u32 (*pace)(void); // null: always busy
} PsxDeviceClock;

// The nearest event over all devices, at least 1.
u32 psx_device_clocks_nearest(void);
// Advances every device by k cycles, in order.
void psx_device_clocks_advance(u32 k);
// Advances by k cycles, short of the nearest event, the devices that the
// last steadiness test (psx_device_clocks_nearest_steady, in
// device_clocks_busy.h) found not idle, in order.
void psx_device_clocks_advance_steady(u32 k);
// The pace of a device that only ever counts down (the root counters, the
// vertical-blank clock).
u32 psx_clock_counting(void);
// Names the clock that alone answers reads of the ports [base, base + size):
// a read there may catch up that device alone (see psx_devices_port_sync).
// Installing a device set clears it.
void psx_device_clocks_set_port_owner(size_t index, u32 base, u32 size);
// Names what moves clock `index` on short of its event while its pace is
// counting, in place of its advance: it must leave the clock as the advance
// would there (null: the advance). Installing a device set clears it.
void psx_device_clocks_set_counting_advance(size_t index, void (*count)(u32 cycles));
// The index of the clock that owns port P, or -1.
int psx_device_clocks_owner_of(u32 P);
// The owner's distance to its next event and its pace.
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
// Replaces the device set (the machine wiring installs the machine's, a
// harness its fixture devices); a null table puts the core's own back: the
// root counters and the interrupt clock. The table must outlive its use.
void psx_device_clocks_install(const PsxDeviceClock *clocks, size_t count);

PSX_EXTERN_C_END
