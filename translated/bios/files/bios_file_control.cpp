// Control commands, the control pass before every transfer and the device
// flag test.
#include "translated/bios/files/guest_bios_files.h"
#include "translated/kit/xl_kit.h"

// Before every read and write: command 0x6602 to each descriptor opened with
// mode bit 0x1000.
XL_BIOS_FN(1FC044D0, 6, (BFC044E8, 5), (BFC044FC, 3), (BFC04508, 4), (BFC04518, 5))
XL_BLOCK(BFC044D0)
  ADDIU(BFC044D0, sp, sp, -32);
  SW(BFC044D4, s0, 16, sp);
  SW(BFC044D8, s1, 20, sp);
  SW(BFC044DC, ra, 24, sp);
  MOVE(BFC044E0, s0, zero);
  LI(BFC044E4, s1, bios_descriptors);
XL_BLOCK(BFC044E8)
  LW(BFC044E8, v0, BIOS_FD(mode), s1);
  NOP(BFC044EC);
  ANDI(BFC044F0, v0, v0, 0x1000);
  BEQ(BFC044F4, v0, zero, BFC04508, MOVE(BFC044F8, a0, s0));
XL_BLOCK(BFC044FC)
  LI(BFC044FC, a1, 0x6602);
  JAL(BFC04500, BFC04C0C, MOVE(BFC04504, a2, zero));
XL_BLOCK(BFC04508)
  ADDIU(BFC04508, s0, s0, 1);
  SLTI(BFC0450C, v0, s0, 16);
  BNE(BFC04510, v0, zero, BFC044E8, ADDIU(BFC04514, s1, s1, bios_descriptor_size));
XL_BLOCK(BFC04518)
  LW(BFC04518, ra, 24, sp);
  LW(BFC0451C, s1, 20, sp);
  LW(BFC04520, s0, 16, sp);
  JR(BFC04524, ra, ADDIU(BFC04528, sp, sp, 32));
XL_END

// Bit 1 of the flags of the descriptor's device; 0 for a number out of range.
XL_BIOS_FN(1FC0459C, 4, (BFC045AC, 2), (BFC045B4, 6), (BFC045CC, 4))
XL_BLOCK(BFC0459C)
  ADDIU(BFC0459C, sp, sp, -24);
  SW(BFC045A0, ra, 16, sp);
  JAL(BFC045A4, BFC04304, NOP(BFC045A8));
XL_BLOCK(BFC045AC)
  BEQ(BFC045AC, v0, zero, BFC045CC, NOP(BFC045B0));
XL_BLOCK(BFC045B4)
  LW(BFC045B4, v0, BIOS_FD(device), v0);
  NOP(BFC045B8);
  LW(BFC045BC, v0, BIOS_DEV(flags), v0);
  NOP(BFC045C0);
  SRL(BFC045C4, v0, v0, 1);
  ANDI(BFC045C8, v0, v0, 1);
XL_BLOCK(BFC045CC)
  LW(BFC045CC, ra, 16, sp);
  NOP(BFC045D0);
  JR(BFC045D4, ra, ADDIU(BFC045D8, sp, sp, 24));
XL_END

// Control: 0x6601 sets (argument not 0) or clears mode bit 4 itself; any
// other command goes to the device: 1 when it accepts, 0 when it fails.
XL_BIOS_FN(1FC04C0C, 6, (BFC04C24, 3), (BFC04C30, 5), (BFC04C44, 4), (BFC04C54, 2), (BFC04C5C, 1),
           (BFC04C60, 3), (BFC04C6C, 6), (BFC04C84, 2), (BFC04C8C, 5), (BFC04CA0, 2), (BFC04CA8, 4))
XL_BLOCK(BFC04C0C)
  ADDIU(BFC04C0C, sp, sp, -24);
  SW(BFC04C10, s0, 16, sp);
  SW(BFC04C14, ra, 20, sp);
  SW(BFC04C18, a1, 28, sp); // the command
  JAL(BFC04C1C, BFC04304, SW(BFC04C20, a2, 32, sp)); // the argument
XL_BLOCK(BFC04C24)
  MOVE(BFC04C24, s0, v0);
  BEQ(BFC04C28, v0, zero, BFC04CA0, LI(BFC04C2C, v0, 9));
XL_BLOCK(BFC04C30)
  LW(BFC04C30, v1, BIOS_FD(mode), s0);
  LW(BFC04C34, a1, 28, sp);
  SLL(BFC04C38, t0, v1, 1); // 0: free, or kept by the directory search
  BEQ(BFC04C3C, t0, zero, BFC04CA0, LI(BFC04C40, v0, 9));
XL_BLOCK(BFC04C44)
  LW(BFC04C44, a2, 32, sp);
  LI(BFC04C48, t0, 0x6601);
  BNE(BFC04C4C, a1, t0, BFC04C6C, NOP(BFC04C50));
XL_BLOCK(BFC04C54)
  BNE(BFC04C54, a2, zero, BFC04C60, ORI(BFC04C58, v1, v1, 4));
XL_BLOCK(BFC04C5C)
  XORI(BFC04C5C, v1, v1, 4);
XL_BLOCK(BFC04C60)
  SW(BFC04C60, v1, BIOS_FD(mode), s0);
  B(BFC04C64, BFC04CA8, LI(BFC04C68, v0, 1));
XL_BLOCK(BFC04C6C)
  LW(BFC04C6C, t0, BIOS_FD(device), s0);
  NOP(BFC04C70);
  LW(BFC04C74, t0, BIOS_DEV(control_op), t0);
  NOP(BFC04C78);
  JALR(BFC04C7C, ra, t0, MOVE(BFC04C80, a0, s0));
XL_BLOCK(BFC04C84)
  BGEZ(BFC04C84, v0, BFC04CA8, LI(BFC04C88, v0, 1));
XL_BLOCK(BFC04C8C)
  LW(BFC04C8C, v0, BIOS_FD(error), s0);
  NOP(BFC04C90);
  SW(BFC04C94, v0, BiosFileLastError, zero);
  B(BFC04C98, BFC04CA8, MOVE(BFC04C9C, v0, zero));
XL_BLOCK(BFC04CA0)
  SW(BFC04CA0, v0, BiosFileLastError, zero);
  LI(BFC04CA4, v0, -1);
XL_BLOCK(BFC04CA8)
  LW(BFC04CA8, ra, 20, sp);
  LW(BFC04CAC, s0, 16, sp);
  JR(BFC04CB0, ra, ADDIU(BFC04CB4, sp, sp, 24));
XL_END
