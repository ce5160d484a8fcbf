// The device table: listing, lookup, removal and registration.
#include "translated/bios/files/guest_bios_files.h"
#include "translated/kit/xl_kit.h"

// The device listing: name and description of every registered device.
XL_BIOS_FN(1FC04168, 4, (BFC04178, 4), (BFC04188, 3), (BFC04194, 4), (BFC041A4, 4))
XL_BLOCK(BFC04168)
  ADDIU(BFC04168, sp, sp, -24);
  // The lowest 16 bytes of the frame are left for the called routines' argument words, so the
  // saved registers start at offset 16.
  SW(BFC0416C, s0, 16, sp);
  SW(BFC04170, ra, 20, sp);
  LI(BFC04174, s0, bios_device_table);
XL_BLOCK(BFC04178)
  LW(BFC04178, a1, BIOS_DEV(name), s0);
  NOP(BFC0417C);
  // The LUI runs whether or not the branch is taken; it prepares the upper half of a0 that the
  // print call below completes.
  BEQ(BFC04180, a1, zero, BFC04194, LUI(BFC04184, a0, 0xBFC1)); // a free record
XL_BLOCK(BFC04188)
  LW(BFC04188, a2, BIOS_DEV(description), s0);
  JAL(BFC0418C, BFC06990, ADDIU(BFC04190, a0, a0, (s16)(bios_rom_device_line & 0xFFFF))); // message print
// Both ways meet here: a free record branches in, and the print returns to its JAL's address plus
// 8, 0xBFC0418C + 8 = 0xBFC04194.
XL_BLOCK(BFC04194)
  ADDIU(BFC04194, s0, s0, bios_device_record_size);
  LI(BFC04198, v0, bios_device_table_end);
  // The test is for equality, so the table must end exactly on a record boundary or the walk would
  // run past it.
  BNE(BFC0419C, s0, v0, BFC04178, NOP(BFC041A0));
XL_BLOCK(BFC041A4)
  LW(BFC041A4, ra, 20, sp);
  LW(BFC041A8, s0, 16, sp);
  JR(BFC041AC, ra, ADDIU(BFC041B0, sp, sp, 24));
XL_END

// Device lookup by name; a name no device has is reported with the list.
XL_BIOS_FN(1FC041D0, 6, (BFC041E8, 4), (BFC041F8, 3), (BFC04204, 2), (BFC0420C, 4), (BFC0421C, 4),
           (BFC0422C, 3), (BFC04238, 2), (BFC04240, 1), (BFC04244, 5))
XL_BLOCK(BFC041D0)
  ADDIU(BFC041D0, sp, sp, -32);
  SW(BFC041D4, s1, 20, sp);
  // The wanted name moves to s1 because a0 is reloaded for every record and the compare call need
  // not preserve it.
  MOVE(BFC041D8, s1, a0);
  SW(BFC041DC, s0, 16, sp);
  SW(BFC041E0, ra, 24, sp);
  LI(BFC041E4, s0, bios_device_table);
XL_BLOCK(BFC041E8)
  LW(BFC041E8, a0, BIOS_DEV(name), s0);
  NOP(BFC041EC);
  BEQ(BFC041F0, a0, zero, BFC0420C, MOVE(BFC041F4, a1, s1));
XL_BLOCK(BFC041F8)
  LI(BFC041F8, t2, 0xA0);
  JALR(BFC041FC, ra, t2, LI(BFC04200, t1, 0x17)); // A0 17h: 0 when the names are equal
// The delay slot puts the record's address in v0 before the outcome matters: on a match it is the
// result, otherwise the loop step overwrites it.
XL_BLOCK(BFC04204)
  BEQ(BFC04204, v0, zero, BFC04244, MOVE(BFC04208, v0, s0));
XL_BLOCK(BFC0420C)
  ADDIU(BFC0420C, s0, s0, bios_device_record_size);
  LI(BFC04210, v0, bios_device_table_end);
  BNE(BFC04214, s0, v0, BFC041E8, NOP(BFC04218));
XL_BLOCK(BFC0421C)
  LUI(BFC0421C, a0, 0xBFC1);
  ADDIU(BFC04220, a0, a0, (s16)(bios_rom_no_device & 0xFFFF));
  JAL(BFC04224, BFC06990, MOVE(BFC04228, a1, s1));
XL_BLOCK(BFC0422C)
  LUI(BFC0422C, a0, 0xBFC1);
  JAL(BFC04230, BFC06990, ADDIU(BFC04234, a0, a0, (s16)(bios_rom_device_list & 0xFFFF)));
XL_BLOCK(BFC04238)
  JAL(BFC04238, BFC04168, NOP(BFC0423C));
// The print calls leave v0 undefined, so the 0 for "not found" is set only after them.
XL_BLOCK(BFC04240)
  MOVE(BFC04240, v0, zero);
XL_BLOCK(BFC04244)
  LW(BFC04244, ra, 24, sp);
  LW(BFC04248, s1, 20, sp);
  LW(BFC0424C, s0, 16, sp);
  JR(BFC04250, ra, ADDIU(BFC04254, sp, sp, 32));
XL_END

// Device removal by name: the first match's remove operation, then its name
// word cleared (the rest of the record stays).
XL_BIOS_FN(1FC04270, 6, (BFC04288, 4), (BFC04298, 3), (BFC042A4, 2), (BFC042AC, 4), (BFC042BC, 3),
           (BFC042C8, 4), (BFC042D8, 1), (BFC042DC, 5))
XL_BLOCK(BFC04270)
  ADDIU(BFC04270, sp, sp, -32);
  SW(BFC04274, s1, 20, sp);
  MOVE(BFC04278, s1, a0);
  SW(BFC0427C, s0, 16, sp);
  SW(BFC04280, ra, 24, sp);
  LI(BFC04284, s0, bios_device_table);
XL_BLOCK(BFC04288)
  LW(BFC04288, a1, BIOS_DEV(name), s0);
  NOP(BFC0428C);
  BEQ(BFC04290, a1, zero, BFC042C8, MOVE(BFC04294, a0, s1));
XL_BLOCK(BFC04298)
  LI(BFC04298, t2, 0xA0);
  JALR(BFC0429C, ra, t2, LI(BFC042A0, t1, 0x17)); // A0 17h
XL_BLOCK(BFC042A4)
  BNE(BFC042A4, v0, zero, BFC042C8, NOP(BFC042A8));
XL_BLOCK(BFC042AC)
  LW(BFC042AC, t0, BIOS_DEV(remove_op), s0);
  NOP(BFC042B0);
  // The operation receives the caller's name, not the record, and its answer is not looked at.
  JALR(BFC042B4, ra, t0, MOVE(BFC042B8, a0, s1));
// The name is cleared only after the operation returns, so the record still counts as registered
// while it runs. Leaving at once keeps any later record of the same name.
XL_BLOCK(BFC042BC)
  SW(BFC042BC, zero, BIOS_DEV(name), s0);
  B(BFC042C0, BFC042DC, LI(BFC042C4, v0, 1));
XL_BLOCK(BFC042C8)
  ADDIU(BFC042C8, s0, s0, bios_device_record_size);
  LI(BFC042CC, v0, bios_device_table_end);
  BNE(BFC042D0, s0, v0, BFC04288, NOP(BFC042D4));
XL_BLOCK(BFC042D8)
  MOVE(BFC042D8, v0, zero);
XL_BLOCK(BFC042DC)
  LW(BFC042DC, ra, 24, sp);
  LW(BFC042E0, s1, 20, sp);
  LW(BFC042E4, s0, 16, sp);
  JR(BFC042E8, ra, ADDIU(BFC042EC, sp, sp, 32));
XL_END

// Device registration: the caller's record copied into the first free row,
// A0 44h, then the device's initialise operation.
XL_BIOS_FN(1FC045E0, 5, (BFC045F4, 4), (BFC04604, 3), (BFC04610, 2), (BFC04618, 7), (BFC04634, 3),
           (BFC04640, 4), (BFC04650, 1), (BFC04654, 4))
XL_BLOCK(BFC045E0)
  ADDIU(BFC045E0, sp, sp, -24);
  SW(BFC045E4, s0, 16, sp);
  SW(BFC045E8, ra, 20, sp);
  // No call is made during the search, so v0 and v1 can hold the row and the end, and a0 still
  // holds the caller's record afterwards.
  LI(BFC045EC, v0, bios_device_table);
  LI(BFC045F0, v1, bios_device_table_end);
XL_BLOCK(BFC045F4)
  LW(BFC045F4, t0, BIOS_DEV(name), v0);
  NOP(BFC045F8);
  BEQ(BFC045FC, t0, zero, BFC04618, NOP(BFC04600));
XL_BLOCK(BFC04604)
  ADDIU(BFC04604, v0, v0, bios_device_record_size);
  BNE(BFC04608, v0, v1, BFC045F4, NOP(BFC0460C));
XL_BLOCK(BFC04610)
  B(BFC04610, BFC04654, MOVE(BFC04614, v0, zero)); // the table is full
XL_BLOCK(BFC04618)
  MOVE(BFC04618, s0, v0);
  // The source must leave a0 before the next line replaces it with the destination row.
  MOVE(BFC0461C, a1, a0);
  MOVE(BFC04620, a0, v0);
  LI(BFC04624, a2, bios_device_record_size);
  LI(BFC04628, t2, 0xA0);
  // Only the record's words are copied, so the name string they point to must stay in place while
  // the device is registered.
  JALR(BFC0462C, ra, t2, LI(BFC04630, t1, 0x2A)); // A0 2Ah: the copy
XL_BLOCK(BFC04634)
  LI(BFC04634, t2, 0xA0);
  JALR(BFC04638, ra, t2, LI(BFC0463C, t1, 0x44)); // A0 44h
// The operation is taken from the table's copy, through s0, which survives both calls.
XL_BLOCK(BFC04640)
  LW(BFC04640, t0, BIOS_DEV(init_op), s0);
  NOP(BFC04644);
  JALR(BFC04648, ra, t0, NOP(BFC0464C));
// Success means the record was stored; the initialise operation's own result is overwritten here.
XL_BLOCK(BFC04650)
  LI(BFC04650, v0, 1);
XL_BLOCK(BFC04654)
  LW(BFC04654, ra, 20, sp);
  LW(BFC04658, s0, 16, sp);
  JR(BFC0465C, ra, ADDIU(BFC04660, sp, sp, 24));
XL_END
