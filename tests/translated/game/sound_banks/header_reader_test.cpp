// The bank-header reader in every run mode: slot claims and refusals, the
// header checks, the tone-block numbers, the decoded sizes, the callback
// through the given address and the sample address table it leads to.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/translated/game/sound_banks/bank_image.h"
#include "tests/support/guest_harness.h"

#include <optional>

namespace {

using psx_test::RunMode;
using sound_banks_test::BankImage;

// kRead takes a callback and its argument from the caller. The other two take a sample address in
// that place and must fill the slot in the same way.
constexpr u32 kRead = 0x8010585Cu, kFixedA = 0x801057ECu, kFixedB = 0x80105820u;
constexpr u32 kCallback = 0x80107F00u, kHeader = 0x80080000u, kArgument = 0xA5A50001u;

struct Slot {
  u32 state, header, programs, tones, data_size, sound_addr;
  bool operator==(const Slot &) const = default;
};
// gtest prints both slots through this when a comparison fails; argument-dependent lookup finds it
// because it shares Slot's namespace.
std::ostream &operator<<(std::ostream &os, const Slot &s) {
  return os << std::hex << "{state " << s.state << ", header 0x" << s.header << ", programs 0x" << s.programs
            << ", tones 0x" << s.tones << ", size 0x" << s.data_size << ", at 0x" << s.sound_addr << "}";
}

class HeaderReaderTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("memory_setup.s"), 0x8010377Cu);
    load_listing(PSX_LISTING("header_reader.s"), kFixedA);
    reset();
  }
  // Every slot free with its own table values, the library idle.
  void reset() {
    put_word(transfer_idle, 1);
    // The multiples of the id differ from slot to slot, so a store into the wrong row or table
    // shows up. Slot 0 is the exception, with zeros throughout.
    for (u32 id = 0; id < SOUND_BANKS; ++id) put_slot(id, {0, 0x11u * id, 0x22u * id, 0x33u * id, 0x44u * id, 0x55u * id});
    put_half(bank_count, 3);
    // 0x99 is neither 64 nor 128, so finding it after a read proves that no capacity was stored.
    put_half(bank_program_capacity, 0x99);
    place_at(0x2000);
  }
  // The callback answers `address` and records its arguments.
  void place_at(u32 address) {
    stub(kCallback, address);
  }
  void put_image(const BankImage &b) {
    b.put(kHeader, [&](u32 a, u8 v) { cpu.write_byte(a, v); });
  }
  void put_slot(u32 id, const Slot &s) {
    cpu.write_byte(bank_state + id, (u8)s.state);
    put_word(bank_headers + 4 * id, s.header);
    put_word(bank_programs + 4 * id, s.programs);
    put_word(bank_tones + 4 * id, s.tones);
    put_word(bank_data_size + 4 * id, s.data_size);
    put_word(bank_sound_addr + 4 * id, s.sound_addr);
  }
  Slot slot(u32 id) {
    // The order has to follow Slot's declaration, since the braces fill the fields by position.
    return {cpu.read_byte(bank_state + id) & 0xFFu, word(bank_headers + 4 * id), word(bank_programs + 4 * id),
            word(bank_tones + 4 * id), word(bank_data_size + 4 * id), word(bank_sound_addr + 4 * id)};
  }
  Slot opened(const BankImage &b, u32 total, u32 at) {
    // The program table starts right after the 32-byte header. The tone blocks follow its 64 or
    // 128 records of 16 bytes, so their place moves with the capacity: 32 + 16 * 128 = 2080 for
    // the default image.
    return {BANK_STATE_PENDING, kHeader, kHeader + 32, kHeader + b.tones_offset(), total, at};
  }
  u32 read(u32 id) { return call(kRead, {kHeader, id, kCallback, kArgument}); }
  // Sample address table entry i of the image.
  u32 address_entry(u32 i) {
    // Each 16-byte program record carries two entries, so entry 5 is the odd one of record 2. An
    // entry is 16 bits wide and counts in units of 8 bytes.
    return half(kHeader + 32 + 16 * (i / 2) + (i % 2 ? PROGRAMREC_SAMPLE_ADDR_ODD : PROGRAMREC_SAMPLE_ADDR_EVEN));
  }
};

TEST_F(HeaderReaderTest, LowestFreeSlotIsClaimed) {
  const BankImage image;
  put_image(image);
  put_slot(0, {1, 1, 1, 1, 1, 1});
  put_slot(1, {2, 2, 2, 2, 2, 2});
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(read(0xFFFF), 2u) << psx_test::run_mode_name(mode);
    // The default sizes 0x10 and 0x20 add up to 0x30 units of 8 bytes, which gives 0x180.
    EXPECT_EQ(slot(2), opened(image, 0x180u, 0x2000u));
    EXPECT_EQ(slot(3).state, 0u);
    EXPECT_EQ(half(bank_count), 4u);
    EXPECT_EQ(half(bank_program_capacity), 128u);
    EXPECT_EQ(word(transfer_idle), 0u) << "busy until the transfer is tested";
    ASSERT_EQ(stub_calls(kCallback).size(), 1u);
    const auto &at = stub_calls(kCallback)[0];
    // Registers 4 to 6 are a0 to a2: the total size, the caller's own argument and the claimed
    // slot.
    EXPECT_EQ(at.gpr[4], 0x180u);
    EXPECT_EQ(at.gpr[5], kArgument);
    EXPECT_EQ(at.gpr[6], 2u);
    EXPECT_EQ(address_entry(0), (0x2000u + 0x80u) >> 3);
    EXPECT_EQ(address_entry(1), (0x2000u + 0x180u) >> 3);
  });
}

TEST_F(HeaderReaderTest, RefusedIdsAndSlotsChangeNothingButTheFlag) {
  // The occupied slot is given by taken, where 99 matches none and 16 stands for all of them.
  // Negative ids other than -1 are refused, and 0x10007 is cut to 7 before the slot is looked at.
  const struct {
    const char *what;
    u32 id, taken;
  } cases[] = {
      {"id 16", 16, 99}, {"id 0x7FFF", 0x7FFF, 99}, {"id -2", 0xFFFE, 99}, {"id -0x8000", 0x8000, 99},
      {"given slot taken", 0x10007, 7}, {"every slot taken", 0xFFFF, 16},
  };
  for (const auto &c : cases) {
    reset();
    put_image(BankImage{});
    for (u32 id = 0; id < SOUND_BANKS; ++id)
      cpu.write_byte(bank_state + id, (c.taken == 16 || id == c.taken) ? 1 : 0);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(read(c.id), 0xFFFFFFFFu) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(transfer_idle), 1u);
      EXPECT_EQ(half(bank_count), 3u);
      EXPECT_EQ(half(bank_program_capacity), 0x99u) << "the header is not read";
      EXPECT_TRUE(stub_calls(kCallback).empty());
      for (u32 id = 0; id < SOUND_BANKS; ++id) EXPECT_EQ(slot(id).header, 0x11u * id);
    });
  }
}

TEST_F(HeaderReaderTest, SecondReadBeforeTheTransferIsRefused) {
  put_image(BankImage{});
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(read(4), 4u) << psx_test::run_mode_name(mode);
    const Slot first = slot(4);
    // Slot 5 is free, so it is the busy flag left by the first read that refuses this one.
    EXPECT_EQ(read(5), 0xFFFFFFFFu);
    EXPECT_EQ(slot(4), first);
    EXPECT_EQ(slot(5).state, 0u);
    EXPECT_EQ(half(bank_count), 4u);
    // The refusal must not set the flag back to 1, because the transfer still outstanding belongs
    // to the first read.
    EXPECT_EQ(word(transfer_idle), 0u);
  });
}

// The capacity the reader stores and reads back is 64 or 128, and a slot it
// returns is 0 to 15: neither is negative or 0 where it is tested.
TEST_F(HeaderReaderTest, CapacityAndSizeUnitsFollowTheHeader) {
  // The version alone picks the unit: 8 bytes from 5 up, otherwise 4, compared as signed so that
  // -1 counts as low. A capacity of 128 needs the low byte 0x70 as well.
  const struct {
    const char *what;
    u32 magic;
    s32 version;
    u32 capacity, unit;
  } cases[] = {
      {"0x70 with version 5", 0x56414270u, 5, 128, 8}, {"0x70 with version 4", 0x56414270u, 4, 64, 4},
      {"other low byte, version 5", 0x56414271u, 5, 64, 8}, {"other low byte, version 9", 0x56414200u, 9, 64, 8},
      {"0x70 with version -1", 0x56414270u, -1, 64, 4},
  };
  for (const auto &c : cases) {
    reset();
    BankImage image;
    image.magic = c.magic;
    image.version = c.version;
    image.sizes = {3, 5};
    put_image(image);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(read(1), 1u) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(bank_program_capacity), c.capacity) << c.what;
      EXPECT_EQ(slot(1), opened(image, 8 * c.unit, 0x2000u)) << c.what;
      // With a unit of 4 the first piece ends at 0x200C, and the shift drops the half unit to give
      // 0x401.
      EXPECT_EQ(address_entry(0), (0x2000u + 3 * c.unit) >> 3) << c.what;
    });
  }
}

TEST_F(HeaderReaderTest, ToneBlocksCountThePresentProgramsBefore) {
  BankImage image;
  // Any nonzero byte counts as present, so 7, 1 and 0xFF weigh the same. Record 5 gets 2, for
  // records 1 and 4 before it; its own byte counts only from record 6 on.
  image.present = {0, 7, 0, 0, 1, 0xFF, 0};
  image.program_count = 3;
  image.sizes = {8};
  put_image(image);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(read(0), 0u) << psx_test::run_mode_name(mode);
    const u32 expected[] = {0, 0, 1, 1, 1, 2, 3, 3};
    for (u32 r = 0; r < 8; ++r) EXPECT_EQ(word(kHeader + 32 + 16 * r + PROGRAMREC_TONE_BLOCK), expected[r]) << r;
    // This is the last of the 128 records: the numbering runs over the whole capacity, not just
    // the three programs.
    EXPECT_EQ(word(kHeader + 32 + 16 * 127 + PROGRAMREC_TONE_BLOCK), 3u);
  });
}

TEST_F(HeaderReaderTest, SampleAddressTableHoldsEachPieceEnd) {
  BankImage image;
  image.version = 4;
  // Version 4 makes the unit 4 bytes, so the pieces end at 0x2000, 0x2010 and 0x2028, stored as
  // 0x400, 0x402 and 0x405. The total is 10 * 4 = 40 bytes.
  image.sizes = {0, 4, 6};
  put_image(image);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(read(3), 3u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kCallback)[0].gpr[4], 40u);
    EXPECT_EQ(address_entry(0), 0x400u);
    EXPECT_EQ(address_entry(1), 0x402u);
    EXPECT_EQ(address_entry(2), 0x405u);
    EXPECT_EQ(slot(3).data_size, 40u);
    EXPECT_EQ(word(kHeader + 32 + 16 + PROGRAMREC_TONE_BLOCK), 1u) << "the table shares the records' other words";
  });
}

TEST_F(HeaderReaderTest, RejectedHeadersGiveTheSlotBack) {
  // A bad magic leaves 0x99 in place, so the magic is tested before the capacity is stored; the
  // other refusals come after it. The program count may equal the capacity. The samples column is
  // the number of size entries, one more than the count in the header, so 129 entries give the
  // refused count of 128.
  const struct {
    const char *what;
    u32 magic;
    u16 program_count;
    u32 samples, placed, capacity_after;
    bool accepted;
  } cases[] = {
      {"bad magic", 0x56414370u, 2, 2, 0x2000, 0x99, false},
      {"program count at the capacity", 0x56414270u, 128, 2, 0x2000, 128, true},
      {"one program more", 0x56414270u, 129, 2, 0x2000, 128, false},
      {"count above the capacity of 64", 0x564142FFu, 65, 2, 0x2000, 64, false},
      {"end at 0x80000", 0x56414270u, 2, 2, 0x80000u - 0x18u, 128, true},
      {"end past 0x80000", 0x56414270u, 2, 2, 0x80000u - 0x10u, 128, false},
      {"samples up to 2 x 64 - 1", 0x564142FFu, 2, 128, 0x2000, 64, true},
      {"samples at 2 x 64", 0x564142FFu, 2, 129, 0x2000, 64, false},
  };
  for (const auto &c : cases) {
    reset();
    BankImage image;
    image.magic = c.magic;
    image.program_count = c.program_count;
    image.sizes.assign(c.samples, 0);
    // 1 + 2 units of 8 bytes make 0x18 however many entries there are. Placed at 0x80000 - 0x18
    // the bank ends exactly on the limit; 8 bytes higher it ends at 0x80008.
    image.sizes[0] = 1;
    image.sizes[1] = 2;
    put_image(image);
    // This has to follow reset, which puts the callback's answer back to 0x2000.
    place_at(c.placed);
    in_all_modes([&](RunMode mode) {
      const u32 id = read(6);
      EXPECT_EQ(id, c.accepted ? 6u : 0xFFFFFFFFu) << c.what << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(half(bank_program_capacity), c.capacity_after) << c.what;
      EXPECT_EQ(slot(6).state, c.accepted ? BANK_STATE_PENDING : 0u) << c.what;
      // For a rejected header the reader takes back its own claim, count and busy flag, unlike
      // after a refusal by the callback.
      EXPECT_EQ(half(bank_count), c.accepted ? 4u : 3u) << c.what;
      EXPECT_EQ(word(transfer_idle), c.accepted ? 0u : 1u) << c.what;
      EXPECT_EQ(slot(6).header, kHeader) << c.what << ": kept after a refusal";
    });
  }
  // The last entry of a bank ending at 0x80000 is 0x10000 cut to 16 bits.
  reset();
  BankImage image;
  image.sizes = {1, 2};
  put_image(image);
  place_at(0x80000u - 0x18u);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(read(6), 6u);
    EXPECT_EQ(address_entry(1), 0u);
    EXPECT_EQ(slot(6).sound_addr, 0x80000u - 0x18u);
  });
}

TEST_F(HeaderReaderTest, CallbackRefusalReturnsAtOnce) {
  put_image(BankImage{});
  place_at(0xFFFFFFFFu);
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(read(9), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
    EXPECT_EQ(slot(9).state, 1u) << "the callback undoes the claim, not the reader";
    // The claim and the raised count are made before the callback runs, but the sample address is
    // stored only once the callback has given one.
    EXPECT_EQ(slot(9).sound_addr, 0x55u * 9);
    EXPECT_EQ(half(bank_count), 4u);
    EXPECT_EQ(word(transfer_idle), 0u);
  });
}

TEST_F(HeaderReaderTest, FixedAddressEntriesPlaceAtTheirArgument) {
  // Id -1 (0xFFFF, sign-extended on the way in) claims the lowest free slot.
  const struct {
    u32 id, slot;
  } cases[] = {{0x1000B, 11}, {0xFFFF, 0}};
  for (const u32 entry : {kFixedA, kFixedB})
    for (const auto &c : cases) {
      reset();
      // The image is written afresh for each case because the reader stores tone-block numbers and
      // sample addresses into it.
      put_image(BankImage{});
      in_all_modes([&](RunMode mode) {
        EXPECT_EQ(call(entry, {kHeader, c.id, 0x3000}), c.slot) << psx_test::run_mode_name(mode);
        EXPECT_EQ(slot(c.slot), opened(BankImage{}, 0x180u, 0x3000u));
        EXPECT_EQ(address_entry(0), (0x3000u + 0x80u) >> 3);
      });
    }
  // With the library busy both entries refuse, and the result must have all 32 bits set, not just
  // the low half.
  put_word(transfer_idle, 0);
  for (const u32 entry : {kFixedA, kFixedB})
    in_all_modes([&](RunMode) { EXPECT_EQ(call(entry, {kHeader, 2, 0x3000}), 0xFFFFFFFFu) << "sign-extended"; });
}

}  // namespace
