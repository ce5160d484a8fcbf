// Loads through the call: from RAM and the scratchpad their calls read the
// bytes and take the timing themselves; from a port, the ROM or a mod
// window they go through the bus. Every width, in every mode against the
// interpreter (cycles, registers, the loads' delays), reaches what watches
// loads as before.
#include "tests/support/guest_harness.h"
#include "tests/translated/kit/xl_fixture_rows.h"

#include "core/bus/bus.h"
#include "core/bus/raw_access.h"
#include "core/replay/lockstep_parts.h"
#include "core/types/types.h"

#include <array>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "translated/kit/xl_kit.h"

void xl_file_load_fixture(XlSink &s);

XL_GAME_FN(80131800, 4, (80131810, 16))
XL_BLOCK(80131800)
  LW(80131800, t9, 0, a1);
  NOP(80131804);
  B(80131808, 80131810, NOP(8013180C));
XL_BLOCK(80131810)
  LB(80131810, t0, 5, a0);
  LBU(80131814, t1, 6, a0);
  LH(80131818, t2, 6, a0);
  LHU(8013181C, t3, 2, a0);
  LW(80131820, t4, 12, a0);
  LWL(80131824, t5, 9, a0);
  LWR(80131828, t5, 6, a0);
  LWC2(8013182C, VXY0, 0, a0);
  LW(80131830, t6, 4, a0);
  NOP(80131834);
  ADDU(80131838, t7, t6, t1);
  MFC2(8013183C, t8, VXY0);
  NOP(80131840);
  ADDU(80131844, v0, t8, t9);
  JR(80131848, ra, LWC2(8013184C, VZ0, 4, a0));
XL_END

XL_FILE_END(load_fixture)

namespace {

using psx_test::RunMode;

constexpr u32 kLoads = 0x80131800u, kShadow = 0x80002000u, kShadowWord = 0x01010101u;
constexpr u32 kRam = 0x80001000u, kScratch = 0x1F800000u, kTimer = 0x1F801100u, kRom = 0xBFC00100u;
constexpr u32 kSeeds[4] = {0x11223344u, 0x8899AABBu, 0x55667788u, 0xCCDDEEFFu};
// What the loads leave from the seeds: t0-t8 (r8-r24) as each load reads
// its bytes, sign- or zero-extended, the unaligned word from bytes 6-9.
struct Expected {
  u32 reg, value;
};
constexpr Expected kFromSeeds[] = {
    {8, 0xFFFFFFAAu},  {9, 0x99u},         {10, 0xFFFF8899u}, {11, 0x1122u},     {12, 0xCCDDEEFFu},
    {13, 0x77888899u}, {14, 0x8899AABBu},  {15, 0x8899AB54u}, {24, 0x11223344u}, {25, kShadowWord},
    {2, 0x11223344u + kShadowWord},
};

u32 s_reads = 0;
u32 forward_word(u32 a) { return ++s_reads, psx_read_word(a); }
u32 forward_half(u32 a) { return ++s_reads, psx_read_half(a); }
u32 forward_byte(u32 a) { return ++s_reads, psx_read_byte(a); }

class KitLoadTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    const auto &r = XlFixtureRows<xl_file_load_fixture>::get();
    set_bios_rows(r.sink.bios.data(), (u32)r.sink.bios.size());
    set_game_rows(r.game.data(), (u32)r.game.size(), r.ranges.data(), (u32)r.ranges.size());
    load_listing(PSX_LISTING("xl_kit_load.s"), kLoads);
  }
  void seed(u32 at) {
    put_word(kShadow & PSX_RAM_MASK, kShadowWord);
    for (u32 i = 0; i < 4; ++i) psx_write_word(at + 4 * i, kSeeds[i]);
  }
  void expect_from_seeds(const char *what) {
    for (const Expected &e : kFromSeeds) EXPECT_EQ(cpu.gpr[e.reg], e.value) << what << ", r" << e.reg;
  }
  // The loads from `at` in every mode, seeded first where it is memory;
  // each leaves the latency of the last (LWC2's, its register none) as the
  // interpreter's run does, `latency` where it is known (-1: not).
  void loads_in_all_modes(u32 at, bool seeded, int latency = -1) {
    std::vector<std::pair<u32, u32>> left;
    in_all_modes([&](RunMode mode) {
      if (seeded) seed(at);
      put_word(kShadow & PSX_RAM_MASK, kShadowWord);
      call(kLoads, {at, kShadow});
      if (seeded) expect_from_seeds(psx_test::run_mode_name(mode));
      left.push_back({cpu.pending_load_reg, cpu.pending_latency});
    });
    for (const auto &l : left) {
      EXPECT_EQ(l.first, (u32)PSX_LOAD_REG_NONE);
      EXPECT_EQ(l.second, left.back().second) << "the interpreter's";
      if (latency >= 0) { EXPECT_EQ(l.second, (u32)latency); }
    }
  }
  // Where a load's charges go: inside the nesting count, or outside it with
  // the batch open and room below its limit (they stay in it), or with no
  // room left (they leave it).
  struct Batch {
    const char *what;
    s32 defer;
    u32 batch, limit;
    bool kept;
  };
  static constexpr Batch kBatches[] = {
      {"nested", 1, 0, 0, true}, {"outside, room", 0, 5, 64, true}, {"outside, no room", 0, 5, 7, false}};
  static constexpr u32 kA0 = 4, kT0 = 8, kT1 = 9, kT2 = 10, kNone = PSX_LOAD_REG_NONE;
  struct Want {
    u32 value, charged, latency, last;
  };
  // A load into t1 (touching a0 and t1) from the given load state: what it
  // reads and charges, and the load state it leaves. A port's read catches
  // the devices up, which folds the batch into the counter.
  void expect_load(u32 (*fn)(CPUState *, u32, u32, u32), u32 at, u32 pending, u32 overlap_left, const Batch &n,
                   const Want &w, bool read_folds_batch = false) {
    SCOPED_TRACE(n.what);
    memset(cpu.load_stall, 0, sizeof cpu.load_stall);
    cpu.pending_load_reg = (u8)pending;
    cpu.pending_latency = pending == kNone ? 0 : PSX_CYC_RAM_LATENCY;
    cpu.last_load_reg = kNone;
    cpu.load_sink = overlap_left ? (u8)kT2 : 0;
    cpu.load_stall[kT2] = (u8)overlap_left;
    const s32 was = g_psx_cyc_bb_defer;
    psx_cyc_batch_flush();
    g_psx_cyc_batch = n.batch;
    g_psx_cyc_batch_limit = n.limit;
    g_psx_cyc_bb_defer = n.defer;
    const u64 mark = psx_get_cycle_count();
    const u32 v = fn(&cpu, at, kT1, (1u << kA0) | (1u << kT1));
    const u64 charged = psx_get_cycle_count() - mark;
    if (n.kept && !read_folds_batch) {
      EXPECT_EQ(g_psx_cyc_batch, n.batch + w.charged) << "the charges stay in the batch";
    }
    g_psx_cyc_bb_defer = was;
    EXPECT_EQ(v, w.value);
    EXPECT_EQ(charged, w.charged);
    EXPECT_EQ(cpu.pending_load_reg, kT1);
    EXPECT_EQ(cpu.pending_latency, w.latency);
    EXPECT_EQ(cpu.last_load_reg, w.last);
    EXPECT_EQ(cpu.load_sink, 0);
    EXPECT_EQ(cpu.load_stall[w.last == kNone ? 0 : w.last], 0) << "the read closes the window it retired into";
    EXPECT_EQ(cpu.load_stall[kT2], 0) << "and the one it overlapped";
  }
  void set_read_accessors(bool forwarding) {
    cpu.read_word = forwarding ? forward_word : psx_read_word;
    cpu.read_half = forwarding ? forward_half : psx_read_half;
    cpu.read_byte = forwarding ? forward_byte : psx_read_byte;
  }
};

// RAM and the scratchpad (answered by the calls themselves), a timer port
// (its count moves with every cycle, so a load's time shows in its value)
// and the ROM (through the bus): each mode leaves what the interpreter
// does, cycles and every register included, with the bus's read accessors
// and with forwarding ones.
TEST_F(KitLoadTest, LoadsOfEveryWidthCostAndReadWhatTheInterpreterDoes) {
  // LWC2's latency: one cycle and RAM's three wait states; none from the
  // scratchpad.
  const struct {
    u32 at;
    bool seeded;
    int latency;
  } regions[] = {{kRam, true, 4}, {kScratch, true, 0}, {kTimer, false, -1}, {kRom, false, -1}};
  for (bool forwarding : {false, true})
    for (const auto &r : regions) {
      SCOPED_TRACE(testing::Message() << std::hex << r.at << (forwarding ? " forwarding" : ""));
      set_read_accessors(forwarding);
      loads_in_all_modes(r.at, r.seeded, r.latency);
      set_read_accessors(false);
    }
}

// RAM through its uncached mirror and the scratchpad through KSEG0's and
// KSEG1's views read the same bytes at the same cost.
TEST_F(KitLoadTest, LoadsThroughEachViewOfTheRegionReadTheSame) {
  for (const u32 at : {kRam | 0x20000000u, kRam & 0x1FFFFFFFu}) {
    SCOPED_TRACE(testing::Message() << std::hex << at);
    loads_in_all_modes(at, true, 4);
  }
  for (const u32 at : {kScratch | 0x80000000u, kScratch | 0xA0000000u}) {
    SCOPED_TRACE(testing::Message() << std::hex << at);
    loads_in_all_modes(at, true, 0);
  }
}

// A mod window is read through the bus; with one allocated, the scratchpad
// is still read there.
TEST_F(KitLoadTest, AModWindowsLoadsReadItsBytes) {
  static const u32 window = psx_mod_memory_alloc(0x20, 4);
  ASSERT_NE(window, 0u);
  loads_in_all_modes(window, true);
  loads_in_all_modes(kScratch, true, 0);
}

// The lockstep recorder sees every load of the region, on the record or
// off it (the second run has its lines held): ten reads (LWL and LWR each
// read their aligned word).
TEST_F(KitLoadTest, TheRecorderSeesEveryLoad) {
  for (const u32 at : {kRam, kScratch}) {
    SCOPED_TRACE(testing::Message() << std::hex << at);
    for (int run = 0; run < 2; ++run) {
      seed(at);
      ls_trace_clear();
      psx_ls_mode_set(1);
      call(kLoads, {at, kShadow});
      psx_ls_mode_set(0);
      u32 reads = 0;
      for (u32 i = 0; i < g_ls_trace.n; ++i) {
        const LsEntry &e = g_ls_trace.entries[i];
        reads += !e.write && (e.addr & 0x1FFFFFF0u) == (at & 0x1FFFFFF0u);
      }
      EXPECT_EQ(reads, 10u) << "run " << run;
      expect_from_seeds("recorded");
    }
  }
}

// The calls' own timing, state by state, for each width, inside the
// nesting count and outside it: the issue cycle (free while it overlaps an
// outstanding load, whose window then shrinks by one), RAM's latency of 5
// cycles (2 more where no load retires at the read) or the scratchpad's
// none; the previous load retires into its register's window, or into
// entry 0 where the load writes that register, and the read closes the
// window it retired into and the one it overlapped.
TEST_F(KitLoadTest, ALoadThroughTheCallChargesItsIssueAndItsRegionsLatency) {
  const struct Width {
    u32 (*fn)(CPUState *, u32, u32, u32);
    u32 offset, value;
  } widths[] = {{xl_cpu_load_word, 4, kSeeds[1]},
                {xl_cpu_load_aligned, 8, kSeeds[2]},
                {xl_cpu_load_half, 6, 0x8899u},
                {xl_cpu_load_byte, 5, 0xAAu}};
  const struct Case {
    const char *what;
    u32 at, pending, overlap_left;
    u32 charged, last;
  } cases[] = {
      {"RAM, nothing pending", kRam, kNone, 0, 1 + 5 + 2, kNone},
      {"RAM, t0's load retiring", kRam, kT0, 0, 1 + 5, kT0},
      {"RAM, a load into its own register cancelled", kRam, kT1, 0, 1 + 5, 0},
      {"RAM, in t2's overlap", kRam, kNone, 3, 0 + 5 + 2, kNone},
      {"scratchpad, nothing pending", kScratch, kNone, 0, 1, kNone},
      {"scratchpad, t0's load retiring", kScratch, kT0, 0, 1, kT0},
      {"scratchpad, in t2's overlap", kScratch, kNone, 2, 0, kNone},
  };
  (void)psx_load_timing_mode();
  for (const Batch &n : kBatches)
    for (const Case &c : cases)
      for (const Width &w : widths) {
        SCOPED_TRACE(testing::Message() << c.what << ", offset " << w.offset);
        seed(c.at);
        expect_load(w.fn, c.at + w.offset, c.pending, c.overlap_left, n,
                    {w.value, c.charged, c.at == kRam ? PSX_CYC_RAM_LATENCY : 0u, c.last});
      }
}

// Loads the bus answers, in each load state, inside the nesting count and
// outside it: the issue cycle as above, then the region's latency (2 and
// its wait states: 1 for the interrupt and timer ports, 36 for an SPU word
// and 16 for its halves and bytes, 6 a byte for the drive's ports, 3 for
// RAM, none for the ROM, the expansion region or the cache control word),
// 2 more where no load retires; the value is the bus's own read.
TEST_F(KitLoadTest, ALoadTheBusAnswersChargesItsRegionsWaitStates) {
  using Load = u32 (*)(CPUState *, u32, u32, u32);
  using Read = u32 (*)(u32);
  const struct Region {
    const char *what;
    u32 at;
    Load fn;
    Read bus;
    u32 latency;
    bool dma;
    bool port() const { return ((at & 0x1FFFFFFFu) - 0x1F801000u) < 0x2000u; }
  } regions[] = {
      {"I_MASK word", 0x1F801074u, xl_cpu_load_word, psx_read_word, 2 + 1, false},
      {"I_MASK half", 0xBF801074u, xl_cpu_load_half, psx_read_half, 2 + 1, false},
      {"timer 1's target byte", 0x9F801118u, xl_cpu_load_byte, psx_read_byte, 2 + 1, false},
      {"SPU word", 0x1F801C00u, xl_cpu_load_aligned, psx_read_word, 2 + 36, false},
      {"SPU half", 0x1F801D80u, xl_cpu_load_half, psx_read_half, 2 + 16, false},
      {"SPU byte", 0x1F801C02u, xl_cpu_load_byte, psx_read_byte, 2 + 16, false},
      {"drive status byte", 0xBF801800u, xl_cpu_load_byte, psx_read_byte, 2 + 6, false},
      {"ROM word", 0xBFC00100u, xl_cpu_load_word, psx_read_word, 2, false},
      {"ROM half", 0x9FC00102u, xl_cpu_load_half, psx_read_half, 2, false},
      {"expansion word", 0x1F000000u, xl_cpu_load_word, psx_read_word, 2, false},
      {"cache control word", 0xFFFE0130u, xl_cpu_load_word, psx_read_word, 2, false},
      {"RAM word off its alignment", kRam + 2, xl_cpu_load_word, psx_read_word, 2 + 3, false},
      {"RAM half off its alignment", kRam + 5, xl_cpu_load_half, psx_read_half, 2 + 3, false},
      {"RAM byte in a transfer", kRam + 6, xl_cpu_load_byte, psx_read_byte, 2 + 3, true},
  };
  const struct Case {
    const char *what;
    u32 pending, overlap_left;
    u32 issue, last;
  } cases[] = {
      {"nothing pending", kNone, 0, 1, kNone},
      {"t0's load retiring", kT0, 0, 1, kT0},
      {"a load into its own register cancelled", kT1, 0, 1, 0},
      {"in t2's overlap", kNone, 3, 0, kNone},
  };
  (void)psx_load_timing_mode();
  seed(kRam);
  for (const Batch &n : kBatches)
    for (const Region &r : regions)
      for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << r.what << ", " << c.what);
        const u32 want = r.bus(r.at);
        if (r.dma) ++g_dma_exec_depth;
        expect_load(r.fn, r.at, c.pending, c.overlap_left, n,
                    {want, c.issue + r.latency + (c.last == kNone ? 2u : 0u), r.latency, c.last}, r.port());
        if (r.dma) --g_dma_exec_depth;
      }
}

// A mode switched between two loads the bus answers is the second one's:
// the trace set for it hears it alone, with its value, and the recorder
// switched on for it sees its read alone.
TEST_F(KitLoadTest, AModeSwitchedBetweenTwoLoadsTheBusAnswersIsTheSecondOnes) {
  static std::vector<std::pair<u32, u32>> traced;
  const auto hear = [](u32 kind, u32 addr, u32 v) {
    if (kind != 0) traced.push_back({addr, v});
  };
  constexpr u32 kMask = 0x1F801074u, kRomHalf = 0xBFC00102u, kSpuByte = 0x1F801C02u;
  (void)psx_load_timing_mode();
  const u32 mask = psx_read_word(kMask), rom = psx_read_half(kRomHalf), spu = psx_read_byte(kSpuByte);
  traced.clear();
  ls_trace_clear();
  EXPECT_EQ(xl_cpu_load_word(&cpu, kMask, 8, 0), mask);
  xl_trace_set(hear);
  psx_ls_mode_set(1);
  EXPECT_EQ(xl_cpu_load_half(&cpu, kRomHalf, 9, 0), rom);
  psx_ls_mode_set(0);
  xl_trace_set(nullptr);
  EXPECT_EQ(xl_cpu_load_byte(&cpu, kSpuByte, 10, 0), spu);
  EXPECT_EQ(traced, (std::vector<std::pair<u32, u32>>{{kRomHalf, rom}}));
  std::vector<u32> reads;
  for (u32 i = 0; i < g_ls_trace.n; ++i)
    if (!g_ls_trace.entries[i].write) reads.push_back(g_ls_trace.entries[i].addr);
  EXPECT_EQ(reads, std::vector<u32>{kRomHalf});
}

// A mode that changes between two loads is the second load's: switched
// on, the trace hears it and the recorder sees it; switched off again,
// neither does, and each load reads its bytes.
TEST_F(KitLoadTest, AModeSwitchedBetweenTwoLoadsIsTheSecondOnes) {
  static std::vector<std::pair<u32, u32>> traced;
  const auto hear = [](u32 kind, u32 addr, u32 v) {
    if (kind != 0) traced.push_back({addr, v});
  };
  (void)psx_load_timing_mode();
  for (const u32 at : {kRam, kScratch}) {
    SCOPED_TRACE(testing::Message() << std::hex << at);
    seed(at);
    traced.clear();
    ls_trace_clear();
    EXPECT_EQ(xl_cpu_load_word(&cpu, at, 8, 0), kSeeds[0]);
    xl_trace_set(hear);
    psx_ls_mode_set(1);
    EXPECT_EQ(xl_cpu_load_half(&cpu, at + 4, 9, 0), 0xAABBu);
    psx_ls_mode_set(0);
    xl_trace_set(nullptr);
    EXPECT_EQ(xl_cpu_load_byte(&cpu, at + 8, 10, 0), 0x88u);
    EXPECT_EQ(traced, (std::vector<std::pair<u32, u32>>{{at + 4, 0xAABBu}}));
    u32 reads = 0;
    for (u32 i = 0; i < g_ls_trace.n; ++i) reads += !g_ls_trace.entries[i].write;
    EXPECT_EQ(reads, 1u);
  }
}

} // namespace
