// The interrupt-source dispatch: each of the eleven sources, in a fixed
// order, enabled and pending with I_MASK and I_STAT read afresh, gets its
// event (class, 0x1000); its word in the acknowledge table decides whether
// the kernel clears it after the delivery. s0 holds the I/O base across
// the deliveries. The image cuts rows 4 and 5 into many small functions,
// each handing on to the next through the dispatcher.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "translated/kit/xl_kit.h"

// Runs one pass over the interrupt sources, moving only forward: bits 2, 9, 1, 10, 8, 0, 4, 5, 6,
// 7 and last 3. Each row tests its bit, calls the delivery routine at 0x2610, then reads its
// acknowledge word and perhaps writes I_STAT; a failed test skips to the next row. The pieces are
// not independent functions: they share the guest registers and one stack frame, opened at 0x16E4
// and closed only at 0x1A60 in the last piece. Whatever leaves the chain early would therefore
// leave sp, s0 and ra unrestored.
XL_BIOS_FN(000016E4, 11, (BFC1F6E4, 3), (BFC1F6F0, 5), (BFC1F704, 4), (BFC1F714, 8), (BFC1F734, 3), (BFC1F740, 5),
           (BFC1F754, 4), (BFC1F764, 8), (BFC1F784, 3), (BFC1F790, 5), (BFC1F7A4, 4), (BFC1F7B4, 8))
XL_BLOCK(000016E4)
  ADDIU(000016E4, sp, sp, -24);
  // s0 belongs to the caller and becomes the I/O base here, and each JAL overwrites ra, so both
  // must be saved before the first row. Offsets 16 and 20 lie above the 16 bytes that the MIPS
  // calling convention leaves to a callee for its arguments.
  SW(000016E8, s0, 16, sp);
  SW(000016EC, ra, 20, sp);
  // CD-ROM, bit 2
  LUI(000016F0, s0, 0xBF80);
  // 0xBF80 in the upper half selects the uncached I/O window, so each load reaches the register
  // itself. The difference of the two names is the 16-bit displacement from that base.
  LW(000016F4, v0, bios_i_mask - bios_io_base, s0); // I_MASK
  LW(000016F8, v1, bios_i_stat - bios_io_base, s0); // I_STAT
  // The load delay slot: v1 is not ready for the instruction right after its load, and the AND
  // needs it.
  NOP(000016FC);
  // A source counts only if both registers have its bit. With I_MASK 0x0D and I_STAT 0x06 the AND
  // gives 0x04, so CD-ROM is delivered, while the pending bit 1 is masked off and its row is
  // skipped.
  AND(00001700, v0, v0, v1);
  ANDI(00001704, v0, v0, 0x4);
  // The delay slot runs whether or not the branch is taken, so a1 is set early for the call. On
  // the skip path the value goes unused, as the next row's test loads it again.
  BEQ(00001708, v0, zero, 00001740, LI(0000170C, a1, 0x1000));
XL_BLOCK(00001710)
  LUI(00001710, a0, 0xF000);
  // The delay slot completes a0 before the callee starts. The class number is a constant of each
  // row, not computed from the bit: bit 2 goes out as 3, but bit 9 as 9.
  JAL(00001714, 00002610, ORI(00001718, a0, a0, 0x3)); // (0xF0000003, 0x1000)
XL_BLOCK(0000171C)
  LUI(0000171C, v0, 0);
  // Read after the delivery, not before, so a change made to the word while the event is delivered
  // already counts in this pass. The call may also overwrite v0, so nothing loaded earlier could
  // be reused.
  LW(00001720, v0, bios_irq_ack_table + 4 * 2, v0); // the acknowledge word
  NOP(00001724);
  // With a word of 0 the I_STAT bit is left as the delivery left it, and clearing it falls to the
  // event's receiver. The table's reset puts every word at 0, so this is the case until the setter
  // stores something else.
  BEQ(00001728, v0, zero, 00001740, NOP(0000172C));
XL_BLOCK(00001730)
  LUI(00001730, v1, 0xFFFF);
  ORI(00001734, v1, v1, 0xFFFB);
  // Writing 0 to an I_STAT bit acknowledges it and writing 1 leaves it alone. With 0x0D pending,
  // 0xFFFFFFFB leaves 0x09, so sources still waiting for their rows are not lost. The store relies
  // on the delivery having preserved s0.
  SW(00001738, v1, bios_i_stat - bios_io_base, s0); // this source alone
  NOP(0000173C);
// Reached from a failed test, a zero acknowledge word or a finished clear. Because the registers
// are read again, a source raised during an earlier delivery is served in this pass if its row is
// still ahead; one whose row has gone by waits for the next pass.
XL_BLOCK(00001740)                     // SPU, bit 9
  LUI(00001740, s0, 0xBF80);
  LW(00001744, v0, bios_i_mask - bios_io_base, s0); // I_MASK
  LW(00001748, v1, bios_i_stat - bios_io_base, s0); // I_STAT
  NOP(0000174C);
  AND(00001750, v0, v0, v1);
  ANDI(00001754, v0, v0, 0x200);
  BEQ(00001758, v0, zero, 00001790, LI(0000175C, a1, 0x1000));
XL_BLOCK(00001760)
  LUI(00001760, a0, 0xF000);
  JAL(00001764, 00002610, ORI(00001768, a0, a0, 0x9)); // (0xF0000009, 0x1000)
XL_BLOCK(0000176C)
  LUI(0000176C, v0, 0);
  // The table is indexed by I_STAT bit, not by row or class: bit 9 is at byte 36. Bit 10, at byte
  // 40, is the last word of the 44 bytes that the reset clears.
  LW(00001770, v0, bios_irq_ack_table + 4 * 9, v0); // the acknowledge word
  NOP(00001774);
  BEQ(00001778, v0, zero, 00001790, NOP(0000177C));
XL_BLOCK(00001780)
  LUI(00001780, v1, 0xFFFF);
  ORI(00001784, v1, v1, 0xFDFF);
  SW(00001788, v1, bios_i_stat - bios_io_base, s0); // this source alone
  NOP(0000178C);
XL_BLOCK(00001790)                     // GPU, bit 1
  LUI(00001790, s0, 0xBF80);
  LW(00001794, v0, bios_i_mask - bios_io_base, s0); // I_MASK
  LW(00001798, v1, bios_i_stat - bios_io_base, s0); // I_STAT
  NOP(0000179C);
  AND(000017A0, v0, v0, v1);
  ANDI(000017A4, v0, v0, 0x2);
  BEQ(000017A8, v0, zero, 000017E0, LI(000017AC, a1, 0x1000));
XL_BLOCK(000017B0)
  LUI(000017B0, a0, 0xF000);
  JAL(000017B4, 00002610, ORI(000017B8, a0, a0, 0x2)); // (0xF0000002, 0x1000)
XL_BLOCK(000017BC)
  LUI(000017BC, v0, 0);
  LW(000017C0, v0, bios_irq_ack_table + 4 * 1, v0); // the acknowledge word
  NOP(000017C4);
  BEQ(000017C8, v0, zero, 000017E0, NOP(000017CC));
XL_BLOCK(000017D0)
  LUI(000017D0, v1, 0xFFFF);
  ORI(000017D4, v1, v1, 0xFFFD);
  SW(000017D8, v1, bios_i_stat - bios_io_base, s0); // this source alone
  NOP(000017DC);
XL_BLOCK(000017E0)                     // lightpen, bit 10
  LUI(000017E0, s0, 0xBF80);
  LW(000017E4, v0, bios_i_mask - bios_io_base, s0); // I_MASK
  LW(000017E8, v1, bios_i_stat - bios_io_base, s0); // I_STAT
  NOP(000017EC);
  AND(000017F0, v0, v0, v1);
  ANDI(000017F4, v0, v0, 0x400);
  // When taken, this goes to the SIO row at 0x1830; otherwise control passes on to 0x1800, which
  // is a function of its own.
  BEQ(000017F8, v0, zero, 00001830, LI(000017FC, a1, 0x1000));
XL_END

XL_BIOS_FN(00001800, 1)
XL_BLOCK(00001800)
  LUI(00001800, a0, 0xF000);
  // a0 holds only the upper half of the class here, and the next piece adds the low half.
  XL_FALLS_INTO(00001804);
XL_END

XL_BIOS_FN(00001804, 2)
XL_BLOCK(00001804)
  JAL(00001804, 00002610, ORI(00001808, a0, a0, 0xA)); // (0xF000000A, 0x1000)
XL_END

XL_BIOS_FN(00001808, 1)
XL_BLOCK(00001808)
  ORI(00001808, a0, a0, 0xA);
  // Entered at 0x1808, only the ORI runs and no event is delivered. On the ordinary path this
  // instruction is the delay slot of the JAL at 0x1804, whose return address is 0x180C, so that
  // address needs an entry too.
  XL_FALLS_INTO(0000180C);
XL_END

XL_BIOS_FN(0000180C, 1)
XL_BLOCK(0000180C)
  LUI(0000180C, v0, 0);
  XL_FALLS_INTO(00001810);
XL_END

XL_BIOS_FN(00001810, 1)
XL_BLOCK(00001810)
  LW(00001810, v0, bios_irq_ack_table + 4 * 10, v0); // the acknowledge word
  XL_FALLS_INTO(00001814);
XL_END

XL_BIOS_FN(00001814, 1)
XL_BLOCK(00001814)
  NOP(00001814);
  // This lone NOP is the load delay between the acknowledge word's load and its test at 0x1818.
  XL_FALLS_INTO(00001818);
XL_END

XL_BIOS_FN(00001818, 2)
XL_BLOCK(00001818)
  BEQ(00001818, v0, zero, 00001830, NOP(0000181C));
XL_END

XL_BIOS_FN(00001820, 4)
XL_BLOCK(00001820)
  LUI(00001820, v1, 0xFFFF);
  ORI(00001824, v1, v1, 0xFBFF);
  SW(00001828, v1, bios_i_stat - bios_io_base, s0); // this source alone
  NOP(0000182C);
  XL_FALLS_INTO(00001830);
XL_END

XL_BIOS_FN(00001830, 1)
XL_BLOCK(00001830)                     // SIO, bit 8
  LUI(00001830, s0, 0xBF80);
  // This s0 also serves the vertical blank row when the SIO test fails, since that branch lands
  // beyond the next row's own LUI.
  XL_FALLS_INTO(00001834);
XL_END

XL_BIOS_FN(00001834, 1)
XL_BLOCK(00001834)
  LW(00001834, v0, bios_i_mask - bios_io_base, s0); // I_MASK
  XL_FALLS_INTO(00001838);
XL_END

XL_BIOS_FN(00001838, 2)
XL_BLOCK(00001838)
  LW(00001838, v1, bios_i_stat - bios_io_base, s0); // I_STAT
  NOP(0000183C);
  XL_FALLS_INTO(00001840);
XL_END

XL_BIOS_FN(00001840, 1)
XL_BLOCK(00001840)
  AND(00001840, v0, v0, v1);
  XL_FALLS_INTO(00001844);
XL_END

XL_BIOS_FN(00001844, 1)
XL_BLOCK(00001844)
  ANDI(00001844, v0, v0, 0x100);
  XL_FALLS_INTO(00001848);
XL_END

XL_BIOS_FN(00001848, 2)
XL_BLOCK(00001848)
  BEQ(00001848, v0, zero, 00001884, LI(0000184C, a1, 0x1000));
XL_END

XL_BIOS_FN(00001850, 3, (BFC1F830, 1))
XL_BLOCK(00001850)
  LUI(00001850, a0, 0xF000);
  // Here the call and its return block, 0x185C, are in the same function, unlike the lightpen row.
  JAL(00001854, 00002610, ORI(00001858, a0, a0, 0xB)); // (0xF000000B, 0x1000)
XL_BLOCK(0000185C)
  LUI(0000185C, v0, 0);
  XL_FALLS_INTO(00001860);
XL_END

XL_BIOS_FN(00001860, 4)
XL_BLOCK(00001860)
  LW(00001860, v0, bios_irq_ack_table + 4 * 8, v0); // the acknowledge word
  NOP(00001864);
  BEQ(00001868, v0, zero, 00001880, NOP(0000186C));
XL_END

XL_BIOS_FN(00001870, 2)
XL_BLOCK(00001870)
  LUI(00001870, v1, 0xFFFF);
  ORI(00001874, v1, v1, 0xFEFF);
  // v1 carries the finished mask, 0xFFFFFEFF, into the next piece, which stores whatever v1 holds.
  XL_FALLS_INTO(00001878);
XL_END

XL_BIOS_FN(00001878, 2)
XL_BLOCK(00001878)
  SW(00001878, v1, bios_i_stat - bios_io_base, s0); // this source alone
  NOP(0000187C);
  XL_FALLS_INTO(00001880);
XL_END

XL_BIOS_FN(00001880, 1, (BFC1F858, 7), (BFC1F874, 3), (BFC1F880, 5), (BFC1F894, 4), (BFC1F8A4, 8), (BFC1F8C4, 3),
           (BFC1F8D0, 5), (BFC1F8E4, 4), (BFC1F8F4, 8), (BFC1F914, 3), (BFC1F920, 5), (BFC1F934, 4), (BFC1F944, 8),
           (BFC1F964, 3), (BFC1F970, 5), (BFC1F984, 4), (BFC1F994, 8), (BFC1F9B4, 3), (BFC1F9C0, 5), (BFC1F9D4, 4),
           (BFC1F9E4, 8), (BFC1FA04, 3), (BFC1FA10, 5), (BFC1FA24, 4), (BFC1FA34, 5))
XL_BLOCK(00001880)                     // vertical blank, bit 0
  LUI(00001880, s0, 0xBF80);
// A block of its own because the SIO row's failed test branches here, past the LUI, with s0
// already holding the base. A zero acknowledge word goes to 0x1880 instead and loads the base
// again.
XL_BLOCK(00001884)
  LW(00001884, v0, bios_i_mask - bios_io_base, s0); // I_MASK
  LW(00001888, v1, bios_i_stat - bios_io_base, s0); // I_STAT
  NOP(0000188C);
  AND(00001890, v0, v0, v1);
  ANDI(00001894, v0, v0, 0x1);
  BEQ(00001898, v0, zero, 000018D0, LI(0000189C, a1, 0x1000));
XL_BLOCK(000018A0)
  LUI(000018A0, a0, 0xF000);
  JAL(000018A4, 00002610, ORI(000018A8, a0, a0, 0x1)); // (0xF0000001, 0x1000)
XL_BLOCK(000018AC)
  LUI(000018AC, v0, 0);
  LW(000018B0, v0, bios_irq_ack_table + 4 * 0, v0); // the acknowledge word
  NOP(000018B4);
  BEQ(000018B8, v0, zero, 000018D0, NOP(000018BC));
XL_BLOCK(000018C0)
  LUI(000018C0, v1, 0xFFFF);
  ORI(000018C4, v1, v1, 0xFFFE);
  SW(000018C8, v1, bios_i_stat - bios_io_base, s0); // this source alone
  NOP(000018CC);
// One pass can deliver several sources. If I_MASK and I_STAT are both 0x31 and no delivery changes
// either, vertical blank goes out first, then counters 0 and 1.
XL_BLOCK(000018D0)                     // root counter 0, bit 4
  LUI(000018D0, s0, 0xBF80);
  LW(000018D4, v0, bios_i_mask - bios_io_base, s0); // I_MASK
  LW(000018D8, v1, bios_i_stat - bios_io_base, s0); // I_STAT
  NOP(000018DC);
  AND(000018E0, v0, v0, v1);
  ANDI(000018E4, v0, v0, 0x10);
  BEQ(000018E8, v0, zero, 00001920, LI(000018EC, a1, 0x1000));
XL_BLOCK(000018F0)
  LUI(000018F0, a0, 0xF000);
  JAL(000018F4, 00002610, ORI(000018F8, a0, a0, 0x5)); // (0xF0000005, 0x1000)
XL_BLOCK(000018FC)
  LUI(000018FC, v0, 0);
  LW(00001900, v0, bios_irq_ack_table + 4 * 4, v0); // the acknowledge word
  NOP(00001904);
  BEQ(00001908, v0, zero, 00001920, NOP(0000190C));
XL_BLOCK(00001910)
  LUI(00001910, v1, 0xFFFF);
  ORI(00001914, v1, v1, 0xFFEF);
  SW(00001918, v1, bios_i_stat - bios_io_base, s0); // this source alone
  NOP(0000191C);
XL_BLOCK(00001920)                     // root counter 1, bit 5
  LUI(00001920, s0, 0xBF80);
  LW(00001924, v0, bios_i_mask - bios_io_base, s0); // I_MASK
  LW(00001928, v1, bios_i_stat - bios_io_base, s0); // I_STAT
  NOP(0000192C);
  AND(00001930, v0, v0, v1);
  ANDI(00001934, v0, v0, 0x20);
  BEQ(00001938, v0, zero, 00001970, LI(0000193C, a1, 0x1000));
XL_BLOCK(00001940)
  LUI(00001940, a0, 0xF000);
  JAL(00001944, 00002610, ORI(00001948, a0, a0, 0x6)); // (0xF0000006, 0x1000)
XL_BLOCK(0000194C)
  LUI(0000194C, v0, 0);
  LW(00001950, v0, bios_irq_ack_table + 4 * 5, v0); // the acknowledge word
  NOP(00001954);
  BEQ(00001958, v0, zero, 00001970, NOP(0000195C));
XL_BLOCK(00001960)
  LUI(00001960, v1, 0xFFFF);
  ORI(00001964, v1, v1, 0xFFDF);
  SW(00001968, v1, bios_i_stat - bios_io_base, s0); // this source alone
  NOP(0000196C);
XL_BLOCK(00001970)                     // root counter 2, bit 6
  LUI(00001970, s0, 0xBF80);
  LW(00001974, v0, bios_i_mask - bios_io_base, s0); // I_MASK
  LW(00001978, v1, bios_i_stat - bios_io_base, s0); // I_STAT
  NOP(0000197C);
  AND(00001980, v0, v0, v1);
  ANDI(00001984, v0, v0, 0x40);
  BEQ(00001988, v0, zero, 000019C0, LI(0000198C, a1, 0x1000));
XL_BLOCK(00001990)
  LUI(00001990, a0, 0xF000);
  JAL(00001994, 00002610, ORI(00001998, a0, a0, 0x6)); // (0xF0000006, 0x1000)
XL_BLOCK(0000199C)
  LUI(0000199C, v0, 0);
  LW(000019A0, v0, bios_irq_ack_table + 4 * 6, v0); // the acknowledge word
  NOP(000019A4);
  BEQ(000019A8, v0, zero, 000019C0, NOP(000019AC));
XL_BLOCK(000019B0)
  LUI(000019B0, v1, 0xFFFF);
  ORI(000019B4, v1, v1, 0xFFBF);
  SW(000019B8, v1, bios_i_stat - bios_io_base, s0); // this source alone
  NOP(000019BC);
XL_BLOCK(000019C0)                     // SIO0, bit 7
  LUI(000019C0, s0, 0xBF80);
  LW(000019C4, v0, bios_i_mask - bios_io_base, s0); // I_MASK
  LW(000019C8, v1, bios_i_stat - bios_io_base, s0); // I_STAT
  NOP(000019CC);
  AND(000019D0, v0, v0, v1);
  ANDI(000019D4, v0, v0, 0x80);
  BEQ(000019D8, v0, zero, 00001A10, LI(000019DC, a1, 0x1000));
XL_BLOCK(000019E0)
  LUI(000019E0, a0, 0xF000);
  JAL(000019E4, 00002610, ORI(000019E8, a0, a0, 0x8)); // (0xF0000008, 0x1000)
XL_BLOCK(000019EC)
  LUI(000019EC, v0, 0);
  LW(000019F0, v0, bios_irq_ack_table + 4 * 7, v0); // the acknowledge word
  NOP(000019F4);
  BEQ(000019F8, v0, zero, 00001A10, NOP(000019FC));
XL_BLOCK(00001A00)
  LUI(00001A00, v1, 0xFFFF);
  ORI(00001A04, v1, v1, 0xFF7F);
  SW(00001A08, v1, bios_i_stat - bios_io_base, s0); // this source alone
  NOP(00001A0C);
XL_BLOCK(00001A10)                     // DMA, bit 3
  LUI(00001A10, s0, 0xBF80);
  LW(00001A14, v0, bios_i_mask - bios_io_base, s0); // I_MASK
  LW(00001A18, v1, bios_i_stat - bios_io_base, s0); // I_STAT
  NOP(00001A1C);
  AND(00001A20, v0, v0, v1);
  ANDI(00001A24, v0, v0, 0x8);
  BEQ(00001A28, v0, zero, 00001A60, LI(00001A2C, a1, 0x1000));
XL_BLOCK(00001A30)
  LUI(00001A30, a0, 0xF000);
  JAL(00001A34, 00002610, ORI(00001A38, a0, a0, 0x4)); // (0xF0000004, 0x1000)
XL_BLOCK(00001A3C)
  LUI(00001A3C, v0, 0);
  LW(00001A40, v0, bios_irq_ack_table + 4 * 3, v0); // the acknowledge word
  NOP(00001A44);
  BEQ(00001A48, v0, zero, 00001A60, NOP(00001A4C));
XL_BLOCK(00001A50)
  LUI(00001A50, v1, 0xFFFF);
  ORI(00001A54, v1, v1, 0xFFF7);
  // Only the interrupt controller's bit is cleared; the DMA controller's own interrupt register is
  // not written here.
  SW(00001A58, v1, bios_i_stat - bios_io_base, s0); // this source alone
  NOP(00001A5C);
// The last row's three ways out meet here, at the chain's only return.
XL_BLOCK(00001A60)
  LW(00001A60, ra, 20, sp);
  LW(00001A64, s0, 16, sp);
  // The answer is 0 whether or not anything was delivered.
  MOVE(00001A68, v0, zero);
  // The frame is released in the delay slot, after both loads have used sp.
  JR(00001A6C, ra, ADDIU(00001A70, sp, sp, 24));
XL_END

