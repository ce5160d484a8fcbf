// The rotating object pass: the angles' step, the matrix rebuilt from the
// default one every call with only the record's translation kept, and both
// handles of every record reaching the dispatcher.
#include "translated/game/stage_frame/guest_game_stage_frame.h"
#include "tests/translated/game/scene_draw/scene_fixture.h"

namespace {

using namespace scene_test;

// The pass runs from its listing with the turn and the dispatcher as stubs. The turn stub alters
// the matrix in a way that is easy to predict, so the tests can tell from the final words which
// steps the pass took and in what order.
constexpr u32 kPass = 0x800E7A90u, kTurn = 0x8010C65Cu, kDispatch = 0x8011652Cu;

class RotatingObjectsTest : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    load_listing(PSX_LISTING("rotating_objects.s"), kPass);
    // The turn as a mark that would pile up: the angle added to element 0,
    // the translation spoilt.
    logged(kTurn, 0, [](CPUState &c, const StubCall &s) {
      c.write_half(s.gpr[5], (u16)(c.read_half(s.gpr[5]) + s.gpr[4]));
      // If the pass put the translation back before the turn, these words would remain in the
      // matrix.
      for (u32 t = 0; t < 3; ++t) c.write_word(s.gpr[5] + TRANSFORM_T(t), 0xBADu);
    });
    logged(kDispatch);
    // All eight words differ, and words 5 to 7 differ from every record's translation, so a
    // default translation left in a record shows.
    for (u32 w = 0; w < 8; ++w) put_word(guest_default_matrix + 4 * w, 0x00100000u * (w + 1) + w);
    for (u32 i = 0; i < 4; ++i) {
      put_word(guest_rotating_object_angle(i), 1000 * i);
      const u32 r = guest_rotating_object(i);
      // A non-zero mark, so that the pass clearing this word can be seen.
      put_word(r + RO_COORD, 0x55u);
      put_word(r + RO_HANDLE_A + HANDLE_ATTR, 0x80000000u); // not drawn: the dispatcher still sees it
      put_word(r + RO_HANDLE_A + HANDLE_COORD, 0x800A0000u + i);
      for (u32 t = 0; t < 3; ++t) put_word(r + RO_MATRIX + TRANSFORM_T(t), 100 * i + t);
    }
  }
  // The matrix a record should hold after its angle was used.
  std::vector<u32> want_matrix(u32 i, u32 angle) {
    std::vector<u32> m;
    for (u32 w = 0; w < 8; ++w) m.push_back(word(guest_default_matrix + 4 * w));
    // Only the low half of word 0 takes the angle and a carry is dropped, as the stub writes a
    // halfword. The high half is another element and stays as in the default.
    m[0] = (m[0] & 0xFFFF0000u) | ((m[0] + angle) & 0xFFFFu);
    for (u32 t = 0; t < 3; ++t) m[5 + t] = 100 * i + t;
    return m;
  }
  std::vector<u32> matrix(u32 i) {
    std::vector<u32> m;
    for (u32 w = 0; w < 8; ++w) m.push_back(word(guest_rotating_object(i) + RO_MATRIX + 4 * w));
    return m;
  }
};

TEST_F(RotatingObjectsTest, EachCallTurnsFromTheDefaultMatrix) {
  in_all_modes([&](RunMode mode) {
    // The second run tells a rebuild from a pile-up: record 1 must then hold 1000 + 2 steps, where
    // turning the old matrix again would give 2000 + 3 steps.
    for (u32 turn = 1; turn <= 2; ++turn) {
      run(kPass, {0});
      for (u32 i = 0; i < 4; ++i) {
        const u32 angle = 1000 * i + ROTATION_STEP * turn;
        EXPECT_EQ(word(guest_rotating_object_angle(i)), angle) << mode_name(mode);
        EXPECT_EQ(matrix(i), want_matrix(i, angle));
        EXPECT_EQ(word(guest_rotating_object(i) + RO_COORD), 0u);
      }
      // Four angles on the second turn too, so the log must start afresh with each run.
      EXPECT_EQ(a0_of(kTurn), (std::vector<u32>{ROTATION_STEP * turn, 1000 + ROTATION_STEP * turn, 2000 + ROTATION_STEP * turn,
                                        3000 + ROTATION_STEP * turn}));
      std::vector<u32> coords;
      for (u32 i = 0; i < 4; ++i) coords.push_back(0x800A0000u + i);
      // The place comes from handle A, with one compose for each record.
      EXPECT_EQ(a0_of(kCompose), coords);
    }
  });
}

TEST_F(RotatingObjectsTest, BothHandlesReachTheDispatcherPerView) {
  struct Case {
    s16 layout;
    u32 view, header;
  };
  const Case cases[] = {{0, 1, 0xCC}, {1, 0, 0xCC}, {1, 1, 0xE0}, {-1, 1, 0xE0}};
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "layout " << k.layout << " view " << k.view);
    put_shalf(guest_second_view, k.layout);
    in_all_modes([&](RunMode mode) {
      run(kPass, {k.view});
      // Whole argument sets are compared: handle, table, the depth shift 2 from the fixture and
      // the scratchpad base.
      std::vector<std::array<u32, 4>> got, want;
      for (const Call &c : calls_)
        if (c.at == kDispatch) got.push_back(c.a);
      for (u32 i = 0; i < 4; ++i)
        for (u32 h : {RO_HANDLE_A, RO_HANDLE_B})
          want.push_back({guest_rotating_object(i) + h, kArea + k.header, 2, 0x1F800000u});
      EXPECT_EQ(got, want) << mode_name(mode);
      std::vector<u32> order;
      // The matrices are set once per record and serve both of its handles.
      for (u32 i = 0; i < 4; ++i) order.insert(order.end(), {kTurn, kCompose, kLight, kScreen, kDispatch, kDispatch});
      EXPECT_EQ(called(), order);
    });
  }
}

} // namespace
