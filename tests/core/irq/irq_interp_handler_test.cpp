// A handler part in kernel RAM that the interpreter runs, delivered to again
// and again while a fixture game loop runs: it calls out to translated game
// code and back, and the game rewrites one of its words between two
// deliveries. Run a block at a time it must do what the same run one
// instruction at a time does: the clock, the registers, RAM.
#include "core/bus/bus.h"
#include "core/dispatch/dispatch.h"
#include "core/interp/block/interp_block_run.h"
#include "core/interp/interp.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "tests/core/guest_fn.h"
#include "tests/core/irq/irq_fixture.h"

#include <cstring>
#include <vector>

namespace core_test {
namespace {

#define GAME_LOOP 0x800E3700u
#define GAME_FN 0x800E3780u
#define HANDLER 0x80001000u
#define COUNT_AT 0x1F08u
#define TURNS 12
#define PATCH_TURN 6
#define TURN_CYCLES 3000u

const u32 kCounted = 0x25290001u; // addiu t1, t1, 1
const u32 kPatched = 0x25290010u; // addiu t1, t1, 16

// Counts its runs in RAM (by the word at HANDLER + 8), calls the game's
// function, acknowledges every line and returns from the exception.
const u32 kHandler[] = {
    0x8C091F08u,                              // lw t1, COUNT_AT(zero)
    0x00000000u,                              // nop
    kCounted,                                 // addiu t1, t1, 1
    0xAC091F08u,                              // sw t1, COUNT_AT(zero)
    0x0C000000u | ((GAME_FN >> 2) & 0x3FFFFFFu), // jal GAME_FN
    0x00000000u,                              // nop
    0x3C1B1F80u,                              // lui k1, 0x1F80
    0xAF601070u,                              // sw zero, 0x1070(k1)
    0x401A7000u,                              // mfc0 k0, EPC
    0x00000000u,                              // nop
    0x03400008u,                              // jr k0
    0x42000010u,                              // rfe
};

int s_turn = 0, s_calls = 0;

// Each turn raises a line; one of them first rewrites the handler's count.
void game_loop(CPUState *cpu) {
  fn_enter();
  fn_resume_key(cpu);
  ++s_turn;
  if (s_turn == PATCH_TURN) cpu->write_word(HANDLER + 8, kPatched);
  psx_irq_raise(3, 0);
  psx_cyc_charge(TURN_CYCLES);
  fn_leave(cpu, s_turn < TURNS ? GAME_LOOP : 0u);
}

void game_fn(CPUState *cpu) {
  fn_enter();
  fn_resume_key(cpu);
  ++s_calls;
  cpu->gpr[2] += 0x100u;
  psx_cyc_charge(20);
  fn_leave(cpu, cpu->gpr[31]);
}

const PsxCodeRange kRanges[] = {{GAME_LOOP, 0x100u}};
const PsxGameDispatchEntry kRows[] = {{GAME_LOOP, 0, 0, 1, game_loop}, {GAME_FN, 0, 0, 1, game_fn}};

struct Outcome {
  CPUState cpu;
  std::vector<u8> ram;
  u64 cycles;
  int calls;
};

class InterpretedHandler : public IrqTest {
 protected:
  // Each run from the machine as SetUp left it the first time.
  Outcome run(bool per_instruction) {
    if (!started_) start_ = cpu, started_ = true;
    cpu = start_;
    for (u32 i = 0; i < sizeof kHandler / 4; ++i) put_word(HANDLER + 4 * i, kHandler[i]);
    put_word(0x80000080u, 0x3C1A0000u | (HANDLER >> 16));     // lui k0, hi
    put_word(0x80000084u, 0x275A0000u | (HANDLER & 0xFFFFu)); // addiu k0, k0, lo
    put_word(0x80000088u, 0x03400008u);                       // jr k0
    put_word(0x8000008Cu, 0);                                 // nop
    put_word(COUNT_AT, 0);
    set_game_rows(kRows, 2, kRanges, 1);
    s_turn = s_calls = 0;
    pend(1u << 3, 0);
    g_interp_per_instruction = per_instruction;
    psx_dispatch(&cpu, GAME_LOOP);
    g_interp_per_instruction = 0;
    Outcome o{cpu, {}, psx_get_cycle_count(), s_calls};
    o.ram.assign(memory_get_ram_ptr(), memory_get_ram_ptr() + PSX_RAM_SIZE);
    return o;
  }
  CPUState start_{};
  bool started_ = false;
};

TEST_F(InterpretedHandler, RunsAsTheStraightInterpretedRunWithAWordRewrittenBetweenDeliveries) {
  const Outcome ref = run(true);
  ASSERT_EQ(s_turn, TURNS);
  EXPECT_EQ(ref.calls, TURNS) << "one call out to the game's function per delivery, and back";
  u32 count;
  std::memcpy(&count, ref.ram.data() + COUNT_AT, 4);
  EXPECT_EQ(count, (PATCH_TURN - 1) * 1u + (TURNS - PATCH_TURN + 1) * 16u) << "the rewritten word ran from its turn";
  EXPECT_EQ(psx_get_in_exception(), 0);

  IrqTest::TearDown();
  IrqTest::SetUp();
  const u64 on_record = g_interp_blocks_on_record;
  const Outcome o = run(false);
  EXPECT_GT(g_interp_blocks_on_record - on_record, 0u) << "the handler's block ran on its record";
  EXPECT_EQ(o.calls, ref.calls);
  EXPECT_EQ(o.cycles, ref.cycles) << "the clock";
  EXPECT_EQ(std::memcmp(o.cpu.gpr, ref.cpu.gpr, sizeof ref.cpu.gpr), 0) << "the registers";
  EXPECT_EQ(o.cpu.hi, ref.cpu.hi);
  EXPECT_EQ(o.cpu.lo, ref.cpu.lo);
  EXPECT_EQ(std::memcmp(o.cpu.cop0, ref.cpu.cop0, sizeof ref.cpu.cop0), 0) << "COP0";
  EXPECT_EQ(g_i_stat, 0u);
  EXPECT_TRUE(o.ram == ref.ram) << "RAM";
}

} // namespace
} // namespace core_test
