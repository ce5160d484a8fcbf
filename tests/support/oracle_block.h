// One block of guest code run by the interpreter the way a dispatcher turn
// of translated code runs it, for the runs that stand the guest code in for
// its translation (the harness's interpreted mode, the in-game run's
// interpreted twin): a block at a time where one runs, no look between its
// instructions; a kernel's return from exception ends its delivery there.
#pragma once

#include <string>

#include "core/cpu/cpu.h"

namespace psx_test {

struct OracleBlock {
  bool moved;   // the block ended in a transfer, taken or not
  bool refused; // the interpreter refused an instruction (oracle_refusal)
  u32 to;       // where the run goes on
};
// Stops short when the call bails (g_psx_call_bail): the caller looks.
OracleBlock oracle_block(CPUState *cpu, u32 pc, u32 return_address);

// The check at a transfer's target, as translated code makes it at the
// edge: a pending delayed load lands first.
void oracle_edge_check(CPUState *cpu, u32 to);

// What the interpreter last refused, and where.
std::string oracle_refusal();

} // namespace psx_test
