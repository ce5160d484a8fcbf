// The SPU's guest-visible side: register reads and writes, key-on and
// key-off, the transfer FIFO and the DMA channel 4 word ports.
#include <stddef.h>
#include <string.h>

#include "devices/spu/spu.h"
#include "devices/spu/audio_trace.h"
#include "devices/spu/spu_state.h"

// Decodes guest addresses into an index in the register array and applies each write's side
// effects to voices, volumes, latches and the transfer address. A write stores the raw value first
// and then acts on it; a read gives that value back except where live state replaces it. The FIFO
// and the DMA ports share one transfer address, which they advance and wrap within sound RAM,
// checking for the IRQ address on each access.
#define SPU_REG_BASE 0x1F801C00u
#define SPU_REG_END 0x1F801E00u      // end of the register file
#define SPU_CUR_VOL_END 0x1F801E60u  // end of the current-volume window

// A fixed volume takes effect at once, doubled to the level scale: 0x3FFF becomes 0x7FFE. A sweep
// keeps the current level and moves on from there; either way the step counter restarts.
static void volume_write(spu_sweep_env *e, u16 value) {
  if (!(value & 0x8000u))
    e->level = (s16)(u16)(value << 1);
  e->counter = 0;
}

static void key_on_voice(int v) {
  spu_voice &vo = g_spu.voices[v];
  const u16 *r = &g_spu.regs[SPU_VOICE_REG(v, 0)];
  // Clears the voice from samples to the end of the struct, so the fields set below must follow
  // it.
  memset(&vo.samples, 0, sizeof vo - offsetof(spu_voice, samples));
  vo.active = 1;
  // Dropping the lowest bit aligns the address to a 16-byte block: 0x0203 gives 0x1010.
  vo.cur_addr = (u32)(r[SPU_V_START] & 0xFFFEu) * 8u;
  vo.repeat_addr = (u32)(r[SPU_V_REPEAT] & 0xFFFEu) * 8u;
  // An index at the block's end marks it as used up, so the voice's first step fetches the start
  // block.
  vo.sample_idx = SPU_BLOCK_SAMPLES;
  ++g_spu.key_on_count;
  g_spu.endx_latch &= ~(1u << v);
  spu_event_append(SPU_EV_KEYON, (u8)v, vo.cur_addr);
}

static void key_off_voice(int v) {
  spu_voice &vo = g_spu.voices[v];
  if (!vo.active)
    return;
  spu_event_append(SPU_EV_KEYOFF, (u8)v, vo.cur_addr);
  // The voice stays active and fades from its present level.
  vo.env_phase = SPU_ENV_RELEASE;
  vo.env_counter = 0;
}

// Bits of a key register's value as voices: the high register covers 16-23.
static void for_each_keyed(u16 value, int high, void (*fn)(int)) {
  const int first = high ? 16 : 0;
  const int n = high ? 8 : 16;
  for (int i = 0; i < n; ++i)
    if (value & (1u << i))
      fn(first + i);
}

// Replaces one half and keeps the other: latch 0x00010002 with a low write of 5 becomes
// 0x00010005.
static u32 set_half(u32 latch, u16 value, int high) {
  return high ? (latch & 0xFFFFu) | ((u32)value << 16) : (latch & 0xFFFF0000u) | value;
}

static void fifo_write(u16 value) {
  const u32 a = g_spu.transfer_addr;
  // Checked at the address being written, before it moves on.
  spu_irq_check(a, 2);
  g_spu.ram[a] = (u8)value;
  g_spu.ram[(a + 1) & SPU_RAM_MASK] = (u8)(value >> 8);
  g_spu.transfer_addr = (a + 2) & SPU_RAM_MASK;
}

static void voice_reg_write(int v, int r, u16 value) {
  switch (r) {
  case SPU_V_VOL_L:
  case SPU_V_VOL_R:
    volume_write(&g_spu.sweep_voice_env[v][r], value);
    break;
  case SPU_V_REPEAT:
    // Changes the loop point of a voice that is already playing, aligned to a 16-byte block.
    g_spu.voices[v].repeat_addr = ((u32)value * 8u) & 0x7FFF0u;
    break;
  default:
    break;
  }
}

extern "C" void spu_write(u32 P, u32 v) {
  if (P < SPU_REG_BASE || P >= SPU_REG_END)
    return;
  const u16 value = (u16)v;
  audio_trace_event(AUDIO_EV_REG, P, value);
  const u32 idx = (P - SPU_REG_BASE) >> 1;
  // Must come before the handlers: key-on reads the voice's registers, and the IRQ check reads the
  // IRQ address from this array.
  g_spu.regs[idx] = value;
  // Each voice has eight registers: address 0x1F801C1C is index 14, so voice 1, register 6.
  if (idx < SPU_R_MAIN_L) {
    voice_reg_write((int)(idx >> 3), (int)(idx & 7), value);
    return;
  }
  switch (idx) {
  case SPU_R_MAIN_L:
  case SPU_R_MAIN_R:
    volume_write(&g_spu.sweep_main_env[idx - SPU_R_MAIN_L], value);
    break;
  case SPU_R_KON_LO:
  case SPU_R_KON_HI: {
    const int high = idx == SPU_R_KON_HI;
    g_spu.kon_latch = set_half(g_spu.kon_latch, value, high);
    // Acts on the bits of this write, not on the latch, so voices keyed earlier are not restarted,
    // while writing the same bit again does restart its voice.
    for_each_keyed(value, high, key_on_voice);
    break;
  }
  case SPU_R_KOFF_LO:
  case SPU_R_KOFF_HI: {
    const int high = idx == SPU_R_KOFF_HI;
    g_spu.koff_latch = set_half(g_spu.koff_latch, value, high);
    for_each_keyed(value, high, key_off_voice);
    break;
  }
  case SPU_R_REV_BASE:
    // A new base also moves the current reverb position back to its start.
    g_spu.rev_cur = (u32)value * 8u;
    break;
  case SPU_R_IRQ_ADDR:
    // The new IRQ address may already match the transfer address, so it is tested without waiting
    // for a transfer.
    spu_irq_check(g_spu.transfer_addr, 2);
    break;
  case SPU_R_TRANSFER_ADDR:
    // The unit of the new address is the value itself, so the usual check
    // raises exactly when the IRQ address equals it.
    g_spu.transfer_addr = (u32)value * 8u;
    spu_irq_check(g_spu.transfer_addr, 2);
    break;
  case SPU_R_FIFO:
    fifo_write(value);
    break;
  case SPU_R_CTRL:
    // Enabling the IRQ tests the present transfer address at once; writing the enable bit as 0
    // clears the pending flag.
    if (value & SPU_CTRL_IRQ_ENABLE)
      spu_irq_check(g_spu.transfer_addr, 2);
    else
      g_spu.irq_flag = 0;
    break;
  default:
    break;
  }
}

// The low six bits mirror the control register and bit 7 repeats control bit 5. Bit 11 follows bit
// 9 of the capture position, so it is set for 0x200 to 0x3FF.
static u16 status_value(void) {
  const u16 ctrl = g_spu.regs[SPU_R_CTRL];
  u16 s = ctrl & 0x3Fu;
  if (g_spu.irq_flag)
    s |= 0x40u;
  if (ctrl & 0x20u)
    s |= 0x80u;
  if (g_spu.capture_pos & 0x200u)
    s |= 0x800u;
  return s;
}

extern "C" u32 spu_read(u32 P) {
  if (P < SPU_REG_BASE || P >= SPU_CUR_VOL_END)
    return 0;
  if (P >= SPU_REG_END) {
    // Four bytes per voice, left then right: offset 6 is voice 1, right.
    const u32 off = P - SPU_REG_END;
    return (u16)spu_voice_volume((int)(off >> 2), (int)((off >> 1) & 1));
  }
  const u32 idx = (P - SPU_REG_BASE) >> 1;
  if (idx < SPU_R_MAIN_L) {
    const int v = (int)(idx >> 3), r = (int)(idx & 7);
    // The envelope register reads as the running level, not the last value written.
    if (r == SPU_V_ENV)
      return (u16)g_spu.voices[v].env;
    // A sweeping volume reads as its current level, a fixed one as the value written.
    if ((r == SPU_V_VOL_L || r == SPU_V_VOL_R) && (g_spu.regs[idx] & 0x8000u))
      return (u16)g_spu.sweep_voice_env[v][r].level;
    return g_spu.regs[idx];
  }
  switch (idx) {
  case SPU_R_MAIN_L:
  case SPU_R_MAIN_R:
    if (g_spu.regs[idx] & 0x8000u)
      return (u16)g_spu.sweep_main_env[idx - SPU_R_MAIN_L].level;
    return g_spu.regs[idx];
  case SPU_R_ENDX_LO:
    return g_spu.endx_latch & 0xFFFFu;
  case SPU_R_ENDX_HI:
    return (g_spu.endx_latch >> 16) & 0xFFu;
  case SPU_R_STAT:
    return status_value();
  case SPU_R_CUR_MAIN_L:
  case SPU_R_CUR_MAIN_R: {
    const u32 side = idx - SPU_R_CUR_MAIN_L;
    return (u16)spu_main_volume(side);
  }
  default:
    return g_spu.regs[idx];
  }
}

extern "C" void spu_dma_write(u32 word) {
  const u32 a = g_spu.transfer_addr;
  spu_irq_check(a, 4);
  // A word that would cross the end of sound RAM is not stored, yet the address still advances and
  // wraps.
  if (a + 3 < SPU_RAM_BYTES)
    memcpy(&g_spu.ram[a], &word, 4); // little-endian host, as sound RAM
  g_spu.transfer_addr = (a + 4) & SPU_RAM_MASK;
}

extern "C" u32 spu_dma_read(void) {
  const u32 a = g_spu.transfer_addr;
  spu_irq_check(a, 4);
  u32 word = 0;
  // At the same boundary a read returns 0 and still advances the address.
  if (a + 3 < SPU_RAM_BYTES)
    memcpy(&word, &g_spu.ram[a], 4);
  g_spu.transfer_addr = (a + 4) & SPU_RAM_MASK;
  return word;
}
