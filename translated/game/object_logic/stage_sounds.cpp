// The stage sounds: the helper that starts one through the sound library,
// the voice stop, and the fixed sound of a record.
#include "translated/kit/xl_kit.h"

// Starts stage sound a0 (0-37) with tone a1, note a2 and the volumes a3
// and the fifth word, each halved toward zero; -1 once the time has run
// out or while either player's play state is 90 or more. A number outside
// the tables returns -1 before reading them. The bank byte goes on
// unchecked: the library refuses 0xFF. Frame: 40 bytes, the library's
// stack words +16 .. +24, ra +32.
XL_GAME_FN(800F6278, 7, (800F6294, 13), (800F62C8, 6), (800F62E0, 6), (800F62F8, 22), (800F6350, 2), (800F6358, 4))
XL_BLOCK(800F6278)
  ADDIU(800F6278, sp, sp, -40);
  SW(800F627C, ra, 32, sp);
  SLL(800F6280, a0, a0, 16);
  SRA(800F6284, a0, a0, 16);
  SLTIU(800F6288, v0, a0, 38);
  BEQ(800F628C, v0, zero, 800F6358, LI(800F6290, v0, -1));
XL_BLOCK(800F6294)
  SLL(800F6294, v1, a0, 2);
  LUI(800F6298, at, 0x8018);
  ADDU(800F629C, at, at, a0);
  LBU(800F62A0, t0, 0x4830, at);
  LUI(800F62A4, at, 0x8013);
  ADDIU(800F62A8, at, at, 0x0B1C);
  ADDU(800F62AC, at, at, v1);
  LBU(800F62B0, t1, 2, at);
  LUI(800F62B4, v0, 0x8014);
  LW(800F62B8, v1, -0x470C, v0);
  NOP(800F62BC);
  BEQ(800F62C0, v1, zero, 800F6358, LI(800F62C4, v0, -1));
XL_BLOCK(800F62C8)
  LUI(800F62C8, v1, 0x8018);
  LW(800F62CC, v1, -0x6A4, v1);
  NOP(800F62D0);
  SLTI(800F62D4, v1, v1, 90);
  BEQ(800F62D8, v1, zero, 800F6358, NOP(800F62DC));
XL_BLOCK(800F62E0)
  LUI(800F62E0, v1, 0x8018);
  LW(800F62E4, v1, 0x41C, v1);
  NOP(800F62E8);
  SLTI(800F62EC, v1, v1, 90);
  BEQ(800F62F0, v1, zero, 800F6358, NOP(800F62F4));
XL_BLOCK(800F62F8)
  SLL(800F62F8, v0, a3, 16);
  SRA(800F62FC, v0, v0, 16);
  SRL(800F6300, v1, v0, 31);
  ADDU(800F6304, v0, v0, v1);
  SRA(800F6308, v0, v0, 1);
  SW(800F630C, v0, 20, sp);
  LW(800F6310, v0, 56, sp);
  NOP(800F6314);
  SLL(800F6318, v0, v0, 16);
  SRA(800F631C, v0, v0, 16);
  SRL(800F6320, v1, v0, 31);
  ADDU(800F6324, v0, v0, v1);
  SRA(800F6328, v0, v0, 1);
  SW(800F632C, v0, 24, sp);
  SW(800F6330, zero, 16, sp);
  SLL(800F6334, a3, a2, 16);
  SRA(800F6338, a3, a3, 16);
  SLL(800F633C, a2, a1, 16);
  SRA(800F6340, a2, a2, 16);
  MOVE(800F6344, a1, t1);
  JAL(800F6348, 80101D3C, MOVE(800F634C, a0, t0));
XL_BLOCK(800F6350)
  SLL(800F6350, v0, v0, 16);
  SRA(800F6354, v0, v0, 16);
XL_BLOCK(800F6358)
  LW(800F6358, ra, 32, sp);
  NOP(800F635C);
  JR(800F6360, ra, ADDIU(800F6364, sp, sp, 40));
XL_END

// Stops voice a0 through the library; its result as an s16. Frame: 24
// bytes, ra +16.
XL_GAME_FN(800F6368, 5, (800F637C, 6))
XL_BLOCK(800F6368)
  ADDIU(800F6368, sp, sp, -24);
  SLL(800F636C, a0, a0, 16);
  SW(800F6370, ra, 16, sp);
  JAL(800F6374, 80102524, SRA(800F6378, a0, a0, 16));
XL_BLOCK(800F637C)
  SLL(800F637C, v0, v0, 16);
  SRA(800F6380, v0, v0, 16);
  LW(800F6384, ra, 16, sp);
  NOP(800F6388);
  JR(800F638C, ra, ADDIU(800F6390, sp, sp, 24));
XL_END

// A record whose first byte is 18 plays stage sound 7 (tone 1, note 61,
// volumes 127) and gives 1 whatever the helper said; any other gives 0.
// Frame: 32 bytes, the fifth word +16, ra +24.
XL_GAME_FN(800F6890, 6, (800F68A8, 7), (800F68C4, 1), (800F68C8, 4))
XL_BLOCK(800F6890)
  ADDIU(800F6890, sp, sp, -32);
  SW(800F6894, ra, 24, sp);
  LBU(800F6898, v1, 0, a0);
  LI(800F689C, v0, 18);
  BNE(800F68A0, v1, v0, 800F68C8, MOVE(800F68A4, v0, zero));
XL_BLOCK(800F68A8)
  LI(800F68A8, v0, 127);
  SW(800F68AC, v0, 16, sp);
  LI(800F68B0, a0, 7);
  LI(800F68B4, a1, 1);
  LI(800F68B8, a2, 61);
  JAL(800F68BC, 800F6278, LI(800F68C0, a3, 127));
XL_BLOCK(800F68C4)
  LI(800F68C4, v0, 1);
XL_BLOCK(800F68C8)
  LW(800F68C8, ra, 24, sp);
  NOP(800F68CC);
  JR(800F68D0, ra, ADDIU(800F68D4, sp, sp, 32));
XL_END
