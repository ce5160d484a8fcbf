// The geometry-correction cache and the precision timeline, fed by real
// projections.
#include "core/gte/gte.h"
#include "core/gte/gte_hooks.h"
#include "core/gte/gte_precision.h"
#include "core/gte/pgxp.h"
#include "tests/core/gte/gte_precise_fixture.h"

namespace core_test {
namespace {

class GeometryCorrection : public GtePrecise {
 protected:
  // The base set-up has to run first, since it switches the correction off again.
  void SetUp() override {
    GtePrecise::SetUp();
    gte_geometry_correction_set(1);
    ASSERT_TRUE(gte_geometry_correction_enabled());
    set_camera(300, 200);
  }
  struct Stats {
    u32 lookups, hits, unrec, ambig;
  };
  // Reading leaves the counters as they are, so a test may call this repeatedly and compare
  // running totals.
  static Stats stats() {
    Stats s;
    gte_geometry_correction_stats(&s.lookups, &s.hits, &s.unrec, &s.ambig);
    return s;
  }
};

TEST_F(GeometryCorrection, ProjectionIsRecordedAndFound) {
  const u32 word = project(16, -8);
  s32 x = 0, y = 0;
  ASSERT_EQ(gte_geometry_correction_lookup(word, &x, &y), 1);
  // Positions come back in 16.16 form. X is 10.67 and Y is -5.33, so the upper halves are 10 and
  // -6: the arithmetic shift rounds down, as the packed pixel does.
  EXPECT_EQ(x >> 16, (s16)word);
  EXPECT_EQ(y >> 16, (s16)(word >> 16));
  EXPECT_NE(x & 0xFFFF, 0) << "16 x 200 / 300 has a fraction";
  EXPECT_EQ(gte_geometry_correction_lookup(word, nullptr, nullptr), 1);
  // The lookup with null outputs counts as a hit too.
  EXPECT_EQ(gte_geometry_correction_hits(), 2u);
  EXPECT_EQ(gte_geometry_correction_lookup(sxy(1, 1), &x, &y), 0);
  const Stats s = stats();
  EXPECT_EQ(s.lookups, 3u);
  EXPECT_EQ(s.unrec, 1u);
}

TEST_F(GeometryCorrection, SaturatedPositionsAreNeverCached) {
  // H is more than twice the depth, so the quotient is held just below 2. X then comes to nearly
  // 4000 either way and is clamped to 1023 or -1024, where the pixel no longer tells the real
  // position.
  set_camera(100, 1000);
  const u32 right = project(2000, 0);
  const u32 left = project(-2000, 0);
  ASSERT_EQ((s16)right, 0x3FF);
  ASSERT_EQ((s16)left, -0x400);
  EXPECT_EQ(gte_geometry_correction_lookup(right, nullptr, nullptr), 0);
  EXPECT_EQ(gte_geometry_correction_lookup(left, nullptr, nullptr), 0);
  EXPECT_EQ(stats().unrec, 2u);
  // Outside -1024..1023 a word is not even looked up.
  EXPECT_EQ(gte_geometry_correction_lookup(sxy(1024, 0), nullptr, nullptr), 0);
  EXPECT_EQ(stats().lookups, 2u);
}

TEST_F(GeometryCorrection, DifferentPrecisePositionsMakeAnEntryAmbiguous) {
  const u32 a = project(16, 0); // X = 16 x 200 / 300 = 10.67
  EXPECT_EQ(project(16, 0), a);
  EXPECT_EQ(gte_geometry_correction_lookup(a, nullptr, nullptr), 1) << "the same position twice stays clear";
  set_camera(301, 200);
  ASSERT_EQ(project(16, 0), a) << "X = 10.63: the same pixel";
  // One pixel now stands for two fractions, so the lookup refuses instead of choosing one.
  EXPECT_EQ(gte_geometry_correction_lookup(a, nullptr, nullptr), 0);
  set_camera(300, 200);
  // Projecting the first position again must not clear the mark.
  project(16, 0);
  EXPECT_EQ(gte_geometry_correction_lookup(a, nullptr, nullptr), 0) << "ambiguous until the next generation";
  // Both refused lookups count as ambiguous, none as unrecorded.
  EXPECT_EQ(stats().ambig, 2u);
  gte_precision_timeline_invalidate();
  EXPECT_EQ(gte_geometry_correction_lookup(a, nullptr, nullptr), 0);
  EXPECT_EQ(stats().unrec, 1u) << "a new generation forgets the entry";
  project(16, 0);
  EXPECT_EQ(gte_geometry_correction_lookup(a, nullptr, nullptr), 1);
}

TEST_F(GeometryCorrection, SpeculativeSectionAnswersNothingUncounted) {
  const u32 word = project(16, 0);
  pgxp_set_enabled(1);
  gte_precision_speculative_begin();
  EXPECT_EQ(gte_geometry_correction_lookup(word, nullptr, nullptr), 0);
  // The refused lookup must leave the counters untouched, or speculative work would show in the
  // statistics.
  EXPECT_EQ(stats().lookups, 0u);
  s32 z;
  EXPECT_EQ(gte_precision_load_word(0x100, 0, nullptr, nullptr, &z), 0);
  // An invalidation waits for the section to close.
  gte_precision_timeline_invalidate();
  gte_precision_speculative_end();
  // The word was recorded before the section opened, so this miss shows that the postponed
  // invalidation took effect at the end call.
  EXPECT_EQ(gte_geometry_correction_lookup(word, nullptr, nullptr), 0);
  EXPECT_EQ(stats().unrec, 1u);
}

TEST_F(GeometryCorrection, SwitchingStartsANewGeneration) {
  const u32 word = project(16, 0);
  gte_geometry_correction_set(0);
  EXPECT_EQ(gte_geometry_correction_lookup(word, nullptr, nullptr), 0);
  gte_geometry_correction_set(1);
  EXPECT_EQ(gte_geometry_correction_lookup(word, nullptr, nullptr), 0);
  // Only the lookup after switching back on is counted; the one made while the correction was off
  // does not show.
  EXPECT_EQ(stats().unrec, 1u) << "the counters restart with the switch";
}

TEST_F(GeometryCorrection, SavestateRestoreForgetsEverything) {
  const u32 word = project(16, 0);
  // No switch or timeline call is made here: canonicalizing the state must drop the cache by
  // itself.
  gte_canonicalize_cpu_state(&cpu);
  EXPECT_EQ(gte_geometry_correction_lookup(word, nullptr, nullptr), 0);
}

TEST(GteDiagnostics, RingsAreEmpty) {
  // The buffer starts non-empty so that the zero in its first byte proves the dump wrote a
  // terminator although it returned length 0.
  char buf[4] = "xyz";
  EXPECT_EQ(gte_rtp_ring_total() + gte_latch_total() + gte_intpl_ring_total(), 0u);
  EXPECT_EQ(gte_rtp_ring_dump_json(buf, sizeof buf), 0);
  EXPECT_EQ(buf[0], 0);
  EXPECT_EQ(gte_fstat_dump_json(nullptr, 8), 0);
}

TEST(GteOtHints, AddressesInsideTheWindowAreKept) {
  EXPECT_EQ(psx_hobr_note_wood_batch_ot(0x800F7FFC), 0x800F0000u);
  EXPECT_EQ(psx_hobr_wood_batch_ot(), 0x800F7FFCu);
  // Two misaligned addresses and the first one past the window: each is ignored and the last good
  // value stays.
  for (u32 bad : {0x800F0001u, 0x800F0002u, 0x800F8000u}) psx_hobr_note_wood_batch_ot(bad);
  EXPECT_EQ(psx_hobr_wood_batch_ot(), 0x800F7FFCu);
  // The tagged form replaces the same stored address as the plain one.
  psx_hobr_note_wood_batch_ot_tagged(0x800F0100, 0x574F4C47); // "GLOW"
  EXPECT_EQ(psx_hobr_wood_batch_ot(), 0x800F0100u);
  psx_hobr_note_sibling_ot_hint(0x800F8000);
  // The sibling hint is stored apart from the batch address. Nothing here resets it, so the
  // expected 0 needs a process in which no earlier test has set one.
  EXPECT_EQ(psx_hobr_sibling_ot_hint(), 0u);
  psx_hobr_note_sibling_ot_hint(0x800F0040);
  EXPECT_EQ(psx_hobr_sibling_ot_hint(), 0x800F0040u);
}

} // namespace
} // namespace core_test
