// The GTE as the 3D library's start-up leaves it, with an identity rotation
// at the origin, one light along +z into every colour channel, a background
// and a far colour: the state every model renderer test starts from.
#pragma once

#include "core/gte/gte.h"

namespace psx_test {

inline void load_model_gte(CPUState *cpu) {
  const u32 ctrl[31] = {
      4096, 0, 4096, 0, 4096, 0, 0, 0,                       // RT, TR
      0, 4096, 0, 0, 0, 0x300, 0x200, 0x100,                 // L (row 1 along z), BK
      4096, 4096u << 16, 0, 4096, 0, 0x0F00, 0x0800, 0x0400, // LCM, FC
      0, 0, 1000, (u32)(u16)-4194, 0x1400000u, 341, 256};    // OFX, OFY, H, DQA, DQB, ZSF3, ZSF4
  for (u32 n = 0; n < 31; ++n) gte_write_ctrl(cpu, n, ctrl[n]);
}

} // namespace psx_test
