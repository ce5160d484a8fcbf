// Decode and execute of one interpreted instruction, with the per-instruction
// preamble: load delay, executed-code marking, fetch timing, interlock.
#include "core/interp/code_integrity.h"
#include "core/cpu/cyc_inline.h"
#include "core/cpu/icache.h"
#include "core/interp/interp.h"
#include "core/interp/interp_parts.h"
#include "core/cpu/muldiv_inline.h"
#include "core/dispatch/syscall.h"
#include "debug/debug_state.h"
#include "gpu/ws/ws_cull_interp.h"

#include <cstring>

u64 g_dirty_ram_insns_run = 0;

// Registers an instruction names, for the interlock step: 1 rs, 2 rt, 4 rd,
// 8 r31.
enum { T_RS = 1, T_RT = 2, T_RD = 4, T_RA = 8 };
static const u8 s_touch_primary[64] = {
    0,           T_RS,        0,           T_RA,        T_RS | T_RT, T_RS | T_RT, T_RS,        T_RS, // 0x00
    T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RT, // 0x08
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                                  // 0x10
    T_RS,        T_RS,        T_RS,        T_RS,        T_RS,        T_RS,        T_RS,        0,    // 0x20
    T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, 0,           0,           T_RS | T_RT, 0,    // 0x28
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                                                  // 0x30
};
#define T3 (T_RS | T_RT | T_RD)
static const u8 s_touch_special[64] = {
    T_RT | T_RD, 0,           T_RT | T_RD, T_RT | T_RD, T3,   0,    T3, T3, // 0x00
    T_RS | T_RD, T_RS | T_RD, 0,           0,           0,    0,    0,  0,  // 0x08
    T_RD,        T_RS,        T_RD,        T_RS,        0,    0,    0,  0,  // 0x10
    T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, T_RS | T_RT, 0,    0,    0,  0,  // 0x18
    T3,          T3,          T3,          T3,          T3,   T3,   T3, T3, // 0x20
    0,           0,           T3,          T3,          0,    0,    0,  0,  // 0x28
    0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,                         // 0x30
};
#undef T3

static inline u32 touch_mask(u32 w) {
  const u32 op = w >> 26;
  u32 t = op == 0 ? s_touch_special[w & 63] : s_touch_primary[op];
  if (op == 1 && (((w >> 16) & 0x1E) == 16)) t |= T_RA;
  u32 m = 0;
  if (t & T_RS) m |= 1u << ((w >> 21) & 31);
  if (t & T_RT) m |= 1u << ((w >> 16) & 31);
  if (t & T_RD) m |= 1u << ((w >> 11) & 31);
  if (t & T_RA) m |= 1u << 31;
  return m & ~1u;
}

// One cycle straight into the counter; the batch and the device service only
// near a deadline.
static inline void charge_one(void) {
  if (g_ls_replay_active) return;
  const u64 next = psx_next_service_cycle;
  if (psx_cyc_conservative() || next == 0 || psx_cycle_count + 1 >= next) {
    psx_advance_cycles(1);
    return;
  }
  ++psx_cycle_count;
}

// The interlock step of translated code with the interpreter's charge.
static inline void interlock_step(CPUState *cpu, u32 mask) {
  PSX_CYC_ISSUE_CYCLE(cpu, charge_one());
  psx_cyc_touch(cpu, mask);
  psx_cyc_retire(cpu);
}

static inline void mark_executed(u32 pc) {
  const u32 a = pc & 0x1FFFFFFFu;
  if ((a & 3) || a >= PSX_RAM_SIZE) return;
  u32 &w = g_dirty_ram_exec_pc_bitmap[a >> 7];
  const u32 b = 1u << ((a >> 2) & 31);
  if (w & b) return;
  w |= b;
  g_dirty_ram_exec_page_bitmap[a >> 17] |= 1u << ((a >> 12) & 31);
}

static inline void fetch_timing(CPUState *cpu, u32 pc) {
  if (g_ls_replay_active) return;
  const s32 active = g_psx_icache_active;
  if (active < 0)
    psx_icache_fetch(cpu, pc);
  else if (active && g_psx_icache_tv[(pc & 0xFFCu) >> 2] != pc)
    psx_icache_fetch_miss(cpu, pc);
}

extern "C" u32 fetch_word(u32 phys) {
  phys &= 0x1FFFFFFFu;
  u32 v;
  if (phys < 0x00800000u) {
    // The RAM mirrors fold into the 2 MiB array.
    std::memcpy(&v, g_psx_ram + (phys & PSX_RAM_MASK & ~3u), 4);
    return v;
  }
  if (phys - 0x1FC00000u < PSX_BIOS_ROM_SIZE) {
    std::memcpy(&v, memory_get_bios_rom_ptr() + ((phys - 0x1FC00000u) & ~3u), 4);
    return v;
  }
  // No code runs from I/O or the scratchpad; a fetch there must not touch a
  // device. The all-ones word is refused as an instruction.
  return 0xFFFFFFFFu;
}

static inline int is_control_transfer(u32 w) {
  const u32 op = w >> 26;
  if (op >= 1 && op <= 7) return 1;
  return op == 0 && ((w & 63) == 8 || (w & 63) == 9);
}

extern "C" void exec_delay_slot(CPUState *cpu, u32 pc) {
  const u32 w = fetch_word(pc);
  if (is_control_transfer(w)) {
    const u32 keep = cpu->pc;
    interp_refuse(cpu, pc, w, "control-transfer in delay slot");
    cpu->pc = keep;
    return;
  }
  u32 next;
  ++g_dirty_ram_insns_run;
  exec_one_fetched(cpu, pc, w, &next);
}

extern "C" int dirty_ram_word_looks_decodable(u32 w) {
  if (w == 0xFFFFFFFFu || w == 0xFFFFFFFDu) return 0;
  const u32 op = w >> 26;
  if (op > 0x3A) return 0;
  if (op == 0) {
    const u32 f = w & 63;
    return f == 0x00 || (f >= 0x02 && f <= 0x04) || (f >= 0x06 && f <= 0x09) || f == 0x0C || f == 0x0D ||
           (f >= 0x10 && f <= 0x13) || (f >= 0x18 && f <= 0x1B) || (f >= 0x20 && f <= 0x27) || f == 0x2A ||
           f == 0x2B;
  }
  if (op == 1) {
    const u32 rt = (w >> 16) & 31;
    return rt == 0 || rt == 1 || rt == 16 || rt == 17;
  }
  return (op >= 0x02 && op <= 0x10) || op == 0x12 || (op >= 0x20 && op <= 0x26) || (op >= 0x28 && op <= 0x2B) ||
         op == 0x2E || op == 0x30 || op == 0x32 || op == 0x38 || op == 0x3A;
}

static int branch(CPUState *cpu, u32 pc, int taken, u32 target) {
  exec_delay_slot(cpu, pc + 4);
  cpu->pc = taken ? target : pc + 8;
  return 1;
}

static int call(CPUState *cpu, u32 pc, u32 target, int is_jalr, u32 link_reg, u32 *next_pc) {
  const u32 link = pc + 8;
  cpu->gpr[link_reg] = link;
  cpu->gpr[0] = 0;
  const u64 aborts = g_dirty_ram_aborts;
  exec_delay_slot(cpu, pc + 4);
  if (g_dirty_ram_aborts != aborts) {
    cpu->pc = target;
    return 1;
  }
  return interp_call_out(cpu, target, link, is_jalr, link_reg, next_pc);
}

static int exec_special(CPUState *cpu, u32 pc, u32 w, u32 *next_pc) {
  u32 *r = cpu->gpr;
  const u32 rs = (w >> 21) & 31, rt = (w >> 16) & 31, rd = (w >> 11) & 31, sa = (w >> 6) & 31;
  const u32 a = r[rs], b = r[rt];
  u32 v;
  switch (w & 63) {
  case 0x00: v = b << sa; break;
  case 0x02: v = b >> sa; break;
  case 0x03: v = (u32)((s32)b >> sa); break;
  case 0x04: v = b << (a & 31); break;
  case 0x06: v = b >> (a & 31); break;
  case 0x07: v = (u32)((s32)b >> (a & 31)); break;
  case 0x08: // JR
    if (a & 3) return interp_address_error(cpu, pc, a, 4);
    return branch(cpu, pc, 1, a);
  case 0x09: // JALR
    if (a & 3) return interp_address_error(cpu, pc, a, 4);
    return call(cpu, pc, a, 1, rd ? rd : 31, next_pc);
  case 0x0C: // SYSCALL
    cpu->pc = pc;
    psx_syscall(cpu, (w >> 6) & 0xFFFFFu);
    return cpu->pc != 0;
  case 0x0D: psx_break(cpu, (w >> 6) & 0xFFFFFu, pc);
  case 0x0F: return 0;
  case 0x10: psx_muldiv_stall(cpu); v = cpu->hi; break;
  case 0x11: cpu->hi = a; return 0;
  case 0x12: psx_muldiv_stall(cpu); v = cpu->lo; break;
  case 0x13: cpu->lo = a; return 0;
  case 0x18: psx_op_mult(cpu, a, b); return 0;
  case 0x19: psx_op_multu(cpu, a, b); return 0;
  case 0x1A: psx_op_div(cpu, a, b); return 0;
  case 0x1B: psx_op_divu(cpu, a, b); return 0;
  // The runtime never raises overflow: ADD and SUB wrap like ADDU and SUBU.
  case 0x20: case 0x21: v = a + b; break;
  case 0x22: case 0x23: v = rs == 0 ? ws_interp_negsub(pc, a - b) : a - b; break;
  case 0x24: v = a & b; break;
  case 0x25: v = a | b; break;
  case 0x26: v = a ^ b; break;
  case 0x27: v = ~(a | b); break;
  case 0x2A: v = ws_interp_slt(r, pc, w, (s32)a < (s32)b); break;
  case 0x2B: v = ws_interp_slt(r, pc, w, a < b); break;
  default: return interp_refuse(cpu, pc, w, "SPECIAL funct");
  }
  r[rd] = v;
  r[0] = 0;
  return 0;
}

static int exec_regimm(CPUState *cpu, u32 pc, u32 w) {
  const u32 rt = (w >> 16) & 31;
  if (rt != 0 && rt != 1 && rt != 16 && rt != 17) return interp_refuse(cpu, pc, w, "REGIMM rt");
  const s32 a = (s32)cpu->gpr[(w >> 21) & 31];
  const int taken = (rt & 1) ? a >= 0 : rt == 0 ? ws_interp_bltz(pc, a, a < 0) : a < 0;
  if (rt & 16) cpu->gpr[31] = pc + 8;
  return branch(cpu, pc, taken, pc + 4 + ((u32)(s32)(s16)w << 2));
}

// Loads: timing inside the timed load operations; the value through the
// load delay of kernel and ROM code.
static int exec_load(CPUState *cpu, u32 pc, u32 w, u32 op) {
  u32 *r = cpu->gpr;
  const u32 rs = (w >> 21) & 31, rt = (w >> 16) & 31;
  const u32 addr = r[rs] + (u32)(s32)(s16)w, mask = (1u << rs) & ~1u;
  const u32 old = r[rt];
  u32 v;
  switch (op) {
  case 0x20: v = (u32)(s32)(s8)psx_cyc_load_byte(cpu, addr, (int)rt, mask); break;
  case 0x24: v = psx_cyc_load_byte(cpu, addr, (int)rt, mask) & 0xFFu; break;
  case 0x21:
  case 0x25:
    if (addr & 1) return interp_address_error(cpu, pc, addr, 4);
    v = psx_cyc_load_half(cpu, addr, (int)rt, mask) & 0xFFFFu;
    if (op == 0x21) v = (u32)(s32)(s16)v;
    break;
  case 0x23:
    if (addr & 3) return interp_address_error(cpu, pc, addr, 4);
    v = ws_interp_lw(pc, psx_cyc_load_word(cpu, addr, (int)rt, mask));
    break;
  case 0x22: v = psx_lwl(cpu, addr, old, (int)rt, mask); break;
  default: v = psx_lwr(cpu, addr, old, (int)rt, mask); break;
  }
  r[rt] = v;
  r[0] = 0;
  interp_ld_delay_after_load(cpu, pc, rt, old);
  return 0;
}

static int exec_store(CPUState *cpu, u32 pc, u32 w, u32 op) {
  const u32 *r = cpu->gpr;
  const u32 addr = r[(w >> 21) & 31] + (u32)(s32)(s16)w, v = r[(w >> 16) & 31];
  if ((op == 0x29 && (addr & 1)) || (op == 0x2B && (addr & 3))) return interp_address_error(cpu, pc, addr, 5);
  g_debug_last_store_pc = pc;
  switch (op) {
  case 0x28: cpu->write_byte(addr, v & 0xFFu); break;
  case 0x29: cpu->write_half(addr, ws_interp_sh(pc, v)); break;
  case 0x2A: psx_swl(cpu, addr, v); break;
  case 0x2B: cpu->write_word(addr, v); break;
  default: psx_swr(cpu, addr, v); break;
  }
  return 0;
}

extern "C" int exec_one_fetched(CPUState *cpu, u32 pc, u32 w, u32 *next_pc) {
  interp_ld_delay_tick(cpu, w);
  mark_executed(pc);
  *next_pc = pc + 4;
  fetch_timing(cpu, pc);
  const u32 op = w >> 26;
  if (op < 0x20 || op > 0x26) interlock_step(cpu, touch_mask(w));

  u32 *r = cpu->gpr;
  const u32 rs = (w >> 21) & 31, rt = (w >> 16) & 31;
  const u32 a = r[rs], b = r[rt];
  const u32 simm = (u32)(s32)(s16)w, zimm = w & 0xFFFFu;
  const u32 btarget = pc + 4 + (simm << 2), jtarget = ((pc + 4) & 0xF0000000u) | ((w & 0x03FFFFFFu) << 2);
  u32 v;
  switch (op) {
  case 0x00: return exec_special(cpu, pc, w, next_pc);
  case 0x01: return exec_regimm(cpu, pc, w);
  case 0x02: return branch(cpu, pc, 1, jtarget);
  case 0x03: return call(cpu, pc, jtarget, 0, 31, next_pc);
  case 0x04: return branch(cpu, pc, a == b, btarget);
  case 0x05: return branch(cpu, pc, a != b, btarget);
  case 0x06: return branch(cpu, pc, (s32)a <= 0, btarget);
  case 0x07: return branch(cpu, pc, (s32)a > 0, btarget);
  case 0x08: case 0x09: v = ws_interp_addi(pc, w, a + simm); break;
  case 0x0A: v = ws_interp_slti(r, pc, w); break;
  case 0x0B: v = ws_interp_sltiu(r, pc, w); break;
  case 0x0C: v = a & zimm; break;
  case 0x0D: v = a | zimm; break;
  case 0x0E: v = a ^ zimm; break;
  case 0x0F: v = ws_interp_lui(pc, w); break;
  case 0x10: return interp_cop0(cpu, pc, w, next_pc);
  case 0x12: return interp_cop2(cpu, pc, w);
  case 0x20: case 0x21: case 0x22: case 0x23: case 0x24: case 0x25: case 0x26: return exec_load(cpu, pc, w, op);
  case 0x28: case 0x29: case 0x2A: case 0x2B: case 0x2E: return exec_store(cpu, pc, w, op);
  case 0x32: interp_lwc2(cpu, a + simm, rt); return 0;
  case 0x3A: interp_swc2(cpu, a + simm, rt); return 0;
  default: return interp_refuse(cpu, pc, w, "primary opcode");
  }
  r[rt] = v;
  r[0] = 0;
  return 0;
}
