// The packed write-back of a translated block's record.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"

extern "C" void psx_cyc_block_put_packed(CPUState *cpu, u64 a, u64 b, u32 batch) {
  for (u32 m = (u32)a; m; m &= m - 1) cpu->load_stall[__builtin_ctz(m)] = 0;
  for (u32 n = 0; n < 2; ++n) {
    // Each 15-bit field has the entry in bits 0-4, its value from bit 6 and a presence flag in bit
    // 14: 0x4143 puts 5 in entry 3.
    const u32 e = (u32)(b >> (15 * n)) & 0x7FFFu;
    if (e & 0x4000u) cpu->load_stall[e & 31u] = (u8)(e >> 6);
  }
  const u32 e32 = psx_cyc_packed_entry32(b);
  // Runs before pending_latency is overwritten below, since the opening latency is its old value.
  if (e32 & 0x100u)
    cpu->load_stall[PSX_LOAD_REG_NONE] = psx_cyc_packed_opening_latency(b) ? (u8)cpu->pending_latency : (u8)e32;
  if ((b >> 46) & 1u) cpu->load_sink = (u8)((b >> 40) & 0x3Fu);
  if ((b >> 53) & 1u) cpu->last_load_reg = (u8)((b >> 47) & 0x3Fu);
  if ((b >> 60) & 1u) cpu->pending_load_reg = (u8)((b >> 54) & 0x3Fu);
  if ((b >> 61) & 1u) cpu->pending_latency = PSX_CYC_RAM_LATENCY;
  g_psx_cyc_batch = batch + (u32)(a >> 32);
}

