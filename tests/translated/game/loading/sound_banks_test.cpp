// The stage sound-bank loader in every run mode: one archive entry, one
// bank registered and passed to sound memory, and the stage's banks in
// ascending order with the kinds' map and the load address behind them.
#include "translated/game/loading/guest_game_loading.h"
#include "tests/translated/game/loading/loading_fixture.h"

namespace {

using psx_test::RunMode;

// Tests the entry load, the bank load and the stage loader at two depths. SoundBanksTest runs the
// first two as loaded, over an archive table filled in SetUp, with the file requests and the sound
// library stubbed. StageBanksTest stubs the bank load itself, so the stage loader's choice of
// banks, destinations and numbers can be checked without archive rows. At both depths a header's
// size decides where the next piece goes, so the sizes differ from row to row and from bank to
// bank.
constexpr u32 kEntry = 0x800F857Cu, kBank = 0x800F85F0u, kStage = 0x800F8694u;
constexpr u32 kRegister = 0x8010547Cu, kTransfer = 0x80105C3Cu, kTransferWait = 0x80105DECu;
constexpr u32 kFill = 0x801282ACu, kMarks = 0x800F55F4u;

// Row 9 gives 0x500 + 0x144 = 0x644. A distinct size per row lets a return value show which row
// was read.
u32 row_size(u32 row) { return 0x500u + 0x24u * row; }

class SoundBanksTest : public psx_test::LoadingHarness {
 protected:
  void SetUp() override {
    LoadingHarness::SetUp();
    load_listing(PSX_LISTING("sound_banks.s"), kEntry);
    stub_request_machine();
    step_answers = {1, 0};
    put_word(guest_file_sector + 4 * GAME_FILE_SOUND_ARCHIVE, 0x7700);
    for (u32 r = 0; r < 2 * STAGE_SOUND_BANKS; ++r) {
      const u32 row = guest_sound_archive_rows + ARCHIVE_ENTRY_SIZE * r;
      // The top bit is set so that the halfword has to be read unsigned: row 0 is expected at
      // sector 0x7700 + 0x8000 = 0xF700.
      put_half(row + ARCHIVE_ENTRY_SECTOR_OFFSET, (u16)(0x8000 + 9 * r));
      put_half(row + ARCHIVE_ENTRY_SECTOR_COUNT, (u16)(0x40 + r));
      put_word(row + ARCHIVE_ENTRY_BYTE_SIZE, row_size(r));
    }
  }
  static Post post_of(u32 row, u32 dest) { return {0x7700u + 0x8000 + 9 * row, 0x40 + row, dest}; }
};

// Only the low bit of the part counts, as row = 2 * bank + (part & 1). Bank 5 with part 3 reads
// row 11, and bank 18 with part 0xFFFFFFFE reads row 36.
TEST_F(SoundBanksTest, AnEntryIsTheBanksHeaderOrSampleRow) {
  const struct {
    u32 bank, part, row;
  } cases[] = {{0, 1, 1}, {0, 0, 0}, {5, 3, 11}, {18, 0xFFFFFFFEu, 36}, {18, 1, 37}};
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      restart_machine();
      EXPECT_EQ(call(kEntry, {c.bank, c.part, 0x80123400u}), row_size(c.row)) << c.bank << " " << run_mode_name(mode);
      EXPECT_EQ(posts, std::vector<Post>{post_of(c.row, 0x80123400u)});
      expect_polls(1);
    });
  }
}

TEST_F(SoundBanksTest, ABankRegistersItsHeaderAndSendsItsSamples) {
  constexpr u32 kDest = 0x80150000u, kSizeWord = 0x80160000u;
  const struct {
    u32 bank, asked, size_word;
    u32 number; // the library's answer
    u32 asked_seen;
  } cases[] = {
      {4, 3, kSizeWord, 3, 3},
      {7, 0x12345, kSizeWord, 0x45, 0x2345},          // the number asked is 16 bits, signed
      {2, 0xFFFF, 0, 0xFFFFFFFFu, 0xFFFFFFFFu},       // refused: still read and sent; no size word
      {9, 16, kSizeWord, 0x0001FFFFu, 16},            // the answer is taken as 16 bits
  };
  for (const auto &c : cases) {
    stub(kRegister, c.number);
    stub(kTransfer, 0);
    stub(kTransferWait, 1);
    // A sentinel: when the size pointer is null, this word must come through unchanged.
    put_word(kSizeWord, 0xCAFEu);
    in_all_modes([&](RunMode mode) {
      restart_machine();
      // The answer is narrowed to 16 bits and sign-extended, so 0x0001FFFF is returned as -1 and
      // reaches the transfer in that form too.
      const u32 n = (u32)(s32)(s16)c.number;
      EXPECT_EQ(call(kBank, {c.bank, c.asked, kDest, c.size_word}), n) << c.bank << " " << run_mode_name(mode);
      const u32 h = row_size(2 * c.bank + 1);
      // The header row is read first and the sample row goes directly behind it. For bank 4 the
      // header takes 0x644 bytes, so the samples land at kDest + 0x644.
      EXPECT_EQ(posts, (std::vector<Post>{post_of(2 * c.bank + 1, kDest), post_of(2 * c.bank, kDest + h)}));
      ASSERT_EQ(stub_calls(kRegister).size(), 1u);
      EXPECT_EQ(stub_calls(kRegister)[0].gpr[4], kDest);
      EXPECT_EQ(stub_calls(kRegister)[0].gpr[5], c.asked_seen);
      ASSERT_EQ(stub_calls(kTransfer).size(), 1u);
      EXPECT_EQ(stub_calls(kTransfer)[0].gpr[4], kDest + h);
      EXPECT_EQ(stub_calls(kTransfer)[0].gpr[5], n);
      ASSERT_EQ(stub_calls(kTransferWait).size(), 1u);
      EXPECT_EQ(stub_calls(kTransferWait)[0].gpr[4], 1u);
      EXPECT_EQ(word(kSizeWord), c.size_word ? h : 0xCAFEu);
    });
  }
}

class StageBanksTest : public psx_test::LoadingHarness {
 protected:
  // Kind k's bank; the marks of the kinds in use; each bank's header size
  // and the library's answer.
  void SetUp() override {
    LoadingHarness::SetUp();
    load_listing(PSX_LISTING("sound_banks.s"), kEntry);
    stub(kFill, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &at) {
      for (u32 i = 0; i < at.gpr[6]; ++i) c.write_byte(at.gpr[4] + i, at.gpr[5]);
    });
    // Replaces the listing's own bank load. It stores the header size through the fourth argument
    // and answers with the number asked for, unless the case supplies another answer.
    stub(kBank, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      const u32 b = at.gpr[4];
      c.write_word(at.gpr[7], header[b]);
      c.gpr[2] = answer.count(b) ? answer[b] : at.gpr[5];
    });
  }
  void use(const std::vector<u32> &kinds) {
    stub(kMarks, 0, psx_test::kCallerSaved, [kinds](CPUState &c, const psx_test::StubCall &at) {
      for (u32 k = 0; k < 38; ++k) c.write_byte(at.gpr[4] + k, 0);
      for (const u32 k : kinds) c.write_byte(at.gpr[4] + k, 1);
    });
  }
  std::map<u32, u32> header, answer;
};

TEST_F(StageBanksTest, LoadsEachNeededBankOnceInBankOrder) {
  // Kind k's bank: 37 - k for most, with shared and unloadable ones.
  std::array<u16, 38> bank_of{};
  // The remainder gives kinds k and k + 19 the same bank: kinds 11 and 30 both get 7.
  for (u32 k = 0; k < 38; ++k) bank_of[k] = (u16)((37 - k) % 19);
  bank_of[3] = 19;      // unloadable
  bank_of[4] = 0xFFFF;  // unloadable
  bank_of[10] = 2;      // shared with kind 35 (bank 2) and kind 16 (bank 2)
  const struct {
    u32 load_address;
    std::vector<u32> kinds;
    std::map<u32, u32> header, answer;
    std::vector<u32> banks;   // in load order
    u32 total;
  } cases[] = {
      {0x80030001u, {}, {}, {}, {}, 0},
      {0x80030000u, {3, 4}, {}, {}, {}, 0},
      {0x80030002u, {10, 30}, {{2, 2048}, {7, 1024}}, {}, {2, 7}, 3072},
      {0x80030000u, {30, 10}, {{2, 2048}, {7, 1024}}, {{2, 0xFFFFFFFFu}}, {2, 7}, 3072},  // refused: 0xFF
      {0x80030000u, {0, 1, 2, 5}, {{18, 16}, {17, 8}, {16, 4}, {13, 12}}, {}, {13, 16, 17, 18}, 40},
  };
  for (const auto &c : cases) {
    for (u32 k = 0; k < 38; ++k) put_half(guest_kind_sounds + 4 * k, bank_of[k]);
    for (u32 b = 0; b < 19; ++b) header[b] = c.header.count(b) ? c.header.at(b) : 0x100 + b;
    answer = c.answer;
    use(c.kinds);
    put_word(guest_load_address, c.load_address);
    const u32 start = (c.load_address + 3) & ~3u;
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kStage), c.total) << run_mode_name(mode);
      const auto &loads = stub_calls(kBank);
      ASSERT_EQ(loads.size(), c.banks.size());
      u32 d = start;
      std::map<u32, u32> number;
      for (size_t i = 0; i < loads.size(); ++i) {
        EXPECT_EQ(loads[i].gpr[4], c.banks[i]) << i;
        EXPECT_EQ(loads[i].gpr[5], 3 + i) << i; // the lowest bank gets 3
        EXPECT_EQ(loads[i].gpr[6], d) << i;
        // A refused bank still takes its header's space and its number: with bank 2 refused, bank
        // 7 goes to start + 2048 and asks for 4.
        d += header[c.banks[i]];
        number[c.banks[i]] = c.answer.count(c.banks[i]) ? c.answer.at(c.banks[i]) : 3 + (u32)i;
      }
      for (u32 k = 0; k < 38; ++k) {
        // The map follows the bank, not the mark: with only kinds 10 and 30 in use, kind 35 shares
        // bank 2 and gets 3 as well. A refused answer of -1 is cut to 0xFF, the same value a kind
        // without a loaded bank gets.
        const u32 expected = number.count(bank_of[k]) ? number[bank_of[k]] & 0xFF : 0xFF;
        EXPECT_EQ(byte(guest_sound_bank_map + k), expected) << k;
      }
      // The load address moves by twice the returned total. Headers of 2048 and 1024 bytes return
      // 3072, and a start of 0x80030004 ends as 0x80031804.
      EXPECT_EQ(word(guest_load_address), start + 2 * c.total);
    });
  }
}

} // namespace
