// The reverb work-area clear: the area of one reverb type, refused when
// it meets a used block of the sound-memory table, filled piece by piece
// by DMA; and the overlap tests it asks.
#include "translated/kit/xl_kit.h"

// a0: the reverb type. 0 when its area was cleared, -1 for a type of 10 or
// more, a start past the end of sound memory, an area in use or a transfer
// that gave up (nothing changed, or the method and callback put back).
XL_GAME_FN(8010030C, 10, (80100334, 7), (80100350, 3), (8010035C, 2), (80100364, 2), (8010036C, 3), (80100378, 5),
           (8010038C, 4), (8010039C, 5), (801003B0, 3), (801003BC, 5), (801003D0, 2), (801003D8, 3), (801003E4, 2),
           (801003EC, 3), (801003F8, 2), (80100400, 3), (8010040C, 4), (8010041C, 3), (80100428, 5), (8010043C, 2),
           (80100444, 2), (8010044C, 2), (80100454, 4), (80100464, 1), (80100468, 10), (80100490, 2), (80100498, 2))
XL_BLOCK(8010030C)
  ADDIU(8010030C, sp, sp, -56);
  SLTIU(80100310, v0, a0, 10);
  SW(80100314, ra, 48, sp);
  SW(80100318, s5, 44, sp);
  SW(8010031C, s4, 40, sp);
  SW(80100320, s3, 36, sp);
  SW(80100324, s2, 32, sp);
  SW(80100328, s1, 28, sp);
  BEQ(8010032C, v0, zero, 80100490, SW(80100330, s0, 24, sp));
XL_BLOCK(80100334)
  MOVE(80100334, s1, a0);
  SLL(80100338, v0, a0, 2);
  LUI(8010033C, at, 0x8013);
  ADDU(80100340, at, at, v0);
  LW(80100344, s0, 0x2850, at); // the type's start, in units
  BEQ(80100348, s1, zero, 8010035C, LUI(8010034C, v1, 1));
XL_BLOCK(80100350)
  SLTU(80100350, v0, s0, v1); // a start past the end would clear for ever
  BEQ(80100354, v0, zero, 80100490, NOP(80100358));
XL_BLOCK(8010035C)
  JAL(8010035C, 8010052C, MOVE(80100360, a0, s0));
XL_BLOCK(80100364)
  BNE(80100364, v0, zero, 80100490, LUI(80100368, v0, 0x8013));
XL_BLOCK(8010036C)
  LW(8010036C, v1, 0x2348, v0); // guest_sound_addr_shift
  BNE(80100370, s1, zero, 8010038C, NOP(80100374));
XL_BLOCK(80100378)
  LI(80100378, v0, 16); // type 0: the last 16 units, whatever its start
  SLLV(8010037C, s2, v0, v1);
  ORI(80100380, v0, zero, 0xFFF0);
  J(80100384, 8010039C, SLLV(80100388, s3, v0, v1));
XL_BLOCK(8010038C)
  LUI(8010038C, v0, 1);
  SUBU(80100390, v0, v0, s0);
  SLLV(80100394, s2, v0, v1); // the bytes left
  SLLV(80100398, s3, s0, v1); // the sound-memory byte address
XL_BLOCK(8010039C)
  LUI(8010039C, v0, 0x8013);
  LW(801003A0, v1, 0x233C, v0); // transfer_port_mode
  LI(801003A4, v0, 1);
  BNE(801003A8, v1, v0, 801003BC, ADDU(801003AC, s4, zero, zero));
XL_BLOCK(801003B0)
  LUI(801003B0, at, 0x8013);
  SW(801003B4, zero, 0x233C, at); // DMA for the clear
  LI(801003B8, s4, 1);
XL_BLOCK(801003BC)
  LUI(801003BC, v0, 0x8013);
  LW(801003C0, v1, 0x2358, v0); // transfer_done_hook
  LI(801003C4, s5, 1); // more pieces to come
  BEQ(801003C8, v1, zero, 801003D8, SW(801003CC, v1, 16, sp)); // the saved callback, 0 for none
XL_BLOCK(801003D0)
  LUI(801003D0, at, 0x8013);
  SW(801003D4, zero, 0x2358, at); // so each piece delivers the event
XL_BLOCK(801003D8) // a piece of at most 1024 bytes
  SLTIU(801003D8, v0, s2, 1025);
  BEQ(801003DC, v0, zero, 801003EC, LI(801003E0, s0, 1024));
XL_BLOCK(801003E4)
  MOVE(801003E4, s0, s2);
  ADDU(801003E8, s5, zero, zero);
XL_BLOCK(801003EC)
  LI(801003EC, a0, 2);
  JAL(801003F0, 800FFA90, MOVE(801003F4, a1, s3));
XL_BLOCK(801003F8)
  JAL(801003F8, 800FFA90, LI(801003FC, a0, 1));
XL_BLOCK(80100400)
  LI(80100400, v1, -2); // gave up: no completion would end the wait
  BEQ(80100404, v0, v1, 80100498, LI(80100408, a0, 3));
XL_BLOCK(8010040C)
  LUI(8010040C, a1, 0x8013);
  ADDIU(80100410, a1, a1, 0x2450); // the fill block
  JAL(80100414, 800FFA90, MOVE(80100418, a2, s0));
XL_BLOCK(8010041C)
  LI(8010041C, v1, -2);
  BEQ(80100420, v0, v1, 80100498, ADDIU(80100424, s2, s2, -1024));
XL_BLOCK(80100428)
  ADDIU(80100428, s3, s3, 1024);
  LUI(8010042C, v0, 0x8013);
  LW(80100430, a0, 0x23C8, v0); // transfer_event
  JAL(80100434, 80128C7C, NOP(80100438));
XL_BLOCK(8010043C)
  BNE(8010043C, s5, zero, 801003D8, ADDU(80100440, s1, zero, zero));
XL_BLOCK(80100444)
  BEQ(80100444, s4, zero, 80100454, LUI(80100448, v0, 0x8013));
XL_BLOCK(8010044C)
  LI(8010044C, v1, 1);
  SW(80100450, v1, 0x233C, v0); // transfer_port_mode back to 1
XL_BLOCK(80100454)
  LW(80100454, v1, 16, sp);
  LUI(80100458, at, 0x8013);
  BEQ(8010045C, v1, zero, 80100468, NOP(80100460));
XL_BLOCK(80100464)
  SW(80100464, v1, 0x2358, at); // the saved callback back
XL_BLOCK(80100468)
  MOVE(80100468, v0, s1);
  LW(8010046C, ra, 48, sp);
  LW(80100470, s5, 44, sp);
  LW(80100474, s4, 40, sp);
  LW(80100478, s3, 36, sp);
  LW(8010047C, s2, 32, sp);
  LW(80100480, s1, 28, sp);
  LW(80100484, s0, 24, sp);
  JR(80100488, ra, ADDIU(8010048C, sp, sp, 56));
XL_BLOCK(80100490)
  J(80100490, 80100468, LI(80100494, s1, -1));
XL_BLOCK(80100498)
  J(80100498, 80100444, LI(8010049C, s1, -1));
XL_END

// a0: a byte address in sound memory. 1 when a used block of the table
// lies at or above it or reaches past it, else 0.
XL_GAME_FN(801004AC, 5, (801004C0, 3), (801004CC, 4), (801004DC, 2), (801004E4, 3), (801004F0, 6), (80100508, 3),
           (80100514, 3), (80100520, 1), (80100524, 2))
XL_BLOCK(801004AC)
  LUI(801004AC, v0, 0x8013);
  LW(801004B0, a1, 0x2448, v0); // guest_sound_memory_table
  NOP(801004B4);
  BEQ(801004B8, a1, zero, 80100520, NOP(801004BC));
XL_BLOCK(801004C0)
  LUI(801004C0, t0, 0x4000); // the last entry
  LUI(801004C4, a3, 0x0FFF);
  ORI(801004C8, a3, a3, 0xFFFF);
XL_BLOCK(801004CC)
  LW(801004CC, v1, 0, a1);
  NOP(801004D0);
  BLTZ(801004D4, v1, 80100508, AND(801004D8, v0, v1, t0)); // not in use: skipped, even when last
XL_BLOCK(801004DC)
  BNE(801004DC, v0, zero, 80100520, AND(801004E0, a2, v1, a3));
XL_BLOCK(801004E4)
  SLTU(801004E4, v0, a2, a0);
  BEQ(801004E8, v0, zero, 80100514, NOP(801004EC)); // starts at or above the address
XL_BLOCK(801004F0)
  LW(801004F0, v0, 4, a1);
  NOP(801004F4);
  ADDU(801004F8, v0, a2, v0);
  SLTU(801004FC, v0, a0, v0);
  BNE(80100500, v0, zero, 80100514, NOP(80100504)); // reaches past it
XL_BLOCK(80100508)
  ADDIU(80100508, a1, a1, 8);
  J(8010050C, 801004CC, NOP(80100510));
XL_BLOCK(80100514)
  LI(80100514, v0, 1);
  J(80100518, 80100524, NOP(8010051C));
XL_BLOCK(80100520)
  ADDU(80100520, v0, zero, zero);
XL_BLOCK(80100524)
  JR(80100524, ra, NOP(80100528));
XL_END

// a0: an address in sound-memory units; the same answer for its bytes.
XL_GAME_FN(8010052C, 8, (8010054C, 3), (80100558, 4), (80100568, 2), (80100570, 3), (8010057C, 6), (80100594, 3),
           (801005A0, 3), (801005AC, 1), (801005B0, 2))
XL_BLOCK(8010052C)
  LUI(8010052C, v0, 0x8013);
  LW(80100530, v1, 0x2348, v0); // guest_sound_addr_shift
  NOP(80100534);
  SLLV(80100538, a0, a0, v1);
  LW(8010053C, a1, 0x2448, v0); // guest_sound_memory_table
  NOP(80100540);
  BEQ(80100544, a1, zero, 801005AC, NOP(80100548));
XL_BLOCK(8010054C)
  LUI(8010054C, t0, 0x4000);
  LUI(80100550, a3, 0x0FFF);
  ORI(80100554, a3, a3, 0xFFFF);
XL_BLOCK(80100558)
  LW(80100558, v1, 0, a1);
  NOP(8010055C);
  BLTZ(80100560, v1, 80100594, AND(80100564, v0, v1, t0));
XL_BLOCK(80100568)
  BNE(80100568, v0, zero, 801005AC, AND(8010056C, a2, v1, a3));
XL_BLOCK(80100570)
  SLTU(80100570, v0, a2, a0);
  BEQ(80100574, v0, zero, 801005A0, NOP(80100578));
XL_BLOCK(8010057C)
  LW(8010057C, v0, 4, a1);
  NOP(80100580);
  ADDU(80100584, v0, a2, v0);
  SLTU(80100588, v0, a0, v0);
  BNE(8010058C, v0, zero, 801005A0, NOP(80100590));
XL_BLOCK(80100594)
  ADDIU(80100594, a1, a1, 8);
  J(80100598, 80100558, NOP(8010059C));
XL_BLOCK(801005A0)
  LI(801005A0, v0, 1);
  J(801005A4, 801005B0, NOP(801005A8));
XL_BLOCK(801005AC)
  ADDU(801005AC, v0, zero, zero);
XL_BLOCK(801005B0)
  JR(801005B0, ra, NOP(801005B4));
XL_END
