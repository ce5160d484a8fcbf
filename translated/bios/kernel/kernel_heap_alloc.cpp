// The kernel heaps' allocation and free. Free blocks {link, size} ascend
// from the heap's head word to the end marker; sizes include the 8-byte
// header. Heap selector 0 is heap 0, any other value heap 1.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(00002088, 2, (BFC20064, 3), (BFC20070, 8), (BFC20090, 2), (BFC20098, 2), (BFC200A0, 2), (BFC200A8, 4),
           (BFC200B8, 2), (BFC200C0, 2), (BFC200C8, 1), (BFC200CC, 2), (BFC200D4, 2), (BFC200DC, 3), (BFC200E8, 5),
           (BFC200FC, 2), (BFC20104, 5), (BFC20118, 1), (BFC2011C, 5), (BFC20130, 2), (BFC20138, 3), (BFC20144, 2),
           (BFC2014C, 5), (BFC20160, 2), (BFC20168, 2), (BFC20170, 3), (BFC2017C, 2))
XL_BLOCK(00002088)                     // a0 = bytes, a1 = heap
  SLTU(00002088, v1, zero, a1);
  SLL(0000208C, v1, v1, 2);
XL_BLOCK(00002090)
  LI(00002090, v0, bios_heap0_head);
  SUBU(00002094, v1, v0, v1);            // the head word
  LW(00002098, t0, 0, v1);               // cur := head
XL_BLOCK(0000209C)
  ADDIU(0000209C, a2, a0, 15);
  LI(000020A0, a3, -8);
  AND(000020A4, a2, a2, a3);             // n
  LI(000020A8, t5, bios_heap_end);       // the end marker
  MOVE(000020AC, t1, zero);              // prev
  MOVE(000020B0, t2, zero);              // best
  BEQ(000020B4, t0, zero, 000021A8, MOVE(000020B8, t3, zero)); // a heap never set up has no block
XL_BLOCK(000020BC)
  LI(000020BC, t6, -1);                  // best's size, none yet
  MOVE(000020C0, t4, zero);              // last
XL_BLOCK(000020C4)
  BEQ(000020C4, t4, a2, 00002114, NOP(000020C8)); // an exact fit ends the walk
XL_BLOCK(000020CC)
  BEQ(000020CC, t0, t5, 00002114, NOP(000020D0));
XL_BLOCK(000020D4)
  LW(000020D4, t4, 4, t0);               // last := cur.size
  NOP(000020D8);
  SLTU(000020DC, v0, t4, a2);            // too small
  SLTU(000020E0, a3, t4, t6);            // smaller than the best so far
XL_BLOCK(000020E4)
  BNE(000020E4, v0, zero, 00002100, NOP(000020E8));
XL_BLOCK(000020EC)
  BEQ(000020EC, a3, zero, 00002100, NOP(000020F0));
XL_BLOCK(000020F4)
  MOVE(000020F4, t2, t0);                // best := cur
XL_BLOCK(000020F8)
  MOVE(000020F8, t3, t1);
  MOVE(000020FC, t6, t4);
XL_BLOCK(00002100)
  LW(00002100, v0, 0, t0);
  MOVE(00002104, t1, t0);                // prev := cur
XL_BLOCK(00002108)
  MOVE(00002108, t0, v0);                // cur := cur.link
  B(0000210C, 000020C4, NOP(00002110));
XL_BLOCK(00002114)
  SLTU(00002114, v0, a2, a0);            // the rounding wrapped past 2^32
  SLTIU(00002118, a3, t2, 1);            // or no block holds n
  OR(0000211C, v0, v0, a3);
  BNE(00002120, v0, zero, 000021A8, ADDU(00002124, t7, t2, a2)); // r: what stays past n
XL_BLOCK(00002128)
  BEQ(00002128, t6, a2, 00002178, NOP(0000212C));
XL_BLOCK(00002130)
  LW(00002130, v0, 0, t2);               // split; best.link
  LW(00002134, t8, 4, t2);
  NOP(00002138);
  BNE(0000213C, t3, zero, 0000215C, SW(00002140, v0, 0, t7)); // r.link := best.link
XL_BLOCK(00002144)
  SUBU(00002144, t8, t8, a2);            // best was first
XL_BLOCK(00002148)
  SW(00002148, t8, 4, t7);               // r.size
  SW(0000214C, t7, 0, v1);               // r heads the list
  SW(00002150, a2, 4, t2);               // best.size := n
  JR(00002154, ra, ADDIU(00002158, v0, t2, 8));
XL_BLOCK(0000215C)
  SUBU(0000215C, t8, t8, a2);
  SW(00002160, t8, 4, t7);
XL_BLOCK(00002164)
  SW(00002164, t7, 0, t3);               // best_prev.link := r
  SW(00002168, a2, 4, t2);
  NOP(0000216C);
XL_BLOCK(00002170)
  JR(00002170, ra, ADDIU(00002174, v0, t2, 8));
XL_BLOCK(00002178)                     // best leaves the list
  LW(00002178, v0, 0, t2);
  NOP(0000217C);
  NOP(00002180);
  BNE(00002184, t3, zero, 00002194, NOP(00002188));
XL_BLOCK(0000218C)
  B(0000218C, 0000219C, SW(00002190, v0, 0, v1)); // the head word := best.link
XL_BLOCK(00002194)
  B(00002194, 0000219C, SW(00002198, v0, 0, t3));
XL_BLOCK(0000219C)
  SW(0000219C, a2, 4, t2);
  JR(000021A0, ra, ADDIU(000021A4, v0, t2, 8));
XL_BLOCK(000021A8)
  JR(000021A8, ra, MOVE(000021AC, v0, zero));
XL_END

XL_BIOS_FN(000021B0, 2, (BFC2018C, 3), (BFC20198, 5), (BFC201AC, 1), (BFC201B0, 2), (BFC201B8, 5), (BFC201CC, 2),
           (BFC201D4, 2), (BFC201DC, 3), (BFC201E8, 3), (BFC201F4, 5), (BFC20208, 2), (BFC20210, 3), (BFC2021C, 3),
           (BFC20228, 2), (BFC20230, 5), (BFC20244, 4), (BFC20254, 7), (BFC20270, 3), (BFC2027C, 7), (BFC20298, 1),
           (BFC2029C, 2), (BFC202A4, 5), (BFC202B8, 5), (BFC202CC, 2), (BFC202D4, 2))
XL_BLOCK(000021B0)                     // a0 = payload, a1 = heap
  BEQ(000021B0, a0, zero, 00002300, ADDIU(000021B4, t0, a0, -8)); // blk
XL_BLOCK(000021B8)
  SLTU(000021B8, v1, zero, a1);
  SLL(000021BC, v1, v1, 2);
  LI(000021C0, v0, bios_heap0_head);
XL_BLOCK(000021C4)
  SUBU(000021C4, v1, v0, v1);            // the head word
  LW(000021C8, t2, 0, v1);               // head
  LI(000021CC, t5, bios_heap_end);
  BNE(000021D0, t2, t5, 000021E4, NOP(000021D4));
XL_BLOCK(000021D8)
  SW(000021D8, t0, 0, v1);               // no free block: blk is the list
XL_BLOCK(000021DC)
  JR(000021DC, ra, SW(000021E0, t5, 0, t0));
XL_BLOCK(000021E4)
  SLTU(000021E4, v0, t0, t2);            // below the first free block
  LW(000021E8, t1, 4, t0);               // size
  NOP(000021EC);
  BEQ(000021F0, t2, zero, 00002300, ADDU(000021F4, t3, t0, t1)); // a heap never set up
XL_BLOCK(000021F8)
  BEQ(000021F8, v0, zero, 00002234, NOP(000021FC));
XL_BLOCK(00002200)
  BEQ(00002200, t3, t2, 00002214, NOP(00002204));
XL_BLOCK(00002208)
  SW(00002208, t2, 0, t0);               // blk.link := head
  JR(0000220C, ra, SW(00002210, t0, 0, v1)); // the head word := blk
XL_BLOCK(00002214)
  LW(00002214, t4, 4, t2);
  LW(00002218, t6, 0, t2);
  NOP(0000221C);
XL_BLOCK(00002220)
  ADDU(00002220, t1, t1, t4);
  SW(00002224, t1, 4, t0);
  SW(00002228, t6, 0, t0);
  JR(0000222C, ra, SW(00002230, t0, 0, v1));
XL_BLOCK(00002234)                     // cur = t2
  LW(00002234, t4, 0, t2);               // next
  LW(00002238, t6, 4, t2);               // cur.size
XL_BLOCK(0000223C)
  NOP(0000223C);
  BEQ(00002240, t4, t5, 000022D0, ADDU(00002244, t7, t2, t6)); // cur's end
XL_BLOCK(00002248)
  SLTU(00002248, v0, t0, t4);
  BNE(0000224C, v0, zero, 0000225C, NOP(00002250));
XL_BLOCK(00002254)
  B(00002254, 00002234, MOVE(00002258, t2, t4));
XL_BLOCK(0000225C)                     // between cur and next
  LW(0000225C, v0, 4, t2);
  NOP(00002260);
  ADDU(00002264, v0, v0, t1);
  BNE(00002268, t7, t0, 000022A8, NOP(0000226C));
XL_BLOCK(00002270)
  SW(00002270, v0, 4, t2);               // merged into cur
  ADDU(00002274, v1, t2, v0);
  BNE(00002278, v1, t4, 00002300, NOP(0000227C));
XL_BLOCK(00002280)
  LW(00002280, a3, 4, t4);               // and next too
  NOP(00002284);
  ADDU(00002288, v0, v0, a3);
  SW(0000228C, v0, 4, t2);
  LW(00002290, a3, 0, t4);
  JR(00002294, ra, SW(00002298, a3, 0, t2));
XL_BLOCK(0000229C)
  SW(0000229C, t9, 0, t0);
  B(000022A0, 000022C8, SW(000022A4, a3, 4, t0));
XL_BLOCK(000022A8)
  LW(000022A8, a3, 4, t4);
  NOP(000022AC);
  ADDU(000022B0, a3, t1, a3);            // size + next.size
  LW(000022B4, t9, 0, t4);               // next.link
  NOP(000022B8);
  BEQ(000022BC, t3, t4, 0000229C, NOP(000022C0));
XL_BLOCK(000022C4)
  SW(000022C4, t4, 0, t0);               // blk.link := next
XL_BLOCK(000022C8)
  JR(000022C8, ra, SW(000022CC, t0, 0, t2)); // cur.link := blk
XL_BLOCK(000022D0)                     // after the last free block
  LW(000022D0, v0, 4, t2);
  NOP(000022D4);
  ADDU(000022D8, v0, v0, t1);
  BEQ(000022DC, t7, t0, 000022F8, NOP(000022E0));
XL_BLOCK(000022E4)
  SW(000022E4, t5, 0, t0);
  NOP(000022E8);
  NOP(000022EC);
  JR(000022F0, ra, SW(000022F4, t0, 0, t2));
XL_BLOCK(000022F8)
  JR(000022F8, ra, SW(000022FC, v0, 4, t2));
XL_BLOCK(00002300)
  JR(00002300, ra, NOP(00002304));
XL_END

