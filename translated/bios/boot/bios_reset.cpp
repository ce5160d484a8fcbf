// The BIOS from the reset vector to its init sequence: memory control,
// registers and coprocessor 0 cleared, the kernel copied to RAM, its data
// cleared, the stack; and the stubs of table rows that have no code.
#include "translated/bios/guest_bios.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC00000, 30)
XL_BLOCK(BFC00000)
  LUI(BFC00000, t0, 0x0013);
  ORI(BFC00004, t0, t0, 0x243F);
  LUI(BFC00008, at, 0x1F80);
  SW(BFC0000C, t0, 0x1010, at); // ROM delay/size
  NOP(BFC00010);
  LI(BFC00014, t0, 0x0B88);
  LUI(BFC00018, at, 0x1F80);
  SW(BFC0001C, t0, 0x1060, at); // RAM size
  // Twenty empty instructions, five whole lines.
  NOP(BFC00020); NOP(BFC00024); NOP(BFC00028); NOP(BFC0002C);
  NOP(BFC00030); NOP(BFC00034); NOP(BFC00038); NOP(BFC0003C);
  NOP(BFC00040); NOP(BFC00044); NOP(BFC00048); NOP(BFC0004C);
  NOP(BFC00050); NOP(BFC00054); NOP(BFC00058); NOP(BFC0005C);
  NOP(BFC00060); NOP(BFC00064); NOP(BFC00068); NOP(BFC0006C);
  J(BFC00070, BFC001AC, NOP(BFC00074));
XL_END

// Boot main.
XL_BIOS_FN(1FC001AC, 63, (BFC002A8, 27), (BFC00314, 7), (BFC00330, 6), (BFC00348, 4), (BFC00358, 10),
           (BFC00380, 5), (BFC00394, 2))
XL_BLOCK(BFC001AC) // memory control, one store each
  LUI(BFC001AC, t0, 0x0003);
  ORI(BFC001B0, t0, t0, 0x1125);
  LUI(BFC001B4, at, 0x1F80);
  SW(BFC001B8, t0, 0x1020, at); // common delay
  LUI(BFC001BC, t0, 0x1F00);
  LUI(BFC001C0, at, 0x1F80);
  SW(BFC001C4, t0, 0x1000, at); // expansion 1 base
  LUI(BFC001C8, t0, 0x1F80);
  ORI(BFC001CC, t0, t0, 0x2000);
  LUI(BFC001D0, at, 0x1F80);
  SW(BFC001D4, t0, 0x1004, at); // expansion 2 base
  LUI(BFC001D8, t0, 0x0013);
  ORI(BFC001DC, t0, t0, 0x243F);
  LUI(BFC001E0, at, 0x1F80);
  SW(BFC001E4, t0, 0x1008, at); // expansion 1 delay/size
  LUI(BFC001E8, t0, 0x2009);
  ORI(BFC001EC, t0, t0, 0x31E1);
  LUI(BFC001F0, at, 0x1F80);
  SW(BFC001F4, t0, 0x1014, at); // SPU delay
  LUI(BFC001F8, t0, 0x0002);
  ORI(BFC001FC, t0, t0, 0x0843);
  LUI(BFC00200, at, 0x1F80);
  SW(BFC00204, t0, 0x1018, at); // CD-ROM delay
  LI(BFC00208, t0, 0x3022);
  LUI(BFC0020C, at, 0x1F80);
  SW(BFC00210, t0, 0x100C, at); // expansion 3 delay/size
  LUI(BFC00214, t0, 0x0008);
  ORI(BFC00218, t0, t0, 0x0777);
  LUI(BFC0021C, at, 0x1F80);
  SW(BFC00220, t0, 0x101C, at); // expansion 2 delay/size
  // Registers 1 to 31 to zero, in order.
  MOVE(BFC00224, at, zero); MOVE(BFC00228, v0, zero); MOVE(BFC0022C, v1, zero);
  MOVE(BFC00230, a0, zero); MOVE(BFC00234, a1, zero); MOVE(BFC00238, a2, zero); MOVE(BFC0023C, a3, zero);
  MOVE(BFC00240, t0, zero); MOVE(BFC00244, t1, zero); MOVE(BFC00248, t2, zero); MOVE(BFC0024C, t3, zero);
  MOVE(BFC00250, t4, zero); MOVE(BFC00254, t5, zero); MOVE(BFC00258, t6, zero); MOVE(BFC0025C, t7, zero);
  MOVE(BFC00260, s0, zero); MOVE(BFC00264, s1, zero); MOVE(BFC00268, s2, zero); MOVE(BFC0026C, s3, zero);
  MOVE(BFC00270, s4, zero); MOVE(BFC00274, s5, zero); MOVE(BFC00278, s6, zero); MOVE(BFC0027C, s7, zero);
  MOVE(BFC00280, t8, zero); MOVE(BFC00284, t9, zero); MOVE(BFC00288, k0, zero); MOVE(BFC0028C, k1, zero);
  MOVE(BFC00290, gp, zero); MOVE(BFC00294, sp, zero); MOVE(BFC00298, fp, zero); MOVE(BFC0029C, ra, zero);
  JAL(BFC002A0, BFC057F0, NOP(BFC002A4)); // instruction-cache flush
XL_BLOCK(BFC002A8) // coprocessor 0 cleared, then SR = 0x40000000; the kernel copy's bounds
  MTC0(BFC002A8, zero, DCIC); NOP(BFC002AC);
  MTC0(BFC002B0, zero, BPC);  NOP(BFC002B4);
  MTC0(BFC002B8, zero, BDA);  NOP(BFC002BC);
  MTC0(BFC002C0, zero, TAR);  NOP(BFC002C4);
  MTC0(BFC002C8, zero, BDAM); NOP(BFC002CC);
  MTC0(BFC002D0, zero, BPCM); NOP(BFC002D4);
  MTC0(BFC002D8, zero, SR);   NOP(BFC002DC);
  MTC0(BFC002E0, zero, CAUSE); NOP(BFC002E4);
  LUI(BFC002E8, t0, 0x4000);
  MTC0(BFC002EC, t0, SR);
  NOP(BFC002F0);
  LUI(BFC002F4, t0, 0);
  ADDIU(BFC002F8, t0, t0, 0x0500);
  LUI(BFC002FC, t1, 0);
  ADDIU(BFC00300, t1, t1, 0x4BA0);
  LUI(BFC00304, t2, 0xBFC2);
  ADDIU(BFC00308, t2, t2, -0x1B2C); // t2 = 0xBFC1E4D4
  BEQ(BFC0030C, t0, t1, BFC00330, NOP(BFC00310));
XL_BLOCK(BFC00314) // the kernel copy, one word a turn
  LW(BFC00314, t3, 0, t2);
  NOP(BFC00318);
  SW(BFC0031C, t3, 0, t0);
  ADDIU(BFC00320, t0, t0, 4);
  ADDIU(BFC00324, t2, t2, 4);
  BNE(BFC00328, t0, t1, BFC00314, NOP(BFC0032C));
XL_BLOCK(BFC00330)
  LUI(BFC00330, t0, 0);
  ADDIU(BFC00334, t0, t0, 0x4BA0);
  LUI(BFC00338, t1, 0x0001);
  ADDIU(BFC0033C, t1, t1, -0x4EA4); // t1 = 0xB15C
  BEQ(BFC00340, t0, t1, BFC00358, NOP(BFC00344));
XL_BLOCK(BFC00348) // the clear of the kernel's data, one word a turn
  SW(BFC00348, zero, 0, t0);
  ADDIU(BFC0034C, t0, t0, 4);
  BNE(BFC00350, t0, t1, BFC00348, NOP(BFC00354));
XL_BLOCK(BFC00358) // the stack, the RAM size again, the boot word
  LUI(BFC00358, sp, 0x8020);
  ADDIU(BFC0035C, sp, sp, -0x100);
  MOVE(BFC00360, fp, sp);
  LI(BFC00364, t0, 0x0B88);
  LUI(BFC00368, at, 0x1F80);
  SW(BFC0036C, t0, 0x1060, at);
  LI(BFC00370, t0, 2);
  SW(BFC00374, t0, bios_boot_word_60, zero);
  JAL(BFC00378, BFC0912C, NOP(BFC0037C)); // the init sequence
XL_BLOCK(BFC00380) // only reached if the init sequence ever comes back
  LUI(BFC00380, t0, 0x1F80);
  ORI(BFC00384, t0, t0, 0x2080);
  LI(BFC00388, t1, 0x0A);
  SB(BFC0038C, t1, 0, t0);
  SB(BFC00390, t1, 1, t0);
XL_BLOCK(BFC00394)
  B(BFC00394, BFC00394, NOP(BFC00398));
XL_END

// Table rows without code: the miss handler gets the ROM location of the
// bytes and the row's key.
XL_BIOS_NO_CODE(000046A0, BFC22674)
XL_BIOS_NO_CODE(00004800, BFC227D4)
XL_BIOS_NO_CODE(00004810, BFC227E4)
XL_BIOS_NO_CODE(1FC095F8, BFC095F8)
