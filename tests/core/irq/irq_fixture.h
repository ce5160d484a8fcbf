// The dispatch fixture plus the real interrupt controller: CAUSE followed in
// the test CPU, a fixture SIO behind the vertical-blank hold, and a fixture
// kernel whose exception stub at 0x80000080 leads to a handler row in the
// fixture BIOS table.
#pragma once

#include "core/irq/irq.h"
#include "core/irq/irq_delivery.h"
#include "tests/core/dispatch/dispatch_fixture.h"

namespace core_test {

// What the stub at 0x80000080 (lui k0; addiu k0; jr k0) yields.
#define FIXTURE_HANDLER 0xBFC01000u
#define FIXTURE_BEV_HANDLER 0xBFC00180u

struct FakeSio {
  static u32 seq;
  static int card_active;
  static int pumps;
};

// The fixture kernel's handler, entered at either vector. `body` runs at
// every entry and must end with kernel_return; null acknowledges every
// pending line and returns.
struct FixtureKernel {
  static void (*body)(CPUState *cpu);
  static int runs;
  static int bev_runs;
  // I_STAT written through the bus, zero at the acknowledged lines.
  static void ack(CPUState *cpu, u32 lines);
  // The kernel's return: SR popped, the escape marked, a jump to EPC.
  static void kernel_return(CPUState *cpu);
};

class IrqTest : public DispatchTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Clears the pending lines, enables `mask` and raises `lines`.
  static void pend(u32 mask, u32 lines);
};

} // namespace core_test
