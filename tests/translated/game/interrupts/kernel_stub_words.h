// The three words of one of the game's kernel-call stubs (t2 = the table,
// the jump, t1 = the function number in its delay slot): loaded as a listing
// so that the interpreted mode reaches the fake kernel the way the
// translated stub does.
#pragma once

#include <vector>

#include "core/types/types.h"

namespace psx_test {

struct KernelStub {
  u32 address, vector, fn;
};

inline std::vector<u32> kernel_stub_words(const KernelStub &s) {
  return {0x240A0000u | s.vector, 0x01400008u, 0x24090000u | s.fn};
}

} // namespace psx_test
