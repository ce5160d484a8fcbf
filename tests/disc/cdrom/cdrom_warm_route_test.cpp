/*
 * Checks warm routes, registered lists of seek targets that speed up reads while the guest follows
 * them. A Setloc to the arm LBA arms a route, one to its first entry makes it active, and further
 * Setlocs advance or abandon it. The tests watch this through the statistics text and then measure
 * what an active route changes: the sector period, and whether the drive waits for an
 * unacknowledged INT1.
 */
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "disc/cdrom/cdrom.h"
#include "tests/disc/cdrom/cdrom_read_fixture.h"

#include <string>

namespace cdrom_test {
namespace {

class CdromWarmRoute : public CdromTest {
 protected:
  void SetUp() override {
    CdromTest::SetUp();
    mount(write_image(dir, "route.bin", raw_image(1400)));
  }
  static std::string stats() {
    char buf[512];
    cdrom_warm_route_stats_json(buf, sizeof buf);
    return buf;
  }
  static bool has(const std::string &member) { return stats().find(member) != std::string::npos; }
  static void register_route(s32 rate) {
    // The route arms at LBA 1,000 and expects 1,200 and then 1,300, all inside the 1,400-sector
    // image.
    const s32 entries[] = {1200, 1300};
    cdrom_register_warm_route(1000, entries, 2, rate);
  }
};

TEST_F(CdromWarmRoute, SetlocsArmFollowAndAbandonARoute) {
  register_route(64);
  setloc(1000);
  EXPECT_TRUE(has("\"armed\":1,\"active\":0"));
  setloc(1200);
  EXPECT_TRUE(has("\"armed\":0,\"active\":1")) << stats();
  EXPECT_TRUE(has("\"matches\":1"));
  setloc(1200);
  EXPECT_TRUE(has("\"next_entry\":1")) << "a repeat changes nothing";
  // Reaching the last entry moves next_entry to 2, the length of the list, but the route stays
  // active until a Setloc leaves it.
  setloc(1300);
  EXPECT_TRUE(has("\"next_entry\":2"));
  EXPECT_TRUE(has("\"active\":1"));
  // 1,400 is neither an entry nor the arm LBA, so the route is given up and counted as a mismatch.
  setloc(1400);
  EXPECT_TRUE(has("\"active\":0")) << stats();
  EXPECT_TRUE(has("\"mismatches\":1"));

  // The arm target re-arms an active route without a mismatch.
  setloc(1000);
  setloc(1200);
  setloc(1000);
  EXPECT_TRUE(has("\"armed\":1,\"active\":0"));
  EXPECT_TRUE(has("\"mismatches\":1"));
}

TEST_F(CdromWarmRoute, StatisticsWithoutRoutes) {
  EXPECT_EQ(stats(), "\"configured\":0,\"enabled\":0,\"armed\":0,\"active\":0,\"routes\":0,\"active_route\":-1,"
                     "\"arm_lba\":-1,\"route_entries\":0,\"next_entry\":0,\"rate\":0,\"matches\":0,\"mismatches\":0,"
                     "\"sectors\":0,\"consumer_waits\":0,\"consumer_wait_cycles\":0");
  char small[8];
  // The return value is the length of the whole text even when it is cut. Eight bytes hold seven
  // characters and the terminator.
  EXPECT_GT(cdrom_warm_route_stats_json(small, sizeof small), 8);
  EXPECT_EQ(std::string(small), "\"config");
}

TEST_F(CdromWarmRoute, RateIsClampedAndPacesTheRead) {
  struct Case {
    s32 rate;
    const char *stored;
    u64 period;
  };
  // The period is 564,480 / rate after clamping to 1 to 4,096. Rate 64 gives 8,820, rate 0 counts
  // as 1 and gives 564,480, and 4,096 would give 137 but stops at the floor of 500.
  const Case cases[] = {{0, "\"rate\":1", 564480}, {5000, "\"rate\":4096", 500}, {64, "\"rate\":64", 8820}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.rate);
    mount(write_image(dir, "route.bin", raw_image(1400)));
    register_route(c.rate);
    EXPECT_TRUE(has(c.stored)) << stats();
    // Arms the route. The Setloc inside start_read then hits entry 1,200 and makes it active
    // before ReadN, so the first sector already comes at the route's pace.
    setloc(1000);
    const u64 issued = start_read(1200);
    const u64 first = run_until_irq(2000000);
    EXPECT_EQ(first - issued, c.period);
    ack();
    EXPECT_EQ(run_until_irq(2000000) - first, c.period);
  }
}

TEST_F(CdromWarmRoute, ActiveRouteWaitsForTheGameInsteadOfLosingSectors) {
  struct Case {
    bool route;
    u64 period, pended;
  };
  for (const Case c : {Case{true, 8820, 0}, Case{false, 451584, 3}}) {
    SCOPED_TRACE(c.route);
    mount(write_image(dir, "route.bin", raw_image(1400)));
    register_route(64);
    // Has to come before the Setlocs, so that they do not bring a route into play and the read
    // keeps its normal period.
    if (!c.route) cdrom_warm_route_set_enabled(0);
    setloc(1000);
    start_read(1200);
    ASSERT_NE(run_until_irq(2000000), 0u);
    // Long enough for three more sectors, with 100 cycles to spare so that the third one is surely
    // past.
    run_until(psx_cycle_count + 3 * c.period + 100); // INT1 left unacknowledged
    CdromDebugSnapshot s;
    cdrom_debug_snapshot(&s);
    EXPECT_EQ(s.int1_pended, c.pended);
    EXPECT_EQ(s.int1_lost, c.pended ? c.pended - 1 : 0);
    if (!c.route) continue;
    EXPECT_EQ(s.last_sector_lba, 1200);
    EXPECT_FALSE(has("\"consumer_waits\":0"));
    // Each acknowledge lets exactly the next sector through. Sectors 1,201 to 1,203 and the first
    // one, 1,200, make the four in the statistics.
    for (s32 lba = 1201; lba < 1204; ++lba) {
      ack();
      ASSERT_NE(run_until_irq(2000000), 0u);
      cdrom_debug_snapshot(&s);
      EXPECT_EQ(s.last_sector_lba, lba) << "no sector skipped";
    }
    EXPECT_TRUE(has("\"sectors\":4"));
  }
}

} // namespace
} // namespace cdrom_test
