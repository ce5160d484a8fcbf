// The system information query and its answers in every run mode, the
// guest code of system_info.s interpreted included, against ROM tables made
// with the image generator.
#include "translated/bios/exec/guest_bios_exec.h"
#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"

namespace {

using psx_test::RunMode;

constexpr u32 kQuery = 0xBFC06220u;
// The routines a table entry may point to. The tests recognise an entry by these addresses, so
// they must match the listing.
constexpr u32 kDate = 0xBFC06248u, kName = 0xBFC06254u, kRevision = 0xBFC06260u, kZero = 0xBFC06270u,
              kRam = 0xBFC06278u, k400 = 0xBFC06288u, k200 = 0xBFC06290u, kOne = 0xBFC06298u, kThree = 0xBFC062A0u;

// Every answer with the RAM word at 2 and the revision register 0x0002.
u32 answer(u32 routine) {
  switch (routine) {
  case kDate: return 0x20260101u;
  case kName: return bios_text_system_name;
  case kRevision: return 0x00000002u;
  // The RAM word counts megabytes and the answer is in kilobytes: 2 * 1024 = 2048.
  case kRam: return 2048u;
  case k400: return 0x400u;
  case k200: return 0x200u;
  case kOne: return 1u;
  case kThree: return 3u;
  // Covers kZero, and also any address that is not listed here. The shipped-table test therefore
  // checks its entries before it relies on this function.
  default: return 0u;
  }
}

class SystemInfoTest : public psx_test::GuestHarness {
 protected:
  // Expects the ROM made by `rom` to be active already. The expected answers are looked up in the
  // same builder, so they follow whatever table it holds.
  void run_table(const psx_test::RomImageBuilder &rom) {
    load_listing(PSX_LISTING("system_info.s"), kQuery);
    put_word(bios_ram_size_mb, 2);
    cpu.cop0[15] = 0x00000002u;
    for (u32 i = 0; i < BIOS_SYSTEM_INFO_ENTRIES; ++i) {
      const u32 routine = rom.rom_word(bios_system_info_table + 4 * i);
      in_all_modes([&](RunMode) {
        EXPECT_EQ(call(kQuery, {i}), answer(routine)) << "index " << i << std::hex << " through " << routine;
        // The index is scaled in place to a word offset, so index 3 comes back as 12.
        EXPECT_EQ(cpu.gpr[4], 4 * i) << "a0 is left times 4";
      });
    }
  }
};

TEST_F(SystemInfoTest, EachIndexAnswersThroughItsTableEntry) {
  // Each answer at a different index than the shipped table has it.
  static psx_test::RomImageBuilder rom = psx_test::RomImageBuilder::empty();
  // Fifteen entries, with each of the nine routines present at least once. A translation that
  // answered by index without reading the table would fail here.
  rom.words(bios_system_info_table, {kThree, kOne, k200, k400, kRam, kZero, kRevision, kName, kDate, kRam, kName,
                                     kDate, kOne, kRevision, kThree});
  activate(rom.install());
  run_table(rom);
}

TEST_F(SystemInfoTest, TheShippedTableAnswersEveryIndex) {
  static psx_test::RomImageBuilder rom = psx_test::RomImageBuilder::shipped();
  activate(rom.install());
  // Runs before the queries because answer() gives 0 for an unknown routine, which would blur the
  // cause of a failure. Here the index and the address are printed.
  for (u32 i = 0; i < BIOS_SYSTEM_INFO_ENTRIES; ++i) {
    const u32 routine = rom.rom_word(bios_system_info_table + 4 * i);
    EXPECT_TRUE(routine == kDate || routine == kName || routine == kRevision || routine == kZero || routine == kRam ||
                routine == k400 || routine == k200 || routine == kOne || routine == kThree)
        << "index " << i << std::hex << ": " << routine;
  }
  run_table(rom);
}

TEST_F(SystemInfoTest, IndexesFromFifteenOnAnswerZeroWithoutTheTable) {
  load_listing(PSX_LISTING("system_info.s"), kQuery);
  record_loads_and_gte();
  // 15 is the first index past the table. 0xFFFFFFFF is -1 if taken as signed, so a signed bound
  // check would let it through to the table.
  for (u32 i : {15u, 16u, 0xFFFFFFFFu}) {
    in_all_modes([&](RunMode mode) {
      // Nonzero beforehand, so the 0 must be set by the routine and cannot be left over.
      cpu.gpr[2] = 0x77u;
      EXPECT_EQ(call(kQuery, {i}), 0u) << i;
      if (mode != RunMode::interpreted) {
        // Unsigned subtraction again makes this one comparison a range check: an address below the
        // table wraps to a large number and passes as outside.
        for (const psx_test::Access &l : loads())
          EXPECT_FALSE(l.address - bios_system_info_table < 4 * BIOS_SYSTEM_INFO_ENTRIES) << std::hex << l.address;
      }
    });
  }
}

} // namespace
