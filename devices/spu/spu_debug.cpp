// The debug server's SPU records: status, global registers and latches,
// one record per voice, and sound RAM copies. Nothing here changes the SPU.
#include <string.h>

#include "devices/spu/cd_audio.h"
#include "devices/spu/spu_debug.h"
#include "devices/spu/spu_state.h"

// Fills flat records for the debug server from the live SPU state and the CD ring's counters. Each
// record is zeroed before it is filled, so padding, reserved fields and the masks built up bit by
// bit start from zero. The two global records share the active-voice mask, in which bit v stands
// for voice v. Sound RAM is copied out separately, cut off at its end.
static u32 active_mask(void) {
  u32 m = 0;
  for (int v = 0; v < SPU_VOICES; ++v)
    if (g_spu.voices[v].active)
      m |= 1u << v;
  return m;
}

extern "C" void spu_debug_info(spu_status *out) {
  if (!out)
    return;
  memset(out, 0, sizeof *out);
  out->ctrl = g_spu.regs[SPU_R_CTRL];
  out->active_mask = active_mask();
  // The division rounds toward zero, so a volume of -3 is reported as -1.
  out->main_l = (s16)(spu_main_volume(0) / 2);
  out->main_r = (s16)(spu_main_volume(1) / 2);
  out->cd_l = (s16)g_spu.regs[SPU_R_CD_VOL_L];
  out->cd_r = (s16)g_spu.regs[SPU_R_CD_VOL_R];
  out->key_on_count = g_spu.key_on_count;
  out->render_frames = g_spu.render_frames;
  out->nonzero_frames = g_spu.nonzero_frames;
  out->last_peak = g_spu.last_peak;
  out->peak = g_spu.peak;
  spu_cd_audio_counters cd;
  spu_cd_audio_get_counters(&cd);
  out->cd_frames = cd.frame_count;
  out->cd_push_frames = cd.push_frames;
  out->cd_overflow_frames = cd.overflow_frames;
  out->cd_underflow_frames = cd.underflow_frames;
}

extern "C" void spu_get_global_state(spu_global_state *out) {
  if (!out)
    return;
  memset(out, 0, sizeof *out);
  const u16 ctrl = g_spu.regs[SPU_R_CTRL];
  out->ctrl = ctrl;
  out->main_l = g_spu.regs[SPU_R_MAIN_L];
  out->main_r = g_spu.regs[SPU_R_MAIN_R];
  // The latches keep all 16 bits written to the high key register, but only 24 voices exist, so
  // the top byte is dropped.
  out->kon = g_spu.kon_latch & 0xFFFFFFu;
  out->koff = g_spu.koff_latch & 0xFFFFFFu;
  out->pmon = spu_reg_pair(SPU_R_PMON_LO);
  out->non = spu_reg_pair(SPU_R_NON_LO);
  out->eon = spu_reg_pair(SPU_R_EON_LO);
  out->endx = g_spu.endx_latch & 0xFFFFFFu;
  out->active_mask = active_mask();
  out->irq_flag = g_spu.irq_flag;
  out->reverb_on = (ctrl & SPU_CTRL_REVERB) ? 1 : 0;
  // Address registers count units of 8 bytes: a value of 0x200 is byte address 0x1000.
  out->irq_addr = (u32)g_spu.regs[SPU_R_IRQ_ADDR] * 8u;
  out->reverb_mbase = (u32)g_spu.regs[SPU_R_REV_BASE] * 8u;
  out->reverb_cur = g_spu.rev_cur;
  out->capture_pos = g_spu.capture_pos;
  out->noise_lfsr = g_spu.noise_lfsr;
  for (int v = 0; v < SPU_VOICES; ++v) {
    // Bit 15 of a volume register selects a sweep instead of a fixed volume.
    if (g_spu.regs[SPU_VOICE_REG(v, SPU_V_VOL_L)] & 0x8000u)
      out->sweep_l_mask |= 1u << v;
    if (g_spu.regs[SPU_VOICE_REG(v, SPU_V_VOL_R)] & 0x8000u)
      out->sweep_r_mask |= 1u << v;
  }
  // Moves bit 15 of each main volume register down to bits 0 and 1; 3 means that both sides sweep.
  out->sweep_main = ((g_spu.regs[SPU_R_MAIN_L] >> 15) & 1u) | (((g_spu.regs[SPU_R_MAIN_R] >> 15) & 1u) << 1);
}

extern "C" void spu_get_voice_state(u32 voice, spu_voice_state *out) {
  if (!out)
    return;
  // Cleared before the range check, so that a bad voice number still yields a defined record.
  memset(out, 0, sizeof *out);
  if (voice >= SPU_VOICES)
    return;
  const int v = (int)voice;
  const spu_voice &vo = g_spu.voices[v];
  // A voice's registers lie side by side, so r can be indexed by the register number within the
  // voice.
  const u16 *r = &g_spu.regs[SPU_VOICE_REG(v, 0)];
  out->active = (u32)vo.active;
  out->vol_l = r[SPU_V_VOL_L];
  out->vol_r = r[SPU_V_VOL_R];
  out->pitch = r[SPU_V_PITCH];
  out->start = r[SPU_V_START];
  out->adsr_lo = r[SPU_V_ADSR_LO];
  out->adsr_hi = r[SPU_V_ADSR_HI];
  out->loop = r[SPU_V_REPEAT];
  out->cur_addr = vo.cur_addr;
  out->repeat_addr = vo.repeat_addr;
  out->flags = vo.block_flags;
  out->sample_idx = (u8)vo.sample_idx;
  out->phase = (u16)vo.pitch_counter;
  out->env = (u16)vo.env;
  out->env_phase = vo.env_phase;
  // These are the volumes in effect now, while vol_l and vol_r above are the register values as
  // written.
  out->vol_cur_l = spu_voice_volume(v, 0);
  out->vol_cur_r = spu_voice_volume(v, 1);
}

extern "C" u32 spu_ram_peek(u32 offset, void *dst, u32 length) {
  if (!dst || offset >= SPU_RAM_BYTES)
    return 0;
  // Compares with the room left instead of adding offset and length, which could overflow 32 bits.
  // From 16 bytes before the end, a length of 64 copies and returns 16.
  const u32 n = length < SPU_RAM_BYTES - offset ? length : SPU_RAM_BYTES - offset;
  memcpy(dst, &g_spu.ram[offset], n);
  return n;
}
