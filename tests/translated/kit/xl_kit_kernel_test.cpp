// The kit's rules for kernel code running from RAM, on fixture functions in
// the kernel's data area (no real routine will ever have their names): line
// fetches at the ROM copy's lines, the hand-over to the next entry in ROM
// form, an entry in a delay slot, and a load whose delay slot writes its
// register.
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/dispatch/dispatch.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "translated/kit/xl_sink.h"
#include "tests/support/guest_harness.h"

#include <algorithm>

#include "translated/kit/xl_kit.h"

void xl_file_kit_kernel(XlSink &s);

// Eight instructions from 0x4A00: fetched at the block, at 0x4A0C (a hit)
// and at 0x4A1C, where the ROM copy's next line starts.
XL_BIOS_FN(00004A00, 8)
XL_BLOCK(00004A00)
  LI(00004A00, v0, 1);
  LI(00004A04, v0, 2);
  LI(00004A08, v0, 3);
  LI(00004A0C, v0, 4);
  LI(00004A10, v0, 5);
  LI(00004A14, v0, 6);
  JR(00004A18, ra, NOP(00004A1C));
XL_END

// v0 := a0 + 1, then on into the next entry, which adds 2 and returns.
XL_BIOS_FN(00004A20, 1)
XL_BLOCK(00004A20)
  ADDIU(00004A20, v0, a0, 1);
  XL_FALLS_INTO(00004A24);
XL_END
XL_BIOS_FN(00004A24, 3)
XL_BLOCK(00004A24)
  ADDIU(00004A24, v0, v0, 2);
  JR(00004A28, ra, NOP(00004A2C));
XL_END

// v0 := 1 in the delay slot of a jump to the return at 0x4A40; the slot is
// the entry of the next function, which adds 1 and 2 before that return.
XL_BIOS_FN(00004A30, 3)
XL_BLOCK(00004A30)
  LI(00004A30, v0, 0);
  J(00004A34, 00004A40, ADDIU(00004A38, v0, v0, 1));
XL_END
XL_BIOS_FN(00004A38, 1, (BFC22A10, 1), (BFC22A14, 2))
XL_BLOCK(00004A38)
  ADDIU(00004A38, v0, v0, 1);
XL_BLOCK(00004A3C)
  ADDIU(00004A3C, v0, v0, 2);
XL_BLOCK(00004A40)
  JR(00004A40, ra, NOP(00004A44));
XL_END

// lw v0, 0(a0) with li v0, 7 in its delay slot: the load happens, 7 stays.
XL_BIOS_FN(00004A50, 4)
XL_BLOCK(00004A50)
  LW_LOST(00004A50, v0, 0, a0, LI(00004A54, v0, 7));
  JR(00004A58, ra, NOP(00004A5C));
XL_END

namespace {

using psx_test::RunMode;

class KitKernelTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    static XlSink s;
    if (s.bios.empty()) {
      xl_file_kit_kernel(s);
      std::sort(s.bios.begin(), s.bios.end(), [](auto &a, auto &b) { return a.key < b.key; });
    }
    set_bios_rows(s.bios.data(), (u32)s.bios.size());
    // RAM and ROM are both clear, so every body compares equal.
    static const PsxBiosKernelBody bodies[] = {
        {0x4A00u, 0x4A00u, 0x4A20u}, {0x4A20u, 0x4A20u, 0x4A24u}, {0x4A24u, 0x4A24u, 0x4A30u},
        {0x4A30u, 0x4A30u, 0x4A38u}, {0x4A38u, 0x4A38u, 0x4A48u}, {0x4A3Cu, 0x4A38u, 0x4A48u},
        {0x4A40u, 0x4A38u, 0x4A48u}, {0x4A50u, 0x4A50u, 0x4A60u}};
    use_kernel_bodies(bodies, 8);
  }
};

TEST_F(KitKernelTest, KernelCodeFetchesItsLinesWhereTheRomCopyStartsThem) {
  psx_icache_reset();
  cpu.gpr[31] = psx_test::kSentinelRa;
  const u64 mark = psx_get_cycle_count();
  ReduZERE_func_00004A00(&cpu);
  // A fill from word 0 at the block (7), a hit at 0x4A0C, a fill of the
  // last word alone at 0x4A1C (4); eight steps.
  EXPECT_EQ(since(mark), 7u + 4 + 8);
  EXPECT_EQ(g_psx_icache_tv[0xA1Cu >> 2], 0x4A1Cu) << "the word at 0x4A1C is cached";
  EXPECT_NE(g_psx_icache_tv[0xA10u >> 2], 0x4A10u) << "no fetch at 0x4A10, the RAM line's start";
}

TEST_F(KitKernelTest, AnEntryRunIntoHandsOverThroughTheDispatcherInRomForm) {
  in_all_modes([&](RunMode) { EXPECT_EQ(call(0x4A20u, {10}), 13u); });
  cpu.gpr[4] = 10;
  cpu.gpr[31] = psx_test::kSentinelRa;
  const s32 defer = g_psx_cyc_bb_defer;
  ReduZERE_func_00004A20(&cpu);
  EXPECT_EQ(cpu.pc, 0xBFC229F8u) << "the next entry's ROM copy";
  EXPECT_EQ(cpu.gpr[2], 11u) << "the next entry has not run";
  EXPECT_EQ(g_psx_cyc_bb_defer, defer);
}

TEST_F(KitKernelTest, AnEntryRunIntoWhoseBytesChangedRunsTheGuestWordsFromRam) {
  cpu.write_word(0x4A24u, 0x24420005u); // addiu v0, v0, 5
  cpu.write_word(0x4A28u, 0x03E00008u); // jr ra
  allow_ram_code(0x4A24u, 0x4A30u);
  EXPECT_EQ(psx_kernel_bless_dispatchable(0x4A24u), 0);
  EXPECT_EQ(call(0x4A20u, {10}), 16u);
}

TEST_F(KitKernelTest, AnEntryInADelaySlotRunsItAsAnOrdinaryInstruction) {
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(0x4A30u), 1u) << "the jump's road: its slot, then the return";
    cpu.gpr[2] = 10;
    EXPECT_EQ(call(0x4A38u), 13u) << "the entry's road: on through 0x4A3C";
  });
}

TEST_F(KitKernelTest, ALoadWhoseDelaySlotWritesItsRegisterKeepsTheSlotsValue) {
  put_word(0x1000u, 0x600DF00Du);
  record_loads_and_gte();
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(0x4A50u, {0x80001000u}), 7u);
    ASSERT_EQ(loads().size(), 1u);
    EXPECT_EQ(loads()[0].address, 0x80001000u) << "the access still happens";
  });
}

} // namespace

XL_FILE_END(kit_kernel)
