// The interpreter's load delay for kernel and ROM code: the instruction in a
// load's delay slot still sees the register's old value.
#include "core/interp/dirty_ram.h"
#include "core/interp/interp_parts.h"

u8 g_interp_ld_armed = 0;
static u8 s_ld_pend_age = 0;
static u32 s_ld_pend_rt = 0;
static u32 s_ld_pend_val = 0;

static inline void commit(u32 *gpr) {
  gpr[s_ld_pend_rt & 31] = s_ld_pend_val;
  gpr[0] = 0;
  g_interp_ld_armed = 0;
}

extern "C" void interp_ld_delay_tick_armed(CPUState *cpu, u32 word) {
  if (s_ld_pend_age) {
    commit(cpu->gpr);
    return;
  }
  // An LWL or LWR of the same register in the delay slot merges with the new value.
  u32 op = word >> 26;
  if ((op == 0x22 || op == 0x26) && ((word >> 16) & 31) == s_ld_pend_rt)
    commit(cpu->gpr);
  else
    s_ld_pend_age = 1;
}

extern "C" void interp_ld_delay_after_load(CPUState *cpu, u32 pc, u32 rt, u32 old) {
  if (rt == 0) return;
  if ((pc & 0x1FFF0000u) != 0 && (pc & 0x1FF80000u) != 0x1FC00000u) return;
  u32 v = cpu->gpr[rt];
  if (v == old) return;
  if (g_interp_ld_armed && s_ld_pend_rt != rt) commit(cpu->gpr);
  cpu->gpr[rt] = old;
  g_interp_ld_armed = 1;
  s_ld_pend_age = 0;
  s_ld_pend_rt = rt;
  s_ld_pend_val = v;
}

extern "C" void dirty_ram_ld_delay_flush(u32 *gpr) {
  if (g_interp_ld_armed) commit(gpr);
}

extern "C" void dirty_ram_ld_delay_discard(void) { g_interp_ld_armed = 0; }
