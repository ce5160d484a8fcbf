// The instruction-cache flush in every run mode, the guest code of
// icache_flush.s interpreted included, and the reset path running into it
// and into the SPU silence.
#include "core/bus/bus.h"
#include "tests/support/guest_harness.h"

#include <set>
#include <vector>

namespace {

using psx_test::Access;
using psx_test::RunMode;

constexpr u32 kFlush = 0xBFC057F0u;
constexpr u32 kCacheControl = 0xFFFE0130u;

class IcacheFlushTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("icache_flush.s"), kFlush);
    memory_set_sr_ptr(&cpu.cop0[12]); // the bus isolates the cache as the machine's SR says
    // Each word carries its own address, so a store that reaches RAM instead of the isolated cache
    // shows, and shows where.
    for (u32 a = 0; a < 0x1000u; a += 4) put_word(a, 0xC0DE0000u | a);
    record_stores();
  }
};

TEST_F(IcacheFlushTest, EveryLineIsStoredWithTheCacheIsolatedAndRamStaysAsItWas) {
  // None of the three values has bit 16 set, the R3000's isolate-cache bit. The routine must set
  // it itself and then put back exactly the value it found.
  for (u32 sr : {0x00000401u, 0x00000400u, 0x40000404u}) {
    SCOPED_TRACE(sr);
    cpu.cop0[12] = sr;
    // Differs from both values the routine stores, so the 0x0001E988 read back below can only come
    // from the routine.
    psx_write_word(kCacheControl, 0x12345678u);
    in_all_modes([&](RunMode) {
      // Each register checked holds 0xA000 plus its number, which lets one expression check a0 to
      // a3 further down.
      cpu.gpr[2] = 0xA002u;
      EXPECT_EQ(call(kFlush, {0xA004u, 0xA005u, 0xA006u, 0xA007u}), 0xA002u) << "v0 and a0-a3 stay";
      EXPECT_EQ(cpu.cop0[12], sr) << "SR as on entry";
      EXPECT_EQ(psx_read_word(kCacheControl), 0x0001E988u);
      for (u32 r = 4; r < 8; ++r) EXPECT_EQ(cpu.gpr[r], 0xA000u + r) << "register " << r;
      for (u32 a = 0; a < 0x1000u; a += 4) ASSERT_EQ(word(a), 0xC0DE0000u | a) << std::hex << a;

      std::vector<Access> control;
      std::set<u32> lines;
      for (const Access &s : stores()) {
        if (s.address == kCacheControl) control.push_back(s);
        if (s.address < 0x1000u) {
          EXPECT_EQ(s.value, 0u);
          lines.insert(s.address);
        }
      }
      // The fields are width, address, value and the pc of the storing instruction. Comparing the
      // whole vector also fixes the order and rules out a third store to the register.
      EXPECT_EQ(control, (std::vector<Access>{{4, kCacheControl, 0x0001E90Cu, 0xBFC05804u},
                                              {4, kCacheControl, 0x0001E988u, 0xBFC05848u}}));
      EXPECT_EQ(lines.size(), 256u) << "one store into each 16-byte line";
      EXPECT_EQ(*lines.rbegin(), 0xFF0u);
      for (u32 a : lines) EXPECT_EQ(a & 15u, 0u) << std::hex << a;
    });
  }
}

// The reset path's calls of the flush and of the SPU silence reach the real
// routines, the reset listings beside the boot tests interpreted too.
class ResetIntoServicesTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("../boot/boot_low.s"), 0xBFC00084u);
    load_listing(PSX_LISTING("icache_flush.s"), kFlush);
    load_listing(PSX_LISTING("../bootconfig/boot_helpers.s"), 0xBFC0699Cu);
    memory_set_sr_ptr(&cpu.cop0[12]);
    record_stores();
  }
};

TEST_F(ResetIntoServicesTest, TheBootMainFlushesTheCacheBeforeTheKernelCopy) {
  // Execution ends on reaching this address, so the init sequence itself does not run. The stop is
  // reported as a physical address: 0xBFC0912C becomes 0x1FC0912C.
  stop_at(0xBFC0912Cu);
  in_all_modes([&](RunMode) {
    enter(0xBFC001ACu);
    EXPECT_EQ(stopped_at(), 0x1FC0912Cu) << "on to the init sequence";
    EXPECT_EQ(psx_read_word(kCacheControl), 0x0001E988u);
    u32 flushed = 0;
    // The pc range picks out the flush's own stores, so other stores of the reset path into low
    // RAM do not count. Each match adds 1 and repeats are counted too, unlike in the set above.
    for (const Access &s : stores()) flushed += s.address < 0x1000u && s.pc >= kFlush && s.pc < 0xBFC05858u;
    EXPECT_EQ(flushed, 256u);
  });
}

TEST_F(ResetIntoServicesTest, TheMainRoutineSilencesTheSpuHighestRegisterFirst) {
  for (u32 r = 0x1F801D80u; r < 0x1F801D88u; r += 2) psx_write_half(r, 0x3FFF);
  stop_at(0xBFC0742Cu);
  cpu.gpr[29] = 0x801FFF00u;
  in_all_modes([&](RunMode) {
    enter(0xBFC00144u);
    EXPECT_EQ(stopped_at(), 0x1FC0742Cu);
    std::vector<Access> spu;
    // The mask drops the segment bits. The subtraction is unsigned, so an address below 0x1F801C00
    // wraps to a huge number and fails the one comparison; 0x1F801D86 gives 0x186 and is kept.
    for (const Access &s : mmio_stores())
      if ((s.address & 0x1FFFFFFFu) - 0x1F801C00u < 0x200u) spu.push_back(s);
    // Four halfword stores of 0 from consecutive instructions, the address falling by 2 while the
    // pc rises by 4.
    EXPECT_EQ(spu, (std::vector<Access>{{2, 0x1F801D86u, 0, 0xBFC069F8u},
                                        {2, 0x1F801D84u, 0, 0xBFC069FCu},
                                        {2, 0x1F801D82u, 0, 0xBFC06A00u},
                                        {2, 0x1F801D80u, 0, 0xBFC06A04u}}));
    EXPECT_EQ(stop_regs().gpr[2], 0x1F800000u);
  });
}

} // namespace
