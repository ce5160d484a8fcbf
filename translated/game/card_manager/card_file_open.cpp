// The card file open, its close and the read start: the open is
// synchronous and falls back to a card check with directory load when the
// kernel's open fails; the read start is the write request's twin.
#include "translated/kit/xl_kit.h"

// Opens the file named a1 on the card of channel a0 with mode a2 OR
// 0x8000: 0, -1 when a file is open already, 5 when the card is in order but
// the file did not open, else the result of the card check with directory
// load it waited for (3 tries again at once, 2 until the fifth). The name is
// not measured: one longer than 26 characters runs over the path. s3 holds
// the result once the name is appended, s1 the count of results 2.
XL_GAME_FN(801262D0, 19, (8012631C, 3), (80126328, 2), (80126330, 4), (80126340, 3), (8012634C, 5),
           (80126360, 2), (80126368, 3), (80126374, 2), (8012637C, 2), (80126384, 4), (80126394, 3),
           (801263A0, 2), (801263A8, 8), (801263C8, 1), (801263CC, 3), (801263D8, 4), (801263E8, 4),
           (801263F8, 2), (80126400, 4), (80126410, 2), (80126418, 1), (8012641C, 3), (80126428, 1),
           (8012642C, 11))
XL_BLOCK(801262D0)
  ADDIU(801262D0, sp, sp, -64);
  SW(801262D4, s0, 24, sp);
  SW(801262D8, s1, 28, sp);
  SW(801262DC, s2, 32, sp);
  SW(801262E0, s3, 36, sp);
  SW(801262E4, s4, 40, sp);
  SW(801262E8, s5, 44, sp);
  SW(801262EC, s6, 48, sp);
  SW(801262F0, s7, 52, sp);
  SW(801262F4, ra, 56, sp);
  MOVE(801262F8, s2, a0);
  MOVE(801262FC, s3, a1);
  MOVE(80126300, s4, a2);
  LUI(80126304, s0, 0x801B);
  ADDIU(80126308, s0, s0, 0x2C70);
  LW(8012630C, v0, 0x10, s0);
  NOP(80126310);
  BLTZ(80126314, v0, 80126330, LUI(80126318, a0, 0x800E));
XL_BLOCK(8012631C) // a file is open: refused
  ADDIU(8012631C, a0, a0, 0x2FC0);
  JAL(80126320, 801282DC, NOP(80126324));
XL_BLOCK(80126328)
  B(80126328, 80126428, LI(8012632C, s3, -1));
XL_BLOCK(80126330)
  MOVE(80126330, a0, s2);
  LUI(80126334, a1, 0x801B);
  JAL(80126338, 80127630, ADDIU(8012633C, a1, a1, 0x2C90));
XL_BLOCK(80126340)
  ADDIU(80126340, a0, s0, 0x20);
  JAL(80126344, 8012825C, MOVE(80126348, a1, s3));
XL_BLOCK(8012634C)
  SW(8012634C, s2, 0xC, s0);
  MOVE(80126350, s1, zero);
  MOVE(80126354, s3, zero);
  LI(80126358, s5, 3);
  LI(8012635C, s6, 2);
XL_BLOCK(80126360) // an open attempt
  JAL(80126360, 80127B9C, NOP(80126364));
XL_BLOCK(80126368)
  ADDIU(80126368, a0, s0, 0x20);
  JAL(8012636C, 80128D1C, ORI(80126370, a1, s4, 0x8000));
XL_BLOCK(80126374)
  BGEZ(80126374, v0, 80126428, SW(80126378, v0, 0x10, s0));
XL_BLOCK(8012637C) // the card check with directory load, with the game's callback off
  JAL(8012637C, 80126F24, MOVE(80126380, a0, zero));
XL_BLOCK(80126384)
  LW(80126384, v1, 0, s0);
  SW(80126388, v0, 0x54, s0);
  BLEZ(8012638C, v1, 801263A8, LI(80126390, t0, 2));
XL_BLOCK(80126394) // busy: that operation's result is waited for
  LUI(80126394, a0, 0x800E);
  JAL(80126398, 801282DC, ADDIU(8012639C, a0, a0, 0x2F18));
XL_BLOCK(801263A0)
  B(801263A0, 801263CC, MOVE(801263A4, a0, zero));
XL_BLOCK(801263A8)
  SW(801263A8, t0, 0, s0);
  SW(801263AC, zero, 4, s0);
  SW(801263B0, zero, 8, s0);
  SW(801263B4, s2, 0xC, s0);
  LUI(801263B8, a0, 0x8012);
  ADDIU(801263BC, a0, a0, 0x609C);
  JAL(801263C0, 8012771C, NOP(801263C4));
XL_BLOCK(801263C8)
  MOVE(801263C8, a0, zero);
XL_BLOCK(801263CC)
  MOVE(801263CC, a1, zero);
  JAL(801263D0, 80126F38, ADDIU(801263D4, a2, sp, 16));
XL_BLOCK(801263D8)
  LW(801263D8, a0, 0x54, s0);
  NOP(801263DC);
  JAL(801263E0, 80126F24, NOP(801263E4));
XL_BLOCK(801263E8)
  LW(801263E8, v0, 16, sp);
  NOP(801263EC);
  BEQ(801263F0, v0, s5, 80126360, NOP(801263F4));
XL_BLOCK(801263F8)
  BNE(801263F8, v0, s6, 80126410, NOP(801263FC));
XL_BLOCK(80126400)
  ADDIU(80126400, s1, s1, 1);
  SLTI(80126404, v1, s1, 5);
  BNE(80126408, v1, zero, 80126360, NOP(8012640C));
XL_BLOCK(80126410)
  BNE(80126410, v0, zero, 8012641C, NOP(80126414));
XL_BLOCK(80126418) // 0: the card is in order
  LI(80126418, v0, 5);
XL_BLOCK(8012641C)
  MOVE(8012641C, s3, v0);
  B(80126420, 80126428, NOP(80126424));
XL_BLOCK(80126428)
  MOVE(80126428, v0, s3);
XL_BLOCK(8012642C)
  LW(8012642C, ra, 56, sp);
  LW(80126430, s7, 52, sp);
  LW(80126434, s6, 48, sp);
  LW(80126438, s5, 44, sp);
  LW(8012643C, s4, 40, sp);
  LW(80126440, s3, 36, sp);
  LW(80126444, s2, 32, sp);
  LW(80126448, s1, 28, sp);
  LW(8012644C, s0, 24, sp);
  JR(80126450, ra, ADDIU(80126454, sp, sp, 64));
XL_END

// Closes the open file, if there is one.
XL_GAME_FN(80126458, 9, (8012647C, 2), (80126484, 2), (8012648C, 4))
XL_BLOCK(80126458)
  ADDIU(80126458, sp, sp, -24);
  SW(8012645C, s0, 16, sp);
  SW(80126460, ra, 20, sp);
  LUI(80126464, s0, 0x801B);
  ADDIU(80126468, s0, s0, 0x2C80);
  LW(8012646C, a0, 0, s0);
  NOP(80126470);
  BLTZ(80126474, a0, 8012648C, NOP(80126478));
XL_BLOCK(8012647C)
  JAL(8012647C, 80128D5C, NOP(80126480));
XL_BLOCK(80126484)
  LI(80126484, v0, -1);
  SW(80126488, v0, 0, s0);
XL_BLOCK(8012648C)
  LW(8012648C, ra, 20, sp);
  LW(80126490, s0, 16, sp);
  JR(80126494, ra, ADDIU(80126498, sp, sp, 24));
XL_END

// Starts a read of the open file (kind 5); 0 with a message when no file
// is open, the manager is busy or the count or offset is not whole sectors.
XL_GAME_FN(8012649C, 8, (801264BC, 4), (801264CC, 4), (801264DC, 4), (801264EC, 11), (80126518, 2),
           (80126520, 2), (80126528, 1), (8012652C, 4))
XL_BLOCK(8012649C)
  ADDIU(8012649C, sp, sp, -24);
  SW(801264A0, ra, 16, sp);
  LUI(801264A4, a3, 0x801B);
  ADDIU(801264A8, a3, a3, 0x2C80);
  LW(801264AC, v0, 0, a3);
  LUI(801264B0, t0, 0x800E);
  BLTZ(801264B4, v0, 80126520, ADDIU(801264B8, t0, t0, 0x2FE8));
XL_BLOCK(801264BC)
  LW(801264BC, v0, -16, a3);
  LUI(801264C0, t0, 0x800E);
  BGTZ(801264C4, v0, 80126520, ADDIU(801264C8, t0, t0, 0x2F18));
XL_BLOCK(801264CC)
  ANDI(801264CC, v0, a2, 0x7F);
  LUI(801264D0, t0, 0x800E);
  BNE(801264D4, v0, zero, 80126520, ADDIU(801264D8, t0, t0, 0x300C));
XL_BLOCK(801264DC)
  ANDI(801264DC, v0, a1, 0x7F);
  LUI(801264E0, t0, 0x800E);
  BNE(801264E4, v0, zero, 80126520, ADDIU(801264E8, t0, t0, 0x3038));
XL_BLOCK(801264EC)
  LUI(801264EC, v1, 0x801B);
  LI(801264F0, v0, 5);
  SW(801264F4, v0, 0x2C70, v1);
  SW(801264F8, zero, 0x2C74, v1);
  SW(801264FC, zero, 0x2C78, v1);
  SW(80126500, a1, 0x2C84, v1);
  SW(80126504, a0, 0x2C8C, v1);
  SW(80126508, a2, 0x2C88, v1);
  LUI(8012650C, a0, 0x8012);
  JAL(80126510, 8012771C, ADDIU(80126514, a0, a0, 0x6554));
XL_BLOCK(80126518)
  J(80126518, 8012652C, LI(8012651C, v0, 1));
XL_BLOCK(80126520) // print the message in t0
  JAL(80126520, 801282DC, MOVE(80126524, a0, t0));
XL_BLOCK(80126528)
  MOVE(80126528, v0, zero);
XL_BLOCK(8012652C)
  LW(8012652C, ra, 16, sp);
  NOP(80126530);
  JR(80126534, ra, ADDIU(80126538, sp, sp, 24));
XL_END
