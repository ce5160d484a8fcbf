// The BIOS GPU driver's data side: an image into VRAM by CPU writes or by
// DMA channel 2, one GP0 word, a list of GP0 words, an ordering table.
#include "translated/bios/gpu/guest_bios_gpu.h"
#include "translated/kit/xl_kit.h"

// Waits for bit 26 and never gives up: each 0x100001st clear poll in a row
// reports, aborts, and the count starts again from 0xFFFFFFFF. Every poll
// forms w x h; half of it is the count of pixel words sent.
XL_BIOS_FN(1FC051F8, 13, (BFC0522C, 5), (BFC05240, 13), (BFC05274, 2), (BFC0527C, 7), (BFC05298, 2),
           (BFC052A0, 5), (BFC052B4, 6), (BFC052CC, 6))
XL_BLOCK(BFC051F8)
  ADDIU(BFC051F8, sp, sp, -48);
  SW(BFC051FC, s0, 28, sp);
  SW(BFC05200, s1, 32, sp);
  SW(BFC05204, s2, 36, sp);
  SW(BFC05208, s3, 40, sp);
  SW(BFC0520C, ra, 44, sp);
  LW(BFC05210, s1, 64, sp);
  MOVE(BFC05214, s0, a0);
  LUI(BFC05218, a0, 0xBFC1);
  LUI(BFC0521C, s3, 0x1F80);
  LUI(BFC05220, s2, 0x0400);
  LUI(BFC05224, v1, 0x0010);
  ADDIU(BFC05228, a0, a0, (s16)(bios_gpu_upload_timeout_text & 0xFFFF));
XL_BLOCK(BFC0522C)
  LW(BFC0522C, v0, 0x1814, s3);
  MULT(BFC05230, a2, a3);
  AND(BFC05234, v0, v0, s2);
  BEQ(BFC05238, v0, zero, BFC05298, NOP(BFC0523C));
XL_BLOCK(BFC05240) // ready: the copy command, position and size
  LUI(BFC05240, t0, 0xA000);
  SW(BFC05244, t0, 0x1810, s3);
  SLL(BFC05248, t1, a1, 16);
  ANDI(BFC0524C, t2, s0, 0xFFFF);
  OR(BFC05250, t1, t1, t2);
  SW(BFC05254, t1, 0x1810, s3);
  SLL(BFC05258, t1, a3, 16);
  ANDI(BFC0525C, t2, a2, 0xFFFF);
  OR(BFC05260, t1, t1, t2);
  SW(BFC05264, t1, 0x1810, s3);
  MFLO(BFC05268, t3);
  SRL(BFC0526C, t3, t3, 1);
  LW(BFC05270, ra, 44, sp);
XL_BLOCK(BFC05274) // then the pixel words, unpolled
  BEQ(BFC05274, t3, zero, BFC052CC, MOVE(BFC05278, v0, zero));
XL_BLOCK(BFC0527C)
  LW(BFC0527C, t0, 0, s1);
  NOP(BFC05280);
  SW(BFC05284, t0, 0x1810, s3);
  ADDIU(BFC05288, s1, s1, 4);
  ADDIU(BFC0528C, t3, t3, -1);
  B(BFC05290, BFC05274, NOP(BFC05294));
XL_BLOCK(BFC05298) // not ready: count the poll
  BNE(BFC05298, v1, zero, BFC0522C, ADDIU(BFC0529C, v1, v1, -1));
XL_BLOCK(BFC052A0)
  SW(BFC052A0, a1, 52, sp);
  SW(BFC052A4, a2, 56, sp);
  SW(BFC052A8, a3, 60, sp);
  JAL(BFC052AC, BFC051CC, SW(BFC052B0, a0, 16, sp));
XL_BLOCK(BFC052B4) // reported and aborted: wait again
  LW(BFC052B4, a0, 16, sp);
  LW(BFC052B8, a1, 52, sp);
  LW(BFC052BC, a2, 56, sp);
  LW(BFC052C0, a3, 60, sp);
  B(BFC052C4, BFC0522C, LI(BFC052C8, v1, -1));
XL_BLOCK(BFC052CC)
  LW(BFC052CC, s3, 40, sp);
  LW(BFC052D0, s2, 36, sp);
  LW(BFC052D4, s1, 32, sp);
  LW(BFC052D8, s0, 28, sp);
  JR(BFC052DC, ra, ADDIU(BFC052E0, sp, sp, 48));
XL_END

// Starts the copy and does not wait for it: blocks of 16 words, as many as
// the low half of w x h / 32.
XL_BIOS_FN(1FC053C4, 7, (BFC053E0, 37))
XL_BLOCK(BFC053C4)
  ADDIU(BFC053C4, sp, sp, -24);
  SW(BFC053C8, ra, 20, sp);
  SW(BFC053CC, a0, 24, sp);
  SW(BFC053D0, a1, 28, sp);
  SW(BFC053D4, a2, 32, sp);
  JAL(BFC053D8, BFC052F4, SW(BFC053DC, a3, 36, sp));
XL_BLOCK(BFC053E0)
  LUI(BFC053E0, v0, 0x1F80);
  LUI(BFC053E4, t1, 0xA000);
  SW(BFC053E8, t1, 0x1810, v0);
  LW(BFC053EC, t2, 28, sp);
  LHU(BFC053F0, t3, 24, sp);
  SLL(BFC053F4, t2, t2, 16);
  OR(BFC053F8, t2, t2, t3);
  SW(BFC053FC, t2, 0x1810, v0);
  LW(BFC05400, t4, 32, sp);
  LW(BFC05404, t5, 36, sp);
  ANDI(BFC05408, t6, t4, 0xFFFF);
  SLL(BFC0540C, t7, t5, 16);
  OR(BFC05410, t7, t7, t6);
  SW(BFC05414, t7, 0x1810, v0);
  LUI(BFC05418, t1, 0x0400);
  ORI(BFC0541C, t1, t1, 2);
  SW(BFC05420, t1, 0x1814, v0);
  LW(BFC05424, t2, 0x10F0, v0);
  MULT(BFC05428, t4, t5);
  ORI(BFC0542C, t2, t2, 0x800);
  SW(BFC05430, t2, 0x10F0, v0);
  LW(BFC05434, t3, 40, sp);
  NOP(BFC05438);
  SW(BFC0543C, t3, 0x10A0, v0);
  MFLO(BFC05440, t6);
  SRL(BFC05444, t6, t6, 5);
  SLL(BFC05448, t6, t6, 16);
  ORI(BFC0544C, t6, t6, 0x10);
  SW(BFC05450, t6, 0x10A4, v0);
  LUI(BFC05454, t1, 0x0100);
  ORI(BFC05458, t1, t1, 0x201);
  SW(BFC0545C, t1, 0x10A8, v0);
  LW(BFC05460, ra, 20, sp);
  NOP(BFC05464);
  NOP(BFC05468);
  JR(BFC0546C, ra, ADDIU(BFC05470, sp, sp, 24));
XL_END

// The word goes out whatever the wait answered; its answer is the result.
XL_BIOS_FN(1FC05474, 4, (BFC05484, 7))
XL_BLOCK(BFC05474)
  ADDIU(BFC05474, sp, sp, -24);
  SW(BFC05478, ra, 20, sp);
  JAL(BFC0547C, BFC052F4, SW(BFC05480, a0, 24, sp));
XL_BLOCK(BFC05484)
  LW(BFC05484, a0, 24, sp);
  LUI(BFC05488, t0, 0x1F80);
  SW(BFC0548C, a0, 0x1810, t0);
  LW(BFC05490, ra, 20, sp);
  NOP(BFC05494);
  JR(BFC05498, ra, ADDIU(BFC0549C, sp, sp, 24));
XL_END

// The count is tested before every word, so 0 sends nothing. The block list
// leaves two idle instructions in the return.
XL_BIOS_FN(1FC054A0, 6, (BFC054B8, 3), (BFC054C4, 2), (BFC054CC, 4), (BFC054DC, 6))
XL_BLOCK(BFC054A0)
  ADDIU(BFC054A0, sp, sp, -24);
  SW(BFC054A4, ra, 20, sp);
  SW(BFC054A8, a0, 24, sp);
  SW(BFC054AC, a1, 28, sp);
  JAL(BFC054B0, BFC052F4, NOP(BFC054B4));
XL_BLOCK(BFC054B8)
  LW(BFC054B8, a0, 24, sp);
  LW(BFC054BC, a1, 28, sp);
  LUI(BFC054C0, v0, 0x1F80);
XL_BLOCK(BFC054C4)
  BEQ(BFC054C4, a1, zero, BFC054DC, ADDIU(BFC054C8, a1, a1, -1));
XL_BLOCK(BFC054CC)
  LW(BFC054CC, t0, 0, a0);
  ADDIU(BFC054D0, a0, a0, 4);
  B(BFC054D4, BFC054C4, SW(BFC054D8, t0, 0x1810, v0));
XL_BLOCK(BFC054DC)
  LW(BFC054DC, ra, 20, sp);
  NOP(BFC054E0);
  NOP(BFC054E4);
  NOP(BFC054E8);
  JR(BFC054EC, ra, ADDIU(BFC054F0, sp, sp, 24));
XL_END

// Arms channel 2 in linked-list mode and leaves; the last print is a tail
// jump, so its answer is the caller's.
XL_BIOS_FN(1FC054F4, 8, (BFC05514, 2), (BFC0551C, 14), (BFC05554, 9))
XL_BLOCK(BFC054F4)
  ADDIU(BFC054F4, sp, sp, -32);
  SW(BFC054F8, s0, 24, sp);
  SW(BFC054FC, ra, 28, sp);
  SW(BFC05500, a0, 16, sp);
  MOVE(BFC05504, a1, a0);
  LUI(BFC05508, a0, 0xBFC1);
  JAL(BFC0550C, BFC04F64, ADDIU(BFC05510, a0, a0, (s16)(bios_gpu_list_start_text & 0xFFFF)));
XL_BLOCK(BFC05514)
  JAL(BFC05514, BFC052F4, LUI(BFC05518, s0, 0x1F80));
XL_BLOCK(BFC0551C)
  LUI(BFC0551C, t0, 0x0400);
  ORI(BFC05520, t0, t0, 2);
  SW(BFC05524, t0, 0x1814, s0);
  SW(BFC05528, zero, 0x10F4, s0);
  LW(BFC0552C, t1, 0x10F0, s0);
  LW(BFC05530, t2, 16, sp);
  ORI(BFC05534, t1, t1, 0x800);
  SW(BFC05538, t1, 0x10F0, s0);
  SW(BFC0553C, t2, 0x10A0, s0);
  SW(BFC05540, zero, 0x10A4, s0);
  LW(BFC05544, a1, 16, sp);
  LUI(BFC05548, a0, 0xBFC1);
  JAL(BFC0554C, BFC04F64, ADDIU(BFC05550, a0, a0, (s16)(bios_gpu_list_armed_text & 0xFFFF)));
XL_BLOCK(BFC05554)
  LUI(BFC05554, t0, 0x0100);
  ORI(BFC05558, t0, t0, 0x401);
  SW(BFC0555C, t0, 0x10A8, s0);
  LW(BFC05560, ra, 28, sp);
  LW(BFC05564, s0, 24, sp);
  LUI(BFC05568, a0, 0xBFC1);
  ADDIU(BFC0556C, a0, a0, (s16)(bios_gpu_list_sent_text & 0xFFFF));
  J(BFC05570, BFC04F64, ADDIU(BFC05574, sp, sp, 32));
XL_END
