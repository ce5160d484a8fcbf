// Interpreted RAM code a block at a time against the same code run one
// instruction at a time, from the same machine: registers, the load state,
// RAM and the scratchpad, the clock, and every load and store in order with
// the clock at each must agree. Blocks run once with the bus's own
// accessors (the inline stores) and once with stores logged through
// accessors of the test's (the stores out of line).
#include "core/bus/bus.h"
#include "core/bus/device_clocks.h"
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cycles.h"
#include "core/cpu/le.h"
#include "core/diag/diag.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/interp/dirty_ram/dirty_ram.h"
#include "core/interp/block/block.h"
#include "core/interp/block/interp_block_run.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "tests/core/interp/interp_fixture.h"
#include "tests/support/mips_asm.h"
#include "tests/support/test_env.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <filesystem>
#include <functional>
#include <vector>

namespace core_test {
namespace {

// Past the fixture's game text: run-time code, interpreted a block at a time.
constexpr u32 kProg = 0x80160000u, kData = 0x80180000u, kKernelProg = 0x80008000u;

// One load (width 1, 2, 4) or store (width | 8) with the clock then.
struct Access {
  u32 kind, address, value, pc;
  u64 cycle;
  bool operator==(const Access &) const = default;
};

struct Outcome {
  CPUState cpu;
  std::vector<u8> ram, scratch;
  u64 cycles;
  std::vector<Access> log;
  std::vector<u32> tags; // the instruction cache's
};

// blocks_untraced: no access trace, so polling loops may skip their passes.
enum class Way { steps, blocks, blocks_logging_stores, blocks_untraced };

class InterpBlock : public InterpTest {
 protected:
  void SetUp() override {
    InterpTest::SetUp();
    for (int r = 1; r < 32; ++r) cpu.gpr[r] = 0x5EED0000u | (u32)r;
    cpu.gpr[29] = 0x801FFF00u;
  }
  void TearDown() override {
    g_interp_trace = nullptr;
    g_interp_per_instruction = 0;
    psx_device_clocks_install(nullptr, 0);
    InterpTest::TearDown();
  }

  static std::vector<Access> *s_log;
  static void log(u32 kind, u32 a, u32 v, u32 pc) { s_log->push_back({kind, a, v, pc, psx_get_cycle_count()}); }
  static void store_word(u32 a, u32 v) { log(8 | 4, a, v, g_debug_last_store_pc), psx_write_word(a, v); }
  static void store_half(u32 a, u32 v) { log(8 | 2, a, v, g_debug_last_store_pc), psx_write_half(a, v); }
  static void store_byte(u32 a, u32 v) { log(8 | 1, a, v, g_debug_last_store_pc), psx_write_byte(a, v); }

  // `body` run from the machine as the test set it up, each way, with the
  // instruction cache's tags `tags`.
  Outcome run(Way way, const std::vector<u32> &tags, const std::function<void()> &body) {
    cpu = start_;
    std::memcpy(memory_get_ram_ptr(), ram_.data(), ram_.size());
    std::memcpy(memory_get_scratchpad_ptr(), scratch_.data(), scratch_.size());
    dirty_ram_note_host_write(0, PSX_RAM_SIZE);
    dirty_ram_set_bitmap_words(dirty_, DIRTY_RAM_BITMAP_WORDS);
    std::memcpy(g_dirty_ram_exec_pc_bitmap, exec_.data(), sizeof g_dirty_ram_exec_pc_bitmap);
    std::memcpy(g_dirty_ram_exec_page_bitmap, exec_pages_.data(), sizeof g_dirty_ram_exec_page_bitmap);
    std::memcpy(g_psx_icache_tv, tags.data(), sizeof g_psx_icache_tv);
    dirty_ram_ld_delay_discard();
    psx_cycles_reset_for_boot();
    dirty_ram_irq_ambient_resync_after_restore(); // the entry checks counted from the start
    interrupts_init();
    psx_irq_set_cause_ptr(&cpu.cop0[13]);
    g_unsupported_seen = 0;
    g_debug_last_store_pc = 0;
    std::vector<Access> entries;
    s_log = &entries;
    g_interp_trace = way == Way::blocks_untraced ? nullptr : log;
    g_interp_per_instruction = way == Way::steps;
    if (way == Way::steps || way == Way::blocks_logging_stores) {
      cpu.write_word = store_word;
      cpu.write_half = store_half;
      cpu.write_byte = store_byte;
      psx_cpu_store_accessors_changed(&cpu);
    }
    const u64 blocks0 = g_interp_blocks_on_record;
    body();
    on_record_ += g_interp_blocks_on_record - blocks0;
    g_interp_trace = nullptr;
    g_interp_per_instruction = 0;
    cpu.write_word = psx_write_word, cpu.write_half = psx_write_half, cpu.write_byte = psx_write_byte;
    psx_cpu_store_accessors_changed(&cpu);
    Outcome o{cpu, {}, {}, psx_get_cycle_count(), entries, {g_psx_icache_tv, g_psx_icache_tv + PSX_ICACHE_WORDS}};
    o.ram.assign(memory_get_ram_ptr(), memory_get_ram_ptr() + PSX_RAM_SIZE);
    o.scratch.assign(memory_get_scratchpad_ptr(), memory_get_scratchpad_ptr() + PSX_SCRATCHPAD_SIZE);
    return o;
  }

  static std::string describe(const Access &a) {
    char text[96];
    std::snprintf(text, sizeof text, "%s%u [%08X] %08X pc %08X at %llu", a.kind & 8 ? "store" : "load", a.kind & 7,
                  a.address, a.value, a.pc, (unsigned long long)a.cycle);
    return text;
  }

  // The machine alike; the accesses too where `accesses`.
  void expect_same(const Outcome &o, const Outcome &ref, bool stores_logged, bool accesses = true) {
    EXPECT_EQ(std::memcmp(o.cpu.gpr, ref.cpu.gpr, sizeof ref.cpu.gpr), 0) << "the registers";
    EXPECT_EQ(o.cpu.pc, ref.cpu.pc);
    EXPECT_EQ(o.cpu.hi, ref.cpu.hi);
    EXPECT_EQ(o.cpu.lo, ref.cpu.lo);
    EXPECT_EQ(std::memcmp(o.cpu.cop0, ref.cpu.cop0, sizeof ref.cpu.cop0), 0) << "COP0";
    EXPECT_EQ(std::memcmp(o.cpu.load_stall, ref.cpu.load_stall, sizeof ref.cpu.load_stall), 0) << "load_stall";
    EXPECT_EQ(o.cpu.load_sink, ref.cpu.load_sink);
    EXPECT_EQ(o.cpu.last_load_reg, ref.cpu.last_load_reg);
    EXPECT_EQ(o.cpu.pending_load_reg, ref.cpu.pending_load_reg);
    EXPECT_EQ(o.cpu.pending_latency, ref.cpu.pending_latency);
    EXPECT_EQ(o.cpu.muldiv_ready_cycle, ref.cpu.muldiv_ready_cycle);
    EXPECT_EQ(std::memcmp(o.cpu.gte_data, ref.cpu.gte_data, sizeof ref.cpu.gte_data), 0) << "the GTE's data";
    EXPECT_EQ(std::memcmp(o.cpu.gte_ctrl, ref.cpu.gte_ctrl, sizeof ref.cpu.gte_ctrl), 0) << "the GTE's control";
    EXPECT_EQ(o.cpu.gte_ready_cycle, ref.cpu.gte_ready_cycle);
    EXPECT_EQ(o.cycles, ref.cycles) << "the clock";
    EXPECT_TRUE(o.ram == ref.ram) << "RAM";
    EXPECT_TRUE(o.scratch == ref.scratch) << "the scratchpad";
    EXPECT_TRUE(o.tags == ref.tags) << "the instruction cache's tags";
    if (!accesses) return;
    std::vector<Access> want = ref.log;
    if (!stores_logged) std::erase_if(want, [](const Access &a) { return a.kind & 8; });
    const size_t n = std::min(want.size(), o.log.size());
    size_t i = 0;
    while (i < n && o.log[i] == want[i]) ++i;
    EXPECT_EQ(i, want.size()) << "the accesses differ first at entry " << i << " of " << want.size()
                              << (i < n ? ": " + describe(o.log[i]) + " against " + describe(want[i]) : "");
    EXPECT_EQ(o.log.size(), want.size());
  }

  // The machine every run starts from, as it stands; returns the
  // instruction cache's tags.
  std::vector<u32> capture() {
    start_ = cpu;
    ram_.assign(memory_get_ram_ptr(), memory_get_ram_ptr() + PSX_RAM_SIZE);
    scratch_.assign(memory_get_scratchpad_ptr(), memory_get_scratchpad_ptr() + PSX_SCRATCHPAD_SIZE);
    for (u32 i = 0; i < DIRTY_RAM_BITMAP_WORDS; ++i) dirty_[i] = dirty_ram_get_bitmap_word(i);
    exec_.assign(g_dirty_ram_exec_pc_bitmap, g_dirty_ram_exec_pc_bitmap + DIRTY_RAM_PC_BITMAP_WORDS);
    exec_pages_.assign(g_dirty_ram_exec_page_bitmap, g_dirty_ram_exec_page_bitmap + DIRTY_RAM_BITMAP_WORDS);
    return std::vector<u32>(g_psx_icache_tv, g_psx_icache_tv + PSX_ICACHE_WORDS);
  }

  // Every way from the same machine, cold and then warm (the instruction
  // cache as the cold run left it); one instruction at a time is the
  // reference. Returns its cold outcome; on_record_ counts the blocks run on
  // their records meanwhile.
  Outcome expect_alike(const std::function<void()> &body) {
    const std::vector<u32> cold = capture();
    const Outcome ref = run(Way::steps, cold, body);
    const std::vector<u32> warm(g_psx_icache_tv, g_psx_icache_tv + PSX_ICACHE_WORDS);
    const Outcome ref_warm = run(Way::steps, warm, body);
    for (Way way : {Way::blocks, Way::blocks_logging_stores}) {
      SCOPED_TRACE(way == Way::blocks ? "blocks" : "blocks, stores logged");
      expect_same(run(way, cold, body), ref, way != Way::blocks);
      SCOPED_TRACE("warm");
      expect_same(run(way, warm, body), ref_warm, way != Way::blocks);
    }
    return ref;
  }

  // The code at pc through the dirty-RAM dispatch, as the dispatcher runs
  // it, until it reaches the sentinel return address or pc 0, or until the
  // clock passes `budget` (a program that spins: the runs yield at the same
  // instructions either way).
  void dispatch_until_back(u32 pc, u64 budget = 4000000) {
    cpu.gpr[31] = kSentinel;
    psx_devices_mmio_sync(); // the next device deadline known, as in a running machine
    for (int turns = 0; turns < 100000 && pc != 0 && pc != kSentinel && !g_unsupported_seen &&
                        psx_get_cycle_count() < budget;
         ++turns) {
      if (!dirty_ram_dispatch(&cpu, pc, kSentinel)) break;
      pc = cpu.pc;
    }
  }

  // The code at pc through the dirty-RAM dispatch with the status register
  // `sr` (interrupts on) and an interrupt line raised at cycle `at` (~0:
  // never).
  void dispatch_with_line_raised(u32 pc, u64 at, u32 sr = 0x401u);

  // What the fixture kernel's handler saw at its last entry: the cycle, the
  // resume address and t3.
  struct Taken {
    u64 at;
    u32 resumed, t3;
  };
  static inline Taken s_taken{};
  // The handler records each entry in s_taken, acknowledges and returns.
  static void record_entries() {
    s_taken = {};
    FixtureKernel::body = [](CPUState *c) {
      s_taken = {psx_get_cycle_count(), c->cop0[14], c->gpr[11]};
      FixtureKernel::ack(c, g_i_stat);
      FixtureKernel::kernel_return(c);
    };
  }
  // expect_alike's runs go cold, warm, cold, warm...: each run's entry
  // against the reference's run from the same cache.
  struct ColdWarmEntries {
    Taken ref[2]{};
    int runs = 0;
    void check() {
      const int warm = runs & 1;
      if (runs++ < 2) ref[warm] = s_taken;
      EXPECT_EQ(s_taken.at, ref[warm].at);
      EXPECT_EQ(s_taken.resumed, ref[warm].resumed);
    }
  };

  static constexpr u32 kSentinel = 0x801F0000u;
  CPUState start_{};
  std::vector<u8> ram_, scratch_;
  std::vector<u32> exec_, exec_pages_;
  u32 dirty_[DIRTY_RAM_BITMAP_WORDS] = {};
  u64 on_record_ = 0;
};

std::vector<Access> *InterpBlock::s_log = nullptr;

// Every program of the core's, the overlay tests' and the benchmarks'
// listings, from registers and data it may read (a3 a routine that
// returns): whatever it does, both ways do it alike.
TEST_F(InterpBlock, EveryProgramOfTheListingsRunsAlikeBothWays) {
  const std::filesystem::path here = psx_test::source_dir(__FILE__);
  const std::filesystem::path dirs[] = {PSX_CORE_ASM_DIR, here / "../../../overlay/asm", here / "../../../../bench/asm"};
  constexpr u32 kCallee = kProg + 0x8000u;
  int programs = 0;
  for (const auto &dir : dirs) {
    for (const auto &file : std::filesystem::directory_iterator(dir)) {
      if (file.path().extension() != ".s") continue;
      SCOPED_TRACE(file.path().filename().string());
      const psx_test::MipsProgram p = psx_test::assemble_mips(file.path(), kProg);
      ASSERT_EQ(p.error, "");
      std::memset(memory_get_ram_ptr() + (kProg & PSX_RAM_MASK), 0xFF, 0x10000); // erased past the program
      for (size_t i = 0; i < p.words.size(); ++i) put_word(kProg + 4 * (u32)i, p.words[i]);
      for (u32 i = 0; i < 1024; ++i) put_word(kData + 4 * i, i * 0x9E3779B9u);
      put_word(kCallee, 0x03E00008u); // jr ra
      put_word(kCallee + 4, 0x24420001u); // addiu v0, v0, 1
      cpu.gpr[4] = kData, cpu.gpr[5] = 16, cpu.gpr[6] = kData + 0x800, cpu.gpr[7] = kCallee;
      expect_alike([&] { dispatch_until_back(kProg); });
      ++programs;
    }
  }
  EXPECT_GT(programs, 10);
  EXPECT_GT(on_record_, 0u) << "blocks ran on their records";
}

// sw over the word two instructions on in the same block: the new word runs.
TEST_F(InterpBlock, AStoreIntoTheRunningBlockIsRunAsItNowStands) {
  const u32 words[] = {
      0x3C088016u, // lui t0, 0x8016
      0xAD090010u, // sw t1, 16(t0): over the word at kProg + 16
      0x00000000u, // nop
      0x00000000u, // nop
      0x24020001u, // addiu v0, zero, 1 (the one stored over)
      0x03E00008u, // jr ra
      0x00000000u, // nop
  };
  for (u32 i = 0; i < 7; ++i) put_word(kProg + 4 * i, words[i]);
  cpu.gpr[9] = 0x24020007u; // addiu v0, zero, 7
  const Outcome ref = expect_alike([&] { dispatch_until_back(kProg); });
  EXPECT_EQ(ref.cpu.gpr[2], 7u);
  EXPECT_GT(on_record_, 0u);
}

// A loop that rewrites an instruction of its own body before the next turn.
TEST_F(InterpBlock, CodeThatRewritesItselfRunsAsItNowStands) {
  const u32 end = load_program("patch_self.s", kProg);
  (void)end;
  cpu.gpr[4] = kProg + 8;   // the addiu that counts
  cpu.gpr[5] = 0x24420100u; // addiu v0, v0, 0x100
  const Outcome ref = expect_alike([&] { dispatch_until_back(kProg); });
  EXPECT_EQ(ref.cpu.gpr[2], 0x101u);
  EXPECT_GT(on_record_, 0u);
}

// A device event in the middle of a run writes new code over the loop that
// runs, as the DMA engine writes RAM: each word through the bus and marked
// as code. The loop's next turn runs what landed.
u64 s_dma_at = 0;
bool s_dma_done = false;
u32 dma_cycles(void) {
  if (s_dma_done) return 0xFFFFFFFFu;
  const u64 now = psx_cycle_count;
  return now >= s_dma_at ? 1u : (u32)(s_dma_at - now);
}
void dma_advance(u32 k) {
  if (s_dma_done || psx_cycle_count < s_dma_at || !k) return;
  s_dma_done = true;
  const u32 landed = 0x24420010u; // addiu v0, v0, 16 over addiu v0, v0, 1
  psx_write_word(kProg + 4, landed);
  dirty_ram_mark_executable_range((kProg + 4) & PSX_RAM_MASK, 4);
}
const PsxDeviceClock kDmaClock[] = {{dma_cycles, dma_advance, nullptr}};

TEST_F(InterpBlock, ADmaOverRunningCodeIsRunAsItLanded) {
  const u32 words[] = {
      0x24030000u, // addiu v1, zero, 0
      0x24420001u, // loop: addiu v0, v0, 1
      0x24630001u, // addiu v1, v1, 1
      0x2861012Cu, // slti at, v1, 300
      0x1420FFFCu, // bnez at, loop
      0x00000000u, // nop
      0x03E00008u, // jr ra
      0x00000000u, // nop
  };
  for (u32 i = 0; i < 8; ++i) put_word(kProg + 4 * i, words[i]);
  cpu.gpr[2] = 0;
  const Outcome ref = expect_alike([&] {
    s_dma_at = 500;
    s_dma_done = false;
    psx_device_clocks_install(kDmaClock, 1);
    dispatch_until_back(kProg);
    psx_device_clocks_install(nullptr, 0);
  });
  EXPECT_TRUE(s_dma_done);
  EXPECT_GT(on_record_, 0u);
  EXPECT_GT(ref.cpu.gpr[2], 300u) << "turns after the landing added 16";
  EXPECT_LT(ref.cpu.gpr[2], 300u * 16u);
}

// Code that ran by steps (its decoded words kept) and warmed the
// instruction cache, rewritten around the bus: the blocks then built from the
// new words run on their records, and the steps after them run the new words
// too, whoever wrote them.
TEST_F(InterpBlock, CodeRewrittenAroundTheBusRunsNewBothAsBlocksAndAsSteps) {
  struct Case {
    const char *writer;
    void (*note)(u32 offset, u32 bytes);
  } cases[] = {
      {"host write", [](u32 o, u32 n) { dirty_ram_note_host_write(o, n); }},
      {"marked as code", [](u32 o, u32 n) { dirty_ram_mark_executable_range(o, n); }},
      {"savestate RAM", [](u32, u32) { overlay_watch_invalidate_after_ram_restore(); }},
  };
  constexpr u32 kWords = 8;
  // addiu v0, zero, base; addiu v0, v0, 1 (five times); jr ra; nop
  const auto put = [&](u32 base) {
    for (u32 i = 0; i < kWords; ++i) {
      const u32 w = i == 0 ? 0x24020000u | base : i < 6 ? 0x24420001u : i == 6 ? 0x03E00008u : 0u;
      psx_le_put32(memory_get_ram_ptr() + ((kProg + 4 * i) & PSX_RAM_MASK), w);
    }
  };
  u32 base = 0x10;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.writer);
    put(base);
    dirty_ram_note_host_write(kProg & PSX_RAM_MASK, 4 * kWords);
    g_interp_per_instruction = 1;
    for (int i = 0; i < 2; ++i) {
      dispatch_until_back(kProg);
      ASSERT_EQ(cpu.gpr[2], base + 5);
    }
    base += 0x10;
    put(base);
    c.note(kProg & PSX_RAM_MASK, 4 * kWords);
    g_interp_per_instruction = 0;
    const u64 on_record = g_interp_blocks_on_record;
    dispatch_until_back(kProg);
    EXPECT_EQ(cpu.gpr[2], base + 5) << "as a block";
    EXPECT_GT(g_interp_blocks_on_record, on_record) << "on its record";
    g_interp_per_instruction = 1;
    dispatch_until_back(kProg);
    EXPECT_EQ(cpu.gpr[2], base + 5) << "by steps after the block";
    g_interp_per_instruction = 0;
    base += 0x10;
  }
}

// A line raised by a device while a block runs is taken at the block's
// branch, at the same cycle and with the same resume pc both ways. (The
// event also writes a RAM word, as a DMA would, for the polling loops
// below.)
u64 s_raise_at = 0;
bool s_raised = false;
u32 raise_cycles(void) {
  if (s_raised) return 0xFFFFFFFFu;
  return psx_cycle_count >= s_raise_at ? 1u : (u32)(s_raise_at - psx_cycle_count);
}
void raise_advance(u32) {
  if (s_raised || psx_cycle_count < s_raise_at) return;
  s_raised = true;
  psx_irq_raise(3, 0);
  psx_write_word(kData, 1);
}
const PsxDeviceClock kRaiseClock[] = {{raise_cycles, raise_advance, nullptr}};

void InterpBlock::dispatch_with_line_raised(u32 pc, u64 at, u32 sr) {
  g_i_stat = 0;
  g_i_mask = 1u << 3;
  cpu.cop0[12] = sr;
  s_taken = {};
  s_raise_at = at;
  s_raised = false;
  psx_device_clocks_install(kRaiseClock, 1);
  dispatch_until_back(pc);
  psx_device_clocks_install(nullptr, 0);
}

// The tags of the four lines from base that `held` names (bit k: line k);
// every other tag reset.
void hold_lines(u32 base, u32 held) {
  psx_icache_reset();
  for (u32 line = 0; line < 4; ++line)
    if ((held >> line) & 1u)
      for (u32 i = 0; i < 4; ++i) {
        const u32 pc = base + 16 * line + 4 * i;
        g_psx_icache_tv[(pc & 0xFFCu) >> 2] = pc;
      }
}

TEST_F(InterpBlock, AnInterruptRaisedInsideABlockIsTakenAtItsBranch) {
  const u32 words[] = {
      0x24030000u, // addiu v1, zero, 0
      0x24630001u, // loop: addiu v1, v1, 1
      0x00000000u, // nop
      0x00000000u, // nop
      0x2861000Au, // slti at, v1, 10... set below
      0x1420FFFBu, // bnez at, loop
      0x00000000u, // nop
      0x03E00008u, // jr ra
      0x00000000u, // nop
  };
  for (u32 i = 0; i < 9; ++i) put_word(kProg + 4 * i, words[i]);
  put_word(kProg + 16, 0x28610190u); // slti at, v1, 400
  record_entries();
  ColdWarmEntries entries;
  expect_alike([&] {
    FixtureKernel::runs = 0;
    dispatch_with_line_raised(kProg, 777);
    EXPECT_EQ(FixtureKernel::runs, 1);
    entries.check();
  });
  EXPECT_EQ(entries.runs, 6);
  EXPECT_GT(on_record_, 0u);
  for (const Taken &ref : entries.ref) {
    EXPECT_GE(ref.at, 777u);
    EXPECT_EQ(ref.resumed, kProg + 4) << "taken at the branch back to the loop";
  }
}

// GTE transfers and commands inside blocks: a command that waits for the
// one before, a transfer that waits for a command, a command in a branch's
// slot and a move from the GTE (which ends a block). A device deadline put
// at each cycle of the first passes falls before, inside and after each
// wait: both ways alike at every one.
u64 s_deadline_at = 0;
bool s_deadline_met = false;
u32 deadline_cycles(void) {
  if (s_deadline_met) return 0xFFFFFFFFu;
  return psx_cycle_count >= s_deadline_at ? 1u : (u32)(s_deadline_at - psx_cycle_count);
}
void deadline_advance(u32) {
  if (psx_cycle_count >= s_deadline_at) s_deadline_met = true;
}
const PsxDeviceClock kDeadlineClock[] = {{deadline_cycles, deadline_advance, nullptr}};

TEST_F(InterpBlock, GteTransfersAndCommandsInsideBlocksWaitAsTheirStepsDo) {
  const u32 words[] = {
      0x48844800u, // loop: mtc2 a0, IR1
      0x48855000u, // mtc2 a1, IR2
      0x48C60000u, // ctc2 a2, RT11RT12
      0x4A080016u, // NCDT (the unit busy for a while)
      0x24420001u, // addiu v0, v0, 1
      0x4AA00428u, // SQR: waits for the NCDT
      0x48825800u, // mtc2 v0, IR3: waits for the SQR
      0x2463FFFFu, // addiu v1, v1, -1
      0x1460FFF7u, // bnez v1, loop
      0x4AA00428u, // SQR in the slot
      0x4802C800u, // mfc2 v0, MAC1
      0x03E00008u, // jr ra
      0x00000000u, // nop
  };
  for (u32 i = 0; i < sizeof words / 4; ++i) put_word(kProg + 4 * i, words[i]);
  cpu.gpr[2] = 0;
  cpu.gpr[4] = 0x1234u, cpu.gpr[5] = 0xFFFF8765u, cpu.gpr[6] = 0x00400FFFu;
  cpu.gpr[3] = 3;
  const CPUState machine = cpu;
  const std::vector<u32> cold(g_psx_icache_tv, g_psx_icache_tv + PSX_ICACHE_WORDS);
  u64 first_pass = 0;
  for (u64 at = 1; at < 240; ++at) {
    SCOPED_TRACE("deadline at " + std::to_string(at));
    cpu = machine;
    std::memcpy(g_psx_icache_tv, cold.data(), sizeof g_psx_icache_tv);
    const Outcome ref = expect_alike([&] {
      s_deadline_at = at;
      s_deadline_met = false;
      psx_device_clocks_install(kDeadlineClock, 1);
      dispatch_until_back(kProg);
      psx_device_clocks_install(nullptr, 0);
    });
    EXPECT_EQ(ref.cpu.gpr[3], 0u);
    EXPECT_EQ(ref.cpu.pc, kSentinel);
    if (at == 1) first_pass = ref.cycles;
    EXPECT_EQ(ref.cycles, first_pass) << "a deadline moves no guest time";
  }
  EXPECT_GT(on_record_, 0u);
}

// Blocks that branch to other blocks go on in the next one straight from
// the end of the one before: entered with a load pending from a slot, a
// multiply still busy, and a word of the next block rewritten by a store in
// the block before the last (the next block's code then stands as RAM holds
// it, every other pass). A device event at each cycle of the run, before,
// inside and between the blocks, rewrites the words the code reads, as a
// DMA would, and notes the cycle it landed at: the dirty-RAM loop and a
// plain run both alike with the steps, and the results those of the code
// where no event landed.
bool s_landed = false;
u32 landing_cycles(void) {
  if (s_landed) return 0xFFFFFFFFu;
  return psx_cycle_count >= s_deadline_at ? 1u : (u32)(s_deadline_at - psx_cycle_count);
}
void landing_advance(u32) {
  if (s_landed || psx_cycle_count < s_deadline_at) return;
  s_landed = true;
  for (u32 i = 0; i < 8; ++i) psx_write_word(kData + 4 * i, 0xE0000000u | i);
  psx_write_word(kData + 0x40, (u32)psx_cycle_count);
}
const PsxDeviceClock kLandingClock[] = {{landing_cycles, landing_advance, nullptr}};

TEST_F(InterpBlock, BlocksGoingOnInTheNextBlockRunAsTheirSteps) {
  const u32 xor_v0_t4 = 0x004C1026u, addu_v0_t4 = 0x004C1021u;
  const u32 words[] = {
      0x8C880000u, // a: lw t0, 0(a0)
      0x2463FFFFu, // addiu v1, v1, -1
      0xAE2F002Cu, // sw t7, 0x2C(s1): c's first word
      0x01F87826u, // xor t7, t7, t8: the other form for the next pass
      0x10000001u, // b b
      0x8C8A0004u, // lw t2, 4(a0): pending as b opens
      0x01485821u, // b: addu t3, t2, t0
      0xAC8B0008u, // sw t3, 8(a0)
      0x24840004u, // addiu a0, a0, 4
      0x10000001u, // b c
      0x000B6040u, // sll t4, t3, 1
      xor_v0_t4,   // c: (rewritten each pass)
      0x004B0018u, // mult v0, t3
      0x00006812u, // mflo t5: waits for the multiply
      0x1460FFF1u, // bnez v1, a
      0x004D1021u, // addu v0, v0, t5
      0x03E00008u, // jr ra
      0x00000000u, // nop
  };
  u32 data[8];
  for (u32 i = 0; i < 8; ++i) data[i] = 0x01010101u * (i + 1) + 0x00300000u * i;
  // The code and its words as every run starts from them.
  const auto lay_out = [&] {
    for (u32 i = 0; i < sizeof words / 4; ++i) put_word(kProg + 4 * i, words[i]);
    for (u32 i = 0; i < 8; ++i) put_word(kData + 4 * i, data[i]);
    put_word(kData + 0x40, 0); // the event's cycle: none yet
  };
  cpu.gpr[2] = 0x11u, cpu.gpr[3] = 4, cpu.gpr[4] = kData, cpu.gpr[17] = kProg;
  cpu.gpr[15] = addu_v0_t4, cpu.gpr[24] = xor_v0_t4 ^ addu_v0_t4;
  // The code's results, pass by pass: c adds on the first pass and every
  // other one after, and xors on the rest.
  u32 v0 = 0x11u, want[8];
  std::memcpy(want, data, sizeof want);
  for (u32 pass = 0; pass < 4; ++pass) {
    const u32 t3 = want[pass] + want[pass + 1], t4 = t3 << 1;
    want[pass + 2] = t3;
    v0 = pass % 2 == 0 ? v0 + t4 : v0 ^ t4;
    v0 += v0 * t3;
  }
  const CPUState machine = cpu;
  const std::vector<u32> cold(g_psx_icache_tv, g_psx_icache_tv + PSX_ICACHE_WORDS);
  const u64 linked0 = g_interp_blocks_linked;
  for (const bool dispatched : {true, false}) {
    // Up to the first run that ends before the event.
    bool untouched = false;
    for (u64 at = 1; at < 2000 && !untouched; ++at) {
      SCOPED_TRACE(std::string(dispatched ? "dispatched" : "a plain run") + ", deadline at " + std::to_string(at));
      cpu = machine;
      std::memcpy(g_psx_icache_tv, cold.data(), sizeof g_psx_icache_tv);
      lay_out();
      const Outcome ref = expect_alike([&] {
        s_deadline_at = at;
        s_landed = false;
        psx_device_clocks_install(kLandingClock, 1);
        if (dispatched) {
          dispatch_until_back(kProg);
        } else {
          cpu.gpr[31] = kSentinel;
          psx_devices_mmio_sync();
          interp_run_to(&cpu, kProg, kSentinel, 10000);
        }
        psx_device_clocks_install(nullptr, 0);
      });
      ASSERT_EQ(ref.cpu.pc, kSentinel);
      EXPECT_EQ(ref.cpu.gpr[3], 0u);
      u32 landed_at;
      std::memcpy(&landed_at, &ref.ram[(kData & PSX_RAM_MASK) + 0x40], 4);
      if (landed_at) continue;
      EXPECT_EQ(ref.cpu.gpr[2], v0);
      for (u32 i = 2; i < 6; ++i) {
        u32 stored;
        std::memcpy(&stored, &ref.ram[(kData & PSX_RAM_MASK) + 4 * i], 4);
        EXPECT_EQ(stored, want[i]) << "word " << i;
      }
      untouched = true;
      EXPECT_GT(at, 100u) << "the event landed inside the runs before";
    }
    EXPECT_TRUE(untouched) << "a run ended before the event";
  }
  EXPECT_GT(on_record_, 0u);
  EXPECT_GT(g_interp_blocks_linked, linked0) << "some block went on in the next";
}

// Kernel code (below 64 KiB) gives a load's value to its register only
// after the instruction in its delay slot: inside a block, and where the
// load ends a block (in a branch's slot, or before an instruction no block
// takes).
TEST_F(InterpBlock, TheLoadDelayOfKernelCodeHoldsInsideAndAcrossTheEndsOfBlocks) {
  struct Case {
    const char *name;
    std::vector<u32> words;
    u32 t1, t2; // what the two moves of t0 read
  };
  const u32 old_t0 = 0x5EED0008u, loaded = 0x12345678u;
  const Case cases[] = {
      {"inside a block",
       {0x8C880000u /* lw t0, 0(a0) */, 0x01004825u /* move t1, t0 */, 0x01005025u /* move t2, t0 */,
        0x03E00008u /* jr ra */, 0x00000000u},
       old_t0, loaded},
      {"in a branch's slot",
       {0x10000002u /* b +2 */, 0x8C880000u /* lw t0, 0(a0) */, 0x00000000u, 0x01004825u /* move t1, t0 */,
        0x01005025u /* move t2, t0 */, 0x03E00008u, 0x00000000u},
       loaded, loaded},
      {"before an instruction no block takes",
       {0x8C880000u /* lw t0, 0(a0) */, 0x40036000u /* mfc0 v1, SR */, 0x01004825u /* move t1, t0 */,
        0x01005025u /* move t2, t0 */, 0x03E00008u, 0x00000000u},
       loaded, loaded},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (u32 i = 0; i < c.words.size(); ++i) put_word(kKernelProg + 4 * i, c.words[i]);
    put_word(kData, loaded);
    cpu.gpr[4] = kData;
    cpu.gpr[8] = old_t0;
    const Outcome ref = expect_alike([&] { dispatch_until_back(kKernelProg); });
    EXPECT_EQ(ref.cpu.gpr[9], c.t1);
    EXPECT_EQ(ref.cpu.gpr[10], c.t2);
    EXPECT_GT(on_record_, 0u);
  }
}

// A block reached in turn with a load pending (from a jump whose slot
// loads) and without: it keeps a record for each load state and runs on
// both, as the steps run it, in game RAM and in kernel code (where the
// load in the jump's slot has reached its register at the jump's target).
TEST_F(InterpBlock, ABlockEnteredFromTwoLoadStatesInTurnRunsOnARecordForEach) {
  const u32 words[] = {
      0x24030000u, // addiu v1, zero, 0
      0x30690001u, // loop: andi t1, v1, 1
      0x11200004u, // beqz t1, even
      0x00000000u, // nop
      0x256B0001u, // addiu t3, t3, 1
      0x08000000u, // j common (set below)
      0x8C880000u, // lw t0, 0(a0): the common block opens with it pending
      0x01435021u, // even: addu t2, t2, v1
      0x08000000u, // j common
      0x00000000u, // nop
      0x00481021u, // common: addu v0, v0, t0
      0x24630001u, // addiu v1, v1, 1
      0x286100C8u, // slti at, v1, 200
      0x1420FFF3u, // bnez at, loop
      0x00000000u, // nop
      0x03E00008u, // jr ra
      0x00000000u, // nop
  };
  struct Case {
    const char *name;
    u32 at, v0;
  };
  // t0 is 3 from the first odd pass on: 199 adds of it.
  const Case cases[] = {{"game RAM", kProg, 3u * 199u}, {"kernel code", kKernelProg, 3u * 199u}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (u32 i = 0; i < 17; ++i) put_word(c.at + 4 * i, words[i]);
    const u32 common = 0x08000000u | (((c.at + 40) >> 2) & 0x3FFFFFFu);
    put_word(c.at + 20, common);
    put_word(c.at + 32, common);
    put_word(kData, 3);
    cpu.gpr[2] = cpu.gpr[8] = cpu.gpr[10] = cpu.gpr[11] = 0;
    cpu.gpr[4] = kData;
    const u64 kept = g_interp_block_records_kept;
    const Outcome ref = expect_alike([&] { dispatch_until_back(c.at); });
    EXPECT_EQ(ref.cpu.gpr[2], c.v0);
    EXPECT_EQ(ref.cpu.gpr[3], 200u);
    EXPECT_EQ(ref.cpu.gpr[10], 9900u) << "the even passes' v1";
    EXPECT_EQ(ref.cpu.gpr[11], 100u) << "the odd passes";
    EXPECT_GT(on_record_, 0u);
    EXPECT_GT(g_interp_block_records_kept - kept, 100u) << "each change of load state took its record back";
  }
}

// A loop that polls a word nothing but a device event changes: run without
// an access trace, its passes up to each device deadline are skipped, and
// it leaves the loop at the cycle, with the registers and RAM, of the run
// one instruction at a time. A loop whose registers change from pass to
// pass, or that polls a port whose value moves with time (here to the
// clock's budget), is never skipped.
TEST_F(InterpBlock, APollingLoopSkipsToTheEventThatEndsItAndLeavesAtTheSameCycle) {
  struct Case {
    const char *name;
    std::vector<u32> words;
    bool skips;
  };
  const Case cases[] = {
      {"I_STAT",
       {0x3C111F80u /* lui s1, 0x1F80 */, 0x8E281070u /* loop: lw t0, 0x1070(s1) */, 0x00000000u,
        0x31080008u /* andi t0, t0, 8 */, 0x1100FFFCu /* beqz t0, loop */, 0x00000000u, 0x03E00008u, 0x00000000u},
       true},
      {"a RAM word",
       {0x00000000u, 0x8C880000u /* loop: lw t0, 0(a0) */, 0x00000000u, 0x00000000u,
        0x1100FFFCu /* beqz t0, loop */, 0x00000000u, 0x03E00008u, 0x00000000u},
       true},
      {"I_STAT, counting its passes",
       {0x3C111F80u, 0x8E281070u /* loop: lw t0, 0x1070(s1) */, 0x24630001u /* addiu v1, v1, 1 */,
        0x31080008u, 0x1100FFFCu, 0x00000000u, 0x03E00008u, 0x00000000u},
       false},
      {"root counter 0's count",
       {0x3C111F80u, 0x96281100u /* loop: lhu t0, 0x1100(s1) */, 0x00000000u, 0x31088000u /* andi t0, 0x8000 */,
        0x1100FFFCu, 0x00000000u, 0x03E00008u, 0x00000000u},
       false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    for (u32 i = 0; i < c.words.size(); ++i) put_word(kProg + 4 * i, c.words[i]);
    put_word(kData, 0);
    cpu.gpr[4] = kData;
    cpu.cop0[12] = 0; // interrupts off, as a wait in a critical section
    const auto body = [&] {
      g_i_stat = 0;
      g_i_mask = 0;
      s_raise_at = 150000;
      s_raised = false;
      psx_device_clocks_install(kRaiseClock, 1);
      dispatch_until_back(kProg);
      psx_device_clocks_install(nullptr, 0);
    };
    const std::vector<u32> cold = capture();
    const Outcome ref = run(Way::steps, cold, body);
    ASSERT_TRUE(s_raised);
    if (c.skips) { ASSERT_EQ(ref.cpu.pc, kSentinel) << "the loop ended"; }
    const u64 skipped0 = g_interp_poll_passes_skipped;
    expect_same(run(Way::blocks_untraced, cold, body), ref, false, false);
    const u64 skipped = g_interp_poll_passes_skipped - skipped0;
    if (c.skips)
      EXPECT_GT(skipped, 1000u);
    else
      EXPECT_EQ(skipped, 0u);
    SCOPED_TRACE("traced");
    expect_same(run(Way::blocks, cold, body), ref, false);
    EXPECT_EQ(g_interp_poll_passes_skipped - skipped0, skipped) << "no pass skipped under a trace";
  }
}

// A loop that only counts a register down to zero: its passes up to each
// device deadline are skipped, through the dirty-RAM dispatch (whose checks
// of each branch are counted, and where the device's line is taken at the
// first check after its event) and by a plain run (which makes none), and
// it leaves the loop at the cycle, with the registers and RAM, of the run
// one instruction at a time; the line is taken at the same cycle and count.
// A loop that counts by another step or does more is never skipped.
TEST_F(InterpBlock, ACountdownLoopSkipsItsPassesAndLeavesAtTheSameCycle) {
  struct Case {
    const char *name;
    std::vector<u32> words;
    bool skips;
  };
  const u32 lui_t3 = 0x3C0B0002u;      // lui t3, 2: 131,072 passes, past the device's event
  const u32 down_t3 = 0x256BFFFFu;     // addiu t3, t3, -1
  const u32 ret[2] = {0x03E00008u, 0}; // jr ra; nop
  const Case cases[] = {
      {"the decrement before the branch",
       {lui_t3, down_t3 /* loop: */, 0x1560FFFEu /* bnez t3, loop */, 0, ret[0], ret[1]}, true},
      {"the decrement in the branch's slot",
       {lui_t3, 0x1560FFFFu /* loop: bnez t3, loop */, down_t3, ret[0], ret[1]}, true},
      {"counting down by two", {lui_t3, 0x256BFFFEu /* loop: addiu t3, t3, -2 */, 0x1560FFFEu, 0, ret[0], ret[1]}, false},
      {"counting its passes too",
       {lui_t3, down_t3 /* loop: */, 0x24630001u /* addiu v1, v1, 1 */, 0x1560FFFDu, 0, ret[0], ret[1]}, false},
  };
  // When the line was taken, and the count then.
  record_entries();
  for (const Case &c : cases) {
    for (const bool checked : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + (checked ? ", dispatched" : ", a plain run"));
      for (u32 i = 0; i < c.words.size(); ++i) put_word(kProg + 4 * i, c.words[i]);
      put_word(kData, 0);
      const auto body = [&] {
        g_i_stat = 0;
        g_i_mask = checked ? 1u << 3 : 0;
        cpu.cop0[12] = 0x401u;
        FixtureKernel::runs = 0;
        s_taken = {};
        s_raise_at = 150000;
        s_raised = false;
        psx_device_clocks_install(kRaiseClock, 1);
        if (checked) {
          dispatch_until_back(kProg);
        } else {
          cpu.gpr[31] = kSentinel;
          psx_devices_mmio_sync();
          interp_run_to(&cpu, kProg, kSentinel, 1000000);
        }
        psx_device_clocks_install(nullptr, 0);
      };
      const std::vector<u32> cold = capture();
      const Outcome ref = run(Way::steps, cold, body);
      ASSERT_TRUE(s_raised) << "the event landed mid-loop";
      ASSERT_EQ(ref.cpu.pc, kSentinel) << "the loop ended";
      ASSERT_EQ(FixtureKernel::runs, checked ? 1 : 0);
      const Taken ref_taken = s_taken;
      if (checked) { EXPECT_GE(ref_taken.at, 150000u); }
      const u64 skipped0 = g_interp_poll_passes_skipped;
      expect_same(run(Way::blocks_untraced, cold, body), ref, false, false);
      const u64 skipped = g_interp_poll_passes_skipped - skipped0;
      EXPECT_EQ(s_taken.at, ref_taken.at) << "the line taken at the same cycle";
      EXPECT_EQ(s_taken.t3, ref_taken.t3);
      if (c.skips)
        EXPECT_GT(skipped, 30000u);
      else
        EXPECT_EQ(skipped, 0u);
      SCOPED_TRACE("traced");
      expect_same(run(Way::blocks, cold, body), ref, false);
      EXPECT_EQ(g_interp_poll_passes_skipped - skipped0, skipped) << "no pass skipped under a trace";
    }
  }
}

// Blocks whose lines the instruction cache does not hold, none of them or
// all but the first (the block after the branch, whose first line the
// branch's fetch filled where it opens inside it): each line's first fetch
// misses (its fill's cycles, from the word fetched, and the end of any load
// overlap) exactly where the steps miss, with the blocks opening at each
// word of a line, a load in flight across a line's end, a multiply waited
// for and a block opened with its jump's load pending; in game RAM and in
// kernel code, with a device deadline at each cycle of the run. The tags
// are left as the steps leave them.
TEST_F(InterpBlock, BlocksWhoseLinesAreNotHeldRunAsTheirStepsMissAndFill) {
  const u32 words[] = {
      0x8C880000u, // lw t0, 0(a0)
      0x01284821u, // addu t1, t1, t0
      0x8C8A0004u, // lw t2, 4(a0)
      0x00000000u, // nop
      0x8C8B0008u, // lw t3, 8(a0)
      0x014B6021u, // addu t4, t2, t3
      0x01890018u, // mult t4, t1
      0x8C8D000Cu, // lw t5, 12(a0)
      0x00007012u, // mflo t6
      0x01CD7821u, // addu t7, t6, t5
      0x10000001u, // b next
      0x8C980010u, // lw t8, 16(a0): pending as next opens
      0x030F8021u, // next: addu s0, t8, t7
      0xAC900014u, // sw s0, 20(a0)
      0x03E00008u, // jr ra
      0x00000000u, // nop
  };
  const u32 d[5] = {3u, 0x100u, 0x20u, 7u, 0x4000u};
  struct Case {
    const char *name;
    u32 base;
  };
  const Case cases[] = {{"game RAM", kProg}, {"kernel code", kKernelProg}};
  for (const Case &c : cases) {
    for (u32 w = 0; w < 4; ++w) {
      const u32 at_pc = c.base + 4 * w;
      SCOPED_TRACE(std::string(c.name) + ", opening at word " + std::to_string(w));
      const CPUState machine = cpu;
      bool past_end = false;
      for (u64 at = 1; at < 1000 && !past_end; ++at) {
        SCOPED_TRACE("deadline at " + std::to_string(at));
        cpu = machine;
        psx_icache_reset();
        for (u32 i = 0; i < sizeof words / 4; ++i) put_word(at_pc + 4 * i, words[i]);
        for (u32 i = 0; i < 5; ++i) put_word(kData + 4 * i, d[i]);
        put_word(kData + 20, 0);
        cpu.gpr[4] = kData;
        cpu.gpr[9] = 0;
        const Outcome ref = expect_alike([&] {
          s_deadline_at = at;
          s_deadline_met = false;
          psx_device_clocks_install(kDeadlineClock, 1);
          dispatch_until_back(at_pc);
          psx_device_clocks_install(nullptr, 0);
        });
        past_end = at > ref.cycles; // the cold run's steps ended before it
        ASSERT_EQ(ref.cpu.pc, kSentinel);
        if (c.base != kProg) continue;
        const u32 t4 = d[1] + d[2], t7 = t4 * d[0] + d[3];
        EXPECT_EQ(ref.cpu.gpr[16], d[4] + t7);
        u32 stored;
        std::memcpy(&stored, &ref.ram[(kData & PSX_RAM_MASK) + 20], 4);
        EXPECT_EQ(stored, d[4] + t7);
      }
      EXPECT_TRUE(past_end) << "a run ended before the deadline";
    }
  }
}

// A block over four lines with each set of them held and the rest not (on
// its record where it holds them all, else by steps): a load whose value
// is in flight at the second line's fill, a multiply waited for across the
// third's, a store and a load at the fourth's first word. An interrupt line
// raised at each cycle of the run, with interrupts on, is taken at the same
// cycle and resume address both ways, in game RAM and in kernel code; the
// tags are left as the steps leave them.
TEST_F(InterpBlock, ABlockWithAnySetOfItsLinesHeldRunsAsItsSteps) {
  const u32 words[] = {
      0x24030000u, // addiu v1, zero, 0
      0x8C880000u, // lw t0, 0(a0)
      0x01284821u, // addu t1, t1, t0
      0x8C8A0004u, // lw t2, 4(a0): in flight at the next line's fill
      0x014A5821u, // addu t3, t2, t2
      0x01690018u, // mult t3, t1
      0x24630001u, // addiu v1, v1, 1
      0x00000000u, // nop
      0x00006012u, // mflo t4: waits across the line's fill
      0x018B6821u, // addu t5, t4, t3
      0x24630001u, // addiu v1, v1, 1
      0x8C8E0008u, // lw t6, 8(a0)
      0xAC8D000Cu, // sw t5, 12(a0): the last line's first word
      0x8C8F0008u, // lw t7, 8(a0)
      0x03E00008u, // jr ra
      0x01CF7821u, // addu t7, t6, t7
  };
  record_entries();
  struct Case {
    const char *name;
    u32 base;
  };
  const Case cases[] = {{"game RAM", kProg}, {"kernel code", kKernelProg}};
  const u64 stepped0 = g_interp_blocks_stepped;
  for (const Case &c : cases) {
    for (u32 held = 0; held < 16; ++held) {
      SCOPED_TRACE(std::string(c.name) + ", lines held " + std::to_string(held));
      const CPUState machine = cpu;
      bool past_end = false;
      for (u64 at = 1; at < 1000 && !past_end; ++at) {
        SCOPED_TRACE("the line raised at " + std::to_string(at));
        cpu = machine;
        hold_lines(c.base, held);
        for (u32 i = 0; i < sizeof words / 4; ++i) put_word(c.base + 4 * i, words[i]);
        // Past the word the event writes.
        const u32 data = kData + 0x20;
        put_word(data, 6), put_word(data + 4, 0x11u), put_word(data + 8, 0x200u), put_word(data + 12, 0);
        cpu.gpr[4] = data;
        cpu.gpr[9] = 1;
        ColdWarmEntries entries;
        const Outcome ref = expect_alike([&] {
          dispatch_with_line_raised(c.base, at);
          entries.check();
        });
        EXPECT_EQ(entries.runs, 6);
        past_end = at > ref.cycles;
        ASSERT_EQ(ref.cpu.pc, kSentinel);
        EXPECT_EQ(entries.ref[0].at != 0, at <= ref.cycles) << "the line raised inside the run is taken";
        if (c.base != kProg) continue; // kernel code's loads land a step late
        const u32 t3 = 0x22u, t5 = t3 * (1u + 6u) + t3;
        EXPECT_EQ(ref.cpu.gpr[13], t5);
        EXPECT_EQ(ref.cpu.gpr[15], 0x400u);
        u32 stored;
        std::memcpy(&stored, &ref.ram[(data & PSX_RAM_MASK) + 12], 4);
        EXPECT_EQ(stored, t5);
      }
      EXPECT_TRUE(past_end) << "a run ended before the line was raised";
    }
  }
  EXPECT_GT(on_record_, 0u) << "the block with its lines held ran on its record";
  EXPECT_GT(g_interp_blocks_stepped, stepped0) << "the blocks with lines to fill stepped";
}

// A block of stores over four lines, as a register save, with each set of
// its lines held. Opened on a load state with nothing to overlap and with
// no load before a line it fills, it fills its lines on its record at the
// cycles its steps fill them (a multiply waited for across a fill, a load
// at a line's first word), also after a pending load retired at its first
// instruction once that load's overlap is over; a line after a load, the
// first line with a load pending, or a block opened in a load's overlap,
// steps. Both ways alike, with an interrupt line raised at
// each cycle of the run (interrupts on) taken at the same cycle and resume
// address, in game RAM and in kernel code.
TEST_F(InterpBlock, ABlockFillsItsLinesOnItsRecordWhereTheFillFindsNothingToOverlap) {
  u32 words[] = {
      0xACA40000u, // sw a0, 0(a1)
      0xACA60004u, // sw a2, 4(a1)
      0x012A0018u, // mult t1, t2
      0xACA70008u, // sw a3, 8(a1)
      0xACB0000Cu, // sw s0, 12(a1)
      0x00006012u, // mflo t4: waits across the second line's fill
      0xACAC0010u, // sw t4, 16(a1)
      0x24630001u, // addiu v1, v1, 1
      0x25EF0003u, // addiu t7, t7, 3 (or a load, below)
      0xACA30014u, // sw v1, 20(a1)
      0x01835821u, // addu t3, t4, v1
      0xACAB0018u, // sw t3, 24(a1)
      0x8CAD0000u, // lw t5, 0(a1): the last line's first word (or none, below)
      0x03E00008u, // jr ra
      0x01AC7021u, // addu t6, t5, t4
      0x00000000u, // nop
  };
  struct Case {
    const char *name;
    u32 word8, word12;
    u8 sink, overlap, pending, latency;
    bool each_cycle; // the line raised at each cycle of the run, else never
    u32 needs_held;  // the lines the record needs held, the rest it fills
  };
  constexpr u32 kAdd = 0x25EF0003u;  // addiu t7, t7, 3
  constexpr u32 kLoad = 0x8CAD0000u; // lw t5, 0(a1)
  const Case cases[] = {
      {"no load before the last line", kAdd, kLoad, 8, 0, PSX_LOAD_REG_NONE, 0, true, 0},
      {"opened with sink 0", kAdd, kLoad, 0, 0, PSX_LOAD_REG_NONE, 0, false, 0},
      {"a load at the third line's first word", 0x8CAF0004u, kLoad, 8, 0, PSX_LOAD_REG_NONE, 0, false, 0b1000u},
      {"opened in a load's overlap", kAdd, kLoad, 8, 2, PSX_LOAD_REG_NONE, 0, false, 0b1111u},
      // The sink becomes 4 | 5 as the move retires; a fill clears it.
      {"opened in a move's delay", kAdd, kLoad, 4, 0, 5, 0, false, 0b0001u},
      // With no load after the fills, the block ends with the sink clear.
      {"opened in a move's delay, no load", kAdd, 0x240D0005u, 0, 0, 9, 0, false, 0b0001u},
      // Its overlap is over at the second line, not at the first's.
      {"opened in a load's delay", kAdd, kLoad, 8, 0, 8, 3, false, 0b0001u},
      {"opened in a longer load's delay", kAdd, kLoad, 8, 0, 8, 6, false, 0b0011u},
  };
  record_entries();
  for (const u32 base : {kProg, kKernelProg}) {
    for (const Case &c : cases) {
      words[8] = c.word8;
      words[12] = c.word12;
      for (u32 held = 0; held < 16; ++held) {
        SCOPED_TRACE(std::string(c.name) + (base == kProg ? ", game RAM" : ", kernel code") + ", lines held " +
                     std::to_string(held));
        const CPUState machine = cpu;
        bool past_end = false;
        // First with the line never raised, then raised at each cycle.
        for (u64 at = 0; at < 1000 && !past_end; ++at) {
          SCOPED_TRACE("the line raised at " + std::to_string(at));
          cpu = machine;
          hold_lines(base, held);
          for (u32 i = 0; i < sizeof words / 4; ++i) put_word(base + 4 * i, words[i]);
          for (u32 i = 0; i < 8; ++i) put_word(kData + 4 * i, 0);
          cpu.gpr[5] = kData;
          cpu.load_sink = c.sink;
          cpu.load_stall[c.sink] = c.overlap;
          cpu.pending_load_reg = c.pending;
          cpu.pending_latency = c.latency;
          const u64 records = on_record_;
          ColdWarmEntries entries;
          const Outcome ref = expect_alike([&] {
            dispatch_with_line_raised(base, at ? at : ~0ull);
            entries.check();
          });
          past_end = at ? at > ref.cycles : !c.each_cycle;
          EXPECT_EQ(entries.ref[0].at != 0, at && at <= ref.cycles) << "the line raised inside the run is taken";
          ASSERT_EQ(ref.cpu.pc, kSentinel);
          u32 stored;
          std::memcpy(&stored, &ref.ram[(kData & PSX_RAM_MASK) + 16], 4);
          EXPECT_EQ(stored, ref.cpu.gpr[12]) << "the product stored";
          if (at) continue;
          // Two ways from the cold tags and two from the warm ones, which
          // hold every line.
          const bool cold_on_record = (held & c.needs_held) == c.needs_held;
          EXPECT_EQ(on_record_ - records, cold_on_record ? 4u : 2u);
        }
        EXPECT_TRUE(past_end) << "a run ended before the deadline";
      }
    }
  }
}

// Loads from outside RAM in the middle of a block: an interrupt line's
// status (which the event raises), the scratchpad, a root counter (whose
// count moves with the clock) and the ROM. The rest of the block after each
// goes on as a block of its own, and runs as the steps run it, in game RAM
// and in kernel code (where the load reaches its register after the next
// instruction), with the line raised at each cycle of the run and taken or
// not. Each delivery notes its cycle and resume address in RAM.
TEST_F(InterpBlock, LoadsFromOutsideRamInsideABlockRunAsTheirSteps) {
  const u32 words[] = {
      0x24030000u, // addiu v1, zero, 0
      0x8CA80000u, // loop: lw t0, 0(a1): I_STAT
      0x01284821u, // addu t1, t1, t0
      0x8CCA0000u, // lw t2, 0(a2): the scratchpad
      0x24630001u, // addiu v1, v1, 1
      0x94EB0000u, // lhu t3, 0(a3): root counter 1's count
      0x018B6021u, // addu t4, t4, t3
      0x000C6840u, // sll t5, t4, 1
      0x93380000u, // lbu t8, 0(t9): the ROM
      0x8C8E0000u, // lw t6, 0(a0): RAM, 1 once the event landed
      0x01EE7821u, // addu t7, t7, t6
      0x28610008u, // slti at, v1, 8
      0x1420FFF4u, // bnez at, loop
      0x00000000u, // nop
      0x03E00008u, // jr ra
      0x00000000u, // nop
  };
  FixtureKernel::body = [](CPUState *c) {
    psx_write_word(kData + 0x40, (u32)psx_get_cycle_count());
    psx_write_word(kData + 0x44, c->cop0[14]);
    FixtureKernel::ack(c, g_i_stat);
    FixtureKernel::kernel_return(c);
  };
  struct Case {
    const char *name;
    u32 at, sr;
  };
  const Case cases[] = {{"game RAM", kProg, 0u},
                        {"game RAM, the line taken", kProg, 0x401u},
                        {"kernel code", kKernelProg, 0u},
                        {"kernel code, the line taken", kKernelProg, 0x401u}};
  const u64 after_port0 = g_interp_blocks_after_port;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const CPUState machine = cpu;
    const std::vector<u32> cold(g_psx_icache_tv, g_psx_icache_tv + PSX_ICACHE_WORDS);
    bool untouched = false;
    for (u64 at = 1; at < 3000 && !untouched; ++at) {
      SCOPED_TRACE("the line raised at " + std::to_string(at));
      cpu = machine;
      std::memcpy(g_psx_icache_tv, cold.data(), sizeof g_psx_icache_tv);
      for (u32 i = 0; i < sizeof words / 4; ++i) put_word(c.at + 4 * i, words[i]);
      put_word(kData, 0x300u);
      put_word(kData + 0x40, 0), put_word(kData + 0x44, 0);
      psx_write_word(0x1F800000u, 0xCAFE0001u);
      cpu.gpr[4] = kData, cpu.gpr[5] = 0x1F801070u, cpu.gpr[6] = 0x1F800000u, cpu.gpr[7] = 0x1F801110u;
      cpu.gpr[25] = 0xBFC00000u;
      cpu.gpr[9] = cpu.gpr[12] = cpu.gpr[15] = 0;
      const Outcome ref = expect_alike([&] { dispatch_with_line_raised(c.at, at, c.sr); });
      ASSERT_EQ(ref.cpu.pc, kSentinel);
      EXPECT_EQ(ref.cpu.gpr[3], 8u);
      EXPECT_EQ(ref.cpu.gpr[10], 0xCAFE0001u);
      u32 ram_word, taken_at;
      std::memcpy(&ram_word, &ref.ram[kData & PSX_RAM_MASK], 4);
      std::memcpy(&taken_at, &ref.ram[(kData & PSX_RAM_MASK) + 0x40], 4);
      EXPECT_EQ(taken_at != 0, c.sr != 0 && ram_word == 1u) << "the line is taken where interrupts are on";
      if (ram_word == 1u) continue;
      EXPECT_EQ(ref.cpu.gpr[15], 8u * 0x300u);
      EXPECT_EQ(ref.cpu.gpr[9], 0u) << "I_STAT read clear on every pass";
      untouched = true;
      EXPECT_GT(at, 100u) << "the event landed inside the runs before";
    }
    EXPECT_TRUE(untouched) << "a run ended before the event";
  }
  EXPECT_GT(on_record_, 0u);
  EXPECT_GT(g_interp_blocks_after_port, after_port0) << "the rest of some block went on as a block of its own";
}

} // namespace
} // namespace core_test
