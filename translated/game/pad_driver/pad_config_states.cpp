// The configuration sequence of a port: the command each exchange carries,
// the game's view of each reply, failed exchanges and the gate the game's
// requests wait on.
#include "translated/kit/xl_kit.h"

// Before an exchange: queue what config_state calls for. A controller still
// in configuration mode with no type recorded is told to leave it; one in
// configuration mode after the detection gave up is reset first. v0 = 0.
XL_GAME_FN(8012BE00, 10, (8012BE28, 4), (8012BE38, 4), (8012BE48, 5), (8012BE5C, 4), (8012BE6C, 2),
           (8012BE74, 2), (8012BE7C, 2), (8012BE84, 4), (8012BE94, 2), (8012BE9C, 3), (8012BEA8, 2),
           (8012BEB0, 3), (8012BEBC, 5), (8012BED0, 3), (8012BEDC, 2), (8012BEE4, 2), (8012BEEC, 5))
XL_BLOCK(8012BE00)
  ADDIU(8012BE00, sp, sp, -24);
  SW(8012BE04, s0, 16, sp);
  MOVE(8012BE08, s0, a0);
  SW(8012BE0C, ra, 20, sp);
  LW(8012BE10, v0, 60, a0);                // receive_area: the previous reply
  NOP(8012BE14);
  LBU(8012BE18, v1, 0, v0);
  LI(8012BE1C, v0, 0xF3);
  BNE(8012BE20, v1, v0, 8012BE5C, NOP(8012BE24));
XL_BLOCK(8012BE28)
  LBU(8012BE28, v0, 232, s0);              // controller_type
  NOP(8012BE2C);
  BEQ(8012BE30, v0, zero, 8012BEB0, NOP(8012BE34));
XL_BLOCK(8012BE38)
  LBU(8012BE38, v1, 73, s0);               // capability_phase
  LI(8012BE3C, v0, 2);
  BNE(8012BE40, v1, v0, 8012BE5C, NOP(8012BE44));
XL_BLOCK(8012BE48)
  LUI(8012BE48, v0, 0x8014);
  LW(8012BE4C, v0, -0x48E8, v0);           // reset_port_state
  NOP(8012BE50);
  JALR(8012BE54, ra, v0, MOVE(8012BE58, a0, s0));
XL_BLOCK(8012BE5C)
  LBU(8012BE5C, v1, 70, s0);               // config_state
  LI(8012BE60, v0, 1);
  BEQ(8012BE64, v1, v0, 8012BE9C, SLTIU(8012BE68, v0, v1, 2));
XL_BLOCK(8012BE6C)
  BNE(8012BE6C, v0, zero, 8012BEEC, LI(8012BE70, v0, 254));
XL_BLOCK(8012BE74)
  BEQ(8012BE74, v1, v0, 8012BEB0, LI(8012BE78, v0, 255));
XL_BLOCK(8012BE7C)
  BEQ(8012BE7C, v1, v0, 8012BEEC, NOP(8012BE80));
XL_BLOCK(8012BE84) // a step of the running sequence
  LW(8012BE84, v0, 20, s0);                // prepare_handler
  NOP(8012BE88);
  BEQ(8012BE8C, v0, zero, 8012BEE4, NOP(8012BE90));
XL_BLOCK(8012BE94)
  J(8012BE94, 8012BED0, NOP(8012BE98));
XL_BLOCK(8012BE9C) // 0x43 with 1: enter configuration mode
  LI(8012BE9C, a1, 1);
  JAL(8012BEA0, 8012B0B8, MOVE(8012BEA4, a0, s0));
XL_BLOCK(8012BEA8)
  J(8012BEA8, 8012BEEC, NOP(8012BEAC));
XL_BLOCK(8012BEB0) // 0x43 with 0: leave it
  MOVE(8012BEB0, a1, zero);
  JAL(8012BEB4, 8012B0B8, MOVE(8012BEB8, a0, s0));
XL_BLOCK(8012BEBC)
  MOVE(8012BEBC, v0, zero);
  LW(8012BEC0, ra, 20, sp);
  LW(8012BEC4, s0, 16, sp);
  JR(8012BEC8, ra, ADDIU(8012BECC, sp, sp, 24));
XL_BLOCK(8012BED0)
  MOVE(8012BED0, a0, s0);
  JALR(8012BED4, ra, v0, NOP(8012BED8));
XL_BLOCK(8012BEDC)
  J(8012BEDC, 8012BEEC, NOP(8012BEE0));
XL_BLOCK(8012BEE4)
  JAL(8012BEE4, 8012A828, MOVE(8012BEE8, a0, s0));
XL_BLOCK(8012BEEC)
  MOVE(8012BEEC, v0, zero);
  LW(8012BEF0, ra, 20, sp);
  LW(8012BEF4, s0, 16, sp);
  JR(8012BEF8, ra, ADDIU(8012BEFC, sp, sp, 24));
XL_END

// After a good exchange: hand the reply to the game's input buffer (not
// while the controller answers in configuration mode), reset the port on a
// lost or changed controller, and advance the sequence by one step.
XL_GAME_FN(8012BF00, 14, (8012BF38, 2), (8012BF40, 11), (8012BF6C, 11), (8012BF98, 6), (8012BFB0, 4),
           (8012BFC0, 4), (8012BFD0, 4), (8012BFE0, 2), (8012BFE8, 2), (8012BFF0, 4), (8012C000, 4),
           (8012C010, 4), (8012C020, 5), (8012C034, 5), (8012C048, 4), (8012C058, 6), (8012C070, 5),
           (8012C084, 4), (8012C094, 4), (8012C0A4, 4), (8012C0B4, 8), (8012C0D4, 2), (8012C0DC, 4),
           (8012C0EC, 3), (8012C0F8, 3), (8012C104, 4), (8012C114, 2), (8012C11C, 2), (8012C124, 2),
           (8012C12C, 4), (8012C13C, 5))
XL_BLOCK(8012BF00)
  ADDIU(8012BF00, sp, sp, -32);
  SW(8012BF04, s0, 16, sp);
  MOVE(8012BF08, s0, a0);
  SW(8012BF0C, ra, 24, sp);
  SW(8012BF10, s1, 20, sp);
  LW(8012BF14, v0, 60, a0);                // receive_area
  LBU(8012BF18, s1, 232, a0);              // the old controller_type
  LBU(8012BF1C, v1, 0, v0);
  NOP(8012BF20);
  SRL(8012BF24, v1, v1, 4);
  SB(8012BF28, v1, 232, s0);
  LI(8012BF2C, v0, 15);
  BNE(8012BF30, v1, v0, 8012BF40, NOP(8012BF34));
XL_BLOCK(8012BF38)
  J(8012BF38, 8012BF98, SB(8012BF3C, s1, 232, s0)); // configuration mode: keep the type
XL_BLOCK(8012BF40) // status 0, the ID, then the data bytes
  LW(8012BF40, v1, 48, s0);                // input_buffer
  LW(8012BF44, v0, 60, s0);
  SB(8012BF48, zero, 0, v1);
  LBU(8012BF4C, v0, 0, v0);
  NOP(8012BF50);
  SB(8012BF54, v0, 1, v1);
  LBU(8012BF58, v0, 68, s0);               // receive_index
  NOP(8012BF5C);
  SLTIU(8012BF60, v0, v0, 3);
  BNE(8012BF64, v0, zero, 8012BF98, LI(8012BF68, a1, 2));
XL_BLOCK(8012BF6C)
  LW(8012BF6C, v0, 60, s0);
  LW(8012BF70, v1, 48, s0);
  ADDU(8012BF74, v0, v0, a1);
  LBU(8012BF78, a0, 0, v0);
  ADDU(8012BF7C, v1, v1, a1);
  SB(8012BF80, a0, 0, v1);
  LBU(8012BF84, v0, 68, s0);
  ADDIU(8012BF88, a1, a1, 1);
  SLT(8012BF8C, v0, a1, v0);
  BNE(8012BF90, v0, zero, 8012BF6C, NOP(8012BF94));
XL_BLOCK(8012BF98) // a zero second byte: the controller went away
  LW(8012BF98, v0, 60, s0);
  NOP(8012BF9C);
  LBU(8012BFA0, v0, 1, v0);
  NOP(8012BFA4);
  BNE(8012BFA8, v0, zero, 8012BFE0, LI(8012BFAC, v1, 1));
XL_BLOCK(8012BFB0)
  LBU(8012BFB0, v0, 70, s0);
  NOP(8012BFB4);
  BNE(8012BFB8, v0, v1, 8012BFD0, NOP(8012BFBC));
XL_BLOCK(8012BFC0)
  LW(8012BFC0, v0, 20, s0);                // prepare_handler
  NOP(8012BFC4);
  BEQ(8012BFC8, v0, zero, 8012BFE0, NOP(8012BFCC));
XL_BLOCK(8012BFD0)
  LBU(8012BFD0, v0, 80, s0);               // exchange_hold
  NOP(8012BFD4);
  BEQ(8012BFD8, v0, zero, 8012C020, NOP(8012BFDC));
XL_BLOCK(8012BFE0) // a changed type on a configured, quiet port
  JAL(8012BFE0, 8012C22C, MOVE(8012BFE4, a0, s0));
XL_BLOCK(8012BFE8)
  BNE(8012BFE8, v0, zero, 8012C034, NOP(8012BFEC));
XL_BLOCK(8012BFF0)
  LBU(8012BFF0, v0, 55, s0);               // previous_command
  NOP(8012BFF4);
  BNE(8012BFF8, v0, zero, 8012C034, NOP(8012BFFC));
XL_BLOCK(8012C000)
  LBU(8012C000, v0, 74, s0);               // retry_count
  NOP(8012C004);
  BNE(8012C008, v0, zero, 8012C034, NOP(8012C00C));
XL_BLOCK(8012C010)
  LBU(8012C010, v0, 232, s0);
  NOP(8012C014);
  BEQ(8012C018, v0, s1, 8012C034, NOP(8012C01C));
XL_BLOCK(8012C020)
  LUI(8012C020, v0, 0x8014);
  LW(8012C024, v0, -0x48E8, v0);           // reset_port_state
  NOP(8012C028);
  JALR(8012C02C, ra, v0, MOVE(8012C030, a0, s0));
XL_BLOCK(8012C034)
  SB(8012C034, zero, 74, s0);
  LBU(8012C038, v1, 70, s0);
  LI(8012C03C, v0, 255);
  BEQ(8012C040, v1, v0, 8012C13C, ADDIU(8012C044, v0, v1, -2));
XL_BLOCK(8012C048)
  ANDI(8012C048, v0, v0, 0xFF);
  SLTIU(8012C04C, v0, v0, 252);
  BEQ(8012C050, v0, zero, 8012C084, NOP(8012C054));
XL_BLOCK(8012C058)
  LW(8012C058, v0, 60, s0);                // mid-sequence and out of configuration mode
  NOP(8012C05C);
  LBU(8012C060, v1, 0, v0);
  LI(8012C064, v0, 0xF3);
  BEQ(8012C068, v1, v0, 8012C084, NOP(8012C06C));
XL_BLOCK(8012C070)
  LUI(8012C070, v0, 0x8014);
  LW(8012C074, v0, -0x48E8, v0);
  NOP(8012C078);
  JALR(8012C07C, ra, v0, MOVE(8012C080, a0, s0));
XL_BLOCK(8012C084) // only a reply that carried a command moves a started sequence on
  LBU(8012C084, v1, 70, s0);
  NOP(8012C088);
  BEQ(8012C08C, v1, zero, 8012C0A4, NOP(8012C090));
XL_BLOCK(8012C094)
  LBU(8012C094, v0, 54, s0);               // queued_command
  NOP(8012C098);
  BEQ(8012C09C, v0, zero, 8012C13C, NOP(8012C0A0));
XL_BLOCK(8012C0A4)
  LBU(8012C0A4, v1, 70, s0);
  LI(8012C0A8, v0, 1);
  BNE(8012C0AC, v1, v0, 8012C0D4, NOP(8012C0B0));
XL_BLOCK(8012C0B4)
  SB(8012C0B4, zero, 71, s0);              // step_index
  LI(8012C0B8, v0, 2);
  SB(8012C0BC, v0, 70, s0);
  LW(8012C0C0, ra, 24, sp);
  LW(8012C0C4, s1, 20, sp);
  LW(8012C0C8, s0, 16, sp);
  JR(8012C0CC, ra, ADDIU(8012C0D0, sp, sp, 32));
XL_BLOCK(8012C0D4)
  BNE(8012C0D4, v1, zero, 8012C0EC, LI(8012C0D8, v0, 1));
XL_BLOCK(8012C0DC)
  SB(8012C0DC, v0, 73, s0);                // capability_phase: detection running
  SB(8012C0E0, v0, 70, s0);
  J(8012C0E4, 8012C13C, NOP(8012C0E8));
XL_BLOCK(8012C0EC)
  LI(8012C0EC, v0, 254);
  BNE(8012C0F0, v1, v0, 8012C104, NOP(8012C0F4));
XL_BLOCK(8012C0F8)
  LI(8012C0F8, v0, 255);
  J(8012C0FC, 8012C13C, SB(8012C100, v0, 70, s0));
XL_BLOCK(8012C104) // a step: the handler's result moves the state
  LW(8012C104, v0, 24, s0);                // response_handler
  NOP(8012C108);
  BEQ(8012C10C, v0, zero, 8012C124, NOP(8012C110));
XL_BLOCK(8012C114)
  JALR(8012C114, ra, v0, MOVE(8012C118, a0, s0));
XL_BLOCK(8012C11C)
  J(8012C11C, 8012C12C, NOP(8012C120));
XL_BLOCK(8012C124)
  JAL(8012C124, 8012A8AC, MOVE(8012C128, a0, s0));
XL_BLOCK(8012C12C)
  LBU(8012C12C, v1, 70, s0);
  NOP(8012C130);
  ADDU(8012C134, v0, v1, v0);
  SB(8012C138, v0, 70, s0);
XL_BLOCK(8012C13C)
  LW(8012C13C, ra, 24, sp);
  LW(8012C140, s1, 20, sp);
  LW(8012C144, s0, 16, sp);
  JR(8012C148, ra, ADDIU(8012C14C, sp, sp, 32));
XL_END

// A failed exchange: count it, retry, and in the end give the detection up
// (state 1) or tell the game that no controller answered.
XL_GAME_FN(8012C150, 9, (8012C174, 3), (8012C180, 5), (8012C194, 5), (8012C1A8, 2), (8012C1B0, 5),
           (8012C1C4, 4), (8012C1D4, 5), (8012C1E8, 6), (8012C200, 7), (8012C21C, 4))
XL_BLOCK(8012C150)
  ADDIU(8012C150, sp, sp, -24);
  SW(8012C154, s0, 16, sp);
  MOVE(8012C158, s0, a0);
  SW(8012C15C, ra, 20, sp);
  LW(8012C160, v0, 76, a0);                // failure_count
  LBU(8012C164, v1, 70, a0);               // config_state
  ADDIU(8012C168, v0, v0, 1);
  BEQ(8012C16C, v1, zero, 8012C1E8, SW(8012C170, v0, 76, a0));
XL_BLOCK(8012C174)
  LI(8012C174, v0, 1);
  BNE(8012C178, v1, v0, 8012C1B0, NOP(8012C17C));
XL_BLOCK(8012C180)
  LBU(8012C180, v0, 74, s0);               // retry_count
  NOP(8012C184);
  SLTIU(8012C188, v1, v0, 2);
  BNE(8012C18C, v1, zero, 8012C1A8, ADDIU(8012C190, v0, v0, 1));
XL_BLOCK(8012C194) // the detection ends with no mode known
  LI(8012C194, v0, 2);
  SB(8012C198, v0, 73, s0);
  LI(8012C19C, v0, 255);
  J(8012C1A0, 8012C21C, SB(8012C1A4, v0, 70, s0));
XL_BLOCK(8012C1A8)
  J(8012C1A8, 8012C21C, SB(8012C1AC, v0, 74, s0));
XL_BLOCK(8012C1B0)
  LBU(8012C1B0, v0, 74, s0);
  NOP(8012C1B4);
  SLTIU(8012C1B8, v1, v0, 4);
  BNE(8012C1BC, v1, zero, 8012C1A8, ADDIU(8012C1C0, v0, v0, 1));
XL_BLOCK(8012C1C4)
  LBU(8012C1C4, v0, 73, s0);
  NOP(8012C1C8);
  BEQ(8012C1CC, v0, zero, 8012C1E8, NOP(8012C1D0));
XL_BLOCK(8012C1D4)
  LUI(8012C1D4, v0, 0x8014);
  LW(8012C1D8, v0, -0x48E8, v0);           // reset_port_state
  NOP(8012C1DC);
  JALR(8012C1E0, ra, v0, MOVE(8012C1E4, a0, s0));
XL_BLOCK(8012C1E8) // no controller: status 0xFF, ID 0, no type
  LW(8012C1E8, v0, 60, s0);
  NOP(8012C1EC);
  LBU(8012C1F0, v1, 0, v0);
  LI(8012C1F4, v0, 0xF3);
  BEQ(8012C1F8, v1, v0, 8012C21C, NOP(8012C1FC));
XL_BLOCK(8012C200)
  LW(8012C200, v0, 48, s0);
  LI(8012C204, v1, 0xFF);
  SB(8012C208, v1, 0, v0);
  LW(8012C20C, v0, 48, s0);
  NOP(8012C210);
  SB(8012C214, zero, 1, v0);
  SB(8012C218, zero, 232, s0);
XL_BLOCK(8012C21C)
  LW(8012C21C, ra, 20, sp);
  LW(8012C220, s0, 16, sp);
  JR(8012C224, ra, ADDIU(8012C228, sp, sp, 24));
XL_END

// 0 when a request may start: the mode is known and the sequence finished.
XL_GAME_FN(8012C22C, 4, (8012C23C, 4), (8012C24C, 1), (8012C250, 2))
XL_BLOCK(8012C22C)
  LHU(8012C22C, v0, 230, a0);              // current_mode_id
  NOP(8012C230);
  BEQ(8012C234, v0, zero, 8012C24C, LI(8012C238, v1, 255));
XL_BLOCK(8012C23C)
  LBU(8012C23C, v0, 70, a0);
  NOP(8012C240);
  BEQ(8012C244, v0, v1, 8012C250, MOVE(8012C248, v0, zero));
XL_BLOCK(8012C24C)
  LI(8012C24C, v0, 1);
XL_BLOCK(8012C250)
  JR(8012C250, ra, NOP(8012C254));
XL_END
