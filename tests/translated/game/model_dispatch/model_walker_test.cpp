// The model-object walker: runs of equal flag and kind bytes, the record
// steps of every kind, the object's record, and unknown kinds.
#include "translated/game/graphics/guest_game_graphics.h"
#include "translated/game/model_dispatch/guest_game_model_dispatch.h"
#include "tests/translated/game/model_dispatch/model_dispatch_fixture.h"
#include "tests/support/guest_harness.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using model_dispatch_test::kDrawCases;
using psx_test::RunMode;

constexpr u32 kWalk = 0x8011639Cu, kPrint = 0x801282DCu;
constexpr u32 kRecords = 0x80100000u, kInstance = 0x80100200u, kPrims = 0x80110000u;
constexpr u16 kUntouched = 0xBEEF;

struct Rec {
  u8 mode, flag;
};

// The record size the walker must step by.
u32 size_of(const Rec &r) {
  for (const auto &c : kDrawCases)
    if (c.mode == (r.mode & 0xFDu)) return c.flagged && (r.flag & 4) ? c.flag_size : c.size;
  return 0; // unknown: the walker stays on the record
}

class ModelWalker : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("model_walker.s"), kWalk);
    for (u32 i = 0; i < MODEL_CASE_WORDS; ++i) put_word(guest_group_case_table + 4 * i, model_dispatch_test::kGroupReport);
    for (const auto &[mode, entry] : model_dispatch_test::kGroupCases)
      put_word(guest_group_case_table + 4 * (mode - 0x20u), entry);
    stub(kPrint, 0);
  }

  // Lays the records of object n; returns each record's address.
  std::vector<u32> lay(u32 n, const std::vector<Rec> &recs, u32 total) {
    const u32 object = kRecords + MODENTRY_BYTES * n;
    put_word(object + MODENTRY_PRIMITIVES, kPrims);
    put_word(object + MODENTRY_PRIMITIVE_COUNT, total);
    std::vector<u32> at;
    u32 p = kPrims;
    for (const Rec &r : recs) {
      at.push_back(p);
      put_word(p, kUntouched | (u32)r.flag << 16 | (u32)r.mode << 24);
      p += size_of(r);
    }
    return at;
  }

  void walk(u32 n) { call(kWalk, {kRecords, kInstance, n}); }
};

TEST_F(ModelWalker, CutsRunsAndSteps) {
  struct Case {
    const char *what;
    std::vector<Rec> recs;
    std::vector<u16> counts; // per record: its run's count, or kUntouched
  } cases[] = {
      {"bit 1 of the kind splits", {{0x20, 0}, {0x20, 0}, {0x22, 0}, {0x22, 0}}, {2, kUntouched, 2, kUntouched}},
      {"flag splits, 16 then 24", {{0x20, 0}, {0x20, 4}, {0x20, 4}}, {1, 2, kUntouched}},
      {"one record", {{0x3D, 9}}, {1}},
      {"flag bits other than 2", {{0x31, 1}, {0x31, 1}, {0x31, 8}}, {2, kUntouched, 1}},
  };
  // Every kind, plain and per-vertex-coloured, two records a run.
  Case all{"every kind", {}, {}};
  for (const auto &c : kDrawCases)
    for (const u8 flag : {u8{0}, u8{4}}) {
      all.recs.insert(all.recs.end(), {{c.mode, flag}, {c.mode, flag}});
      all.counts.insert(all.counts.end(), {2, kUntouched});
    }
  for (const Case &t : {cases[0], cases[1], cases[2], cases[3], all}) {
    const std::vector<u32> at = lay(0, t.recs, (u32)t.recs.size());
    in_all_modes([&](RunMode mode) {
      walk(0);
      for (size_t i = 0; i < at.size(); ++i)
        EXPECT_EQ(half(at[i]), t.counts[i]) << t.what << " record " << i << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kInstance + MODINST_MODEL), kRecords);
      EXPECT_TRUE(stub_calls(kPrint).empty()) << t.what;
    });
  }
}

TEST_F(ModelWalker, ObjectIndexAndEmptyObject) {
  lay(3, {{0x24, 0}, {0x24, 0}}, 2);
  in_all_modes([&](RunMode mode) {
    walk(3);
    EXPECT_EQ(word(kInstance + MODINST_MODEL), kRecords + 84) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(kPrims), 2u);
  });
  lay(1, {{0x24, 0}}, 0);
  in_all_modes([&](RunMode mode) {
    walk(1);
    EXPECT_EQ(word(kInstance + MODINST_MODEL), kRecords + 28) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(kPrims), 0u);
  });
}

// An unknown kind is reported on every pass left and counted into its run.
// As in the dispatcher, the report words of the case table sit where the mask
// 0xFD never points.
TEST_F(ModelWalker, UnknownKindReportsEachPass) {
  const std::vector<u32> at = lay(0, {{0x20, 0}, {0x40, 0}}, 4);
  put_word(at[1] + 16, 0x2000BEEFu); // what a walker that moved on would cut
  in_all_modes([&](RunMode mode) {
    walk(0);
    const auto &printed = stub_calls(kPrint);
    ASSERT_EQ(printed.size(), 3u) << psx_test::run_mode_name(mode);
    for (const auto &p : printed) {
      EXPECT_EQ(p.gpr[4], guest_group_report_format);
      EXPECT_EQ(p.gpr[5], 0x40u);
    }
    EXPECT_EQ(half(at[0]), 1u);
    EXPECT_EQ(half(at[1]), 3u);
    EXPECT_EQ(half(at[1] + 16), kUntouched);
    EXPECT_FALSE(budget_spent());
  });
}

} // namespace
