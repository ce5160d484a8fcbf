// The kernel heaps' reallocation: in place where the following free block
// allows, else a move. Its second function holds the growth into a free
// block past the first one and the move's copy loop; the two hand over
// through the dispatcher.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(00002308, 3, (BFC202E8, 2), (BFC202F0, 3), (BFC202FC, 2), (BFC20304, 1), (BFC20308, 4), (BFC20318, 6),
           (BFC20330, 2), (BFC20338, 3), (BFC20344, 3), (BFC20350, 3), (BFC2035C, 2), (BFC20364, 2), (BFC2036C, 3),
           (BFC20378, 4), (BFC20388, 3), (BFC20394, 3), (BFC203A0, 3), (BFC203AC, 3), (BFC203B8, 3), (BFC203C4, 2),
           (BFC203CC, 2), (BFC203D4, 5), (BFC203E8, 3), (BFC203F4, 2), (BFC203FC, 1), (BFC20400, 1), (BFC20404, 2),
           (BFC2040C, 3), (BFC20418, 4), (BFC20428, 3), (BFC20434, 2), (BFC2043C, 2), (BFC20444, 1), (BFC20448, 4),
           (BFC20458, 3), (BFC20464, 1), (BFC20468, 2), (BFC20470, 5), (BFC20484, 2), (BFC2048C, 2), (BFC20494, 2),
           (BFC2049C, 3), (BFC204A8, 3), (BFC204B4, 3), (BFC204C0, 6), (BFC204D8, 3), (BFC204E4, 2), (BFC204EC, 2))
XL_BLOCK(00002308)                     // a0 = payload, a1 = bytes, a2 = heap
  MOVE(00002308, t0, a1);                // c
  BNE(0000230C, a0, zero, 0000231C, MOVE(00002310, a1, a2)); // the heap, for every call below
XL_BLOCK(00002314)
  J(00002314, 00002088, MOVE(00002318, a0, t0)); // no block yet: an allocation
XL_BLOCK(0000231C)
  ADDIU(0000231C, sp, sp, -32);
  BNE(00002320, t0, zero, 00002344, SW(00002324, ra, 28, sp));
XL_BLOCK(00002328)
  JAL(00002328, 000021B0, NOP(0000232C)); // a count of 0 frees
XL_BLOCK(00002330)
  MOVE(00002330, v0, zero);
XL_BLOCK(00002334)
  LW(00002334, ra, 28, sp);
  NOP(00002338);
  JR(0000233C, ra, ADDIU(00002340, sp, sp, 32));
XL_BLOCK(00002344)
  ADDIU(00002344, t1, t0, 15);
  LI(00002348, t2, -8);
  AND(0000234C, t1, t1, t2);             // n
  SLTU(00002350, v0, t1, t0);            // the rounding wrapped past 2^32
  BNE(00002354, v0, zero, 00002330, LW(00002358, t3, -4, a0)); // old
XL_BLOCK(0000235C)
  ADDIU(0000235C, t4, a0, -8);           // blk
  SW(00002360, a0, 24, sp);
XL_BLOCK(00002364)
  ADDU(00002364, t7, t4, t3);            // blk's end
  BEQ(00002368, t1, t3, 00002430, SLTU(0000236C, v1, zero, a1));
XL_BLOCK(00002370)
  SW(00002370, t7, 20, sp);
  SLL(00002374, v1, v1, 2);
  LI(00002378, v0, bios_heap0_head);
XL_BLOCK(0000237C)
  SUBU(0000237C, v1, v0, v1);            // the head word
  LW(00002380, t5, 0, v1);               // head
  LI(00002384, t6, bios_heap_end);
XL_BLOCK(00002388)
  BEQ(00002388, t5, zero, 00002330, SLTU(0000238C, t8, t1, t3)); // a heap never set up
XL_BLOCK(00002390)
  BNE(00002390, t5, t6, 000023B4, ADDU(00002394, t9, t4, t1)); // what stays past n
XL_BLOCK(00002398)
  SUBU(00002398, v0, t3, t1);            // no free block
  BEQ(0000239C, t8, zero, 00002330, NOP(000023A0)); // growth has nowhere to go
XL_BLOCK(000023A4)
  SW(000023A4, t6, 0, t9);               // the tail is the list
  SW(000023A8, v0, 4, t9);
  B(000023AC, 0000242C, SW(000023B0, t9, 0, v1));
XL_BLOCK(000023B4)
  SLTU(000023B4, v0, t4, t5);
  BEQ(000023B8, v0, zero, 00002438, NOP(000023BC)); // not below the first free block
XL_BLOCK(000023C0)
  SUBU(000023C0, v0, t3, t1);
  BEQ(000023C4, t8, zero, 00002400, NOP(000023C8));
XL_BLOCK(000023CC)
  SW(000023CC, v0, 4, t9);               // the tail
  BNE(000023D0, t7, t5, 000023F0, LW(000023D4, a3, 0, t5));
XL_BLOCK(000023D8)
  LW(000023D8, t2, 4, t5);               // merged with the first free block
  SW(000023DC, a3, 0, t9);
  NOP(000023E0);
XL_BLOCK(000023E4)
  ADDU(000023E4, v0, v0, t2);
  B(000023E8, 000023F8, SW(000023EC, v0, 4, t9));
XL_BLOCK(000023F0)
  SW(000023F0, t5, 0, t9);
  NOP(000023F4);
XL_BLOCK(000023F8)
  B(000023F8, 0000242C, SW(000023FC, t9, 0, v1));
XL_BLOCK(00002400)                     // into the first free block?
  LW(00002400, t2, 4, t5);
  LW(00002404, a3, 0, t5);
  SUBU(00002408, v0, t1, t3);            // what is missing
  BNE(0000240C, t7, t5, 00002490, SLTU(00002410, t8, t2, v0));
XL_BLOCK(00002414)
  SUBU(00002414, t2, t2, v0);
  BNE(00002418, t8, zero, 00002490, NOP(0000241C));
XL_BLOCK(00002420)
  BNE(00002420, t2, zero, 00002504, NOP(00002424));
XL_BLOCK(00002428)
  SW(00002428, a3, 0, v1);               // used up
XL_BLOCK(0000242C)
  SW(0000242C, t1, -4, a0);
XL_BLOCK(00002430)
  B(00002430, 00002334, MOVE(00002434, v0, a0));
XL_BLOCK(00002438)                     // prev = t5
  LW(00002438, t2, 0, t5);               // next
  NOP(0000243C);
  SLTIU(00002440, a3, t2, 1);            // a broken list
XL_BLOCK(00002444)
  SLTU(00002444, v0, t4, t2);
  OR(00002448, v0, v0, a3);
  BNE(0000244C, v0, zero, 00002468, NOP(00002450));
XL_BLOCK(00002454)
  NOP(00002454);
  BEQ(00002458, t2, t6, 00002468, NOP(0000245C));
XL_BLOCK(00002460)
  B(00002460, 00002438, MOVE(00002464, t5, t2));
XL_BLOCK(00002468)
  BNE(00002468, t8, zero, 000024C8, SUBU(0000246C, v0, t3, t1));
XL_BLOCK(00002470)
  XOR(00002470, v0, t2, t6);
XL_BLOCK(00002474)
  SLTIU(00002474, v0, v0, 1);
  OR(00002478, v0, v0, a3);
  BNE(0000247C, v0, zero, 00002490, NOP(00002480)); // nothing follows: move
XL_BLOCK(00002484)
  SUBU(00002484, v0, t1, t3);
  B(00002488, 00002518, NOP(0000248C));
XL_BLOCK(00002490)
  SW(00002490, a1, 16, sp);
XL_BLOCK(00002494)
  JAL(00002494, 00002088, MOVE(00002498, a0, t0));
XL_BLOCK(0000249C)
  LW(0000249C, a1, 16, sp);
  LW(000024A0, t8, 24, sp);              // from p
  LW(000024A4, t2, 20, sp);              // to blk's end
  BEQ(000024A8, v0, zero, 00002330, MOVE(000024AC, t9, v0)); // the old block stays
XL_BLOCK(000024B0)
  BNE(000024B0, t8, t2, 0000256C, LW(000024B4, a0, 24, sp));
XL_BLOCK(000024B8)
  JAL(000024B8, 000021B0, SW(000024BC, v0, 24, sp));
XL_BLOCK(000024C0)
  B(000024C0, 00002334, LW(000024C4, v0, 24, sp));
XL_BLOCK(000024C8)                     // the tail before next
  MOVE(000024C8, a3, t2);
  BEQ(000024CC, t2, t6, 000024EC, SW(000024D0, v0, 4, t9));
XL_BLOCK(000024D4)
  NOP(000024D4);
  BNE(000024D8, t7, t2, 000024EC, NOP(000024DC));
XL_BLOCK(000024E0)
  LW(000024E0, t8, 4, t2);               // merged with next
  LW(000024E4, a3, 0, t2);
  ADDU(000024E8, v0, v0, t8);
XL_BLOCK(000024EC)
  SW(000024EC, a3, 0, t9);
  SW(000024F0, v0, 4, t9);
  NOP(000024F4);
  NOP(000024F8);
  B(000024FC, 0000242C, SW(00002500, t9, 0, t5));
XL_BLOCK(00002504)
  SW(00002504, a3, 0, t9);
  SW(00002508, t2, 4, t9);
  NOP(0000250C);
XL_BLOCK(00002510)
  B(00002510, 0000242C, SW(00002514, t9, 0, v1));
XL_BLOCK(00002518)
  LW(00002518, a3, 4, t2);
  NOP(0000251C);
  XL_FALLS_INTO(00002520);
XL_END

XL_BIOS_FN(00002520, 3, (BFC20500, 5), (BFC20514, 3), (BFC20520, 6), (BFC20538, 2), (BFC20540, 5))
XL_BLOCK(00002520)                     // into the free block after it?
  LW(00002520, t8, 0, t2);
  BNE(00002524, t7, t2, 00002490, SLTU(00002528, a2, a3, v0));
XL_BLOCK(0000252C)
  SUBU(0000252C, a3, a3, v0);
  NOP(00002530);
  NOP(00002534);
  BNE(00002538, a2, zero, 00002490, NOP(0000253C));
XL_BLOCK(00002540)
  NOP(00002540);
  BEQ(00002544, a3, zero, 00002564, NOP(00002548));
XL_BLOCK(0000254C)
  SW(0000254C, t8, 0, t9);
  SW(00002550, a3, 4, t9);
  NOP(00002554);
  NOP(00002558);
  B(0000255C, 0000242C, SW(00002560, t9, 0, t5));
XL_BLOCK(00002564)
  B(00002564, 0000242C, SW(00002568, t8, 0, t5));
XL_BLOCK(0000256C)                     // one word of the move
  LW(0000256C, v1, 0, t8);
  ADDIU(00002570, t8, t8, 4);
  SW(00002574, v1, 0, t9);
  B(00002578, 000024B0, ADDIU(0000257C, t9, t9, 4));
XL_END

