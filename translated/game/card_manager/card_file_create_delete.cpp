// Card file creation and deletion in the caller's flow, each in an 80-byte
// frame (path +16, local result +48, saved registers from +56), with the
// card-check fallback and its completion wait written out. The name is not
// measured: one longer than 26 characters runs over the path into the
// local result and the saved registers after it. The create is cut into
// pieces that share its frame and registers (s3 channel, s4 mode word, s0
// the record and s2 the result 2 once the existence test has failed, s1
// the results 2 counted).
#include "translated/kit/xl_kit.h"

// Creates a file of a2 blocks named a1 on the card of channel a0: 0,
// 6 when it exists, 7 when the card is in order but the create failed,
// -1 when busy, else the card check's result.
XL_GAME_FN(80127054, 16, (80127094, 3), (801270A0, 2), (801270A8, 3), (801270B4, 3), (801270C0, 9),
           (801270E4, 4), (801270F4, 2), (801270FC, 2))
XL_BLOCK(80127054)
  ADDIU(80127054, sp, sp, -80);
  SW(80127058, s0, 56, sp);
  SW(8012705C, s1, 60, sp);
  SW(80127060, s2, 64, sp);
  SW(80127064, s3, 68, sp);
  SW(80127068, s4, 72, sp);
  SW(8012706C, ra, 76, sp);
  MOVE(80127070, s3, a0);
  MOVE(80127074, s0, a1);
  MOVE(80127078, s4, a2);
  LUI(8012707C, s2, 0x801B);
  ADDIU(80127080, s2, s2, 0x2C70);
  LW(80127084, v0, 0, s2);
  NOP(80127088);
  BEQ(8012708C, v0, zero, 801270A8, MOVE(80127090, s1, zero));
XL_BLOCK(80127094) // busy
  LUI(80127094, a0, 0x800E);
  JAL(80127098, 801282DC, ADDIU(8012709C, a0, a0, 0x3068));
XL_BLOCK(801270A0)
  J(801270A0, 8012723C, LI(801270A4, v0, -1));
XL_BLOCK(801270A8)
  MOVE(801270A8, a0, s3);
  JAL(801270AC, 80127630, ADDIU(801270B0, a1, sp, 16));
XL_BLOCK(801270B4)
  ADDIU(801270B4, a0, sp, 16);
  JAL(801270B8, 8012825C, MOVE(801270BC, a1, s0));
XL_BLOCK(801270C0)
  LW(801270C0, v0, 0xC, s2); // the channel of the last request, not a0
  LW(801270C4, t1, -4, s2);
  LI(801270C8, v1, 1);
  SLLV(801270CC, v1, v1, v0);
  OR(801270D0, t1, t1, v1);
  ADDIU(801270D4, a0, sp, 16);
  LI(801270D8, a1, 1);
  JAL(801270DC, 80128D1C, SW(801270E0, t1, -4, s2)); // the name exists?
XL_BLOCK(801270E4)
  SLL(801270E4, s4, s4, 16);
  ORI(801270E8, s4, s4, 0x200);
  BLTZ(801270EC, v0, 8012710C, NOP(801270F0));
XL_BLOCK(801270F4)
  JAL(801270F4, 80128D5C, MOVE(801270F8, a0, v0));
XL_BLOCK(801270FC)
  J(801270FC, 8012723C, LI(80127100, v0, 6));
XL_END

// The card is in order but the create failed.
XL_GAME_FN(80127104, 2)
XL_BLOCK(80127104)
  J(80127104, 8012723C, LI(80127108, v0, 7));
XL_END

XL_GAME_FN(8012710C, 2)
XL_BLOCK(8012710C)
  MOVE(8012710C, s0, s2);
  LI(80127110, s2, 2);
  XL_FALLS_INTO(80127114);
XL_END

// The retry after a card error.
XL_GAME_FN(80127114, 1)
XL_BLOCK(80127114)
  ADDIU(80127114, a0, sp, 16);
  XL_FALLS_INTO(80127118);
XL_END

// The create attempt (the retry after a new card); when it fails, the card
// check with the game's callback off, unless another operation runs.
XL_GAME_FN(80127118, 2, (80127120, 2), (80127128, 2), (80127130, 5))
XL_BLOCK(80127118)
  JAL(80127118, 80128D1C, MOVE(8012711C, a1, s4));
XL_BLOCK(80127120)
  BGEZ(80127120, v0, 80127230, NOP(80127124));
XL_BLOCK(80127128)
  JAL(80127128, 80126F24, MOVE(8012712C, a0, zero));
XL_BLOCK(80127130)
  LW(80127130, v1, 0, s0);
  LUI(80127134, at, 0x801B);
  SW(80127138, v0, 0x2CC4, at);
  BLEZ(8012713C, v1, 80127154, LUI(80127140, a0, 0x800E));
XL_END

XL_GAME_FN(80127140, 1)
XL_BLOCK(80127140)
  LUI(80127140, a0, 0x800E);
  XL_FALLS_INTO(80127144);
XL_END

// Another operation runs: its result is waited for.
XL_GAME_FN(80127144, 2, (8012714C, 2))
XL_BLOCK(80127144)
  JAL(80127144, 801282DC, ADDIU(80127148, a0, a0, 0x2F18));
XL_BLOCK(8012714C)
  J(8012714C, 80127174, NOP(80127150));
XL_END

// The card check with directory load of the channel.
XL_GAME_FN(80127154, 8)
XL_BLOCK(80127154)
  LI(80127154, v0, 2);
  SW(80127158, v0, 0, s0);
  SW(8012715C, zero, 4, s0);
  SW(80127160, zero, 8, s0);
  LUI(80127164, a0, 0x8012);
  ADDIU(80127168, a0, a0, 0x609C);
  JAL(8012716C, 8012771C, SW(80127170, s3, 0xC, s0));
XL_END

// The completion wait, the callback put back and what the result asks:
// 3 tries again at once, 2 until the fourth, 0 is 7, the rest is returned.
XL_GAME_FN(80127174, 6, (8012718C, 4), (8012719C, 3), (801271A8, 5), (801271BC, 7), (801271D8, 5),
           (801271EC, 5), (80127200, 2), (80127208, 2), (80127210, 2), (80127218, 4), (80127228, 2))
XL_BLOCK(80127174)
  LUI(80127174, v1, 0x801B);
  ADDIU(80127178, v1, v1, 0x2C70);
  LW(8012717C, v0, 0, v1);
  NOP(80127180);
  BNE(80127184, v0, zero, 8012719C, NOP(80127188));
XL_BLOCK(8012718C)
  LW(8012718C, v0, 8, v1);
  NOP(80127190);
  BEQ(80127194, v0, zero, 801271D8, NOP(80127198)); // nothing to report
XL_BLOCK(8012719C)
  LW(8012719C, t0, 0, v1);
  LW(801271A0, a3, 4, v1);
  NOP(801271A4);
XL_BLOCK(801271A8)
  LUI(801271A8, v0, 0x801B);
  LW(801271AC, v0, 0x2C78, v0);
  NOP(801271B0);
  BEQ(801271B4, v0, zero, 801271A8, NOP(801271B8));
XL_BLOCK(801271BC) // reported once: cleared before the result is kept
  LUI(801271BC, v1, 0x801B);
  ADDIU(801271C0, v1, v1, 0x2C78);
  SW(801271C4, zero, 0, v1);
  LUI(801271C8, v0, 0x801B);
  LW(801271CC, v0, 0x2CBC, v0);
  NOP(801271D0);
  SW(801271D4, v0, 48, sp);
XL_BLOCK(801271D8)
  LUI(801271D8, a0, 0x801B);
  LW(801271DC, a0, 0x2CC4, a0);
  NOP(801271E0);
  JAL(801271E4, 80126F24, NOP(801271E8));
XL_BLOCK(801271EC)
  LW(801271EC, v0, 48, sp);
  NOP(801271F0);
  LI(801271F4, v1, 3);
  BEQ(801271F8, v0, v1, 80127118, ADDIU(801271FC, a0, sp, 16));
XL_BLOCK(80127200)
  BEQ(80127200, v0, s2, 80127218, NOP(80127204));
XL_BLOCK(80127208)
  BEQ(80127208, v0, zero, 80127104, NOP(8012720C));
XL_BLOCK(80127210)
  J(80127210, 8012723C, NOP(80127214));
XL_BLOCK(80127218) // the fourth error ends it
  ADDIU(80127218, s1, s1, 1);
  SLTI(8012721C, v1, s1, 4);
  BNE(80127220, v1, zero, 80127114, NOP(80127224));
XL_BLOCK(80127228)
  J(80127228, 8012723C, NOP(8012722C));
XL_END

// Made: closed again.
XL_GAME_FN(80127230, 2, (80127238, 1))
XL_BLOCK(80127230)
  JAL(80127230, 80128D5C, MOVE(80127234, a0, v0));
XL_BLOCK(80127238)
  MOVE(80127238, v0, zero);
  XL_FALLS_INTO(8012723C);
XL_END

XL_GAME_FN(8012723C, 8)
XL_BLOCK(8012723C)
  LW(8012723C, ra, 76, sp);
  LW(80127240, s4, 72, sp);
  LW(80127244, s3, 68, sp);
  LW(80127248, s2, 64, sp);
  LW(8012724C, s1, 60, sp);
  LW(80127250, s0, 56, sp);
  JR(80127254, ra, ADDIU(80127258, sp, sp, 80));
XL_END

// Deletes the file named a1 on the card of channel a0: 0, 5 when the
// card is in order but the delete failed, -1 when busy, else the card
// check's result; retries as the create. s2 channel, s0 the record, s3
// the result 2, s1 the results 2 counted.
XL_GAME_FN(8012725C, 14, (80127294, 3), (801272A0, 2), (801272A8, 3), (801272B4, 3), (801272C0, 8),
           (801272E0, 1), (801272E4, 2), (801272EC, 2), (801272F4, 2), (801272FC, 2), (80127304, 5),
           (80127318, 2), (80127320, 2), (80127328, 7), (80127344, 6), (8012735C, 4), (8012736C, 3),
           (80127378, 5), (8012738C, 7), (801273A8, 3), (801273B4, 4), (801273C4, 2), (801273CC, 2),
           (801273D4, 2), (801273DC, 4), (801273EC, 2), (801273F4, 2), (801273FC, 7))
XL_BLOCK(8012725C)
  ADDIU(8012725C, sp, sp, -80);
  SW(80127260, s0, 56, sp);
  SW(80127264, s1, 60, sp);
  SW(80127268, s2, 64, sp);
  SW(8012726C, s3, 68, sp);
  SW(80127270, ra, 72, sp);
  MOVE(80127274, s2, a0);
  MOVE(80127278, s0, a1);
  LUI(8012727C, s3, 0x801B);
  ADDIU(80127280, s3, s3, 0x2C70);
  LW(80127284, v0, 0, s3);
  NOP(80127288);
  BEQ(8012728C, v0, zero, 801272A8, MOVE(80127290, s1, zero));
XL_BLOCK(80127294) // busy
  LUI(80127294, a0, 0x800E);
  JAL(80127298, 801282DC, ADDIU(8012729C, a0, a0, 0x3068));
XL_BLOCK(801272A0)
  J(801272A0, 801273FC, LI(801272A4, v0, -1));
XL_BLOCK(801272A8)
  MOVE(801272A8, a0, s2);
  JAL(801272AC, 80127630, ADDIU(801272B0, a1, sp, 16));
XL_BLOCK(801272B4)
  ADDIU(801272B4, a0, sp, 16);
  JAL(801272B8, 8012825C, MOVE(801272BC, a1, s0));
XL_BLOCK(801272C0)
  LW(801272C0, v0, 0xC, s3); // the channel of the last request, not a0
  LW(801272C4, t1, -4, s3);
  LI(801272C8, v1, 1);
  SLLV(801272CC, v1, v1, v0);
  OR(801272D0, t1, t1, v1);
  SW(801272D4, t1, -4, s3);
  MOVE(801272D8, s0, s3);
  LI(801272DC, s3, 2);
XL_BLOCK(801272E0) // the retry after a card error
  ADDIU(801272E0, a0, sp, 16);
XL_BLOCK(801272E4) // the delete attempt (the retry after a new card)
  JAL(801272E4, 80128D8C, NOP(801272E8));
XL_BLOCK(801272EC)
  BEQ(801272EC, v0, zero, 801272FC, SW(801272F0, v0, 48, sp));
XL_BLOCK(801272F4)
  J(801272F4, 801273FC, MOVE(801272F8, v0, zero));
XL_BLOCK(801272FC) // the card check, with the game's callback off
  JAL(801272FC, 80126F24, MOVE(80127300, a0, zero));
XL_BLOCK(80127304)
  LW(80127304, v1, 0, s0);
  LUI(80127308, at, 0x801B);
  SW(8012730C, v0, 0x2CC4, at);
  BLEZ(80127310, v1, 80127328, LUI(80127314, a0, 0x800E));
XL_BLOCK(80127318) // another operation runs: its result is waited for
  JAL(80127318, 801282DC, ADDIU(8012731C, a0, a0, 0x2F18));
XL_BLOCK(80127320)
  J(80127320, 80127344, NOP(80127324));
XL_BLOCK(80127328)
  SW(80127328, s3, 0, s0);
  SW(8012732C, zero, 4, s0);
  SW(80127330, zero, 8, s0);
  LUI(80127334, a0, 0x8012);
  ADDIU(80127338, a0, a0, 0x609C);
  JAL(8012733C, 8012771C, SW(80127340, s2, 0xC, s0));
XL_BLOCK(80127344) // the completion wait, written out
  LUI(80127344, v1, 0x801B);
  ADDIU(80127348, v1, v1, 0x2C70);
  LW(8012734C, v0, 0, v1);
  NOP(80127350);
  BNE(80127354, v0, zero, 8012736C, NOP(80127358));
XL_BLOCK(8012735C)
  LW(8012735C, v0, 8, v1);
  NOP(80127360);
  BEQ(80127364, v0, zero, 801273A8, NOP(80127368)); // nothing to report
XL_BLOCK(8012736C)
  LW(8012736C, t0, 0, v1);
  LW(80127370, a3, 4, v1);
  NOP(80127374);
XL_BLOCK(80127378)
  LUI(80127378, v0, 0x801B);
  LW(8012737C, v0, 0x2C78, v0);
  NOP(80127380);
  BEQ(80127384, v0, zero, 80127378, NOP(80127388));
XL_BLOCK(8012738C) // reported once: cleared before the result is kept
  LUI(8012738C, v1, 0x801B);
  ADDIU(80127390, v1, v1, 0x2C78);
  SW(80127394, zero, 0, v1);
  LUI(80127398, v0, 0x801B);
  LW(8012739C, v0, 0x2CBC, v0);
  NOP(801273A0);
  SW(801273A4, v0, 48, sp);
XL_BLOCK(801273A8)
  LUI(801273A8, a0, 0x801B);
  JAL(801273AC, 80126F24, LW(801273B0, a0, 0x2CC4, a0));
XL_BLOCK(801273B4)
  LW(801273B4, v0, 48, sp);
  LI(801273B8, v1, 3);
  BEQ(801273BC, v0, v1, 801272E4, ADDIU(801273C0, a0, sp, 16));
XL_BLOCK(801273C4)
  BEQ(801273C4, v0, s3, 801273DC, NOP(801273C8));
XL_BLOCK(801273CC)
  BEQ(801273CC, v0, zero, 801273F4, NOP(801273D0));
XL_BLOCK(801273D4)
  J(801273D4, 801273FC, NOP(801273D8));
XL_BLOCK(801273DC) // the fourth error ends it
  ADDIU(801273DC, s1, s1, 1);
  SLTI(801273E0, v1, s1, 4);
  BNE(801273E4, v1, zero, 801272E0, NOP(801273E8));
XL_BLOCK(801273EC)
  J(801273EC, 801273FC, NOP(801273F0));
XL_BLOCK(801273F4) // 0: the card is in order
  J(801273F4, 801273FC, LI(801273F8, v0, 5));
XL_BLOCK(801273FC)
  LW(801273FC, ra, 72, sp);
  LW(80127400, s3, 68, sp);
  LW(80127404, s2, 64, sp);
  LW(80127408, s1, 60, sp);
  LW(8012740C, s0, 56, sp);
  JR(80127410, ra, ADDIU(80127414, sp, sp, 80));
XL_END
