// The SPU register section: 3,120 packed little-endian bytes of the
// register file, the 24 voice records with their sweeps, and a tail of the
// transfer, latch, noise, reverb, capture and main-sweep state. Sound RAM,
// the CD ring, the statistics, the event ring and the shadow mix stay out.
#include <stddef.h>
#include <string.h>

#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "devices/spu/spu.h"
#include "devices/spu/spu_state.h"
#include "core/checksum/checksum.h"

#define SPU_SNAP_REGS_BYTES 512u
#define SPU_SNAP_VOICE_BYTES 106u
#define SPU_SNAP_TAIL_OFFSET (SPU_SNAP_REGS_BYTES + SPU_VOICES * SPU_SNAP_VOICE_BYTES)
static_assert(SPU_SNAP_TAIL_OFFSET + 64u == SPU_SNAPSHOT_BYTES);

// Everything after sound RAM: what a load restores into a copy first.
#define SPU_SNAP_STATE_OFFSET offsetof(SpuState, regs)
#define SPU_SNAP_STATE_BYTES (sizeof(SpuState) - SPU_SNAP_STATE_OFFSET)

// The copy a load is restored into; only the part after sound RAM is used.
static SpuState s_restore;
static u8 s_digest_scratch[SPU_SNAPSHOT_BYTES];

// One routine per record serves both directions, so the layout is written once.
template <bool Save, typename Byte> struct Cursor {
  Byte *p;
  template <typename T> void num(T &v) {
    static_assert(sizeof(T) == 1 || sizeof(T) == 2 || sizeof(T) == 4);
    if constexpr (sizeof(T) == 1) {
      if constexpr (Save) *p = (u8)v;
      else v = (T)*p;
    } else if constexpr (sizeof(T) == 2) {
      if constexpr (Save) psx_le_put16(p, (u16)v);
      else v = (T)psx_le_get16(p);
    } else {
      if constexpr (Save) psx_le_put32(p, (u32)v);
      else v = (T)psx_le_get32(p);
    }
    p += sizeof(T);
  }
  template <typename T, size_t N> void nums(T (&a)[N]) {
    for (T &v : a)
      num(v);
  }
  void sweep(spu_sweep_env &e) {
    num(e.level);
    num(e.counter);
  }
};

template <typename C> static void walk_state(C &cur, SpuState &s) {
  cur.nums(s.regs);
  for (int i = 0; i < SPU_VOICES; ++i) {
    spu_voice &v = s.voices[i];
    cur.num(v.active);
    cur.num(v.cur_addr);
    cur.num(v.repeat_addr);
    cur.nums(v.samples);
    cur.nums(v.prev);
    cur.num(v.sample_idx);
    cur.num(v.pitch_counter);
    cur.num(v.hist1);
    cur.num(v.hist2);
    cur.num(v.block_flags);
    cur.num(v.env);
    cur.num(v.env_counter);
    cur.num(v.env_phase);
    cur.sweep(s.sweep_voice_env[i][0]);
    cur.sweep(s.sweep_voice_env[i][1]);
  }
  cur.num(s.transfer_addr);
  cur.num(s.key_on_count);
  cur.num(s.endx_latch);
  cur.num(s.kon_latch);
  cur.num(s.koff_latch);
  cur.num(s.irq_flag);
  cur.num(s.noise_lfsr);
  cur.num(s.noise_timer);
  cur.num(s.rev_cur);
  cur.num(s.rev_phase);
  cur.num(s.rev_in_hold_l);
  cur.num(s.rev_in_hold_r);
  cur.num(s.rev_out_l);
  cur.num(s.rev_out_r);
  cur.num(s.capture_pos);
  cur.sweep(s.sweep_main_env[0]);
  cur.sweep(s.sweep_main_env[1]);
}

// Fields the mixer and the ports use as sound RAM or sample indices without
// masking: a value the running SPU can never hold would reach past its arrays.
static bool snap_valid(const SpuState &s) {
  if (s.transfer_addr >= SPU_RAM_BYTES)
    return false;
  if (s.capture_pos > 0x3FEu || (s.capture_pos & 1u))
    return false;
  for (const spu_voice &v : s.voices)
    if (v.sample_idx < 0 || v.sample_idx > SPU_BLOCK_SAMPLES)
      return false;
  return true;
}

extern "C" u32 spu_snapshot_bytes(void) { return SPU_SNAPSHOT_BYTES; }

extern "C" void spu_snapshot_write(u8 *buffer) {
  if (!buffer)
    return;
  Cursor<true, u8> cur{buffer};
  walk_state(cur, g_spu);
}

extern "C" int spu_snapshot_read(const u8 *buffer, s32 length) {
  if (!buffer || length != (s32)SPU_SNAPSHOT_BYTES)
    return 0;
  u8 *copy = (u8 *)&s_restore + SPU_SNAP_STATE_OFFSET;
  memcpy(copy, (const u8 *)&g_spu + SPU_SNAP_STATE_OFFSET, SPU_SNAP_STATE_BYTES);
  Cursor<false, const u8> cur{buffer};
  walk_state(cur, s_restore);
  if (!snap_valid(s_restore))
    return 0;
  // Registers come back as memory: no key-on, IRQ check or transfer runs.
  memcpy((u8 *)&g_spu + SPU_SNAP_STATE_OFFSET, copy, SPU_SNAP_STATE_BYTES);
  return 1;
}

extern "C" void spu_snapshot_part_digests(spu_part_digests *out) {
  if (!out)
    return;
  spu_snapshot_write(s_digest_scratch);
  const u8 *p = s_digest_scratch;
  out->regs = crc32_compute(p, SPU_SNAP_REGS_BYTES);
  out->voices = crc32_compute(p + SPU_SNAP_REGS_BYTES, SPU_SNAP_TAIL_OFFSET - SPU_SNAP_REGS_BYTES);
  out->tail = crc32_compute(p + SPU_SNAP_TAIL_OFFSET, SPU_SNAPSHOT_BYTES - SPU_SNAP_TAIL_OFFSET);
}
