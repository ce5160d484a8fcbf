// The voice-bit pairs, key on and key off and the envelope-level read in
// every run mode, on a register block in RAM so that writes read back, in
// direct and deferred mode.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// The listing is loaded at kNoise, the lowest of these five addresses, so the other four entries
// are reached through that one load.
constexpr u32 kNoise = 0x80102F2Cu, kPair = 0x80102F5Cu, kReverb = 0x8010321Cu, kKey = 0x8010324Cu,
              kLevel = 0x8010340Cu;
constexpr u32 kChip = 0x80040000u;

// The index counts halfwords, not bytes: key-on, index 196, sits at byte 0x188. The chip block and
// the image share this layout, so one index finds the same register in both.
u32 reg(u32 index) { return kChip + 2u * index; }
u32 image(u32 index) { return guest_spu_image_origin + 2u * index; }

class SoundVoiceRegistersTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("voice_registers.s"), kNoise);
    put_word(guest_spu_base, kChip);
  }
  // Both copies of the pairs: the chip's and the image.
  void put_pair(u32 lo_index, u16 lo, u16 hi) {
    // Filling both copies alike keeps a leftover of the previous run mode out of the next one. A
    // test that must tell the copies apart changes one of them afterwards.
    for (u32 base : {kChip, guest_spu_image_origin}) {
      put_half(base + 2u * lo_index, lo);
      put_half(base + 2u * lo_index + 2u, hi);
    }
  }
  // Stores of the guest code; the test's own carry no pc.
  bool stored_between(u32 lo, u32 hi) {
    // The range is half open and is compared with the address where a store starts, so a wide
    // store that begins below lo would not count.
    for (const auto &s : stores())
      if (s.pc != 0 && s.address >= lo && s.address < hi) return true;
    return false;
  }
  bool stored_any() { return stored_between(0, 0xFFFFFFFFu); }
};

TEST_F(SoundVoiceRegistersTest, PairsClearSetAndWriteInDirectMode) {
  // Mode 1 sets the mask's bits, mode 0 clears them and mode 8 writes the mask over the pair. The
  // result is the new pair as 24 bits, low | (high & 0xFF) << 16: clearing 0x010000 from 0x1234 /
  // 0x0103 leaves 0x0102 in the high register and returns 0x021234. Bits 24-31 of the mask have no
  // effect.
  const struct {
    u32 fn, mode, mask, lo_index;
    u16 lo, hi, lo_after, hi_after;
    u32 result;
  } cases[] = {
      {kNoise, 1, 0x000004, SPU_REG_NOISE, 0x0001, 0x0000, 0x0005, 0x0000, 0x000005},
      {kNoise, 1, 0xFF010000u, SPU_REG_NOISE, 0x0000, 0x0100, 0x0000, 0x0101, 0x010000},
      {kNoise, 0, 0x010000, SPU_REG_NOISE, 0x1234, 0x0103, 0x1234, 0x0102, 0x021234}, // bits 8-15 kept
      {kNoise, 0, 0x0000F0, SPU_REG_NOISE, 0xFFFF, 0x0001, 0xFF0F, 0x0001, 0x01FF0F},
      {kReverb, 8, 0x123456, SPU_REG_REVERB, 0x9999, 0xAB07, 0x3456, 0x0012, 0x123456}, // bits 8-15 become 0
      {kReverb, 8, 0xFF123456u, SPU_REG_REVERB, 0x0000, 0x0000, 0x3456, 0x0012, 0x123456},
      {kReverb, 1, 0x800000, SPU_REG_REVERB, 0x0010, 0x0A01, 0x0010, 0x0A81, 0x810010}, // result reads 8 bits
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      put_pair(c.lo_index, c.lo, c.hi);
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(call(c.fn, {c.mode, c.mask}), c.result) << std::hex << c.mode << " " << c.mask << " " << m;
      EXPECT_EQ(half(reg(c.lo_index)), c.lo_after) << std::hex << c.mask << " " << m;
      EXPECT_EQ(half(reg(c.lo_index + 1)), c.hi_after) << std::hex << c.mask << " " << m;
    });
  }
}

TEST_F(SoundVoiceRegistersTest, OtherModesOnlyRead) {
  // The values sit next to the accepted modes 0, 1 and 8 and include two negative ones. The full
  // mask means that a set, clear or write taken by mistake would store something. The high
  // register's 0xAB must not show in the result.
  for (u32 pair_mode : {0xFFFFFFFFu, 2u, 7u, 9u, 0x80000000u}) {
    in_all_modes([&](RunMode mode) {
      put_pair(SPU_REG_NOISE, 0x1357, 0xAB24);
      record_stores();
      EXPECT_EQ(call(kPair, {pair_mode, 0xFFFFFF, SPU_REG_NOISE, SPU_REG_NOISE + 1}), 0x241357u)
          << (s32)pair_mode << " " << psx_test::run_mode_name(mode);
      EXPECT_FALSE(stored_any()) << (s32)pair_mode << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(SoundVoiceRegistersTest, DeferredPairsGoToTheImageAndMarkTheirDirtyBit) {
  // The dirty bit is 1 << ((lo_index - 198) >> 1), so 0x04 stands for a shift of 2 and 0x08 for a
  // shift of 3. The shift count is taken modulo 32, which is how -1 turns into bit 31.
  const struct {
    u32 fn, mode, mask, lo_index, dirty;
    u16 lo_after, hi_after;
    u32 result;
  } cases[] = {
      {kNoise, 8, 0x0A1234, SPU_REG_NOISE, 0x04, 0x1234, 0x000A, 0x0A1234},
      {kReverb, 8, 0x0A1234, SPU_REG_REVERB, 0x08, 0x1234, 0x000A, 0x0A1234},
      {kNoise, 1, 0x000100, SPU_REG_NOISE, 0x04, 0x0111, 0x0022, 0x220111}, // reads the image's old value
      {kReverb, 0, 0x020001, SPU_REG_REVERB, 0x08, 0x0010, 0x0020, 0x200010},
      // A pair below index 198: (196 - 198) >> 1 is -1, a shift of 31.
      {kPair, 8, 0x0A1234, SPU_REG_KEY_ON, 0x80000000u, 0x1234, 0x000A, 0x0A1234},
      {kPair, 1, 0x000100, SPU_REG_KEY_ON, 0x80000000u, 0x0111, 0x0022, 0x220111},
      {kPair, 0, 0x020001, SPU_REG_KEY_ON, 0x80000000u, 0x0010, 0x0020, 0x200010},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      put_word(guest_spu_defer_flag, 0xFFFFFFF1u); // only bit 0 counts
      // An unrelated bit is already set, so the check below also proves that the new bit is added
      // with an OR and does not replace the word.
      put_word(guest_spu_image_dirty, 0x100);
      put_pair(c.lo_index, 0x0011, 0x0022);
      // With the chip at 0x5555 and the image at 0x0011, setting 0x000100 must return 0x220111; a
      // read of the chip would give 0x225555.
      put_half(reg(c.lo_index), 0x5555); // the chip's differs
      record_stores();
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(call(c.fn, {c.mode, c.mask, c.lo_index, c.lo_index + 1}), c.result) << m;
      EXPECT_EQ(half(image(c.lo_index)), c.lo_after) << std::hex << c.mask << " " << m;
      EXPECT_EQ(half(image(c.lo_index + 1)), c.hi_after) << std::hex << c.mask << " " << m;
      EXPECT_EQ(word(guest_spu_image_dirty), 0x100u | c.dirty) << m;
      EXPECT_FALSE(stored_between(kChip, kChip + 0x200)) << m;
    });
  }
}

TEST_F(SoundVoiceRegistersTest, KeyOnAndKeyOffInDirectMode) {
  // Mode 0 writes the key-off pair and mode 1 the key-on pair. The mask replaces the register
  // contents, so no bit of the 0x7777 put there survives. The set of keyed voices follows:
  // 0x00FFFFFF without 0x800001 is 0x007FFFFE.
  const struct {
    u32 mode, mask, lo_index;
    u16 lo, hi;
    u32 keyed;
  } cases[] = {
      {0, 0x800001, SPU_REG_KEY_OFF, 0x0001, 0x0080, 0x007FFFFE}, // voices 0 and 23 leave the set
      {1, 0, SPU_REG_KEY_ON, 0x0000, 0x0000, 0x00FFFFFF},         // an empty mask still writes
      {1, 0xFF000010u, SPU_REG_KEY_ON, 0x0010, 0x0000, 0x00FFFFFF},
      {0, 0x00F00F, SPU_REG_KEY_OFF, 0xF00F, 0x0000, 0x00FF0FF0},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      put_pair(SPU_REG_KEY_ON, 0x7777, 0x7777);
      put_pair(SPU_REG_KEY_OFF, 0x7777, 0x7777);
      put_word(guest_keyed_on_voices, 0x00FFFFFF);
      const char *m = psx_test::run_mode_name(mode);
      call(kKey, {c.mode, c.mask});
      EXPECT_EQ(half(reg(c.lo_index)), c.lo) << std::hex << c.mask << " " << m;
      EXPECT_EQ(half(reg(c.lo_index + 1)), c.hi) << std::hex << c.mask << " " << m;
      const u32 other = c.lo_index == SPU_REG_KEY_ON ? SPU_REG_KEY_OFF : SPU_REG_KEY_ON;
      EXPECT_EQ(half(reg(other)), 0x7777u) << m;
      EXPECT_EQ(word(guest_keyed_on_voices), c.keyed) << std::hex << c.mask << " " << m;
    });
  }
  // The key-on cases above start from a full set, where an added voice cannot be seen. From an
  // empty set the mask must appear whole.
  put_word(guest_keyed_on_voices, 0);
  call(kKey, {1, 0x123456});
  EXPECT_EQ(word(guest_keyed_on_voices), 0x123456u);
  // Any other mode leaves the registers and the keyed set alone, which is why the check covers
  // stores to every address and not just the chip.
  for (u32 key_mode : {2u, 5u, 0xFFFFFFFFu}) {
    in_all_modes([&](RunMode mode) {
      record_stores();
      call(kKey, {key_mode, 0xFFFFFF});
      EXPECT_FALSE(stored_any()) << key_mode << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(SoundVoiceRegistersTest, DeferredKeysCancelTheOtherSideWaitingInTheImage) {
  // The side being keyed is overwritten with the new mask, while the other side only loses the
  // bits they share. Keying on 0x000008 turns key-on 0x0030 / 0x0003 into 0x0008 / 0x0000 and
  // key-off 0x0009 into 0x0001; its high half 0x0006 stays.
  const struct {
    u32 mode, mask;
    u16 on_lo, on_hi, off_lo, off_hi;
    u32 keyed;
  } cases[] = {
      // Image before: key-on 0x0030 / 0x0003, key-off 0x0009 / 0x0006.
      {1, 0x000008, 0x0008, 0x0000, 0x0001, 0x0006, 0x00F1001F}, // voice 3 drops its key-off
      {1, 0x040000, 0x0000, 0x0004, 0x0009, 0x0002, 0x00F50017},
      {1, 0x000100, 0x0100, 0x0000, 0x0009, 0x0006, 0x00F10117}, // nothing waiting: kept
      {0, 0x000010, 0x0020, 0x0003, 0x0010, 0x0000, 0x00F10007},
      {0, 0x010000, 0x0030, 0x0002, 0x0000, 0x0001, 0x00F00017},
  };
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      put_word(guest_spu_defer_flag, 1);
      put_word(guest_spu_image_dirty, 0x10);
      // Deferred calls keep their own set of keyed voices. The two sets start out different, so an
      // update of the wrong one is caught.
      put_word(guest_keyed_on_voices, 0x00ABCDEF);
      put_word(guest_keyed_on_voices_deferred, 0x00F10017);
      put_pair(SPU_REG_KEY_ON, 0x0030, 0x0003);
      put_pair(SPU_REG_KEY_OFF, 0x0009, 0x0006);
      record_stores();
      call(kKey, {c.mode, c.mask});
      const char *m = psx_test::run_mode_name(mode);
      EXPECT_EQ(half(image(SPU_REG_KEY_ON)), c.on_lo) << std::hex << c.mask << " " << m;
      EXPECT_EQ(half(image(SPU_REG_KEY_ON + 1)), c.on_hi) << std::hex << c.mask << " " << m;
      EXPECT_EQ(half(image(SPU_REG_KEY_OFF)), c.off_lo) << std::hex << c.mask << " " << m;
      EXPECT_EQ(half(image(SPU_REG_KEY_OFF + 1)), c.off_hi) << std::hex << c.mask << " " << m;
      // Key-on and key-off share dirty bit 0, so cancelling on the other side marks nothing more.
      // The pair routine, given the key-on index, marks bit 31 instead.
      EXPECT_EQ(word(guest_spu_image_dirty), 0x11u) << m;
      EXPECT_EQ(word(guest_keyed_on_voices_deferred), c.keyed) << std::hex << c.mask << " " << m;
      EXPECT_EQ(word(guest_keyed_on_voices), 0x00ABCDEFu) << m;
      EXPECT_FALSE(stored_between(kChip, kChip + 0x200)) << m;
    });
  }
}

TEST_F(SoundVoiceRegistersTest, EnvelopeLevelIsReadFromTheChipInEitherMode) {
  for (u32 defer : {0u, 1u}) {
    in_all_modes([&](RunMode mode) {
      put_word(guest_spu_defer_flag, defer);
      // The next voice holds another level, so a wrong stride or voice index reads 0x1111. The top
      // bit of 0x8ABC shows that the level is returned without sign extension.
      put_half(kChip + 5 * SPUVOICE_BYTES + SPUVOICE_ENVELOPE_LEVEL, 0x8ABC);
      put_half(kChip + 6 * SPUVOICE_BYTES + SPUVOICE_ENVELOPE_LEVEL, 0x1111);
      // The second argument is the address that receives the level as a halfword; the same value
      // also comes back as the result.
      EXPECT_EQ(call(kLevel, {5, 0x80050000u}), 0x8ABCu) << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(0x80050000u), 0x8ABCu) << psx_test::run_mode_name(mode);
    });
  }
}

} // namespace
