// The sequence volume reads in every run mode: the record the id names, the
// source word each read leaves, and a read into that word itself.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kBoth = 0x80104DF0u, kLeft = 0x80104E54u, kRight = 0x80104E9Cu;
constexpr u32 kRecords = 0x80070000u, kOut = 0x80090000u;

class SequenceVolumeReadsTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("sequence_volume_reads.s"), kBoth);
    // The low byte of an id picks one of these eight slots, and the byte above it picks the record
    // in the slot.
    for (u32 s = 0; s < 8; ++s) put_word(guest_sequence_table + 4 * s, kRecords + 0x1000u * s);
    for (u32 s = 0; s < 8; ++s)
      for (u32 r = 0; r < 4; ++r) {
        const u32 rec = kRecords + 0x1000u * s + SEQREC_BYTES * r;
        // Each value encodes its place, so a wrong slot or record shows at once. Id 0x0103 is slot
        // 3, record 1: the left volume is 10 * 3 + 1 = 31 and the right 0x8000 + 31 = 0x801F.
        put_half(rec + SEQREC_VOLUME_LEFT, (u16)(10 * s + r));
        put_half(rec + SEQREC_VOLUME_RIGHT, (u16)(0x8000u + 10 * s + r));
      }
    // 0x55 is none of the ids used, so each read has to write the source word.
    put_half(guest_note_source, 0x55);
  }
};

TEST_F(SequenceVolumeReadsTest, EachReadUsesTheIdsSlotAndRecord) {
  const struct {
    u32 id, source, left, right;
  } cases[] = {{0x0103, 0x0103, 31, 0x801F}, {0x10103, 0x0103, 31, 0x801F}, {0x0300, 0x0300, 3, 0x8003},
               {0x0207, 0x0207, 72, 0x8048}};
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kBoth, {c.id, kOut, kOut + 2}), c.source) << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(kOut), c.left);
      EXPECT_EQ(half(kOut + 2), c.right);
      EXPECT_EQ(half(guest_note_source), c.source);
      EXPECT_EQ(call(kLeft, {c.id}), c.left);
      // The right volumes have bit 15 set, so this read covers the negative case that the left
      // values do not reach.
      EXPECT_EQ(call(kRight, {c.id}), 0xFFFF0000u | c.right) << "sign-extended";
      EXPECT_EQ(half(guest_note_source), c.source);
    });
  }
}

TEST_F(SequenceVolumeReadsTest, ANegativeLeftVolumeReadsSignExtended) {
  // Slot 5, record 2 gets -100. Its right volume keeps the fixture's pattern, 0x8000 + 52 =
  // 0x8034.
  put_half(kRecords + 0x1000u * 5 + SEQREC_BYTES * 2 + SEQREC_VOLUME_LEFT, 0xFF9C);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kLeft, {0x0205}), 0xFFFFFF9Cu) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(guest_note_source), 0x0205u);
    EXPECT_EQ(call(kBoth, {0x0205, kOut, kOut + 2}), 0x0205u);
    EXPECT_EQ(half(kOut), 0xFF9Cu);
    EXPECT_EQ(half(kOut + 2), 0x8034u);
  });
}

// The combined read returns the source word as it stands after both stores, not a saved copy of
// the id. With an output aimed at that word, the volume comes back instead: 31 for the left, and
// the sign-extended 0x801F for the right.
TEST_F(SequenceVolumeReadsTest, ReadIntoTheSourceWordReturnsWhatLandedThere) {
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kBoth, {0x0103, guest_note_source, kOut}), 31u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(call(kBoth, {0x0103, kOut, guest_note_source}), 0xFFFF801Fu);
  });
}

}  // namespace
