// The mutation check's fixture routine, run from RAM in every mode: its
// rows reach the edge at 0 from both sides, but only positive values are
// halved, so a logical shift there is as good as the arithmetic one. The
// check's own test (expected.txt) wants the branch's mistake caught and the
// shift's listed.
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kHalve = 0x80160000u;

class MutationFixtureTest : public psx_test::GuestHarness {};

TEST_F(MutationFixtureTest, HalvesAPositiveValueAndGivesMinusOneForTheRest) {
  load_listing(PSX_LISTING("halve.s"), kHalve);
  allow_ram_code(kHalve, kHalve + 0x18);
  const struct {
    s32 in, out;
  } cases[] = {{7, 3}, {1, 0}, {0, -1}, {-6, -1}};
  for (const auto &c : cases)
    in_all_modes([&](RunMode mode) { EXPECT_EQ((s32)call(kHalve, {(u32)c.in}), c.out) << c.in << " " << psx_test::run_mode_name(mode); });
}

} // namespace
