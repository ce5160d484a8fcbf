// Stores on a block's record: one into RAM that is nothing but its bytes
// goes on with the record and costs what the call does; one into code the
// text guard holds intact still takes that verdict back; those into the
// scratchpad land and are seen as through the accessors.
#include "tests/support/guest_harness.h"
#include "tests/translated/kit/xl_fixture_rows.h"

#include "core/bus/bus.h"
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "core/hooks/overlay_loader/overlay_loader.h"
#include "core/replay/lockstep_parts.h"

#include <array>
#include <cstring>
#include <functional>

#include "translated/kit/xl_kit.h"
#include "core/bus/cpu_record.h"

void xl_file_store_fixture(XlSink &s);

XL_GAME_FN(80130E00, 9)
XL_BLOCK(80130E00)
  LW(80130E00, t0, 0, a0);
  SW(80130E04, t0, 4, a0);
  SH(80130E08, t0, 8, a0);
  LW(80130E0C, t1, 12, a0);
  SB(80130E10, t1, 10, a0);
  SW(80130E14, t1, 0, a1);
  ADDU(80130E18, v0, t0, t1);
  JR(80130E1C, ra, NOP(80130E20));
XL_END

XL_GAME_FN(80130F00, 2)
XL_BLOCK(80130F00)
  JR(80130F00, ra, NOP(80130F04));
XL_END

XL_GAME_FN(80130F08, 4, (80130F18, 6))
XL_BLOCK(80130F08)
  LW(80130F08, t2, 0, a2);
  NOP(80130F0C);
  B(80130F10, 80130F18, NOP(80130F14));
XL_BLOCK(80130F18)
  NOP(80130F18);
  LW(80130F1C, t0, 0, a0);
  SW(80130F20, t0, 0, a1);
  ADDU(80130F24, v0, t0, t2);
  JR(80130F28, ra, NOP(80130F2C));
XL_END

XL_GAME_FN(80130F30, 2, (80130F38, 4))
XL_BLOCK(80130F30)
  MTC0(80130F30, a2, SR);
  NOP(80130F34);
XL_BLOCK(80130F38)
  SW(80130F38, a1, 0, a0);
  MTC0(80130F3C, a3, SR);
  JR(80130F40, ra, NOP(80130F44));
XL_END

XL_GAME_FN(80130F48, 4, (80130F58, 16))
XL_BLOCK(80130F48)
  LW(80130F48, t5, 16, a0);
  NOP(80130F4C);
  B(80130F50, 80130F58, NOP(80130F54));
XL_BLOCK(80130F58)
  NOP(80130F58);
  LW(80130F5C, t0, 0, a1);
  SW(80130F60, t0, 0, a0);
  SH(80130F64, a2, 4, a0);
  SB(80130F68, a2, 7, a0);
  SWL(80130F6C, a2, 9, a0);
  SWR(80130F70, a2, 14, a0);
  LW(80130F74, t1, 0, a0);
  LW(80130F78, t2, 4, a0);
  LW(80130F7C, t3, 8, a0);
  LW(80130F80, t4, 12, a0);
  ADDU(80130F84, v0, t1, t2);
  ADDU(80130F88, v0, v0, t3);
  ADDU(80130F8C, v0, v0, t4);
  JR(80130F90, ra, ADDU(80130F94, v0, v0, t5));
XL_END

XL_FILE_END(store_fixture)

namespace {

constexpr u32 kData = 0x80001000u, kScratch = 0x1F800000u, kRamStores = kData + 0x40;
// The stores' routine, with a0 the scratchpad (or RAM), a1 the data and a2
// the value it stores: the words it leaves from the seeds below (the data's
// first word, then 0x8899AABB as a half at 4, a byte at 7, its two high
// bytes left of 9 and its two low ones right of 14), and what it returns
// (those words and the word at 16 it read first).
constexpr u32 kScratchStores = 0x80130F48u, kStored = 0x8899AABBu;
constexpr u32 kScratchSeeds[5] = {0xCAFEF00Du, 0x11111111u, 0x22222222u, 0x33333333u, 0x44444444u};
constexpr u32 kScratchAfter[4] = {0x11223344u, 0xBB11AABBu, 0x22228899u, 0xAABB3333u};
constexpr u32 kScratchSum = 0xDD55DE0Fu;
// The second routine's code, its delay slot, and a word of the same page
// outside any routine's chunk.
const u32 kCode[2] = {0x80130F00u, 8u};
constexpr u32 kSlot = 0x80130F04u, kBeside = 0x80130D00u;

// What a run leaves that timing decides.
struct After {
  u64 cycles;
  u8 load_stall[33];
  u32 pending_load_reg, pending_latency, last_load_reg, load_sink;
  u32 words[4], stored[4]; // at the data, and at a0
  bool operator==(const After &) const = default;
};

class KitStoreTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    const auto &r = XlFixtureRows<xl_file_store_fixture>::get();
    set_bios_rows(r.sink.bios.data(), (u32)r.sink.bios.size());
    set_game_rows(r.game.data(), (u32)r.game.size(), r.ranges.data(), (u32)r.ranges.size());
    load_listing(PSX_LISTING("xl_kit_store.s"), 0x80130E00u);
  }
  void seed() {
    put_word(kData & PSX_RAM_MASK, 0x11223344u);
    put_word((kData & PSX_RAM_MASK) + 12, 0x55667788u);
    for (const u32 at : {kScratch, kRamStores})
      for (u32 i = 0; i < 5; ++i) put_word(at + 4 * i, kScratchSeeds[i]);
  }
  void expect_stored(const char *what, u32 at = kScratch) {
    for (u32 i = 0; i < 4; ++i) EXPECT_EQ(word(at + 4 * i), kScratchAfter[i]) << what << ", word " << i;
  }
  void set_accessors(bool through_call);
  After run(u32 fn, std::array<u32, 4> args, bool through_call);
};

u32 s_forwarded = 0;
void forward_word(u32 a, u32 v) { ++s_forwarded, psx_write_word(a, v); }
void forward_half(u32 a, u32 v) { ++s_forwarded, psx_write_half(a, v); }
void forward_byte(u32 a, u32 v) { ++s_forwarded, psx_write_byte(a, v); }

// Stores plain, or through forwarding accessors (which take the call with
// the record written back).
void KitStoreTest::set_accessors(bool through_call) {
  cpu.write_word = through_call ? forward_word : psx_write_word;
  cpu.write_half = through_call ? forward_half : psx_write_half;
  cpu.write_byte = through_call ? forward_byte : psx_write_byte;
  psx_cpu_store_accessors_changed(&cpu);
}

After KitStoreTest::run(u32 fn, std::array<u32, 4> args, bool through_call) {
  set_accessors(through_call);
  seed();
  const u64 start = psx_get_cycle_count();
  call(fn, args);
  After a{psx_get_cycle_count() - start, {}, cpu.pending_load_reg, cpu.pending_latency, cpu.last_load_reg,
          cpu.load_sink, {}, {}};
  std::memcpy(a.load_stall, cpu.load_stall, sizeof a.load_stall);
  for (u32 i = 0; i < 4; ++i) {
    a.words[i] = word((kData & PSX_RAM_MASK) + 4 * i);
    a.stored[i] = word(args[0] + 4 * i);
  }
  set_accessors(false);
  return a;
}

TEST_F(KitStoreTest, APlainStoreOnTheRecordCostsWhatTheCallDoes) {
  seed();
  call(0x80130E00u, {kData, kData + 0x20});
  const After inline_store = run(0x80130E00u, {kData, kData + 0x20}, false);
  const After called = run(0x80130E00u, {kData, kData + 0x20}, true);
  EXPECT_TRUE(inline_store == called) << "cycles " << inline_store.cycles << " against " << called.cycles;
  EXPECT_EQ(inline_store.words[1], 0x11223344u);
  EXPECT_EQ(inline_store.words[2], 0x00883344u) << "the half and the byte";
  EXPECT_EQ(word((kData & PSX_RAM_MASK) + 0x20), 0x55667788u);
}

// A block that opens after a scratchpad read (latency 0) stores in its
// load's shadow, and goes on with its record past the store either way:
// plain, or through the call, which writes the record back and hands the
// batch back. Both leave the same load state and cycles, in every mode.
TEST_F(KitStoreTest, AStoreInALoadsShadowLeavesTheSameStatePlainOrThroughItsCall) {
  constexpr u32 kFn = 0x80130F08u;
  seed();
  call(kFn, {kData, kData + 0x20, kScratch});
  const After inline_store = run(kFn, {kData, kData + 0x20, kScratch}, false);
  const After called = run(kFn, {kData, kData + 0x20, kScratch}, true);
  EXPECT_TRUE(inline_store == called) << "cycles " << inline_store.cycles << " against " << called.cycles
                                      << ", entry 32 " << (int)inline_store.load_stall[32] << " against "
                                      << (int)called.load_stall[32];
  EXPECT_EQ(word((kData & PSX_RAM_MASK) + 0x20), 0x11223344u);
  for (bool through_call : {false, true})
    in_all_modes([&](psx_test::RunMode mode) {
      set_accessors(through_call);
      seed();
      EXPECT_EQ(call(kFn, {kData, kData + 0x24, kScratch}), 0x11223344u + word(kScratch)) << psx_test::run_mode_name(mode);
      EXPECT_EQ(word((kData & PSX_RAM_MASK) + 0x24), 0x11223344u) << psx_test::run_mode_name(mode);
      set_accessors(false);
    });
}

TEST_F(KitStoreTest, AStoreIntoIntactCodeForgetsItInEveryModeAndOneBesideItDoesNot) {
  in_all_modes([&](psx_test::RunMode) {
    seed();
    put_word(kSlot & PSX_RAM_MASK, 0);
    ASSERT_EQ(dirty_ram_text_native_ok_ranges(kCode, 1), 1);
    const u64 gen = g_text_guard_gen;
    call(0x80130E00u, {kData, kBeside});
    EXPECT_EQ(g_text_guard_gen, gen) << "a store next to the code";
    EXPECT_EQ(dirty_ram_text_native_ok_ranges(kCode, 1), 1);
    call(0x80130E00u, {kData, kSlot});
    EXPECT_EQ(dirty_ram_text_native_ok_ranges(kCode, 1), 0) << "the changed code must not run natively";
    put_word(kSlot & PSX_RAM_MASK, 0);
    put_word(kBeside & PSX_RAM_MASK, 0);
  });
}

// Whatever watches a chunk sees a store of a block on its record there: a
// recorder's accessors, an overlay's watch page, the store diagnostics. Each
// second run has its lines held, so its blocks are on their records.
TEST_F(KitStoreTest, AStoreOnTheRecordReachesWhatWatchesItsChunk) {
  const u32 page = kData & PSX_RAM_MASK & ~0xFFFu;
  const struct {
    const char *what;
    std::function<void()> arm, disarm;
    std::function<u32()> seen;
  } cases[] = {
      {"the accessors", [&] { set_accessors(true); }, [&] { set_accessors(false); }, [] { return s_forwarded; }},
      {"an overlay's watch page", [&] { overlay_watch_set_range(page, 0x1000u); },
       [&] { overlay_watch_clear_range(page, 0x1000u); }, [&] { return overlay_watch_pagegen_sum(page, 0x1000u); }},
      {"the parity trace", [] { parity_trace_arm(1); }, [] { parity_trace_arm(0); },
       [] { return (u32)g_dirty_ram_noted_stores; }},
  };
  for (const auto &c : cases) {
    seed();
    call(0x80130E00u, {kData, kData + 0x20});
    ASSERT_EQ(g_psx_store_gate[(kData & PSX_RAM_MASK) >> PSX_STORE_GATE_SHIFT], 0) << "nothing watches the data yet";
    c.arm();
    const u32 before = c.seen();
    call(0x80130E00u, {kData, kData + 0x20});
    const u32 seen = c.seen() - before;
    c.disarm();
    EXPECT_GE(seen, 4u) << c.what;
    EXPECT_EQ(word((kData & PSX_RAM_MASK) + 0x20), 0x55667788u) << c.what;
  }
}

// The isolated cache drops the store of the block after the one that
// isolated it, into RAM or the scratchpad, on its record or not, as the
// interpreter does.
TEST_F(KitStoreTest, AStoreWhileTheCacheIsIsolatedIsDroppedInEveryMode) {
  memory_set_sr_ptr(&cpu.cop0[12]);
  const u32 sr = cpu.cop0[12] & ~0x10000u;
  for (const u32 at : {kData + 0x30, kScratch + 0x20}) {
    SCOPED_TRACE(at);
    in_all_modes([&](psx_test::RunMode mode) {
      put_word(at, 0x0BADF00Du);
      call(0x80130F30u, {at, 0x12345678u, sr | 0x10000u, sr});
      EXPECT_EQ(word(at), 0x0BADF00Du) << psx_test::run_mode_name(mode);
    });
    call(0x80130F30u, {at, 0x12345678u, sr, sr});
    EXPECT_EQ(word(at), 0x12345678u) << "not isolated";
  }
  memory_set_sr_ptr(nullptr);
}

// Stores of each width into the scratchpad or RAM land as the
// interpreter's and read back in every mode, with the bus's accessors (on
// the record, the stores' calls answer those they do not inline) or
// through others.
TEST_F(KitStoreTest, StoresOfEachWidthLandAndReadBackInEveryMode) {
  for (const u32 at : {kScratch, kRamStores})
    for (bool through_call : {false, true})
      in_all_modes([&](psx_test::RunMode mode) {
        SCOPED_TRACE(at);
        set_accessors(through_call);
        seed();
        EXPECT_EQ(call(kScratchStores, {at, kData, kStored}), kScratchSum) << psx_test::run_mode_name(mode);
        expect_stored(psx_test::run_mode_name(mode), at);
        set_accessors(false);
      });
}

// On the record, the block after a read of the scratchpad (or RAM) stores
// there (the first in a RAM load's shadow) and reads back: answered by the
// stores' calls or taken by the accessors, the same cycles and load state.
TEST_F(KitStoreTest, StoresOnTheRecordLeaveTheSameStatePlainOrThroughTheAccessors) {
  for (const u32 at : {kScratch, kRamStores}) {
    SCOPED_TRACE(at);
    seed();
    call(kScratchStores, {at, kData, kStored});
    const After plain = run(kScratchStores, {at, kData, kStored}, false);
    const After through = run(kScratchStores, {at, kData, kStored}, true);
    EXPECT_TRUE(plain == through) << "cycles " << plain.cycles << " against " << through.cycles << ", entry 32 "
                                  << (int)plain.load_stall[32] << " against " << (int)through.load_stall[32];
    for (u32 i = 0; i < 4; ++i) EXPECT_EQ(plain.stored[i], kScratchAfter[i]) << i;
  }
}

u32 s_flushes = 0;
void count_flush() { ++s_flushes; }
u32 scratch_stores_traced() {
  u32 n = 0;
  for (u32 i = 0; i < g_ls_trace.n; ++i) {
    const LsEntry &e = g_ls_trace.entries[i];
    n += e.write && (e.addr >> 10) == (kScratch >> 10);
  }
  return n;
}

// Whatever watches stores sees each of the five into the scratchpad, on the
// record or not: other accessors, an overlay's pending cycles, the lockstep
// recorder. The second run of each has its lines held.
TEST_F(KitStoreTest, ScratchpadStoresReachWhatWatchesStores) {
  const struct {
    const char *what;
    std::function<void()> arm, disarm;
    std::function<u32()> seen;
  } cases[] = {
      {"the accessors", [&] { set_accessors(true); }, [&] { set_accessors(false); }, [] { return s_forwarded; }},
      {"an overlay's pending cycles", [] { overlay_loader_set_flush_hook(count_flush); },
       [] { overlay_loader_set_flush_hook(nullptr); }, [] { return s_flushes; }},
      {"the lockstep recorder", [] { ls_trace_clear(), psx_ls_mode_set(1); }, [] { psx_ls_mode_set(0); },
       scratch_stores_traced},
  };
  for (const auto &c : cases) {
    seed();
    call(kScratchStores, {kScratch, kData, kStored});
    c.arm();
    const u32 before = c.seen();
    EXPECT_EQ(call(kScratchStores, {kScratch, kData, kStored}), kScratchSum) << c.what;
    const u32 seen = c.seen() - before;
    c.disarm();
    EXPECT_EQ(seen, 5u) << c.what;
    expect_stored(c.what);
  }
}

// The mod windows never reach the scratchpad: with one allocated, its
// stores land there in every mode and the window keeps its bytes.
TEST_F(KitStoreTest, ScratchpadStoresLandThereWithAModWindowAllocated) {
  static const u32 window = psx_mod_memory_alloc(0x20, 4);
  ASSERT_NE(window, 0u);
  in_all_modes([&](psx_test::RunMode mode) {
    seed();
    EXPECT_EQ(call(kScratchStores, {kScratch, kData, kStored}), kScratchSum) << psx_test::run_mode_name(mode);
    expect_stored(psx_test::run_mode_name(mode));
    for (u32 i = 0; i < 0x20u; i += 4) EXPECT_EQ(psx_read_word(window + i), 0u) << i;
  });
}

} // namespace
