#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/bus/device_clocks_busy.h"
#include "core/irq/irq.h"
#include "tests/core/bus/bus_fixture.h"

#include <string>
#include <vector>

namespace core_test {
namespace {

// Fixture clocks that note each advance by their index; their pace is set
// per case.
std::string s_log;
u32 s_paces[40];

template <int I> void note(u32 k) { s_log += std::to_string(I) + ":" + std::to_string(k) + " "; }
template <int I> u32 pace() { return s_paces[I]; }
u32 far() { return 1000u; }
template <int I> u32 distance() { return 100u * (I + 1); }

template <int... I> std::vector<PsxDeviceClock> clocks_of(std::integer_sequence<int, I...>) {
  return {PsxDeviceClock{far, note<I>, pace<I>}...};
}

// The steadiness test's answer alone.
int steady_of() {
  int steady = -1;
  psx_device_clocks_nearest_steady(&steady);
  return steady;
}

struct DeviceClocks : BusTest {
  void TearDown() override {
    psx_device_clocks_install(nullptr, 0);
    BusTest::TearDown();
  }
};

// The steady advance moves exactly the clocks the last test found not idle,
// in order, and goes on doing so when a later test finds one busy; past the
// list's room nothing is steady.
TEST_F(DeviceClocks, SteadyAdvanceMovesTheClocksLastFoundMoving) {
  std::vector<PsxDeviceClock> five = clocks_of(std::make_integer_sequence<int, 5>{});
  psx_device_clocks_install(five.data(), five.size());
  const u32 idle = PSX_CLOCK_IDLE, counting = PSX_CLOCK_COUNTING, busy = PSX_CLOCK_BUSY;
  struct Case {
    u32 pace[5];
    int steady;
    const char *log;
  } cases[] = {
      {{idle, idle, idle, counting, counting}, 1, "3:7 4:7 "},
      {{counting, idle, counting, idle, counting}, 1, "0:7 2:7 4:7 "},
      {{counting, busy, counting, counting, counting}, 0, "0:7 2:7 4:7 "},
      {{idle, idle, idle, idle, idle}, 1, ""},
  };
  for (const Case &c : cases) {
    for (int i = 0; i < 5; ++i) s_paces[i] = c.pace[i];
    EXPECT_EQ(steady_of(), c.steady);
    s_log.clear();
    psx_device_clocks_advance_steady(7);
    EXPECT_EQ(s_log, c.log) << c.steady;
  }
  s_log.clear();
  psx_device_clocks_advance(2);
  EXPECT_EQ(s_log, "0:2 1:2 2:2 3:2 4:2 ") << "the plain advance moves every clock";

  std::vector<PsxDeviceClock> many = clocks_of(std::make_integer_sequence<int, 33>{});
  psx_device_clocks_install(many.data(), many.size());
  for (u32 &p : s_paces) p = PSX_CLOCK_COUNTING;
  EXPECT_EQ(steady_of(), 0) << "33 moving clocks";
  s_paces[5] = PSX_CLOCK_IDLE;
  EXPECT_EQ(steady_of(), 1) << "32 moving clocks";
  s_log.clear();
  psx_device_clocks_advance_steady(1);
  EXPECT_EQ(s_log.find(" 5:1 "), std::string::npos);
  EXPECT_NE(s_log.find(" 32:1 "), std::string::npos);
}

// The steady step ends with the interrupt clock's own advance where it is
// the last clock that moves: clocks after it that are idle are not advanced.
TEST_F(DeviceClocks, TheSteadyStepEndsServingWhereTheInterruptClockMovesLast) {
  const PsxDeviceClock clocks[] = {
      {far, note<0>, pace<0>}, {far, interrupts_advance_cycles, pace<1>}, {far, note<2>, pace<2>}};
  psx_device_clocks_install(clocks, 3);
  const u32 idle = PSX_CLOCK_IDLE, counting = PSX_CLOCK_COUNTING;
  struct Case {
    u32 pace[3];
    int serves;
  } cases[] = {
      {{counting, counting, idle}, 1},
      {{idle, counting, idle}, 1},
      {{counting, counting, counting}, 0},
      {{counting, idle, idle}, 0},
      {{idle, idle, idle}, 0},
  };
  for (const Case &c : cases) {
    for (int i = 0; i < 3; ++i) s_paces[i] = c.pace[i];
    ASSERT_EQ(steady_of(), 1);
    EXPECT_EQ(psx_device_clocks_steady_ends_serving(), c.serves)
        << c.pace[0] << " " << c.pace[1] << " " << c.pace[2];
  }
}

// The walk gives the nearest event over every clock whatever their paces,
// and where the clocks are steady leaves the steady advance the clocks that
// are not idle, in order.
TEST_F(DeviceClocks, TheWalkMeasuresTheNearestEventAndNotesTheMovingClocks) {
  const PsxDeviceClock four[] = {{distance<2>, note<0>, pace<0>}, {distance<0>, note<1>, pace<1>},
                                 {distance<3>, note<2>, pace<2>}, {distance<1>, note<3>, pace<3>}};
  psx_device_clocks_install(four, 4);
  const u32 idle = PSX_CLOCK_IDLE, counting = PSX_CLOCK_COUNTING, busy = PSX_CLOCK_BUSY;
  struct Case {
    u32 pace[4];
    int steady;
    const char *log;
  } cases[] = {
      {{counting, idle, counting, idle}, 1, "0:5 2:5 "},
      {{idle, idle, idle, idle}, 1, ""},
      {{idle, counting, idle, counting}, 1, "1:5 3:5 "},
      {{counting, busy, counting, counting}, 0, nullptr},
      {{counting, counting, counting, busy}, 0, nullptr},
  };
  for (const Case &c : cases) {
    for (int i = 0; i < 4; ++i) s_paces[i] = c.pace[i];
    int steady = -1;
    EXPECT_EQ(psx_device_clocks_nearest_steady(&steady), 100u);
    EXPECT_EQ(steady, c.steady);
    EXPECT_EQ(psx_device_clocks_nearest(), 100u);
    if (!c.log) continue;
    s_log.clear();
    psx_device_clocks_nearest_steady(&steady);
    psx_device_clocks_advance_steady(5);
    EXPECT_EQ(s_log, c.log);
  }
}

// A clock's counting advance, where one is named, moves it in the steady
// and the others' advance while it counts; the plain advance and the owner's
// own still take its advance, and a new device set names none.
TEST_F(DeviceClocks, ACountingAdvanceMovesTheClockOnlyWhereItCountsShortOfItsEvent) {
  const PsxDeviceClock three[] = {{distance<0>, note<0>, pace<0>}, {distance<1>, note<1>, pace<1>},
                                  {distance<2>, note<2>, pace<2>}};
  psx_device_clocks_install(three, 3);
  psx_device_clocks_set_counting_advance(1, note<7>);
  psx_device_clocks_set_counting_advance(5, note<8>); // no such clock: ignored
  const u32 idle = PSX_CLOCK_IDLE, counting = PSX_CLOCK_COUNTING, busy = PSX_CLOCK_BUSY;
  struct Case {
    u32 pace[3];
    const char *steady_log, *others_log;
  } cases[] = {
      {{counting, counting, counting}, "0:4 7:4 2:4 ", "7:4 2:4 "},
      {{idle, counting, idle}, "7:4 ", "7:4 "},
      {{counting, idle, counting}, "0:4 2:4 ", "2:4 "},
  };
  for (const Case &c : cases) {
    for (int i = 0; i < 3; ++i) s_paces[i] = c.pace[i];
    ASSERT_EQ(steady_of(), 1);
    s_log.clear();
    psx_device_clocks_advance_steady(4);
    EXPECT_EQ(s_log, c.steady_log);
    s_paces[0] = busy;
    u32 nearest = 0;
    ASSERT_EQ(psx_device_clocks_others_quiet(0, &nearest), 1);
    s_log.clear();
    psx_device_clocks_advance_others(4);
    EXPECT_EQ(s_log, c.others_log);
  }
  s_log.clear();
  psx_device_clocks_advance(3);
  psx_device_clocks_owner_advance(1, 2);
  EXPECT_EQ(s_log, "0:3 1:3 2:3 1:2 ") << "the plain and the owner's advance";
  psx_device_clocks_install(three, 3);
  for (u32 &p : s_paces) p = counting;
  ASSERT_EQ(steady_of(), 1);
  s_log.clear();
  psx_device_clocks_advance_steady(4);
  EXPECT_EQ(s_log, "0:4 1:4 2:4 ") << "a new device set names no counting advance";
}

// The owner's quiet test: any other busy clock refuses; else the nearest of
// the others, the owner itself left out, and the advance moves the others
// that are not idle, in order, never the owner.
TEST_F(DeviceClocks, TheOwnersQuietTestMeasuresAndMovesTheOthersOnly) {
  const PsxDeviceClock four[] = {{distance<0>, note<0>, pace<0>}, {distance<1>, note<1>, pace<1>},
                                 {distance<2>, note<2>, pace<2>}, {distance<3>, note<3>, pace<3>}};
  psx_device_clocks_install(four, 4);
  EXPECT_EQ(psx_device_clocks_owner_of(0x1F801044u), -1) << "no owner named";
  psx_device_clocks_set_port_owner(1, 0x1F801040u, 0x20u);
  EXPECT_EQ(psx_device_clocks_owner_of(0x1F801040u), 1);
  EXPECT_EQ(psx_device_clocks_owner_of(0x1F80105Fu), 1);
  EXPECT_EQ(psx_device_clocks_owner_of(0x1F801060u), -1);
  EXPECT_EQ(psx_device_clocks_owner_of(0x1F80103Fu), -1);
  const u32 idle = PSX_CLOCK_IDLE, counting = PSX_CLOCK_COUNTING, busy = PSX_CLOCK_BUSY;
  struct Case {
    u32 pace[4];
    int quiet;
    u32 nearest;
    const char *log;
  } cases[] = {
      {{counting, busy, idle, counting}, 1, 100, "0:9 3:9 "},
      {{idle, busy, idle, idle}, 1, 100, ""},
      {{idle, counting, counting, busy}, 0, 0, ""},
      {{busy, busy, counting, counting}, 0, 0, ""},
  };
  for (const Case &c : cases) {
    for (int i = 0; i < 4; ++i) s_paces[i] = c.pace[i];
    u32 nearest = 0;
    EXPECT_EQ(psx_device_clocks_others_quiet(1, &nearest), c.quiet);
    if (!c.quiet) continue;
    EXPECT_EQ(nearest, c.nearest);
    s_log.clear();
    psx_device_clocks_advance_others(9);
    EXPECT_EQ(s_log, c.log);
  }
  s_paces[0] = idle;
  s_paces[1] = counting;
  u32 nearest = 0;
  ASSERT_EQ(psx_device_clocks_others_quiet(0, &nearest), 1);
  EXPECT_EQ(nearest, 200u) << "the owner's own distance left out";
  psx_device_clocks_install(four, 4);
  EXPECT_EQ(psx_device_clocks_owner_of(0x1F801044u), -1) << "a new device set names no owner";
}

// The one busy clock, whichever it is; none or two busy name none, and a
// clock without a pace counts as busy.
TEST_F(DeviceClocks, TheLoneBusyClockIsNamedOnlyWhenItIsTheOnlyOne) {
  const u32 idle = PSX_CLOCK_IDLE, counting = PSX_CLOCK_COUNTING, busy = PSX_CLOCK_BUSY;
  const PsxDeviceClock three[] = {{distance<0>, note<0>, pace<0>}, {distance<1>, note<1>, pace<1>},
                                  {distance<2>, note<2>, pace<2>}};
  struct Case {
    u32 pace[3];
    int lone;
  } cases[] = {
      {{counting, idle, busy}, 2},  {{busy, counting, counting}, 0}, {{idle, counting, idle}, -1},
      {{busy, idle, busy}, -1},
  };
  psx_device_clocks_install(three, 3);
  for (const Case &c : cases) {
    for (int i = 0; i < 3; ++i) s_paces[i] = c.pace[i];
    EXPECT_EQ(psx_device_clocks_lone_busy(), c.lone) << c.pace[0] << c.pace[1] << c.pace[2];
  }
  const PsxDeviceClock unpaced[] = {{distance<0>, note<0>, pace<0>}, {distance<1>, note<1>, nullptr}};
  psx_device_clocks_install(unpaced, 2);
  s_paces[0] = counting;
  EXPECT_EQ(psx_device_clocks_lone_busy(), 1) << "no pace: busy";
  s_paces[0] = busy;
  EXPECT_EQ(psx_device_clocks_lone_busy(), -1);
}

} // namespace
} // namespace core_test
