// The clamped offset vector: the measure's quarter bounded by the limit and
// 4096 from above only, stored as (0, -m, 4096 - m).
#include "tests/translated/game/object_logic/object_fixture.h"

namespace {

using namespace object_test;

// Feeds the routine at kOffset a chosen measure through a stub, then checks its result and the
// three half-words it stores. The result is the measure >> 2 before clamping, while the vector
// uses m, the smallest of that quarter, the limit and 4096.
constexpr u32 kOffset = 0x800F61F4u;

class OffsetVectorTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    load_listing(PSX_LISTING("offset_vector.s"), kOffset);
  }
};

TEST_F(OffsetVectorTest, ClampsTheQuarterOfTheMeasure) {
  struct Case {
    s32 measure, limit, result, x, y, z;
  };
  // Measure 40000 with limit 1000: the quarter is 10000 and m is 1000, so z is 4096 - 1000 = 3096.
  // A limit of -7 wins as well and gives y = 7, z = 4103.
  const Case cases[] = {
      {0, 1000, 0, 0, 0, 4096},
      {40000, 1000, 10000, 0, -1000, 3096},
      {40000, 5000, 10000, 0, -4096, 0},
      {-400, 1000, -100, 0, 100, 4196}, // not bounded below
      {-3, 1000, -1, 0, 1, 4097},       // the quarter rounds down
      {40000, -7, 10000, 0, 7, 4103},
  };
  const u32 first = guest_player(0), second = guest_player(1), out = 0x80003000u;
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << k.measure << " limit " << k.limit);
    // Marks the half-word after z, which must survive the store.
    put_word(out + 4, 0x99999999u);
    put_word(out, 0x55555555u);
    stub(guest_loaded_measure, (u32)k.measure);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(kOffset, {first, second, (u32)k.limit, out}), k.result) << mode_name(mode);
      const StubCall &c = stub_calls(guest_loaded_measure).at(0);
      EXPECT_EQ(arg(c, 0), first + PR_POOL_POINT);
      EXPECT_EQ(arg(c, 1), second + PR_POOL_POINT);
      EXPECT_EQ(arg(c, 2), 0u);
      EXPECT_EQ(arg(c, 3), 0u);
      EXPECT_EQ(shalf(out), k.x);
      EXPECT_EQ(shalf(out + 2), k.y);
      EXPECT_EQ(shalf(out + 4), k.z);
      EXPECT_EQ(half(out + 6), 0x9999u);
    });
  }
}

} // namespace
