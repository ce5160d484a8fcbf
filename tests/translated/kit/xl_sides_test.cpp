// The branch-sides check: a side no case took and no list names fails it,
// and so does a listed side a case takes now.
#include "tests/translated/kit/xl_sides.h"

#include "tests/support/test_env.h"

#include <gtest/gtest.h>

namespace {

// A loop with one branch and a signed load.
const char *kSource = R"(// The debug-port string writer.
#include "translated/bios/guest_bios.h"
#include "translated/kit/xl_kit.h"

XL_BIOS_FN(1FC08338, 1, (BFC0833C, 4), (BFC0834C, 2), (BFC08354, 3))
XL_BLOCK(BFC08338)
  LUI(BFC08338, v1, 0x1F80);
XL_BLOCK(BFC0833C)
  LB(BFC0833C, v0, 0, a0);
  NOP(BFC08340);
  BNE(BFC08344, v0, zero, BFC08354, ADDIU(BFC08348, a0, a0, 1));
XL_BLOCK(BFC0834C)
  JR(BFC0834C, ra, NOP(BFC08350));
XL_BLOCK(BFC08354)
  SB(BFC08354, v0, 0x2080, v1);
  B(BFC08358, BFC0833C, NOP(BFC0835C));
XL_END
)";

std::vector<xl_sides::Side> fixture_sides() {
  std::vector<xl_sides::Side> sides;
  xl_sides::add_sides(kSource, "bios/boot", &sides);
  return sides;
}

std::set<std::string> all_but(const std::string &key) {
  std::set<std::string> s = {"1FC0833C negative", "1FC08344 taken", "1FC08344 not-taken"};
  s.erase(key);
  return s;
}

} // namespace

TEST(XlBranchSides, EachBranchHasTwoSidesAndEachSignedLoadOne) {
  const auto sides = fixture_sides();
  const std::map<std::string, xl_sides::Entry> none;
  ASSERT_EQ(sides.size(), 3u);
  for (const auto &s : sides) EXPECT_EQ(s.routine, "1FC08338");
  EXPECT_TRUE(xl_sides::check(sides, all_but(""), none, none).findings.empty());
}

TEST(XlBranchSides, ASideNeitherTakenNorListedFails) {
  const auto sides = fixture_sides();
  const std::map<std::string, xl_sides::Entry> none;
  const auto r = xl_sides::check(sides, all_but("1FC08344 not-taken"), none, none);
  ASSERT_EQ(r.findings.size(), 1u);
  EXPECT_EQ(r.findings[0], "routine 1FC08338: pc BFC08344, side not-taken is neither taken by a case nor listed");
  EXPECT_NE(r.report.find("1FC08338\n  BFC08344 not-taken\n"), std::string::npos) << r.report;
  // On either list it passes, and the count shows.
  const std::map<std::string, xl_sides::Entry> listed = {{"1FC08344 not-taken", {"1FC08338", "", 1}}};
  EXPECT_TRUE(xl_sides::check(sides, all_but("1FC08344 not-taken"), none, listed).findings.empty());
  EXPECT_EQ(xl_sides::check(sides, all_but("1FC08344 not-taken"), none, listed).baseline, 1u);
  EXPECT_TRUE(xl_sides::check(sides, all_but("1FC08344 not-taken"), listed, none).findings.empty());
}

TEST(XlBranchSides, AListedSideACaseTakesNowFails) {
  const auto sides = fixture_sides();
  const std::map<std::string, xl_sides::Entry> none;
  const std::map<std::string, xl_sides::Entry> listed = {{"1FC0833C negative", {"1FC08338", "", 3}}};
  auto r = xl_sides::check(sides, all_but(""), none, listed);
  ASSERT_EQ(r.findings.size(), 1u);
  EXPECT_EQ(r.findings[0], "routine 1FC08338: pc BFC0833C, side negative is taken now: take it off the baseline");
  r = xl_sides::check(sides, all_but(""), listed, none);
  ASSERT_EQ(r.findings.size(), 1u);
  EXPECT_EQ(r.findings[0], "routine 1FC08338: pc BFC0833C, side negative is taken now: take it off the exceptions");
  // An entry that names no side is stale.
  const std::map<std::string, xl_sides::Entry> stale = {{"1FC08340 negative", {"1FC08338", "", 9}}};
  r = xl_sides::check(sides, all_but(""), none, stale);
  ASSERT_EQ(r.findings.size(), 1u);
  EXPECT_NE(r.findings[0].find("is no side of a translated routine"), std::string::npos);
}

// A case that runs in the translated modes only records its run's block
// edges and the signs of each block's loads: the branch's side is the edge
// from its block to its target or past its slot, the signed load's the
// place it has among its block's loads.
TEST(XlBranchSides, ATranslatedRunsEdgesAndLoadsTakeTheirSides) {
  const auto sides = fixture_sides();
  psx_test::TempDir dir;
  const struct {
    const char *record;
    std::set<std::string> taken;
  } cases[] = {
      {"1FC0833C E 1FC08354\n", {"1FC08344 taken"}},
      {"1FC0833C E 1FC0834C\n", {"1FC08344 not-taken"}},
      {"1FC08338 E 1FC0833C\n1FC08354 E 1FC0833C\n", {}},           // edges no branch parts at
      {"1FC0833C L 1 0 1\n", {"1FC0833C negative"}},                // the block's one load, a byte
      {"1FC0833C L 2 0 1\n1FC0833C L 1 0 2\n", {}},                  // another count, another width
      {"1FC08344 N\n1FC0833C E 1FC08354\n", {"1FC08344 not-taken", "1FC08344 taken"}}, // with an interpreted run's
  };
  for (const auto &c : cases) {
    psx_test::write_file(dir / "rec.txt", c.record);
    EXPECT_EQ(xl_sides::taken_in({(dir / "rec.txt").string()}, sides), c.taken) << c.record;
  }
}
