// The driver set-up and the reset of what a port has learnt of its
// controller.
#include "translated/kit/xl_kit.h"

// a0, a1: the game's input buffers. Polling stays off while the routine
// table, both records and the handler record are filled; v0 = 1.
XL_GAME_FN(8012B75C, 12, (8012B78C, 35), (8012B818, 8), (8012B838, 22), (8012B890, 2), (8012B898, 9))
XL_BLOCK(8012B75C)
  ADDIU(8012B75C, sp, sp, -32);
  SW(8012B760, s0, 16, sp);
  MOVE(8012B764, s0, a0);
  SW(8012B768, s1, 20, sp);
  MOVE(8012B76C, s1, a1);
  SW(8012B770, ra, 28, sp);
  SW(8012B774, s2, 24, sp);
  LUI(8012B778, at, 0x8014);
  SW(8012B77C, zero, -0x48B4, at);        // guest_pad_polling_enabled
  LUI(8012B780, at, 0x8014);
  JAL(8012B784, 8012BDCC, SW(8012B788, zero, -0x48A0, at)); // guest_pad_multitap_mode
XL_BLOCK(8012B78C) // the routine slots
  LUI(8012B78C, v0, 0x8013);
  ADDIU(8012B790, v0, v0, -0x46DC);
  LUI(8012B794, at, 0x8014);
  SW(8012B798, v0, -0x48EC, at);          // end_port
  LUI(8012B79C, v0, 0x8013);
  ADDIU(8012B7A0, v0, v0, -0x4744);
  LUI(8012B7A4, at, 0x8014);
  SW(8012B7A8, v0, -0x48E8, at);          // reset_port_state
  LUI(8012B7AC, v0, 0x8013);
  ADDIU(8012B7B0, v0, v0, -0x45D8);
  LUI(8012B7B4, at, 0x8014);
  SW(8012B7B8, v0, -0x48E4, at);          // next_send_byte
  LUI(8012B7BC, v0, 0x8013);
  ADDIU(8012B7C0, v0, v0, -0x451C);
  LUI(8012B7C4, at, 0x8014);
  SW(8012B7C8, v0, -0x48E0, at);          // enable_outputs
  LUI(8012B7CC, v0, 0x8013);
  ADDIU(8012B7D0, v0, v0, -0x42A0);
  LUI(8012B7D4, at, 0x8014);
  SW(8012B7D8, v0, -0x48DC, at);          // record_to_port
  LUI(8012B7DC, v0, 0x8013);
  ADDIU(8012B7E0, v0, v0, -0x4268);
  LUI(8012B7E4, at, 0x8014);
  SW(8012B7E8, v0, -0x48D8, at);          // port_to_record
  LUI(8012B7EC, s2, 0x801B);
  ADDIU(8012B7F0, s2, s2, 0x2E98);
  LUI(8012B7F4, at, 0x8014);
  SW(8012B7F8, s2, -0x48B8, at);          // guest_pad_records
  LUI(8012B7FC, v0, 0x8013);
  ADDIU(8012B800, v0, v0, -0x45E8);
  LUI(8012B804, at, 0x8014);
  SW(8012B808, v0, -0x48C8, at);          // finish_command
  LI(8012B80C, a1, 480);
  JAL(8012B810, 8012BDBC, MOVE(8012B814, a0, s2)); // both records cleared
XL_BLOCK(8012B818)
  SW(8012B818, s0, 48, s2);               // input_buffer of port 0
  SW(8012B81C, s1, 288, s2);              // and of port 1
  LUI(8012B820, a0, 0x801B);
  ADDIU(8012B824, a0, a0, 0x2E08);        // guest_pad_receive_areas
  LUI(8012B828, a1, 0x801B);
  ADDIU(8012B82C, a1, a1, 0x2E50);        // guest_pad_send_logs
  LI(8012B830, a2, 0xFF);
  MOVE(8012B834, v1, zero);
XL_BLOCK(8012B838) // one port a turn
  SW(8012B838, zero, 12, s2);             // sub_records
  SW(8012B83C, s2, 16, s2);               // primary_record
  LW(8012B840, v0, 48, s2);
  NOP(8012B844);
  SB(8012B848, a2, 0, v0);
  LW(8012B84C, v0, 48, s2);
  NOP(8012B850);
  SB(8012B854, zero, 1, v0);
  SW(8012B858, a0, 60, s2);               // receive_area
  SW(8012B85C, a1, 64, s2);               // send_log
  SB(8012B860, a2, 93, s2);               // actuator_map
  SB(8012B864, a2, 94, s2);
  SB(8012B868, a2, 95, s2);
  SB(8012B86C, a2, 96, s2);
  SB(8012B870, a2, 97, s2);
  SB(8012B874, a2, 98, s2);
  ADDIU(8012B878, a0, a0, 35);
  ADDIU(8012B87C, s2, s2, 240);
  ADDIU(8012B880, v1, v1, 1);
  SLTI(8012B884, v0, v1, 2);
  BNE(8012B888, v0, zero, 8012B838, ADDIU(8012B88C, a1, a1, 35));
XL_BLOCK(8012B890)
  JAL(8012B890, 80129C24, NOP(8012B894));
XL_BLOCK(8012B898)
  LI(8012B898, v0, 1);
  LUI(8012B89C, at, 0x8014);
  SW(8012B8A0, v0, -0x48B4, at);          // guest_pad_polling_enabled
  LW(8012B8A4, ra, 28, sp);
  LW(8012B8A8, s2, 24, sp);
  LW(8012B8AC, s1, 20, sp);
  LW(8012B8B0, s0, 16, sp);
  JR(8012B8B4, ra, ADDIU(8012B8B8, sp, sp, 32));
XL_END

// a0: the record. A port of which nothing is known is left alone; else its
// configuration, modes and tables are forgotten and its actuators unmapped.
XL_GAME_FN(8012B8BC, 4, (8012B8CC, 2), (8012B8D4, 20))
XL_BLOCK(8012B8BC)
  LBU(8012B8BC, v0, 73, a0);              // capability_phase
  NOP(8012B8C0);
  BNE(8012B8C4, v0, zero, 8012B8D4, NOP(8012B8C8));
XL_BLOCK(8012B8CC)
  JR(8012B8CC, ra, NOP(8012B8D0));
XL_BLOCK(8012B8D4)
  LI(8012B8D4, v0, 0xFF);
  SB(8012B8D8, zero, 73, a0);
  SB(8012B8DC, zero, 70, a0);             // config_state
  SH(8012B8E0, zero, 230, a0);            // current_mode_id
  SW(8012B8E4, zero, 20, a0);             // prepare_handler
  SW(8012B8E8, zero, 24, a0);             // response_handler
  SB(8012B8EC, zero, 227, a0);            // mode_count
  SB(8012B8F0, zero, 228, a0);            // current_mode_index
  SB(8012B8F4, zero, 233, a0);            // actuator_count
  SB(8012B8F8, zero, 234, a0);            // list_count
  SW(8012B8FC, zero, 0, a0);              // mode_table
  SW(8012B900, zero, 4, a0);              // actuator_table
  SW(8012B904, zero, 8, a0);              // list_table
  SB(8012B908, v0, 93, a0);               // actuator_map
  SB(8012B90C, v0, 94, a0);
  SB(8012B910, v0, 95, a0);
  SB(8012B914, v0, 96, a0);
  SB(8012B918, v0, 97, a0);
  JR(8012B91C, ra, SB(8012B920, v0, 98, a0));
XL_END
