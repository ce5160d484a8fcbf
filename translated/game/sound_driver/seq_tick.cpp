// The sequencer's frame: the voice service under the busy flag, then each
// open slot's records, their flag bits handed to the steps in a fixed order.
#include "translated/game/sound_driver/guest_game_sound_driver.h"
#include "translated/kit/xl_kit.h"

// No arguments; nothing when the busy flag is 1.
XL_GAME_FN(800FE1FC, 6, (800FE214, 13), (800FE248, 5), (800FE25C, 7), (800FE278, 5), (800FE28C, 1),
           (800FE290, 15), (800FE2CC, 2), (800FE2D4, 8), (800FE2F4, 2), (800FE2FC, 8), (800FE31C, 2),
           (800FE324, 8), (800FE344, 2), (800FE34C, 8), (800FE36C, 2), (800FE374, 8), (800FE394, 2),
           (800FE39C, 8), (800FE3BC, 2), (800FE3C4, 8), (800FE3E4, 2), (800FE3EC, 4), (800FE3FC, 7),
           (800FE418, 7), (800FE434, 12), (800FE464, 2))
XL_BLOCK(800FE1FC)
  LUI(800FE1FC, v1, 0x801B);
  LW(800FE200, v1, -0x6BC4, v1); // guest_sound_lock: the sequencer's busy flag
  ADDIU(800FE204, sp, sp, -56);
  LI(800FE208, v0, 1);
  // The delay slot stores ra even when the branch is taken. That path makes no call and has saved
  // no other register, so the exit only has to pop the frame.
  BEQ(800FE20C, v1, v0, 800FE464, SW(800FE210, ra, 52, sp));
XL_BLOCK(800FE214)
  SW(800FE214, s0, 16, sp);
  SW(800FE218, s1, 20, sp);
  SW(800FE21C, s2, 24, sp);
  SW(800FE220, s3, 28, sp);
  SW(800FE224, s4, 32, sp);
  SW(800FE228, s5, 36, sp);
  SW(800FE22C, s6, 40, sp);
  SW(800FE230, s7, 44, sp);
  SW(800FE234, fp, 48, sp);
  LUI(800FE238, at, 0x801B);
  // v0 still holds the 1 from the test. The flag goes up before the first call, so a tick entered
  // while this one runs returns at once.
  SW(800FE23C, v0, -0x6BC4, at);
  JAL(800FE240, 80102A9C, NOP(800FE244)); // the voice service
XL_BLOCK(800FE248)
  LUI(800FE248, v0, 0x801B);
  LH(800FE24C, v0, -0x6338, v0); // guest_sequence_slot_count
  NOP(800FE250);
  // With no slots the branch goes to the common end, which still lowers the flag and restores the
  // registers.
  BLEZ(800FE254, v0, 800FE434, MOVE(800FE258, s5, zero));
XL_BLOCK(800FE25C) // slot s5: open in the mask?
  LUI(800FE25C, v0, 0x801B);
  LW(800FE260, v0, -0x6BC0, v0); // guest_open_slot_mask
  LI(800FE264, v1, 1);
  // Slot 3 tests mask bit 0x8.
  SLLV(800FE268, v1, v1, s5);
  AND(800FE26C, v0, v0, v1);
  BEQ(800FE270, v0, zero, 800FE418, SLL(800FE274, s7, s5, 2));
XL_BLOCK(800FE278)
  LUI(800FE278, v0, 0x801B);
  LH(800FE27C, v0, -0x6336, v0); // guest_sequences_per_slot
  LUI(800FE280, fp, 0x801B);
  // fp is set in the delay slot and holds for every record of the slot. The record base is
  // reloaded through it after each call, while s2 keeps only the offset.
  BLEZ(800FE284, v0, 800FE418, ADDU(800FE288, fp, fp, s7)); // the slot's table word
XL_BLOCK(800FE28C)
  MOVE(800FE28C, s4, zero);
XL_BLOCK(800FE290) // record s4: its offset, then the playing bit
  SLL(800FE290, v0, s4, 16);
  SRA(800FE294, s3, v0, 16);
  SLL(800FE298, v0, s3, 1);
  ADDU(800FE29C, v0, v0, s3);
  SLL(800FE2A0, v0, v0, 2);
  SUBU(800FE2A4, v0, v0, s3);
  SLL(800FE2A8, s2, v0, 4); // index x 176
  LW(800FE2AC, v0, -0x6BB8, fp);
  SLL(800FE2B0, s6, s5, 16);
  ADDU(800FE2B4, v0, v0, s2);
  LW(800FE2B8, v0, 152, v0);
  SRA(800FE2BC, s6, s6, 16);
  ANDI(800FE2C0, v0, v0, 0x1);
  // A record that is not playing skips the time step and the ramps, but its pause, resume and stop
  // requests are still served.
  BEQ(800FE2C4, v0, zero, 800FE374, MOVE(800FE2C8, a0, s6));
XL_BLOCK(800FE2CC)
  JAL(800FE2CC, 800FE71C, MOVE(800FE2D0, a1, s3)); // the time step
XL_BLOCK(800FE2D4)
  LW(800FE2D4, v0, -0x6BB8, fp);
  NOP(800FE2D8);
  ADDU(800FE2DC, v0, v0, s2);
  LW(800FE2E0, v0, 152, v0);
  NOP(800FE2E4);
  ANDI(800FE2E8, v0, v0, 0x10);
  BEQ(800FE2EC, v0, zero, 800FE2FC, MOVE(800FE2F0, a0, s6));
XL_BLOCK(800FE2F4)
  JAL(800FE2F4, 800FE46C, MOVE(800FE2F8, a1, s3)); // the volume ramp
XL_BLOCK(800FE2FC)
  LW(800FE2FC, v0, -0x6BB8, fp);
  NOP(800FE300);
  ADDU(800FE304, v0, v0, s2);
  LW(800FE308, v0, 152, v0);
  NOP(800FE30C);
  // Bit 5 leads to the same routine as bit 4. When the ramp ends in the first call it clears both
  // bits and this call is skipped; if both stay set, the ramp advances two steps in the frame.
  ANDI(800FE310, v0, v0, 0x20);
  BEQ(800FE314, v0, zero, 800FE324, MOVE(800FE318, a0, s6));
XL_BLOCK(800FE31C)
  JAL(800FE31C, 800FE46C, MOVE(800FE320, a1, s3));
XL_BLOCK(800FE324)
  LW(800FE324, v0, -0x6BB8, fp);
  NOP(800FE328);
  ADDU(800FE32C, v0, v0, s2);
  LW(800FE330, v0, 152, v0);
  NOP(800FE334);
  ANDI(800FE338, v0, v0, 0x40);
  BEQ(800FE33C, v0, zero, 800FE34C, MOVE(800FE340, a0, s6));
XL_BLOCK(800FE344)
  JAL(800FE344, 8010119C, MOVE(800FE348, a1, s3)); // the tempo ramp
XL_BLOCK(800FE34C)
  LW(800FE34C, v0, -0x6BB8, fp);
  NOP(800FE350);
  ADDU(800FE354, v0, v0, s2);
  LW(800FE358, v0, 152, v0);
  NOP(800FE35C);
  // Bits 6 and 7 share the tempo routine in the same way.
  ANDI(800FE360, v0, v0, 0x80);
  BEQ(800FE364, v0, zero, 800FE374, MOVE(800FE368, a0, s6));
XL_BLOCK(800FE36C)
  JAL(800FE36C, 8010119C, MOVE(800FE370, a1, s3));
XL_BLOCK(800FE374)
  LW(800FE374, v0, -0x6BB8, fp);
  NOP(800FE378);
  ADDU(800FE37C, v0, v0, s2);
  LW(800FE380, v0, 152, v0);
  NOP(800FE384);
  // The pause comes after the time step, so events due in this frame have already been read. It
  // clears bit 1 itself, which makes the request act once.
  ANDI(800FE388, v0, v0, 0x2);
  BEQ(800FE38C, v0, zero, 800FE39C, MOVE(800FE390, a0, s6));
XL_BLOCK(800FE394)
  JAL(800FE394, 800FE67C, MOVE(800FE398, a1, s3)); // the pause
XL_BLOCK(800FE39C)
  LW(800FE39C, v0, -0x6BB8, fp);
  NOP(800FE3A0);
  ADDU(800FE3A4, v0, v0, s2);
  LW(800FE3A8, v0, 152, v0);
  NOP(800FE3AC);
  // With pause and resume both pending, the resume runs second and the record ends the frame
  // active.
  ANDI(800FE3B0, v0, v0, 0x8);
  BEQ(800FE3B4, v0, zero, 800FE3C4, MOVE(800FE3B8, a0, s6));
XL_BLOCK(800FE3BC)
  JAL(800FE3BC, 800FEFEC, MOVE(800FE3C0, a1, s3)); // the resume
XL_BLOCK(800FE3C4)
  LW(800FE3C4, v0, -0x6BB8, fp);
  NOP(800FE3C8);
  ADDU(800FE3CC, v0, v0, s2);
  LW(800FE3D0, v0, 152, v0);
  NOP(800FE3D4);
  ANDI(800FE3D8, v0, v0, 0x4);
  BEQ(800FE3DC, v0, zero, 800FE3FC, MOVE(800FE3E0, a0, s6));
XL_BLOCK(800FE3E4)
  JAL(800FE3E4, 80100D5C, MOVE(800FE3E8, a1, s3)); // the stop, then nothing of the flags survives
XL_BLOCK(800FE3EC)
  LW(800FE3EC, v0, -0x6BB8, fp);
  NOP(800FE3F0);
  ADDU(800FE3F4, v0, v0, s2);
  // The stop routine leaves bit 2 set, so without this store it would run again every frame.
  // Clearing the whole word also drops any ramp bits still on.
  SW(800FE3F8, zero, 152, v0);
XL_BLOCK(800FE3FC) // the counts are read afresh at every test
  ADDIU(800FE3FC, s4, s4, 1);
  LUI(800FE400, v0, 0x801B);
  LH(800FE404, v0, -0x6336, v0);
  NOP(800FE408);
  SLT(800FE40C, v0, s4, v0);
  BNE(800FE410, v0, zero, 800FE290, NOP(800FE414));
XL_BLOCK(800FE418)
  ADDIU(800FE418, s5, s5, 1);
  LUI(800FE41C, v0, 0x801B);
  LH(800FE420, v0, -0x6338, v0);
  NOP(800FE424);
  SLT(800FE428, v0, s5, v0);
  BNE(800FE42C, v0, zero, 800FE25C, NOP(800FE430));
XL_BLOCK(800FE434)
  LUI(800FE434, at, 0x801B);
  // The flag is lowered only after the last slot; left at 1, it would make every later tick return
  // at once.
  SW(800FE438, zero, -0x6BC4, at);
  LW(800FE43C, ra, 52, sp);
  LW(800FE440, fp, 48, sp);
  LW(800FE444, s7, 44, sp);
  LW(800FE448, s6, 40, sp);
  LW(800FE44C, s5, 36, sp);
  LW(800FE450, s4, 32, sp);
  LW(800FE454, s3, 28, sp);
  LW(800FE458, s2, 24, sp);
  LW(800FE45C, s1, 20, sp);
  LW(800FE460, s0, 16, sp);
XL_BLOCK(800FE464)
  JR(800FE464, ra, ADDIU(800FE468, sp, sp, 56));
XL_END
