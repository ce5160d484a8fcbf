// Coordinate records: the initialisation under a parent and the composition
// along the chain with its frame-stamp cache, in every run mode.
#include "tests/translated/game/graphics/graphics_fixture.h"

namespace {

using namespace graphics_test;

// Builds a chain of three records, each with a stamp, a local transform, a cached composed
// transform and a parent link, and checks which levels are composed again for given stamps. A
// stamp of 0 marks a changed record, the frame counter's value a current one, and another value an
// unchanged one from an earlier frame. The two composition routines are stubs that do the
// arithmetic on the host and record their operands, so the tests see both the result and the path
// along the chain.
constexpr u32 kInit = 0x80112DFCu, kCompose = 0x80114BBCu, kSingle = 0x801148FCu, kMatrixView = 0x8011479Cu;
constexpr u32 kComposeFirst = 0x80113098u, kComposeSecond = 0x80113018u;
constexpr u32 kRoot = 0x80100000u, kParent = 0x80100100u, kRec = 0x80100200u;
constexpr u32 kOut1 = 0x80100300u, kOut2 = 0x80100340u;
constexpr u32 kNow = 7, kOld = 3;

// Every local and cached transform here is different, so the result of a composition tells which
// of them was read.
const Record kRootLocal = {{4096, 0, 0, 0, 0, -4096, 0, 4096, 0}, {100, 200, 300}};
const Record kRootCached = {diag(2048), {-5, -6, -7}};
const Record kParentLocal = {{0, -4096, 0, 4096, 0, 0, 0, 0, 4096}, {10, 0, -10}};
const Record kParentCached = {diag(1024), {1, 1, 1}};
const Record kRecLocal = {diag(8192), {3, 4, 5}};
const Record kRecCached = {diag(-4096), {9, 9, 9}};
const Record kView = {{4096, 0, 0, 0, 4096, 0, 0, 0, -4096}, {0, 0, 1000}};

class CoordinateTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    load_listing(PSX_LISTING("graphics_coordinate.s"), kInit);
    load_listing(PSX_LISTING("graphics_view.s"), kMatrixView);
    record_loads_and_gte();
    // This stub overwrites its first operand and the next one its second. In both, compose
    // finishes before the store, so the operand is read intact.
    stub(kComposeFirst, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &in) {
      put_record(in.gpr[4], compose(record(in.gpr[4]), record(in.gpr[5])));
    });
    stub(kComposeSecond, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &in) {
      put_record(in.gpr[5], compose(record(in.gpr[4]), record(in.gpr[5])));
    });
    put_word(guest_frame_counter, kNow);
    put_record(view_matrix, kView);
    put_node(kRoot, 0, kRootLocal, kRootCached, 0);
    put_node(kParent, 0, kParentLocal, kParentCached, kRoot);
    put_node(kRec, 0, kRecLocal, kRecCached, kParent);
  }
  void put_node(u32 at, u32 stamp, const Record &local, const Record &cached, u32 parent) {
    put_word(at + COORD_STAMP, stamp);
    put_record(at + COORD_LOCAL, local);
    put_record(at + COORD_COMPOSED, cached);
    // A marker between the cached transform and the parent link; a copy running past the end of
    // the cache would destroy it.
    put_word(at + 68, 0x68686868u);
    put_word(at + COORD_PARENT, parent);
    put_word(at + COORD_CHILD, 0xC41DC41Du);
  }
  // Lists the local transforms composed, in call order, from the level nearest the root down to
  // the record asked for. Each call must accumulate into kOut1, so the first operand is checked on
  // the way.
  std::vector<u32> composed_levels() {
    std::vector<u32> a1;
    for (const psx_test::StubCall &c : stub_calls(kComposeFirst)) {
      EXPECT_EQ(c.gpr[4], kOut1);
      a1.push_back(c.gpr[5]);
    }
    return a1;
  }
};

TEST_F(CoordinateTest, TheStampsDecideWhichLevelsAreComposedAfresh) {
  struct Case {
    const char *what;
    u32 asked, root_stamp, parent_stamp, rec_stamp;
    Record out1;
    std::vector<u32> levels;
    std::array<u32, 3> stamps; // root, parent, record afterwards
  };
  // The parent's composed transform depends on which root transform is used: the local one after a
  // refresh, the cached one while the root is old.
  const Record fresh_parent = compose(kRootLocal, kParentLocal);
  const Record cached_parent = compose(kRootCached, kParentLocal);
  const Case cases[] = {
      {"a root with stamp 0", kRoot, 0, 0, 0, kRootLocal, {}, {kNow, 0, 0}},
      {"a root with an old stamp keeps its cache", kRoot, kOld, 0, 0, kRootCached, {}, {kOld, 0, 0}},
      {"only the parent changed under an old root", kRec, kOld, 0, kOld, compose(cached_parent, kRecLocal),
       {kParent + 4, kRec + 4}, {kOld, kNow, kNow}},
      {"the same under a current root", kRec, kNow, 0, kOld, compose(fresh_parent, kRecLocal),
       {kParent + 4, kRec + 4}, {kNow, kNow, kNow}},
      {"nothing changed under an old root", kRec, kOld, kOld, kOld, kRecCached, {}, {kOld, kOld, kOld}},
      {"a current record with a parent", kRec, 0, 0, kNow, kRecCached, {}, {0, 0, kNow}},
      {"a current parent stops the walk", kRec, 0, kNow, kOld, compose(kParentCached, kRecLocal), {kRec + 4},
       {0, kNow, kNow}},
  };
  // In the third case the record and the root carry stamp 3 and the parent 0. The root's cache is
  // therefore composed with the parent's local transform and then with the record's; parent and
  // record end with stamp 7, while the root keeps 3.
  for (const Case &c : cases) {
    // A root that is reached copies its local transform into its cache unless its stamp is old,
    // even when it is already current. In the cases that ask for kRec, a root stamp of 0 means
    // that the walk stopped before the root, so its cache stays.
    const bool root_refreshed = c.asked == kRoot ? c.root_stamp != kOld : c.root_stamp == kNow;
    for (u32 fn : {kCompose, kSingle}) {
    put_node(kRoot, c.root_stamp, kRootLocal, kRootCached, 0);
    put_node(kParent, c.parent_stamp, kParentLocal, kParentCached, kRoot);
    put_node(kRec, c.rec_stamp, kRecLocal, kRecCached, kParent);
    // kSingle must leave this record as it is, while kCompose must replace it with the view
    // composed with the result.
    put_record(kOut2, kView);
    in_all_modes([&](RunMode mode) {
      call(fn, {c.asked, kOut1, kOut2});
      const std::string at = std::string(c.what) + (fn == kSingle ? " alone " : " ") + psx_test::run_mode_name(mode);
      EXPECT_EQ(record(kOut1), c.out1) << at;
      EXPECT_EQ(record(kOut2), fn == kSingle ? kView : compose(kView, c.out1)) << at;
      EXPECT_EQ(composed_levels(), c.levels) << at;
      EXPECT_EQ(word(kRoot), c.stamps[0]) << at;
      EXPECT_EQ(word(kParent), c.stamps[1]) << at;
      EXPECT_EQ(word(kRec), c.stamps[2]) << at;
      EXPECT_EQ(record(kRoot + COORD_COMPOSED), root_refreshed ? kRootLocal : kRootCached) << at;
      if (!c.levels.empty()) {
        EXPECT_EQ(record(kRec + COORD_COMPOSED), c.out1) << at;
      }
      for (u32 r : {kRoot, kParent, kRec}) EXPECT_EQ(word(r + 68), 0x68686868u) << at;
      ASSERT_EQ(stub_calls(kComposeSecond).size(), fn == kSingle ? 0u : 1u);
      if (fn == kCompose) {
        EXPECT_EQ(stub_calls(kComposeSecond)[0].gpr[4], view_matrix);
        EXPECT_EQ(stub_calls(kComposeSecond)[0].gpr[5], kOut2);
      }
      EXPECT_EQ(word(coordinate_chain), c.asked) << "the chain starts at the record asked for";
      // The address range covers the root and the parent. A record that is already current must be
      // answered from its own cache without looking at either.
      if (logs(mode) && c.rec_stamp == kNow) {
        for (const psx_test::Access &l : loads())
          EXPECT_FALSE(l.address >= kRoot && l.address < kRec) << "no other record read: " << std::hex << l.address;
      }
    });
    }
  }
}

TEST_F(CoordinateTest, TheInitialisationLinksOnlyARealParent) {
  // The global is filled with something other than an identity, so the test shows that the local
  // transform is copied from there, translation included.
  put_record(identity_matrix, {kRecLocal.m, {11, 22, 33}});
  record_stores();
  // 0 and 1 are both stored as the parent link but not followed; only a real address gets the
  // child link written back.
  for (u32 parent : {0u, 1u, kParent}) {
    put_node(kRec, 5, kRecCached, kRecCached, 0x1234u);
    in_all_modes([&](RunMode mode) {
      call(kInit, {parent, kRec});
      EXPECT_EQ(record(kRec + COORD_LOCAL), (Record{kRecLocal.m, {11, 22, 33}})) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(kRec + COORD_PARENT), parent);
      EXPECT_EQ(word(kRec + COORD_STAMP), 0u);
      EXPECT_EQ(record(kRec + COORD_COMPOSED), kRecCached) << "the cache left as it was";
      EXPECT_EQ(word(kRec + COORD_CHILD), 0xC41DC41Du);
      // Ten stores are eight words of transform, the stamp and the parent link. The eleventh is
      // the child link in the parent.
      EXPECT_EQ(stores().size(), parent == kParent ? 11u : 10u) << parent;
      if (parent == kParent) {
        EXPECT_EQ(word(kParent + COORD_CHILD), kRec);
        EXPECT_EQ(word(kParent + COORD_STAMP), 0u);
      }
    });
  }
}

TEST_F(CoordinateTest, AViewFromAMatrixIsComposedWithTheInverseOfItsParent) {
  constexpr u32 kArg = 0x80100400u;
  stub_math();
  put_record(kArg, kView);
  put_record(view_matrix_copy, kRootCached);
  const Vec t = {1000, -2000, 30000};
  // With a rotation of one, the parent's inverse is just the negated translation: (1000, -2000,
  // 30000) becomes (-1000, 2000, -30000).
  put_node(kRoot, 0, {diag(4096), t}, kRootCached, 0);
  struct Case {
    u32 parent;
    Record want;
  };
  const Case cases[] = {{0, kView}, {kRoot, compose(kView, {diag(4096), {-t[0], -t[1], -t[2]}})}};
  for (const Case &c : cases) {
    put_word(kArg + MATVIEW_PARENT, c.parent);
    // The parent starts as changed, so the stamp of 7 expected at the end proves that it was
    // composed during the call.
    put_word(kRoot, 0);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kMatrixView, {kArg}), 0u);
      EXPECT_EQ(record(view_matrix), c.want) << c.parent << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(record(view_matrix_copy), c.want);
      EXPECT_EQ(stub_calls(kComposeSecond).size(), c.parent ? 1u : 0u);
      EXPECT_EQ(word(kRoot), c.parent ? kNow : 0u) << "the parent composed and stamped";
    });
  }
}

} // namespace
