// The sound start-up: the SPU reset and the library's state, the transfer
// event and DMA callback once per run, the reverb area, the register
// defaults of every voice and the sequencer's tables and records.
#include "translated/kit/xl_kit.h"

// The same eight register defaults into every voice, the common defaults,
// the sequencer's tables for 24 voices, its records cleared and the tick
// rate 60 (left in v0).
XL_GAME_FN(8010002C, 7, (80100048, 2), (80100050, 7), (8010006C, 4), (8010007C, 3), (80100088, 7), (801000A4, 3),
           (801000B0, 4), (801000C0, 2), (801000C8, 4), (801000D8, 4), (801000E8, 11))
XL_BLOCK(8010002C)
  ADDIU(8010002C, sp, sp, -24);
  SW(80100030, ra, 16, sp);
  LUI(80100034, a1, 0x1F80);
  ORI(80100038, a1, a1, 0x1C00); // voice 0's registers
  LUI(8010003C, t4, 0x8013);
  ADDIU(80100040, t4, t4, 0x238C); // the voice register defaults
  ADDU(80100044, t0, zero, zero);
XL_BLOCK(80100048) // a voice: the table again from its start
  MOVE(80100048, a2, t4);
  ADDU(8010004C, a0, zero, zero);
XL_BLOCK(80100050)
  LHU(80100050, v0, 0, a2);
  ADDIU(80100054, a0, a0, 1);
  ADDIU(80100058, a2, a2, 2);
  SH(8010005C, v0, 0, a1);
  SLTI(80100060, v1, a0, 8);
  BNE(80100064, v1, zero, 80100050, ADDIU(80100068, a1, a1, 2));
XL_BLOCK(8010006C)
  ADDIU(8010006C, t0, t0, 1);
  SLTI(80100070, v0, t0, 24);
  BNE(80100074, v0, zero, 80100048, NOP(80100078));
XL_BLOCK(8010007C)
  LUI(8010007C, a2, 0x8013); // the common registers from 0x180
  ADDIU(80100080, a2, a2, 0x239C); // the common register defaults
  ADDU(80100084, a0, zero, zero);
XL_BLOCK(80100088)
  LHU(80100088, v0, 0, a2);
  ADDIU(8010008C, a0, a0, 1);
  ADDIU(80100090, a2, a2, 2);
  SH(80100094, v0, 0, a1);
  SLTI(80100098, v1, a0, 16);
  BNE(8010009C, v1, zero, 80100088, ADDIU(801000A0, a1, a1, 2));
XL_BLOCK(801000A4)
  LI(801000A4, a0, 24);
  JAL(801000A8, 8010342C, NOP(801000AC));
XL_BLOCK(801000B0)
  LUI(801000B0, a1, 0x801B); // the sequence records behind the table
  ADDIU(801000B4, a1, a1, -0x6B38);
  LUI(801000B8, t1, 0x801B);
  ADDIU(801000BC, t1, t1, -0x6338); // their end, the slot count word
XL_BLOCK(801000C0) // a record: its last word first
  ADDIU(801000C0, a2, a1, 60);
  LI(801000C4, a0, 15);
XL_BLOCK(801000C8)
  SW(801000C8, zero, 0, a2);
  ADDIU(801000CC, a0, a0, -1);
  BGEZ(801000D0, a0, 801000C8, ADDIU(801000D4, a2, a2, -4));
XL_BLOCK(801000D8)
  ADDIU(801000D8, a1, a1, 64);
  SLTU(801000DC, v0, a1, t1);
  BNE(801000E0, v0, zero, 801000C0, NOP(801000E4));
XL_BLOCK(801000E8)
  LI(801000E8, v0, 60);
  LUI(801000EC, at, 0x801B);
  SW(801000F0, v0, -0x6BBC, at); // guest_sound_tick_rate
  LUI(801000F4, at, 0x801B);
  SW(801000F8, zero, -0x6BC0, at); // guest_open_slot_mask
  LUI(801000FC, at, 0x801B);
  SW(80100100, zero, -0x6BC4, at); // guest_sequencer_busy
  LW(80100104, ra, 16, sp);
  NOP(80100108);
  JR(8010010C, ra, ADDIU(80100110, sp, sp, 24));
XL_END

// The start-up entry; a0 goes on to the interrupt system's start.
XL_GAME_FN(8010011C, 4, (8010012C, 2), (80100134, 2), (8010013C, 2), (80100144, 4))
XL_BLOCK(8010011C)
  ADDIU(8010011C, sp, sp, -24);
  SW(80100120, ra, 16, sp);
  JAL(80100124, 801062FC, NOP(80100128));
XL_BLOCK(8010012C)
  JAL(8010012C, 8010015C, NOP(80100130));
XL_BLOCK(80100134)
  JAL(80100134, 8010030C, LI(80100138, a0, 7)); // the reverb area of type 7, its result dropped
XL_BLOCK(8010013C)
  JAL(8010013C, 8010002C, NOP(80100140));
XL_BLOCK(80100144)
  LW(80100144, ra, 16, sp);
  NOP(80100148);
  JR(8010014C, ra, ADDIU(80100150, sp, sp, 24));
XL_END

// The full library reset.
XL_GAME_FN(8010015C, 4, (8010016C, 4))
XL_BLOCK(8010015C)
  ADDIU(8010015C, sp, sp, -24);
  SW(80100160, ra, 16, sp);
  JAL(80100164, 8010017C, ADDU(80100168, a0, zero, zero));
XL_BLOCK(8010016C)
  LW(8010016C, ra, 16, sp);
  NOP(80100170);
  JR(80100174, ra, ADDIU(80100178, sp, sp, 24));
XL_END

// a0: the start mode, 0 for a full start (the base notes and the SPU's
// voices reset too).
XL_GAME_FN(8010017C, 5, (80100190, 2), (80100198, 2), (801001A0, 3), (801001AC, 6), (801001C4, 2), (801001CC, 22),
           (80100224, 16))
XL_BLOCK(8010017C)
  ADDIU(8010017C, sp, sp, -24);
  SW(80100180, s0, 16, sp);
  SW(80100184, ra, 20, sp);
  JAL(80100188, 801062FC, MOVE(8010018C, s0, a0));
XL_BLOCK(80100190)
  JAL(80100190, 800FF4EC, MOVE(80100194, a0, s0));
XL_BLOCK(80100198)
  BNE(80100198, s0, zero, 801001C4, ORI(8010019C, a0, zero, 0xC000));
XL_BLOCK(801001A0)
  LI(801001A0, v1, 23); // the base notes, the last first
  LUI(801001A4, a1, 0x8013);
  ADDIU(801001A8, a1, a1, 0x23FC); // guest_voice_base_notes
XL_BLOCK(801001AC)
  SLL(801001AC, v0, v1, 1);
  ADDU(801001B0, v0, v0, a1);
  SH(801001B4, a0, 0, v0);
  ADDIU(801001B8, v1, v1, -1);
  BGEZ(801001BC, v1, 801001AC, NOP(801001C0));
XL_BLOCK(801001C4)
  JAL(801001C4, 80100264, NOP(801001C8));
XL_BLOCK(801001CC)
  LUI(801001CC, at, 0x8013);
  SW(801001D0, zero, 0x23D4, at);
  LUI(801001D4, at, 0x8013);
  SW(801001D8, zero, 0x23D8, at); // guest_sound_reserve_on
  LUI(801001DC, at, 0x8013);
  SW(801001E0, zero, 0x23E4, at);
  LUI(801001E4, at, 0x8013);
  SH(801001E8, zero, 0x23E8, at);
  LUI(801001EC, at, 0x8013);
  SH(801001F0, zero, 0x23EA, at);
  LUI(801001F4, at, 0x8013);
  SW(801001F8, zero, 0x23EC, at);
  LUI(801001FC, at, 0x8013);
  SW(80100200, zero, 0x23F0, at);
  LUI(80100204, v0, 0x8013);
  LW(80100208, v0, 0x2850, v0); // entry 0 of the reverb start table
  LUI(8010020C, at, 0x8013);
  SW(80100210, v0, 0x23DC, at); // guest_sound_reserve_start
  LI(80100214, a0, 209); // the reverb area register, unconverted
  MOVE(80100218, a1, v0);
  JAL(8010021C, 800FFDF8, ADDU(80100220, a2, zero, zero));
XL_BLOCK(80100224)
  LUI(80100224, at, 0x8013);
  SW(80100228, zero, 0x2440, at); // guest_sound_memory_capacity
  SW(8010022C, zero, 0x2444, at); // guest_sound_memory_end_index
  SW(80100230, zero, 0x2448, at); // guest_sound_memory_table
  SW(80100234, zero, 0x23D0, at); // transfer_mode
  LUI(80100238, at, 0x8013);
  SW(8010023C, zero, 0x233C, at); // transfer_port_mode
  SW(80100240, zero, 0x23CC, at); // guest_keyed_on_voices
  SW(80100244, zero, 0x23F8, at); // guest_spu_image_dirty
  SW(80100248, zero, 0x23F4, at); // guest_keyed_on_voices_deferred
  LUI(8010024C, at, 0x8013);
  SW(80100250, zero, 0x242C, at); // guest_spu_defer_flag
  LW(80100254, ra, 20, sp);
  LW(80100258, s0, 16, sp);
  JR(8010025C, ra, ADDIU(80100260, sp, sp, 24));
XL_END

// Once per run, in a critical section: the completion callback of DMA
// channel 4 and the transfer event, opened and enabled.
XL_GAME_FN(80100264, 7, (80100280, 2), (80100288, 3), (80100294, 6), (801002AC, 4), (801002BC, 2), (801002C4, 4))
XL_BLOCK(80100264)
  ADDIU(80100264, sp, sp, -24);
  SW(80100268, ra, 16, sp);
  LUI(8010026C, v1, 0x8013);
  LW(80100270, v0, 0x2430, v1); // the set-up done flag
  NOP(80100274);
  BNE(80100278, v0, zero, 801002C4, LI(8010027C, v0, 1));
XL_BLOCK(80100280)
  JAL(80100280, 80128CEC, SW(80100284, v0, 0x2430, v1));
XL_BLOCK(80100288)
  LUI(80100288, a0, 0x8010);
  JAL(8010028C, 801002DC, ADDIU(80100290, a0, a0, -0x06D4)); // func_800FF92C
XL_BLOCK(80100294)
  LUI(80100294, a0, 0xF000);
  ORI(80100298, a0, a0, 9); // the SPU's event class
  LI(8010029C, a1, 0x20);
  LI(801002A0, a2, 0x2000);
  JAL(801002A4, 80128C5C, ADDU(801002A8, a3, zero, zero));
XL_BLOCK(801002AC)
  LUI(801002AC, at, 0x8013);
  SW(801002B0, v0, 0x23C8, at); // transfer_event
  JAL(801002B4, 80128C9C, MOVE(801002B8, a0, v0));
XL_BLOCK(801002BC)
  JAL(801002BC, 80128CFC, NOP(801002C0));
XL_BLOCK(801002C4)
  LW(801002C4, ra, 16, sp);
  NOP(801002C8);
  JR(801002CC, ra, ADDIU(801002D0, sp, sp, 24));
XL_END

// a0: the routine that DMA channel 4's completion calls.
XL_GAME_FN(801002DC, 5, (801002F0, 4))
XL_BLOCK(801002DC)
  ADDIU(801002DC, sp, sp, -24);
  SW(801002E0, ra, 16, sp);
  MOVE(801002E4, a1, a0);
  JAL(801002E8, 8010635C, LI(801002EC, a0, 4));
XL_BLOCK(801002F0)
  LW(801002F0, ra, 16, sp);
  NOP(801002F4);
  JR(801002F8, ra, ADDIU(801002FC, sp, sp, 24));
XL_END
