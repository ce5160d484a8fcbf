// The quiet check against the full one: one scripted run of every change
// that can make an interrupt due, taken as translated code takes it (quiet
// checks counted inline), as a block's edge on its record takes it (the
// commit and the quiet check in one call, the rest after), as a branch on
// it (the commit and the quiet check inline, the rest after), as an edge
// and a branch off the record take it, and with every check forced through
// the full path. Every run must see the same
// deliveries, counters, latches and guest state after every single check.
#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "core/replay/replay.h"
#include "core/replay/lockstep.h"
#include "translated/kit/xl_frame.h"
#include "tests/core/guest_fn.h"
#include "tests/core/irq/irq_fixture.h"

#include <cstring>
#include <ostream>
#include <utility>
#include <vector>

namespace core_test {
namespace {

// A root-counter-like device: line 4 at an absolute cycle, once.
u64 s_timer_at = 0;
u32 timer_cycles_to_event() {
  if (!s_timer_at) return 0xFFFFFFFFu;
  return s_timer_at > psx_cycle_count ? (u32)(s_timer_at - psx_cycle_count) : 0;
}
void timer_advance(u32) {
  if (s_timer_at && psx_cycle_count >= s_timer_at) {
    s_timer_at = 0;
    psx_irq_raise(4, 0);
  }
}
const PsxDeviceClock kTimer[] = {{timer_cycles_to_event, timer_advance, nullptr}};

// What the handler does: acknowledge everything, acknowledge nothing (the
// 8,192-cycle cool-down), or acknowledge and check inside itself.
enum class Handler { ack_all, ack_none, nested_checks };
Handler s_handler = Handler::ack_all;
// How each check is made, the handler's too: the inline check, a block's
// edge or branch on its record, an edge or a branch off it, or every check
// forced through the full path.
enum class Road { inline_check, edge, branch, edge_off, branch_off, full };
Road s_road = Road::inline_check;

void check_at(CPUState *cpu, u32 pc) {
  switch (s_road) {
  case Road::full:
    psx_irq_quiet_close();
    psx_check_interrupts_at(cpu, pc);
    break;
  case Road::inline_check:
    psx_check_interrupts_at(cpu, pc);
    break;
  case Road::edge:
    if (!xl_edge_commit(cpu, g_psx_cyc_batch)) xl_edge_rest(cpu, true, pc);
    break;
  case Road::branch:
    psx_cyc_block_commit(g_psx_cyc_batch);
    if (psx_irq_quiet(cpu))
      --g_irq_quiet_left;
    else
      EXPECT_EQ(xl_branch_rest(cpu, true, pc, 1, false), xl_modes_ok_for(false)) << "the modes, and no leaving";
    break;
  case Road::edge_off:
    xl_edge_rest(cpu, false, pc);
    break;
  case Road::branch_off:
    EXPECT_EQ(xl_branch_rest(cpu, false, pc, 1, false), xl_modes_ok_for(false)) << "the modes, and no leaving";
    break;
  }
}

void handler_body(CPUState *cpu) {
  if (s_handler != Handler::ack_none) FixtureKernel::ack(cpu, g_i_stat);
  if (s_handler == Handler::nested_checks) {
    // Interrupts off inside the handler, then on with nothing pending.
    for (u32 pc = 0xBFC01010u; pc < 0xBFC01040u; pc += 16) {
      g_psx_cyc_batch += 3;
      check_at(cpu, pc);
    }
    cpu->cop0[12] |= 1u;
    check_at(cpu, 0xBFC01040u);
    cpu->cop0[12] &= ~1u;
  }
  FixtureKernel::kernel_return(cpu);
}

struct Snapshot {
  u64 deliveries, entry, fast_sr, fast_none, total, eval, delivered, cycle, last_cycle;
  u32 fast_maintenance, last_pc, cooldown, sr, cause, epc, pc, i_stat;
  s32 suppress;
  bool operator==(const Snapshot &) const = default;
};

void PrintTo(const Snapshot &s, std::ostream *os) {
  *os << "{deliveries " << s.deliveries << ", entry " << s.entry << ", fast_sr " << s.fast_sr << ", fast_none "
      << s.fast_none << ", total " << s.total << ", eval " << s.eval << ", delivered " << s.delivered << ", cycle "
      << s.cycle << ", last check " << std::hex << s.last_pc << "@" << std::dec << s.last_cycle << ", fm "
      << s.fast_maintenance << ", cooldown " << s.cooldown << std::hex << ", sr " << s.sr << ", cause " << s.cause
      << ", epc " << s.epc << ", pc " << s.pc << ", i_stat " << s.i_stat << std::dec << ", suppress " << s.suppress
      << "}";
}

struct Step {
  const char *what;
  void (*change)(CPUState &cpu);
  int checks;
  u32 charge = 20; // cycles the block before each check charges
};

// Each change is one way an interrupt becomes due (or stops being due).
const Step kScript[] = {
    {"quiet start", [](CPUState &) {}, 40},
    {"lockstep suppression raised", [](CPUState &) {
       ls_suppress_begin();
       ls_suppress_begin();
     }, 6},
    {"a device raises an enabled line", [](CPUState &) { psx_irq_raise(0, 0); }, 3},
    {"a line pending but masked", [](CPUState &) { psx_irq_raise(2, 0); }, 5},
    {"I_MASK written to enable it", [](CPUState &cpu) { cpu.write_word(0x1F801074u, 0x5u); }, 3},
    {"SR clears IEc with a line pending", [](CPUState &cpu) {
       cpu.cop0[12] &= ~1u;
       psx_irq_raise(0, 0);
     }, 30},
    {"SR sets IEc again", [](CPUState &cpu) { cpu.cop0[12] |= 1u; }, 3},
    {"I_STAT written to acknowledge", [](CPUState &cpu) {
       cpu.cop0[12] &= ~1u;
       psx_irq_raise(2, 0);
       cpu.write_word(0x1F801070u, ~0x4u);
       cpu.cop0[12] |= 1u;
     }, 5},
    {"a software interrupt in CAUSE and SR", [](CPUState &cpu) {
       cpu.cop0[12] |= 0x100u;
       cpu.cop0[13] |= 0x100u;
     }, 2},
    {"the software interrupt withdrawn", [](CPUState &cpu) {
       cpu.cop0[13] &= ~0x100u;
       cpu.cop0[12] &= ~0x100u;
     }, 10},
    {"I_STAT set directly, as a device model may", [](CPUState &) {
       g_i_stat |= 1u;
       psx_irq_refresh_cause_ip2();
     }, 3},
    {"cycles charged by translated code up to a device deadline", [](CPUState &) {
       g_i_mask = 0x15u;
       s_timer_at = psx_cycle_count + 300u;
       psx_devices_service_to_now();
     }, 8, 50},
    {"a handler that acknowledges nothing", [](CPUState &) {
       s_handler = Handler::ack_none;
       psx_irq_raise(0, 0);
     }, 4},
    {"inside the cool-down", [](CPUState &) { psx_cycle_count += 4000u; }, 6},
    {"the cool-down runs out", [](CPUState &) { s_handler = Handler::ack_all; }, 3, 1500},
    {"checks inside a handler", [](CPUState &) {
       s_handler = Handler::nested_checks;
       psx_irq_raise(0, 0);
     }, 2},
    {"past the safe-point poll of the quiet path", [](CPUState &) {}, 16500},
};

class QuietCheck : public IrqTest {
 protected:
  void SetUp() override {
    IrqTest::SetUp();
    psx_device_clocks_install(kTimer, 1);
    FixtureKernel::body = handler_body;
    psx_event_step_conservative_set(0);
  }
  void TearDown() override {
    psx_device_clocks_install(nullptr, 0);
    IrqTest::TearDown();
  }

  Snapshot snap() {
    Snapshot s{};
    s.deliveries = (u64)FixtureKernel::runs;
    psx_interrupt_check_path_diag(&s.entry, &s.fast_sr, &s.fast_none, &s.total, &s.eval, &s.delivered);
    s.fast_maintenance = psx_interrupt_fast_maintenance();
    psx_get_freeze_diag(nullptr, nullptr, nullptr, &s.cooldown, nullptr, nullptr);
    s.cycle = psx_get_cycle_count();
    s.last_cycle = psx_last_irq_check_cycle();
    s.last_pc = psx_last_irq_check_pc();
    s.sr = cpu.cop0[12];
    s.cause = cpu.cop0[13];
    s.epc = cpu.cop0[14];
    s.pc = cpu.pc;
    s.i_stat = g_i_stat;
    s.suppress = g_ls_suppress_record;
    return s;
  }

  // The counters that never reset count from the run's start.
  static Snapshot since(Snapshot s, const Snapshot &base) {
    s.entry -= base.entry;
    s.fast_sr -= base.fast_sr;
    s.fast_none -= base.fast_none;
    s.eval -= base.eval;
    s.delivered -= base.delivered;
    return s;
  }

  // One check as translated code makes it at a block edge. When the quiet
  // path runs out, the check it hands on must be the one that polls.
  void check(Road road, u32 pc, int *quiet) {
    s_road = road;
    if (road == Road::full) psx_irq_quiet_close();
    if (g_irq_quiet_left > 0) {
      ++*quiet;
      last_was_quiet_ = g_irq_quiet_left == 1;
    } else if (last_was_quiet_) {
      last_was_quiet_ = false;
      if (!(g_i_stat & g_i_mask)) handed_on_.push_back(psx_interrupt_fast_maintenance());
    }
    check_at(&cpu, pc);
  }
  bool last_was_quiet_ = false;
  std::vector<u32> handed_on_;

  std::vector<Snapshot> run(Road road, int *quiet) {
    interrupts_init();
    psx_irq_set_cause_ptr(&cpu.cop0[13]);
    psx_cycles_reset_for_boot();
    psx_devices_service_to_now();
    std::memset(cpu.gpr, 0, sizeof cpu.gpr);
    std::memset(cpu.cop0, 0, sizeof cpu.cop0);
    cpu.cop0[12] = 0x401u;
    cpu.pc = 0;
    g_i_mask = 0x1u;
    s_timer_at = 0;
    s_handler = Handler::ack_all;
    FixtureKernel::runs = 0;
    g_ls_suppress_record = 0;
    *quiet = 0;
    last_was_quiet_ = false;
    const Snapshot base = snap();
    std::vector<Snapshot> seen;
    u32 pc = 0x80010000u;
    for (const Step &s : kScript) {
      s.change(cpu);
      for (int i = 0; i < s.checks; ++i) {
        enter_translated_code();
        g_psx_cyc_batch += s.charge;
        check(road, pc += 8, quiet);
        g_psx_cyc_bb_defer = 0;
        seen.push_back(since(snap(), base));
      }
    }
    return seen;
  }
};

TEST_F(QuietCheck, EveryCheckOfAScriptedRunMatchesTheFullCheck) {
  int quiet_inline = 0, quiet_full = 0;
  const std::vector<Snapshot> inline_run = run(Road::inline_check, &quiet_inline);
  const std::vector<Snapshot> full_run = run(Road::full, &quiet_full);
  ASSERT_EQ(inline_run.size(), full_run.size());
  size_t at = 0;
  for (const Step &s : kScript)
    for (int i = 0; i < s.checks; ++i, ++at) ASSERT_EQ(inline_run[at], full_run[at]) << s.what << ", check " << i;
  for (const auto &[road, name] : {std::pair{Road::edge, "an edge on the record"}, {Road::branch, "a branch on it"},
                                   {Road::edge_off, "an edge off it"},
                                   {Road::branch_off, "a branch off it"}}) {
    SCOPED_TRACE(name);
    int quiet = 0;
    const std::vector<Snapshot> road_run = run(road, &quiet);
    ASSERT_EQ(road_run.size(), full_run.size());
    at = 0;
    for (const Step &s : kScript)
      for (int i = 0; i < s.checks; ++i, ++at) ASSERT_EQ(road_run[at], full_run[at]) << s.what << ", check " << i;
    EXPECT_EQ(quiet, quiet_inline);
  }
  EXPECT_GT(quiet_inline, 16000) << "the quiet path was taken";
  ASSERT_FALSE(handed_on_.empty());
  for (u32 fm : handed_on_) EXPECT_EQ(fm & 0x3FFFu, 0x3FFFu) << "the next check polls";
  EXPECT_EQ(quiet_full, 0);
  EXPECT_GE(inline_run.back().deliveries, 9u) << "every kind of change delivered";
  EXPECT_GT(inline_run.back().total, 0u);
}

// Inside a handler with interrupts off a check takes nothing, whatever
// line is pending, and only counts one entry of the check path: the other
// counters, the last check's pc and cycle, the resume pc and the guest's
// state stay as they were. A block's edge on its record commits its batch
// and answers that nothing more is to be done.
struct MaskedSeen {
  u64 entry, fast_none, total, eval, delivered, last_cycle;
  u32 last_pc, resume, sr, i_stat;
  bool operator==(const MaskedSeen &) const = default;
};
MaskedSeen masked_seen(const CPUState *cpu) {
  MaskedSeen m{};
  psx_interrupt_check_path_diag(&m.entry, nullptr, &m.fast_none, &m.total, &m.eval, &m.delivered);
  m.last_cycle = g_irq_last_check.cycle;
  m.last_pc = g_irq_last_check.pc;
  m.resume = g_irq.compiled_interrupt_resume_pc;
  m.sr = cpu->cop0[12];
  m.i_stat = g_i_stat;
  return m;
}
MaskedSeen s_masked_before, s_masked_after;
int s_edge_answer = -1;
u64 s_edge_cycles = 0;

TEST_F(IrqTest, ACheckInsideAHandlerWithInterruptsOffOnlyCountsItsEntry) {
  FixtureKernel::body = [](CPUState *c) {
    psx_irq_raise(4, 0); // a second line, due but not taken here
    s_masked_before = masked_seen(c);
    psx_check_interrupts_at(c, 0xBFC01010u);
    psx_check_interrupts(c);
    const u64 before = psx_get_cycle_count();
    g_psx_cyc_batch += 5;
    s_edge_answer = xl_edge_commit(c, g_psx_cyc_batch);
    s_edge_cycles = psx_cycle_count - before;
    s_masked_after = masked_seen(c);
    FixtureKernel::ack(c, g_i_stat);
    FixtureKernel::kernel_return(c);
  };
  pend((1u << 3) | (1u << 4), 1u << 3);
  psx_check_interrupts(&cpu);
  ASSERT_EQ(FixtureKernel::runs, 1) << "one delivery, none nested";
  EXPECT_EQ(s_masked_before.sr & 1u, 0u) << "the handler runs with interrupts off";
  MaskedSeen want = s_masked_before;
  want.entry += 3;
  EXPECT_EQ(s_masked_after, want);
  EXPECT_EQ(s_edge_answer, 1);
  EXPECT_EQ(s_edge_cycles, 5u) << "the edge's batch committed";
}

} // namespace
} // namespace core_test
