#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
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

template <int... I> std::vector<PsxDeviceClock> clocks_of(std::integer_sequence<int, I...>) {
  return {PsxDeviceClock{far, note<I>, pace<I>}...};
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
    EXPECT_EQ(psx_device_clocks_steady(), c.steady);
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
  EXPECT_EQ(psx_device_clocks_steady(), 0) << "33 moving clocks";
  s_paces[5] = PSX_CLOCK_IDLE;
  EXPECT_EQ(psx_device_clocks_steady(), 1) << "32 moving clocks";
  s_log.clear();
  psx_device_clocks_advance_steady(1);
  EXPECT_EQ(s_log.find(" 5:1 "), std::string::npos);
  EXPECT_NE(s_log.find(" 32:1 "), std::string::npos);
}

} // namespace
} // namespace core_test
