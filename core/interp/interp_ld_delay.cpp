// The interpreter's load delay for kernel and ROM code: the instruction in a
// load's delay slot still sees the register's old value.
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/interp.h"
#include "core/interp/interp_parts.h"
#include "core/interp/interp_ld_view.h"

u8 g_interp_ld_armed = 0;
static u8 s_ld_pend_age = 0;
static u32 s_ld_pend_rt = 0;
static u32 s_ld_pend_val = 0;

static inline void commit(u32 *gpr) {
  gpr[s_ld_pend_rt & 31] = s_ld_pend_val;
  gpr[0] = 0;
  g_interp_ld_armed = 0;
}

// The general register an instruction word writes (0 for none).
static u32 written_gpr(u32 word) {
  const u32 op = word >> 26, rs = (word >> 21) & 31, rt = (word >> 16) & 31, rd = (word >> 11) & 31;
  switch (op) {
  case 0x00: {
    const u32 fn = word & 63;
    if (fn == 0x08 || fn == 0x0C || fn == 0x0D || fn == 0x11 || fn == 0x13 || (fn >= 0x18 && fn <= 0x1B)) return 0;
    return rd;
  }
  case 0x01: return (rt & 0x1E) == 0x10 ? 31 : 0; // BLTZAL, BGEZAL
  case 0x03: return 31;                           // JAL
  case 0x10: case 0x12: return rs == 0 || rs == 2 ? rt : 0; // MFC, CFC
  default: return (op >= 0x08 && op <= 0x0F) || (op >= 0x20 && op <= 0x26) ? rt : 0;
  }
}

extern "C" void interp_ld_delay_tick_armed(CPUState *cpu, u32 word) {
  if (s_ld_pend_age) {
    commit(cpu->gpr);
    return;
  }
  const u32 op = word >> 26, dest = written_gpr(word);
  // An LWL or LWR of the same register in the delay slot merges with the new value.
  if ((op == 0x22 || op == 0x26) && dest == s_ld_pend_rt)
    commit(cpu->gpr);
  else if (dest == s_ld_pend_rt)
    g_interp_ld_armed = 0; // the slot writes the register last: the loaded value is lost
  else
    s_ld_pend_age = 1;
}

extern "C" void interp_ld_delay_after_load(CPUState *cpu, u32 pc, u32 rt, u32 old) {
  if (rt == 0) return;
  if (!interp_pc_delays_loads(pc)) return;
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

extern "C" int interp_ld_delay_pending(u32 *rt, u32 *value, int *in_slot) {
  if (!g_interp_ld_armed) return 0;
  *rt = s_ld_pend_rt & 31;
  *value = s_ld_pend_val;
  *in_slot = s_ld_pend_age == 0;
  return 1;
}
