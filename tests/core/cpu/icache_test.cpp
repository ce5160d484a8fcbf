#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cycles.h"
#include "core/cpu/icache_cold.h"
#include "core/replay/replay.h"
#include "core/replay/lockstep.h"
#include "tests/core/core_fixture.h"

#include <optional>
#include <vector>

namespace core_test {
namespace {

class ICache : public CoreTest {
 protected:
  void SetUp() override {
    CoreTest::SetUp();
    sync_now();
    enter_translated_code();
  }
  u64 fetch(u32 pc) {
    u64 mark = psx_get_cycle_count();
    psx_icache_fetch(&cpu, pc);
    return since(mark);
  }
};

TEST_F(ICache, LineFillFromWordZeroCosts7AndTheRestHit) {
  EXPECT_EQ(fetch(0x80010000), 7u);
  EXPECT_EQ(fetch(0x80010004), 0u);
  EXPECT_EQ(fetch(0x80010008), 0u);
  EXPECT_EQ(fetch(0x8001000C), 0u);
}

TEST_F(ICache, LineFillFromWordThreeLeavesTheWordsBeforeItInvalid) {
  EXPECT_EQ(fetch(0x8001000C), 4u);
  EXPECT_EQ(fetch(0x8001000C), 0u);
  EXPECT_EQ(fetch(0x80010000), 7u);
  EXPECT_EQ(fetch(0x80010008), 0u);
}

// A fill from word w of its line costs 7 - w and holds words w..3; the
// words before w stay invalid (bit 1 of their tags set) and a fetch of one
// of them fills again from there. The same at the last line of RAM's
// mirrors as inside RAM.
TEST_F(ICache, LineFillFromEachWordHoldsThatWordToTheEnd) {
  for (const u32 line : {0x80010000u, 0x807FFFF0u, 0x001FFFF0u}) {
    for (u32 w = 0; w < 4; ++w) {
      SCOPED_TRACE(testing::Message() << std::hex << line << " word " << w);
      psx_icache_reset();
      const u32 *tags = &g_psx_icache_tv[(line & 0xFF0u) >> 2];
      EXPECT_EQ(fetch(line + 4 * w), 7u - w);
      for (u32 i = 0; i < 4; ++i) {
        if (i >= w)
          EXPECT_EQ(tags[i], line + 4 * i);
        else
          EXPECT_EQ(tags[i] & 2u, 2u);
      }
      for (u32 i = w; i < 4; ++i) EXPECT_EQ(fetch(line + 4 * i), 0u);
      if (w > 0) { EXPECT_EQ(fetch(line + 4 * (w - 1)), 7u - (w - 1)); }
    }
  }
}

TEST_F(ICache, UncachedFetchesAlwaysCost4) {
  for (int i = 0; i < 3; ++i) EXPECT_EQ(fetch(0xBFC00000), 4u);
  EXPECT_EQ(fetch(0xA0010000), 4u);
  EXPECT_EQ(fetch(0x80010000), 7u) << "the uncached fetch filled no line";
}

TEST_F(ICache, AddressesFourKibApartEvictEachOther) {
  EXPECT_EQ(fetch(0x80010000), 7u);
  EXPECT_EQ(fetch(0x80011000), 7u);
  EXPECT_EQ(fetch(0x80010000), 7u);
  EXPECT_EQ(fetch(0x00000540), 7u) << "kernel code fetched at its RAM address";
  EXPECT_EQ(fetch(0x80000540), 7u) << "a different segment is a different tag";
}

TEST_F(ICache, MissEndsTheLoadOverlap) {
  cpu.load_sink = 8;
  cpu.load_stall[8] = 3;
  fetch(0x80010000);
  EXPECT_EQ(cpu.load_stall[8], 0);
  EXPECT_EQ(cpu.load_sink, 0);
  cpu.load_sink = 8;
  cpu.load_stall[8] = 3;
  fetch(0x80010004);
  EXPECT_EQ(cpu.load_stall[8], 3) << "a hit leaves it alone";
}

// A miss commits the batch together with its own cost: the devices catch up
// to the sum when it reaches the deadline, one cycle at a time in
// conservative time, not at all inside the device service, and a batch the
// cost would wrap is committed on its own first (the cost then stays below
// the next deadline).
TEST_F(ICache, AMissCommitsThePendingBatchWithItsCost) {
  struct Case {
    u32 batch;
    std::optional<u64> event_at;
    u32 pc;
    int conservative, in_service;
    u64 count, caught_up;
    size_t catch_up_steps_at_least;
  };
  for (const Case &c : {Case{5, std::nullopt, 0x80010000u, 0, 0, 12, 0, 0}, Case{5, 10, 0x80010008u, 0, 0, 10, 10, 1},
                        Case{5, 9, 0xBFC00000u, 0, 0, 9, 9, 1}, Case{0, 3, 0x8001000Cu, 0, 0, 4, 4, 1},
                        Case{5, std::nullopt, 0x80010004u, 1, 0, 11, 11, 11},
                        Case{5, 10, 0x80010008u, 0, 1, 10, 0, 0}, Case{5, 9, 0xBFC00000u, 0, 1, 9, 0, 0},
                        Case{0xFFFFFFFDu, std::nullopt, 0x80010000u, 0, 0, 0xFFFFFFFDull + 7, 0xFFFFFFFDu, 1}}) {
    SCOPED_TRACE(testing::Message() << std::hex << c.pc << " batch " << c.batch);
    psx_icache_reset();
    psx_cycles_reset_for_boot();
    FixtureDevice::event_at = c.event_at;
    sync_now();
    enter_translated_code();
    psx_event_step_conservative_set(c.conservative);
    psx_in_device_service_set(c.in_service);
    g_psx_cyc_batch = c.batch;
    if (c.batch) g_psx_cyc_batch_limit = c.batch + 1;
    psx_icache_fetch(&cpu, c.pc);
    psx_in_device_service_set(0);
    EXPECT_EQ(g_psx_cyc_batch, 0u);
    EXPECT_EQ(psx_cycle_count, c.count);
    EXPECT_EQ(FixtureDevice::advanced_total(), c.caught_up);
    EXPECT_GE(FixtureDevice::steps.size(), c.catch_up_steps_at_least);
    psx_event_step_conservative_set(0);
  }
}

// The fetch of a word whose tag does not hold it, through the road that
// compares the tag and the one whose caller has: a cached word fills its
// line from there (7 - w) and ends the load overlap, uncached code costs 4
// and fills nothing, and with the cache switched off or a lockstep replay
// running outside the shadow nothing is fetched.
TEST_F(ICache, AWordWhoseTagMissesFetchesAlikeThroughBothRoads) {
  enum Gate { OPEN, SWITCHED_OFF, REPLAYING };
  struct Case {
    u32 pc;
    Gate gate;
    u64 cost;
  };
  const Case cases[] = {
      {0x80010000u, OPEN, 7},         {0x80010004u, OPEN, 6}, {0x80010008u, OPEN, 5},
      {0x8001000Cu, OPEN, 4},         {0x0001000Cu, OPEN, 4}, {0xA0010004u, OPEN, 4},
      {0xBFC00008u, OPEN, 4},         {0x80010004u, SWITCHED_OFF, 0}, {0xBFC00008u, SWITCHED_OFF, 0},
      {0x80010004u, REPLAYING, 0},
  };
  using Road = void (*)(CPUState *, u32);
  const std::pair<const char *, Road> roads[] = {{"compared", psx_icache_fetch_miss},
                                                 {"cold", psx_icache_fetch_cold}};
  for (const auto &[name, road] : roads) {
    for (const Case &c : cases) {
      SCOPED_TRACE(testing::Message() << name << " " << std::hex << c.pc << " gate " << c.gate);
      psx_icache_reset();
      g_psx_icache_active = c.gate != SWITCHED_OFF;
      if (c.gate == REPLAYING) psx_ls_replay_active_set(1);
      cpu.load_sink = 8;
      cpu.load_stall[8] = 3;
      const u64 mark = psx_get_cycle_count();
      road(&cpu, c.pc);
      psx_ls_replay_active_set(0);
      EXPECT_EQ(since(mark), c.cost);
      EXPECT_EQ(cpu.load_stall[8], c.cost ? 0 : 3);
      EXPECT_EQ(cpu.load_sink, c.cost ? 0 : 8);
      const u32 *tags = &g_psx_icache_tv[(c.pc & 0xFF0u) >> 2];
      const u32 w = (c.pc >> 2) & 3u;
      const bool filled = c.cost && c.pc < 0xA0000000u;
      for (u32 i = 0; i < 4; ++i) {
        if (!filled)
          EXPECT_EQ(tags[i], 1u) << "word " << i << " keeps its reset tag";
        else if (i >= w)
          EXPECT_EQ(tags[i], (c.pc & ~0xFu) + 4 * i) << "word " << i;
        else
          EXPECT_EQ(tags[i] & 2u, 2u) << "word " << i << " stays invalid";
      }
    }
  }
  g_psx_icache_active = psx_icache_enabled();
}

TEST_F(ICache, SwitchedOffNothingIsCharged) {
  expect_in_fresh_process("PSX_ICACHE", "0", [] {
    CPUState c;
    psx_cpu_reset(&c);
    psx_devices_service_to_now();
    u64 mark = psx_get_cycle_count();
    for (u32 pc : {0x80010000u, 0x8001000Cu, 0xBFC00000u}) psx_icache_fetch(&c, pc);
    return psx_get_cycle_count() == mark && g_psx_icache_active == 0;
  });
}

TEST_F(ICache, LockstepReplayFetchesOnlyInsideAShadowReplay) {
  psx_ls_replay_active_set(1);
  EXPECT_EQ(fetch(0x80010000), 0u);
  ASSERT_EQ(psx_icache_shadow_record_begin(), 1);
  ASSERT_EQ(psx_icache_shadow_replay_begin(), 1);
  ASSERT_EQ(psx_cycle_replay_begin(0), 1);
  EXPECT_EQ(fetch(0x80010000), 7u);
  psx_cycle_replay_end();
  psx_icache_shadow_replay_end();
  psx_ls_replay_active_set(0);
}

TEST_F(ICache, ShadowReplayStartsFromTheRecordedTagsAndPutsTheLiveOnesBack) {
  EXPECT_EQ(psx_icache_shadow_replay_begin(), 0) << "no record yet";
  fetch(0x80010000);
  ASSERT_EQ(psx_icache_shadow_record_begin(), 1);
  EXPECT_EQ(psx_icache_shadow_record_begin(), 0);
  fetch(0x80020000); // the live run goes on
  ASSERT_EQ(psx_icache_shadow_replay_begin(), 1);
  EXPECT_EQ(fetch(0x80010000), 0u);
  EXPECT_EQ(fetch(0x80030000), 7u);
  psx_icache_shadow_replay_end();
  EXPECT_EQ(fetch(0x80020000), 0u);
  EXPECT_EQ(fetch(0x80030000), 7u) << "replay fills were dropped";

  ASSERT_EQ(psx_icache_shadow_record_begin(), 1);
  psx_icache_shadow_abort();
  EXPECT_EQ(psx_icache_shadow_replay_begin(), 0) << "abort went idle";
}

TEST_F(ICache, SectionRoundTripAndLengthCheck) {
  fetch(0x80010004);
  std::vector<u8> bytes(PSX_ICACHE_SECTION_BYTES);
  psx_icache_section_save(bytes.data());
  EXPECT_EQ(bytes[(0x004 / 4) * 4], 0x04);
  EXPECT_EQ(bytes[(0x004 / 4) * 4 + 3], 0x80);
  psx_icache_reset();
  EXPECT_EQ(psx_icache_section_load(bytes.data(), bytes.size() - 1), 0);
  EXPECT_EQ(g_psx_icache_tv[1], 1u);
  EXPECT_EQ(psx_icache_section_load(bytes.data(), bytes.size()), 1);
  EXPECT_EQ(fetch(0x80010004), 0u);
  EXPECT_EQ(fetch(0x80010000), 7u);
}

} // namespace
} // namespace core_test
