// Steps 0 to 3 of a port's frame: the address byte, the command byte, the
// third byte with the ID check and the first data byte with the marker
// check.
#include "translated/kit/xl_kit.h"

// Step 0: the configuration layer queues its command, area byte 0 is
// cleared and the address byte goes out.
XL_GAME_FN(8012B16C, 7, (8012B188, 7), (8012B1A4, 4))
XL_BLOCK(8012B16C)
  ADDIU(8012B16C, sp, sp, -24);
  LUI(8012B170, v0, 0x8014);
  LW(8012B174, v0, -0x48D4, v0);          // prepare_exchange
  SW(8012B178, s0, 16, sp);
  SW(8012B17C, ra, 20, sp);
  JALR(8012B180, ra, v0, MOVE(8012B184, s0, a0));
XL_BLOCK(8012B188)
  LUI(8012B188, at, 0x8014);
  SW(8012B18C, v0, -0x486C, at);          // guest_pad_sub_prepare
  LW(8012B190, v1, 60, s0);               // receive_area
  MOVE(8012B194, a0, s0);
  SB(8012B198, zero, 0, v1);
  JAL(8012B19C, 8012A344, LI(8012B1A0, a1, -2));
XL_BLOCK(8012B1A4)
  LW(8012B1A4, ra, 20, sp);
  LW(8012B1A8, s0, 16, sp);
  JR(8012B1AC, ra, ADDIU(8012B1B0, sp, sp, 24));
XL_END

// Step 1: the scan hooks on the first scanned port when enabled, the
// sub-records' preparation when step 0 asked for it, then the queued
// command or the read 0x42.
XL_GAME_FN(8012B1B4, 10, (8012B1DC, 5), (8012B1F0, 4), (8012B200, 5), (8012B214, 5), (8012B228, 6),
           (8012B240, 6), (8012B258, 4), (8012B268, 2), (8012B270, 3), (8012B27C, 4))
XL_BLOCK(8012B1B4)
  ADDIU(8012B1B4, sp, sp, -24);
  SW(8012B1B8, s0, 16, sp);
  MOVE(8012B1BC, s0, a0);
  LUI(8012B1C0, v0, 0x8014);
  LW(8012B1C4, v0, -0x48AC, v0);          // guest_pad_current_port
  LUI(8012B1C8, v1, 0x8014);
  LW(8012B1CC, v1, -0x489C, v1);          // guest_pad_first_port
  SW(8012B1D0, ra, 20, sp);
  BNE(8012B1D4, v0, v1, 8012B214, NOP(8012B1D8));
XL_BLOCK(8012B1DC)
  LUI(8012B1DC, v0, 0x8014);
  LW(8012B1E0, v0, -0x48B0, v0);          // guest_pad_scan_hooks_enabled
  NOP(8012B1E4);
  BEQ(8012B1E8, v0, zero, 8012B214, LUI(8012B1EC, v0, 0x8014));
XL_BLOCK(8012B1F0)
  LW(8012B1F0, v0, -0x48BC, v0);          // scan_hook_first
  MOVE(8012B1F4, a0, s0);
  JALR(8012B1F8, ra, v0, NOP(8012B1FC));
XL_BLOCK(8012B200)
  LUI(8012B200, v0, 0x8014);
  LW(8012B204, v0, -0x48C0, v0);          // scan_hook_second
  NOP(8012B208);
  JALR(8012B20C, ra, v0, NOP(8012B210));
XL_BLOCK(8012B214)
  LUI(8012B214, v0, 0x8014);
  LW(8012B218, v0, -0x486C, v0);          // guest_pad_sub_prepare
  NOP(8012B21C);
  BEQ(8012B220, v0, zero, 8012B258, NOP(8012B224));
XL_BLOCK(8012B228) // sub-records 0 and 1
  LUI(8012B228, v0, 0x8014);
  LW(8012B22C, v0, -0x48D4, v0);          // prepare_exchange
  LW(8012B230, a0, 12, s0);               // sub_records
  NOP(8012B234);
  JALR(8012B238, ra, v0, NOP(8012B23C));
XL_BLOCK(8012B240)
  LUI(8012B240, v0, 0x8014);
  LW(8012B244, v0, -0x48D4, v0);
  LW(8012B248, a0, 12, s0);
  NOP(8012B24C);
  JALR(8012B250, ra, v0, ADDIU(8012B254, a0, a0, 240));
XL_BLOCK(8012B258)
  LBU(8012B258, a1, 54, s0);              // queued_command
  NOP(8012B25C);
  BNE(8012B260, a1, zero, 8012B270, NOP(8012B264));
XL_BLOCK(8012B268)
  J(8012B268, 8012B270, LI(8012B26C, a1, 0x42));
XL_BLOCK(8012B270)
  MOVE(8012B270, a0, s0);
  JAL(8012B274, 8012A51C, ANDI(8012B278, a1, a1, 0xFF));
XL_BLOCK(8012B27C)
  LW(8012B27C, ra, 20, sp);
  LW(8012B280, s0, 16, sp);
  JR(8012B284, ra, ADDIU(8012B288, sp, sp, 24));
XL_END

// Step 2: 0 after a command, else the multi-port byte; the reply is the ID
// byte: no type gives -9, else its low nibble sets the data bytes (0: 32).
XL_GAME_FN(8012B28C, 8, (8012B2AC, 5), (8012B2C0, 6), (8012B2D8, 4), (8012B2E8, 2), (8012B2F0, 2),
           (8012B2F8, 2), (8012B300, 3), (8012B30C, 5), (8012B320, 4), (8012B330, 2), (8012B338, 1),
           (8012B33C, 4))
XL_BLOCK(8012B28C)
  ADDIU(8012B28C, sp, sp, -24);
  SW(8012B290, s0, 16, sp);
  MOVE(8012B294, s0, a0);
  LUI(8012B298, v0, 0x8014);
  LW(8012B29C, v0, -0x486C, v0);          // guest_pad_sub_prepare
  SW(8012B2A0, ra, 20, sp);
  BEQ(8012B2A4, v0, zero, 8012B2D8, NOP(8012B2A8));
XL_BLOCK(8012B2AC) // sub-records 2 and 3
  LUI(8012B2AC, v0, 0x8014);
  LW(8012B2B0, v0, -0x48D4, v0);          // prepare_exchange
  LW(8012B2B4, a0, 12, s0);               // sub_records
  JALR(8012B2B8, ra, v0, ADDIU(8012B2BC, a0, a0, 480));
XL_BLOCK(8012B2C0)
  LUI(8012B2C0, v0, 0x8014);
  LW(8012B2C4, v0, -0x48D4, v0);
  LW(8012B2C8, a0, 12, s0);
  NOP(8012B2CC);
  JALR(8012B2D0, ra, v0, ADDIU(8012B2D4, a0, a0, 720));
XL_BLOCK(8012B2D8)
  LBU(8012B2D8, v0, 54, s0);              // queued_command
  MOVE(8012B2DC, a1, zero);
  BNE(8012B2E0, v0, zero, 8012B2F0, MOVE(8012B2E4, a0, s0));
XL_BLOCK(8012B2E8)
  LUI(8012B2E8, a1, 0x8014);
  LW(8012B2EC, a1, -0x48A0, a1);          // guest_pad_multitap_mode
XL_BLOCK(8012B2F0)
  JAL(8012B2F0, 8012A51C, ANDI(8012B2F4, a1, a1, 0xFF));
XL_BLOCK(8012B2F8)
  BLTZ(8012B2F8, v0, 8012B33C, NOP(8012B2FC));
XL_BLOCK(8012B300)
  ANDI(8012B300, v1, v0, 0xF0);
  BNE(8012B304, v1, zero, 8012B320, ANDI(8012B308, v0, v0, 0x0F));
XL_BLOCK(8012B30C) // no type: no frame
  LW(8012B30C, ra, 20, sp);
  LW(8012B310, s0, 16, sp);
  LI(8012B314, v0, -9);
  JR(8012B318, ra, ADDIU(8012B31C, sp, sp, 24));
XL_BLOCK(8012B320)
  SLL(8012B320, v0, v0, 1);
  LUI(8012B324, at, 0x8014);
  BNE(8012B328, v0, zero, 8012B338, SW(8012B32C, v0, -0x4874, at)); // guest_pad_bytes_left
XL_BLOCK(8012B330)
  LI(8012B330, v0, 32);
  SW(8012B334, v0, -0x4874, at);
XL_BLOCK(8012B338)
  MOVE(8012B338, v0, zero);
XL_BLOCK(8012B33C)
  LW(8012B33C, ra, 20, sp);
  LW(8012B340, s0, 16, sp);
  JR(8012B344, ra, ADDIU(8012B348, sp, sp, 24));
XL_END

// Step 3: the first data byte, chosen with the multi-port flag (an
// adapter's read); the reply must be the marker 0x5A or 0, else -9.
XL_GAME_FN(8012B34C, 11, (8012B378, 3), (8012B384, 5), (8012B398, 3), (8012B3A4, 3), (8012B3B0, 2),
           (8012B3B8, 2), (8012B3C0, 2), (8012B3C8, 4))
XL_BLOCK(8012B34C)
  ADDIU(8012B34C, sp, sp, -24);
  SW(8012B350, s0, 16, sp);
  MOVE(8012B354, s0, a0);
  SW(8012B358, ra, 20, sp);
  LW(8012B35C, v0, 60, s0);               // receive_area
  MOVE(8012B360, a1, zero);
  LBU(8012B364, v0, 0, v0);               // the ID byte
  LI(8012B368, v1, 8);
  SRL(8012B36C, v0, v0, 4);
  BNE(8012B370, v0, v1, 8012B384, NOP(8012B374));
XL_BLOCK(8012B378)
  LBU(8012B378, v0, 54, s0);              // queued_command
  NOP(8012B37C);
  SLTIU(8012B380, a1, v0, 1);
XL_BLOCK(8012B384)
  LUI(8012B384, v0, 0x8014);
  LW(8012B388, v0, -0x48E4, v0);          // next_send_byte
  MOVE(8012B38C, a0, s0);
  JALR(8012B390, ra, v0, NOP(8012B394));
XL_BLOCK(8012B398)
  MOVE(8012B398, a0, s0);
  JAL(8012B39C, 8012A51C, ANDI(8012B3A0, a1, v0, 0xFF));
XL_BLOCK(8012B3A4)
  LI(8012B3A4, v1, 0x5A);
  BEQ(8012B3A8, v0, v1, 8012B3C8, NOP(8012B3AC));
XL_BLOCK(8012B3B0)
  BEQ(8012B3B0, v0, zero, 8012B3C8, NOP(8012B3B4));
XL_BLOCK(8012B3B8)
  BLTZ(8012B3B8, v0, 8012B3C8, NOP(8012B3BC));
XL_BLOCK(8012B3C0)
  J(8012B3C0, 8012B3C8, LI(8012B3C4, v0, -9));
XL_BLOCK(8012B3C8)
  LW(8012B3C8, ra, 20, sp);
  LW(8012B3CC, s0, 16, sp);
  JR(8012B3D0, ra, ADDIU(8012B3D4, sp, sp, 24));
XL_END
