// The chip's voice-bit register pairs: a pair changed by mode (clear, set,
// write or read only) and its two wrappers for noise and reverb, key on and
// key off, and the envelope-level read. With bit 0 of the defer flag set the
// pairs go to the register image instead, marked in the dirty word.
#include "translated/kit/xl_kit.h"

// a0: mode, a1: mask; the noise-enable pair.
XL_GAME_FN(80102F2C, 5, (80102F40, 4))
XL_BLOCK(80102F2C)
  ADDIU(80102F2C, sp, sp, -24);
  SW(80102F30, ra, 16, sp);
  // Register numbers count half-words, so 202 and 203 become byte offsets 0x194 and 0x196. The
  // mode in a0 and the mask in a1 pass through untouched, and the shared routine's v0 goes back to
  // the caller as it is.
  LI(80102F34, a2, 202);
  JAL(80102F38, 80102F5C, LI(80102F3C, a3, 203));
XL_BLOCK(80102F40)
  LW(80102F40, ra, 16, sp);
  // Fills the load delay: ra cannot be used by the instruction straight after its LW.
  NOP(80102F44);
  JR(80102F48, ra, ADDIU(80102F4C, sp, sp, 24));
XL_END

// a0: mode (0 clear, 1 set, 8 write, else read), a1: mask, a2/a3: indexes of
// the low and high registers; v0 = the pair's 24-bit value afterwards.
XL_GAME_FN(80102F5C, 9, (80102F80, 2), (80102F88, 11), (80102FB4, 3), (80102FC0, 2), (80102FC8, 2),
           (80102FD0, 2), (80102FD8, 2), (80102FE0, 6), (80102FF8, 23), (80103054, 14), (8010308C, 4),
           (8010309C, 6), (801030B4, 25), (80103118, 17), (8010315C, 5), (80103170, 6), (80103188, 19),
           (801031D4, 11), (80103200, 2), (80103208, 2), (80103210, 3))
XL_BLOCK(80102F5C)
  LUI(80102F5C, v0, 0x8013);
  LW(80102F60, v0, 0x242C, v0);   // guest_spu_defer_flag
  // t2 and t3 stay the byte offsets of the low and high half-words in all the modes below; a2
  // keeps the plain index, which the dirty bit needs later.
  SLL(80102F64, t2, a2, 1);
  SLL(80102F68, t3, a3, 1);
  ANDI(80102F6C, v0, v0, 1);
  LUI(80102F70, v1, 0x801B);
  ADDIU(80102F74, v1, v1, -0x6DF8); // the image's origin
  // With bit 0 set, v1 stays on the image; otherwise the next block replaces it with the register
  // base. The old value thus comes from the same place a change would go to.
  BNE(80102F78, v0, zero, 80102F88, NOP(80102F7C));
XL_BLOCK(80102F80)
  LUI(80102F80, v1, 0x8013);
  LW(80102F84, v1, 0x2320, v1);   // guest_spu_base
XL_BLOCK(80102F88) // the old value
  NOP(80102F88);
  ADDU(80102F8C, v0, v1, t3);
  LHU(80102F90, v0, 0, v0);
  ADDU(80102F94, t0, v1, t2);
  LHU(80102F98, t0, 0, t0);
  // Just 8 voices live in the high half-word, so its upper byte is dropped before the join: low
  // 0x0003 and high 0x0001 give t1 = 0x010003.
  ANDI(80102F9C, v0, v0, 0xFF);
  SLL(80102FA0, v0, v0, 16);
  OR(80102FA4, t1, v0, t0);
  LI(80102FA8, v0, 1);
  BEQ(80102FAC, a0, v0, 80102FE0, NOP(80102FB0));
XL_BLOCK(80102FB4)
  SLTI(80102FB4, v0, a0, 2);
  // The 8 is loaded in the delay slot whichever way the branch goes, but it matters just to the
  // write test at the target. The compare is signed, so negative modes fall through with 0.
  BEQ(80102FB8, v0, zero, 80102FD0, LI(80102FBC, v0, 8));
XL_BLOCK(80102FC0)
  BEQ(80102FC0, a0, zero, 8010309C, NOP(80102FC4));
XL_BLOCK(80102FC8) // negative: read only
  J(80102FC8, 80103200, NOP(80102FCC));
XL_BLOCK(80102FD0)
  BEQ(80102FD0, a0, v0, 80103170, NOP(80102FD4));
XL_BLOCK(80102FD8) // any other mode: read only
  J(80102FD8, 80103208, NOP(80102FDC));
XL_BLOCK(80102FE0) // set
  LUI(80102FE0, v0, 0x8013);
  LW(80102FE4, v0, 0x242C, v0);
  NOP(80102FE8);
  ANDI(80102FEC, v0, v0, 1);
  // The flag is fetched anew because v0 was reused above. The delay slot puts the mask's low 16
  // bits in t0 for both the deferred and the direct path.
  BEQ(80102FF0, v0, zero, 80103054, ANDI(80102FF4, t0, a1, 0xFFFF));
XL_BLOCK(80102FF8)
  LUI(80102FF8, v1, 0x801B);
  ADDIU(80102FFC, v1, v1, -0x6DF8);
  ADDU(80103000, v0, v1, t2);
  LHU(80103004, at, 0, v0);
  NOP(80103008);
  OR(8010300C, at, at, t0);
  SH(80103010, at, 0, v0);
  ADDU(80103014, v0, v1, t3);
  LHU(80103018, at, 0, v0);
  // t0 is reused for voices 16-23, so the low half must already be stored by this point.
  SRL(8010301C, t0, a1, 16);
  ANDI(80103020, t0, t0, 0xFF);
  OR(80103024, at, at, t0);
  SH(80103028, at, 0, v0);
  // The index picks the bit: noise gives (202 - 198) / 2 = 2, so 0x4 is raised; reverb gives (204
  // - 198) / 2 = 3, so 0x8. Bit 0 is the one the key routine raises. An index below 198 would make
  // the shift count negative.
  ADDIU(8010302C, v0, a2, -198);  // the pair's dirty bit
  SRA(80103030, v0, v0, 1);
  LI(80103034, at, 1);
  SLLV(80103038, at, at, v0);
  LUI(8010303C, v0, 0x8013);
  LW(80103040, t0, 0x23F8, v0);   // guest_spu_image_dirty
  NOP(80103044);
  OR(80103048, t0, t0, at);
  J(8010304C, 8010308C, SW(80103050, t0, 0x23F8, v0));
XL_BLOCK(80103054)
  LUI(80103054, v1, 0x8013);
  LW(80103058, v1, 0x2320, v1);
  NOP(8010305C);
  ADDU(80103060, v0, v1, t2);
  LHU(80103064, at, 0, v0);
  NOP(80103068);
  OR(8010306C, at, at, t0);
  SH(80103070, at, 0, v0);
  ADDU(80103074, v0, v1, t3);
  LHU(80103078, at, 0, v0);
  SRL(8010307C, t0, a1, 16);
  ANDI(80103080, t0, t0, 0xFF);
  OR(80103084, at, at, t0);
  SH(80103088, at, 0, v0);
// The result is worked out from the old value, not read back: old 0x000003 with mask 0x010004
// returns 0x010007. The shifts drop the mask's top byte.
XL_BLOCK(8010308C)
  SLL(8010308C, v0, a1, 8);
  SRL(80103090, v0, v0, 8);
  J(80103094, 80103210, OR(80103098, v0, t1, v0));
XL_BLOCK(8010309C) // clear
  LUI(8010309C, v0, 0x8013);
  LW(801030A0, v0, 0x242C, v0);
  NOP(801030A4);
  ANDI(801030A8, v0, v0, 1);
  // The delay slot inverts the whole mask for both paths. Its upper half does no harm, since the
  // value it is ANDed with is a zero-extended half-word.
  BEQ(801030AC, v0, zero, 80103118, NOR(801030B0, t0, zero, a1));
XL_BLOCK(801030B4)
  LUI(801030B4, v1, 0x801B);
  ADDIU(801030B8, v1, v1, -0x6DF8);
  ADDU(801030BC, v0, v1, t2);
  LHU(801030C0, at, 0, v0);
  NOP(801030C4);
  AND(801030C8, at, at, t0);
  SH(801030CC, at, 0, v0);
  ADDU(801030D0, v0, v1, t3);
  LHU(801030D4, at, 0, v0);
  SRL(801030D8, t0, a1, 16);
  ANDI(801030DC, t0, t0, 0xFF);
  // Inverting after the cut to 8 bits leaves ones in bits 8-15, so the clear keeps the upper byte
  // of the high half-word.
  NOR(801030E0, t0, zero, t0);
  AND(801030E4, at, at, t0);
  SH(801030E8, at, 0, v0);
  ADDIU(801030EC, v0, a2, -198);
  SRA(801030F0, v0, v0, 1);
  LI(801030F4, at, 1);
  SLLV(801030F8, at, at, v0);
  LUI(801030FC, v0, 0x8013);
  LW(80103100, t0, 0x23F8, v0);
  NOP(80103104);
  OR(80103108, t0, t0, at);
  SW(8010310C, t0, 0x23F8, v0);
  J(80103110, 8010315C, NOP(80103114));
XL_BLOCK(80103118)
  LUI(80103118, v1, 0x8013);
  LW(8010311C, v1, 0x2320, v1);
  NOP(80103120);
  ADDU(80103124, v0, v1, t2);
  LHU(80103128, at, 0, v0);
  LUI(8010312C, v1, 0x8013);
  AND(80103130, at, at, t0);
  SH(80103134, at, 0, v0);
  LW(80103138, v1, 0x2320, v1);   // read again for the high register
  SRL(8010313C, t0, a1, 16);
  ADDU(80103140, v0, v1, t3);
  LHU(80103144, at, 0, v0);
  ANDI(80103148, t0, t0, 0xFF);
  NOR(8010314C, t0, zero, t0);
  AND(80103150, at, at, t0);
  SH(80103154, at, 0, v0);
  NOP(80103158);
// As with set, the new value is computed: old 0x010007 with mask 0x000004 returns 0x010003.
XL_BLOCK(8010315C)
  SLL(8010315C, v0, a1, 8);
  SRL(80103160, v0, v0, 8);
  NOR(80103164, v0, zero, v0);
  J(80103168, 80103210, AND(8010316C, v0, t1, v0));
XL_BLOCK(80103170) // write
  LUI(80103170, v0, 0x8013);
  LW(80103174, v0, 0x242C, v0);
  NOP(80103178);
  ANDI(8010317C, v0, v0, 1);
  BEQ(80103180, v0, zero, 801031D4, ANDI(80103184, t0, a1, 0xFFFF));
XL_BLOCK(80103188)
  LUI(80103188, v1, 0x801B);
  ADDIU(8010318C, v1, v1, -0x6DF8);
  ADDU(80103190, v0, v1, t2);
  // Write replaces both half-words without merging, and the upper byte of the high one becomes
  // zero. The pair is marked dirty even if the value did not change.
  SH(80103194, t0, 0, v0);
  SRL(80103198, t0, a1, 16);
  ANDI(8010319C, t0, t0, 0xFF);
  ADDU(801031A0, v0, v1, t3);
  SH(801031A4, t0, 0, v0);
  ADDIU(801031A8, v0, a2, -198);
  SRA(801031AC, v0, v0, 1);
  LI(801031B0, at, 1);
  SLLV(801031B4, at, at, v0);
  LUI(801031B8, v0, 0x8013);
  LW(801031BC, t0, 0x23F8, v0);
  NOP(801031C0);
  OR(801031C4, t0, t0, at);
  SW(801031C8, t0, 0x23F8, v0);
  J(801031CC, 80103210, MOVE(801031D0, v0, a1));
XL_BLOCK(801031D4)
  LUI(801031D4, v1, 0x8013);
  LW(801031D8, v1, 0x2320, v1);
  NOP(801031DC);
  ADDU(801031E0, v0, v1, t2);
  SH(801031E4, t0, 0, v0);
  SRL(801031E8, t0, a1, 16);
  ANDI(801031EC, t0, t0, 0xFF);
  ADDU(801031F0, v0, v1, t3);
  SH(801031F4, t0, 0, v0);
  J(801031F8, 80103210, MOVE(801031FC, v0, a1));
XL_BLOCK(80103200)
  J(80103200, 80103210, MOVE(80103204, v0, t1));
XL_BLOCK(80103208)
  MOVE(80103208, v0, t1);
  NOP(8010320C);
// All modes meet here. The cut matters most for write, which hands over the raw mask: 0xFF000001
// returns as 0x000001.
XL_BLOCK(80103210) // 24 bits
  SLL(80103210, v0, v0, 8);
  JR(80103214, ra, SRL(80103218, v0, v0, 8));
XL_END

// a0: mode, a1: mask; the reverb-enable pair.
XL_GAME_FN(8010321C, 5, (80103230, 4))
XL_BLOCK(8010321C)
  ADDIU(8010321C, sp, sp, -24);
  SW(80103220, ra, 16, sp);
  // Indexes 204 and 205 are byte offsets 0x198 and 0x19A, and dirty bit 3 when deferred.
  LI(80103224, a2, 204);
  JAL(80103228, 80102F5C, LI(8010322C, a3, 205));
XL_BLOCK(80103230)
  LW(80103230, ra, 16, sp);
  NOP(80103234);
  JR(80103238, ra, ADDIU(8010323C, sp, sp, 24));
XL_END

// a0: mode (0 key off, 1 key on, else nothing), a1: mask. The key registers
// take the mask itself; deferred, a key-on cancels a key-off still waiting in
// the image and the other way round.
XL_GAME_FN(8010324C, 5, (80103260, 3), (8010326C, 6), (80103284, 21), (801032D8, 4), (801032E8, 5),
           (801032FC, 5), (80103310, 8), (80103330, 6), (80103348, 21), (8010339C, 4), (801033AC, 5),
           (801033C0, 5), (801033D4, 9), (801033F8, 2), (80103400, 3))
XL_BLOCK(8010324C)
  LUI(8010324C, v0, 0x00FF);
  ORI(80103250, v0, v0, 0xFFFF);
  AND(80103254, a1, a1, v0);
  // The mask is already cut to 24 bits, so a2 holds voices 16-23 and nothing else. It is set in
  // the delay slot because key on and key off both use it.
  BEQ(80103258, a0, zero, 80103330, SRL(8010325C, a2, a1, 16));
XL_BLOCK(80103260)
  LI(80103260, v0, 1);
  BNE(80103264, a0, v0, 80103400, ANDI(80103268, t0, a1, 0xFFFF));
XL_BLOCK(8010326C) // key on
  LUI(8010326C, v0, 0x8013);
  LW(80103270, v0, 0x242C, v0);   // guest_spu_defer_flag
  NOP(80103274);
  ANDI(80103278, v0, v0, 1);
  // The delay slot prepares the upper half of the image address; the direct path overwrites v1
  // with the register base.
  BEQ(8010327C, v0, zero, 80103310, LUI(80103280, v1, 0x801B));
XL_BLOCK(80103284)
  ADDIU(80103284, v1, v1, -0x6DF8); // the image's origin
  SH(80103288, t0, 0x188, v1);    // image[196]
  SH(8010328C, a2, 0x18A, v1);    // image[197]
  LUI(80103290, t1, 0x8013);
  LW(80103294, v0, 0x23F8, t1);   // guest_spu_image_dirty
  NOP(80103298);
  // One dirty bit covers all four key half-words, 196 to 199, so key on and key off raise the same
  // bit.
  ORI(8010329C, v0, v0, 1);
  SW(801032A0, v0, 0x23F8, t1);
  LUI(801032A4, t1, 0x8013);
  LW(801032A8, v0, 0x23F4, t1);   // guest_keyed_on_voices_deferred
  NOP(801032AC);
  // The deferred set gathers voices with OR, while the image half-words above take just the latest
  // mask.
  OR(801032B0, v0, v0, a1);
  SW(801032B4, v0, 0x23F4, t1);
  LHU(801032B8, v0, 0x18C, v1);   // image[198]
  NOP(801032BC);
  AND(801032C0, v0, v0, a1);
  NOR(801032C4, t2, zero, a1);
  NOR(801032C8, t3, zero, a2);
  ANDI(801032CC, t2, t2, 0xFFFF);
  BEQ(801032D0, v0, zero, 801032E8, NOP(801032D4));
// Only the voices now keyed on leave the waiting key-off: 0x0006 with mask 0x000002 becomes
// 0x0004, and voice 2 is still released.
XL_BLOCK(801032D8)
  LHU(801032D8, v0, 0x18C, v1);
  NOP(801032DC);
  AND(801032E0, v0, v0, t2);
  SH(801032E4, v0, 0x18C, v1);
XL_BLOCK(801032E8)
  LHU(801032E8, v0, 0x18E, v1);   // image[199]
  NOP(801032EC);
  AND(801032F0, v0, v0, a2);
  BEQ(801032F4, v0, zero, 80103400, NOP(801032F8));
XL_BLOCK(801032FC)
  LHU(801032FC, v0, 0x18E, v1);
  NOP(80103300);
  AND(80103304, v0, v0, t3);
  J(80103308, 80103400, SH(8010330C, v0, 0x18E, v1));
XL_BLOCK(80103310)
  LUI(80103310, v1, 0x8013);
  LW(80103314, v1, 0x2320, v1);   // guest_spu_base
  LUI(80103318, t1, 0x8013);
  LW(8010331C, v0, 0x23CC, t1);   // guest_keyed_on_voices
  SH(80103320, t0, 0x188, v1);
  SH(80103324, a2, 0x18A, v1);
  // The shared tail stores v0 through t1, so both direct paths must arrive with the new set in v0
  // and the upper address half in t1.
  J(80103328, 801033F8, OR(8010332C, v0, v0, a1));
XL_BLOCK(80103330) // key off
  LUI(80103330, v0, 0x8013);
  LW(80103334, v0, 0x242C, v0);
  ANDI(80103338, t0, a1, 0xFFFF);
  ANDI(8010333C, v0, v0, 1);
  BEQ(80103340, v0, zero, 801033D4, LUI(80103344, v1, 0x801B));
XL_BLOCK(80103348)
  ADDIU(80103348, v1, v1, -0x6DF8);
  SH(8010334C, t0, 0x18C, v1);    // image[198]
  SH(80103350, a2, 0x18E, v1);    // image[199]
  LUI(80103354, t1, 0x8013);
  LW(80103358, v0, 0x23F8, t1);
  NOP(8010335C);
  ORI(80103360, v0, v0, 1);
  SW(80103364, v0, 0x23F8, t1);
  LUI(80103368, t1, 0x8013);
  LW(8010336C, v0, 0x23F4, t1);
  NOR(80103370, t2, zero, a1);
  // t2 must still be the full inverted mask here. Cutting it to 16 bits first, as is done further
  // down for the image, would also drop voices 16-23 from the deferred set.
  AND(80103374, v0, v0, t2);
  SW(80103378, v0, 0x23F4, t1);
  LHU(8010337C, v0, 0x188, v1);   // image[196]
  NOP(80103380);
  AND(80103384, v0, v0, a1);
  NOR(80103388, t3, zero, a2);
  ANDI(8010338C, t2, t2, 0xFFFF);
  NOP(80103390);
  BEQ(80103394, v0, zero, 801033AC, NOP(80103398));
// The mirror of key on: a key-on waiting for these voices is withdrawn, and other voices' bits
// stay.
XL_BLOCK(8010339C)
  LHU(8010339C, v0, 0x188, v1);
  NOP(801033A0);
  AND(801033A4, v0, v0, t2);
  SH(801033A8, v0, 0x188, v1);
XL_BLOCK(801033AC)
  LHU(801033AC, v0, 0x18A, v1);   // image[197]
  NOP(801033B0);
  AND(801033B4, v0, v0, a2);
  BEQ(801033B8, v0, zero, 80103400, NOP(801033BC));
XL_BLOCK(801033C0)
  LHU(801033C0, v0, 0x18A, v1);
  NOP(801033C4);
  AND(801033C8, v0, v0, t3);
  J(801033CC, 80103400, SH(801033D0, v0, 0x18A, v1));
XL_BLOCK(801033D4)
  LUI(801033D4, v1, 0x8013);
  LW(801033D8, v1, 0x2320, v1);
  LUI(801033DC, t1, 0x8013);
  LW(801033E0, v0, 0x23CC, t1);
  SH(801033E4, t0, 0x18C, v1);
  SH(801033E8, a2, 0x18E, v1);
  NOR(801033EC, a1, zero, a1);
  // Released voices leave the direct set: 0x00000F with mask 0x000005 leaves 0x00000A. Inverting
  // a1 is harmless by now, as t0 and a2 already hold its halves.
  AND(801033F0, v0, v0, a1);
  NOP(801033F4);
XL_BLOCK(801033F8) // the direct key set
  JR(801033F8, ra, SW(801033FC, v0, 0x23CC, t1));
XL_BLOCK(80103400)
  NOP(80103400);
  JR(80103404, ra, NOP(80103408));
XL_END

// a0: voice, a1: address of a half-word; v0 = the voice's envelope level.
XL_GAME_FN(8010340C, 8)
XL_BLOCK(8010340C)
  LUI(8010340C, v0, 0x8013);
  LW(80103410, v0, 0x2320, v0);
  // Voices are 16 bytes apart with the level at offset 12, so voice 3 is read at 0x3C. The voice
  // must be 0 to 23; 24 would land on 0x18C, the key-off register. The defer flag plays no part:
  // this reads the registers themselves.
  SLL(80103414, a0, a0, 4);
  ADDU(80103418, v0, v0, a0);
  LHU(8010341C, v0, 12, v0);
  NOP(80103420);
  // The store to the caller's half-word sits in the delay slot, so it is done before the return,
  // and v0 carries the same level.
  JR(80103424, ra, SH(80103428, v0, 0, a1));
XL_END
