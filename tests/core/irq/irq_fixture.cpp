#include "tests/core/irq/irq_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "translated/bios/bios_dispatch.h"
#include "tests/core/guest_fn.h"

namespace core_test {

u32 FakeSio::seq = 0;
int FakeSio::card_active = 0;
int FakeSio::pumps = 0;

void (*FixtureKernel::body)(CPUState *) = nullptr;
int FixtureKernel::runs = 0;
int FixtureKernel::bev_runs = 0;

void FixtureKernel::ack(CPUState *cpu, u32 lines) { cpu->write_word(0x1F801070u, ~lines); }

void FixtureKernel::kernel_return(CPUState *cpu) {
  const u32 sr = cpu->cop0[12];
  cpu->cop0[12] = (sr & ~0xFu) | ((sr >> 2) & 0xFu);
  psx_rfe_mark_escape();
  fn_leave(cpu, cpu->cop0[14]);
}

namespace {

const PsxIrqSioLink kFakeSio = {[] { return FakeSio::seq; }, [] { return FakeSio::card_active; },
                                [] { ++FakeSio::pumps; }};

void handle(CPUState *cpu) {
  fn_enter();
  fn_resume_key(cpu);
  if (FixtureKernel::body) {
    FixtureKernel::body(cpu);
    return;
  }
  FixtureKernel::ack(cpu, g_i_stat);
  FixtureKernel::kernel_return(cpu);
}

void handler_row(CPUState *cpu) {
  ++FixtureKernel::runs;
  handle(cpu);
}

void bev_row(CPUState *cpu) {
  ++FixtureKernel::bev_runs;
  handle(cpu);
}

const PsxBiosDispatchEntry kKernelRows[] = {
    {FIXTURE_BEV_HANDLER & 0x1FFFFFFFu, bev_row},
    {FIXTURE_HANDLER & 0x1FFFFFFFu, handler_row},
};

} // namespace

void IrqTest::SetUp() {
  DispatchTest::SetUp();
  FakeSio::seq = 0;
  FakeSio::card_active = 0;
  FakeSio::pumps = 0;
  FixtureKernel::body = nullptr;
  FixtureKernel::runs = FixtureKernel::bev_runs = 0;
  interrupts_sio_link_install(&kFakeSio);
  interrupts_init();
  psx_irq_set_cause_ptr(&cpu.cop0[13]);
  set_bios_rows(kKernelRows, 2);
  put_word(0x80000080u, 0x3C1A0000u | (FIXTURE_HANDLER >> 16));     // lui k0, hi
  put_word(0x80000084u, 0x275A0000u | (FIXTURE_HANDLER & 0xFFFFu)); // addiu k0, k0, lo
  put_word(0x80000088u, 0x03400008u);                               // jr k0
  put_word(0x8000008Cu, 0);                                         // nop
  cpu.cop0[12] = 0x401u; // IEc and IM2, boot vectors off
}

void IrqTest::TearDown() {
  psx_set_midframe_audio_pump(nullptr);
  psx_irq_set_cause_ptr(nullptr);
  interrupts_init();
  interrupts_sio_link_install(nullptr);
  DispatchTest::TearDown();
}

void IrqTest::pend(u32 mask, u32 lines) {
  g_i_stat = 0;
  g_i_mask = mask;
  for (int line = 0; line < 11; ++line)
    if (lines & (1u << line)) psx_irq_raise(line, 0);
}

} // namespace core_test
