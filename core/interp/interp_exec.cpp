// Execute of one interpreted instruction from its decoded form, with the
// per-instruction preamble: load delay, executed-code marking, fetch timing,
// interlock.
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/cpu/cpu.h"
#include "core/cpu/muldiv_inline.h"
#include "core/interp/interp_decode.h"
#include "core/interp/interp_parts.h"
#include "core/interp/interp_step.h"
#include "core/dispatch/dispatch.h"
#include "core/diag/diag.h"
#include "core/interp/interp_ws.h"
#include "core/interp/interp_backdrop.h"

#include <cstring>

// Carries out one decoded instruction on the registers, memory and pc. exec_one_fetched picks the
// decoded form, marks the address and hands over to the inline step in interp_step.h, which runs
// the preamble and finishes the plain kinds; the rest come back here through interp_exec_decoded.
// A zero result means go on at *next_pc, which the step presets to pc + 4, and non-zero means the
// next pc is in cpu->pc. With g_ws_interp_hooks set, some results pass through the g_interp_ws
// table before they reach a register or memory.
InterpTraceFn g_interp_trace = nullptr;
s32 g_interp_per_instruction = 0;

extern "C" u32 fetch_word_beyond_ram(u32 phys) {
  // One unsigned comparison covers both ends: an address below the ROM wraps to a huge offset, as
  // 0x1FBFFFFC gives 0xFFFFFFFC.
  if (phys - 0x1FC00000u < PSX_BIOS_ROM_SIZE) {
    u32 v;
    std::memcpy(&v, memory_get_bios_rom_ptr() + ((phys - 0x1FC00000u) & ~3u), 4);
    return v;
  }
  // No code runs from I/O or the scratchpad; a fetch there must not touch a
  // device. The all-ones word is refused as an instruction.
  return 0xFFFFFFFFu;
}

extern "C" void exec_delay_slot(CPUState *cpu, u32 pc) { interp_delay_slot(cpu, pc); }

// Looks only at the opcode fields, so data can pass too: a zero word counts as SLL and returns 1.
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
    // BLTZ, BGEZ, BLTZAL and BGEZAL; other rt values are turned down.
    return rt == 0 || rt == 1 || rt == 16 || rt == 17;
  }
  // Opcodes 0x11 and 0x13 (coprocessors 1 and 3) and 0x27 fall into the gaps between these ranges.
  return (op >= 0x02 && op <= 0x10) || op == 0x12 || (op >= 0x20 && op <= 0x26) || (op >= 0x28 && op <= 0x2B) ||
         op == 0x2E || op == 0x30 || op == 0x32 || op == 0x38 || op == 0x3A;
}

extern "C" void interp_pgxp_after(CPUState *cpu, u32 w, const InterpOp *d, u32 v, u32 a, u32 b) {
  switch (d->kind) {
  case IK_LB: case IK_LH: case IK_LWL: case IK_LW: case IK_LBU: case IK_LHU: case IK_LWR:
    // The address needs the base as it was before the load: after LW r4, 0(r4) the register no
    // longer holds it.
    psx_pgxp_load(cpu, w, a + d->imm, v);
    return;
  // The tracker takes a shift's source value first and its amount second.
  case IK_SLL: case IK_SRL: case IK_SRA: psx_pgxp_alu(cpu, w, v, b, d->sa); return;
  case IK_SLLV: case IK_SRLV: case IK_SRAV: psx_pgxp_alu(cpu, w, v, b, a); return;
  default: psx_pgxp_alu(cpu, w, v, a, b); return;
  }
}

// ADDI, ADDIU, ADDU and OR at a backdrop edge site store the widened edge.
__attribute__((noinline)) static int backdrop_replaced(CPUState *cpu, u32 pc, u32 w, const InterpOp *d, u32 a,
                                                       u32 b) {
  if (!g_interp_ws->backdrop_preload() || !interp_backdrop_site(cpu, pc, w)) return 0;
  // At a hit the destination already holds the replacement, so the tracker's value is read back
  // from it: rt for the immediate form, rd for ADDU and OR.
  if (g_pgxp_active) interp_pgxp_after(cpu, w, d, cpu->gpr[d->kind == IK_ADDI ? d->rt : d->rd], a, b);
  return 1;
}

// The rarer and longer cases stay out of the instruction loop's frame.
__attribute__((noinline)) static int call(CPUState *cpu, u32 pc, u32 target, int is_jalr, u32 link_reg,
                                          u32 *next_pc) {
  const u32 link = pc + 8;
  // The link is written before the delay slot runs, so the slot can read or overwrite it. The
  // target came in by value, so neither the link nor the slot can change where the call goes.
  cpu->gpr[link_reg] = link;
  cpu->gpr[0] = 0;
  // A count that moved during the slot means the run was aborted there: the call is not made, and
  // the caller goes on from target.
  const u64 aborts = g_dirty_ram_aborts;
  exec_delay_slot(cpu, pc + 4);
  if (g_dirty_ram_aborts != aborts) {
    cpu->pc = target;
    return 1;
  }
  return interp_call_out(cpu, target, link, is_jalr, link_reg, next_pc);
}

// Loads: timing inside the timed load operations; the value through the
// load delay of kernel and ROM code.
__attribute__((noinline)) static int exec_load(CPUState *cpu, u32 pc, u32 w, const InterpOp *d) {
  u32 *r = cpu->gpr;
  const u32 rt = d->rt;
  // The mask has one bit for the base register, with register 0 left out: rs = 29 gives
  // 0x20000000, rs = 0 gives 0.
  const u32 addr = r[d->rs] + d->imm, mask = (1u << d->rs) & ~1u;
  const u32 old = r[rt];
  u32 v;
  switch (d->kind) {
  case IK_LB: v = (u32)(s32)(s8)psx_cyc_load_byte(cpu, addr, (int)rt, mask); break;
  case IK_LBU: v = psx_cyc_load_byte(cpu, addr, (int)rt, mask) & 0xFFu; break;
  case IK_LH:
  case IK_LHU:
    // A misaligned address leaves before the bus is touched, with rt unchanged. LWL and LWR have
    // no such test, since unaligned addresses are their purpose.
    if (addr & 1) return interp_address_error(cpu, pc, addr, 4);
    v = psx_cyc_load_half(cpu, addr, (int)rt, mask) & 0xFFFFu;
    if (d->kind == IK_LH) v = (u32)(s32)(s16)v;
    break;
  case IK_LW:
    if (addr & 3) return interp_address_error(cpu, pc, addr, 4);
    v = psx_cyc_load_word(cpu, addr, (int)rt, mask);
    if (g_ws_interp_hooks) v = g_interp_ws->lw(pc, v);
    break;
  case IK_LWL: v = psx_lwl(cpu, addr, old, (int)rt, mask); break;
  default: v = psx_lwr(cpu, addr, old, (int)rt, mask); break;
  }
  if (d->kind != IK_LWL && d->kind != IK_LWR) {
    // The trace gets the bits loaded without their sign extension: an LB of 0x80 puts 0xFFFFFF80
    // in the register but reports 0x80.
    const u32 width = d->kind == IK_LW ? 4 : d->kind == IK_LB || d->kind == IK_LBU ? 1 : 2;
    interp_trace(width, addr, width == 4 ? v : v & (width == 1 ? 0xFFu : 0xFFFFu), pc);
  }
  // The new value has to be in the register before interp_ld_delay_after_load, which reads it from
  // there, keeps it as pending and puts the old one back.
  r[rt] = v;
  r[0] = 0;
  if (g_pgxp_active) psx_pgxp_load(cpu, w, addr, v);
  interp_ld_delay_after_load(cpu, pc, rt, old);
  return 0;
}

// The alignment test comes first, so a faulting store changes neither memory nor
// g_debug_last_store_pc.
__attribute__((noinline)) static int exec_store(CPUState *cpu, u32 pc, u32 w, const InterpOp *d) {
  const u32 *r = cpu->gpr;
  const u32 addr = r[d->rs] + d->imm, v = r[d->rt];
  if ((d->kind == IK_SH && (addr & 1)) || (d->kind == IK_SW && (addr & 3)))
    return interp_address_error(cpu, pc, addr, 5);
  g_debug_last_store_pc = pc;
  switch (d->kind) {
  case IK_SB: cpu->write_byte(addr, v & 0xFFu); break;
  // The hook is given the whole register, not just its low half.
  case IK_SH: cpu->write_half(addr, g_ws_interp_hooks ? g_interp_ws->sh(pc, v) : v & 0xFFFFu); break;
  case IK_SWL: psx_swl(cpu, addr, v); break;
  case IK_SW: cpu->write_word(addr, v); break;
  default: psx_swr(cpu, addr, v); break;
  }
  // The tracker is told the register's value, even where the hook had another halfword stored.
  psx_pgxp_store(cpu, w, addr, v);
  return 0;
}

// The preamble must have run already: nothing here ticks the load delay, charges the fetch or sets
// *next_pc for a plain instruction.
extern "C" int interp_exec_decoded(CPUState *cpu, u32 pc, u32 w, const InterpOp *d, u32 *next_pc) {
  u32 *r = cpu->gpr;
  // Both operands are read before anything is written, so a link or a delay slot that changes rs
  // cannot alter a branch's condition or a jump's target.
  const u32 a = r[d->rs], b = r[d->rt], imm = d->imm;
  const u32 hooks = g_ws_interp_hooks;
  u32 v;
  switch (d->kind) {
  // Only the low five bits count, so an amount of 33 shifts by 1; a C++ shift by 32 or more would
  // be undefined.
  case IK_SLLV: v = b << (a & 31); goto rd;
  case IK_SRLV: v = b >> (a & 31); goto rd;
  case IK_SRAV: v = (u32)((s32)b >> (a & 31)); goto rd;
  case IK_JR:
    if (a & 3) return interp_address_error(cpu, pc, a, 4);
    return interp_branch(cpu, pc, 1, a);
  case IK_JALR:
    if (a & 3) return interp_address_error(cpu, pc, a, 4);
    return call(cpu, pc, a, 1, d->rd ? d->rd : 31, next_pc);
  case IK_SYSCALL:
    // The pc is published for the call. If it is non-zero afterwards the run leaves for it,
    // otherwise the next instruction follows.
    cpu->pc = pc;
    psx_syscall(cpu, imm);
    return cpu->pc != 0;
  case IK_BREAK: psx_break(cpu, imm, pc); return 0;
  case IK_NOP: return 0;
  // The stall comes before the read, so the wait for a running multiply or divide is charged to
  // the instruction that needs its result.
  case IK_MFHI: psx_muldiv_stall(cpu); v = cpu->hi; goto rd;
  case IK_MTHI: cpu->hi = a; goto hilo;
  case IK_MFLO: psx_muldiv_stall(cpu); v = cpu->lo; goto rd;
  case IK_MTLO: cpu->lo = a; goto hilo;
  case IK_MULT: psx_op_mult(cpu, a, b); goto muldiv;
  case IK_MULTU: psx_op_multu(cpu, a, b); goto muldiv;
  case IK_DIV: psx_op_div(cpu, a, b); goto muldiv;
  case IK_DIVU: psx_op_divu(cpu, a, b); goto muldiv;
  // With rs = $zero this is a negation, the one form the table is asked about.
  case IK_SUB: v = hooks && d->rs == 0 ? g_interp_ws->negsub(pc, a - b) : a - b; goto rd;
  case IK_NOR: v = ~(a | b); goto rd;
  case IK_SLT: v = (s32)a < (s32)b; goto slt;
  case IK_SLTU: v = a < b; goto slt;
  case IK_BLTZ: return interp_branch(cpu, pc, hooks ? g_interp_ws->bltz(pc, (s32)a, (s32)a < 0) : (s32)a < 0, imm);
  // The link is written whether or not the branch is taken, and before its slot runs.
  case IK_BLTZAL: r[31] = pc + 8; return interp_branch(cpu, pc, (s32)a < 0, imm);
  case IK_BGEZAL: r[31] = pc + 8; return interp_branch(cpu, pc, (s32)a >= 0, imm);
  case IK_JAL: return call(cpu, pc, imm, 0, 31, next_pc);
  case IK_ADD:
    // ADD shares this kind, but only ADDU (funct 0x21) is tried as a backdrop site.
    if (hooks && (w & 63) == 0x21 && backdrop_replaced(cpu, pc, w, d, a, b)) return 0;
    v = a + b;
    goto rd;
  case IK_OR:
    if (hooks && backdrop_replaced(cpu, pc, w, d, a, b)) return 0;
    v = a | b;
    goto rd;
  case IK_ADDI:
    if (hooks && backdrop_replaced(cpu, pc, w, d, a, b)) return 0;
    v = hooks ? g_interp_ws->addi(pc, w, a + imm) : a + imm;
    goto rt;
  // The entry gets registers and instruction word rather than a finished result, so it must do the
  // comparison itself.
  case IK_SLTI: v = hooks ? g_interp_ws->slti(r, pc, w) : (s32)a < (s32)imm; goto rt;
  case IK_SLTIU: v = hooks ? g_interp_ws->sltiu(r, pc, w) : a < imm; goto rt;
  case IK_LUI: v = hooks ? g_interp_ws->lui(pc, w) : imm; goto rt;
  case IK_COP0: return interp_cop0(cpu, pc, w, next_pc);
  case IK_COP2: return interp_cop2(cpu, pc, w);
  case IK_LB: case IK_LH: case IK_LWL: case IK_LW: case IK_LBU: case IK_LHU: case IK_LWR:
    return exec_load(cpu, pc, w, d);
  case IK_SB: case IK_SH: case IK_SWL: case IK_SW: case IK_SWR: return exec_store(cpu, pc, w, d);
  case IK_LWC2: interp_lwc2(cpu, pc, w, a + imm, d->rt); return 0;
  case IK_SWC2:
    g_debug_last_store_pc = pc;
    interp_swc2(cpu, w, a + imm, d->rt);
    return 0;
  case IK_REFUSE_SPECIAL: return interp_refuse(cpu, pc, w, "SPECIAL funct");
  case IK_REFUSE_REGIMM: return interp_refuse(cpu, pc, w, "REGIMM rt");
  default: return interp_refuse(cpu, pc, w, "primary opcode"); // the plain kinds never come here
  }
slt:
  // The destination is not written yet, so the entry still finds both operands in r.
  if (hooks) v = g_interp_ws->slt(r, pc, w, v);
rd:
  r[d->rd] = v;
  // Writes to register 0 are not filtered out beforehand; clearing it after each one keeps it
  // zero.
  r[0] = 0;
  goto alu;
rt:
  r[d->rt] = v;
  r[0] = 0;
alu:
  if (g_pgxp_active) interp_pgxp_after(cpu, w, d, v, a, b);
  return 0;
hilo:
  psx_pgxp_alu(cpu, w, a, a, b);
  return 0;
muldiv:
  // HI and LO are read after the operation, so the tracker sees the new pair.
  psx_pgxp_muldiv(cpu, w, cpu->hi, cpu->lo);
  return 0;
}

extern "C" int exec_one_fetched(CPUState *cpu, u32 pc, u32 w, u32 *next_pc) {
  // A word that RAM does not hold at pc is decoded aside: the cache keeps
  // only what RAM holds.
  if (__builtin_expect(w != fetch_word(pc), 0)) {
    // This form lives on the stack for one execution and never enters g_interp_ops.
    InterpOp aside;
    interp_decode(&aside, pc, w);
    // The mark vouches for the entry there: it goes, whatever it held.
    g_interp_ops[(pc >> 2) & (INTERP_OPS - 1)].pc = 0xFFFFFFFFu;
    // A set bit together with a matching entry makes interp_op_known skip the fetch. No aligned pc
    // equals 0xFFFFFFFF, so the next lookup misses and decodes what RAM holds.
    interp_mark_executed(pc);
    return interp_execute_op(cpu, pc, &aside, next_pc);
  }
  interp_mark_executed(pc);
  return interp_execute_op(cpu, pc, interp_decoded(pc, w), next_pc);
}
