// Every routine of the stage frame and the world render covers its whole
// guest range, in the translation and in the listing beside its test: the
// game text a translation is checked against is the whole routine, and the
// next routine starts where the guest has it.
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

namespace {

struct Range {
  u32 entry, end;
};

// From the start-of-play set-up to the rotating object pass; the palette
// animation at 0x800E605C lies between and is not one of these.
constexpr Range kRanges[] = {
    {0x800E5E34u, 0x800E605Cu}, {0x800E6724u, 0x800E67B4u}, {0x800E67B4u, 0x800E6838u}, {0x800E6838u, 0x800E683Cu},
    {0x800E683Cu, 0x800E6850u}, {0x800E6850u, 0x800E68D4u}, {0x800E68D4u, 0x800E68D8u}, {0x800E68D8u, 0x800E68ECu},
    {0x800E68ECu, 0x800E69C8u}, {0x800E69C8u, 0x800E6A54u}, {0x800E6A54u, 0x800E6AFCu}, {0x800E6AFCu, 0x800E6FC4u},
    {0x800E6FC4u, 0x800E71E8u}, {0x800E71E8u, 0x800E730Cu}, {0x800E730Cu, 0x800E77BCu}, {0x800E77BCu, 0x800E7A90u},
    {0x800E7A90u, 0x800E7CC4u}};

TEST(StageGuestRanges, EachTranslationCoversItsRoutine) {
  for (const Range &r : kRanges) psx_test::expect_guest_range(r.entry, r.end);
}

struct Listing {
  const char *file;
  u32 first, end;
};

constexpr Listing kListings[] = {
    {"start_of_play.s", 0x800E5E34u, 0x800E605Cu},
    {"stage_sound.s", 0x800E6724u, 0x800E6AFCu},
    {"play_halt.s", 0x800E67B4u, 0x800E69C8u},
    {"ingame_update.s", 0x800E6AFCu, 0x800E6FC4u},
    {"stage_setup.s", 0x800E6FC4u, 0x800E71E8u},
    {"../scene_draw/world_render.s", 0x800E71E8u, 0x800E730Cu},
    {"../scene_draw/world_objects.s", 0x800E730Cu, 0x800E77BCu},
    {"../scene_draw/player_models.s", 0x800E77BCu, 0x800E7A90u},
    {"../scene_draw/rotating_objects.s", 0x800E7A90u, 0x800E7CC4u}};

TEST(StageGuestRanges, EachListingEndsWhereTheNextRoutineStarts) {
  for (const Listing &l : kListings) {
    const std::vector<u32> &words = psx_test::listing_words(PSX_LISTING(l.file), l.first);
    // The assembler rounds the section up to a 16-byte line.
    EXPECT_EQ(4u * (u32)words.size(), (l.end - l.first + 15u) & ~15u) << l.file;
  }
}

} // namespace
