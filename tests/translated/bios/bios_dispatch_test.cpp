// The BIOS dispatch loop: keys, the kernel-call trampolines, the high-level
// hook, nested calls and the unwinding of abandoned calls.
#include "core/hle/hle.h"
#include "core/dispatch/dispatch.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/interp/fntrace.h"
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/diag/diag.h"
#include "translated/bios/bios_dispatch.h"
#include "tests/core/dispatch/dispatch_fixture.h"
#include "tests/core/guest_fn.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace core_test {
namespace {

std::string s_log;

// BIOS rows that only say who ran.
template <char Tag> void tagged(CPUState *cpu) {
  fn_enter();
  fn_resume_key(cpu);
  s_log += Tag;
  fn_exit();
}

const PsxBiosDispatchEntry kBiosRows[] = {
    {0xA0u, tagged<'a'>},         // only reachable when the trampoline words differ
    {0xB4u, tagged<'b'>},
    {0x548u, tagged<'k'>},        // kernel code at RAM 0x548
    {0x8000u, tagged<'s'>},
    {0x12000u, tagged<'t'>},
    {0x1FC0A500u, tagged<'h'>},   // the shell's entry
};

class LoopTest : public DispatchTest {
 protected:
  void SetUp() override {
    DispatchTest::SetUp();
    set_bios_rows(kBiosRows, sizeof kBiosRows / sizeof kBiosRows[0]);
    s_log.clear();
  }
  void put_trampoline(u32 at, u32 hi, u32 lo, u32 last = 0) {
    put_ram_word(at, 0x3C080000u | hi);
    put_ram_word(at + 4, 0x25080000u | lo);
    put_ram_word(at + 8, 0x01000008u);
    put_ram_word(at + 12, last);
  }
};

TEST_F(LoopTest, KernelAndShellAddressesFoldIntoTheirKeys) {
  struct Case {
    u32 address;
    char row;
  };
  for (Case c : {Case{0x80000548u, 'k'}, Case{0xA0000548u, 'k'}, Case{0xBFC1E51Cu, 'k'}, Case{0x80030000u, 'h'},
                 Case{0xBFC0A500u, 'h'}}) {
    s_log.clear();
    psx_dispatch(&cpu, c.address);
    EXPECT_EQ(s_log, std::string(1, c.row)) << std::hex << c.address;
  }
  EXPECT_EQ(g_dispatch_static_hits, 5u);
  EXPECT_EQ(g_debug_current_func_addr, 0x1FC0A500u);
}

TEST_F(LoopTest, TheTrampolineCostsOneFetchAndFourStepsAndContinuesAtT0) {
  put_trampoline(0xB0, 0x0001, 0x2000);
  psx_icache_reset();
  u64 mark = psx_get_cycle_count();
  psx_dispatch(&cpu, 0x800000B0u);
  EXPECT_EQ(s_log, "t");
  EXPECT_EQ(cpu.gpr[8], 0x00012000u);
  EXPECT_EQ(since(mark), 7u + 4u) << "a cold line costs 7, then four steps";
  EXPECT_EQ(g_dispatch_static_hits, 1u) << "the trampoline itself is no table hit";

  mark = psx_get_cycle_count();
  psx_dispatch(&cpu, 0x800000B0u);
  EXPECT_EQ(since(mark), 4u) << "a cached line costs nothing more";
}

TEST_F(LoopTest, OnlyTheExactTrampolineWordsAreEmulated) {
  put_trampoline(0xA0, 0x0001, 0x8000);
  put_trampoline(0xB0, 0x0001, 0x2000);
  psx_dispatch(&cpu, 0xA00000A0u);
  EXPECT_EQ(s_log, "s") << "the add-immediate half is sign-extended";
  EXPECT_EQ(cpu.gpr[8], 0x00008000u);

  s_log.clear();
  psx_dispatch(&cpu, 0x800000B4u);
  EXPECT_EQ(s_log, "b") << "0xB4 is not a trampoline address";

  put_trampoline(0xA0, 0x0001, 0x2000, 0x00000001u);
  s_log.clear();
  psx_dispatch(&cpu, 0x800000A0u);
  EXPECT_EQ(s_log, "a") << "a patched trampoline takes the table path";
}

// What a row sees of the time and the load state when it starts.
struct StepState {
  u64 cycles;
  u32 batch, limit, latency;
  u8 stall[33], sink, last, pending;
  bool operator==(const StepState &o) const {
    return cycles == o.cycles && batch == o.batch && limit == o.limit && latency == o.latency &&
           std::memcmp(stall, o.stall, sizeof stall) == 0 && sink == o.sink && last == o.last &&
           pending == o.pending;
  }
};
StepState step_state(const CPUState &c, u64 mark) {
  StepState s{psx_get_cycle_count() - mark, g_psx_cyc_batch, g_psx_cyc_batch_limit, c.pending_latency, {},
              c.load_sink, c.last_load_reg, c.pending_load_reg};
  std::memcpy(s.stall, c.load_stall, sizeof s.stall);
  return s;
}
u64 s_step_mark;
StepState s_seen;
void snapshot_row(CPUState *cpu) {
  s_seen = step_state(*cpu, s_step_mark);
  fn_resume_key(cpu);
}

// The trampoline's time is its fetch and the four steps of its words (t0
// written by all of them, read by the jump), whatever the load state, the
// batch and the time mode it meets.
TEST_F(LoopTest, TheTrampolinesStepsAreTheStepsOfItsWords) {
  static const PsxBiosDispatchEntry rows[] = {{0x14000u, snapshot_row}};
  set_bios_rows(rows, 1);
  put_trampoline(0xB0, 0x0001, 0x4000);
  struct Case {
    const char *name;
    u8 pending, sink, at_sink, at_t0;
    u32 latency, batch, limit;
    s32 defer, conservative;
  };
  const Case cases[] = {
      {"the usual state", PSX_LOAD_REG_NONE, 0, 0, 0, 5, 0, 0, 0, 0},
      {"a load into t0 pending", 8, 0, 0, 0, 5, 0, 0, 0, 0},
      {"a load into v0 pending", 2, 3, 0, 0, 7, 0, 0, 0, 0},
      {"an overlap at the sink", PSX_LOAD_REG_NONE, 5, 2, 0, 5, 0, 0, 0, 0},
      {"an overlap at t0 as the sink", PSX_LOAD_REG_NONE, 8, 3, 3, 5, 0, 0, 0, 0},
      {"t0 overlapped, another sink", PSX_LOAD_REG_NONE, 4, 0, 2, 5, 0, 0, 0, 0},
      {"a batch far from its limit", PSX_LOAD_REG_NONE, 0, 0, 0, 5, 10, 100, 0, 0},
      {"a batch the charges fill", PSX_LOAD_REG_NONE, 0, 0, 0, 5, 10, 12, 0, 0},
      {"a batch one short of its limit", PSX_LOAD_REG_NONE, 0, 0, 0, 5, 10, 14, 0, 0},
      {"inside a function", PSX_LOAD_REG_NONE, 0, 0, 0, 5, 40, 0, 1, 0},
      {"conservative time", PSX_LOAD_REG_NONE, 0, 0, 0, 5, 0, 0, 0, 1},
      {"conservative time, a load pending", 9, 0, 0, 0, 4, 0, 0, 0, 1},
  };
  const s32 conservative = g_event_step_conservative;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    auto put = [&] {
      psx_icache_reset();
      psx_cyc_batch_flush();
      cpu.pending_load_reg = c.pending;
      cpu.pending_latency = c.latency;
      cpu.load_sink = c.sink;
      std::memset(cpu.load_stall, 0, sizeof cpu.load_stall);
      cpu.load_stall[32] = 1;
      cpu.load_stall[c.sink] = c.at_sink;
      if (c.at_t0) cpu.load_stall[8] = c.at_t0;
      cpu.last_load_reg = 6;
      psx_event_step_conservative_set(c.conservative);
      g_psx_cyc_batch = c.batch;
      g_psx_cyc_batch_limit = c.limit;
      s_step_mark = psx_cycle_count;
      g_psx_cyc_bb_defer = c.defer;
    };
    put();
    psx_icache_fetch(&cpu, 0x800000B0u);
    psx_cyc_step(&cpu, 0x100u);
    psx_cyc_step(&cpu, 0x100u);
    psx_cyc_step(&cpu, 0x101u);
    psx_cyc_step(&cpu, 1u);
    const StepState want = step_state(cpu, s_step_mark);
    put();
    s_seen = StepState{};
    psx_dispatch(&cpu, 0x800000B0u);
    EXPECT_TRUE(s_seen == want) << "cycles " << s_seen.cycles << " want " << want.cycles << ", batch "
                                << s_seen.batch << " want " << want.batch;
    EXPECT_EQ(cpu.gpr[8], 0x00014000u);
    g_psx_cyc_bb_defer = 0;
    g_psx_cyc_batch = 0;
    g_psx_cyc_batch_limit = 0;
  }
  psx_event_step_conservative_set(conservative);
}

std::vector<std::pair<u32, u32>> s_watched;
std::vector<u32> s_hook_reads;
// A read hook of its own: RAM's words, but a nop at 0xAC reads as 1.
u32 own_read(u32 address) {
  s_hook_reads.push_back(address);
  const u32 w = psx_read_word(address);
  return (address & 0x1FFFFFFFu) == 0xACu ? 1u : w;
}

// The trampoline's words are what the CPU's read hook gives: the bus's own
// read shows an armed RAM read watch each of them in order, and another
// hook's words decide whether the trampoline runs.
TEST_F(LoopTest, TheTrampolinesWordsAreWhatTheReadHookGives) {
  struct Case {
    const char *name;
    bool watch, own_hook;
    const char *log;
    u32 t0;
    std::vector<std::pair<u32, u32>> watched;
    std::vector<u32> hook_reads;
  };
  const std::vector<std::pair<u32, u32>> words = {
      {0xA0u, 0x3C080001u}, {0xA4u, 0x25082000u}, {0xA8u, 0x01000008u}, {0xACu, 0u}};
  const Case cases[] = {
      {"the bus, nothing watching", false, false, "t", 0x12000u, {}, {}},
      {"the bus, a watch armed", true, false, "t", 0x12000u, words, {}},
      {"a hook of its own", false, true, "a", 0u, {}, {0xA0u, 0xA4u, 0xA8u, 0xACu}},
  };
  put_trampoline(0xA0, 0x0001, 0x2000);
  ASSERT_EQ(cpu.read_word, psx_read_word);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    s_log.clear();
    s_watched.clear();
    s_hook_reads.clear();
    cpu.gpr[8] = 0;
    debug_server_read_watch_install([](u32 off, u32 v) { s_watched.emplace_back(off, v); });
    g_ram_read_watch_active = c.watch;
    if (c.own_hook) cpu.read_word = own_read;
    psx_dispatch(&cpu, 0x800000A0u);
    cpu.read_word = psx_read_word;
    g_ram_read_watch_active = 0;
    debug_server_read_watch_install(nullptr);
    EXPECT_EQ(s_log, c.log);
    EXPECT_EQ(cpu.gpr[8], c.t0);
    EXPECT_EQ(s_watched, c.watched);
    EXPECT_EQ(s_hook_reads, c.hook_reads);
  }
}

// However a change reaches what row 0x548 runs (its kernel body is
// [0x540, 0x550), also in ROM: jr ra; li v0, 1), the native row stops
// running, and runs again once the bytes are back; meanwhile the RAM code
// runs. A change before the resume point, which its code never reaches,
// leaves it native.
TEST_F(LoopTest, AKeptKernelVerdictEndsWhenTheBodyChangesAndComesBack) {
  struct Route {
    const char *name;
    void (*put)(CPUState *cpu, u32 at, u32 value);
  };
  static u8 *ram = memory_get_ram_ptr();
  const Route routes[] = {
      {"a store", [](CPUState *c, u32 at, u32 v) { c->write_word(0x80000000u | at, v); }},
      {"a transfer", [](CPUState *, u32 at, u32 v) {
         std::memcpy(ram + at, &v, 4);
         dirty_ram_mark_executable_range(at, 4);
       }},
      {"a restore", [](CPUState *, u32 at, u32 v) {
         std::memcpy(ram + at, &v, 4);
         overlay_watch_invalidate_after_ram_restore();
       }},
      {"a boot", [](CPUState *, u32 at, u32 v) {
         std::memcpy(ram + at, &v, 4);
         psx_kernel_bless_reset_for_boot();
       }},
  };
  const u32 code[2] = {0x03E00008u, 0x24020001u};
  std::memcpy(ram + 0x548u, code, sizeof code);
  std::memcpy(memory_get_bios_rom_ptr() + kFixtureImage.kbless_rom_off + 0x48u, code, sizeof code);
  // Twice each: the second call answers from what the first one kept. The
  // RAM code leaves v0 as its slot sets it.
  auto expect_runs = [this](bool native, u32 v0, const char *what) {
    for (int again = 0; again < 2; ++again) {
      s_log.clear();
      cpu.gpr[2] = 0;
      cpu.gpr[31] = 0;
      psx_dispatch(&cpu, 0x80000548u);
      EXPECT_EQ(s_log, native ? "k" : "") << what;
      EXPECT_EQ(cpu.gpr[2], native ? 0u : v0) << what;
    }
  };
  for (const Route &r : routes) {
    SCOPED_TRACE(r.name);
    expect_runs(true, 1, "the image");
    r.put(&cpu, 0x54Cu, 0x24020002u); // li v0, 2 in the slot
    expect_runs(false, 2, "the slot changed");
    r.put(&cpu, 0x54Cu, 0x24020001u);
    expect_runs(true, 1, "the slot back");
    r.put(&cpu, 0x544u, 0xFFFFFFFFu);
    expect_runs(true, 1, "a word before the resume point changed");
    r.put(&cpu, 0x544u, 0u);
  }
}

TEST_F(LoopTest, NativeKernelRunsOnAKeptVerdictStillCountAsHits) {
  PsxKernelBlessStats before{}, after{};
  psx_kernel_bless_stats(&before);
  for (int i = 0; i < 3; ++i) psx_dispatch(&cpu, 0x80000548u);
  psx_kernel_bless_stats(&after);
  EXPECT_EQ(s_log, "kkk");
  EXPECT_EQ(after.hits - before.hits, 3u);
  EXPECT_EQ(after.verifies - before.verifies, 1u) << "compared once";
}

// A turn finds the row an earlier turn of its address found, as long as that
// is what the table says: a new table is searched again.
TEST_F(LoopTest, ARowFoundBeforeFollowsANewTable) {
  static const PsxBiosDispatchEntry other[] = {
      {0x548u, tagged<'K'>},
      {0x8000u, tagged<'S'>},
      {0x1FC0A500u, tagged<'H'>},
  };
  const u32 addresses[] = {0x80008000u, 0x80000548u, 0x80030000u, 0xBFC0A500u};
  auto run_all = [&] {
    s_log.clear();
    for (u32 a : addresses) psx_dispatch(&cpu, a);
    return s_log;
  };
  EXPECT_EQ(run_all(), "skhh");
  EXPECT_EQ(run_all(), "skhh") << "found again";
  set_bios_rows(other, 3);
  EXPECT_EQ(run_all(), "SKHH");
  set_bios_rows(kBiosRows, sizeof kBiosRows / sizeof kBiosRows[0]);
  EXPECT_EQ(run_all(), "skhh");
}

// The shell's RAM runs its row until the game starts, then the RAM's code,
// however often the row ran before.
TEST_F(LoopTest, TheShellsRamRunsItsOwnCodeOnceTheGameHasStarted) {
  put_ram_word(0x30000u, 0x03E00008u); // jr ra
  put_ram_word(0x30004u, 0x24020007u); // li v0, 7
  for (int started = 0; started < 2; ++started) {
    if (started) {
      fntrace_mark_game_started(&cpu);
      dirty_ram_mark_executable_range(0x30000u, 8); // the game's own code there
    }
    for (int again = 0; again < 2; ++again) {
      SCOPED_TRACE(testing::Message() << "started " << started << ", turn " << again);
      s_log.clear();
      cpu.gpr[2] = 0;
      cpu.gpr[31] = 0;
      psx_dispatch(&cpu, 0x80030000u);
      EXPECT_EQ(s_log, started ? "" : "h");
      EXPECT_EQ(cpu.gpr[2], started ? 7u : 0u);
    }
  }
}

// Game functions, run through the BIOS table's miss path.
#define LEAF 0x800E4000u
#define CALLER 0x800E4100u
#define CALLER_RESUME 0x800E4110u
#define FACT 0x800E4200u
#define FACT_RESUME 0x800E4220u
#define WILD 0x800E4300u
#define LANDING 0x800E4400u
#define HOST_CALLER 0x800E4500u
#define HOST_CALLER2 0x800E4800u
#define NESTED_RET 0x80005550u
#define NESTED_RET2 0x80006660u
#define SP_MOVER 0x800E4600u
#define SP_FIXER 0x800E4700u
#define RET_ADDR 0x80001234u

u32 s_return_to; // where the landing goes
u32 s_inner;     // what the outer native caller calls
u32 s_wild_ra;
u32 s_sp0;
u32 s_new_sp;

// v0 = a0 + 1; jr ra
void leaf(CPUState *cpu) {
  fn_enter();
  psx_cyc_step(cpu, 0x14u);
  cpu->gpr[2] = cpu->gpr[4] + 1;
  fn_leave(cpu, cpu->gpr[31]);
}

// v0 = leaf(a0) * 2, with ra kept on the guest stack across the call.
void caller(CPUState *cpu) {
  fn_enter();
  if (fn_resume_key(cpu) == CALLER_RESUME) {
    cpu->gpr[2] *= 2;
    cpu->gpr[31] = fn_pop(cpu);
    fn_leave(cpu, cpu->gpr[31]);
    return;
  }
  fn_push(cpu, cpu->gpr[31]);
  cpu->gpr[31] = CALLER_RESUME;
  fn_leave(cpu, LEAF);
}

// v0 = a0!, recursively.
void fact(CPUState *cpu) {
  fn_enter();
  if (fn_resume_key(cpu) == FACT_RESUME) {
    cpu->gpr[4] = fn_pop(cpu);
    cpu->gpr[31] = fn_pop(cpu);
    cpu->gpr[2] *= cpu->gpr[4];
    fn_leave(cpu, cpu->gpr[31]);
    return;
  }
  if (cpu->gpr[4] <= 1) {
    cpu->gpr[2] = 1;
    fn_leave(cpu, cpu->gpr[31]);
    return;
  }
  fn_push(cpu, cpu->gpr[31]);
  fn_push(cpu, cpu->gpr[4]);
  cpu->gpr[4] -= 1;
  cpu->gpr[31] = FACT_RESUME;
  fn_leave(cpu, FACT);
}

// Leaves with pc 0 and an ra that is not the call's return address.
void wild(CPUState *cpu) {
  fn_enter();
  s_log += 'w';
  cpu->gpr[31] = s_wild_ra;
  fn_leave(cpu, 0);
}

void landing(CPUState *cpu) {
  fn_enter();
  s_log += 'l';
  fn_leave(cpu, s_return_to);
}

// Native code that makes a nested guest call, as the interpreter does: it
// returns to its own caller afterwards unless the call is being unwound.
template <u32 Ret, char Open, char Close> void host_caller(CPUState *cpu) {
  fn_enter();
  const u32 saved_ra = cpu->gpr[31];
  s_log += Open;
  cpu->gpr[31] = Ret;
  psx_dispatch_call(cpu, Open == '(' ? s_inner : WILD, Ret);
  s_log += Close;
  if (g_psx_call_bail) {
    fn_exit();
    return;
  }
  cpu->gpr[31] = saved_ra;
  fn_leave(cpu, saved_ra);
}

void sp_mover(CPUState *cpu) {
  fn_enter();
  s_log += 'm';
  cpu->gpr[29] = s_new_sp;
  fn_leave(cpu, cpu->gpr[31]);
}

void sp_fixer(CPUState *cpu) {
  fn_enter();
  s_log += 'f';
  cpu->gpr[29] = s_sp0;
  fn_leave(cpu, SP_FIXER);
}

const PsxCodeRange kRanges[] = {{LEAF, 0x10},        {CALLER, 0x20},   {FACT, 0x40},     {WILD, 0x10},
                                {LANDING, 0x10},     {HOST_CALLER, 0x10}, {SP_MOVER, 0x10}, {SP_FIXER, 0x10},
                                {HOST_CALLER2, 0x10}};
const PsxGameDispatchEntry kGameRows[] = {
    {LEAF, 0, 0, 1, leaf},
    {CALLER, 0, 1, 1, caller},
    {CALLER_RESUME, CALLER_RESUME, 1, 1, caller},
    {FACT, 0, 2, 1, fact},
    {FACT_RESUME, FACT_RESUME, 2, 1, fact},
    {WILD, 0, 3, 1, wild},
    {LANDING, 0, 4, 1, landing},
    {HOST_CALLER, 0, 5, 1, host_caller<NESTED_RET, '(', ')'>},
    {SP_MOVER, 0, 6, 1, sp_mover},
    {SP_FIXER, 0, 7, 1, sp_fixer},
    {HOST_CALLER2, 0, 8, 1, host_caller<NESTED_RET2, '[', ']'>},
};

class NestedCallTest : public LoopTest {
 protected:
  void SetUp() override {
    LoopTest::SetUp();
    set_game_rows(kGameRows, sizeof kGameRows / sizeof kGameRows[0], kRanges, 9);
    s_sp0 = cpu.gpr[29];
  }
};

TEST_F(NestedCallTest, ACallReturnsAtItsReturnAddressAndStackPointer) {
  cpu.gpr[4] = 20;
  cpu.gpr[31] = RET_ADDR;
  psx_dispatch_call(&cpu, CALLER, RET_ADDR);
  EXPECT_EQ(cpu.gpr[2], 42u);
  EXPECT_EQ(cpu.pc, 0u);
  EXPECT_EQ(cpu.gpr[29], s_sp0);
  EXPECT_EQ(g_psx_bail_first, 0u);
}

TEST_F(NestedCallTest, ADeeperActivationReachingTheReturnAddressDoesNotEndTheCall) {
  // The call's return address is fact's own resume point, which every inner
  // activation also returns to, with a deeper stack.
  cpu.gpr[4] = 5;
  cpu.gpr[31] = FACT_RESUME;
  psx_dispatch_call(&cpu, FACT, FACT_RESUME);
  EXPECT_EQ(cpu.gpr[2], 120u);
  EXPECT_EQ(cpu.gpr[29], s_sp0);
  EXPECT_EQ(cpu.pc, 0u);
}

TEST_F(NestedCallTest, AWildPcZeroIsFlattenedAtTheOutermostLevel) {
  s_wild_ra = LANDING;
  s_return_to = RET_ADDR;
  cpu.gpr[31] = RET_ADDR;
  psx_dispatch_call(&cpu, WILD, RET_ADDR);
  EXPECT_EQ(s_log, "wl") << "dispatch goes on at ra";
  EXPECT_EQ(g_psx_bail_first, 1u);
  EXPECT_EQ(g_psx_bail_flattened, 1u);
  EXPECT_EQ(g_psx_call_bail, 0);
  EXPECT_EQ(cpu.pc, 0u);
}

TEST_F(NestedCallTest, ABailUnwindsNestedCallsUntilOneMatchesOrTheTop) {
  struct Case {
    const char *name;
    u32 wild_ra;
    u64 resolved, flattened;
    const char *log;
  };
  // Three levels: the outer call (RET_ADDR), a native caller's nested call
  // (NESTED_RET) and a second one (NESTED_RET2), whose callee goes wild.
  for (Case c : {Case{"ra matches the middle call", NESTED_RET, 1, 0, "([w])"},
                 Case{"ra matches no call", LANDING, 0, 1, "([w])l"}}) {
    SCOPED_TRACE(c.name);
    s_log.clear();
    g_psx_bail_first = g_psx_bail_resolved = g_psx_bail_flattened = 0;
    s_wild_ra = c.wild_ra;
    s_inner = HOST_CALLER2;
    s_return_to = RET_ADDR;
    cpu.gpr[31] = RET_ADDR;
    psx_dispatch_call(&cpu, HOST_CALLER, RET_ADDR);
    EXPECT_EQ(s_log, c.log);
    EXPECT_EQ(g_psx_bail_first, 1u);
    EXPECT_EQ(g_psx_bail_resolved, c.resolved);
    EXPECT_EQ(g_psx_bail_flattened, c.flattened);
    EXPECT_EQ(g_psx_call_bail, 0);
    EXPECT_EQ(cpu.pc, 0u);
    EXPECT_EQ(g_psx_dispatch_depth, 0);
  }
}

TEST_F(NestedCallTest, AStackMovedToTheScratchpadStillReturns) {
  struct Case {
    u32 new_sp;
    const char *log;
  };
  for (Case c : {Case{0x1F800100u, "m"}, Case{0x801FF000u, "mf"}}) {
    s_log.clear();
    s_new_sp = c.new_sp;
    cpu.gpr[29] = s_sp0;
    cpu.gpr[31] = SP_FIXER;
    psx_dispatch_call(&cpu, SP_MOVER, SP_FIXER);
    EXPECT_EQ(s_log, c.log) << std::hex << c.new_sp;
    EXPECT_EQ(cpu.pc, 0u);
  }
}

int s_hook_calls;
u32 s_hook_address;
int take_one(CPUState *, u32 address) {
  ++s_hook_calls;
  s_hook_address = address;
  return address == 0x1FC01234u;
}

TEST_F(NestedCallTest, TheHighLevelHookTakesMaskedAddressesAndReturnsToRa) {
  g_psx_bios_hle_hook = take_one;
  cpu.gpr[31] = RET_ADDR;
  psx_dispatch_call(&cpu, 0xBFC01234u, RET_ADDR);
  EXPECT_EQ(s_hook_calls, 1);
  EXPECT_EQ(s_hook_address, 0x1FC01234u);
  EXPECT_EQ(cpu.pc, 0u);
  EXPECT_EQ(g_dispatch_static_hits, 0u);

  cpu.gpr[4] = 1;
  cpu.gpr[31] = RET_ADDR;
  psx_dispatch_call(&cpu, LEAF, RET_ADDR);
  EXPECT_EQ(cpu.gpr[2], 2u) << "a declined address runs as usual";
}

} // namespace
} // namespace core_test
