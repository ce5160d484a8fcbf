// The card-image helper the card tests build their cards with: what it
// reads from a formatted card, the files it lays out, and the card it puts
// into the emulated slot.
#include "tests/support/memcard_image.h"

#include "core/cpu/cpu.h"
#include "core/irq/irq.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

namespace {

using psx_test::MemcardImage;
using Entry = MemcardImage::Entry;

TEST(MemcardImage, AFreshImageIsAFormattedCardWithFifteenFreeEntries) {
  const MemcardImage m;
  EXPECT_TRUE(m.has_header());
  for (u32 e = 0; e < MemcardImage::kBlocks; ++e) {
    EXPECT_EQ(m.entry(e), (Entry{0xA0, 0, -1, ""})) << e;
    EXPECT_TRUE(m.sealed(1 + e)) << e;
    EXPECT_EQ(m.frame(1 + e)[127], 0xA0u) << e;
  }
  EXPECT_FALSE(MemcardImage::parse(std::vector<u8>(MEMCARD_SIZE - 1)).has_value());
  EXPECT_FALSE(MemcardImage::parse(std::vector<u8>(MEMCARD_SIZE + 1)).has_value());
  EXPECT_TRUE(MemcardImage::parse(m.bytes()).has_value());
}

TEST(MemcardImage, FilesAreChainedThroughTheirEntriesAndReadBackInChainOrder) {
  MemcardImage m;
  std::vector<u8> data(3 * MemcardImage::kBlockSize);
  for (size_t i = 0; i < data.size(); ++i) data[i] = (u8)(i * 7 + i / 8192);
  m.add_file("BESLES-00000SAVE", {2, 4, 9}, data);
  EXPECT_EQ(m.entry(2), (Entry{0x51, 24576, 4, "BESLES-00000SAVE"}));
  EXPECT_EQ(m.entry(4), (Entry{0x52, 0, 9, ""}));
  EXPECT_EQ(m.entry(9), (Entry{0x53, 0, -1, ""}));
  for (u32 e : {2u, 4u, 9u}) EXPECT_TRUE(m.sealed(1 + e));
  EXPECT_EQ(m.chain(2), (std::vector<u32>{2, 4, 9}));
  EXPECT_EQ(m.file_data(2), data);
  EXPECT_EQ(m.frame(64 * 5)[0], data[8192]) << "entry 4's block starts at sector 320";
  // A loop and a link out of range end the chain.
  m.set_entry(9, {0x53, 0, 2, ""});
  EXPECT_EQ(m.chain(2), (std::vector<u32>{2, 4, 9}));
  m.set_entry(4, {0x52, 0, 15, ""});
  EXPECT_EQ(m.chain(2), (std::vector<u32>{2, 4}));
  // A twenty-character name fills its field without a terminator.
  m.set_entry(0, {0x51, 8192, -1, "ABCDEFGHIJKLMNOPQRSTUVWXYZ"});
  EXPECT_EQ(m.entry(0).name, "ABCDEFGHIJKLMNOPQRST");
}

TEST(MemcardImage, AnInsertedImageIsWhatTheEmulatedCardServesAndKeeps) {
  psx_test::TempDir dir;
  MemcardImage m;
  m.set_frame(0x123, std::vector<u8>(128, 0x5A));
  ASSERT_TRUE(m.insert(1, dir / "card.mcd"));
  EXPECT_FALSE(memcard_is_present(0));
  u8 sector[128];
  ASSERT_EQ(memcard_read_sector(1, 0x123, sector), 0);
  EXPECT_EQ(std::vector<u8>(sector, sector + 128), m.frame_bytes(0x123));
  const std::vector<u8> ones(128, 0x01);
  ASSERT_EQ(memcard_write_sector(1, 7, ones.data()), 0);
  psx_cycle_count += 10 * PSX_VBLANK_PERIOD; // the write's save ended
  ASSERT_EQ(memcard_flush(1), 0);
  const auto held = MemcardImage::of_card(1), stored = MemcardImage::parse(MemcardImage::file_bytes(dir / "card.mcd"));
  ASSERT_TRUE(held && stored);
  EXPECT_EQ(held->frame_bytes(7), ones);
  EXPECT_EQ(stored->bytes(), held->bytes());
  EXPECT_FALSE(MemcardImage::of_card(0).has_value());
  const MemcardBinding none{nullptr, 0, nullptr, 0};
  memcard_init_slots(nullptr, &none);
}

} // namespace
