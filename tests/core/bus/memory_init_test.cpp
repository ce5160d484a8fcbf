/*
 * Checks how the machine's memory starts: a BIOS image that is short, absent or no regular file
 * must end the process with code 1 and a message naming the path, while a good one is loaded into
 * a cleared machine. The failing starts run as death tests, since memory_init exits there instead
 * of returning. The remaining cases cover what a reset and the low scratch clear wipe.
 */
#include "core/bus/bus.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "tests/core/bus/bus_fixture.h"
#include "tests/support/test_env.h"

#include <string>

namespace core_test {
namespace {

using MemoryInit = BusTest;

// The shifted term sets neighbouring 512-byte blocks apart, as i * 7 alone repeats every 256
// bytes: byte 0 is 0 and byte 512 is 1. The whole pattern repeats after 128 KiB.
std::string bios_bytes(size_t n) {
  std::string b(n, '\0');
  for (size_t i = 0; i < n; ++i) b[i] = (char)(i * 7 + (i >> 9));
  return b;
}

TEST_F(MemoryInit, ShortBiosEndsTheStart) {
  psx_test::TempDir dir;
  auto path = dir / "short.bin";
  // One byte under 512 KiB, the nearest length that must be refused.
  psx_test::write_file(path, bios_bytes(524287));
  // The threadsafe style runs the test binary afresh for the child instead of going on from a bare
  // fork, which matters if other threads exist.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(memory_init(path.c_str()), ::testing::ExitedWithCode(1),
              "FATAL: BIOS file .*short\\.bin is 524287 bytes \\(expected 524288\\)");
}

TEST_F(MemoryInit, MissingBiosEndsTheStart) {
  psx_test::TempDir dir;
  auto path = dir / "absent.bin";
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(memory_init(path.c_str()), ::testing::ExitedWithCode(1),
              "FATAL: cannot open BIOS file: .*absent\\.bin");
}

// A pipe would hold the start for good and a device of zeros would boot as
// a BIOS of nothing: what stands in the image's place is named instead.
TEST_F(MemoryInit, NoFileInTheBiosPlaceEndsTheStartAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  for (const psx_test::NotAFile &n : psx_test::kNotAFile) {
    SCOPED_TRACE(n.what);
    psx_test::TempDir dir;
    const auto path = dir / "bios.bin";
    psx_test::make_not_a_file(path, n, "/dev/zero");
    // Wrapped in a lambda so that returns_within can bound the whole death test: a start that
    // blocks on opening or reading fails the case instead of hanging the run.
    const auto ends = [&] {
      EXPECT_EXIT(memory_init(path.c_str()), ::testing::ExitedWithCode(1),
                  "FATAL: BIOS file .*bios\\.bin is " + std::string(n.kind_text));
    };
    EXPECT_TRUE(psx_test::returns_within(10, ends, {path}));
  }
}

TEST_F(MemoryInit, LoadsTheFirst512KiBAndClearsTheMachine) {
  psx_test::TempDir dir;
  auto path = dir / "long.bin";
  // The 100 extra bytes must be ignored: the checksum and the last-word check below cover the
  // first PSX_BIOS_ROM_SIZE bytes.
  std::string bytes = bios_bytes(PSX_BIOS_ROM_SIZE + 100);
  psx_test::write_file(path, bytes);
  // RAM, scratchpad, I_MASK and I_STAT are made non-zero first, so the zeros checked below can
  // only come from memory_init.
  put_ram_word(0x1000, 0xFFFFFFFFu);
  memory_get_scratchpad_ptr()[5] = 1;
  psx_write_word(0x1F801074u, 0x7FFu);
  g_i_stat = 0x7FFu;

  memory_init(path.c_str());
  EXPECT_EQ(get_ram_word(0x1000), 0u);
  EXPECT_EQ(memory_get_scratchpad_ptr()[5], 0);
  EXPECT_EQ(g_i_mask, 0u);
  EXPECT_EQ(g_i_stat, 0u);
  // The expected checksum is the sum of the image's little-endian words, wrapping at 32 bits.
  u32 sum = 0;
  for (u32 i = 0; i < PSX_BIOS_ROM_SIZE; i += 4) sum += psx_le_get32((const u8 *)bytes.data() + i);
  EXPECT_EQ(memory_get_bios_checksum(), sum);
  // 0xBFC7FFFC is the ROM's last word: 0xBFC00000 + 0x80000 - 4.
  EXPECT_EQ(psx_read_word(0xBFC7FFFCu), psx_le_get32((const u8 *)bytes.data() + PSX_BIOS_ROM_SIZE - 4));
}

// A DMA that brought code in leaves its pages dirty until the next power-on,
// so a case that follows one in the same process starts clean.
TEST_F(MemoryInit, TheResetForgetsTheCodeDmaBroughtIn) {
  dirty_ram_mark_executable_range(0x40000u, 0x2000u);
  // Must hold before the reset, or the checks after it would pass without proving anything.
  // 0x41000 lies in the second half of the marked range.
  ASSERT_TRUE(dirty_ram_is_dirty(0x41000u));
  memory_reset();
  EXPECT_FALSE(dirty_ram_is_dirty(0x40000u));
  EXPECT_FALSE(dirty_ram_is_dirty(0x41000u));
}

TEST_F(MemoryInit, LowBootScratchIsClearedOnRequest) {
  // Fills five words so that both sides of the limit show: the word at 12 is cleared and the one
  // at 16 keeps its value.
  for (u32 off = 0; off < 20; off += 4) put_ram_word(off, 0x01010101u);
  memory_clear_low_boot_scratch();
  EXPECT_EQ(get_ram_word(12), 0u);
  EXPECT_EQ(get_ram_word(16), 0x01010101u);
}

} // namespace
} // namespace core_test
