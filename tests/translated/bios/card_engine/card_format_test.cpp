// The card frames' check byte, the write-back entry tests, the format with
// its entry, and the broken-sector remap.
#include "translated/bios/card_engine/guest_bios_card_engine.h"
#include "tests/translated/bios/card_engine/card_fixture.h"

namespace card_engine_test {
namespace {

constexpr u32 kStore = 0xBFC0039Cu, kTest = 0xBFC003C4u, kFormat = 0xBFC006C8u, kFormatEntry = 0xBFC019B4u;
constexpr u32 kRemap = 0xBFC0052Cu;
constexpr u32 kFrame = 0x80030000u, kDesc = 0x80031000u, kData = 0x80032000u;

u8 pattern(u32 port, u32 sector, u32 i) { return (u8)(sector * 7 + i + port * 3 + 1); }

// Fills both cards and the RAM tables with known patterns, so a test can prove what a format or
// remap wrote and also what it left alone.
class FormatTest : public CardEngineTest {
 protected:
  void SetUp() override {
    CardEngineTest::SetUp();
    for (u32 p = 0; p < 2; ++p)
      for (u32 s = 0; s < MemcardImage::kFrames; ++s) {
        std::vector<u8> f(MemcardImage::kFrameSize);
        for (u32 i = 0; i < f.size(); ++i) f[i] = pattern(p, s, i);
        start_cards_[p].set_frame(s, f);
      }
  }
  // The RAM tables of both ports hold values that differ per byte.
  void fresh_tables() {
    // Values follow from the address, so initial() can work them out later without a copy. The
    // sweep also covers the frame buffers, which the tests compare with initial() as well.
    for (u32 a = bios_card_broken_sectors; a < bios_card_directory + 960; ++a) cpu.write_byte(a, (u8)(a * 5 + 3));
  }
  std::vector<u8> ram(u32 a, u32 n) {
    std::vector<u8> v(n);
    for (u32 i = 0; i < n; ++i) v[i] = (u8)cpu.read_byte(a + i);
    return v;
  }
  static std::vector<u8> initial(u32 a, u32 n) {
    std::vector<u8> v(n);
    for (u32 i = 0; i < n; ++i) v[i] = (u8)((a + i) * 5 + 3);
    return v;
  }
  // What the format leaves in sector s of a card.
  static std::vector<u8> formatted(u32 s) {
    // Byte 127 is the XOR of the bytes before it: 0x4D ^ 0x43 = 0x0E for the header and 0xA0 ^
    // 0xFF ^ 0xFF = 0xA0 for a directory frame. In the broken-sector frames six 0xFF bytes cancel
    // out, so it stays 0.
    std::vector<u8> f(MemcardImage::kFrameSize, 0);
    if (s == 0) {
      f[0] = 0x4D, f[1] = 0x43, f[127] = 0x0E;
    } else if (s < 16) {
      f[0] = 0xA0, f[8] = f[9] = 0xFF, f[127] = 0xA0;
    } else {
      f[0] = f[1] = f[2] = f[3] = 0xFF, f[8] = f[9] = 0xFF;
    }
    return f;
  }
  std::vector<u8> untouched(u32 port, u32 s) {
    std::vector<u8> f(MemcardImage::kFrameSize);
    for (u32 i = 0; i < f.size(); ++i) f[i] = pattern(port, s, i);
    return f;
  }
  // The cache keeps 32 bytes an entry and 15 entries, 480 bytes, a port. A free entry has state
  // 0xA0, size 0 and the link 0xFFFF, which is -1.
  void expect_free_entry(u32 port, u32 e) {
    const u32 a = bios_card_directory + 480 * port + 32 * e;
    std::vector<u8> want(32, 0);
    want[0] = 0xA0, want[8] = want[9] = 0xFF;
    EXPECT_EQ(ram(a, 32), want) << "entry " << e;
  }
};

TEST_F(FormatTest, TheCheckByteIsTheXorOfTheFirst127Bytes) {
  struct Case {
    const char *what;
    u32 changed; // byte changed after the store, 128 for none
    u32 valid;
  };
  const Case cases[] = {{"as stored", 128, 1}, {"byte 0 changed", 0, 0}, {"byte 77 changed", 77, 0},
                        {"byte 126 changed", 126, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    for (u32 i = 0; i < 128; ++i) cpu.write_byte(kFrame + i, (u8)(i * 13 + 5));
    in_all_modes([&](RunMode) {
      call(kStore, {kFrame});
      u8 x = 0;
      for (u32 i = 0; i < 127; ++i) x ^= (u8)(i * 13 + 5);
      EXPECT_EQ((u8)cpu.read_byte(kFrame + 127), x);
      // Flipping a single bit in the first 127 bytes must change their XOR, so the stored byte no
      // longer fits.
      if (c.changed < 128) cpu.write_byte(kFrame + c.changed, (u8)(cpu.read_byte(kFrame + c.changed) ^ 0x20));
      EXPECT_EQ(call(kTest, {kFrame}), c.valid);
    });
  }
  for (u32 i = 0; i < 128; ++i) cpu.write_byte(kFrame + i, 0);
  in_all_modes([&](RunMode) { EXPECT_EQ(call(kTest, {kFrame}), 1u) << "zero bytes are a valid frame"; });
}

// The first routine gives 0 for mark 0x52 and the second for 0x51; the other marks here give 1.
// Mark 0x152 has the low byte 0x52 and still gives 1, so more than the low byte is compared.
TEST_F(FormatTest, TheEntryTestsPickTheirPassesMark) {
  struct Case {
    u32 mark, first_pass, second_pass;
  };
  const Case cases[] = {{0x52, 0, 1}, {0x51, 1, 0}, {0, 1, 1}, {0x53, 1, 1}, {0xA2, 1, 1}, {0x152, 1, 1}};
  for (const Case &c : cases)
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(0xBFC00514u, {c.mark}), c.first_pass) << std::hex << c.mark;
      EXPECT_EQ(call(0xBFC00520u, {c.mark}), c.second_pass) << std::hex << c.mark;
    });
}

TEST_F(FormatTest, TheFormatWritesSectors0To35OfItsPortOnly) {
  for (u32 port : {0u, 1u}) {
    SCOPED_TRACE(port);
    const u32 other = 1 - port;
    fresh_tables();
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(kFormat, {16 * port}), 1u);
      // One header, 15 directory frames and 20 broken-sector frames make 36. The next 20 sectors,
      // 36 to 55, are for moved data and are not cleared.
      ASSERT_EQ(requests_.size(), 36u);
      for (u32 s = 0; s < 36; ++s) {
        // The frames go out one after another through the port's single frame buffer, so a frame
        // must be finished before the next is built in it.
        EXPECT_EQ(requests_[s], (Request{0x4E, 16 * port, s, bios_card_frame_buffer + 128 * port})) << s;
        EXPECT_EQ(cards_[port].frame_bytes(s), formatted(s)) << "sector " << s;
      }
      for (u32 s : {36u, 55u, 63u, 64u}) EXPECT_EQ(cards_[port].frame_bytes(s), untouched(port, s)) << s;
      EXPECT_EQ(cards_[other].frame_bytes(0), untouched(other, 0));
      for (u32 e = 0; e < 15; ++e) expect_free_entry(port, e);
      for (u32 i = 0; i < 20; ++i) EXPECT_EQ(word(bios_card_broken_sectors + 80 * port + 4 * i), 0xFFFFFFFFu);
      EXPECT_EQ(ram(bios_card_frame_buffer + 128 * other, 128), initial(bios_card_frame_buffer + 128 * other, 128));
      EXPECT_EQ(ram(bios_card_directory + 480 * other, 480), initial(bios_card_directory + 480 * other, 480));
      EXPECT_EQ(ram(bios_card_broken_sectors + 80 * other, 80), initial(bios_card_broken_sectors + 80 * other, 80));
      EXPECT_EQ(kernel_calls(0xB0, 0x50).size(), 1u);
      EXPECT_EQ(kernel_calls(0xB0, 0x50)[0].gpr[4], 16 * port);
    });
  }
}

TEST_F(FormatTest, AFailedWriteEndsTheFormatWhereItStands) {
  // Request 6 is directory frame 6, entry 5; request 1 + 15 + 4 is slot 4.
  struct Case {
    const char *what;
    std::set<u32> refuse;
    std::map<u32, u32> fail;
    // The entry or slot whose write failed counts as reset too, since its RAM copy is set before
    // the write: request 6 gives entries 0 to 5, six in all, and request 20 gives slots 0 to 4.
    u32 requests, entries_reset, slots_reset;
  };
  const Case cases[] = {
      {"entry 5 refused", {6}, {}, 7, 6, 0},
      {"the header refused", {0}, {}, 1, 0, 0},
      {"the header completes with a failure", {}, {{0, 1}}, 1, 0, 0},
      {"entry 5 completes with flag 2", {}, {{6, 2}}, 7, 6, 0},
      {"slot 4 completes with flag 4", {}, {{20, 4}}, 21, 15, 5},
      {"slot 7 refused", {23}, {}, 24, 15, 8},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    refuse_ = c.refuse;
    fail_ = c.fail;
    put_word(kDesc + 4, 0);
    put_word(kDesc + 0x18, 0x55);
    fresh_tables();
    in_all_modes([&](RunMode) {
      for (bool entry : {false, true}) {
        // The format and its entry run in the same mode, so the card and the log are reset between
        // them.
        begin_mode();
        if (entry) {
          EXPECT_EQ(call(kFormatEntry, {kDesc}), 1u);
          // The entry turns the format's 0 into a result of 1 and leaves error 16 in the
          // descriptor, in place of the 0x55.
          EXPECT_EQ(word(kDesc + 0x18), 16u);
          continue;
        }
        EXPECT_EQ(call(kFormat, {0}), 0u);
        EXPECT_EQ(requests_.size(), c.requests);
        // A request that was accepted but completed with a failure has reached the fake card, so
        // its sector is not compared; a refused one, and the sectors after it, must be unchanged.
        for (u32 s = 0; s < 36; ++s)
          if (s >= c.requests || c.refuse.count(s)) { EXPECT_EQ(cards_[0].frame_bytes(s), untouched(0, s)) << s; }
        for (u32 e = 0; e < 15; ++e) {
          const u32 a = bios_card_directory + 32 * e;
          if (e < c.entries_reset) expect_free_entry(0, e);
          else EXPECT_EQ(ram(a, 32), initial(a, 32)) << "entry " << e;
        }
        for (u32 i = 0; i < 20; ++i) {
          const u32 a = bios_card_broken_sectors + 4 * i;
          if (i < c.slots_reset) EXPECT_EQ(word(a), 0xFFFFFFFFu);
          else EXPECT_EQ(ram(a, 4), initial(a, 4)) << "slot " << i;
        }
      }
    });
  }
}

// The unit 0x10 at offset 4 of the descriptor selects port 1. If that port is in state 3 the entry
// fails without resetting the events or asking for a write, so a running transfer is not
// disturbed.
TEST_F(FormatTest, TheFormatEntryRefusesABusyPortAndResetsTheEventsFirst) {
  for (u32 busy : {0u, 3u}) {
    SCOPED_TRACE(busy);
    put_word(kDesc + 4, 0x10);
    put_word(kDesc + 0x18, 0x55);
    set_port_word(bios_card_op_state, 1, busy);
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(kFormatEntry, {kDesc}), busy ? 1u : 0u);
      EXPECT_EQ(word(kDesc + 0x18), busy ? 16u : 0u);
      EXPECT_EQ(requests_.size(), busy ? 0u : 36u);
      EXPECT_EQ(stub_calls(kEventReset).size(), busy ? 0u : 1u);
      if (!busy) { EXPECT_EQ(requests_[0].channel, 0x10u); }
      EXPECT_EQ(port_word(bios_card_op_state, 1), busy) << "the entry never takes the port";
    });
  }
}

// A path's unit with its top bit ("bu80000001" reads as 0x80000001): the
// port is the unit / 16 truncating toward 0, -0x7FFFFFF, whose frame buffer
// (128 bytes a port) wraps round onto port 1's and whose state word lies
// outside RAM, where a read gives 0: port 1 busy does not stop the entry.
// The kernel refuses the header's write of such a channel.
TEST_F(FormatTest, TheFormatAndItsEntryDivideANegativeChannelSigned) {
  // The first row tells a signed division from an arithmetic shift: 0x80000001 / 16 is -0x7FFFFFF,
  // and times 128 this wraps to +128, port 1's buffer, while a shift would give -0x8000000 and
  // wrap to port 0's.
  const struct {
    u32 channel, port;
  } cases[] = {{0x80000001u, 1}, {0x80000000u, 0}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.channel);
    refuse_ = {0};
    fresh_tables();
    put_word(kDesc + 4, c.channel);
    put_word(kDesc + 0x18, 0x55);
    // The state word of the port that the buffer wraps onto is made busy, to show that the entry
    // does not look there.
    set_port_word(bios_card_op_state, c.port, 3);
    const u32 fb = bios_card_frame_buffer + 128 * c.port, other = bios_card_frame_buffer + 128 * (1 - c.port);
    in_all_modes([&](RunMode) {
      for (bool entry : {false, true}) {
        SCOPED_TRACE(entry ? "the entry" : "the format");
        begin_mode();
        EXPECT_EQ(entry ? call(kFormatEntry, {kDesc}) : call(kFormat, {c.channel}), entry ? 1u : 0u);
        EXPECT_EQ(requests_, (std::vector<Request>{{0x4E, c.channel, 0, fb}}));
        EXPECT_EQ(ram(fb, 128), formatted(0)) << "the header frame";
        EXPECT_EQ(ram(other, 128), initial(other, 128));
        // The refused header ends the format before the list and directory in RAM are touched.
        EXPECT_EQ(ram(bios_card_broken_sectors, 80 * 2), initial(bios_card_broken_sectors, 80 * 2));
        EXPECT_EQ(ram(bios_card_directory, 960), initial(bios_card_directory, 960));
        EXPECT_EQ(kernel_calls(0xB0, 0x50).back().gpr[4], c.channel);
        EXPECT_EQ(stub_calls(kEventReset).size(), entry ? 1u : 0u);
        EXPECT_EQ(port_word(bios_card_op_state, c.port), 3u);
        if (entry) { EXPECT_EQ(word(kDesc + 0x18), 16u); }
      }
    });
  }
}

// Slot s keeps its frame in sector 16 + s and its data in sector 36 + s. With slots 0 to 2 taken
// the remap uses slot 3: it writes the data to sector 39, then the number of the moved sector to
// frame 19.
TEST_F(FormatTest, TheRemapMovesTheSectorToTheFirstFreeSlot) {
  constexpr u32 kFree = 0xFFFFFFFFu, kClaimed = 0xFFFFFFFEu, kSector = 300;
  struct Case {
    const char *what;
    u32 port, taken; // slots 0..taken-1 hold sector numbers
    std::set<u32> refuse;
    std::map<u32, u32> fail;
    u32 result;
    std::vector<u32> sectors; // the sectors written, in order
    std::vector<std::pair<u32, u32>> slots;
  };
  // A data write that fails marks its slot 0xFFFFFFFE and the search goes on, here to slot 4 with
  // sectors 40 and 20. A frame write that fails ends the remap with 0, though the list already
  // names the sector.
  const Case cases[] = {
      {"every slot taken", 0, 20, {}, {}, 0, {}, {}},
      {"slots 0-2 taken", 0, 3, {}, {}, 1, {39, 19}, {{3, kSector}, {4, kFree}}},
      {"slots 0-2 taken, port 1", 1, 3, {}, {}, 1, {39, 19}, {{3, kSector}}},
      {"a refused data write", 0, 3, {0}, {}, 1, {39, 40, 20}, {{3, kClaimed}, {4, kSector}}},
      {"a failed data write", 0, 3, {}, {{0, 2}}, 1, {39, 40, 20}, {{3, kClaimed}, {4, kSector}}},
      {"a refused frame write", 0, 3, {1}, {}, 0, {39, 19}, {{3, kSector}}},
      {"a failed frame write", 0, 3, {}, {{1, 1}}, 0, {39, 19}, {{3, kSector}}},
      {"the last slot refused", 0, 19, {0}, {}, 0, {55}, {{19, kClaimed}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    refuse_ = c.refuse;
    fail_ = c.fail;
    const u32 list = bios_card_broken_sectors + 80 * c.port;
    for (u32 i = 0; i < 20; ++i) put_word(list + 4 * i, i < c.taken ? 100 + i : kFree);
    put_word(list + 80, kFree); // the word past the list: the scan ends at slot 19
    for (u32 i = 0; i < 128; ++i) cpu.write_byte(kData + i, (u8)(i * 9 + 2));
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(kRemap, {16 * c.port, kSector, kData}), c.result);
      ASSERT_EQ(requests_.size(), c.sectors.size());
      for (u32 k = 0; k < c.sectors.size(); ++k) {
        const bool data = c.sectors[k] >= 36;
        EXPECT_EQ(requests_[k], (Request{0x4E, 16 * c.port, c.sectors[k],
                                         data ? kData : bios_card_frame_buffer + 128 * c.port}))
            << k;
      }
      for (u32 i = 0; i < c.taken; ++i) EXPECT_EQ(word(list + 4 * i), 100 + i);
      for (const auto &[slot, value] : c.slots) EXPECT_EQ(word(list + 4 * slot), value) << "slot " << slot;
      if (c.result) {
        const u32 slot = c.sectors.back() - 16;
        std::vector<u8> frame(128, 0), data(128);
        // 300 is 0x012C: bytes 0x2C and 0x01, low byte first, with check byte 0x2D.
        frame[0] = (u8)kSector, frame[1] = (u8)(kSector >> 8);
        frame[127] = frame[0] ^ frame[1];
        for (u32 i = 0; i < 128; ++i) data[i] = (u8)(i * 9 + 2);
        EXPECT_EQ(cards_[c.port].frame_bytes(16 + slot), frame) << "the slot's frame";
        EXPECT_EQ(cards_[c.port].frame_bytes(36 + slot), data) << "the data, unsealed";
      }
    });
  }
}

// No routine and no table slot calls the remap; a caller's channel is the
// unit / 16 truncating toward 0: -1 names port 0, 0x80000001 port
// -0x7FFFFFF, whose list (80 bytes a port) and frame buffer (128) wrap round
// onto port 1's.
TEST_F(FormatTest, TheRemapDividesANegativeChannelSigned) {
  constexpr u32 kSector = 300;
  // A shift would take -1 to port -1; a division gives 0. The data and frame sectors are still 39
  // and 19, as they depend on the slot alone, and the channel is passed on unchanged.
  const struct {
    u32 channel, port;
  } cases[] = {{0xFFFFFFFFu, 0}, {0x80000001u, 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.channel);
    fresh_tables();
    const u32 list = bios_card_broken_sectors + 80 * c.port, fb = bios_card_frame_buffer + 128 * c.port;
    const u32 other = bios_card_broken_sectors + 80 * (1 - c.port);
    for (u32 i = 0; i < 20; ++i) put_word(list + 4 * i, i < 3 ? 100 + i : 0xFFFFFFFFu);
    in_all_modes([&](RunMode) {
      begin_mode();
      EXPECT_EQ(call(kRemap, {c.channel, kSector, kData}), 1u);
      EXPECT_EQ(requests_, (std::vector<Request>{{0x4E, c.channel, 39, kData}, {0x4E, c.channel, 19, fb}}));
      for (u32 i = 0; i < 20; ++i)
        EXPECT_EQ(word(list + 4 * i), i < 3 ? 100 + i : i == 3 ? kSector : 0xFFFFFFFFu) << "slot " << i;
      std::vector<u8> frame(128, 0);
      frame[0] = (u8)kSector, frame[1] = (u8)(kSector >> 8), frame[127] = frame[0] ^ frame[1];
      // Checked in guest memory, as the fake picks its card from bit 4 of the channel, which is 1
      // for -1 although the port is 0.
      EXPECT_EQ(ram(fb, 128), frame);
      EXPECT_EQ(ram(other, 80), initial(other, 80));
    });
  }
}

} // namespace
} // namespace card_engine_test
