// Skipping the passes of a pure wait: a loop whose pass changes nothing but
// a counter, run by the interpreter or by translated code, moves guest time
// over its passes to the next device deadline at once, leaving at the pass
// and cycle the passes one by one would have left at. Until the deadline no
// device lands an event, so nothing the wait reads can change.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

// On by default; off, every pass runs (the reference the tests compare with).
void psx_wait_skip_enable(int on);
// While something records every port access (a run's record of them), a
// pass that accesses a port is not skipped: the record would miss it.
void psx_wait_skip_ports_recorded(int on);
// Something a pass's registers cannot show changed (host code standing in
// for guest code ran): the pass it lies in is not skipped.
void psx_wait_skip_note_unseen(void);
extern u64 g_wait_skip_passes;
extern u64 g_wait_skip_cycles;

#define PSX_WAIT_LOAD_STATE_BYTES 40u

// What a pass counts besides time: guest stores, port accesses, the
// overlay watch's port weight, and changes it cannot repeat (port reads
// that changed their device, work noted as unseen).
typedef struct PsxWaitCounts {
  u64 stores, ports, watched, unseen;
} PsxWaitCounts;

// The machine as a pass of a wait began, and of the pass before it its
// length in cycles and in a count of the runner's own (aux), where in it
// the devices were last brought up to time, and what it counted; the root
// counters' count reads so far, and the cycle before which no device lands
// an event, as it stood when the pass began (0: at the next commit).
typedef struct PsxWaitPass {
  u32 key[3];
  u64 at, aux, due;
  u64 len, aux_len;
  s64 synced;
  PsxWaitCounts counts, counted;
  u64 timer_reads[3];
  u32 gpr[32], hi, lo;
  u8 load[PSX_WAIT_LOAD_STATE_BYTES];
} PsxWaitPass;

// The pass that just ended, measured where the machine stands as it began
// (all zero where it does not), and the cycle its like must end by: a root
// counter it read holds the count it read until then (~0: none read).
typedef struct PsxWaitLast {
  u64 len, aux_len;
  s64 synced;
  PsxWaitCounts counted;
  u64 until;
} PsxWaitLast;
// At the top of a pass of the wait named key: 1 when the machine stands as
// the last pass began, but for the counter register reg (0: none) which
// moved by step, and that pass repeated the one before it: its length in
// cycles and in aux alike, and the devices brought up to time in it, if at
// all, where the pass before brought them (at its read, as a port read
// does, not at a deadline it passed), its stores and port accesses as many,
// and none of its port reads changed a device; and it ended before the
// devices' deadline that stood as it began, so that no event landed between
// two of its reads (a later read brings the devices up to time again and
// hides the earlier catch-up). *last gets what was measured.
int psx_wait_pass_repeats(const PsxWaitPass *p, const u32 key[3], const CPUState *cpu, u32 reg, s32 step, u64 now,
                          u64 aux, PsxWaitLast *last);
// The same for a wait whose pass reads root counter `timer`'s count once,
// into register reg (left out of the likeness) or a value it derives from
// it: the count may move; *last's `until` is where that counter next
// reaches its target or wraps, so that the passes before see it only count.
int psx_wait_pass_repeats_counting(const PsxWaitPass *p, const u32 key[3], const CPUState *cpu, u32 reg,
                                   unsigned timer, u64 now, u64 aux, PsxWaitLast *last);
// For a pass that psx_wait_pass_repeats found unlike: 1, with *last that
// pass measured, when it is one of the wait named key begun with hi, lo and
// the load state as now, read a root counter and changed no device, so
// that its registers moved with that counter's count (all else zero). The
// pass after it is then measured against it: a tick costs two passes run.
int psx_wait_pass_saw_count_move(const PsxWaitPass *p, const u32 key[3], const CPUState *cpu, u64 now, u64 aux,
                                 PsxWaitLast *last);
// Keeps the machine as this pass begins (at now and aux, after any skip).
void psx_wait_pass_mark(PsxWaitPass *p, const u32 key[3], const CPUState *cpu, u64 now, u64 aux,
                        const PsxWaitLast *last);

// Whether time may move over passes at all: the skip on, no precise mode,
// netplay or self-check, no escape pending, and interrupt checks that would
// deliver nothing: quiet ones, or those of a handler with interrupts off.
int psx_wait_skip_may(const CPUState *cpu);
// ...for passes that make no interrupt check: all of the above but the checks.
int psx_wait_skip_may_unchecked(void);
// The passes like *last, each making `checks` quiet interrupt checks, that
// end `room` cycles or more before the next device deadline and by
// last->until; at most max, and no more than the quiet checks left allow.
u32 psx_wait_skip_fit(u64 now, const PsxWaitLast *last, u32 checks, u32 room, u64 max);
// Charges them: their cycles, quiet checks, stores and port accesses.
void psx_wait_skip_charge(u32 passes, const PsxWaitLast *last, u32 checks);

PSX_EXTERN_C_END
