// The card directory listing: the walk over a fake card's directory, the
// first search's attempts and the card-check fallback (the check completes
// at its push, as the vertical blank would finish it), in every run mode.
#include "tests/translated/game/card_manager/card_fixture.h"

#include <array>
#include <string>
#include <vector>

namespace {

using namespace card_test;
using psx_test::RunMode;

// kFirstFile is stubbed to play the card, and kMountHandler is only compared with what the card
// check is pushed with.
constexpr u32 kList = 0x80126CC4u, kFirstFile = 0x80128F3Cu, kMountHandler = 0x8012609Cu;
constexpr u32 kPattern = 0x80140000u, kArray = 0x80150000u, kCount = 0x80140100u;
// An entry is 40 bytes, ten words. kSentinel fills the result array, so that an entry written too
// many shows.
constexpr u32 kCallback = 0x80100040u, kEntryBytes = 40u, kSentinel = 0xAAAAAAAAu;
constexpr u32 kChannel = 0x10u;

// Word w of directory entry k: distinct per entry and word.
constexpr u32 entry_word(u32 k, u32 w) { return 0xE0000000u | (k << 8) | w; }

// The fake card is a few counters: the first search, the next search and the push of the card
// check are stubs that read them and write the events or the record words the listing then waits
// for.
class CardListingTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    load_layer_listings();
    load_listing(PSX_LISTING("card_directory_listing.s"), kList);
    put_handles();
    serve_paths();
    // The first search: a failure raises the hardware error event, no file
    // the completion alone.
    stub(kFirstFile, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
      seen_path.clear();
      // Taken before an entry is written, since a long path runs on into the entry's space and
      // would be partly overwritten.
      for (u32 i = 0; i < 64; ++i) seen_path.push_back((u8)m.read_byte(c.gpr[4] + i));
      // v0 stays at the stub's 0 on a failure, the same as for "no file". Only the flag raised
      // tells the two apart.
      if (first_failures > 0) {
        --first_failures;
        m.write_word(flag(5), 1);
        // On the last scripted failure another operation can take over the record, already done
        // with result 1. The listing then finds the record busy just as it turns to the card
        // check.
        if (first_failures == 0 && other_op) {
          m.write_word(guest_card_op, other_op);
          m.write_word(guest_card_done, 1);
          m.write_word(guest_card_last_result, 1);
        }
        return;
      }
      if (files == 0) {
        m.write_word(flag(4), 1);
        return;
      }
      // The first search takes the path in a0 and the entry's address in a1. It hands out entry 0,
      // so the next search goes on from 1.
      put_entry(m, c.gpr[5], 0);
      cursor = 1;
      m.gpr[2] = 1;
    });
    kernel_call(0xB0, 0x43, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
      // Past the last file v0 stays 0, which ends the walk. That call is still logged and counts
      // in next_searches.
      if (cursor >= files) return;
      put_entry(m, c.gpr[4], cursor++);
      m.gpr[2] = 1;
    });
    // The card check finishes at once with the scripted result.
    stub(kPush, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &) {
      // The record has to be copied here, because the stores below finish the operation and clear
      // its op word.
      for (u32 w = 0; w < 4; ++w) pushed[w] = m.read_word(guest_card_op + 4 * w); // the record as pushed
      m.write_word(guest_card_done, 1);
      m.write_word(guest_card_last_op, CARD_OP_CHECK_AND_LOAD);
      m.write_word(guest_card_last_result, check_result);
      m.write_word(guest_card_op, 0);
    });
  }
  static void put_entry(CPUState &m, u32 at, u32 k) {
    for (u32 w = 0; w < kEntryBytes / 4; ++w) m.write_word(at + 4 * w, entry_word(k, w));
  }
  // An idle record full of marks. The known mask starts as 0x4 with channel 1, so a listing that
  // reaches the card adds bit 1 and leaves 0x6.
  void put_idle() {
    put_word(guest_card_op, 0);
    put_word(guest_card_op + 4, 0x5A5A5A5Au); // what the record's set-up clears
    put_word(guest_card_done, 0xA5A5A5A5u);
    put_word(guest_card_channel, 1);
    put_word(guest_card_known_mask, 0x4u);
    put_word(guest_card_done_callback, kCallback);
    put_word(kCount, 0x12345678u);
    // 40 words make four entries, enough for the three that a case copies at most and one
    // untouched entry behind them.
    for (u32 w = 0; w < 40; ++w) put_word(kArray + 4 * w, kSentinel);
    put_text(kPattern, "BASLUS-*");
  }
  // The script of the fake card. The stubs change first_failures and cursor as they run, so a test
  // sets these again inside each mode's body. The other three are only read.
  u32 first_failures = 0, files = 0, cursor = 0, check_result = 0, other_op = 0;
  std::array<u32, 4> pushed{};
  std::vector<u8> seen_path; // the 64 bytes from the path at the last first search
};

TEST_F(CardListingTest, WalkCopiesTheWantedEntriesAndCountsThem) {
  struct Case {
    const char *what;
    s32 first, maximum;
    u32 files, array, count_at;
    std::vector<u32> copied;
    // The walk has to read first + maximum entries: 2 + 3 = 5 is one first search and 4 next ones.
    // When the files run out, the call that finds nothing is included: three files make 2 + 1 = 3.
    u32 next_searches;
  };
  const Case cases[] = {
      {"first 0, maximum 0: no search", 0, 0, 6, kArray, kCount, {}, 0},
      {"a sum below 1: no search", 3, -3, 6, kArray, kCount, {}, 0},
      {"first 2, maximum 3 of six", 2, 3, 6, kArray, kCount, {2, 3, 4}, 4},
      {"fewer files than wanted", 0, 10, 3, kArray, kCount, {0, 1, 2}, 3},
      {"no matching file", 0, 5, 0, kArray, kCount, {}, 0},
      {"no array: read, not copied", 1, 2, 6, 0, kCount, {}, 2},
      {"no count word", 0, 2, 6, kArray, 0, {0, 1}, 1},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_idle();
    files = c.files;
    in_all_modes([&](RunMode mode) {
      // The walk of the previous mode has left the cursor at the end of the files.
      cursor = 0;
      EXPECT_EQ(call(kList, {kChannel, kPattern, c.array, c.count_at}, {(u32)c.first, (u32)c.maximum}), 0u)
          << psx_test::run_mode_name(mode);
      // The sum is signed: 3 + -3 is 0, so the card is not searched at all. The count word is
      // still written, as 0.
      const bool searched = c.first + c.maximum > 0;
      EXPECT_EQ(stub_calls(kFirstFile).size(), searched ? 1u : 0u);
      if (searched) { EXPECT_EQ(text(stub_calls(kFirstFile)[0].gpr[4], 32), "bu10:BASLUS-*"); }
      EXPECT_EQ(kernel_calls(0xB0, 0x43).size(), c.next_searches);
      EXPECT_EQ(word(kCount), c.count_at ? (u32)c.copied.size() : 0x12345678u);
      // Goes one entry past those copied, where the array must still hold its sentinel. With
      // nothing copied, that is the very first entry.
      for (u32 n = 0; n <= c.copied.size(); ++n)
        for (u32 w = 0; w < kEntryBytes / 4; ++w)
          EXPECT_EQ(word(kArray + kEntryBytes * n + 4 * w), n < c.copied.size() ? entry_word(c.copied[n], w) : kSentinel)
              << n << " " << w;
      EXPECT_EQ(word(guest_card_known_mask), 0x6u);  // the record's channel 1, not a0
      EXPECT_TRUE(stub_calls(kPush).empty());
      EXPECT_TRUE(stub_calls(kPrint).empty());
    });
  }
}

TEST_F(CardListingTest, FailedFirstSearchesEndInTheCardCheck) {
  struct Case {
    const char *what;
    u32 failures, check, other_op;
    u32 want_v0, searches, pushes, prints;
    // The count word is written only when a search got through. After the card check it keeps its
    // old value.
    bool counted;
  };
  // The first search is tried four times at most, so three failures still end in a normal listing.
  // After the fourth the check's result becomes the return value. In the last case no check is
  // pushed: the busy message is printed and the other operation's result, 1, is returned.
  const Case cases[] = {
      {"three failures, then the files", 3, 0, 0, 0, 4, 0, 0, true},
      {"four failures, check 0", 4, 0, 0, 0, 4, 1, 0, false},
      {"four failures, check 2", 4, 2, 0, 2, 4, 1, 0, false},
      {"four failures, check 3", 4, 3, 0, 3, 4, 1, 0, false},
      {"another operation started meanwhile: its result", 4, 0, 3, 1, 4, 0, 1, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_idle();
    files = 2;
    check_result = c.check;
    other_op = c.other_op;
    in_all_modes([&](RunMode mode) {
      cursor = 0;
      // Set again for each mode, as the stub counts it down to 0.
      first_failures = c.failures;
      EXPECT_EQ(call(kList, {kChannel, kPattern, kArray, kCount}, {0, 5}), c.want_v0) << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kFirstFile).size(), c.searches);
      // Every search follows the acknowledgement of all eight events; each
      // failure's wait re-arms the four software ones.
      EXPECT_EQ(kernel_calls(0xB0, 0x0B).size(), 8u * c.searches + 4u * c.failures);
      EXPECT_EQ(word(kCount), c.counted ? 2u : 0x12345678u);
      const auto pushes = stub_calls(kPush);
      ASSERT_EQ(pushes.size(), c.pushes);
      if (c.pushes) {
        EXPECT_EQ(pushes[0].gpr[4], kMountHandler);
        // The two zeros show that the record was cleared before the push, since put_idle had left
        // marks in it.
        EXPECT_EQ(pushed, (std::array<u32, 4>{CARD_OP_CHECK_AND_LOAD, 0, 0, kChannel})) << "the record as pushed";
        EXPECT_EQ(word(guest_card_channel), kChannel);
        EXPECT_EQ(word(guest_card_result), 0u);
      }
      const auto prints = stub_calls(kPrint);
      ASSERT_EQ(prints.size(), c.prints);
      if (c.prints) { EXPECT_EQ(prints[0].gpr[4], guest_card_busy_message); }
      // The game's callback was off during the check and is back.
      EXPECT_EQ(word(guest_card_done_callback), kCallback);
      if (!c.counted) {
        EXPECT_EQ(word(guest_card_saved_callback), kCallback);
        EXPECT_EQ(word(guest_card_done), 0u);
      }
    });
  }
}

// The listing takes 0xFFFFFFFF for busy too, where the check's starter accepts it: here a negative
// op refuses as a positive one does.
TEST_F(CardListingTest, RefusesWhenBusy) {
  for (u32 op : {3u, 0xFFFFFFFFu}) {
    SCOPED_TRACE(op);
    put_idle();
    put_word(guest_card_op, op);
    files = 2;
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(call(kList, {kChannel, kPattern, kArray, kCount}, {0, 5}), 0xFFFFFFFFu) << psx_test::run_mode_name(mode);
      const auto prints = stub_calls(kPrint);
      ASSERT_EQ(prints.size(), 1u);
      EXPECT_EQ(prints[0].gpr[4], guest_card_op_busy_message);
      // The refusal comes before the path is built, so neither the card nor any result word is
      // touched.
      EXPECT_TRUE(stub_calls(kStrcat).empty());
      EXPECT_TRUE(stub_calls(kFirstFile).empty());
      EXPECT_EQ(word(kCount), 0x12345678u);
      EXPECT_EQ(word(guest_card_known_mask), 0x4u);
    });
  }
}

TEST_F(CardListingTest, ThePatternIsNotMeasuredAndALongOneRunsIntoTheEntry) {
  // The path is the frame's 32 bytes before the entry the search fills: 26
  // characters fill it with the prefix and the NUL, 27 put the NUL on the
  // entry's first byte, 40 run 14 bytes into it. The search then writes its
  // entry over them, and the listing goes on as usual.
  for (u32 length : {0u, 26u, 27u, 40u}) {
    SCOPED_TRACE(length);
    std::string pattern;
    for (u32 i = 0; i < length; ++i) pattern += (char)('A' + i % 26);
    put_idle();
    put_text(kPattern, pattern);
    files = 1;
    // The prefix has 5 characters: 5 + 26 + 1 = 32 just fits, and 5 + 40 + 1 = 46 is 14 over.
    const std::string full = "bu10:" + pattern;
    in_all_modes([&](RunMode mode) {
      cursor = 0;
      EXPECT_EQ(call(kList, {kChannel, kPattern, kArray, kCount}, {0, 5}), 0u) << psx_test::run_mode_name(mode);
      const auto searches = stub_calls(kFirstFile);
      ASSERT_EQ(searches.size(), 1u);
      EXPECT_EQ(searches[0].gpr[5], searches[0].gpr[4] + 32) << "the entry follows the path";
      // 64 bytes cover the longest path here, 45 characters and its NUL.
      ASSERT_EQ(seen_path.size(), 64u);
      EXPECT_EQ(std::string(seen_path.begin(), seen_path.begin() + (long)full.size()), full);
      EXPECT_EQ(seen_path[full.size()], 0u);
      EXPECT_EQ(word(kCount), 1u);
      for (u32 w = 0; w < kEntryBytes / 4; ++w) EXPECT_EQ(word(kArray + 4 * w), entry_word(0, w)) << w;
      // One file gives one entry, and the slot behind it stays untouched.
      EXPECT_EQ(word(kArray + kEntryBytes), kSentinel);
    });
  }
}

TEST_F(CardListingTest, EachPieceHasItsOwnRow) {
  // Each pair is a start and the address just past the end. Some starts lie inside another pair,
  // such as 0x80126DDC within 0x80126DD8 to 0x80126DE0: two ways into the same tail, each needing
  // a row.
  expect_own_rows({{0x80126CC4u, 0x80126D04u}, {0x80126D04u, 0x80126D08u}, {0x80126D08u, 0x80126D88u},
                   {0x80126D88u, 0x80126DD8u}, {0x80126DD8u, 0x80126DE0u}, {0x80126DDCu, 0x80126DE0u},
                   {0x80126DE0u, 0x80126DE8u}, {0x80126DE8u, 0x80126DECu}, {0x80126DECu, 0x80126DF8u},
                   {0x80126DF8u, 0x80126E00u}, {0x80126DFCu, 0x80126E00u}, {0x80126E00u, 0x80126E08u},
                   {0x80126E08u, 0x80126E2Cu}, {0x80126E2Cu, 0x80126E30u}, {0x80126E30u, 0x80126E38u},
                   {0x80126E34u, 0x80126E38u}, {0x80126E38u, 0x80126E40u}, {0x80126E40u, 0x80126E48u},
                   {0x80126E44u, 0x80126E48u}, {0x80126E48u, 0x80126E54u}, {0x80126E54u, 0x80126E60u},
                   {0x80126E60u, 0x80126E68u}, {0x80126E68u, 0x80126EE0u}, {0x80126EE0u, 0x80126EE8u},
                   {0x80126EE8u, 0x80126EF4u}, {0x80126EF4u, 0x80126F24u}});
  // The completion exchange and wait it calls, as their pieces too.
  expect_own_rows({{0x80126F24u, 0x80126F28u}, {0x80126F28u, 0x80126F38u}, {0x80126F38u, 0x80126F50u},
                   {0x80126F50u, 0x80126F54u}, {0x80126F54u, 0x80126F58u}, {0x80126F58u, 0x80126F60u},
                   {0x80126F60u, 0x80126F64u}, {0x80126F64u, 0x8012704Cu}, {0x8012704Cu, 0x80127054u}});
}

TEST_F(CardListingTest, PiecesRunFromTheirOwnRows) {
  // Entered at a piece's own address in the frame the pieces before it
  // opened, with their registers, on to the listing's return.
  constexpr u32 kBack = 0x80F0E000u, kFrameBytes = 144u;
  struct Case {
    const char *what;
    // The registers a piece finds on entry: s5 is the number of entries copied so far and s4 the
    // byte offset of the next one, so 1 goes with 40. At 0x80126E68 a v0 of 0 copies the entry and
    // 1 passes over it.
    u32 entry, local_result, v1, v0, s1, s4, s5;
    u32 want_v0, want_count;
    std::vector<u32> copied_at;
  };
  const Case cases[] = {
      {"the count-word address kept", 0x80126D04u, 0, 0, 0, 0, 0, 0, 0, 2, {0, 40}},
      {"an entry copied: the last one", 0x80126E68u, 0, 0, 0, 1, 40, 1, 0, 2, {40}},
      {"an entry passed over", 0x80126E68u, 0, 0, 1, 1, 40, 1, 0, 1, {}},
      {"the count", 0x80126EE0u, 0, 0, 0, 0, 0, 3, 0, 3, {}},
      {"no count word", 0x80126EE8u, 0, 0, 0, 0, 0, 3, 0, 0x12345678u, {}},
      {"the card check's result", 0x80126E48u, 2, 0, 0, 0, 0, 3, 2, 0x12345678u, {}},
  };
  stop_at(kBack);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_idle();
    files = 2;
    in_all_modes([&](RunMode mode) {
      cursor = 1;
      // The listing's frame is built by hand below a caller's frame. The prologue is not run, so
      // everything it would have stored must be put there.
      const u32 caller_sp = cpu.gpr[29] - 24, sp = caller_sp - kFrameBytes;
      // The saved s0 to s7 and fp, nine words from sp + 104 to sp + 136, with ra behind them at sp
      // + 140. Their marks must be back in the registers after the return.
      for (u32 i = 0; i < 9; ++i) put_word(sp + 104 + 4 * i, 0x5A5A0000u | i);
      put_word(sp + 140, kBack);
      put_word(sp + 88, c.local_result);
      // The first case enters before the count address is stored in the frame. 0xDEAD shows that
      // the piece stores it from a3, as the count would otherwise not reach kCount.
      put_word(sp + 92, c.entry == 0x80126D04u ? 0xDEADu : kCount);
      put_word(sp + 96, sp + 80);
      // The fifth and sixth arguments lie in the caller's frame: first 0, maximum 2.
      put_word(caller_sp + 16, 0);
      put_word(caller_sp + 20, 2);
      // The entry buffer at sp + 48 holds entry 1, as if a search had just delivered it.
      for (u32 w = 0; w < kEntryBytes / 4; ++w) put_word(sp + 48 + 4 * w, entry_word(1, w));
      cpu.gpr[29] = sp;
      cpu.gpr[2] = c.v0;
      cpu.gpr[3] = c.v1;
      cpu.gpr[7] = kCount;
      cpu.gpr[16] = kPattern;
      cpu.gpr[17] = c.s1;
      cpu.gpr[18] = 0;
      cpu.gpr[19] = guest_card_op;
      cpu.gpr[20] = c.s4;
      cpu.gpr[21] = c.s5;
      cpu.gpr[22] = kArray;
      cpu.gpr[23] = kChannel;
      cpu.gpr[30] = 0;
      enter(c.entry);
      // The stop address is compared without its top three bits, so 0x80F0E000 is expected as
      // 0x00F0E000.
      EXPECT_EQ(stopped_at(), kBack & 0x1FFFFFFFu) << psx_test::run_mode_name(mode);
      const auto &r = stop_regs().gpr;
      EXPECT_EQ(r[2], c.want_v0);
      // The frame of 144 bytes has been given back.
      EXPECT_EQ(r[29], caller_sp);
      for (u32 i = 0; i < 8; ++i) EXPECT_EQ(r[16 + i], 0x5A5A0000u | i) << "s" << i;
      EXPECT_EQ(r[30], 0x5A5A0008u);
      EXPECT_EQ(word(kCount), c.want_count);
      // The first copied offset tells which entry to expect: 0 means entry 0 and on, while 40 / 40
      // = 1 means the single copy is entry 1.
      for (u32 n = 0; n < c.copied_at.size(); ++n)
        for (u32 w = 0; w < kEntryBytes / 4; ++w)
          EXPECT_EQ(word(kArray + c.copied_at[n] + 4 * w), entry_word(n + c.copied_at[0] / kEntryBytes, w)) << n;
      // Offset 40 is where the passed-over entry would have been copied.
      if (c.copied_at.empty()) { EXPECT_EQ(word(kArray + 40), kSentinel); }
    });
  }
}

} // namespace
