// SEAM: mdec replaces this file.
#include "devices/mdec.h"

u32 mdec_read(u32 P) {
  // The status word after reset: output empty, 15-bit depth code 3, block 4,
  // no parameters missing.
  return P == 0x1F801824u ? 0x8604FFFFu : 0;
}

void mdec_write(u32, u32) {}

int mdec_recently_active(int) { return 0; }
