// The 2D overlay drawer against its step tables, written once here as data:
// the one-view sequence and the two views' sequences, the predicates, the
// loops with their counts read before every test, and the timer records, in
// every mode.
#include "translated/game/draw2d/guest_game_draw2d.h"
#include "translated/game/hud/guest_game_hud.h"
#include "translated/game/player_motion/guest_game_player_motion.h"
#include "translated/game/sort2d/guest_game_sort2d.h"
#include "tests/translated/game/player_motion/player_fixture.h"

#include <algorithm>
#include <set>

namespace {

using namespace player_test;

constexpr u32 kDrawer = 0x800F463Cu;
constexpr u32 kSprite = 0x8011205Cu;
constexpr u32 kPolygon = 0x80111E8Cu;
constexpr u32 kPlayStop = 0x800E6850u;
constexpr u32 kArea = 0x80150000u;  // the frame area the test points at

// One row of a step table. A row of gate g runs only when predicate g (a
// kGate row) answered nonzero.
enum Kind : u8 { kOne, kLoop, kGate, kPointer, kHorizon, kTimer };
struct Step {
  Kind kind;
  u32 record;    // the record, the loop's first record
  u32 priority;  // the loop's count word for kLoop is `count`
  u32 count = 0;
  u8 gate = 0;
};
// The timer records drawn: without a limit (or in game state 12 where the
// sequence tests it) and with one.
struct TimerRule {
  u32 alone, listed;
  bool state_counts;
};

constexpr u32 icons(u32 p) { return 0x8017F640u + 360u * p; }
constexpr u32 stock(u32 p) { return 0x8017E0E0u + 288u * p; }

const Step kOneView[] = {
    {kOne, 0x8017D7C8u, 11},
    {kOne, 0x8013BEA0u, 10},
    {kOne, 0x80184328u, 10},
    {kOne, 0x80184298u, 10},
    {kLoop, icons(0), 10, 0x8013BA00u},
    {kOne, 0x8013C0A8u, 10},
    {kLoop, stock(0), 10, 0x8013B908u},
    {kOne, 0x8017D7ECu, 11},
    {kOne, 0x8013BEC4u, 10},
    {kGate, 0, 0, 0, 1},
    {kOne, 0x8018434Cu, 10, 0, 1},
    {kOne, 0x801842BCu, 10, 0, 1},
    {kLoop, icons(1), 10, 0x8013BA04u, 1},
    {kOne, 0x8013C0CCu, 10, 0, 1},
    {kLoop, stock(1), 10, 0x8013B90Cu, 1},
    {kPointer, 0x8013BEE8u, 20, 0, 1},
    {kHorizon, 0x8013BE70u, 2000},
    {kTimer, 0, 3},
    {kOne, 0x8013FB40u, 10},
    {kOne, 0x8017E368u, 10},
    {kOne, 0x8013FAD0u, 10},
    {kOne, 0x8017E000u, 10},
    {kGate, 0, 0, 0, 2},
    {kOne, 0x8013FAF4u, 10, 0, 2},
    {kOne, 0x8017E024u, 10, 0, 2},
    {kOne, 0x8013BF50u, 12, 0, 2},
    {kOne, 0x8013BF74u, 12, 0, 2},
    {kOne, 0x8013BF98u, 12, 0, 2},
    {kOne, 0x8013BFBCu, 12, 0, 2},
    {kOne, 0x8017E320u, 10},
    {kOne, 0x8013C118u, 10},
    {kOne, 0x8013FA88u, 10},
};
constexpr TimerRule kOneViewTimer{0x01u, 0x1Eu, true};

// The view sequences: the same steps on player v's records.
std::vector<Step> view_steps(u32 v) {
  const u32 s = 36u * v;
  return {
      {kOne, 0x8017D7C8u + s, 11},
      {kOne, 0x8013BEA0u + s, 10},
      {kOne, 0x80184328u + s, 10},
      {kOne, 0x80184298u + s, 10},
      {kLoop, icons(v), 10, 0x8013BA00u + 4 * v},
      {kOne, 0x8013C0A8u + s, 10},
      {kLoop, stock(v), 10, 0x8013B908u + 4 * v},
      {kPointer, 0x8013BEE8u + s, 20},
      {kHorizon, 0x8013BE70u + 24 * v, 2000},
      {kTimer, 0, 3},
      {kOne, 0x8013FB40u + s, 5},
      {kOne, 0x8017E368u + s, 5},
      {kOne, 0x8013FAD0u + s, 10},
      {kOne, 0x8017E000u + s, 10},
      {kOne, 0x8013BF50u + 2 * s, 12},
      {kOne, 0x8013BF74u + 2 * s, 12},
      {kOne, 0x8017E320u + s, 10},
      {kOne, 0x8013C118u + s, 10},
      {kOne, 0x8013FA88u + s, 10},
      {kOne, 0x8013F9A8u + s, 6},
      {kOne, 0x8013F9F0u + s, 6},
  };
}
constexpr TimerRule kViewTimer[2] = {{0x01u, 0x07u, false}, {0x01u, 0x1Cu, false}};

// One call out: the callee, its record (a0 of the predicate that takes one),
// the header relative to the frame area, the priority and the record's x.
struct Call {
  u32 callee, a0, header, priority;
  bool operator==(const Call &) const = default;
};
std::ostream &operator<<(std::ostream &o, const Call &c) {
  return o << std::hex << c.callee << " " << c.a0 << " +" << std::dec << c.header << " @" << c.priority;
}

class OverlayDrawerTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("overlay_drawer.s"), kDrawer);
    put_word(guest_current_frame_area, kArea);
    for (u32 callee : {kSprite, kPolygon})
      stub(callee, 0, psx_test::kCallerSaved, [this, callee](CPUState &c, const psx_test::StubCall &s) {
        const u32 area = c.read_word(guest_current_frame_area);
        log_.push_back({callee, s.gpr[4], s.gpr[5] - area, s.gpr[6]});
        x_at_sort_.push_back((s16)c.read_half(s.gpr[4] + SPRITE_POS_X));
        c.write_word(guest_current_frame_area, area + 0x100u);  // read again before the next call
        if (s.gpr[4] == change_at_) c.write_word(change_word_, change_to_);
      });
    stub(kGameStateTest, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &s) {
      log_.push_back({kGameStateTest, s.gpr[4], 0, 0});
      c.gpr[2] = (shalf(guest_game_state) == 12 && s.gpr[4] == 1) ? 0u : 1u;
    });
    stub(kPlayStop, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) {
      log_.push_back({kPlayStop, 0, 0, 0});
      c.gpr[2] = play_stopped_;
    });
    put_word(guest_timer_sprites, SPRITE_HIDDEN);  // hidden records still cost a call
    for (u32 j = 0; j < 5; ++j) put_shalf(guest_timer_sprites + SPRITE_BYTES * j + SPRITE_POS_X, 100 + (s32)j);
    set(0, 0, 100, {2, 3}, {1, 2});
  }
  void set(s16 views, s16 state, s32 time_left, std::array<s32, 2> icon_counts, std::array<s32, 2> stocks) {
    put_shalf(guest_second_view, views);
    put_shalf(guest_game_state, state);
    put_word(guest_time_left, (u32)time_left);
    for (u32 p = 0; p < 2; ++p) {
      put_word(guest_icon_count(p), (u32)icon_counts[p]);
      put_word(guest_player_stock(p), (u32)stocks[p]);
    }
  }
  // The calls the table gives for the machine as it is now.
  std::vector<Call> expected(const Step *rows, size_t n, const TimerRule &timer, u32 header) {
    std::vector<Call> out;
    bool open[3] = {true, true, true};
    const auto sort = [&](u32 callee, u32 record, u32 priority) {
      out.push_back({callee, record, header, priority});
    };
    for (size_t i = 0; i < n; ++i) {
      const Step &r = rows[i];
      if (!open[r.gate]) continue;
      switch (r.kind) {
        case kOne: sort(kSprite, r.record, r.priority); break;
        case kLoop: {
          const s32 cap = r.record == icons(0) || r.record == icons(1) ? 10 : 8;
          for (s32 k = 0; k < std::min(sword(r.count), cap); ++k) sort(kSprite, r.record + 36u * (u32)k, r.priority);
          break;
        }
        case kGate:
          out.push_back({kGameStateTest, 1, 0, 0});
          open[r.gate] = shalf(guest_game_state) != 12;
          break;
        case kPointer:
          out.push_back({kPlayStop, 0, 0, 0});
          if (!play_stopped_) sort(kSprite, r.record, r.priority);
          break;
        case kHorizon: sort(kPolygon, r.record, r.priority); break;
        case kTimer: {
          const bool alone = sword(guest_time_left) == -1 || (timer.state_counts && shalf(guest_game_state) == 12);
          for (u32 j = 0; j < 5; ++j)
            if ((alone ? timer.alone : timer.listed) >> j & 1) sort(kSprite, guest_timer_sprites + SPRITE_BYTES * j, 3);
          break;
        }
      }
    }
    return out;
  }
  static size_t count_sorts(const std::vector<Call> &calls) {
    return (size_t)std::count_if(calls.begin(), calls.end(),
                                 [](const Call &c) { return c.callee == kSprite || c.callee == kPolygon; });
  }
  std::vector<Call> run(u32 view) {
    log_.clear();
    x_at_sort_.clear();
    put_word(guest_current_frame_area, kArea);
    call(kDrawer, {view});
    return log_;
  }
  s16 timer_x(u32 j) { return (s16)shalf(guest_timer_sprites + SPRITE_BYTES * j + SPRITE_POS_X); }
  std::vector<Call> log_;
  std::vector<s16> x_at_sort_;
  u32 play_stopped_ = 0;
  u32 change_at_ = 0, change_word_ = 0, change_to_ = 0;
};

TEST_F(OverlayDrawerTest, OneViewFollowsItsStepTable) {
  struct Case {
    const char *name;
    u32 a0;
    s16 state;
    s32 time_left;
    std::array<s32, 2> icon_counts, stocks;
    u32 play_stopped;
  } cases[] = {
      {"plain", 0, 0, 100, {2, 3}, {1, 2}, 0},
      {"game state 12", 0, 12, 100, {2, 3}, {1, 2}, 0},
      {"no limit", 0, 0, -1, {1, 0}, {0, 1}, 0},
      {"play stopped", 0, 3, 5, {0, 1}, {2, 0}, 1},
      {"a0 ignored", 1, 0, 100, {2, 3}, {1, 2}, 0},
      {"empty and negative counts", 0, 0, 100, {0, -1}, {-5, 0}, 0},
      {"counts past the groups", 0, 0, 100, {12, 11}, {9, 100}, 0},
      {"a negative game state is not 12", 0, -12, 100, {2, 3}, {1, 2}, 0},
  };
  for (const Case &c : cases) {
    set(0, c.state, c.time_left, c.icon_counts, c.stocks);
    play_stopped_ = c.play_stopped;
    const std::vector<Call> want = expected(kOneView, std::size(kOneView), kOneViewTimer, FRAME_HEADER_A);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(c.a0), want) << c.name << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(timer_x(0), 100) << c.name;  // one view leaves the x as it finds it
    });
  }
}

TEST_F(OverlayDrawerTest, TwoViewsFollowTheirStepTables) {
  struct Case {
    const char *name;
    s16 state;
    s32 time_left;
    u32 play_stopped;
    s16 views = 1;
    std::array<s32, 2> icon_counts = {4, 2}, stocks = {3, 5};
  } cases[] = {{"plain", 0, 100, 0},
               {"game state 12 is not tested", 12, 7, 0},
               {"no limit, play stopped", 0, -1, 1},
               {"a negative layout is two views", 0, 100, 0, -1},
               {"empty and negative counts", 0, 100, 0, 1, {0, -1}, {-5, 0}}};
  for (const Case &c : cases) {
    for (u32 v = 0; v < 2; ++v) {
      set(c.views, c.state, c.time_left, c.icon_counts, c.stocks);
      play_stopped_ = c.play_stopped;
      const std::vector<Step> steps = view_steps(v);
      const std::vector<Call> want = expected(steps.data(), steps.size(), kViewTimer[v], v ? FRAME_HEADER_B : FRAME_HEADER_A);
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(run(v ? 7 : 0), want) << c.name << " view " << v << " " << psx_test::run_mode_name(mode);
      });
    }
  }
}

TEST_F(OverlayDrawerTest, TimerPositionsAreTheOnlyFieldsWritten) {
  const auto sorted_x = [&](u32 j) {
    for (size_t i = 0; i < log_.size(); ++i)
      if (log_[i].callee == kSprite && log_[i].a0 == guest_timer_sprites + SPRITE_BYTES * j)
        return (s32)x_at_sort_[count_sorts({log_.begin(), log_.begin() + (ptrdiff_t)i})];
    return -9999;
  };
  const auto fields_written = [&]() {
    std::set<u32> out;
    for (const psx_test::Access &a : stores())
      if (a.address - (cpu.gpr[29] - 64) >= 128 && a.address != guest_current_frame_area) out.insert(a.address);
    return out;
  };
  const u32 x0 = guest_timer_sprites + SPRITE_POS_X, x2 = x0 + 2 * SPRITE_BYTES;
  // No limit: 77 in view 0, then 160 further left in view 1, not put back.
  set(1, 0, -1, {1, 1}, {1, 1});
  in_all_modes([&](RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    put_shalf(x0, 5);
    record_stores();
    run(0);
    EXPECT_EQ(sorted_x(0), 77) << m;
    EXPECT_EQ(fields_written(), std::set<u32>{x0}) << m;
    run(1);
    EXPECT_EQ(sorted_x(0), -83) << m;
    EXPECT_EQ(timer_x(0), -83) << m;
  });
  // A limit: record 2 moved for its sort in view 1 and put back, 16 bits.
  set(1, 0, 30, {1, 1}, {1, 1});
  put_shalf(x2, -32700);
  in_all_modes([&](RunMode mode) {
    const std::string m = psx_test::run_mode_name(mode);
    record_stores();
    run(1);
    EXPECT_EQ(sorted_x(2), (s16)(-32700 - 160)) << m;
    EXPECT_EQ(timer_x(2), -32700) << m;
    EXPECT_EQ(fields_written(), std::set<u32>{x2}) << m;
    run(0);
    EXPECT_EQ(fields_written(), std::set<u32>{x2}) << m;  // view 0 with a limit writes nothing more
  });
}

TEST_F(OverlayDrawerTest, CountsAreReadBeforeEveryTest) {
  struct Case {
    u32 at, word;
    s32 before, after, drawn;
  } cases[] = {
      {icons(0), guest_icon_count(0), 1, 5, 5},      // raised by a callee: honoured
      {icons(0) + 36, guest_icon_count(0), 4, 1, 2},  // lowered under the index: the loop ends
      {stock(0), guest_player_stock(0), 2, 20, 8},             // raised past the group: bounded
  };
  for (const Case &c : cases) {
    set(0, 0, 100, {1, 1}, {1, 1});
    put_word(c.word, (u32)c.before);
    change_at_ = c.at, change_word_ = c.word, change_to_ = (u32)c.after;
    in_all_modes([&](RunMode mode) {
      put_word(c.word, (u32)c.before);
      const std::vector<Call> got = run(0);
      const u32 base = c.at == stock(0) ? stock(0) : icons(0);
      const s32 n = (s32)std::count_if(got.begin(), got.end(), [&](const Call &k) {
        return k.callee == kSprite && k.a0 - base < (base == stock(0) ? 8u : 10u) * SPRITE_BYTES;
      });
      EXPECT_EQ(n, c.drawn) << std::hex << c.at << " " << psx_test::run_mode_name(mode);
    });
  }
}

} // namespace
