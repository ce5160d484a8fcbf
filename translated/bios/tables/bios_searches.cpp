// The two array searches with the caller's comparison routine (its address
// is the first stack argument, the caller's sp+16).
#include "translated/kit/xl_kit.h"

// Linear: compare(key, element) on elements 0, 1, ... until one gives 0;
// that element, or 0. The key, element and count ride the call in the
// caller's argument words; the size stays in a3, so the comparison routine
// must leave a3 alone, as the guest's do.
XL_BIOS_FN(1FC0611C, 2, (BFC06124, 3), (BFC06130, 2), (BFC06138, 6), (BFC06150, 5), (BFC06164, 2),
           (BFC0616C, 1), (BFC06170, 4))
XL_BLOCK(BFC0611C)
  BLEZ(BFC0611C, a2, BFC06130, MOVE(BFC06120, v0, zero));
XL_BLOCK(BFC06124)
  ADDIU(BFC06124, sp, sp, -24);
  B(BFC06128, BFC06138, SW(BFC0612C, ra, 20, sp));
XL_BLOCK(BFC06130) // no element: no frame, no call
  JR(BFC06130, ra, NOP(BFC06134));
XL_BLOCK(BFC06138)
  LW(BFC06138, t0, 40, sp);
  ADDIU(BFC0613C, a2, a2, -1);
  SW(BFC06140, a0, 24, sp);
  SW(BFC06144, a1, 28, sp);
  JALR(BFC06148, ra, t0, SW(BFC0614C, a2, 32, sp));
XL_BLOCK(BFC06150)
  LW(BFC06150, a0, 24, sp);
  LW(BFC06154, a1, 28, sp);
  LW(BFC06158, a2, 32, sp);
  BEQ(BFC0615C, v0, zero, BFC06170, MOVE(BFC06160, v0, a1));
XL_BLOCK(BFC06164)
  BGTZ(BFC06164, a2, BFC06138, ADDU(BFC06168, a1, a1, a3));
XL_BLOCK(BFC0616C) // every element compared unequal
  MOVE(BFC0616C, v0, zero);
XL_BLOCK(BFC06170)
  LW(BFC06170, ra, 20, sp);
  NOP(BFC06174);
  JR(BFC06178, ra, ADDIU(BFC0617C, sp, sp, 24));
XL_END

// Binary, over a sorted array: compare(element, key), the other order. The
// range [s1, a2) is halfway probed at s0 = (s1 + a2) / 2, which lies inside
// it; below 0 the range ends before the probe, above 0 it starts after it,
// so every probe shrinks it and no element that may match leaves it.
XL_BIOS_FN(1FC06180, 8, (BFC061A0, 3), (BFC061AC, 1), (BFC061B0, 7), (BFC061CC, 10), (BFC061F4, 3),
           (BFC06200, 4), (BFC06210, 2), (BFC06218, 2))
XL_BLOCK(BFC06180)
  ADDIU(BFC06180, sp, sp, -40);
  SW(BFC06184, s0, 24, sp);
  SW(BFC06188, s1, 28, sp);
  SW(BFC0618C, s2, 32, sp);
  SW(BFC06190, ra, 36, sp);
  SW(BFC06194, a0, 40, sp);
  MOVE(BFC06198, s2, a1);
  MOVE(BFC0619C, s1, zero);
XL_BLOCK(BFC061A0)
  SLT(BFC061A0, v0, s1, a2);
  BNE(BFC061A4, v0, zero, BFC061CC, ADDU(BFC061A8, t0, s1, a2));
XL_BLOCK(BFC061AC) // the range is empty
  MOVE(BFC061AC, v1, zero);
XL_BLOCK(BFC061B0) // v1: the result
  LW(BFC061B0, ra, 36, sp);
  MOVE(BFC061B4, v0, v1);
  LW(BFC061B8, s2, 32, sp);
  LW(BFC061BC, s1, 28, sp);
  LW(BFC061C0, s0, 24, sp);
  JR(BFC061C4, ra, ADDIU(BFC061C8, sp, sp, 40));
XL_BLOCK(BFC061CC)
  SRL(BFC061CC, s0, t0, 1);
  MULT(BFC061D0, s0, a3);
  SW(BFC061D4, a2, 48, sp);
  SW(BFC061D8, a3, 52, sp);
  MFLO(BFC061DC, t0);
  LW(BFC061E0, t1, 56, sp);
  ADDU(BFC061E4, a0, s2, t0);
  LW(BFC061E8, a1, 40, sp);
  JALR(BFC061EC, ra, t1, SW(BFC061F0, a0, 16, sp));
XL_BLOCK(BFC061F4)
  LW(BFC061F4, v1, 16, sp);
  BEQ(BFC061F8, v0, zero, BFC061B0, LW(BFC061FC, a2, 48, sp));
XL_BLOCK(BFC06200)
  LW(BFC06200, a3, 52, sp);
  SLT(BFC06204, t2, v0, zero);
  BNE(BFC06208, t2, zero, BFC06218, NOP(BFC0620C));
XL_BLOCK(BFC06210) // the key sorts after the probe
  B(BFC06210, BFC061A0, ADDIU(BFC06214, s1, s0, 1));
XL_BLOCK(BFC06218) // before it
  B(BFC06218, BFC061A0, MOVE(BFC0621C, a2, s0));
XL_END
