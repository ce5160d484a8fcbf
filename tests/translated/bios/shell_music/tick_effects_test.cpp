// The per-tick effect step in every run mode, called on its own over a row
// of the song with the tick counter set: each case's effect on channel 0
// (1 for a voice above 0), the voice driver running as translated.
#include "tests/translated/bios/shell_music/player_fixture.h"

#include <string>

namespace music_test {
namespace {

// Calls kTickEffects without the sequencer around it, so the row, the tick counter and the channel
// record are exactly what the test put there. effect() writes the cell and the tick, then the test
// fills in the record fields that the effect reads, and the body compares the voice writes and the
// record afterwards. Several effects change only what the voice plays, so the checks often pair a
// new register value with a field that must stay as it was. One test enters the code at inner
// addresses instead of at its start.
class TickEffectsTest : public PlayerTest {
 protected:
  // Channel c's cell of the current row, the tick the step sees.
  void effect(u32 c, u32 code, u32 parameter, u32 tick) {
    // Code 15 does nothing in this step, so the other three channels add no writes. The wanted
    // cell has to be written after this loop, which covers its channel too.
    for (u32 ch = 0; ch < 4; ++ch) cell(0, 0, ch, 0, 0, 0xF, 0);
    cell(0, 0, c, 0, 0, code, parameter);
    put_word(shell_music_tick, tick);
  }
  std::string what(RunMode mode, u32 a, u32 b = 0) const {
    return std::to_string(a) + "/" + std::to_string(b) + " " + psx_test::run_mode_name(mode);
  }
};

TEST_F(TickEffectsTest, ArpeggioPlaysTheNoteAndItsTwoStepsByTickAndKeepsThePeriod) {
  struct Case {
    u32 parameter, tick, note;
    s32 pitch_period; // 0: no write
  };
  // The tick modulo 3 picks the step: tick 4 gives 1 and adds the high digit, 12 + 3 = 15 with
  // period 360; tick 5 gives 2 and adds the low digit, 12 + 7 = 19 with period 286; ticks 0 and 3
  // play the channel's own period. Parameter 0 is no arpeggio and writes nothing.
  const Case cases[] = {{0x00, 4, 12, 0},   {0x37, 4, 12, 360}, {0x37, 5, 12, 286}, {0x37, 3, 12, 500},
                        {0x37, 0, 12, 500}, {0xF0, 0x101, 570, 500}, {0x0F, 0x102, 566, 500}};
  for (const Case &c : cases) {
    effect(0, 0, c.parameter, c.tick);
    put_half(rec(0, 0), (u16)c.note);
    put_half(rec(0, 2), 500);
    each_mode([&](RunMode mode) {
      call(kTickEffects);
      EXPECT_EQ(writes_to(voice(0, 4)), c.pitch_period ? std::vector<u32>{pitch_of(c.pitch_period)} : std::vector<u32>{})
          << what(mode, c.parameter, c.tick);
      // The stored period stays, which is what lets the third step return to the note.
      EXPECT_EQ(half(rec(0, 2)), 500u);
    });
  }
  // The note itself from a period below 0: signed, as every period.
  effect(0, 0, 0x37, 3);
  put_half(rec(0, 2), (u16)-500);
  each_mode([&](RunMode mode) {
    call(kTickEffects);
    EXPECT_EQ(writes_to(voice(0, 4)), std::vector<u32>{pitch_of(-500)}) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(rec(0, 2)), (u16)-500);
  });
}

// A channel that has played no note yet has period 0: the pitch tail
// leaves its register alone instead of dividing by zero.
TEST_F(TickEffectsTest, APeriodOfZeroLeavesThePitchRegisterAlone) {
  struct Case {
    u32 code, parameter, tick;
  };
  const Case cases[] = {{0, 0x37, 3}, {3, 0, 1}, {4, 0, 1}, {5, 0x01, 1}, {6, 0x10, 1}};
  for (const Case &c : cases) {
    effect(0, c.code, c.parameter, c.tick);
    each_mode([&](RunMode mode) {
      call(kTickEffects);
      // Only the pitch register is checked, since codes 5 and 6 write the volume as well.
      EXPECT_TRUE(writes_to(voice(0, 4)).empty()) << what(mode, c.code);
      EXPECT_EQ(half(rec(0, 2)), 0u);
    });
  }
}

TEST_F(TickEffectsTest, SlidesStopAtTheirBoundsAndSetThePitch) {
  struct Case {
    u32 code, parameter, period, result;
  };
  // Code 1 subtracts and stops at 108, code 2 adds and stops at 907: 110 - 5 = 105 becomes 108,
  // and 200 - 255 is below 0 and becomes 108 too. The bound holds even without movement, as 910
  // with parameter 0 becomes 907. Code 2 tests its upper bound only, so -295 is left as it is.
  const Case cases[] = {{1, 5, 110, 108}, {1, 0x10, 300, 284}, {1, 0xFF, 200, 108}, {2, 5, 905, 907},
                        {2, 0, 910, 907}, {2, 0x20, 400, 432},
                        {1, 5, 0xFFF6, 108},      // -10 lies below 108
                        {2, 5, 0xFED4, 0xFED9}};  // -300 slides down to -295, signed
  for (const Case &c : cases) {
    effect(1, c.code, c.parameter, 1);
    put_half(rec(1, 2), (u16)c.period);
    each_mode([&](RunMode mode) {
      call(kTickEffects);
      EXPECT_EQ(half(rec(1, 2)), c.result) << what(mode, c.code, c.period);
      // The cast restores the sign, so 0xFED9 is taken as -295 and not as 65241.
      EXPECT_EQ(writes_to(voice(1, 4)), (std::vector<u32>{pitch_of((s16)c.result)}));
    });
  }
}

TEST_F(TickEffectsTest, TonePortamentoStopsOnItsTarget) {
  struct Case {
    u32 period, target;
    std::vector<u32> periods; // after each of three ticks
  };
  // The step is 16 and an overshoot lands on the target: 400, 416, then 432 is cut to 428;
  // downwards 440 - 16 = 424 is raised to 428. The negative start goes -10, 6, then 22 is cut to
  // 20.
  const Case cases[] = {{400, 428, {416, 428, 428}}, {440, 428, {428, 428, 428}}, {428, 428, {428, 428, 428}},
                        {460, 428, {444, 428, 428}},      // one step down that stays above the target
                        {(u32)-10, 20, {6, 20, 20}}};      // a period below 0 is signed
  for (const Case &c : cases) {
    effect(0, 3, 0, 1);
    put_half(rec(0, 2), (u16)c.period);
    put_half(rec(0, 4), (u16)c.target);
    // The speed comes from the record, not from the cell, whose parameter is 0 here.
    put_byte(rec(0, 6), 16);
    each_mode([&](RunMode mode) {
      std::vector<u32> got;
      for (int i = 0; i < 3; ++i) {
        call(kTickEffects);
        got.push_back(half(rec(0, 2)));
      }
      EXPECT_EQ(got, c.periods) << what(mode, c.period);
      EXPECT_EQ(writes_to(voice(0, 4)).back(), pitch_of((s32)c.target));
    });
  }
}

TEST_F(TickEffectsTest, VolumeSlidesGoDownByAllOfASmallParameterAndUpByItsHighDigit) {
  struct Case {
    u32 code, parameter, volume, result;
  };
  // Parameters up to 0x10 are subtracted whole, so 0x10 takes 20 down to 4. From 0x11 on the high
  // digit is added and the low one ignored: 0x11 gives 21, and 0x21 takes 9 to 11. The result is
  // held between 0 and 63.
  const Case cases[] = {{10, 0x10, 20, 4}, {10, 0x11, 20, 21}, {10, 0x05, 3, 0}, {10, 0x50, 60, 63},
                        {10, 0x00, 9, 9},  {5, 0x02, 9, 7},   {6, 0x30, 9, 12}, {5, 0x21, 9, 11}, {6, 0x02, 9, 7}};
  for (const Case &c : cases) {
    effect(0, c.code, c.parameter, 2);
    put_byte(rec(0, 7), (u8)c.volume);
    // Period and target are equal and not 0, so the portamento of code 5 has nowhere to go but
    // still writes a pitch.
    put_half(rec(0, 2), 300);
    put_half(rec(0, 4), 300);
    each_mode([&](RunMode mode) {
      call(kTickEffects);
      EXPECT_EQ(byte(rec(0, 7)), c.result) << what(mode, c.code, c.parameter);
      EXPECT_EQ(writes_to(voice(0, 0)), (std::vector<u32>{c.result * 256}));
      EXPECT_EQ(writes_to(voice(0, 2)), (std::vector<u32>{c.result * 256}));
      // Codes 5 and 6 go on with the portamento and the vibrato.
      EXPECT_EQ(writes_to(voice(0, 4)).size(), c.code == 10 ? 0u : 1u);
    });
  }
}

TEST_F(TickEffectsTest, VibratoSwingsThePitchAroundThePeriodAndMovesItsPosition) {
  struct Case {
    u32 wave;
    s8 position;
    u32 command;
    s8 next;
    s32 pitch_period;
  };
  const auto table = shell_music::wave_table();
  // The command's high digit is the depth and its low digit the speed. The swing is depth x wave
  // >> 7, added from position 0 up and subtracted below: the square wave with depth 4 gives 4 x
  // 255 >> 7 = 7, hence 507 and 493. The wave index is the position's low five bits, so -20 reads
  // entry 12, and the ramp at -3 is 255 - 8 x 29 = 23. Positions run from -32 to 31: 30 + 5 = 35
  // wraps to -29.
  const Case cases[] = {
      {0, 30, 0x05, -29, 500},                          {0, -32, 0x0F, -17, 500},
      {2, 0, 0x40, 0, 507},                             {2, -1, 0x41, 0, 493},
      {1, 3, 0x81, 4, 500 + (8 * 24 >> 7)},             {1, -3, 0xF0, -3, 500 - (15 * 23 >> 7)},
      {0, 9, 0xF2, 11, 500 + (15 * (s32)table[9] >> 7)}, {3, -20, 0xF2, -18, 500 - (15 * (s32)table[12] >> 7)},
  };
  for (const Case &c : cases) {
    effect(0, 4, 0, 1);
    put_half(rec(0, 2), 500);
    put_byte(rec(0, 9), (u8)c.position);
    put_byte(rec(0, 11), (u8)c.command);
    put_byte(rec(0, 13), (u8)c.wave);
    each_mode([&](RunMode mode) {
      call(kTickEffects);
      EXPECT_EQ((s8)byte(rec(0, 9)), c.next) << what(mode, c.wave, (u32)c.position);
      EXPECT_EQ(writes_to(voice(0, 4)), (std::vector<u32>{pitch_of(c.pitch_period)}));
      // The swing goes to the voice alone; storing it would shift the centre of the next one.
      EXPECT_EQ(half(rec(0, 2)), 500u);
    });
  }
  // Around a period below 0 the swing is added as to any other.
  effect(0, 4, 0, 1);
  put_half(rec(0, 2), (u16)-500);
  put_byte(rec(0, 9), 0);
  put_byte(rec(0, 11), 0x40);
  put_byte(rec(0, 13), 2);
  each_mode([&](RunMode mode) {
    call(kTickEffects);
    EXPECT_EQ(writes_to(voice(0, 4)), (std::vector<u32>{pitch_of(-493)})) << psx_test::run_mode_name(mode);
  });
}

TEST_F(TickEffectsTest, TremoloSwingsTheVoiceVolumeAndLeavesTheChannels) {
  struct Case {
    u32 volume;
    s8 position;
    u32 level;
  };
  // The swing is 59, from depth 15 on the square wave, and the level is held between 0 and 63: 10
  // - 59 gives 0, 50 + 59 gives 63. As with the vibrato, a position below 0 subtracts.
  const Case cases[] = {{10, -5, 0}, {50, 0, 63}, {30, 4, 63}, {30, -1, 0}};
  for (const Case &c : cases) {
    effect(0, 7, 0, 1);
    put_byte(rec(0, 7), (u8)c.volume);
    put_byte(rec(0, 10), (u8)c.position);
    put_byte(rec(0, 12), 0xF1);
    put_byte(rec(0, 13), 0x20);
    each_mode([&](RunMode mode) {
      call(kTickEffects);
      EXPECT_EQ(writes_to(voice(0, 0)), (std::vector<u32>{c.level * 256})) << what(mode, c.volume, (u32)c.position);
      EXPECT_EQ(writes_to(voice(0, 2)), (std::vector<u32>{c.level * 256}));
      // The channel's volume must stay, or the next swing would start from a level already moved.
      EXPECT_EQ(byte(rec(0, 7)), c.volume);
      EXPECT_EQ((s8)byte(rec(0, 10)), (s8)(c.position + 1));
    });
  }
}

TEST_F(TickEffectsTest, TremoloPositionOf32WrapsToMinus32) {
  effect(0, 7, 0, 1);
  put_byte(rec(0, 7), 30);
  put_byte(rec(0, 10), 31);
  put_byte(rec(0, 12), 0xF1); // depth 15, speed 1
  put_byte(rec(0, 13), 0x20); // square: 15 x 255 >> 6 = 59
  each_mode([&](RunMode mode) {
    call(kTickEffects);
    EXPECT_EQ(writes_to(voice(0, 0)), (std::vector<u32>{63 * 256})) << psx_test::run_mode_name(mode);
    EXPECT_EQ((s8)byte(rec(0, 10)), -32);
  });
}

// The high digit of the wave control picks the tremolo's waveform, and the swing is depth x wave
// >> 6. The ramp at 4 gives 4 x 32 >> 6 = 2, so 32; at -4 the index is 28 and 4 x 31 >> 6 = 1
// gives 29. The table value 180 gives 4 x 180 >> 6 = 11, so 41 and 19.
TEST_F(TickEffectsTest, TremoloTakesTheRampOrTheTableByItsWaveform) {
  struct Case {
    u32 wave_control;
    s8 position;
    u32 level;
  };
  // Depth 4 on volume 30: ramp 8i or 255 - 8i, table entries 8 and 24 (180).
  const Case cases[] = {{0x10, 4, 32}, {0x10, -4, 29}, {0x00, 8, 41}, {0x30, -8, 19}};
  for (const Case &c : cases) {
    effect(0, 7, 0, 1);
    put_byte(rec(0, 7), 30);
    put_byte(rec(0, 10), (u8)c.position);
    put_byte(rec(0, 12), 0x41);
    put_byte(rec(0, 13), (u8)c.wave_control);
    each_mode([&](RunMode mode) {
      call(kTickEffects);
      EXPECT_EQ(writes_to(voice(0, 0)), (std::vector<u32>{c.level * 256})) << what(mode, c.wave_control, (u32)c.position);
      EXPECT_EQ(writes_to(voice(0, 2)), (std::vector<u32>{c.level * 256}));
    });
  }
}

// The pieces other fragments jump into, at their fixed addresses: the
// voice-volume tail that codes 10 and 14 join (it holds the value to 0-63,
// sets both sides and counts the channel) and the upward volume slides of
// codes 5 and 6 (held at 63, stored, then both sides, and on through the
// tone portamento or the vibrato to the pitch tail).
TEST_F(TickEffectsTest, TheSharedPiecesSitWhereTheOtherFragmentsJump) {
  constexpr u32 kVolumeTail = 0x80032F44u, kNextCounted = 0x80032C20u;
  constexpr u32 kSlideUp5 = 0x80032D64u, kSlideUp6 = 0x80032E78u, kPitchTail = 0x80032BE0u;
  // Each case names the entry, the register that carries the new volume there, and the address at
  // which the run must stop.
  struct Case {
    u32 entry, reg, stop;
    s32 value;
    u32 level, volume, t0;
  };
  // The tail bounds what it writes to the voice but leaves the record's 5 alone, and it stops with
  // t0 already moved on to 2. The slides store the bounded volume in the record and reach the
  // pitch tail with t0 still 1.
  const Case cases[] = {{kVolumeTail, 6, kNextCounted, 70, 63, 5, 2}, {kVolumeTail, 6, kNextCounted, -5, 0, 5, 2},
                        {kVolumeTail, 6, kNextCounted, 40, 40, 5, 2}, {kSlideUp5, 3, kPitchTail, 70, 63, 63, 1},
                        {kSlideUp5, 3, kPitchTail, 40, 40, 40, 1},        {kSlideUp6, 3, kPitchTail, 64, 63, 63, 1},
                        {kSlideUp6, 3, kPitchTail, 20, 20, 20, 1}};
  for (const Case &c : cases) {
    stop_at(c.stop);
    // 5 is none of the levels expected below, so a store into the record, or its absence, can be
    // seen.
    put_byte(rec(1, 7), 5);
    each_mode([&](RunMode mode) {
      // Nothing has run before the entry point, so the registers the code relies on there are
      // loaded by hand: value, record address, channel number and t4.
      cpu.gpr[c.reg] = (u32)c.value; // a2 or v1
      cpu.gpr[7] = rec(1, 0);        // a3
      cpu.gpr[8] = 1;                // t0: channel 1
      cpu.gpr[12] = shell_music_tick_effects; // t4
      enter(c.entry);
      EXPECT_EQ(stopped_at(), c.stop & 0x1FFFFFFFu) << what(mode, c.entry, (u32)c.value);
      EXPECT_EQ(writes_to(voice(1, 0)), (std::vector<u32>{c.level * 256})) << what(mode, c.entry, (u32)c.value);
      EXPECT_EQ(writes_to(voice(1, 2)), (std::vector<u32>{c.level * 256}));
      EXPECT_EQ(byte(rec(1, 7)), c.volume);
      EXPECT_EQ(stop_regs().gpr[8], c.t0);
    });
  }
}

TEST_F(TickEffectsTest, RetriggerKeysOnAtMultiplesOfItsTicksAndNoteCutSilencesAtItsTick) {
  struct Case {
    u32 parameter;
    std::vector<u32> ticks; // of ticks 0-6, those that act
  };
  // A retrigger acts when the tick is a multiple of its digit, which includes tick 0; a digit of 0
  // never acts. A note cut acts only on the tick equal to its digit, so 0xC0 acts on tick 0.
  // Extended code 4 has no per-tick part.
  const Case cases[] = {{0x93, {0, 3, 6}}, {0x90, {}}, {0x91, {0, 1, 2, 3, 4, 5, 6}}, {0xC2, {2}}, {0xC0, {0}},
                        {0x42, {}}};
  for (const Case &c : cases) {
    for (u32 tick = 0; tick <= 6; ++tick) {
      effect(1, 0xE, c.parameter, tick);
      put_byte(rec(1, 7), 40);
      const bool acts = std::find(c.ticks.begin(), c.ticks.end(), tick) != c.ticks.end();
      each_mode([&](RunMode mode) {
        call(kTickEffects);
        const bool cut = c.parameter >> 4 == 0xC;
        const std::vector<PortIo> expected =
            !acts ? std::vector<PortIo>{}
            : cut ? std::vector<PortIo>{wr(voice(1, 0), 0), wr(voice(1, 2), 0)}
                  : std::vector<PortIo>{wr(kKeyOnLow, 2), wr(kKeyOnHigh, 0)};
        EXPECT_EQ(ScriptedPorts::writes(), expected) << what(mode, c.parameter, tick);
        // The cut also clears the channel's volume, not just the voice's, while a retrigger leaves
        // it at 40.
        EXPECT_EQ(byte(rec(1, 7)), acts && cut ? 0u : 40u);
      });
    }
  }
}

TEST_F(TickEffectsTest, RetriggerOnAHighVoiceKeysTheUpperHalf) {
  // The usual four channels can't reach the upper key-on register, which starts at voice 16. Voice
  // 17 is its bit 1, hence the value 2, and the low register is written with 0.
  song(24, 1, {0});
  for (u32 ch = 0; ch < 24; ++ch) cell(0, 0, ch, 0, 0, 0xF, 0);
  cell(0, 0, 17, 0, 0, 0xE, 0x92);
  put_word(shell_music_tick, 4);
  each_mode([&](RunMode mode) {
    call(kTickEffects);
    EXPECT_EQ(ScriptedPorts::writes(), (std::vector<PortIo>{wr(kKeyOnLow, 0), wr(kKeyOnHigh, 2)}))
        << psx_test::run_mode_name(mode);
  });
}

TEST_F(TickEffectsTest, NoChannelOrOnlyCodeFifteenLeavesTheStackAlone) {
  // With 0 channels there is nothing to walk through; with 4 all the cells hold code 15. In both
  // cases no store of any kind is allowed, so registers may be saved to the stack only once a
  // channel has work to do.
  for (u32 channels : {0u, 4u}) {
    put_word(shell_music_channel_count, channels);
    effect(0, 0xF, 0x12, 1);
    each_mode([&](RunMode mode) {
      // Recording starts inside the body, so the stores logged belong to this mode's call.
      record_stores();
      call(kTickEffects);
      EXPECT_TRUE(stores().empty()) << channels << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(TickEffectsTest, EveryChannelOfTheRowTakesItsOwnStep) {
  // Channels 0 and 2 have effects that act, 1 and 3 have codes without a per-tick action. The
  // writes must come in channel order: volume 5 - 1 = 4 on voice 0, then period 300 - 2 = 298 on
  // voice 2.
  cell(0, 0, 0, 0, 0, 0xA, 0x01);
  cell(0, 0, 1, 0, 0, 0xF, 0x00);
  cell(0, 0, 2, 0, 0, 0x1, 0x02);
  cell(0, 0, 3, 0, 0, 0x8, 0x00);
  put_word(shell_music_tick, 1);
  put_byte(rec(0, 7), 5);
  put_half(rec(2, 2), 300);
  each_mode([&](RunMode mode) {
    call(kTickEffects);
    EXPECT_EQ(ScriptedPorts::writes(), (std::vector<PortIo>{wr(voice(0, 0), 4 * 256), wr(voice(0, 2), 4 * 256),
                                                            wr(voice(2, 4), pitch_of(298))}))
        << psx_test::run_mode_name(mode);
  });
}

} // namespace
} // namespace music_test
