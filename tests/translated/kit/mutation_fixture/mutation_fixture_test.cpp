// The mutation check's fixture routines, run from RAM in every mode. The
// halving rows reach the edge at 0 from both sides, but only positive values
// are halved, so a logical shift there is as good as the arithmetic one. The
// below-ten rows pass 9 and 11 but never 10, so the bound's step up passes.
// The check's own test (expect_list.sh) wants the rest caught.
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

constexpr u32 kHalve = 0x80160000u;
constexpr u32 kBelowTen = 0x80160020u;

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

TEST_F(MutationFixtureTest, TellsAValueBelowTen) {
  load_listing(PSX_LISTING("below_ten.s"), kBelowTen);
  allow_ram_code(kBelowTen, kBelowTen + 8);
  const struct {
    s32 in;
    u32 out;
  } cases[] = {{9, 1}, {11, 0}, {-1, 1}};
  for (const auto &c : cases)
    in_all_modes([&](RunMode mode) { EXPECT_EQ(call(kBelowTen, {(u32)c.in}), c.out) << c.in << " " << psx_test::run_mode_name(mode); });
}

} // namespace
