// Precise vertices from the GTE through memory and registers to the GPU's question.
#include "core/gte/gte.h"
#include "core/gte/gte_hooks.h"
#include "core/gte/gte_hooks_ws.h"
#include "core/gte/gte_precision.h"
#include "core/gte/pgxp.h"
#include "gpu/ws/ws.h"
#include "gpu/ws/gpu_ws_config.h"
#include "tests/core/gte/gte_precise_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes(void);
#endif

namespace core_test {
namespace {

constexpr u32 kAddr = 0x80010000, kAddr2 = 0x80010010;
constexpr s32 fx(double v) { return (s32)(v * 65536.0); }
constexpr u32 i_type(u32 op, u32 rs, u32 rt, u32 imm = 0) { return op << 26 | rs << 21 | rt << 16 | (imm & 0xFFFF); }
constexpr u32 mtc2(u32 rt, u32 rd) { return 0x12u << 26 | 4u << 21 | rt << 16 | rd << 11; }

class Pgxp : public GtePrecise {
 protected:
  void SetUp() override {
    GtePrecise::SetUp();
    ASSERT_EQ(pgxp_set_enabled(1), 1);
    set_camera(300, 200);
    pgxp_get_stats(&base_);
  }
  // SXY2 seeded with a precise position and stored to `address` by SWC2.
  static void seed_and_store(u32 address, u32 raw, s32 x, s32 y, u32 z = 0) {
    pgxp_test_seed_gte_sxy(2, raw, x, y, z, 1);
    gte_precision_store_word(address, 14);
  }
  // Counters since SetUp: they run for the whole process.
  PGXPStats stats() const {
    PGXPStats s;
    pgxp_get_stats(&s);
    u64 *out = &s.lookups;
    const u64 *was = &base_.lookups;
    for (size_t i = 0; i < sizeof s / sizeof(u64); ++i) out[i] -= was[i];
    return s;
  }
  PGXPStats base_{};
};

TEST_F(Pgxp, ProjectionStoredAndReadUnchanged) {
  pgxp_set_tolerance(-1.0f);
  const u32 word = project(16, -8);
  gte_precision_store_word(kAddr, 14);
  s32 ex, ey;
  ASSERT_EQ(pgxp_get_gte_sxy(2, &ex, &ey), 1);
  s32 x, y, z;
  ASSERT_EQ(pgxp_get_precise_vertex(kAddr, word, (s16)word, (s16)(word >> 16), &x, &y, &z), 2);
  EXPECT_EQ(x, ex);
  EXPECT_EQ(y, ey);
  EXPECT_EQ(x >> 16, (s16)word);
  EXPECT_NE(x & 0xFFFF, 0);
  EXPECT_EQ(z, 300);
  EXPECT_EQ(stats().dataflow_hit, 1u);
  EXPECT_EQ(stats().w_valid, 1u);
  EXPECT_EQ(stats().swc2_stores, 1u);

  // The game moved X by one pixel: the raw word no longer matches.
  const u32 moved = word + 1;
  EXPECT_EQ(pgxp_get_precise_vertex(kAddr, moved, (s16)moved, (s16)(moved >> 16), &x, &y, &z), 0);
  EXPECT_EQ(x, ((s16)moved) * 65536);
  EXPECT_EQ(stats().value_mismatch, 1u);
  EXPECT_EQ(stats().native, 1u);
}

TEST_F(Pgxp, MismatchFallsBackToTheGeometryCache) {
  pgxp_set_tolerance(-1.0f);
  gte_geometry_correction_set(1);
  project(16, 0);
  gte_precision_store_word(kAddr, 14);
  // Translated code then copies another projected vertex's word over it.
  const u32 other = project(40, 20);
  s32 ex;
  pgxp_get_gte_sxy(2, &ex, nullptr);
  s32 x, y, z;
  EXPECT_EQ(pgxp_get_precise_vertex(kAddr, other, (s16)other, (s16)(other >> 16), &x, &y, &z), 1);
  EXPECT_EQ(x, ex);
  EXPECT_EQ(z, 0);
  // Without an address the tracker is not asked at all.
  EXPECT_EQ(pgxp_get_precise_vertex(0xFFFFFFFF, other, (s16)other, (s16)(other >> 16), &x, &y, &z), 1);
  EXPECT_EQ(stats().value_mismatch, 1u);
  EXPECT_EQ(stats().fallback_hit, 2u);
}

TEST_F(Pgxp, IntegerPartAndToleranceChecks) {
  const u32 raw = sxy(10, 5);
  seed_and_store(kAddr, raw, fx(10.75), fx(5.25), 120);
  struct Case {
    float tolerance;
    s32 xi;
    int result;
    u64 PGXPStats::*counter;
  };
  const Case cases[] = {
      {0.5f, 10, 0, &PGXPStats::tolerance_reject},
      {0.8f, 10, 2, &PGXPStats::dataflow_hit},
      {-1.0f, 10, 2, &PGXPStats::dataflow_hit},
      {0.8f, 11, 0, &PGXPStats::trunc_reject},
  };
  for (const Case &c : cases) {
    pgxp_set_tolerance(c.tolerance);
    const u64 before = stats().*c.counter;
    s32 x, y, z;
    EXPECT_EQ(pgxp_get_precise_vertex(kAddr, raw, c.xi, 5, &x, &y, &z), c.result) << c.tolerance << " " << c.xi;
    EXPECT_EQ(stats().*c.counter, before + 1);
    EXPECT_EQ(x, c.result ? fx(10.75) : c.xi * 65536);
    EXPECT_EQ(z, c.result ? 120 : 0);
  }
}

TEST_F(Pgxp, LoadPreciseWordNeedsTheSameWordAndDepth) {
  seed_and_store(kAddr, sxy(3, 4), fx(3.5), fx(4.5), 77);
  seed_and_store(kAddr2, sxy(3, 4), fx(3.5), fx(4.5), 0);
  s32 x = -1, y = -1, z = -1;
  EXPECT_EQ(gte_precision_load_word(kAddr, sxy(3, 4), &x, &y, &z), 1);
  EXPECT_EQ(z, 77);
  EXPECT_EQ(gte_precision_load_word(kAddr2, sxy(3, 4), &x, &y, &z), 0) << "no depth";
  EXPECT_EQ(z, 0);
  z = -1;
  EXPECT_EQ(gte_precision_load_word(kAddr, sxy(3, 5), &x, &y, &z), 0);
  EXPECT_EQ(z, -1) << "nothing written for another word";
  EXPECT_EQ(gte_precision_load_word(0x1F000000, 0, &x, &y, &z), 0) << "no shadow for expansion space";
}

TEST_F(Pgxp, InvalidateAtTheLastGenerationClears) {
  pgxp_test_set_generation(1);
  seed_and_store(kAddr, sxy(1, 1), fx(1.5), fx(1.5));
  pgxp_test_set_generation(-1);
  pgxp_invalidate_all();
  EXPECT_EQ(pgxp_test_generation(), 1);
  s32 z;
  EXPECT_EQ(pgxp_load_precise_word(kAddr, sxy(1, 1), nullptr, nullptr, &z), 0) << "the generation-1 slot was cleared";
  int valid = 1;
  pgxp_test_get_gte_sxy(2, nullptr, nullptr, nullptr, nullptr, &valid);
  EXPECT_EQ(valid, 0);
}

TEST_F(Pgxp, SuppressionDefersEnableAndInvalidation) {
  seed_and_store(kAddr, sxy(1, 1), fx(1.5), fx(1.5));
  const int gen = pgxp_test_generation();
  EXPECT_EQ(pgxp_suppress_begin(), 1);
  EXPECT_EQ(pgxp_set_enabled(1), 0);
  EXPECT_EQ(pgxp_test_generation(), gen) << "invalidation deferred";
  EXPECT_EQ(pgxp_test_active(), 0);
  seed_and_store(kAddr2, sxy(2, 2), fx(2.5), fx(2.5));
  s32 z;
  EXPECT_EQ(stats().swc2_stores, 1u) << "no store while suspended";
  EXPECT_EQ(pgxp_suppress_begin(), 2);
  EXPECT_EQ(pgxp_suppress_end(), 1);
  EXPECT_EQ(pgxp_test_generation(), gen);
  EXPECT_EQ(pgxp_suppress_end(), 1) << "resumed: active";
  EXPECT_EQ(pgxp_test_generation(), gen + 1);
  EXPECT_EQ(pgxp_load_precise_word(kAddr, sxy(1, 1), nullptr, nullptr, &z), 0);
  EXPECT_EQ(pgxp_suppress_end(), 0);
}

TEST_F(Pgxp, PartialWordStoresMakeTheShadowStale) {
  for (u32 op : {0x2Au, 0x2Eu}) { // SWL, SWR
    seed_and_store(kAddr, sxy(3, 4), fx(3.5), fx(4.5), 9);
    s32 z;
    ASSERT_EQ(pgxp_load_precise_word(kAddr, sxy(3, 4), nullptr, nullptr, &z), 1);
    psx_pgxp_store(&cpu, i_type(op, 0, 8), kAddr + 1, sxy(3, 4));
    EXPECT_EQ(pgxp_load_precise_word(kAddr, sxy(3, 4), nullptr, nullptr, &z), 0) << op;
  }
}

TEST_F(Pgxp, ValuesTravelThroughRegisters) {
  seed_and_store(kAddr, sxy(3, 4), fx(3.5), fx(4.5), 9);
  // LW then SW elsewhere: the precise value moves with the word.
  psx_pgxp_load(&cpu, i_type(0x23, 0, 8), kAddr, sxy(3, 4));
  psx_pgxp_store(&cpu, i_type(0x2B, 0, 8), kAddr2, sxy(3, 4));
  s32 x, y, z;
  ASSERT_EQ(pgxp_load_precise_word(kAddr2, sxy(3, 4), &x, &y, &z), 1);
  EXPECT_EQ(x, fx(3.5));

  // LW of a word whose low half changed keeps only Y; MTC2 carries that to SXY0.
  psx_pgxp_load(&cpu, i_type(0x23, 0, 9), kAddr, sxy(7, 4));
  psx_pgxp_cop2(&cpu, mtc2(9, 12), sxy(7, 4), 0);
  int valid = 0;
  pgxp_test_get_gte_sxy(0, nullptr, nullptr, &y, nullptr, &valid);
  EXPECT_EQ(valid, 1);
  EXPECT_EQ(y, fx(4.5));
  EXPECT_EQ(pgxp_get_gte_sxy(0, nullptr, nullptr), 0) << "X is gone";

  // LUI gives an exact Y; CPU mode ADDIU adds an exact X to a precise one.
  pgxp_set_cpu_mode(1);
  seed_and_store(kAddr, sxy(3, 4), fx(3.5), fx(4.5), 9);
  psx_pgxp_load(&cpu, i_type(0x23, 0, 10), kAddr, sxy(3, 4));
  psx_pgxp_alu(&cpu, i_type(0x09, 10, 10, 2), sxy(5, 4), sxy(3, 4), 0);
  psx_pgxp_store(&cpu, i_type(0x2B, 0, 10), kAddr2, sxy(5, 4));
  ASSERT_EQ(pgxp_load_precise_word(kAddr2, sxy(5, 4), &x, &y, &z), 0) << "depth is not kept by arithmetic";
  EXPECT_EQ(x, fx(5.5));
  EXPECT_EQ(y, fx(4.5));
}

constexpr u32 r_type(u32 rs, u32 rt, u32 rd, u32 sa, u32 funct) {
  return rs << 21 | rt << 16 | rd << 11 | sa << 6 | funct;
}

// Register 8 holds (3.5, 4.5) for the word (3, 4), register 9 the exact word
// (1, 1); each instruction's result in register 10 is stored and asked for.
TEST_F(Pgxp, ArithmeticCarriesPreciseHalves) {
  pgxp_set_tolerance(-1.0f);
  struct Case {
    const char *name;
    int cpu_mode;
    u32 insn, result, a, b;
    int want;
    double x, y;
  };
  const u32 w8 = sxy(3, 4), w9 = sxy(1, 1);
  const Case cases[] = {
      {"ADDU copy", 0, r_type(8, 0, 10, 0, 0x21), w8, w8, 0, 2, 3.5, 4.5},
      {"ORI 0", 0, i_type(0x0D, 8, 10, 0), w8, w8, 0, 2, 3.5, 4.5},
      {"SUBU", 1, r_type(8, 9, 10, 0, 0x23), sxy(2, 3), w8, w9, 2, 2.5, 3.5},
      {"SUBU without CPU mode", 0, r_type(8, 9, 10, 0, 0x23), sxy(2, 3), w8, w9, 0, 2, 3},
      {"SLL 16", 1, r_type(0, 8, 10, 16, 0x00), 3u << 16, w8, 16, 2, 0, 3.5},
      {"SRA 16", 1, r_type(0, 8, 10, 16, 0x03), 4u, w8, 16, 2, 4.5, 0},
      {"SLL 15", 1, r_type(0, 8, 10, 15, 0x00), w8 << 15, w8, 15, 0, 0, 0},
  };
  for (const Case &c : cases) {
    pgxp_set_cpu_mode(c.cpu_mode);
    seed_and_store(kAddr, w8, fx(3.5), fx(4.5));
    psx_pgxp_load(&cpu, i_type(0x23, 0, 8), kAddr, w8);
    psx_pgxp_load(&cpu, i_type(0x23, 0, 9), 0x1F000000, w9); // no shadow: exact
    psx_pgxp_alu(&cpu, c.insn, c.result, c.a, c.b);
    psx_pgxp_store(&cpu, i_type(0x2B, 0, 10), kAddr2, c.result);
    const s32 xi = (s16)c.result, yi = (s16)(c.result >> 16);
    s32 x, y, z;
    ASSERT_EQ(pgxp_get_precise_vertex(kAddr2, c.result, xi, yi, &x, &y, &z), c.want) << c.name;
    if (c.want) {
      EXPECT_EQ(x, fx(c.x)) << c.name;
      EXPECT_EQ(y, fx(c.y)) << c.name;
    }
  }
}

TEST_F(Pgxp, PreciseNclipUsesTheIntegerPartsOfTheFifo) {
  // The widescreen engine squeezes X (its own copy of the ratio).
  ws_xnum = 3, ws_xden = 4;
  gpu_ws_set_precise_nclip(1);
  ASSERT_TRUE(gpu_ws_precise_nclip_enabled());
  // Registers: a degenerate triangle; precise FIFO: (0,0) (20,0) (0,10).
  for (u32 n = 12; n <= 14; ++n) gte_write_data(&cpu, n, 0);
  pgxp_test_seed_gte_sxy(0, 0, fx(0.5), fx(0.5), 0, 1);
  pgxp_test_seed_gte_sxy(1, 0, fx(20.5), fx(0.5), 0, 1);
  pgxp_test_seed_gte_sxy(2, 0, fx(0.5), fx(10.9), 0, 1);
  gte_execute(&cpu, 0x4A000006);
  EXPECT_EQ((s32)gte_read_data(&cpu, 24), 200);
  // A write to SXYP moves the FIFO: the precise values no longer line up.
  gte_write_data(&cpu, 15, sxy(1, 1));
  EXPECT_EQ(pgxp_get_gte_sxy(1, nullptr, nullptr), 1) << "SXY1 took the old SXY2 value";
  EXPECT_EQ(pgxp_get_gte_sxy(2, nullptr, nullptr), 0);
  gte_execute(&cpu, 0x4A000006);
  EXPECT_EQ((s32)gte_read_data(&cpu, 24), 0);
  ws_xnum = ws_xden = 1;
}

size_t heap_bytes() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

// A table of `want` bytes: exact under the sanitizer's count; glibc counts a
// large block with the page that holds its header.
bool table_of(size_t got, size_t want) { return got >= want && got - want <= 4096; }

// Both tables cost memory only once their feature is first switched on.
TEST(PgxpAllocation, TablesAllocatedOnFirstEnable) {
  GTEST_FLAG_SET(death_test_style, "threadsafe"); // a fresh process: nothing allocated yet
  EXPECT_EXIT(
      {
        const size_t base = heap_bytes();
        pgxp_set_enabled(0);
        gte_geometry_correction_set(0);
        const bool idle = heap_bytes() - base < (1u << 20);
        pgxp_set_enabled(1);
        const size_t shadow = heap_bytes() - base;
        gte_geometry_correction_set(1);
        const size_t cache = heap_bytes() - base - shadow;
        pgxp_set_enabled(0);
        pgxp_set_enabled(1);
        gte_geometry_correction_set(0);
        gte_geometry_correction_set(1);
        const bool once = heap_bytes() - base == shadow + cache;
        std::fprintf(stderr, "shadow %zu cache %zu\n", shadow, cache);
        std::_Exit(idle && table_of(shadow, 10u * 1024 * 1024) && table_of(cache, 64u * 1024 * 1024) && once ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace core_test
