// The state digests: stable on an unchanged machine, the pc counted in the
// CPU part, the SIO parts refused when their ends do not add up, and the
// registers-only switch for SPU RAM.
#include <gmock/gmock.h>

#include <cstring>

#include "devices/spu/spu.h"
#include "savestate/digest/digest_parts.h"
#include "tests/savestate/machine_fixture.h"

namespace savestate_test {
namespace {

using StateDigests = MachineTest;

std::vector<std::string> differing(const Digests &a, const Digests &b) {
  std::vector<std::string> names;
  for (size_t i = 0; i < a.values.size(); ++i)
    if (a.values[i].second != b.values[i].second) names.push_back(a.values[i].first);
  return names;
}

TEST_F(StateDigests, OnlyThePcDifferingShowsInCpuCoreAndMaster) {
  const Digests first = all_digests(cpu);
  EXPECT_EQ(all_digests(cpu), first) << "an unchanged machine digests the same";
  CPUState other = cpu;
  other.pc += 4;
  EXPECT_EQ(differing(first, all_digests(other)), (std::vector<std::string>{"cpu", "core", "master"}));
  other = cpu;
  other.cop0[15] ^= 1; // PRId: not one of the COP0 registers digested
  EXPECT_TRUE(differing(first, all_digests(other)).empty());

  CoreDigestParts none;
  std::memset(&none, 0xAB, sizeof none);
  netplay_core_digest_parts(nullptr, &none);
  EXPECT_EQ(none.cpu | none.clk | none.tim | none.ram | none.dirty | none.core, 0u);
  EXPECT_EQ(netplay_master_digest(nullptr), 0u);
}

TEST(SioDigestSplit, PartEndsThatDoNotAddUpGiveFiveZeros) {
  const u8 section[40] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  SioDigestParts out;
  const u32 good[5] = {10, 20, 30, 35, 40};
  netplay_sio_split(section, 40, good, &out);
  EXPECT_NE(out.regs, 0u);
  EXPECT_NE(out.tail, 0u);
  const u32 bad[][5] = {{10, 20, 30, 35, 39}, {10, 9, 30, 35, 40}, {10, 20, 30, 41, 40}};
  for (const auto &ends : bad) {
    netplay_sio_split(section, 40, ends, &out);
    EXPECT_EQ(out.regs | out.pads | out.cards | out.protocol | out.tail, 0u) << ends[1] << " " << ends[3];
  }
}

// Whether the SPU and aux digests notice a change of SPU RAM.
bool spu_ram_counts() {
  const u32 spu = netplay_spu_digest(), aux = netplay_aux_digest();
  spu_get_ram_ptr()[4096] ^= 0x5A;
  const bool counts = netplay_spu_digest() != spu && netplay_aux_digest() != aux;
  spu_get_ram_ptr()[4096] ^= 0x5A;
  return counts;
}

TEST_F(StateDigests, RegistersOnlyTakesExactlyOne) {
  expect_in_fresh_process("PSX_RB_SPU_DIG_REGS_ONLY", "1", [] {
    const std::string err = stderr_of([] { netplay_spu_digest(); });
    return !spu_ram_counts() && err.find("vantrelix: rb SPU digest REGS-ONLY") == 0;
  });
  for (const char *v : {"1x", "true", "0"})
    expect_in_fresh_process("PSX_RB_SPU_DIG_REGS_ONLY", v, [] { return spu_ram_counts(); });
}

} // namespace
} // namespace savestate_test
