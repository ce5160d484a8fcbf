// Private to core/gte.
// The working register set the GTE commands compute on, built from the GTE
// words of CPUState at the start of a command and written back in canonical
// form at its end.
#pragma once

#include "core/cpu/cpu.h"

namespace Vantrelix::GTE {

struct GTEVector {
  s16 x, y, z;
};

struct GTEState {
  GTEVector v[3];
  u32 sxy[4]; // SXY0, SXY1, SXY2, SXYP
  u16 sz[4];
  u32 rgbc;
  u32 rgb[3];
  s16 rt[3][3];
  s32 tr[3];
  s16 llm[3][3];
  s32 bk[3];
  s16 lcm[3][3];
  s32 fc[3];
  s32 ofx, ofy;
  u16 h;
  s16 dqa;
  s32 dqb;
  s16 zsf3, zsf4;
  s16 ir[4];
  s32 mac[4];
  u16 otz;
  s32 lzcs, lzcr;
  u32 flag;
};

void gte_state_load(GTEState *s, const CPUState *cpu);
// Writes back what a command produces (screen, depth and colour FIFOs, IR,
// MAC, OTZ, FLAG) and brings the untouched input words to canonical form.
void gte_state_store(const GTEState *s, CPUState *cpu);

// The four transfers on a working set, by the CPUState rules (reads extend
// and pack, MTC2 15 pushes the screen FIFO, 28 expands into IR1-IR3, 30 sets
// LZCR; CTC2 31 keeps the writable FLAG bits and sums them up in bit 31).
// Nothing is notified.
u32 gte_mfc2(const GTEState &s, u8 n);
void gte_mtc2(GTEState &s, u8 n, u32 value);
u32 gte_cfc2(const GTEState &s, u8 n);
void gte_ctc2(GTEState &s, u8 n, u32 value);

// IRGB / ORGB: IR1-IR3 as 5-bit components, each 0 at or below 0 and at
// most 31.
u32 gte_pack_ir(s32 ir1, s32 ir2, s32 ir3);
// Leading bits equal to bit 31; 32 for 0 and -1.
s32 gte_count_leading(s32 lzcs);

} // namespace Vantrelix::GTE
