// The per-tick voice update in every run mode, with the register routines
// on a register block in RAM and the voice-attribute routine a stub that
// keeps each record it is handed.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kTick = 0x80102A9Cu, kAttributes = 0x801014FCu, kNoisePair = 0x80102F2Cu;
constexpr u32 kChip = 0x80040000u, kHookA = 0x80090000u, kHookB = 0x80090100u;

u32 voice_rec(u32 v) { return guest_voice_table + VOICEREC_BYTES * v; }
// Here reg is a byte offset inside one voice's registers, while chip_reg below takes a halfword
// index from the start of the block.
u32 chip(u32 v, u32 reg) { return kChip + SPUVOICE_BYTES * v + reg; }
u32 chip_reg(u32 index) { return kChip + 2u * index; }

class SoundVoiceTickTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // SetUp runs after construction is complete, so this virtual call reaches the override of a
    // derived fixture.
    if (with_listing()) {
      load_listing(PSX_LISTING("voice_tick.s"), kTick);
      load_listing(PSX_LISTING("voice_registers.s"), kNoisePair);
    }
    put_word(guest_spu_base, kChip);
    // The record is copied during the call, through the address in the first argument register,
    // because the guest may reuse that memory for the next voice.
    stub(kAttributes, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      std::vector<u8> rec(VOICEATTR_BYTES);
      for (u32 i = 0; i < VOICEATTR_BYTES; ++i) rec[i] = (u8)c.read_byte(at.gpr[4] + i);
      records_.push_back(rec);
    });
    cpu.write_byte(guest_voice_count, SOUND_VOICES);
    // Each voice starts in use and with a level of its own that is not zero, so none is released
    // as silent unless a test lowers its level.
    for (u32 v = 0; v < SOUND_VOICES; ++v) {
      put_half(chip(v, SPUVOICE_ENVELOPE_LEVEL), (u16)(0x100 + v));
      cpu.write_byte(voice_rec(v) + VOICEREC_STATUS, 1);
    }
  }
  virtual bool with_listing() const { return true; }
  // One tick per call; the records seen by the attribute stub since the
  // mode's run began.
  void tick() { call(kTick); }
  u32 status(u32 v) { return cpu.read_byte(voice_rec(v) + VOICEREC_STATUS); }
  static u32 rec_word(const std::vector<u8> &r, u32 off) {
    // The top byte is cast before the shift: a u8 promotes to int, and a value of 0x80 or more
    // shifted by 24 would run into the sign bit.
    return r[off] | r[off + 1] << 8 | r[off + 2] << 16 | (u32)r[off + 3] << 24;
  }
  static u32 rec_half(const std::vector<u8> &r, u32 off) { return r[off] | r[off + 1] << 8; }
  std::vector<std::vector<u8>> records_;
};

TEST_F(SoundVoiceTickTest, ASilentVoiceIsReleasedOnceSlotsZeroToFourteenSawItSilent) {
  // A tick advances the index, wrapped to 16 slots, and then writes that slot. Starting at 15,
  // tick t writes slot (t - 1) & 15, so a loud tick 3 spoils slot 2, which is rewritten at tick
  // 19. Starting at 14, the loud tick falls in slot 15, which the release does not look at, and
  // slots 0 to 14 are full at tick 16. A loud_tick of 0 means never, since ticks count from 1.
  const struct {
    u32 start_index, loud_tick, released_in;
    const char *why;
  } cases[] = {
      {15, 0, 15, "the first tick writes slot 0"},
      {0, 0, 16, "the first tick writes slot 1"},
      {14, 1, 16, "a level in slot 15 does not delay it"},
      {15, 3, 19, "a level in slot 2 holds it until slot 2 is rewritten"},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      for (u32 k = 0; k < IDLE_RING_SLOTS; ++k) put_word(guest_idle_ring + 4 * k, 0);
      put_word(guest_idle_ring_index, c.start_index);
      // The previous mode's run ended with this voice released, so it has to be put back in use.
      cpu.write_byte(voice_rec(2) + VOICEREC_STATUS, 1);
      for (u32 t = 1; t <= c.released_in; ++t) {
        put_half(chip(2, SPUVOICE_ENVELOPE_LEVEL), t == c.loud_tick ? 0x200 : 0);
        tick();
        EXPECT_EQ(word(guest_idle_ring_index), (c.start_index + t) & 15u);
        EXPECT_EQ(half(voice_rec(2) + VOICEREC_ENVELOPE_LEVEL), t == c.loud_tick ? 0x200u : 0u);
        // The slot written by a tick counts in that same tick: the voice is still in use after
        // tick released_in - 1 and free right after the next one.
        ASSERT_EQ(status(2), t < c.released_in ? 1u : 0u) << c.why << " tick " << t << " "
                                                           << psx_test::run_mode_name(mode);
      }
      EXPECT_EQ(status(1), 1u) << c.why;
      EXPECT_EQ(half(voice_rec(1) + VOICEREC_ENVELOPE_LEVEL), 0x101u);
    });
  }
}

TEST_F(SoundVoiceTickTest, ReleaseIsOffOrBoundByTheVoiceCount) {
  // The count bounds both the silence scan and the release, so a count of 5 records 0x1F and frees
  // voices 0 to 4 alone. The count is read as signed, which makes 0xFF equal to -1.
  const struct {
    u8 release_off, count, status_3;
    u32 ring, released_below;
  } cases[] = {
      {1, SOUND_VOICES, 1, 0x00FFFFFFu, 0},
      {0, 5, 1, 0x1Fu, 5},
      {0x80, SOUND_VOICES, 1, 0x00FFFFFFu, 0}, // any non-zero byte turns it off
      {0, 0xFF, 1, 0, 0},                      // a count of -1 runs neither loop; a turn
                                               // never changes it, so no re-read is negative
      {0, 5, 0x82, 0x1Fu, 5},                  // a status with its top bit set is no noise voice
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      // With every slot already full of silent voices, one tick is enough to release whatever the
      // switch and the count allow. Index 15 sends this tick's scan to slot 0.
      for (u32 k = 0; k < IDLE_RING_SLOTS; ++k) put_word(guest_idle_ring + 4 * k, 0x00FFFFFF);
      put_word(guest_idle_ring_index, 15);
      for (u32 v = 0; v < SOUND_VOICES; ++v) {
        put_half(chip(v, SPUVOICE_ENVELOPE_LEVEL), 0);
        cpu.write_byte(voice_rec(v) + VOICEREC_STATUS, v == 3 ? c.status_3 : 1);
      }
      cpu.write_byte(guest_idle_release_off, c.release_off);
      cpu.write_byte(guest_voice_count, c.count);
      tick();
      const char *m = psx_test::run_mode_name(mode);
      // The ring is kept either way: slot 0 holds the voices read silent.
      EXPECT_EQ(word(guest_idle_ring), c.ring) << (int)c.count << " " << m;
      // Voices at or above the bound are just as silent in the chip and in the other ring slots,
      // yet they must keep their status.
      for (u32 v = 0; v < SOUND_VOICES; ++v)
        EXPECT_EQ(status(v), v < c.released_below ? 0u : (v == 3 ? c.status_3 : 1u))
            << (int)c.release_off << " " << (int)c.count << " voice " << v << " " << m;
    });
  }
}

TEST_F(SoundVoiceTickTest, MasksReachTheChipKeyOffWinsReverbStaysNoiseIsOneShot) {
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    // Voices 0 and 23 wait in both masks. The key-on sent is the waiting mask without the key-off
    // bits: 0x0009 becomes 0x0008, and 0x0181 becomes 0x0101, of which only the low byte goes out.
    put_half(guest_keyon_mask + MASKPAIR_LOW, 0x0009);
    put_half(guest_keyon_mask + MASKPAIR_HIGH, 0x0181); // bits 8-15 of the high word are not voices
    put_half(guest_keyoff_mask + MASKPAIR_LOW, 0x0001);
    put_half(guest_keyoff_mask + MASKPAIR_HIGH, 0x0080);
    put_half(guest_reverb_mask + MASKPAIR_LOW, 0x1234);
    put_half(guest_reverb_mask + MASKPAIR_HIGH, 0x0056);
    put_half(guest_noise_mask + MASKPAIR_LOW, 0x0F0F);
    put_half(guest_noise_mask + MASKPAIR_HIGH, 0x0003);
    tick();
    EXPECT_EQ(half(chip_reg(SPU_REG_KEY_OFF)), 0x0001u) << m;
    EXPECT_EQ(half(chip_reg(SPU_REG_KEY_OFF + 1)), 0x0080u) << m;
    EXPECT_EQ(half(chip_reg(SPU_REG_KEY_ON)), 0x0008u) << m; // voices 0 and 23 only keyed off
    EXPECT_EQ(half(chip_reg(SPU_REG_KEY_ON + 1)), 0x0001u) << m;
    EXPECT_EQ(half(chip_reg(SPU_REG_REVERB)), 0x1234u) << m;
    EXPECT_EQ(half(chip_reg(SPU_REG_REVERB + 1)), 0x0056u) << m;
    EXPECT_EQ(half(chip_reg(SPU_REG_NOISE)), 0x0F0Fu) << m;
    EXPECT_EQ(half(chip_reg(SPU_REG_NOISE + 1)), 0x0003u) << m;
    // One word read covers both halves of a pair, since the low mask is at offset 0 and the high
    // mask at offset 2.
    for (u32 pair : {guest_keyon_mask, guest_keyoff_mask, guest_noise_mask})
      EXPECT_EQ(word(pair), 0u) << std::hex << pair << " " << m;
    EXPECT_EQ(word(guest_reverb_mask), 0x00561234u) << m;
    // The second tick has nothing newly queued. Reverb goes out again from its kept mask, while
    // the emptied noise and key-on masks are still written and so set their registers to zero.
    tick();
    EXPECT_EQ(half(chip_reg(SPU_REG_REVERB)), 0x1234u) << m;
    EXPECT_EQ(half(chip_reg(SPU_REG_NOISE)), 0u) << m;
    EXPECT_EQ(half(chip_reg(SPU_REG_NOISE + 1)), 0u) << m;
    EXPECT_EQ(half(chip_reg(SPU_REG_KEY_ON)), 0u) << m;
  });
}

TEST_F(SoundVoiceTickTest, StagedAttributesGoOutByTheirDirtyFlags) {
  // Volume asks for mask 3, pitch for 0x10, start for 0x80 and envelope for 0x60000; all six flags
  // together give 0x60093. The two ALSO flags add nothing to the mask, and alone they cause no
  // call, but they are cleared like the rest.
  const struct {
    u32 voice, flags, mask;
  } cases[] = {
      {0, VOICE_DIRTY_ENVELOPE_ALSO, 0},
      {1, VOICE_DIRTY_VOLUME | VOICE_DIRTY_ENVELOPE, 0x60003},
      {2, VOICE_DIRTY_PITCH, 0x10},
      {3, VOICE_DIRTY_START, 0x80},
      {4, VOICE_DIRTY_VOLUME_ALSO, 0},
      {17, 0x3F, 0x60093},
      {23, VOICE_DIRTY_VOLUME | VOICE_DIRTY_VOLUME_ALSO, 3},
  };
  in_all_modes([&](RunMode mode) {
    const char *m = psx_test::run_mode_name(mode);
    // The stub only appends, so without this the records of the previous mode would be counted
    // again.
    records_.clear();
    for (u32 v = 0; v < SOUND_VOICES; ++v) {
      cpu.write_byte(guest_voice_dirty_flags + v, 0);
      // Each halfword names its field in the top digit and its voice in the low bits, so a value
      // taken from the wrong field or voice shows at once: the pitch of voice 2 is 0x3002.
      for (u32 i = 0; i < VOICESHADOW_BYTES; i += 2)
        put_half(guest_voice_attribute_shadow + VOICESHADOW_BYTES * v + i, (u16)(0x1000 * (i / 2 + 1) + v));
    }
    for (const auto &c : cases) cpu.write_byte(guest_voice_dirty_flags + c.voice, (u8)c.flags);
    tick();
    std::vector<u32> called;
    for (const auto &c : cases)
      if (c.mask) called.push_back(c.voice);
    // This has to stop the run on a mismatch, because the loop below indexes records_ without a
    // bounds check.
    ASSERT_EQ(records_.size(), called.size()) << m;
    size_t n = 0;
    for (const auto &c : cases) {
      EXPECT_EQ(cpu.read_byte(guest_voice_dirty_flags + c.voice), 0u) << c.voice << " " << m;
      if (!c.mask) continue;
      // Records arrive in voice order and are matched by position, so the cases must stay sorted
      // by voice. Cases with a zero mask have no record and must not advance n.
      const auto &r = records_[n++];
      const u32 v = c.voice;
      EXPECT_EQ(rec_word(r, VOICEATTR_VOICE_BITS), 1u << v) << v << " " << m;
      EXPECT_EQ(rec_word(r, VOICEATTR_ATTRIBUTE_MASK), c.mask) << v << " " << m;
      if (c.mask & 1) {
        EXPECT_EQ(rec_half(r, VOICEATTR_VOLUME_LEFT), 0x1000u + v) << m;
        EXPECT_EQ(rec_half(r, VOICEATTR_VOLUME_RIGHT), 0x2000u + v) << m;
      }
      if (c.mask & 0x10) { EXPECT_EQ(rec_half(r, VOICEATTR_PITCH), 0x3000u + v) << m; }
      // The staged start address is in units of 8 bytes and goes out as a byte address: 0x4003 for
      // voice 3 becomes 0x20018.
      if (c.mask & 0x80) { EXPECT_EQ(rec_word(r, VOICEATTR_START_ADDRESS), (0x4000u + v) * 8u) << m; }
      // The two envelope bits, 0x20000 and 0x40000, are set together, so testing one of them
      // covers both envelope halves.
      if (c.mask & 0x20000) {
        EXPECT_EQ(rec_half(r, VOICEATTR_ENVELOPE_1), 0x5000u + v) << m;
        EXPECT_EQ(rec_half(r, VOICEATTR_ENVELOPE_2), 0x6000u + v) << m;
      }
    }
  });
}

TEST_F(SoundVoiceTickTest, ANoiseVoiceReleasedLosesOnlyItsNoiseBit) {
  // The stub takes the place of the noise routine loaded by SetUp, so its calls and their
  // arguments can be counted.
  stub(kNoisePair, 0);
  in_all_modes([&](RunMode mode) {
    for (u32 k = 0; k < IDLE_RING_SLOTS; ++k) put_word(guest_idle_ring + 4 * k, 0x00FFFFFF);
    // Voice 3 has its bit in the low half of the mask and voice 19 in the high half. The other
    // voices keep their levels, so this tick records them as sounding and they stay in use.
    for (u32 v : {3u, 19u}) put_half(chip(v, SPUVOICE_ENVELOPE_LEVEL), 0);
    cpu.write_byte(voice_rec(3) + VOICEREC_STATUS, VOICE_STATUS_NOISE);
    cpu.write_byte(voice_rec(19) + VOICEREC_STATUS, VOICE_STATUS_NOISE);
    put_half(guest_noise_mask + MASKPAIR_LOW, 0x0100);
    tick();
    const auto &calls = stub_calls(kNoisePair);
    // Each release clears one voice with mode 0, and only afterwards does the tick write its whole
    // noise mask with mode 8. In the reverse order the releases would act on the newly written
    // mask.
    ASSERT_EQ(calls.size(), 3u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(calls[0].gpr[4], 0u);
    EXPECT_EQ(calls[0].gpr[5], 1u << 3);
    EXPECT_EQ(calls[1].gpr[4], 0u);
    EXPECT_EQ(calls[1].gpr[5], 1u << 19);
    EXPECT_EQ(calls[2].gpr[4], 8u); // the tick's own noise write
    EXPECT_EQ(calls[2].gpr[5], 0x100u);
    EXPECT_EQ(status(3), 0u);
    EXPECT_EQ(status(19), 0u);
    EXPECT_EQ(status(4), 1u);
  });
}

TEST_F(SoundVoiceTickTest, TickHooksAreCalledWithTheVoice) {
  stub(kHookA, 0);
  stub(kHookB, 0);
  in_all_modes([&](RunMode mode) {
    put_word(guest_voice_tick_hook_a, kHookA);
    put_word(guest_voice_tick_hook_b, kHookB);
    put_half(voice_rec(4) + VOICEREC_TICK_HOOK_A_REQUEST, 1);
    // 0x8000 is negative as a signed halfword but still counts as a request: the test is for
    // non-zero, not for greater than zero.
    put_half(voice_rec(20) + VOICEREC_TICK_HOOK_A_REQUEST, 0x8000);
    put_half(voice_rec(20) + VOICEREC_TICK_HOOK_B_REQUEST, 2);
    tick();
    const auto &a = stub_calls(kHookA), &b = stub_calls(kHookB);
    // Voice 20 asks for both hooks and gets one call of each. The exact sizes also show that
    // voices without a request cause no call.
    ASSERT_EQ(a.size(), 2u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(a[0].gpr[4], 4u);
    EXPECT_EQ(a[1].gpr[4], 20u);
    ASSERT_EQ(b.size(), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(b[0].gpr[4], 20u);
  });
}

// A request whose hook word is still 0 calls nothing; the listing's plain
// jalr would go to address 0, so these run on the translation alone.
class SoundVoiceTickUnsetHookTest : public SoundVoiceTickTest {
  // The base SetUp then skips both listings, so the register routines run as translations too; the
  // rest of the setup is unchanged.
  bool with_listing() const override { return false; }
};

TEST_F(SoundVoiceTickUnsetHookTest, ARequestWithoutAHookWordCallsNothing) {
  stub(kHookB, 0);
  in_all_modes([&](RunMode mode) {
    put_word(guest_voice_tick_hook_a, 0);
    put_word(guest_voice_tick_hook_b, kHookB);
    put_half(voice_rec(6) + VOICEREC_TICK_HOOK_A_REQUEST, 1);
    put_half(voice_rec(6) + VOICEREC_TICK_HOOK_B_REQUEST, 1);
    // A key-on is queued for the same voice, so its bit, 1 << 6, reaches the chip only if the tick
    // goes on to the mask writes after passing over the unset hook.
    put_half(guest_keyon_mask + MASKPAIR_LOW, 0x0040);
    tick();
    ASSERT_EQ(stub_calls(kHookB).size(), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kHookB)[0].gpr[4], 6u);
    EXPECT_EQ(half(chip_reg(SPU_REG_KEY_ON)), 0x0040u) << "the tick went on";
  });
}

} // namespace
