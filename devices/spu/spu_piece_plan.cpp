// Where a piece must end: before the first block fetch, of any voice, that
// reads sound RAM the mix writes during the call (the capture areas, and
// the reverb work area while reverb writes are on) or that could raise the
// IRQ, and before a voice holds back more events than there is room for.
// The walk follows each voice's fetches from its pitch and block flags
// alone; a voice that falls silent on the way only makes it cautious.
#include "devices/spu/spu.h"
#include "devices/spu/spu_mix.h"

namespace {

constexpr u32 kCaptureEnd = 0x1000;
// Beyond anything a running voice accumulates; larger values (from a
// savestate) are mixed frame by frame until they drain.
constexpr u32 kMaxPitchCounter = 0x10000000;

struct Hazards {
  u32 written_from; // first byte of the reverb work area, or past the RAM
  bool irq;
  u16 irq_unit;
};

bool hazard(const Hazards &h, u32 a) {
  if (a < kCaptureEnd || a + 16 > h.written_from)
    return true;
  if (h.irq)
    for (u32 u = a / 8; u <= (a + 15) / 8; ++u)
      if ((u16)u == h.irq_unit)
        return true;
  return false;
}

// Frames of the voice before its first fetch that is a hazard, up to limit.
u32 free_frames(const spu_voice &v, int index, u32 limit, const Hazards &h) {
  u32 idx = (u32)v.sample_idx, counter = v.pitch_counter;
  if (counter > kMaxPitchCounter)
    return 0;
  const u32 pitch = g_spu.regs[SPU_VOICE_REG(index, SPU_V_PITCH)] & 0x3FFFu;
  u8 flags = v.block_flags;
  u32 cur = v.cur_addr, repeat = v.repeat_addr, ends = 0;
  for (u32 f = 0; f < limit;) {
    if (idx >= SPU_BLOCK_SAMPLES) {
      bool stop = false;
      if (flags & 0x01u) {
        if (++ends > SPU_DEFERRED_PER_VOICE)
          return f;
        cur = repeat & SPU_RAM_MASK;
        stop = !(flags & 0x02u);
      }
      const u32 a = cur > 0x7FFF0u ? 0 : cur;
      if (hazard(h, a))
        return f;
      flags = g_spu.ram[a + 1];
      if (flags & 0x04u)
        repeat = a;
      cur = (a + 16) & SPU_RAM_MASK;
      idx = 0;
      if (stop)
        return limit;
    }
    // Frames until the block is used up: the first n with
    // counter + n * pitch >= need.
    const u32 need = (SPU_BLOCK_SAMPLES - idx) << 12;
    u32 n = 1;
    if (counter < need) {
      if (pitch == 0)
        return limit;
      n = (need - counter + pitch - 1) / pitch;
    }
    if (n >= limit - f)
      return limit;
    f += n;
    counter = counter + n * pitch - need;
    idx = SPU_BLOCK_SAMPLES;
  }
  return limit;
}

} // namespace

extern "C" u32 spu_piece_frames(u32 max, s32 reverb_writes) {
  Hazards h;
  h.written_from = reverb_writes ? (u32)g_spu.regs[SPU_R_REV_BASE] * 8u : SPU_RAM_BYTES;
  h.irq = spu_irq_armed() != 0;
  h.irq_unit = g_spu.regs[SPU_R_IRQ_ADDR];
  u32 limit = max < SPU_PIECE_FRAMES ? max : SPU_PIECE_FRAMES;
  for (int i = 0; i < SPU_VOICES && limit > 0; ++i)
    if (g_spu.voices[i].active)
      limit = free_frames(g_spu.voices[i], i, limit, h);
  return limit;
}
