// The BIOS high-level tiers: the plan, the shell skip and the call ring.
#include "core/dispatch/dispatch.h"
#include "core/dispatch/bios_backend.h"
#include "core/hle/hle.h"
#include "core/interp/interp.h"
#include "core/interp/fntrace.h"
#include "tests/core/core_fixture.h"

#include <vector>

namespace core_test {
namespace {

TEST(BiosHlePlan, Table) {
  struct Case {
    PsxBiosHleRequest rq;
    PsxBiosHlePlan plan;
  } cases[] = {
      // kernel, keep, fast, anchor, shell, entry -> kernel, skip, kernel n/a, skip n/a
      {{0, 0, 1, 0, 1, 1}, {0, 1, 0, 0}}, // fast boot on this build's image
      {{1, 0, 0, 0, 1, 1}, {0, 1, 1, 0}}, // kernel calls unavailable, skip still planned
      {{1, 1, 0, 0, 1, 1}, {0, 0, 1, 0}}, // keep the intro
      {{1, 0, 0, 1, 1, 1}, {1, 1, 0, 0}}, // an image with both anchors
      {{0, 0, 1, 0, 0, 1}, {0, 0, 0, 1}}, // no shell entry
      {{0, 0, 1, 0, 1, 0}, {0, 0, 0, 0}}, // game entry unknown
      {{0, 0, 0, 1, 1, 1}, {0, 0, 0, 0}}, // nothing requested
  };
  for (const Case &c : cases) {
    const PsxBiosHlePlan p = psx_bios_hle_plan(c.rq);
    EXPECT_EQ(p.kernel_calls, c.plan.kernel_calls);
    EXPECT_EQ(p.boot_skip, c.plan.boot_skip);
    EXPECT_EQ(p.kernel_calls_unavailable, c.plan.kernel_calls_unavailable);
    EXPECT_EQ(p.boot_skip_unavailable, c.plan.boot_skip_unavailable);
  }
}

class BiosHleTest : public CoreTest {
 protected:
  PsxBiosImage saved_ = psx_bios_image;
  void SetUp() override {
    CoreTest::SetUp();
    psx_bios_image.shell_entry_phys = 0x30000u;
    psx_bios_image.deliver_event_ret = 0;
  }
  void TearDown() override {
    psx_bios_hle_configure(0, 0);
    psx_bios_image = saved_;
    CoreTest::TearDown();
  }
};

// A reader of the call ring for one scope.
struct RingReader {
  RingReader() { psx_hle_ring_attach(); }
  ~RingReader() { psx_hle_ring_detach(); }
  RingReader(const RingReader &) = delete;
};

TEST_F(BiosHleTest, ConfigureFollowsTheImageAnchors) {
  psx_bios_hle_configure(1, 1);
  EXPECT_EQ(psx_bios_hle_enabled(), 0) << "no event-callback anchor";
  EXPECT_EQ(psx_bios_hle_boot_skip_enabled(), 1);
  EXPECT_EQ(g_psx_bios_hle_hook, bios_hle_dispatch);
  EXPECT_STREQ(psx_bios_hle_backend_name(), "LLE (didediiled BIOS)");
  psx_bios_image.deliver_event_ret = 0x80001234u;
  psx_bios_hle_configure(1, 0);
  EXPECT_STREQ(psx_bios_hle_backend_name(), "HLE (LLE fallback)");
  psx_bios_hle_configure(0, 0);
  EXPECT_EQ(g_psx_bios_hle_hook, nullptr);
}

TEST_F(BiosHleTest, ShellIsSkippedOnceAndNeverAfterGameStart) {
  const RingReader reader;
  psx_bios_hle_configure(0, 1);
  cpu.gpr[2] = 77;
  const u64 seq = psx_hle_ring_seq();
  EXPECT_EQ(bios_hle_dispatch(&cpu, 0x30000u), 1);
  EXPECT_EQ(cpu.gpr[2], 0u);
  const PsxHleRecord *r = psx_hle_ring_entry(seq);
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->vector, 0x30000u);
  EXPECT_EQ(r->outcome, 2u);
  EXPECT_EQ(bios_hle_dispatch(&cpu, 0x30000u), 0) << "the second entry runs the shell";
  EXPECT_EQ(bios_hle_dispatch(&cpu, 0x30004u), 0);

  expect_in_fresh_process("PSX_HLE_FRESH", "1", [] {
    CPUState c{};
    psx_bios_image.shell_entry_phys = 0x30000u;
    psx_bios_hle_configure(0, 1);
    if (!psx_bios_hle_boot_turbo_active()) return false;
    fntrace_mark_game_started(&c);
    return !psx_bios_hle_boot_turbo_active() && bios_hle_dispatch(&c, 0x30000u) == 0;
  });
}

// A disc whose program is not the game the configuration names: the run
// leaves boot turbo when the BIOS starts that program, not at the game's
// entry, which never comes. Kernel, ROM and table calls keep it.
TEST_F(BiosHleTest, BootTurboEndsWhenTheBiosStartsTheDiscsProgram) {
  expect_in_fresh_process("PSX_HLE_FRESH", "2", [] {
    CPUState c{};
    psx_bios_image.shell_entry_phys = 0x30000u;
    fntrace_set_game_range(0x80105ECCu);
    psx_bios_hle_configure(0, 1);
    struct Step {
      u32 address;
      bool turbo_after;
    } steps[] = {
        {0x1FC07390u, true}, {0x00000540u, true}, {0x0000FFFCu, true}, // ROM and kernel
        {0x00030000u, true},                                           // the shell, skipped
        {0x000000B0u, true}, {0x1FC06C54u, true},                      // loading, the starter
        {0x00010000u, false},                                          // the disc's program
        {0x1FC06C54u, false},
    };
    for (const Step &s : steps) {
      bios_hle_dispatch(&c, s.address);
      if ((psx_bios_hle_boot_turbo_active() != 0) != s.turbo_after) return false;
    }
    psx_bios_hle_configure(0, 1); // a new boot turbos again
    return psx_bios_hle_boot_turbo_active() != 0 && !fntrace_is_game_started();
  });
}

TEST_F(BiosHleTest, RepeatedCallsFoldIntoOneOfTheLastEightRecords) {
  const RingReader reader;
  psx_bios_hle_configure(0, 1);
  auto call = [&](u32 vector, u32 fn, u32 a0) {
    cpu.gpr[9] = fn;
    cpu.gpr[4] = a0;
    cpu.gpr[31] = 0x80010000u;
    EXPECT_EQ(bios_hle_dispatch(&cpu, vector), 0);
  };
  const u64 first = psx_hle_ring_seq();
  call(0xB0, 0x0B, 0xF1000001u); // test event: passed to the BIOS
  for (u32 i = 0; i < 7; ++i) call(0xA0, 0x10 + i, 0);
  call(0xB0, 0x0B, 0xF1000001u); // 8 records back: folds
  EXPECT_EQ(psx_hle_ring_seq(), first + 8);
  EXPECT_EQ(psx_hle_ring_entry(first)->count, 2u);
  call(0xC0, 0x20, 0);
  call(0xB0, 0x0B, 0xF1000001u); // now 9 back: a new record
  EXPECT_EQ(psx_hle_ring_seq(), first + 10);
  call(0xB0, 0x0B, 0xF1000002u); // a different argument
  EXPECT_EQ(psx_hle_ring_seq(), first + 11);
  EXPECT_EQ(psx_hle_ring_entry(first + 11), nullptr);
}

// After the shell skip, the first dispatch into user RAM leaves the hook
// nothing to do unless kernel calls are on or the ring is read; a reader
// that comes later gets it back.
TEST_F(BiosHleTest, TheHookLeavesWhenItHasNothingLeftToDo) {
  auto start_program = [&] {
    EXPECT_EQ(bios_hle_dispatch(&cpu, 0x30000u), 1) << "the shell, skipped";
    EXPECT_EQ(g_psx_bios_hle_hook, bios_hle_dispatch) << "the program has not started";
    bios_hle_dispatch(&cpu, 0x1FC06C54u);
    EXPECT_EQ(g_psx_bios_hle_hook, bios_hle_dispatch) << "the starter in ROM";
    bios_hle_dispatch(&cpu, 0x00010000u);
  };
  psx_bios_hle_configure(0, 1);
  start_program();
  EXPECT_EQ(g_psx_bios_hle_hook, nullptr);
  EXPECT_EQ(psx_bios_hle_boot_turbo_active(), 0);
  {
    const RingReader reader;
    EXPECT_EQ(g_psx_bios_hle_hook, bios_hle_dispatch) << "a reader wants the calls";
  }
  EXPECT_EQ(g_psx_bios_hle_hook, nullptr);

  {
    const RingReader reader;
    psx_bios_hle_configure(0, 1);
    start_program();
    EXPECT_EQ(g_psx_bios_hle_hook, bios_hle_dispatch) << "read all along";
  }
  EXPECT_EQ(g_psx_bios_hle_hook, nullptr);

  psx_bios_image.deliver_event_ret = 0x80001234u;
  psx_bios_hle_configure(1, 1);
  start_program();
  EXPECT_EQ(g_psx_bios_hle_hook, bios_hle_dispatch) << "kernel calls keep it";
  psx_bios_hle_configure(0, 0);
  const RingReader reader;
  EXPECT_EQ(g_psx_bios_hle_hook, nullptr) << "no tier: a reader alone does not install it";
}

// Only calls made while a reader is attached are kept, however many
// readers come and go; the tiers work the same either way.
TEST_F(BiosHleTest, TheRingKeepsOnlyCallsMadeWhileAReaderIsAttached) {
  psx_bios_hle_configure(0, 1);
  auto call = [&](u32 fn) {
    cpu.gpr[9] = fn;
    EXPECT_EQ(bios_hle_dispatch(&cpu, 0xA0u), 0);
  };
  const u64 first = psx_hle_ring_seq();
  call(0x11);
  EXPECT_EQ(psx_hle_ring_seq(), first) << "no reader";
  {
    const RingReader outer;
    call(0x12);
    {
      const RingReader inner;
      call(0x13);
    }
    call(0x14);
    EXPECT_EQ(bios_hle_dispatch(&cpu, 0x30000u), 1) << "the shell skip";
  }
  call(0x15);
  psx_hle_ring_detach(); // one too many changes nothing
  call(0x16);
  ASSERT_EQ(psx_hle_ring_seq(), first + 4);
  const u32 fns[] = {0x12, 0x13, 0x14};
  for (u32 i = 0; i < 3; ++i) EXPECT_EQ(psx_hle_ring_entry(first + i)->function, fns[i]);
  EXPECT_EQ(psx_hle_ring_entry(first + 3)->outcome, 2u);
  {
    const RingReader again;
    call(0x17);
  }
  EXPECT_EQ(psx_hle_ring_seq(), first + 5);
}

u32 s_offered;
int count_offers(CPUState *, u32) {
  ++s_offered;
  return 0;
}

// A dispatcher offers bios_hle_dispatch only the vectors and what it still
// awaits: over a boot that skips the shell and starts the disc's program,
// each answer, the ring and the boot turbo are those of offering it every
// address. Any other hook is offered every address.
TEST_F(BiosHleTest, TheOfferAnswersAsOfferingEveryAddress) {
  struct Step {
    u32 address, function;
  };
  const Step boot[] = {
      {0x1FC07390u, 0}, {0x00000540u, 0}, {0x000000A0u, 0x39u}, {0x00012000u, 0}, // before the shell
      {0x00030000u, 0},                                                            // the shell, skipped
      {0x1FC06C54u, 0}, {0x000000B0u, 0x3Fu}, {0x0000FFFCu, 0},                    // loading
      {0x00010000u, 0},                                                            // the disc's program
      {0x00030000u, 0}, {0x000000C0u, 0x1Cu}, {0x1FC07390u, 0},
  };
  struct Outcome {
    std::vector<int> answers, turbo;
    std::vector<u32> vectors;
  };
  u32 runs = 0;
  auto run = [&](bool offered, bool kernel_calls) {
    const RingReader reader;
    cpu.gpr[4] = ++runs; // no record folds into another run's
    psx_bios_image.deliver_event_ret = kernel_calls ? 0x80001234u : 0u;
    psx_bios_hle_configure(kernel_calls, 1);
    const u64 first = psx_hle_ring_seq();
    Outcome o;
    for (const Step &s : boot) {
      cpu.gpr[9] = s.function;
      o.answers.push_back(offered ? psx_bios_hle_offer(&cpu, s.address) : bios_hle_dispatch(&cpu, s.address));
      o.turbo.push_back(psx_bios_hle_boot_turbo_active());
    }
    for (u64 q = first; q < psx_hle_ring_seq(); ++q) o.vectors.push_back(psx_hle_ring_entry(q)->vector);
    return o;
  };
  for (bool kernel_calls : {false, true}) {
    SCOPED_TRACE(kernel_calls ? "kernel calls on" : "boot skip alone");
    const Outcome every = run(false, kernel_calls), offered = run(true, kernel_calls);
    EXPECT_EQ(offered.answers, every.answers);
    EXPECT_EQ(offered.turbo, every.turbo);
    EXPECT_EQ(offered.vectors, every.vectors);
    EXPECT_EQ(every.answers, (std::vector<int>{0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0})) << "the shell once";
    EXPECT_EQ(every.turbo, (std::vector<int>{1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}));
    EXPECT_EQ(every.vectors, (std::vector<u32>{0xA0u, 0x30000u, 0xB0u, 0xC0u}));
  }

  g_psx_bios_hle_hook = count_offers;
  s_offered = 0;
  for (const Step &s : boot) EXPECT_EQ(psx_bios_hle_offer(&cpu, s.address), 0);
  EXPECT_EQ(s_offered, sizeof boot / sizeof boot[0]);
}

} // namespace
} // namespace core_test
