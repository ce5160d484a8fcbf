// The executable header read, header load and load in every run mode, the
// guest code of exec_load.s (and of the cache flush) interpreted included,
// against a file served through fake file calls.
#include "core/bus/bus.h"
#include "translated/bios/exec/guest_bios_exec.h"
#include "tests/translated/bios/exec/loader_fixture.h"

#include <cstring>

namespace {

using psx_test::RunMode;

// exec_load.s is loaded at kHeaderRead and holds the first three routines. The copy routine is not
// loaded but stubbed, so its arguments can be checked.
constexpr u32 kHeaderRead = 0xBFC06324u, kHeaderLoad = 0xBFC0637Cu, kLoad = 0xBFC063E4u, kCopy = 0xBFC085D8u;
// The name lies 0x100 past the block, clear of the 64 bytes that fill() overwrites.
constexpr u32 kInfo = 0x80100000u, kText = 0x80120000u, kName = 0x80100100u;

class ExecLoadTest : public psx_test::LoaderHarness {
 protected:
  void SetUp() override {
    LoaderHarness::SetUp();
    load_listing(PSX_LISTING("exec_load.s"), kHeaderRead);
    load_listing(PSX_LISTING("../system/icache_flush.s"), 0xBFC057F0u);
    // The cache flush works through the status register, so the bus is given the register of this
    // CPU.
    memory_set_sr_ptr(&cpu.cop0[12]);
    // The byte copy, as the C library does it.
    stub(kCopy, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &c) {
      // The stub has to move the bytes for real, because the tests read the block afterwards. a0
      // is the destination, a1 the source and a2 the count.
      for (u32 i = 0; i < c.gpr[6]; ++i) m.write_byte(c.gpr[4] + i, m.read_byte(c.gpr[5] + i));
    });
    const char name[] = "cdrom:\\PSX.EXE;1";
    // The mask turns the guest address into an offset in the 2 MB of RAM, here 0x100100. sizeof
    // counts the terminating zero, so the guest string ends properly.
    std::memcpy(memory_get_ram_ptr() + (kName & 0x1FFFFFu), name, sizeof name);
    // The text address and the size 0x100 in this header are what the load must use for its second
    // read.
    file_ = psx_test::executable({0x80120010u, 0x80190000u, kText, 0x100u}, 0x100);
  }
  // The block and the text area, every word different, before each case.
  void fill() {
    for (u32 a = kInfo; a < kInfo + 64; a += 4) put_word(a, 0x1F000000u | a);
    for (u32 a = kText; a < kText + 0x200; a += 4) put_word(a, 0x7E000000u | a);
  }
  // The block equals the header's bytes 16-75.
  void expect_info_from_header() {
    for (u32 i = 0; i < 60; ++i) EXPECT_EQ(cpu.read_byte(kInfo + i), file_[16 + i]) << i;
  }
  u32 flushes() {
    u32 n = 0;
    // A flush is recognised by this one store to the cache control register. The load test turns
    // store recording on for it.
    for (const psx_test::Access &s : stores()) n += s.address == 0xFFFE0130u && s.value == 0x0001E988u;
    return n;
  }
};

TEST_F(ExecLoadTest, TheHeaderReadTakesBytesSixteenToSeventyFiveOfAFullHeader) {
  struct Case {
    s32 read, v0;
  };
  // 2047 is the edge: one byte less than a full header is already a failure, as are an empty read
  // and an error.
  for (const Case c : {Case{2048, 1}, Case{2047, 0}, Case{0, 0}, Case{-5, 0}}) {
    SCOPED_TRACE(c.read);
    fill();
    reads_ = {c.read};
    in_all_modes([&](RunMode) {
      new_run();
      EXPECT_EQ(call(kHeaderRead, {kDescriptor, kInfo}), (u32)c.v0);
      const auto &read = kernel_calls(0xB0, 0x34);
      ASSERT_EQ(read.size(), 1u);
      EXPECT_EQ(read[0].gpr[4], kDescriptor);
      EXPECT_EQ(read[0].gpr[5], bios_exec_header_buffer);
      EXPECT_EQ(read[0].gpr[6], 2048u);
      if (c.v0) {
        expect_info_from_header();
        EXPECT_EQ(stub_calls(kCopy)[0].gpr[5], bios_exec_header_info);
      } else {
        // A failed read must leave the caller's block as it was, so the copy may only come after
        // the length check.
        for (u32 a = kInfo; a < kInfo + 64; a += 4) EXPECT_EQ(word(a), 0x1F000000u | a) << "untouched";
        EXPECT_TRUE(stub_calls(kCopy).empty());
      }
    });
  }
}

TEST_F(ExecLoadTest, TheHeaderLoadClosesWhatItOpened) {
  struct Case {
    const char *name;
    s32 open, read;
    u32 v0, closes;
  };
  // A short read fails the load but still needs its close, as the file was opened. After a failed
  // open there is no descriptor to close.
  for (const Case c : {Case{"loaded", 3, 2048, 1, 1}, Case{"short", 3, 100, 0, 1}, Case{"not opened", -2, 2048, 0, 0}}) {
    SCOPED_TRACE(c.name);
    open_result_ = c.open;
    reads_ = {c.read};
    in_all_modes([&](RunMode) {
      new_run();
      EXPECT_EQ(call(kHeaderLoad, {kName, kInfo}), c.v0);
      EXPECT_EQ(opened_, (std::vector<std::string>{"cdrom:\\PSX.EXE;1"}));
      EXPECT_EQ(kernel_calls(0xB0, 0x32)[0].gpr[5], 1u) << "open for reading";
      EXPECT_EQ(kernel_calls(0xB0, 0x36).size(), c.closes);
      if (c.closes) { EXPECT_EQ(kernel_calls(0xB0, 0x36)[0].gpr[4], kDescriptor); }
    });
  }
}

TEST_F(ExecLoadTest, TheLoadReadsTheBodyFromOffset2048AndFlushes) {
  struct Case {
    const char *name;
    s32 open;
    std::vector<s32> reads;
    u32 v0, body_bytes, closes, flushes;
  };
  // Only a negative result fails the body read; 0x80 bytes of 0x100 still answer 1. The flush
  // follows the body read even when that failed, but is skipped when the header was refused.
  const Case cases[] = {
      {"loaded", 3, {2048}, 1, 0x100, 1, 1},
      {"a short body still loads", 3, {2048, 0x80}, 1, 0x80, 1, 1},
      {"a failed body read", 3, {2048, -1}, 0, 0, 1, 1},
      {"a short header", 3, {2000}, 0, 0, 1, 0},
      {"not opened", -1, {}, 0, 0, 0, 0},
  };
  record_stores();
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    fill();
    open_result_ = c.open;
    reads_ = c.reads;
    in_all_modes([&](RunMode) {
      new_run();
      EXPECT_EQ(call(kLoad, {kName, kInfo}), c.v0);
      EXPECT_EQ(kernel_calls(0xB0, 0x36).size(), c.closes);
      EXPECT_EQ(flushes(), c.flushes);
      for (u32 i = 0; i < 0x100; ++i) {
        // Past the loaded bytes the fill must survive, taken apart in little-endian order. For i =
        // 0x82 the word at 0x80120080 is 0xFE120080, and shifting it by 16 gives 0x12.
        const u8 want = i < c.body_bytes ? file_[2048 + i] : (u8)((0x7E000000u | ((kText + i) & ~3u)) >> (8 * (i & 3)));
        ASSERT_EQ(cpu.read_byte(kText + i), want) << i;
      }
      // Index 0 is the header read and index 1 the body read. Only the cases that script a body
      // result look at it.
      if (c.reads.size() > 1) {
        const auto &read = kernel_calls(0xB0, 0x34);
        ASSERT_EQ(read.size(), 2u);
        EXPECT_EQ(read[1].gpr[5], kText) << "to the text address";
        EXPECT_EQ(read[1].gpr[6], 0x100u) << "its size";
      }
    });
  }
}

} // namespace
