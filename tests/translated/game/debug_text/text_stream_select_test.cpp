// The debug-text stream selection in every run mode, the guest code of
// text_stream_select.s interpreted included.
#include "translated/game/debug_text/guest_game_debug_text.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// Put in both words before the call, so a refused id must leave it there.
constexpr u32 kBefore = 0x0BADF00Du;

class TextSelectTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("text_stream_select.s"), 0x8012152Cu);
  }
};

// An id is taken only below the open count: with 2 open, 1 passes and 2 does not, and with none
// open even 0 fails. The ids with the top bit set would pass a plain signed "less than count"
// test, so they prove that negative ids are refused too.
TEST_F(TextSelectTest, OnlyTheIdOfAnOpenStreamIsTakenAndPointsThePrintHook) {
  struct Case {
    u32 open, id;
    bool taken;
  };
  const Case cases[] = {
      {2, 1, true}, {2, 0, true}, {2, 2, false}, {0, 0, false}, {8, 7, true}, {8, 0xFFFFFFFFu, false},
      {8, 0x80000000u, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.open);
    SCOPED_TRACE(c.id);
    cpu.write_word(guest_text_stream_count, c.open);
    cpu.write_word(guest_text_default_stream, kBefore);
    cpu.write_word(guest_gpu_print, kBefore);
    in_all_modes([&](RunMode mode) {
      record_stores();
      call(0x8012152Cu, {c.id});
      EXPECT_EQ(cpu.read_word(guest_text_default_stream), c.taken ? c.id : kBefore) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.read_word(guest_gpu_print), c.taken ? TEXT_PRINT_ENTRY : kBefore);
      // Counting stores also catches a refused call that writes the old values back.
      EXPECT_EQ(stores().size(), c.taken ? 2u : 0u);
    });
  }
}

} // namespace
