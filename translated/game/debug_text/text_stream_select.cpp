// Debug text: make an open stream the default one and point the GPU
// library's trace print at the library's print entry. Any other id is
// ignored.
#include "translated/kit/xl_kit.h"

XL_GAME_FN(8012152C, 2, (80121534, 6), (8012154C, 6), (80121564, 2))
XL_BLOCK(8012152C)
  BLTZ(8012152C, a0, 80121564, NOP(80121530));
XL_BLOCK(80121534)
  LUI(80121534, v0, 0x8014);
  LW(80121538, v0, -0x6544, v0); // guest_text_stream_count
  NOP(8012153C);
  SLT(80121540, v0, a0, v0);
  BEQ(80121544, v0, zero, 80121564, NOP(80121548));
XL_BLOCK(8012154C)
  LUI(8012154C, at, 0x8014);
  SW(80121550, a0, -0x6540, at); // guest_text_default_stream
  LUI(80121554, v0, 0x8012);
  ADDIU(80121558, v0, v0, 0x1BE0);
  LUI(8012155C, at, 0x8014);
  SW(80121560, v0, -0x5AE8, at); // guest_gpu_print
XL_BLOCK(80121564)
  JR(80121564, ra, NOP(80121568));
XL_END
