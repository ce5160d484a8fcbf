// The interrupt and callback manager: its start, its interrupt handler, the
// handler install, stop and restart, and its word clear.
#include "translated/kit/xl_kit.h"

// Start: mask and acknowledge everything, disable every DMA channel, clear
// the record, save the exit context the kernel's exception exit resumes
// (coming back with v0 = 1 is the way into the handler), take the exit
// over and set the vertical-blank and DMA modules up.
XL_GAME_FN(80106490, 8, (801064B0, 16), (801064F0, 2), (801064F8, 2), (80106500, 2), (80106508, 6), (80106520, 3), (8010652C, 4), (8010653C, 4), (8010654C, 2), (80106554, 1), (80106558, 4))
XL_BLOCK(80106490)
  ADDIU(80106490, sp, sp, -0x18);
  SW(80106494, s0, 0x10, sp);
  LUI(80106498, s0, 0x8013);
  ADDIU(8010649C, s0, s0, 0x2B84);
  LHU(801064A0, v0, 0, s0); // started
  SW(801064A4, ra, 0x14, sp);
  BNE(801064A8, v0, zero, 80106558, ADDU(801064AC, v0, zero, zero));
XL_BLOCK(801064B0)
  LUI(801064B0, v1, 0x8013);
  LW(801064B4, v1, 0x3C14, v1); // guest_interrupt_mask_pointer
  LUI(801064B8, a0, 0x8013);
  SH(801064BC, zero, 0, v1);
  LHU(801064C0, v0, 0, v1);
  LW(801064C4, a0, 0x3C10, a0); // guest_interrupt_status_pointer
  LUI(801064C8, v1, 0x8013);
  SH(801064CC, v0, 0, a0);
  LW(801064D0, v1, 0x3C18, v1); // guest_dma_control_pointer
  LUI(801064D4, v0, 0x3333);
  ORI(801064D8, v0, v0, 0x3333);
  SW(801064DC, v0, 0, v1); // every channel off, priority 3
  ADDU(801064E0, a0, s0, zero);
  LI(801064E4, a1, 0x41A);
  JAL(801064E8, 80106998, NOP(801064EC));
XL_BLOCK(801064F0)
  JAL(801064F0, 8012824C, ADDIU(801064F4, a0, s0, 0x38)); // A0 13h: save the exit context
XL_BLOCK(801064F8)
  BEQ(801064F8, v0, zero, 80106508, NOP(801064FC));
XL_BLOCK(80106500)
  JAL(80106500, 80106568, NOP(80106504)); // back from the kernel's exit: serve, never returns
XL_BLOCK(80106508)
  LUI(80106508, v0, 0x8013);
  ADDIU(8010650C, v0, v0, 0x3B9C);
  SW(80106510, v0, 0x3C, s0); // the exit context's sp: the interrupt stack
  ADDIU(80106514, a0, s0, 0x38);
  JAL(80106518, 80128CDC, NOP(8010651C)); // B0 19h
XL_BLOCK(80106520)
  LI(80106520, v0, 1);
  JAL(80106524, 801069BC, SH(80106528, v0, 0, s0)); // started first, so its install is taken
XL_BLOCK(8010652C)
  LUI(8010652C, v1, 0x8013);
  LW(80106530, v1, 0x3C0C, v1);
  JAL(80106534, 80106ADC, SW(80106538, v0, 0x14, v1)); // slot 5: the vertical-blank setter; DMA set-up
XL_BLOCK(8010653C)
  LUI(8010653C, v1, 0x8013);
  LW(80106540, v1, 0x3C0C, v1);
  JAL(80106544, 80128C34, SW(80106548, v0, 4, v1)); // slot 1: the DMA setter; A0 72h
XL_BLOCK(8010654C)
  JAL(8010654C, 80128CFC, NOP(80106550)); // leave the critical section
XL_BLOCK(80106554)
  ADDU(80106554, v0, s0, zero);
XL_BLOCK(80106558)
  LW(80106558, ra, 0x14, sp);
  LW(8010655C, s0, 0x10, sp);
  JR(80106560, ra, ADDIU(80106564, sp, sp, 0x18));
XL_END

// Interrupt handler, on the interrupt stack inside the exception: serves
// every pending, enabled source that has a handler, lowest bit first, each
// acknowledged just before its handler runs, until none is left; counts
// exits that leave an unhandled source pending.
XL_GAME_FN(80106568, 12, (80106598, 8), (801065B8, 2), (801065C0, 2), (801065C8, 11), (801065F4, 1), (801065F8, 3), (80106604, 2), (8010660C, 12), (8010663C, 2), (80106644, 4), (80106654, 2), (8010665C, 13), (80106690, 8), (801066B0, 15), (801066EC, 7), (80106708, 2), (80106710, 2), (80106718, 8))
XL_BLOCK(80106568)
  ADDIU(80106568, sp, sp, -0x28);
  SW(8010656C, s0, 0x10, sp);
  LUI(80106570, s0, 0x8013);
  ADDIU(80106574, s0, s0, 0x2B84);
  SW(80106578, ra, 0x24, sp);
  SW(8010657C, s4, 0x20, sp);
  SW(80106580, s3, 0x1C, sp);
  SW(80106584, s2, 0x18, sp);
  LHU(80106588, v0, 0, s0);
  SW(8010658C, s1, 0x14, sp);
  BNE(80106590, v0, zero, 801065C0, NOP(80106594));
XL_BLOCK(80106598)
  LUI(80106598, v0, 0x8013);
  LW(8010659C, v0, 0x3C10, v0);
  LUI(801065A0, a0, 0x800E);
  ADDIU(801065A4, a0, a0, 0x234C);
  LHU(801065A8, a1, 0, v0);
  NOP(801065AC);
  JAL(801065B0, 801282DC, NOP(801065B4)); // not started: print and leave the exception
XL_BLOCK(801065B8)
  JAL(801065B8, 80128CBC, NOP(801065BC)); // B0 17h
XL_BLOCK(801065C0)
  LI(801065C0, v0, 1);
  SH(801065C4, v0, 2, s0); // in interrupt
XL_BLOCK(801065C8)
  LUI(801065C8, v0, 0x8013);
  LW(801065CC, v0, 0x3C10, v0);
  LUI(801065D0, v1, 0x8013);
  LHU(801065D4, a0, 0, v0); // I_STAT before I_MASK
  LW(801065D8, v1, 0x3C14, v1);
  LHU(801065DC, a1, 0x30, s0); // the enabled-source mask
  LHU(801065E0, v1, 0, v1);
  AND(801065E4, a0, a0, a1);
  AND(801065E8, s1, a0, v1);
  BEQ(801065EC, s1, zero, 8010665C, ADDU(801065F0, s2, zero, zero));
XL_BLOCK(801065F4)
  LI(801065F4, s4, 1);
XL_BLOCK(801065F8)
  SLTI(801065F8, v0, s2, 0xB);
  BEQ(801065FC, v0, zero, 801065C8, ANDI(80106600, v0, s1, 1));
XL_BLOCK(80106604)
  BEQ(80106604, v0, zero, 80106644, SLLV(80106608, v0, s4, s2));
XL_BLOCK(8010660C)
  NOR(8010660C, v0, v0, zero);
  ANDI(80106610, v0, v0, 0xFFFF);
  LUI(80106614, v1, 0x8013);
  LW(80106618, v1, 0x3C10, v1);
  NOP(8010661C);
  SH(80106620, v0, 0, v1); // acknowledge this source alone
  SLL(80106624, s3, s2, 2);
  ADDU(80106628, s3, s0, s3);
  LW(8010662C, v0, 4, s3);
  NOP(80106630);
  BEQ(80106634, v0, zero, 80106644, NOP(80106638));
XL_BLOCK(8010663C)
  JALR(8010663C, ra, v0, NOP(80106640));
XL_BLOCK(80106644)
  ADDIU(80106644, s2, s2, 1);
  SRL(80106648, s1, s1, 1);
  BNE(8010664C, s1, zero, 801065F8, NOP(80106650));
XL_BLOCK(80106654)
  J(80106654, 801065C8, NOP(80106658));
XL_BLOCK(8010665C)
  LUI(8010665C, v0, 0x8013);
  LW(80106660, v0, 0x3C10, v0);
  NOP(80106664);
  LHU(80106668, a0, 0, v0);
  LUI(8010666C, v0, 0x8013);
  LW(80106670, v0, 0x3C14, v0);
  ANDI(80106674, a0, a0, 0xFFFF);
  LHU(80106678, v0, 0, v0);
  NOP(8010667C);
  ANDI(80106680, v0, v0, 0xFFFF);
  AND(80106684, v0, a0, v0);
  BEQ(80106688, v0, zero, 80106708, NOP(8010668C));
XL_BLOCK(80106690)
  LUI(80106690, v1, 0x8013);
  LW(80106694, v0, 0x3C1C, v1); // guest_unserved_interrupt_count
  NOP(80106698);
  ADDIU(8010669C, a0, v0, 1);
  SW(801066A0, a0, 0x3C1C, v1);
  SLTI(801066A4, v0, v0, 0x801);
  BNE(801066A8, v0, zero, 80106710, NOP(801066AC));
XL_BLOCK(801066B0)
  LUI(801066B0, v0, 0x8013);
  LW(801066B4, v0, 0x3C10, v0);
  NOP(801066B8);
  LHU(801066BC, a1, 0, v0);
  NOP(801066C0);
  ANDI(801066C4, a1, a1, 0xFFFF);
  LUI(801066C8, v0, 0x8013);
  LW(801066CC, v0, 0x3C14, v0);
  NOP(801066D0);
  LHU(801066D4, a2, 0, v0);
  NOP(801066D8);
  LUI(801066DC, a0, 0x800E);
  ANDI(801066E0, a2, a2, 0xFFFF);
  JAL(801066E4, 801282DC, ADDIU(801066E8, a0, a0, 0x2368));
XL_BLOCK(801066EC)
  LUI(801066EC, at, 0x8013);
  SW(801066F0, zero, 0x3C1C, at);
  LUI(801066F4, v0, 0x8013);
  LW(801066F8, v0, 0x3C10, v0);
  NOP(801066FC);
  J(80106700, 80106710, SH(80106704, zero, 0, v0)); // acknowledge every source
XL_BLOCK(80106708)
  LUI(80106708, at, 0x8013);
  SW(8010670C, zero, 0x3C1C, at);
XL_BLOCK(80106710)
  JAL(80106710, 80128CBC, SH(80106714, zero, 2, s0)); // B0 17h: back to the interrupted code
XL_BLOCK(80106718)
  LW(80106718, ra, 0x24, sp);
  LW(8010671C, s4, 0x20, sp);
  LW(80106720, s3, 0x1C, sp);
  LW(80106724, s2, 0x18, sp);
  LW(80106728, s1, 0x14, sp);
  LW(8010672C, s0, 0x10, sp);
  JR(80106730, ra, ADDIU(80106734, sp, sp, 0x28));
XL_END

// Install or remove a handler: masks every source while it changes the
// table, the enabled mask and the kernel's acknowledge modes, then puts the
// mask back with this source's bit set or cleared. A source past the last
// one is refused with 0.
XL_GAME_FN(80106738, 11, (80106764, 8), (80106784, 2), (8010678C, 10), (801067B4, 4), (801067C4, 2), (801067CC, 4), (801067DC, 2), (801067E4, 2), (801067EC, 2), (801067F4, 2), (801067FC, 3), (80106808, 2), (80106810, 4), (80106820, 2), (80106828, 4), (80106838, 2), (80106840, 3), (8010684C, 5), (80106860, 8))
XL_BLOCK(80106738)
  ADDIU(80106738, sp, sp, -0x28);
  SW(8010673C, s1, 0x14, sp);
  ADDU(80106740, s1, a0, zero);
  SW(80106744, s2, 0x18, sp);
  ADDU(80106748, s2, a1, zero);
  SW(8010674C, s0, 0x10, sp);
  SW(80106750, s3, 0x1C, sp);
  SW(80106754, s4, 0x20, sp);
  SLTIU(80106758, v0, s1, 0xB);
  BEQ(8010675C, v0, zero, 80106860, SW(80106760, ra, 0x24, sp));
XL_BLOCK(80106764)
  LUI(80106764, s0, 0x8013);
  ADDIU(80106768, s0, s0, 0x2B84);
  SLL(8010676C, v1, s1, 2);
  ADDU(80106770, v1, s0, v1);
  LW(80106774, s3, 4, v1); // the old handler
  LHU(80106778, v1, 0, s0);
  BEQ(8010677C, s2, s3, 80106860, ADDU(80106780, v0, s3, zero));
XL_BLOCK(80106784)
  BEQ(80106784, v1, zero, 80106860, LUI(80106788, a0, 0x8013));
XL_BLOCK(8010678C)
  LW(8010678C, a0, 0x3C14, a0);
  LI(80106790, a1, 1);
  LHU(80106794, s4, 0, a0); // the mask, put back at the end
  SLLV(80106798, a1, a1, s1);
  SH(8010679C, zero, 0, a0);
  SLL(801067A0, v1, s1, 2);
  ADDU(801067A4, v1, s0, v1);
  LHU(801067A8, v0, 0x30, s0);
  BNE(801067AC, s2, zero, 801067C4, SW(801067B0, s2, 4, v1));
XL_BLOCK(801067B4)
  NOR(801067B4, a1, a1, zero);
  AND(801067B8, s4, s4, a1);
  J(801067BC, 801067CC, AND(801067C0, v0, v0, a1));
XL_BLOCK(801067C4)
  OR(801067C4, s4, s4, a1);
  OR(801067C8, v0, v0, a1);
XL_BLOCK(801067CC)
  SH(801067CC, v0, 0x30, s0);
  LI(801067D0, v0, 4);
  BEQ(801067D4, s1, v0, 80106810, LI(801067D8, v0, 5));
XL_BLOCK(801067DC)
  BEQ(801067DC, s1, v0, 80106828, LI(801067E0, v0, 6));
XL_BLOCK(801067E4)
  BEQ(801067E4, s1, v0, 80106840, NOP(801067E8));
XL_BLOCK(801067EC)
  BNE(801067EC, s1, zero, 8010684C, NOP(801067F0));
XL_BLOCK(801067F4)
  JAL(801067F4, 80128D9C, SLTIU(801067F8, a0, s2, 1)); // B0 5Bh(removed)
XL_BLOCK(801067FC)
  LI(801067FC, a0, 3);
  JAL(80106800, 80128DBC, SLTIU(80106804, a1, s2, 1)); // C0 0Ah(3, removed)
XL_BLOCK(80106808)
  J(80106808, 8010684C, NOP(8010680C));
XL_BLOCK(80106810)
  SLTIU(80106810, a1, s2, 1);
  ADDU(80106814, a0, zero, zero);
  JAL(80106818, 80128DBC, NOP(8010681C));
XL_BLOCK(80106820)
  J(80106820, 8010684C, NOP(80106824));
XL_BLOCK(80106828)
  SLTIU(80106828, a1, s2, 1);
  LI(8010682C, a0, 1);
  JAL(80106830, 80128DBC, NOP(80106834));
XL_BLOCK(80106838)
  J(80106838, 8010684C, NOP(8010683C));
XL_BLOCK(80106840)
  SLTIU(80106840, a1, s2, 1);
  JAL(80106844, 80128DBC, LI(80106848, a0, 2));
XL_BLOCK(8010684C)
  LUI(8010684C, v0, 0x8013);
  LW(80106850, v0, 0x3C14, v0);
  NOP(80106854);
  SH(80106858, s4, 0, v0);
  ADDU(8010685C, v0, s3, zero);
XL_BLOCK(80106860)
  LW(80106860, ra, 0x24, sp);
  LW(80106864, s4, 0x20, sp);
  LW(80106868, s3, 0x1C, sp);
  LW(8010686C, s2, 0x18, sp);
  LW(80106870, s1, 0x14, sp);
  LW(80106874, s0, 0x10, sp);
  JR(80106878, ra, ADDIU(8010687C, sp, sp, 0x28));
XL_END

// Stop: inside a critical section it keeps, saves and clears the mask,
// acknowledges everything, disables every DMA channel and gives the
// exception exit back to the kernel.
XL_GAME_FN(80106880, 8, (801068A0, 3), (801068AC, 23), (80106908, 2), (80106910, 4))
XL_BLOCK(80106880)
  ADDIU(80106880, sp, sp, -0x18);
  SW(80106884, s0, 0x10, sp);
  LUI(80106888, s0, 0x8013);
  ADDIU(8010688C, s0, s0, 0x2B84);
  LHU(80106890, v1, 0, s0);
  SW(80106894, ra, 0x14, sp);
  BEQ(80106898, v1, zero, 80106910, ADDU(8010689C, v0, zero, zero));
XL_BLOCK(801068A0)
  NOP(801068A0);
  JAL(801068A4, 80128CEC, NOP(801068A8)); // enter the critical section
XL_BLOCK(801068AC)
  LUI(801068AC, v0, 0x8013);
  LW(801068B0, v0, 0x3C14, v0);
  LUI(801068B4, a0, 0x8013);
  LHU(801068B8, v1, 0, v0);
  LW(801068BC, a0, 0x3C18, a0);
  SH(801068C0, v1, 0x32, s0);
  LW(801068C4, v1, 0, a0);
  LUI(801068C8, a1, 0x8013);
  SW(801068CC, v1, 0x34, s0);
  SH(801068D0, zero, 0, v0);
  LHU(801068D4, v1, 0, v0);
  LW(801068D8, a1, 0x3C10, a1);
  LUI(801068DC, a0, 0x8013);
  SH(801068E0, v1, 0, a1);
  LW(801068E4, a0, 0x3C18, a0);
  LUI(801068E8, v0, 0x7777);
  LW(801068EC, v1, 0, a0);
  ORI(801068F0, v0, v0, 0x7777);
  AND(801068F4, v1, v1, v0);
  SW(801068F8, v1, 0, a0); // every channel off, priorities kept
  NOP(801068FC);
  JAL(80106900, 80128CCC, NOP(80106904)); // B0 18h
XL_BLOCK(80106908)
  ADDU(80106908, v0, s0, zero);
  SH(8010690C, zero, 0, s0);
XL_BLOCK(80106910)
  LW(80106910, ra, 0x14, sp);
  LW(80106914, s0, 0x10, sp);
  JR(80106918, ra, ADDIU(8010691C, sp, sp, 0x18));
XL_END

// Restart: the exit, the mask and the DMA control word of before the stop,
// with the handlers kept.
XL_GAME_FN(80106920, 8, (80106940, 3), (8010694C, 12), (8010697C, 2), (80106984, 5))
XL_BLOCK(80106920)
  ADDIU(80106920, sp, sp, -0x18);
  SW(80106924, s0, 0x10, sp);
  LUI(80106928, s0, 0x8013);
  ADDIU(8010692C, s0, s0, 0x2B84);
  LHU(80106930, v1, 0, s0);
  SW(80106934, ra, 0x14, sp);
  BNE(80106938, v1, zero, 80106984, ADDU(8010693C, v0, zero, zero));
XL_BLOCK(80106940)
  ADDIU(80106940, a0, s0, 0x38);
  JAL(80106944, 80128CDC, NOP(80106948)); // B0 19h
XL_BLOCK(8010694C)
  LI(8010694C, v0, 1);
  SH(80106950, v0, 0, s0);
  LUI(80106954, v0, 0x8013);
  LW(80106958, v0, 0x3C14, v0);
  LHU(8010695C, v1, 0x32, s0);
  NOP(80106960);
  SH(80106964, v1, 0, v0);
  LUI(80106968, v0, 0x8013);
  LW(8010696C, v0, 0x3C18, v0);
  LW(80106970, v1, 0x34, s0);
  JAL(80106974, 80128CFC, SW(80106978, v1, 0, v0)); // leave the critical section
XL_BLOCK(8010697C)
  J(8010697C, 80106984, ADDU(80106980, v0, s0, zero));
XL_BLOCK(80106984)
  LW(80106984, ra, 0x14, sp);
  LW(80106988, s0, 0x10, sp);
  NOP(8010698C);
  JR(80106990, ra, ADDIU(80106994, sp, sp, 0x18));
XL_END

// Clear a1 words from a0 upward; leaves v0 = -1 and a0 past the area.
XL_GAME_FN(80106998, 2, (801069A0, 2), (801069A8, 3), (801069B4, 2))
XL_BLOCK(80106998)
  LI(80106998, v0, -1);
  ADDIU(8010699C, a1, a1, -1);
XL_BLOCK(801069A0)
  BEQ(801069A0, a1, v0, 801069B4, ADDIU(801069A4, a1, a1, -1));
XL_BLOCK(801069A8)
  SW(801069A8, zero, 0, a0);
  J(801069AC, 801069A0, ADDIU(801069B0, a0, a0, 4));
XL_BLOCK(801069B4)
  JR(801069B4, ra, NOP(801069B8));
XL_END
