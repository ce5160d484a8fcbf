// Stores on a block's record: one into RAM that is nothing but its bytes
// goes on with the record and costs what the call does; one into code the
// text guard holds intact still takes that verdict back.
#include "tests/support/guest_harness.h"
#include "tests/generated/kit/xl_fixture_rows.h"

#include "core/bus/bus.h"
#include "core/diag/diag.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"

#include <array>
#include <cstring>
#include <functional>

#include "generated/kit/xl_kit.h"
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

XL_FILE_END(store_fixture)

namespace {

constexpr u32 kData = 0x80001000u;
// The second routine's code, its delay slot, and a word of the same page
// outside any routine's chunk.
const u32 kCode[2] = {0x80130F00u, 8u};
constexpr u32 kSlot = 0x80130F04u, kBeside = 0x80130D00u;

// What a run leaves that timing decides.
struct After {
  u64 cycles;
  u8 load_stall[33];
  u32 pending_load_reg, pending_latency, last_load_reg, load_sink;
  u32 words[4];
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
          cpu.load_sink, {}};
  std::memcpy(a.load_stall, cpu.load_stall, sizeof a.load_stall);
  for (u32 i = 0; i < 4; ++i) a.words[i] = word((kData & PSX_RAM_MASK) + 4 * i);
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
  constexpr u32 kFn = 0x80130F08u, kScratch = 0x1F800000u;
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
// isolated it, on its record or not, as the interpreter does.
TEST_F(KitStoreTest, AStoreWhileTheCacheIsIsolatedIsDroppedInEveryMode) {
  memory_set_sr_ptr(&cpu.cop0[12]);
  const u32 sr = cpu.cop0[12] & ~0x10000u;
  in_all_modes([&](psx_test::RunMode mode) {
    put_word((kData & PSX_RAM_MASK) + 0x30, 0x0BADF00Du);
    call(0x80130F30u, {kData + 0x30, 0x12345678u, sr | 0x10000u, sr});
    EXPECT_EQ(word((kData & PSX_RAM_MASK) + 0x30), 0x0BADF00Du) << psx_test::run_mode_name(mode);
  });
  call(0x80130F30u, {kData + 0x30, 0x12345678u, sr, sr});
  EXPECT_EQ(word((kData & PSX_RAM_MASK) + 0x30), 0x12345678u) << "not isolated";
  memory_set_sr_ptr(nullptr);
}

} // namespace
