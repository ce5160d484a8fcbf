// The controller driver's port lookups and the late routine slots.
#include "translated/kit/xl_kit.h"

// Record to port code: 0x10 for the port-0 record, 0x20 for port 1, 0xFF
// for anything else.
XL_GAME_FN(8012BD60, 4, (8012BD70, 2), (8012BD78, 4), (8012BD88, 2), (8012BD90, 2))
XL_BLOCK(8012BD60)
  LUI(8012BD60, v0, 0x801B);
  ADDIU(8012BD64, v0, v0, 0x2E98); // guest_pad_port_records
  BNE(8012BD68, a0, v0, 8012BD78, NOP(8012BD6C));
XL_BLOCK(8012BD70)
  JR(8012BD70, ra, LI(8012BD74, v0, 0x10));
XL_BLOCK(8012BD78)
  LUI(8012BD78, v0, 0x801B);
  ADDIU(8012BD7C, v0, v0, 0x2F88); // guest_pad_port1_record
  BNE(8012BD80, a0, v0, 8012BD90, NOP(8012BD84));
XL_BLOCK(8012BD88)
  JR(8012BD88, ra, LI(8012BD8C, v0, 0x20));
XL_BLOCK(8012BD90)
  JR(8012BD90, ra, LI(8012BD94, v0, 0xFF));
XL_END

// Port code to record: any code with a high nibble names port 1.
XL_GAME_FN(8012BD98, 4, (8012BDA8, 2), (8012BDB0, 2))
XL_BLOCK(8012BD98)
  LUI(8012BD98, v0, 0x801B);
  ANDI(8012BD9C, a0, a0, 0xF0);
  BEQ(8012BDA0, a0, zero, 8012BDB0, ADDIU(8012BDA4, v0, v0, 0x2E98));
XL_BLOCK(8012BDA8)
  JR(8012BDA8, ra, ADDIU(8012BDAC, v0, v0, 240));
XL_BLOCK(8012BDB0)
  JR(8012BDB0, ra, NOP(8012BDB4));
XL_END

// The three slots the configuration layer serves: prepare_exchange,
// request_gate and process_reply.
XL_GAME_FN(8012BDCC, 13)
XL_BLOCK(8012BDCC)
  LUI(8012BDCC, v0, 0x8013);
  ADDIU(8012BDD0, v0, v0, -0x4200); // 0x8012BE00
  LUI(8012BDD4, at, 0x8014);
  SW(8012BDD8, v0, -0x48D4, at);    // PAD_SLOT_PREPARE_EXCHANGE
  LUI(8012BDDC, v0, 0x8013);
  ADDIU(8012BDE0, v0, v0, -0x3DD4); // 0x8012C22C
  LUI(8012BDE4, at, 0x8014);
  SW(8012BDE8, v0, -0x48D0, at);    // PAD_SLOT_REQUEST_GATE
  LUI(8012BDEC, v0, 0x8013);
  ADDIU(8012BDF0, v0, v0, -0x4100); // 0x8012BF00
  LUI(8012BDF4, at, 0x8014);
  JR(8012BDF8, ra, SW(8012BDFC, v0, -0x48CC, at)); // PAD_SLOT_PROCESS_REPLY
XL_END
