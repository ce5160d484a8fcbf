// The reserved-voice reset in every run mode, with the voice-attribute
// routine and the key-off as stubs that note what each call found.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kReset = 0x801013BCu, kSetter = 0x801014FCu, kKeyOff = 0x80103FECu;
// The six half-words the reset writes, in its order, and their values.
constexpr u32 kFields[6] = {VOICEREC_AGE, VOICEREC_ENVELOPE_LEVEL, VOICEREC_SOURCE,
                            VOICEREC_TONE_BLOCK, VOICEREC_PROGRAM, VOICEREC_TONE};
constexpr u16 kIdle[6] = {24, 0, 255, 0, 0, 255};

u32 voice(u32 n) { return guest_voice_table + VOICEREC_BYTES * n; }

class ReservedVoiceResetTest : public psx_test::GuestHarness {
 protected:
  struct SetterCall {
    u32 voice_bits, mask, start;
    u16 left, right, pitch, envelope_1, envelope_2;
    bool record_done; // the voice record was written before
  };
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("voice_attr_reserved_reset.s"), kReset);
    stub(kSetter, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &c) {
      const u32 r = c.gpr[4];
      const u32 v = current_bit(word(r + VOICEATTR_VOICE_BITS));
      setter_.push_back({word(r + VOICEATTR_VOICE_BITS), word(r + VOICEATTR_ATTRIBUTE_MASK),
                         word(r + VOICEATTR_START_ADDRESS), (u16)half(r + VOICEATTR_VOLUME_LEFT),
                         (u16)half(r + VOICEATTR_VOLUME_RIGHT), (u16)half(r + VOICEATTR_PITCH),
                         (u16)half(r + VOICEATTR_ENVELOPE_1), (u16)half(r + VOICEATTR_ENVELOPE_2),
                         half(voice(v) + VOICEREC_TONE) == 255});
    });
    stub(kKeyOff, 0, psx_test::kCallerSaved,
         [this](CPUState &, const psx_test::StubCall &) { key_off_.push_back(half(guest_note_voice)); });
  }
  static u32 current_bit(u32 bits) {
    for (u32 n = 0; n < 32; ++n)
      if (bits == 1u << n) return n;
    return 0;
  }
  // Every voice record field and the current voice holding a marker.
  void prepare(u32 count_byte, u32 reserved) {
    for (u32 n = 0; n < 24; ++n)
      for (u32 i = 0; i < VOICEREC_BYTES; i += 2) put_half(voice(n) + i, 0x7777);
    cpu.write_byte(guest_voice_count, (u8)count_byte);
    put_word(guest_reserved_voice_mask, reserved);
    put_half(guest_note_voice, 0x4444);
    setter_.clear();
    key_off_.clear();
  }
  std::vector<SetterCall> setter_;
  std::vector<u32> key_off_;
};

// The voice counter runs from 0 up to the count, at most 127, so its sign
// extensions never see a negative value; the count it reads again after
// each voice is the one that was positive at the start, which neither
// callee writes.
TEST_F(ReservedVoiceResetTest, ResetsTheReservedVoicesBelowTheCount) {
  const struct {
    u32 count, reserved;
    std::vector<u32> voices;
  } cases[] = {
      {24, 0x800001, {0, 23}},        {24, 0, {}},          {0, 0xFFFFFF, {}},
      {0x80, 0xFFFFFF, {}},            {0xFF, 0xFFFFFF, {}}, {8, 0xFFFFFF00u | 0x42, {1, 6}},
      {30, 0xC0000004u, {2}},        {1, 0xFFFFFFFFu, {0}},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      const char *m = psx_test::run_mode_name(mode);
      prepare(c.count, c.reserved);
      record_stores();
      call(kReset, {0x12345678u});
      ASSERT_EQ(setter_.size(), c.voices.size()) << std::hex << c.reserved << " " << m;
      EXPECT_EQ(key_off_, c.voices) << std::hex << c.reserved << " " << m;
      for (size_t i = 0; i < c.voices.size(); ++i) {
        const SetterCall &s = setter_[i];
        EXPECT_EQ(s.voice_bits, 1u << c.voices[i]) << i;
        EXPECT_EQ(s.mask, 0x60093u);
        EXPECT_EQ(s.start, 0x1000u);
        EXPECT_EQ(s.pitch, 0x1000u);
        EXPECT_EQ(s.left, 0u);
        EXPECT_EQ(s.right, 0u);
        EXPECT_EQ(s.envelope_1, 0x80FFu);
        EXPECT_EQ(s.envelope_2, 0x4000u);
        EXPECT_TRUE(s.record_done) << "the voice record before the setter";
      }
      // Only the listed voices' six fields change; the rest keep the marker.
      for (u32 n = 0; n < 24; ++n) {
        const bool reset = std::find(c.voices.begin(), c.voices.end(), n) != c.voices.end();
        for (u32 i = 0; i < VOICEREC_BYTES; i += 2) {
          u32 expected = 0x7777;
          for (u32 f = 0; f < 6; ++f)
            if (reset && kFields[f] == i) expected = kIdle[f];
          EXPECT_EQ(half(voice(n) + i), expected) << n << " +" << i << " " << m;
        }
      }
      if (c.voices.empty()) {
        EXPECT_EQ(half(guest_note_voice), 0x4444u);
        for (const auto &st : stores())
          if (st.pc != 0) { EXPECT_GE(st.address, cpu.gpr[29] - 16 - 104) << std::hex << st.address << " " << m; }
      }
    });
  }
}

// The six half-words go out in their order, before the setter's call.
TEST_F(ReservedVoiceResetTest, TheVoiceRecordIsWrittenInItsOrder) {
  in_all_modes([&](RunMode mode) {
    prepare(24, 1u << 5);
    record_stores();
    call(kReset, {});
    std::vector<u32> order;
    for (const auto &st : stores())
      if (st.pc != 0 && st.address >= voice(5) && st.address < voice(6)) order.push_back(st.address - voice(5));
    EXPECT_EQ(order, std::vector<u32>(std::begin(kFields), std::end(kFields))) << psx_test::run_mode_name(mode);
  });
}

} // namespace
