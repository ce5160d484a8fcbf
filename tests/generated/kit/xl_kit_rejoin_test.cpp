// Blocks that leave their record at their start or on the way take it up
// again as soon as the load state is the one the record follows: after a
// line fetch (in ROM code every fetch ends a load's overlap) or a store
// that finds it so. Each case runs against its listing in the interpreter,
// cold and warm, so every cycle of the shadows is compared.
#include "tests/support/guest_harness.h"

#include <algorithm>

#include "generated/kit/xl_kit.h"

void xl_file_rejoin_fixture(XlSink &s);

// The caller loads its callee's argument just before the call.
XL_GAME_FN(80130800, 5, (80130814, 3))
XL_BLOCK(80130800)
  ADDIU(80130800, sp, sp, -24);
  SW(80130804, ra, 16, sp);
  LW(80130808, a0, 0, a1);
  JAL(8013080C, 80130840, NOP(80130810));
XL_BLOCK(80130814)
  LW(80130814, ra, 16, sp);
  JR(80130818, ra, ADDIU(8013081C, sp, sp, 24));
XL_END

// The callee opens with the argument's overlap window still open: its
// first steps are free until it touches a0.
XL_GAME_FN(80130840, 8)
XL_BLOCK(80130840)
  ADDIU(80130840, sp, sp, -8);
  SW(80130844, s0, 0, sp);
  SW(80130848, s1, 4, sp);
  ADDU(8013084C, v0, a0, zero);
  LW(80130850, s1, 4, sp);
  LW(80130854, s0, 0, sp);
  JR(80130858, ra, ADDIU(8013085C, sp, sp, 8));
XL_END

// A root counter read through the bus leaves the record. Its overlap window
// is shorter than a RAM load's: the record takes over again only at the
// store that touches the count, not at the line fetch or the store before.
XL_GAME_FN(80130900, 11)
XL_BLOCK(80130900)
  LUI(80130900, t0, 0x1F80);
  LHU(80130904, t1, 0x1110, t0);
  SW(80130908, zero, 0, a0);
  NOP(8013090C);
  NOP(80130910);
  NOP(80130914);
  NOP(80130918);
  SW(8013091C, t1, 4, a0);
  ADDIU(80130920, v0, t1, 1);
  JR(80130924, ra, NOP(80130928));
XL_END

// ROM code: the branch's delay slot loads, the target opens with that load
// pending, and the blocks it runs into with the last load pending or its
// window open.
XL_BIOS_FN(1FC7E000, 4, (BFC7E010, 2), (BFC7E018, 4), (BFC7E028, 1), (BFC7E02C, 4))
XL_BLOCK(BFC7E000)
  LW(BFC7E000, v1, 0, a0);
  NOP(BFC7E004);
  BEQ(BFC7E008, v1, zero, BFC7E018, LW(BFC7E00C, t3, 4, a0));
XL_BLOCK(BFC7E010)
  JR(BFC7E010, ra, LI(BFC7E014, v0, 1));
XL_BLOCK(BFC7E018)
  NOP(BFC7E018);
  LW(BFC7E01C, t0, 8, a0);
  LW(BFC7E020, t1, 12, a0);
  LW(BFC7E024, t2, 16, a0);
XL_BLOCK(BFC7E028)
  OR(BFC7E028, t0, t0, t1);
XL_BLOCK(BFC7E02C)
  OR(BFC7E02C, t2, t2, t3);
  OR(BFC7E030, v0, t0, t2);
  JR(BFC7E034, ra, NOP(BFC7E038));
XL_END

XL_FILE_END(rejoin_fixture)

namespace {

class KitRejoinTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    static XlSink s;
    static std::vector<PsxGameDispatchEntry> game;
    static std::vector<PsxCodeRange> ranges;
    if (game.empty()) {
      xl_file_rejoin_fixture(s);
      std::sort(s.bios.begin(), s.bios.end(), [](auto &a, auto &b) { return a.key < b.key; });
      xl_game_rows_build(s.game, game, ranges);
    }
    set_bios_rows(s.bios.data(), (u32)s.bios.size());
    set_game_rows(game.data(), (u32)game.size(), ranges.data(), (u32)ranges.size());
  }
};

TEST_F(KitRejoinTest, ACalleeOpeningInItsArgumentsLoadShadowCostsWhatTheGuestDoes) {
  load_listing(PSX_LISTING("xl_kit_rejoin_calls.s"), 0x80130800u);
  put_word(0x1000u, 0x1234u);
  in_all_modes([&](psx_test::RunMode mode) {
    EXPECT_EQ(call(0x80130800u, {0, 0x80001000u}), 0x1234u) << psx_test::run_mode_name(mode);
  });
}

TEST_F(KitRejoinTest, APortReadsShorterWindowTakesTheRecordUpOnlyOnceClosed) {
  load_listing(PSX_LISTING("xl_kit_rejoin_port.s"), 0x80130900u);
  in_all_modes([&](psx_test::RunMode mode) {
    const u32 v0 = call(0x80130900u, {0x80001000u});
    EXPECT_EQ(v0, word(0x1004u) + 1u) << psx_test::run_mode_name(mode);
  });
}

TEST_F(KitRejoinTest, RomBlocksOpeningWithALoadPendingCostWhatTheGuestDoes) {
  load_listing(PSX_LISTING("xl_kit_rejoin_rom.s"), 0xBFC7E000u);
  const u32 words[] = {0, 0x10, 0x01, 0x02, 0x04};
  for (u32 i = 0; i < 5; ++i) put_word(0x1000u + 4 * i, words[i]);
  in_all_modes([&](psx_test::RunMode mode) {
    EXPECT_EQ(call(0xBFC7E000u, {0x80001000u}), 0x17u) << psx_test::run_mode_name(mode);
  });
  put_word(0x1000u, 1);
  in_all_modes([&](psx_test::RunMode mode) {
    EXPECT_EQ(call(0xBFC7E000u, {0x80001000u}), 1u) << psx_test::run_mode_name(mode);
  });
}

} // namespace
