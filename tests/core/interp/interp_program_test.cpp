// A whole routine interpreted against the same routine written as a
// translated function by hand: registers, memory and cycles must agree.
#include "core/bus/bus.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/gte/gte.h"
#include "core/cpu/muldiv_inline.h"
#include "tests/core/guest_fn.h"
#include "tests/core/interp/interp_fixture.h"

#include <cstring>

namespace core_test {
namespace {

#define PROG 0x80100000u
#define BUF 0x80120000u
#define STACK 0x801FFF00u
#define STOP 0x80140000u
// Register masks for the interlock step: R(V0) | R(T0) is bit 2 and bit 8, 0x104.
#define R(n) (1u << (n))

enum { V0 = 2, V1 = 3, A0 = 4, A1 = 5, T0 = 8, T1 = 9, T2 = 10, T3 = 11, S0 = 16, S1 = 17, S2 = 18, SP = 29, RA = 31 };

// One instruction's fetch and interlock step, as translated code emits them.
static void step(CPUState *c, u32 pc, u32 regs) {
  psx_icache_fetch(c, pc);
  psx_cyc_step(c, regs);
}

static u32 load_w(CPUState *c, u32 pc, u32 base, s32 off, int rt) {
  psx_icache_fetch(c, pc);
  return psx_cyc_load_word(c, c->gpr[base] + (u32)off, rt, R(base));
}

// Every branch or jump ends a block: the batch is committed there.
static void block_end() { psx_cyc_batch_flush(); }

// checksum, at PROG + 0x6C.
static void fn_checksum(CPUState *c) {
  u32 *r = c->gpr;
  step(c, PROG + 0x6C, R(V0));
  r[V0] = 0;
  // Each pass adds a word and then xors the sum with its own double. The first word, 0x01020304,
  // gives t1 0x02040608 and v0 0x0306050C.
  for (;;) {
    r[T0] = load_w(c, PROG + 0x70, A0, 0, T0);
    step(c, PROG + 0x74, R(A0));
    r[A0] += 4;
    step(c, PROG + 0x78, R(A1));
    r[A1] -= 1;
    step(c, PROG + 0x7C, R(V0) | R(T0));
    r[V0] += r[T0];
    step(c, PROG + 0x80, R(V0) | R(T1));
    r[T1] = r[V0] << 1;
    step(c, PROG + 0x84, R(A1));
    // The branch decides here, but its delay slot still runs: the xor below happens on the last
    // pass too, before the loop is left.
    const bool again = r[A1] != 0;
    step(c, PROG + 0x88, R(V0) | R(T1));
    r[V0] ^= r[T1];
    block_end();
    if (!again) break;
  }
  step(c, PROG + 0x8C, R(RA));
  step(c, PROG + 0x90, 0);
  block_end();
}

// pause, at PROG + 0x94.
static void fn_pause(CPUState *c) {
  u32 *r = c->gpr;
  step(c, PROG + 0x94, R(T3));
  r[T3] = 16;
  // Sixteen passes of three instructions, each pass a block of its own, put time between starting
  // a multiply, divide or GTE command and reading its result.
  do {
    step(c, PROG + 0x98, R(T3));
    r[T3] -= 1;
    step(c, PROG + 0x9C, R(T3));
    step(c, PROG + 0xA0, 0);
    block_end();
  } while (r[T3] != 0);
  step(c, PROG + 0xA4, R(RA));
  step(c, PROG + 0xA8, 0);
  block_end();
}

// A JAL with a NOP in its delay slot.
static void call_pause(CPUState *c, u32 pc) {
  step(c, pc, R(RA));
  // The link skips the delay slot: the call at PROG + 0x1C returns to PROG + 0x24, where fn_entry
  // goes on.
  c->gpr[RA] = pc + 8;
  step(c, pc + 4, 0);
  block_end();
  fn_pause(c);
}

// entry, at PROG.
static void fn_entry(CPUState *c) {
  fn_enter();
  u32 *r = c->gpr;
  step(c, PROG + 0x00, R(SP));
  r[SP] -= 16;
  step(c, PROG + 0x04, R(SP) | R(RA));
  c->write_word(r[SP] + 12, r[RA]);
  step(c, PROG + 0x08, R(SP) | R(A0));
  c->write_word(r[SP] + 8, r[A0]);
  step(c, PROG + 0x0C, R(RA));
  r[RA] = PROG + 0x14;
  step(c, PROG + 0x10, R(A1));
  r[A1] = 16;
  block_end();
  fn_checksum(c);
  step(c, PROG + 0x14, R(T0));
  r[T0] = 3;
  step(c, PROG + 0x18, R(V0) | R(T0));
  psx_op_mult(c, r[V0], r[T0]);
  call_pause(c, PROG + 0x1C);
  step(c, PROG + 0x24, R(V1));
  // The product has to leave LO here, because the divide below puts its quotient in LO and its
  // remainder in HI.
  psx_muldiv_stall(c);
  r[V1] = c->lo;
  step(c, PROG + 0x28, R(T1));
  r[T1] = 7;
  step(c, PROG + 0x2C, R(V1) | R(T1));
  psx_op_divu(c, r[V1], r[T1]);
  step(c, PROG + 0x30, R(V0) | R(T2));
  r[T2] = r[V0] & 0xFF;
  step(c, PROG + 0x34, 0);
  psx_gte_stall(c);
  gte_write_data(c, 9, r[T2]);
  call_pause(c, PROG + 0x38);
  step(c, PROG + 0x40, R(S0));
  psx_muldiv_stall(c);
  r[S0] = c->hi;
  step(c, PROG + 0x44, R(S1));
  psx_muldiv_stall(c);
  r[S1] = c->lo;
  step(c, PROG + 0x48, 0);
  gte_execute(c, 0x0A00428u);
  call_pause(c, PROG + 0x4C);
  step(c, PROG + 0x54, 0);
  psx_gte_read(c, S2);
  r[S2] = gte_read_data(c, 25);
  // fn_checksum moved A0 on by 16 words, 64 bytes, so the buffer address comes back from the stack
  // before the sum is stored over the third word.
  r[A0] = load_w(c, PROG + 0x58, SP, 8, A0);
  step(c, PROG + 0x5C, R(A0) | R(V0));
  c->write_word(r[A0] + 8, r[V0]);
  r[RA] = load_w(c, PROG + 0x60, SP, 12, RA);
  step(c, PROG + 0x64, R(RA));
  step(c, PROG + 0x68, R(SP));
  r[SP] += 16;
  fn_leave(c, r[RA]);
}

class InterpProgram : public InterpTest {
 protected:
  void prepare() {
    load_program("checksum.s", PROG);
    for (u32 i = 0; i < 16; ++i) put_word(BUF + 4 * i, 0x01020304u * (i + 1) ^ (i << 20));
    cpu.gpr[A0] = BUF;
    cpu.gpr[SP] = STACK;
    cpu.gpr[RA] = STOP;
    // Both runs must start from the same instruction cache state, or their fetch costs could
    // differ.
    psx_icache_reset();
  }
};

TEST_F(InterpProgram, MatchesTheHandWrittenTranslation) {
  prepare();
  CPUState start = cpu;
  const u64 c0 = psx_get_cycle_count();
  fn_entry(&cpu);
  // Cycles still in the batch would be missing from the count if it were read before this flush.
  psx_cyc_batch_flush();
  const u64 native_cycles = psx_get_cycle_count() - c0;
  CPUState native = cpu;
  std::vector<u8> native_ram(memory_get_ram_ptr(), memory_get_ram_ptr() + PSX_RAM_SIZE);

  // The first run stored its checksum inside the buffer, so the input is filled again; then the
  // copy of start puts back the remaining registers, HI, LO and GTE state included.
  prepare();
  cpu = start;
  const u64 c1 = psx_get_cycle_count();
  interp_run_to(&cpu, PROG, STOP, 10000);
  psx_cyc_batch_flush();
  const u64 interp_cycles = psx_get_cycle_count() - c1;

  EXPECT_EQ(cpu.pc, STOP);
  EXPECT_EQ(g_unsupported_seen, 0);
  for (int i = 1; i < 32; ++i) EXPECT_EQ(cpu.gpr[i], native.gpr[i]) << "register " << i;
  EXPECT_EQ(cpu.hi, native.hi);
  EXPECT_EQ(cpu.lo, native.lo);
  EXPECT_EQ(std::memcmp(cpu.gte_data, native.gte_data, sizeof cpu.gte_data), 0);
  EXPECT_EQ(std::memcmp(memory_get_ram_ptr(), native_ram.data(), PSX_RAM_SIZE), 0);
  EXPECT_EQ(interp_cycles, native_cycles);
  EXPECT_NE(cpu.gpr[S2], 0u) << "the GTE ran";
  EXPECT_EQ(cpu.gpr[V1], cpu.gpr[V0] * 3);
  // The checksum loop alone runs 16 passes of seven instructions, 112 in all.
  EXPECT_GT(native_cycles, 16u * 7u);
}

} // namespace
} // namespace core_test
