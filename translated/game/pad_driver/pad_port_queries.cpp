// The game's side of the controller driver: the three wrappers, the
// multi-port test, a port's state and what is known of its controller.
#include "translated/kit/xl_kit.h"

// Whether the handler ran since the last call.
XL_GAME_FN(8012965C, 4, (8012966C, 4))
XL_BLOCK(8012965C)
  ADDIU(8012965C, sp, sp, -24);
  SW(80129660, ra, 16, sp);
  JAL(80129664, 80129E24, NOP(80129668));
XL_BLOCK(8012966C)
  LW(8012966C, ra, 16, sp);
  NOP(80129670);
  JR(80129674, ra, ADDIU(80129678, sp, sp, 24));
XL_END

// Installs the vertical-blank handler.
XL_GAME_FN(8012967C, 4, (8012968C, 4))
XL_BLOCK(8012967C)
  ADDIU(8012967C, sp, sp, -24);
  SW(80129680, ra, 16, sp);
  JAL(80129684, 80129E38, NOP(80129688));
XL_BLOCK(8012968C)
  LW(8012968C, ra, 16, sp);
  NOP(80129690);
  JR(80129694, ra, ADDIU(80129698, sp, sp, 24));
XL_END

// Removes it again.
XL_GAME_FN(8012969C, 4, (801296AC, 4))
XL_BLOCK(8012969C)
  ADDIU(8012969C, sp, sp, -24);
  SW(801296A0, ra, 16, sp);
  JAL(801296A4, 80129F04, NOP(801296A8));
XL_BLOCK(801296AC)
  LW(801296AC, ra, 16, sp);
  NOP(801296B0);
  JR(801296B4, ra, ADDIU(801296B8, sp, sp, 24));
XL_END

// a0: port code. 1 when multi-port mode is on and the port's controller
// is of type 8; the record index is the code >> 4.
XL_GAME_FN(801296BC, 5, (801296D0, 2), (801296D8, 12))
XL_BLOCK(801296BC)
  LUI(801296BC, v0, 0x8014);
  LW(801296C0, v0, -0x48A0, v0); // guest_pad_multitap_mode
  NOP(801296C4);
  BNE(801296C8, v0, zero, 801296D8, SRA(801296CC, a0, a0, 4));
XL_BLOCK(801296D0)
  JR(801296D0, ra, MOVE(801296D4, v0, zero));
XL_BLOCK(801296D8)
  LUI(801296D8, v1, 0x8014);
  LW(801296DC, v1, -0x48B8, v1); // guest_pad_records
  SLL(801296E0, v0, a0, 4);
  SUBU(801296E4, v0, v0, a0);
  SLL(801296E8, v0, v0, 4);      // 240 bytes a record
  ADDU(801296EC, v0, v1, v0);
  LBU(801296F0, v0, 232, v0);    // controller_type
  LI(801296F4, v1, 8);
  XOR(801296F8, v0, v0, v1);
  SLTIU(801296FC, v0, v0, 1);
  JR(80129700, ra, NOP(80129704));
XL_END

// a0: port code. The port's capability phase, with 2 and 3 read as 1 and
// 6 as 4 while a command is on its way, the last exchange failed or the
// adapter is busy.
XL_GAME_FN(80129708, 6, (80129720, 5), (80129734, 4), (80129744, 4), (80129754, 6), (8012976C, 3), (80129778, 4),
           (80129788, 2), (80129790, 2), (80129798, 2), (801297A0, 3), (801297AC, 2), (801297B4, 1), (801297B8, 4))
XL_BLOCK(80129708)
  ADDIU(80129708, sp, sp, -24);
  LUI(8012970C, v0, 0x8014);
  LW(80129710, v0, -0x48D8, v0); // port_to_record
  SW(80129714, ra, 16, sp);
  JALR(80129718, ra, v0, NOP(8012971C));
XL_BLOCK(80129720)
  LW(80129720, v1, 52, v0);      // queued_command, previous_command in the top half
  NOP(80129724);
  SRL(80129728, v1, v1, 16);
  BNE(8012972C, v1, zero, 80129778, NOP(80129730));
XL_BLOCK(80129734)
  LW(80129734, v1, 16, v0);      // primary_record
  NOP(80129738);
  BEQ(8012973C, v1, v0, 80129754, NOP(80129740));
XL_BLOCK(80129744)
  LBU(80129744, v1, 56, v0);     // adapter_busy
  NOP(80129748);
  BNE(8012974C, v1, zero, 80129778, NOP(80129750));
XL_BLOCK(80129754)
  LW(80129754, v1, 48, v0);      // input_buffer: byte 0 is the exchange status
  NOP(80129758);
  LBU(8012975C, v1, 0, v1);
  NOP(80129760);
  BNE(80129764, v1, zero, 80129778, NOP(80129768));
XL_BLOCK(8012976C)
  LBU(8012976C, v0, 73, v0);     // capability_phase
  J(80129770, 801297B8, NOP(80129774));
XL_BLOCK(80129778)
  LBU(80129778, v0, 73, v0);
  LI(8012977C, v1, 3);
  BEQ(80129780, v0, v1, 801297B4, SLTI(80129784, v1, v0, 4));
XL_BLOCK(80129788)
  BEQ(80129788, v1, zero, 801297A0, LI(8012978C, v1, 2));
XL_BLOCK(80129790)
  BEQ(80129790, v0, v1, 801297B4, NOP(80129794));
XL_BLOCK(80129798)
  J(80129798, 801297B8, NOP(8012979C));
XL_BLOCK(801297A0)
  LI(801297A0, v1, 6);
  BNE(801297A4, v0, v1, 801297B8, NOP(801297A8));
XL_BLOCK(801297AC)
  J(801297AC, 801297B8, LI(801297B0, v0, 4));
XL_BLOCK(801297B4)
  LI(801297B4, v0, 1);
XL_BLOCK(801297B8)
  LW(801297B8, ra, 16, sp);
  NOP(801297BC);
  JR(801297C0, ra, ADDIU(801297C4, sp, sp, 24));
XL_END

// a0: port code, a1: selector, a2: index. 1 the controller type, 2 the
// mode ID, 3 the mode index, 4 the mode count (a2 < 0) or mode a2, 100 the
// failure count, 0 otherwise. A mode table not laid out yet reads as 0.
XL_GAME_FN(801297C8, 9, (801297EC, 4), (801297FC, 2), (80129804, 2), (8012980C, 2), (80129814, 2), (8012981C, 3),
           (80129828, 2), (80129830, 3), (8012983C, 2), (80129844, 3), (80129850, 5), (80129864, 4), (80129874, 4),
           (80129884, 3), (80129890, 3), (8012989C, 3), (801298A8, 1), (801298AC, 5))
XL_BLOCK(801297C8)
  ADDIU(801297C8, sp, sp, -32);
  SW(801297CC, s0, 16, sp);
  MOVE(801297D0, s0, a1);
  SW(801297D4, s1, 20, sp);
  LUI(801297D8, v0, 0x8014);
  LW(801297DC, v0, -0x48D8, v0); // port_to_record
  SW(801297E0, ra, 24, sp);
  JALR(801297E4, ra, v0, MOVE(801297E8, s1, a2));
XL_BLOCK(801297EC)
  MOVE(801297EC, a0, v0);
  LI(801297F0, v0, 3);
  BEQ(801297F4, s0, v0, 80129884, SLTI(801297F8, v0, s0, 4));
XL_BLOCK(801297FC)
  BEQ(801297FC, v0, zero, 8012981C, LI(80129800, v0, 1));
XL_BLOCK(80129804)
  BEQ(80129804, s0, v0, 80129890, LI(80129808, v0, 2));
XL_BLOCK(8012980C)
  BEQ(8012980C, s0, v0, 8012989C, NOP(80129810));
XL_BLOCK(80129814)
  J(80129814, 801298A8, NOP(80129818));
XL_BLOCK(8012981C)
  LI(8012981C, v0, 4);
  BEQ(80129820, s0, v0, 8012983C, LI(80129824, v0, 100));
XL_BLOCK(80129828)
  BNE(80129828, s0, v0, 801298A8, NOP(8012982C));
XL_BLOCK(80129830)
  LW(80129830, v0, 76, a0);      // failure_count
  J(80129834, 801298AC, NOP(80129838));
XL_BLOCK(8012983C)
  BGEZ(8012983C, s1, 80129850, NOP(80129840));
XL_BLOCK(80129844)
  LBU(80129844, v0, 227, a0);    // mode_count
  J(80129848, 801298AC, NOP(8012984C));
XL_BLOCK(80129850)
  LBU(80129850, v0, 227, a0);
  NOP(80129854);
  SLT(80129858, v0, s1, v0);
  BEQ(8012985C, v0, zero, 801298A8, NOP(80129860));
XL_BLOCK(80129864)
  LW(80129864, v1, 0, a0);       // mode_table
  NOP(80129868);
  BEQ(8012986C, v1, zero, 801298A8, SLL(80129870, v0, s1, 1));
XL_BLOCK(80129874)
  ADDU(80129874, v0, v1, v0);
  LHU(80129878, v0, 0, v0);
  J(8012987C, 801298AC, NOP(80129880));
XL_BLOCK(80129884)
  LBU(80129884, v0, 228, a0);    // current_mode_index
  J(80129888, 801298AC, NOP(8012988C));
XL_BLOCK(80129890)
  LBU(80129890, v0, 232, a0);    // controller_type
  J(80129894, 801298AC, NOP(80129898));
XL_BLOCK(8012989C)
  LHU(8012989C, v0, 230, a0);    // current_mode_id
  J(801298A0, 801298AC, NOP(801298A4));
XL_BLOCK(801298A8)
  MOVE(801298A8, v0, zero);
XL_BLOCK(801298AC)
  LW(801298AC, ra, 24, sp);
  LW(801298B0, s1, 20, sp);
  LW(801298B4, s0, 16, sp);
  JR(801298B8, ra, ADDIU(801298BC, sp, sp, 32));
XL_END
