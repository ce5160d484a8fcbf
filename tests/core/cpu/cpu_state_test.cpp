/*
 * Checks what a reset leaves in CPUState and how the registers pass through the saved section. The
 * section is a fixed 524-byte little-endian layout that holds registers but neither bus hooks nor
 * latency state. Loading is all or nothing: a wrong length or a null buffer returns 0.
 */
#include "core/bus/bus.h"
#include "core/gte/gte.h"
#include "core/cpu/cpu.h"
#include "core/bus/cpu_record.h"
#include "core/cpu/cycles.h"
#include "core/cpu/le.h"
#include "tests/core/core_fixture.h"

#include <cstring>
#include <vector>

namespace core_test {
namespace {

using CpuState = CoreTest;

TEST_F(CpuState, ResetPointsAtTheBootVector) {
  // Filling the struct with junk first exposes any byte the reset fails to set.
  std::memset(&cpu, 0xAB, sizeof cpu);
  g_psx_icache_tv[7] = 0x80000018;
  psx_cpu_reset(&cpu);
  EXPECT_EQ(cpu.pc, 0xBFC00000u);
  EXPECT_EQ(cpu.cop0[12], 0x00400000u);
  EXPECT_EQ(cpu.pending_load_reg, PSX_LOAD_REG_NONE);
  EXPECT_EQ(cpu.read_word, &psx_read_word);
  EXPECT_EQ(cpu.write_word, &psx_write_word);
  EXPECT_EQ(cpu.read_half, &psx_read_half);
  EXPECT_EQ(cpu.write_half, &psx_write_half);
  EXPECT_EQ(cpu.read_byte, &psx_read_byte);
  EXPECT_EQ(cpu.write_byte, &psx_write_byte);
  EXPECT_EQ(g_psx_icache_tv[7], 1u);

  CPUState expect{};
  expect.pc = cpu.pc;
  expect.cop0[12] = cpu.cop0[12];
  expect.pending_load_reg = PSX_LOAD_REG_NONE;
  // Copies six pointers starting at read_word, which relies on the hooks lying next to each other
  // in CPUState.
  std::memcpy(&expect.read_word, &cpu.read_word, 6 * sizeof(void *));
  EXPECT_EQ(std::memcmp(&expect, &cpu, sizeof cpu), 0) << "everything else is zero";
}

TEST_F(CpuState, SectionHoldsTheRegistersAtTheirFileOffsets) {
  for (u32 i = 0; i < 32; ++i) {
    cpu.gpr[i] = 0x01000000 + i;
    cpu.cop0[i] = 0x02000000 + i;
    cpu.gte_data[i] = 0x03000000 + i;
    cpu.gte_ctrl[i] = 0x04000000 + i;
  }
  // A load canonicalises the GTE words, so start from canonical ones.
  gte_canonicalize_cpu_state(&cpu);
  cpu.pc = 0x80012345;
  cpu.hi = 0xAAAA0001;
  cpu.lo = 0xBBBB0002;
  cpu.muldiv_ready_cycle = 99;
  cpu.load_stall[3] = 4;

  std::vector<u8> bytes(PSX_CPU_SECTION_BYTES);
  psx_cpu_section_save(&cpu, bytes.data());
  // The offsets follow from 4-byte words: 32 gprs end at 128, then pc, hi and lo, cop0 at 140, GTE
  // data at 268 and GTE control at 396, ending at 524.
  auto word_at = [&](size_t off) { return psx_le_get32(bytes.data() + off); };
  EXPECT_EQ(word_at(4 * 31), 0x0100001Fu);
  EXPECT_EQ(word_at(128), 0x80012345u);
  EXPECT_EQ(word_at(132), 0xAAAA0001u);
  EXPECT_EQ(word_at(136), 0xBBBB0002u);
  EXPECT_EQ(word_at(140 + 4 * 12), 0x0200000Cu);
  EXPECT_EQ(word_at(268), 0x03000000u);
  EXPECT_EQ(word_at(396 + 4 * 31), 0x0400001Fu);
  EXPECT_EQ(bytes[128], 0x45) << "little-endian";

  CPUState back;
  psx_cpu_reset(&back);
  ASSERT_EQ(psx_cpu_section_load(&back, bytes.data(), bytes.size()), 1);
  // Comparing the raw struct also requires the registers to lead CPUState in section order.
  EXPECT_EQ(std::memcmp(&back, &cpu, PSX_CPU_SECTION_BYTES), 0);
  EXPECT_EQ(back.read_word, &psx_read_word) << "hooks are not part of the section";
  EXPECT_EQ(back.muldiv_ready_cycle, 0u);
  EXPECT_EQ(back.load_stall[3], 0);
}

TEST_F(CpuState, SectionOfAnyOtherLengthIsRefused) {
  std::vector<u8> bytes(PSX_CPU_SECTION_BYTES + 1, 0xEE);
  // One byte short and one byte long are both refused, and pc keeps its reset value.
  for (size_t len : {size_t{0}, size_t{523}, size_t{525}}) {
    EXPECT_EQ(psx_cpu_section_load(&cpu, bytes.data(), len), 0) << len;
    EXPECT_EQ(cpu.pc, 0xBFC00000u);
  }
  EXPECT_EQ(psx_cpu_section_load(&cpu, nullptr, PSX_CPU_SECTION_BYTES), 0);
}

} // namespace
} // namespace core_test
