// The renderer installer: word 0 of rows 0-7 of a pattern-filled renderer
// table gets the game's lit renderers, every other word stays.
#include "translated/game/lit_renderers/guest_game_lit_renderers.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;
using psx_test::run_mode_name;

constexpr u32 kInstall = 0x800E7CC4u;
constexpr u32 kRowRenderer[8] = {0x800EA6D4u, 0x800E9E44u, 0x800E7D30u, 0x800E8E78u,
                                 0x800EAA68u, 0x800EA21Cu, 0x800E83A8u, 0x800E9570u};
constexpr u32 kRows = 16; // past the eight it writes, the flagged-block rows

class RendererInstallTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("renderer_install.s"), kInstall);
  }
  // Each word gets a value of its own, such as 0xC0DE0302 for row 3 word 2, so a word moved from
  // one place in the table to another shows up as well as one overwritten.
  static u32 pattern(u32 row, u32 w) { return 0xC0DE0000u | row << 8 | w; }
  u32 table_word(u32 row, u32 w) { return word(guest_lit_renderer_table + RENDERER_ROW_BYTES * row + 4 * w); }
};

TEST_F(RendererInstallTest, WritesWordZeroOfTheEightRowsOnly) {
  for (u32 row = 0; row < kRows; ++row)
    for (u32 w = 0; w < 8; ++w) put_word(guest_lit_renderer_table + RENDERER_ROW_BYTES * row + 4 * w, pattern(row, w));
  // A guard word just below the table, to catch a store that lands before row 0.
  put_word(guest_lit_renderer_table - 4, 0x11111111u);
  record_stores();
  in_all_modes([&](RunMode mode) {
    call(kInstall);
    for (u32 row = 0; row < kRows; ++row)
      for (u32 w = 0; w < 8; ++w)
        EXPECT_EQ(table_word(row, w), row < 8 && w == 0 ? kRowRenderer[row] : pattern(row, w))
            << "row " << row << " word " << w << " " << run_mode_name(mode);
    EXPECT_EQ(word(guest_lit_renderer_table - 4), 0x11111111u);
    // The registers the routine leaves: r2 still holds row 7's renderer, the last one stored, and
    // r3 the table's base.
    EXPECT_EQ(cpu.gpr[2], 0x800E9570u);
    EXPECT_EQ(cpu.gpr[3], guest_lit_renderer_table);
    // The stores go in the order rows 0, 4, 1, 5, 2, 6, 3, 7.
    std::vector<u32> order;
    // The mask drops the address segment bits, and the division reduces a store to its row. A
    // store to a later word of the row would give the same number, so the word position rests on
    // the table check above.
    for (const auto &s : stores()) order.push_back(((s.address - guest_lit_renderer_table) & 0x1FFFFFu) / RENDERER_ROW_BYTES);
    EXPECT_EQ(order, (std::vector<u32>{0, 4, 1, 5, 2, 6, 3, 7}));
  });
}

} // namespace
