// Private to core/bus; include bus.h.
// The three root counters at 0x1F801100, 0x1F801110 and 0x1F801120. They
// never tick by themselves: the device catch-up advances them by exact
// cycle counts and asks how far their next interrupt is.
#pragma once

#include "core/types/types.h"

PSX_EXTERN_C_BEGIN

#define PSX_TIMERS_SECTION_BYTES 48u

// Interrupt events per counter since start-up.
extern u64 g_timer_irq_fired[3];

void timers_init(void);

// Counter (offset 0x0), mode (0x4; reading clears bits 11 and 12) and
// target (0x8); anything else reads 0 and ignores writes.
u32 timers_read(u32 P);
// Reads of each counter's count since start-up.
extern u64 g_timer_count_reads[3];
// Cycles from where the counters stand over which counter i still reads
// the count it was last read as: 0 when it has moved since.
u32 timers_count_holds(unsigned i);
// Counter i's last count read: the count and the cycle it was read at.
u16 timers_last_count(unsigned i);
u64 timers_last_count_cycle(unsigned i);
// The count counter i reads `ahead` cycles after where the counters stand,
// while up to then it only counts: 0 when it reaches its target or wraps
// first, or a status bit a mode read clears is set now.
int timers_count_ahead(unsigned i, u64 ahead, u16 *count);
// Cycles from where the counters stand until counter i reaches its target
// or wraps.
u64 timers_cycles_to_count_event(unsigned i);
// n more reads of counter i's count, the last at `cycle` reading `count`:
// as the passes a wait skipped over would have read it.
void timers_note_count_reads(unsigned i, u64 n, u64 cycle, u16 count);
void timers_write(u32 P, u32 v);

void timers_advance(u32 cycles);
// Stepping variant kept for callers that tick per frame: timer 1 on the
// horizontal-blank clock gains 263 ticks, then the system-clock counters
// (and timer 2 on its 1/8 clock) step through `cycles` one tick at a time.
void timers_tick(int cycles);
// Cycles until a root counter raises a line enabled in imask; 0xFFFFFFFF
// when none will.
u32 timers_cycles_to_irq(u32 imask);

void timers_get_snapshot(u16 counters[3], u32 modes[3], u16 targets[3], u32 toggles[3], u32 fracs[3]);
void timers_set_snapshot(const u16 counters[3], const u32 modes[3], const u16 targets[3],
                         const u32 toggles[3], const u32 fracs[3]);
// Fills the pointers that are not null; index above 2 is ignored.
void timers_get_debug(u32 index, u16 *counter, u16 *target, u32 *mode, u64 *irq_count);

// The savestate section: counters, modes, targets, toggles and partial
// ticks, little-endian and packed. A load returns 0 and changes nothing
// unless the payload is exactly 48 bytes.
void timers_section_save(u8 out[PSX_TIMERS_SECTION_BYTES]);
int timers_section_load(const void *payload, size_t size);

PSX_EXTERN_C_END
