// The skip of the drive's event polls: the drive status's wait for its
// outcome, the sector read's wait for the positioning and its wait for the
// read. A pass tests its events through the 0xB0 vector and the event test
// itself, which stores only when it finds its block ready, so the skip
// charges the passes up to the next device event at once. The interrupt
// comes some cycles in, at a deadline of its own or at the next catch-up
// after it, and its handler marks one block ready: a run with the skip and
// one pass by pass leave at the same cycle, with the same result,
// registers, memory and I_STAT.
#include "tests/translated/bios/cdfs/cdfs_fixture.h"

#include "translated/bios/cdfs/guest_bios_cdfs.h"
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "tests/support/guest_irq.h"
#include "tests/support/wait_skip_runs.h"

namespace cdfs_test {
namespace {

constexpr u32 kEvents = 0x80100000u, kHandler = 0x80100400u, kTest = 0xBFC0574Cu, kEventsCode = 0xBFC05578u;
constexpr u32 kBuffer = kScratch + 0x1000;
// The handler stores the word at kSetValue at the address in kSetAt.
constexpr u32 kSetAt = 0x800FFF00u, kSetValue = 0x800FFF04u;
// The blocks behind the handles, by index.
enum Block : u32 { kComplete = 1, kError = 2, kShortRead = 3 };

u32 status_of(u32 index) { return kEvents + BIOS_EVENT_BYTES * index + BIOS_EVENT_STATUS; }

class CdEventWaitSkipTest : public CdfsTest {
 protected:
  void SetUp() override {
    CdfsTest::SetUp();
    load_listing(PSX_LISTING("../events/events.s"), kEventsCode);
    put_code(PSX_LISTING("../events/event_delivery.s"), kHandler);
    allow_ram_code(0x80000080u, 0x80000090u);
    // The 0xB0 vector's stub leads to the event test itself.
    const u32 stub[] = {0x3C080000u | (kTest >> 16), 0x25080000u | (kTest & 0xFFFFu), 0x01000008u, 0};
    for (u32 i = 0; i < 4; ++i) put_word(0xB0u + 4 * i, stub[i]);
    allow_ram_code(0xB0u, 0xC0u);
    // Each request is accepted and ends at once, its completion ready; but
    // the first of the awaited kind, whose outcome the interrupt brings.
    for (u32 fn : {0x78u, 0x7Cu, 0x7Eu})
      kernel_call(0xA0, fn, 1, psx_test::kCallerSaved, [this, fn](CPUState &m, const psx_test::StubCall &c) {
        if (fn == 0x7Cu) m.write_byte(c.gpr[4], kStatusByte);
        if (fn == awaited_ && !awaited_met_)
          awaited_met_ = true;
        else
          m.write_word(status_of(kComplete), BIOS_EVENT_READY);
      });
    kernel_call(0xA0, 0xA1, 0, psx_test::kCallerSaved,
                [this](CPUState &, const psx_test::StubCall &c) { reports.push_back(c.gpr[5]); });
    set_step_budget(50000000);
  }
  void TearDown() override {
    psx_test::line_event_detach();
    psx_test::interrupts_detach();
    CdfsTest::TearDown();
  }

  static constexpr u8 kStatusByte = 0x5A;
  struct Case {
    const char *name;
    u32 entry;
    u32 awaited;    // the request whose first wait the interrupt ends
    Block sets;     // the block the handler marks ready
    u32 at;         // cycles from the start to the interrupt
    bool own;       // at a deadline of its own, or the next catch-up after it
    bool short_read; // the short read has a handle (else -1, never polled)
    u32 v0;
    std::vector<u32> reports;
  };

  // Every block enabled, the handles in place, the interrupt `at` cycles in.
  void arm(const Case &c) {
    for (u32 i = 0; i < 4; ++i) put_word(status_of(i), BIOS_EVENT_ENABLED);
    put_word(bios_systab_event_blocks, kEvents);
    put_word(bios_cd_event_complete, BIOS_EVENT_HANDLE | kComplete);
    put_word(bios_cd_event_error, BIOS_EVENT_HANDLE | kError);
    put_word(bios_cd_event_short_read, c.short_read ? BIOS_EVENT_HANDLE | kShortRead : ~0u);
    put_word(kSetAt, status_of(c.sets));
    put_word(kSetValue, BIOS_EVENT_READY);
    awaited_ = c.awaited;
    awaited_met_ = false;
    reports.clear();
    psx_test::pend_interrupt(cpu, kHandler, 1);
    psx_write_word(0x1F801070u, 0); // acknowledged: the line comes with the event
    psx_test::raise_line_after(c.at, 0, c.own);
    psx_devices_service_to_now(); // every run meets the devices' deadlines at the same distance
  }
  u32 run_entry(const Case &c) {
    return c.entry == kSectorRead ? call(kSectorRead, {2, 16, kBuffer}) : call(kDriveStatus);
  }

  u32 awaited_ = 0;
  bool awaited_met_ = false;
};

TEST_F(CdEventWaitSkipTest, SkippedPassesLeaveWhereTheStepsLeave) {
  const u32 failed = ~0u;
  const Case cases[] = {
      {"the status's completion at its own deadline", kDriveStatus, 0x7C, kComplete, 60001, true, true, kStatusByte, {}},
      {"the status's error at the next catch-up", kDriveStatus, 0x7C, kError, 40001, false, true, failed, {0x20}},
      {"the positioning's completion", kSectorRead, 0x78, kComplete, 60001, true, true, 2, {}},
      {"the positioning's error at the next catch-up", kSectorRead, 0x78, kError, 40001, false, true, failed, {0x0C}},
      {"the read's completion", kSectorRead, 0x7E, kComplete, 60001, true, true, 2, {}},
      {"the read's completion, no short read handle", kSectorRead, 0x7E, kComplete, 50001, true, false, 2, {}},
      {"the read's error, then a second attempt", kSectorRead, 0x7E, kError, 40001, false, true, 2, {0x16}},
      {"a short read", kSectorRead, 0x7E, kShortRead, 60001, true, true, failed, {0x17}},
      {"the positioning's completion before its first pass", kSectorRead, 0x78, kComplete, 3, true, true, 2, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<u32> seen[2];
    const auto run = [&](bool skip) {
      return psx_test::wait_leave(cpu, skip, [&] {
        arm(c);
        const u32 v0 = run_entry(c);
        EXPECT_TRUE(psx_test::line_event_done());
        psx_test::line_event_detach();
        seen[skip] = reports;
        return v0;
      });
    };
    run(false); // leaves the instruction cache as each of the two finds it
    const psx_test::WaitLeave stepped = run(false), skipped = run(true);
    psx_test::expect_same_leave(skipped, stepped);
    EXPECT_EQ(stepped.v0, c.v0);
    EXPECT_EQ(seen[0], c.reports);
    EXPECT_EQ(seen[1], c.reports);
    EXPECT_GE(stepped.cycles, (u64)c.at);
    if (c.at > 100) {
      EXPECT_GT(skipped.skipped, 100u) << "the skip ran";
    }
    // Every block taken back to enabled by the test that found it ready.
    for (u32 i = 0; i < 4; ++i) {
      u32 v = 0;
      for (u32 b = 0; b < 4; ++b) v |= (u32)stepped.ram[(status_of(i) & 0x1FFFFFu) + b] << (8 * b);
      EXPECT_EQ(v, BIOS_EVENT_ENABLED) << "block " << i;
    }
    // At its own deadline the interrupt lands at one place in every mode;
    // the next catch-up after it is a place of the mode's own.
    if (c.own) in_all_modes([&](RunMode mode) {
      arm(c);
      const u64 start = psx_get_cycle_count();
      EXPECT_EQ(run_entry(c), c.v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(reports, c.reports) << psx_test::run_mode_name(mode);
      EXPECT_GE(psx_get_cycle_count() - start, (u64)c.at) << psx_test::run_mode_name(mode);
      psx_test::line_event_detach();
    });
    if (::testing::Test::HasFailure()) return;
  }
}

} // namespace
} // namespace cdfs_test
