// Banks opened into memory from the block table and closed again, in every
// run mode, with the header reader, the table routines and the busy flag
// all translated.
#include "tests/translated/game/sound_banks/bank_image.h"
#include "tests/translated/game/sound_banks/memory_table.h"

namespace {

using psx_test::RunMode;
using namespace sound_banks_test;

// kClose lies below kOpen and doubles as the load address of the listing that holds both routines.
constexpr u32 kOpen = 0x8010547Cu, kClose = 0x8010507Cu, kHeader = 0x80080000u;

class BankOpenCloseTest : public MemoryTableFixture {
 protected:
  void SetUp() override {
    MemoryTableFixture::SetUp();
    load_listing(PSX_LISTING("bank_open_close.s"), kClose);
    load_memory_listings();  // the opening's listing leaves a gap over them
    load_listing(PSX_LISTING("memory_setup.s"), 0x8010377Cu);
    load_listing(PSX_LISTING("header_reader.s"), 0x801057ECu);
    // An open is refused while this flag is 0, so it has to be 1 before the first one.
    put_word(transfer_idle, 1);
    for (u32 id = 0; id < SOUND_BANKS; ++id) {
      cpu.write_byte(bank_state + id, 0);
      put_word(bank_sound_addr + 4 * id, 0x100u * id);
    }
    // Starting at 2 lets the count show a step either way: 3 after an open, 1 after a close.
    put_half(bank_count, 2);
    image_.sizes = {0x100, 0x80};  // 0xC00 bytes in 8-byte units
    image_.put(kHeader, [&](u32 a, u8 v) { cpu.write_byte(a, v); });
  }
  u32 state(u32 id) { return cpu.read_byte(bank_state + id) & 0xFFu; }
  BankImage image_;
};

TEST_F(BankOpenCloseTest, OpeningAllocatesTheSampleMemory) {
  // Only the low half of the id counts, so 0x10005 means slot 5. A low half of 0xFFFF asks for the
  // lowest free slot, which is 2 because the loop below marks 0 and 1 as taken.
  const struct {
    u32 id, slot;
  } cases[] = {{0x10005, 5}, {5, 5}, {0xFFFF, 2}};
  for (const auto &c : cases) {
    for (u32 id = 0; id < SOUND_BANKS; ++id) cpu.write_byte(bank_state + id, id < 2 ? 1 : 0);
    put_word(transfer_idle, 1);
    put_half(bank_count, 2);
    put_table({{kEnd | 0x1010u, 0x7EFF0u}});
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kOpen, {kHeader, c.id}), c.slot) << psx_test::run_mode_name(mode) << " id 0x" << std::hex << c.id;
      EXPECT_EQ(state(c.slot), BANK_STATE_PENDING);
      EXPECT_EQ(word(bank_sound_addr + 4 * c.slot), 0x1010u);
      EXPECT_EQ(word(bank_data_size + 4 * c.slot), 0xC00u);
      // The block comes off the bottom of the tail: 0x1010 + 0xC00 = 0x1C10, and 0x7EFF0 - 0xC00 =
      // 0x7E3F0 is left.
      EXPECT_EQ(table(), (Table{{0x1010u, 0xC00u}, {kEnd | 0x1C10u, 0x7E3F0u}}));
      EXPECT_EQ(half(bank_count), 3u);
      EXPECT_EQ(word(transfer_idle), 0u);
    });
  }
}

TEST_F(BankOpenCloseTest, NoRoomUndoesTheClaim) {
  // The image needs 0xC00 bytes and the first table's tail holds 0xBF0, 16 too few. In the second
  // case the tail is whole, but two sizes of 0 make a request for 0 bytes, which the allocator
  // refuses.
  const struct {
    const char *what;
    std::vector<u16> sizes;
    Table table;
  } cases[] = {
      {"tail too small", {0x100, 0x80}, {{0x1010u, 0x7E000u}, {kEnd | 0x7F010u, 0xBF0u}}},
      {"samples of nothing", {0, 0}, {{kEnd | 0x1010u, 0x7EFF0u}}},
  };
  for (const auto &c : cases) {
    image_.sizes = c.sizes;
    image_.put(kHeader, [&](u32 a, u8 v) { cpu.write_byte(a, v); });
    put_word(transfer_idle, 1);
    put_table(c.table);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kOpen, {kHeader, 5}), 0xFFFFFFFFu) << c.what << " " << psx_test::run_mode_name(mode);
      // The header reader leaves its claim standing when the callback refuses, so the freed slot,
      // the old count and the idle flag seen here are the work of the opening's own callback.
      EXPECT_EQ(state(5), 0u) << c.what;
      EXPECT_EQ(half(bank_count), 2u) << c.what;
      EXPECT_EQ(word(transfer_idle), 1u) << c.what;
      EXPECT_EQ(table(), c.table) << c.what;
    });
  }
}

// The close sign-extends its id only after the test that its low half is
// below 16, and the callback gets the slot the reader claimed, 0 to 15:
// neither is ever negative.
TEST_F(BankOpenCloseTest, ClosingFreesOnlyALoadedBank) {
  put_table({{0x1010u, 0x400u}, {0x1410u, 0xC00u}, {kEnd | 0x2010u, 0x7DFF0u}});
  put_word(bank_sound_addr + 4 * 3, 0x1410u);
  // For the opening 0xFFFF picks a free slot, but the close takes it as out of range, since its
  // low half is not below 16. The last three cases keep slot 3 loaded, so a close that reached it
  // by mistake would show.
  const struct {
    const char *what;
    u32 id, state;
  } unchanged[] = {
      {"a bank waiting for its transfer", 3, BANK_STATE_PENDING}, {"a free slot", 3, 0},
      {"id 16", 16, BANK_STATE_LOADED}, {"id 0xFFFF", 0xFFFF, BANK_STATE_LOADED},
      {"id -1", 0xFFFFFFFFu, BANK_STATE_LOADED},
  };
  for (const auto &c : unchanged) {
    cpu.write_byte(bank_state + 3, (u8)c.state);
    in_all_modes([&](RunMode mode) {
      call(kClose, {c.id});
      EXPECT_EQ(state(3), c.state) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(bank_count), 2u) << c.what;
      EXPECT_EQ(table(), (Table{{0x1010u, 0x400u}, {0x1410u, 0xC00u}, {kEnd | 0x2010u, 0x7DFF0u}})) << c.what;
    });
  }
  cpu.write_byte(bank_state + 3, BANK_STATE_LOADED);
  in_all_modes([&](RunMode mode) {
    call(kClose, {0x10003});
    EXPECT_EQ(state(3), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(half(bank_count), 1u);
    // The block touches the tail at 0x2010, so freeing it moves the tail's start down to 0x1410
    // and its size up to 0x7DFF0 + 0xC00 = 0x7EBF0.
    EXPECT_EQ(table(), (Table{{0x1010u, 0x400u}, {kEnd | 0x1410u, 0x7EBF0u}})) << "the block back in the tail";
    // Slot 3 is free by now, so this is refused like the free-slot case above.
    call(kClose, {3});
    EXPECT_EQ(half(bank_count), 1u) << "a second close changes nothing";
    EXPECT_EQ(table(), (Table{{0x1010u, 0x400u}, {kEnd | 0x1410u, 0x7EBF0u}}));
  });
}

}  // namespace
