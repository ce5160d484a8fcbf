// A save the guest writes through the card protocol, and the card put back
// as it was before it when the program cannot wait for the save's end.
#include <gtest/gtest.h>

#include "core/cpu/cpu.h"
#include "platform/fatal_halt/fatal_halt.h"
#include "tests/devices/sio/memcard_fixture.h"
#include "tests/support/card_save.h"

namespace sio_test {
namespace {

using MemcardSave = CardTest;

// Card 1 holds the old save; the guest writes the new one through the
// port up to and including vertical blank `cut`, a host turn after each.
void write_until(const psx_test::CardSave &save, const std::filesystem::path &card, u32 cut,
                 Reply (*exchange)(const std::vector<u8> &, u32)) {
  ASSERT_TRUE(save.old_card.insert(0, card));
  psx_cycle_count = 0;
  for (u32 t = 0; t <= cut; ++t) {
    save.write_between(t, t, [&](u32 sector, const std::vector<u8> &data) {
      EXPECT_EQ(exchange(write_command((u16)sector, data), kSelect).rx.back(), 0x47) << "sector " << sector;
    });
    psx_cycle_count += PSX_VBLANK_PERIOD;
    memcard_tick();
  }
}

TEST_F(MemcardSave, ASaveCutShortIsPutBackWholeAndAFinishedOneStays) {
  const psx_test::CardSave save;
  struct Way {
    const char *name;
    int (*keep)(int port);
    int kept; // with a save open
  };
  // The signal handler finds the old card in the file already.
  const Way ways[] = {{"at the exit's bound", memcard_keep_before_save, 1},
                      {"in a signal handler", memcard_keep_before_save_in_signal, 0}};
  struct Cut {
    const char *where;
    u32 vblank;
    bool open;
  };
  const Cut cuts[] = {
      {"after the first directory frame", 0, true},
      {"after the directory frames", 4, true},
      {"mid block 2", 200, true},
      {"after the last frame", save.last_vblank(), true},
      {"once the card has been quiet", save.last_vblank() + 10, false},
  };
  for (const Way &way : ways)
    for (const Cut &cut : cuts) {
      SCOPED_TRACE(std::string(way.name) + ", " + cut.where);
      write_until(save, card_path(1), cut.vblank, exchange);
      EXPECT_EQ(memcard_guest_writing(), cut.open ? 1 : 0);
      EXPECT_EQ(memcard_save_open(0), cut.open ? 1 : 0);
      EXPECT_EQ(memcard_save_open(1), 0) << "card 2 saw no write";
      EXPECT_EQ(save.verdict(card_file(card_path(1))), cut.open ? "old" : "new")
          << "the file gets the card only once the save has ended";
      EXPECT_EQ(way.keep(0), cut.open ? way.kept : 0);
      EXPECT_EQ(save.verdict(card_file(card_path(1))), cut.open ? "old" : "new");
    }
}

// A fatal stop mid-save ends the process through the exit handlers: the
// cards' own writes only whole saves, so the file keeps the old one.
TEST_F(MemcardSave, AFatalStopMidSaveLeavesTheOldSaveWhole) {
  const psx_test::CardSave save;
  EXPECT_EXIT(
      {
        write_until(save, card_path(1), 200, exchange);
        psx_fatal_halt("the guest cannot go on");
      },
      testing::ExitedWithCode(1), "FATAL: the guest cannot go on");
  EXPECT_EQ(save.verdict(card_file(card_path(1))), "old");
}

// The copy kept is the card before the save now open: a save finished
// earlier in the run stays in it, and the orderly way ends the save.
TEST_F(MemcardSave, TheCopyKeptHoldsTheSaveFinishedBeforeIt) {
  const psx_test::CardSave first(0x11, 0x22), second(0x22, 0x33);
  write_until(first, card_path(1), first.last_vblank(), exchange);
  psx_cycle_count += 10 * PSX_VBLANK_PERIOD;
  for (u32 t = 0; t <= 200; ++t) {
    second.write_between(t, t, [&](u32 sector, const std::vector<u8> &data) {
      exchange(write_command((u16)sector, data), kSelect);
    });
    psx_cycle_count += PSX_VBLANK_PERIOD;
  }
  EXPECT_EQ(memcard_keep_before_save(0), 1);
  EXPECT_EQ(second.verdict(card_file(card_path(1))), "old");
  EXPECT_EQ(psx_test::MemcardImage::of_card(0)->bytes(), first.new_card.bytes()) << "the card in memory too";
  EXPECT_EQ(memcard_save_open(0), 0);
  EXPECT_EQ(memcard_keep_before_save_in_signal(0), 0) << "the file holds the card's last whole state";
}

} // namespace
} // namespace sio_test
