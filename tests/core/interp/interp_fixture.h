// The interrupt fixture plus assembled test programs: a .s file from
// tests/core/asm linked at a guest address and copied into RAM.
#pragma once

#include "core/interp/interp.h"
#include "tests/core/irq/irq_fixture.h"

namespace core_test {

class InterpTest : public IrqTest {
 protected:
  void SetUp() override;
  // Assembles asm/<name> at `address`, puts it into RAM and returns the
  // guest address just past its last instruction word.
  u32 load_program(const char *name, u32 address);
};

} // namespace core_test
