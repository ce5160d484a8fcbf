// Private to core/interp/dirty_ram; include dirty_ram.h.
// The boundary probe: calls between interpreted and translated code at a few
// game addresses, summed per frame and kept in detail, with an optional trip
// when a frame crosses too often or the host stack grows too deep.
#pragma once

#include "core/cpu/cpu.h"

PSX_EXTERN_C_BEGIN

#define XPROBE_SUMMARIES 512u
#define XPROBE_DETAILS 16384u

typedef struct XprobeSummary {
  u32 frame, crossings, a954, depth_max, stack_kb, pad;
  u64 cycles; // since the frame's first note
} XprobeSummary;

typedef struct XprobeDetail {
  u64 cycle;
  u32 frame, src, tgt, ds, sp, ra, stack_kb, i_stat, i_mask;
  u16 depth;
  u8 op, site;
} XprobeDetail;

// Sets the three thresholds (0 = that trip off) and re-arms the trip.
void dirty_ram_xprobe_arm(int frame_trip, int stk_kb, int warmup);
// Notes a probed call before (after 0) or after (after 1) it ran; other
// targets are ignored.
void dirty_ram_xprobe_call_note(CPUState *cpu, u32 target, u32 link, int after);
// The probe's state and records as one JSON object; the length written.
int dirty_ram_xprobe_json(char *buf, int size);

PSX_EXTERN_C_END
