// The vsync-query fast path, configured here the way a back end with the
// game's anchors would configure it.
#include "core/bus/bus.h"
#include "core/irq/irq.h"
#include "core/irq/vsync_query.h"
#include "core/diag/diag.h"
#include "core/hle/hle.h"
#include "tests/core/core_fixture.h"

#include <cstdio>
#include <string>

namespace core_test {
namespace {

// kFn is the address the fast path answers for. The first two words hold pointers to hardware
// registers, the other two hold plain values, a cached reading and the counter that is returned.
constexpr u32 kFn = 0x80050000u, kGpustatWord = 0x80060000u, kTimer1Word = 0x80060004u,
              kCacheWord = 0x80060008u, kCounterWord = 0x8006000Cu;
constexpr u32 kSite = 0x80012340u, kExtraSite = 0x80012380u, kSp = 0x801FFF00u;

// What the fast path learns through the link's callbacks. The members are static because the
// callbacks take no context argument.
struct FakeLink {
  static int loading;
  static u32 next_event, cd_irq;
};
int FakeLink::loading;
u32 FakeLink::next_event, FakeLink::cd_irq;
const PsxVsyncHorizonLink kLink = {[] { return FakeLink::loading; }, [] { return FakeLink::next_event; },
                                   [] { return FakeLink::cd_irq; }};

// Reads one number out of the JSON statistics; parsing stops at the first character after the
// digits. A missing name gives the largest u64, and adding one to that wraps to 0, so a check for
// "one more than before" cannot pass by accident.
u64 stat(const char *name) {
  char buf[1024];
  psx_vsync_query_hle_stats_json(buf, sizeof buf);
  const std::string s = buf, key = std::string("\"") + name + "\":";
  const size_t at = s.find(key);
  return at == std::string::npos ? ~0ull : std::stoull(s.substr(at + key.size()));
}

class VsyncQueryTest : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    // The mask turns the guest address into an offset in RAM: 0x80060000 becomes 0x60000.
    put_ram_word(kGpustatWord & 0x1FFFFF, 0x1F801814u);
    put_ram_word(kTimer1Word & 0x1FFFFF, 0x1F801110u);
    put_ram_word(kCacheWord & 0x1FFFFF, 0x100u);
    put_ram_word(kCounterWord & 0x1FFFFF, 42u);
    psx_vsync_query_hle_configure(kFn, kCounterWord, kGpustatWord, kTimer1Word, kCacheWord);
    psx_vsync_query_horizon_link_install(&kLink);
    psx_vsync_query_hle_add_event_horizon_site(kSite);
    psx_vsync_query_hle_add_extra_event_horizon_site(kExtraSite);
    FakeLink::loading = 1;
    FakeLink::next_event = 10;
    FakeLink::cd_irq = 5000;
    sync_now();
  }
  void TearDown() override {
    // The configuration, the link and the extra-site switch are global, so they are put back here
    // to keep one test from affecting the next.
    psx_vsync_query_hle_configure(0, 0, 0, 0, 0);
    psx_vsync_query_horizon_link_install(nullptr);
    psx_vsync_query_hle_set_extra_horizon_enabled(1);
    CoreTest::TearDown();
  }
  // Makes the call as guest code would, with the argument in register 4 and the return address in
  // register 31. Registers 16 and 17 get marker values so that their saving and restoring can be
  // seen. The result is 1 when the query was answered natively and 0 when the translated function
  // must run.
  int call(u32 ra, u32 a0 = 0xFFFFFFFFu) {
    cpu.gpr[4] = a0;
    cpu.gpr[16] = 0x11;
    cpu.gpr[17] = 0x22;
    cpu.gpr[29] = kSp;
    cpu.gpr[31] = ra;
    return psx_vsync_query_hle_try(&cpu, kFn);
  }
  static u64 skipped() {
    u64 cycles = 0;
    psx_vsync_query_hle_horizon_totals(nullptr, &cycles);
    return cycles;
  }
};

TEST_F(VsyncQueryTest, PerformsTheGuestPathNatively) {
  EXPECT_EQ(psx_vsync_query_hle_try(&cpu, kFn + 4), 0) << "another function";
  const u64 t0 = psx_get_cycle_count();
  ASSERT_EQ(call(0x80099990u), 1);
  EXPECT_EQ(cpu.pc, 0x80099990u);
  EXPECT_EQ(cpu.gpr[2], 42u);
  EXPECT_EQ(cpu.gpr[3], 0x100u);
  EXPECT_EQ(cpu.gpr[16], 0x11u);
  EXPECT_EQ(cpu.gpr[17], 0x22u);
  EXPECT_EQ(cpu.gpr[29], kSp);
  // The stack pointer is back where it was, yet the saved registers remain below it, because the
  // guest's own function would leave them in memory too.
  EXPECT_EQ(psx_read_word(kSp - 8), 0x80099990u);
  EXPECT_EQ(psx_read_word(kSp - 12), 0x22u);
  EXPECT_EQ(psx_read_word(kSp - 16), 0x11u);
  EXPECT_EQ(g_debug_last_store_pc, kFn + 28);
  EXPECT_GT(psx_get_cycle_count(), t0);
  // The link offers a CD interrupt 5000 cycles away, so a jump to it would have cost at least that
  // much.
  EXPECT_LT(psx_get_cycle_count() - t0, 5000u) << "not a call site: no jump";
}

TEST_F(VsyncQueryTest, HorizonSkipAtCallSitesDuringLoads) {
  // At a primary site an event only 10 cycles away gives way to the CD interrupt at 5000, while
  // one at 70000 is used as it stands. The extra site goes to its next event, 3000, and not to the
  // CD interrupt. A skip of 0 still counts as an answered query, so the call returns 1 in each
  // row.
  struct Case {
    const char *what;
    u32 ra;
    int loading;
    u32 next_event, cd_irq;
    u64 skip;
  } cases[] = {
      {"primary site, CD interrupt replaces a near event", kSite, 1, 10, 5000, 5000},
      {"primary site, far event", kSite, 1, 70000, 5000, 70000},
      {"extra site", kExtraSite, 1, 3000, 5000, 3000},
      {"no CD interrupt", kSite, 1, 10, 0xFFFFFFFFu, 0},
      {"CD interrupt too near", kSite, 1, 10, 64, 0},
      {"past the cap", kSite, 1, 1200001, 0, 0},
      {"no load", kSite, 0, 5000, 5000, 0},
      {"not a site", 0x80099990u, 1, 5000, 5000, 0},
  };
  for (const Case &c : cases) {
    FakeLink::loading = c.loading;
    FakeLink::next_event = c.next_event;
    FakeLink::cd_irq = c.cd_irq;
    // The total keeps growing across calls, so each row is judged by the difference.
    const u64 before = skipped();
    ASSERT_EQ(call(c.ra), 1) << c.what;
    EXPECT_EQ(skipped() - before, c.skip) << c.what;
  }
  // The last row leaves a load running and an event 5000 cycles ahead, so only the switch holds
  // the skip back.
  psx_vsync_query_hle_set_extra_horizon_enabled(0);
  const u64 before = skipped();
  call(kExtraSite);
  EXPECT_EQ(skipped(), before) << "extra sites switched off";
}

TEST_F(VsyncQueryTest, FallbacksRunTheTranslatedFunction) {
  const u64 mode = stat("fallback_mode"), layout = stat("fallback_layout");
  // Argument 0 is refused while the pointers are still valid, so the mode counter moves for that
  // reason alone.
  EXPECT_EQ(call(kSite, 0), 0);
  EXPECT_EQ(stat("fallback_mode"), mode + 1);
  // The word now points at 0x1F801100 instead of 0x1F801110. The function no longer has the
  // expected layout, and the fast path must decline before it changes the stack pointer.
  put_ram_word(kTimer1Word & 0x1FFFFF, 0x1F801100u);
  EXPECT_EQ(call(kSite), 0);
  EXPECT_EQ(stat("fallback_layout"), layout + 1);
  EXPECT_EQ(cpu.gpr[29], kSp) << "nothing ran";
}

TEST_F(VsyncQueryTest, SiteListsKeepOneEntryPerSite) {
  const u64 sites = stat("horizon_sites");
  psx_vsync_query_hle_add_event_horizon_site(kSite);
  psx_vsync_query_hle_add_event_horizon_site(0);
  EXPECT_EQ(stat("horizon_sites"), sites);
  // Sixty distinct sites are more than the list holds; it stops at 48 and the rest are dropped.
  for (u32 i = 0; i < 60; ++i) psx_vsync_query_hle_add_event_horizon_site(0x80100000u + 4 * i);
  EXPECT_EQ(stat("horizon_sites"), 48u);
}

} // namespace
} // namespace core_test
