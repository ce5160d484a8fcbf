// The card driver end to end on the emulated SIO0 with a memory card in
// slot 1: started with its card service as a program starts it, the BIOS
// starters arm sector transfers, the vertical blank starts them and every
// byte after comes through the real exception path, the data phase through
// the fast data path the patched entry calls. Each transfer must end inside
// the frame it began in, or the card service abandons it at the next one;
// the latest byte of any transfer is measured against the frame.
// Every byte is an interrupt, which the interpreted mode does not take: no
// listings are loaded, so the translated modes only.
#include "tests/translated/bios/pads/sio_slice.h"

#include "core/irq/irq.h"
#include "devices/sio/memcard.h"
#include "devices/sio/sio.h"
#include "tests/support/memcard_image.h"
#include "tests/support/test_env.h"

#include <algorithm>

namespace cards_test {
namespace {

using pads_test::RunMode;

constexpr u32 kReadStarter = 0xBFC07760u, kWriteStarter = 0xBFC07808u;
constexpr u32 kCardClass = 0xF0000011u, kBuffer = 0x9800u;
constexpr u32 kSpecs[] = {0x4u, 0x8000u, 0x100u, 0x200u, 0x2000u};
constexpr u32 kEventBlocks = kernel_test::kEvents;
constexpr u32 kGameCardStop = 0xB4E38u;

// The latest SIO0 data read of each frame, in cycles after its vertical
// blank: the card transfer's last byte is the frame's last exchange.
u32 s_latest_byte = 0;

class CardSliceTest : public pads_test::SioSliceTest {
 protected:
  void SetUp() override {
    SioSliceTest::SetUp();
    // The device's measures for the game's own card driver key on the
    // game's words; without the game here, its stop word says it waits for
    // nothing, or the device would hold I_MASK bit 7 past the kernel's clear.
    put_word(kGameCardStop, 1);
    for (u32 fn : {0xA7u, 0xA8u, 0xA9u, 0xAAu}) kernel_call(0xA0u, fn, 0);
    s_on_read = [](u32 address, u32) {
      if (address == 0x1F801040u) s_latest_byte = std::max(s_latest_byte, interrupts_get_cycles_since_vblank());
    };
  }
  void TearDown() override {
    const MemcardBinding none{nullptr, 0, nullptr, 0};
    memcard_init_slots(nullptr, &none);
    SioSliceTest::TearDown();
  }

  // One event block per card event specifier, enabled and marking itself ready.
  void open_card_events() {
    for (u32 i = 0; i < 5; ++i) {
      const u32 block[5] = {kCardClass, 0x2000u, kSpecs[i], 0x2000u, 0};
      for (u32 k = 0; k < 5; ++k) put_word(kEventBlocks + 28 * i + 4 * k, block[k]);
    }
    put_word(0x124u, 5 * 28);
  }
  // The specs of the card events ready now; the blocks then go back to
  // enabled, as a program's test of its events leaves them.
  std::vector<u32> take_card_events() {
    std::vector<u32> ready;
    for (u32 i = 0; i < 5; ++i)
      if (word(kEventBlocks + 28 * i + 4) == 0x4000u) {
        ready.push_back(kSpecs[i]);
        put_word(kEventBlocks + 28 * i + 4, 0x2000u);
      }
    return ready;
  }

  // The driver started with its card service on a fresh port and card.
  void start(const psx_test::MemcardImage &card) {
    interrupts_init();
    sio_init();
    ASSERT_TRUE(card.insert(0, dir_ / "card1.mcd"));
    open_card_events();
    call(pads_test::kSetUp, {1});
    ASSERT_EQ(call(pads_test::kStartCards), 1u);
    // A card fresh in its slot answers its first command with the new-card
    // flag, which ends that transfer with its own event.
    ASSERT_EQ(transfer(kReadStarter, 0), 1u);
    ASSERT_EQ(take_card_events(), (std::vector<u32>{0x2000u}));
  }

  // Arms a transfer of slot 1's `sector` through its starter, then lets
  // the program run until the port is idle again. The port's state byte
  // at the end; 0 when the starter refused.
  u32 transfer(u32 starter, u32 sector) {
    if (call(starter, {0x00u, sector, kBuffer}) != 1u) return 0;
    for (int chunk = 0; chunk < 400 && !(cpu.read_byte(pads_test::kPortState) & 1); ++chunk) {
      // Skip the idle part of a frame to its vertical blank.
      if (!word(pads_test::kTransferActive)) {
        interrupts_set_cycles_since_vblank(PSX_VBLANK_PERIOD - 2000);
        psx_devices_mmio_sync();
      }
      call(pads_test::kBusyWait, {3000});
    }
    return cpu.read_byte(pads_test::kPortState);
  }

  psx_test::TempDir dir_;
};

std::vector<u8> pattern(u32 seed) {
  std::vector<u8> b(128);
  for (u32 i = 0; i < 128; ++i) b[i] = (u8)(seed * 37u + i * 11u + (i >> 3));
  return b;
}

TEST_F(CardSliceTest, SectorsWrittenAndReadBackThroughTheDriverEndEachWithItsEventInsideAFrame) {
  set_step_budget(200000000);
  constexpr u32 kSectors[] = {0x001u, 0x0123u, 0x03FFu, 0x040u, 0x0200u, 0x0010u};
  in_all_modes([&](RunMode) {
    psx_test::MemcardImage card;
    start(card);
    s_latest_byte = 0;
    for (u32 s : kSectors) {
      SCOPED_TRACE(s);
      const std::vector<u8> data = pattern(s);
      for (u32 i = 0; i < 128; ++i) cpu.write_byte(kBuffer + i, data[i]);
      ASSERT_EQ(transfer(kWriteStarter, s), 1u) << "written";
      EXPECT_EQ(take_card_events(), (std::vector<u32>{0x4u}));
      card.set_frame(s, data);
      for (u32 i = 0; i < 128; ++i) cpu.write_byte(kBuffer + i, 0xEE);
      ASSERT_EQ(transfer(kReadStarter, s), 1u) << "read";
      EXPECT_EQ(take_card_events(), (std::vector<u32>{0x4u}));
      EXPECT_EQ(bytes(kBuffer, 128), data);
    }
    const auto held = psx_test::MemcardImage::of_card(0);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->bytes(), card.bytes()) << "the written sectors and nothing else";
    EXPECT_GT(s_latest_byte, 0u);
    EXPECT_LT(s_latest_byte, PSX_VBLANK_PERIOD) << "every transfer ends in its frame";
    RecordProperty("latest_card_byte_cycles", (int)s_latest_byte);
    RecordProperty("frame_cycles", (int)PSX_VBLANK_PERIOD);
  });
}

TEST_F(CardSliceTest, SectorOnePastTheCardFailsWithTheErrorEventAndLeavesTheCardAlone) {
  set_step_budget(200000000);
  in_all_modes([&](RunMode) {
    psx_test::MemcardImage card;
    card.set_frame(0, pattern(1));
    card.set_frame(1023, pattern(2));
    start(card);
    for (u32 i = 0; i < 128; ++i) cpu.write_byte(kBuffer + i, 0x5A);
    EXPECT_EQ(transfer(kWriteStarter, 1024), 0x21u);
    EXPECT_EQ(take_card_events(), (std::vector<u32>{0x8000u}));
    EXPECT_EQ(transfer(kReadStarter, 1024), 0x21u);
    EXPECT_EQ(take_card_events(), (std::vector<u32>{0x8000u}));
    const auto held = psx_test::MemcardImage::of_card(0);
    ASSERT_TRUE(held);
    EXPECT_EQ(held->bytes(), card.bytes());
    EXPECT_EQ(transfer(kReadStarter, 1023), 1u) << "the card still serves";
    EXPECT_EQ(bytes(kBuffer, 128), pattern(2));
  });
}

} // namespace
} // namespace cards_test
