// The known-code hash, the check the table queries run and the fix-ups with
// their replacement routines, in every run mode.
#include "translated/bios/known_code/guest_bios_known_code.h"
#include "tests/support/guest_harness.h"
#include "tests/support/rom_builder.h"

#include <array>
#include <vector>

namespace {

using psx_test::Access;
using psx_test::RunMode;
using psx_test::StubCall;

// Both routines take their arguments in a0 onwards: the hash the words, the mask and a count, the
// check a site and a query kind. The print is a stub in the check's tests, so its recorded calls
// show which messages the check chose.
constexpr u32 kHash = 0xBFC07DBCu, kCheck = 0xBFC07E84u, kPrint = 0xBFC06990u;
// The stop ends in a loop that never returns, so tests halt the run at kStopLoop, 0x10 past its
// entry.
constexpr u32 kStop = 0xBFC08020u, kStopLoop = 0xBFC08030u;
constexpr u32 kSite = 0x80060000u, kWords = 0x80061000u, kMask = 0x80061100u;
// Stack frames land in the 0x001F0000 page, away from the sites and pointers. The fix-up test
// relies on this to tell frame stores from the others.
constexpr u32 kStackTop = 0x801FFF00u;
// Fix-ups of the tests: stubs at kFixup + 0x10 * n.
constexpr u32 kFixup = 0x80070000u;
constexpr u32 kPrinted = 0x7000u; // what the print stub answers

// The hash as the image's records are computed: the project's constants.
u32 mixed(u32 w) {
  const BiosCodeHash &k = kBiosCodeHash;
  w ^= w >> k.fold1;
  w ^= k.xor_value;
  w += w << k.left;
  w ^= w >> k.fold2;
  w *= k.word_multiplier;
  return w ^ (w >> k.fold3);
}
// Each mask byte serves four words, lowest bit pair first, so four bytes limit this to 16 words. A
// fully hidden word still goes through a round as 0, so it counts towards the length.
u32 code_hash(const std::vector<u32> &words, const std::array<u8, 4> &mask) {
  u32 h = kBiosCodeHash.seed;
  for (size_t i = 0; i < words.size(); ++i) {
    // Indexed by mask code: 0 keeps the whole word, 1 the upper half, 2 the six opcode bits and 3
    // nothing.
    static constexpr u32 kUsed[] = {0xFFFFFFFFu, 0xFFFF0000u, 0xFC000000u, 0};
    h = (h + mixed(words[i] & kUsed[(mask[i / 4] >> (2 * (i % 4))) & 3])) * kBiosCodeHash.sum_multiplier;
  }
  return h;
}

// 16 words that differ per index.
std::vector<u32> site_words(u32 salt) {
  // Salt 1 gives 0x3D020101, then 0x3D130114 and so on. The words at 4 and 12 are not zero, so the
  // check does not take such a site for one already rewritten.
  std::vector<u32> w(16);
  for (u32 i = 0; i < 16; ++i) w[i] = 0x3C010000u + salt * 0x01010101u + i * 0x00110013u;
  return w;
}

class KnownCodeTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("known_code.s"), 0xBFC07704u);
    cpu.gpr[29] = kStackTop;
    record_stores();
  }
  // A ROM with these masks and records; records left out hash to nothing
  // the tests use.
  void install_rom(const std::array<u8, 4> &b0_mask, const std::array<u8, 4> &c0_mask,
                   const std::vector<std::array<u32, 3>> &b0, const std::vector<std::array<u32, 3>> &c0) {
    // A record is three words: the hash, the fix-up's address and a number for the match message.
    // The tables have fixed lengths, so the unused places are filled too, with a different hash in
    // each.
    rom_ = psx_test::RomImageBuilder::empty();
    auto put = [&](u32 at, const std::vector<std::array<u32, 3>> &records, u32 count) {
      for (u32 i = 0; i < count; ++i) {
        const std::array<u32, 3> r = i < records.size() ? records[i] : std::array<u32, 3>{0x0BAD0000u + i, 0, 0};
        rom_.words(at + 12 * i, {r[0], r[1], r[2]});
      }
    };
    put(bios_rom_c0_signatures, c0, 8);
    put(bios_rom_b0_signatures, b0, 10);
    // Byte 0 goes lowest, so the little-endian word puts the mask bytes in memory in their order:
    // {0x55, 0x55, 0, 0} becomes 0x00005555. The cast on byte 3 keeps a value of 0x80 or more from
    // being shifted into an int's sign bit.
    auto mask_word = [](const std::array<u8, 4> &m) { return (u32)m[0] | m[1] << 8 | m[2] << 16 | (u32)m[3] << 24; };
    rom_.word(bios_rom_c0_mask, mask_word(c0_mask));
    rom_.word(bios_rom_b0_mask, mask_word(b0_mask));
    activate(rom_.install());
    // SetUp loaded the listing before this image existed, so it is loaded again once the new ROM
    // is active.
    load_listing(PSX_LISTING("known_code.s"), 0xBFC07704u);
  }
  void put_site(const std::vector<u32> &w) {
    for (u32 i = 0; i < w.size(); ++i) put_word(kSite + 4 * i, w[i]);
  }
  // Fix-up stub n answers v0 and may rewrite the site.
  void fixup(u32 n, u32 v0, psx_test::StubEffect effect = {}) { stub(kFixup + 0x10 * n, v0, psx_test::kCallerSaved, effect); }
  static u32 fixup_at(u32 n) { return kFixup + 0x10 * n; }
  std::vector<StubCall> prints() { return stub_calls(kPrint); }

  psx_test::RomImageBuilder rom_ = psx_test::RomImageBuilder::empty();
};

// ---- the hash --------------------------------------------------------------

TEST_F(KnownCodeTest, NoWordsGiveTheSeedAndReadNoMask) {
  // The routine moves a1 along as it takes mask bytes, so a1's final value tells how many it read.
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kHash, {kWords, kMask, 0}), kBiosCodeHash.seed) << psx_test::run_mode_name(mode);
    EXPECT_EQ(cpu.gpr[5], kMask) << "no mask byte taken";
  });
}

TEST_F(KnownCodeTest, SixteenWordsTakeFourMaskBytesAndHashAsTheImageDoes) {
  // Read lowest pair first, 0x1B gives words 0 to 3 the codes 3, 2, 1, 0 and 0xE4 gives words 4 to
  // 7 the codes 0, 1, 2, 3. Words 8 to 11 count whole and 12 to 15 not at all.
  const std::array<u8, 4> mask = {0x1B, 0xE4, 0x00, 0xFF}; // every code in every place
  const std::vector<u32> w = site_words(7);
  for (u32 i = 0; i < 16; ++i) put_word(kWords + 4 * i, w[i]);
  for (u32 i = 0; i < 4; ++i) cpu.write_byte(kMask + i, mask[i]);
  cpu.write_byte(kMask + 4, 0xAA);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kHash, {kWords, kMask, 16}), code_hash(w, mask));
    EXPECT_EQ(cpu.gpr[5], kMask + 4) << "four bytes, never a fifth";
  });
}

TEST_F(KnownCodeTest, EachMaskCodeHidesItsBits) {
  struct Case {
    u8 code;
    u32 hidden, kept; // a change in `hidden` hashes alike, in `kept` not
  };
  // For codes 1 and 2 the two values meet at the mask's edge: all the hidden bits, then the lowest
  // kept one. Code 3 keeps nothing, so its 0 skips the second comparison.
  const Case cases[] = {{0, 0, 0x00000001u}, {1, 0x0000FFFFu, 0x00010000u}, {2, 0x03FFFFFFu, 0x04000000u},
                        {3, 0xFFFFFFFFu, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.code);
    // Multiplying by 0x55 repeats the code in all four pairs: code 2 gives 0xAA.
    const u8 m = (u8)(c.code * 0x55);
    for (u32 i = 0; i < 4; ++i) cpu.write_byte(kMask + i, m);
    // Writes all 16 words anew, so a flip from the call before is gone. Word 5 takes its code from
    // the second mask byte.
    auto hash_of = [&](u32 flip) {
      for (u32 i = 0; i < 16; ++i) put_word(kWords + 4 * i, site_words(3)[i] ^ (i == 5 ? flip : 0));
      return call(kHash, {kWords, kMask, 16});
    };
    in_all_modes([&](RunMode) {
      const u32 plain = hash_of(0);
      EXPECT_EQ(hash_of(c.hidden), plain);
      if (c.kept) { EXPECT_NE(hash_of(c.kept), plain); }
    });
  }
}

// ---- the check -------------------------------------------------------------

TEST_F(KnownCodeTest, ASiteRewrittenBeforeReturnsAtOnce) {
  install_rom({}, {}, {}, {});
  // Zeros at both 4 and 12 mark a site as rewritten: the check clears the word at 4 after a
  // fix-up, and the fix-up itself the one at 12. The words set at 8 and 16 show that those have no
  // say.
  put_site(std::vector<u32>(16, 0));
  put_word(kSite + 8, 0x1000000Bu);
  put_word(kSite + 16, 0x8C820000u);
  put_word(kStackTop - 4, 0x5AFE5AFEu);
  stub(kPrint, kPrinted);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kCheck, {kSite, 0}), 0u);
    EXPECT_TRUE(prints().empty());
    EXPECT_TRUE(stores().empty()) << "no frame";
  });
}

TEST_F(KnownCodeTest, ASiteWithOnlyItsWordAt4Or12SetIsStillHashed) {
  install_rom({}, {}, {}, {});
  stub(kPrint, kPrinted);
  // Without the switch an unknown site ends in the stop's loop and the call would not come back.
  put_word(bios_known_code_switch, 1);
  for (u32 at : {4u, 12u}) {
    SCOPED_TRACE(at);
    std::vector<u32> w(16, 0);
    w[at / 4] = 0x24000001u;
    put_site(w);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kCheck, {kSite, 0}), kPrinted);
      const std::vector<StubCall> p = prints();
      ASSERT_EQ(p.size(), 2u);
      EXPECT_EQ(p[1].gpr[4], bios_rom_known_code_tolerated);
      EXPECT_EQ(p[1].gpr[6], code_hash(w, {0, 0, 0, 0}));
    });
  }
}

TEST_F(KnownCodeTest, EachQueryKindWalksItsOwnTableOnly) {
  // The masks differ so that the same site hashes differently per kind; the hash in a message then
  // tells which mask was used.
  const std::array<u8, 4> b0_mask = {0x55, 0x55, 0x00, 0x00}, c0_mask = {0xAA, 0x00, 0x00, 0xFF};
  const std::vector<u32> w = site_words(1);
  const u32 b0_hash = code_hash(w, b0_mask), c0_hash = code_hash(w, c0_mask);
  // Every record matches and passes the walk on.
  std::vector<std::array<u32, 3>> b0, c0;
  for (u32 i = 0; i < 10; ++i) b0.push_back({b0_hash, fixup_at(i), 0xB000u + i});
  for (u32 i = 0; i < 8; ++i) c0.push_back({c0_hash, fixup_at(10 + i), 0xC000u + i});
  install_rom(b0_mask, c0_mask, b0, c0);
  for (u32 i = 0; i < 18; ++i) fixup(i, 0);
  stub(kPrint, kPrinted);
  put_site(w);
  // Four zero bytes there mean code 0 for all 16 words, which is how the hash expected for kinds 2
  // and 0x100 is computed.
  put_word(0, 0); // the mask string of another kind: address 0
  put_word(bios_known_code_switch, 1); // unknown code tolerated
  struct Case {
    u32 kind, first, count;
    char tag;
  };
  // Kind 0x100 shows that the whole word is compared: its low byte alone would be 0 and walk the B
  // table.
  for (const Case &c : {Case{0, 0, 10, 'B'}, Case{1, 10, 8, 'C'}, Case{2, 0, 0, 'x'}, Case{0x100, 0, 0, 'x'}}) {
    SCOPED_TRACE(c.kind);
    const u32 hash = c.tag == 'B' ? b0_hash : c.tag == 'C' ? c0_hash : code_hash(w, {0, 0, 0, 0});
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kCheck, {kSite, c.kind}), kPrinted) << "the tolerated message's print";
      for (u32 i = 0; i < 18; ++i) {
        const bool walked = i >= c.first && i < c.first + c.count;
        ASSERT_EQ(stub_calls(fixup_at(i)).size(), walked ? 1u : 0u) << "record " << i;
        if (walked) { EXPECT_EQ(stub_calls(fixup_at(i))[0].gpr[4], kSite); }
      }
      const std::vector<StubCall> p = prints();
      // One match message per record, then the unknown and the tolerated one: 12 prints for kind
      // 0, 10 for kind 1 and 2 for the others.
      ASSERT_EQ(p.size(), c.count + 2);
      for (u32 i = 0; i < c.count; ++i) {
        EXPECT_EQ(p[i].gpr[4], bios_rom_known_code_match);
        EXPECT_EQ(p[i].gpr[5], (u32)c.tag);
        EXPECT_EQ(p[i].gpr[6], hash);
        EXPECT_EQ(p[i].gpr[7], (c.tag == 'B' ? 0xB000u : 0xC000u) + i);
        // The first four arguments are in a0-a3, the fifth at sp + 16. The slot is read after the
        // run, which works because each match puts the same site there.
        EXPECT_EQ(cpu.read_word(p[i].gpr[29] + 16), kSite) << "fifth argument";
      }
      EXPECT_EQ(p[c.count].gpr[4], bios_rom_known_code_unknown);
      EXPECT_EQ(p[c.count].gpr[5], (u32)c.tag);
      EXPECT_EQ(p[c.count].gpr[6], hash);
      EXPECT_EQ(p[c.count].gpr[7], kSite);
      EXPECT_EQ(p[c.count + 1].gpr[4], bios_rom_known_code_tolerated);
      EXPECT_EQ(p[c.count + 1].gpr[6], hash);
      EXPECT_EQ(p[c.count + 1].gpr[31], psx_test::kSentinelRa) << "a tail call";
    });
  }
}

TEST_F(KnownCodeTest, TheFirstFixUpWithANonZeroResultDecides) {
  const std::array<u8, 4> mask = {0x55, 0x55, 0x55, 0x55};
  const std::vector<u32> w = site_words(2);
  const u32 h = code_hash(w, mask);
  // Record 0 hashes otherwise, 1 passes, 2 decides, 3 is never asked.
  install_rom({}, mask, {}, {{h ^ 1, fixup_at(0), 0}, {h, fixup_at(1), 0}, {h, fixup_at(2), 0}, {h, fixup_at(3), 0}});
  stub(kPrint, kPrinted);
  // A0 44h is the kernel's FlushCache, needed after code in RAM has been changed. Its answer
  // becomes the check's when a site was rewritten.
  kernel_call(0xA0, 0x44, 0x4444u);
  // Fix-ups 0 and 3 would decide if they were called, so a walk that ignores the hash or goes on
  // after a decision shows up.
  fixup(0, 1);
  fixup(1, 0);
  fixup(3, 1);
  struct Case {
    u32 result, expected;
    bool cleared;
  };
  // A result of 2 means leave the site alone and is returned as it is. Other non-zero results,
  // here 1 and 7, make the check clear the site's first two words and flush.
  for (const Case &c : {Case{2, 2, false}, Case{1, 0x4444u, true}, Case{7, 0x4444u, true}}) {
    SCOPED_TRACE(c.result);
    put_site(w);
    fixup(2, c.result, [](CPUState &m, const StubCall &call) {
      // v0 already holds the stub's answer when the effect runs, so the fix-up that answers 2
      // writes nothing.
      if (m.gpr[2] == 2) return;
      m.write_word(call.gpr[4] + 0, 0x11111111u); // a fix-up's own writes, then the check's
      m.write_word(call.gpr[4] + 4, 0x22222222u);
      m.write_word(call.gpr[4] + 8, 0x10000005u);
      m.write_word(call.gpr[4] + 12, 0);
    });
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kCheck, {kSite, 1}), c.expected);
      EXPECT_TRUE(stub_calls(fixup_at(0)).empty());
      EXPECT_EQ(stub_calls(fixup_at(1)).size(), 1u);
      EXPECT_EQ(stub_calls(fixup_at(2)).size(), 1u);
      EXPECT_TRUE(stub_calls(fixup_at(3)).empty());
      EXPECT_EQ(prints().size(), 2u) << "a match message per match";
      EXPECT_EQ(kernel_calls(0xA0, 0x44).size(), c.cleared ? 1u : 0u);
      // The fix-up left 0x11111111 and 0x22222222 here, so zeros prove that the check clears after
      // the fix-up returns, not before.
      EXPECT_EQ(word(kSite), c.cleared ? 0u : w[0]);
      EXPECT_EQ(word(kSite + 4), c.cleared ? 0u : w[1]);
      if (c.cleared) {
        EXPECT_EQ(word(kSite + 8), 0x10000005u);
        EXPECT_EQ(kernel_calls(0xA0, 0x44)[0].gpr[31], psx_test::kSentinelRa) << "the last call, a tail call";
      }
    });
  }
}

// A set switch tolerates unknown code (the print's result is the check's);
// a clear one prints the stop and loops with interrupts off.
TEST_F(KnownCodeTest, UnknownCodeIsToleratedOnlyWhileTheSwitchIsSet) {
  install_rom({}, {}, {}, {});
  stub(kPrint, kPrinted);
  const std::vector<u32> w = site_words(4);
  const u32 hash = code_hash(w, {0, 0, 0, 0});
  put_site(w);
  stop_at(kStopLoop);
  // 0x80000000 shows that any set bit counts, not just the lowest.
  for (u32 sw : {1u, 0x80000000u, 0u}) {
    SCOPED_TRACE(sw);
    put_word(bios_known_code_switch, sw);
    // Bit 0 enables interrupts; it starts set so that the stop's clearing of it can be seen.
    cpu.cop0[12] = 0x40000401u;
    in_all_modes([&](RunMode) {
      const bool fatal = sw == 0;
      // The fatal path never returns, so it is entered with its arguments set by hand and ends at
      // the stop address.
      if (fatal) {
        cpu.gpr[4] = kSite;
        cpu.gpr[5] = 0;
        enter(kCheck);
        EXPECT_EQ(stopped_at(), kStopLoop & 0x1FFFFFFFu);
        EXPECT_EQ(cpu.cop0[12] & 1u, 0u) << "interrupts off";
        EXPECT_EQ(stores().back(), (Access{1, 0x1F802081u, 0, 0xBFC0802Cu}));
      } else {
        EXPECT_EQ(call(kCheck, {kSite, 0}), kPrinted);
        EXPECT_EQ(cpu.cop0[12] & 1u, 1u);
      }
      const std::vector<StubCall> p = prints();
      ASSERT_EQ(p.size(), 2u);
      EXPECT_EQ(p[0].gpr[4], bios_rom_known_code_unknown);
      EXPECT_EQ(p[1].gpr[4], fatal ? bios_rom_known_code_stop : bios_rom_known_code_tolerated);
      EXPECT_EQ(p[1].gpr[5], (u32)'B');
      EXPECT_EQ(p[1].gpr[6], hash);
      // The stop message's print returns to kStop, so the check runs on into the routine the next
      // test enters directly.
      EXPECT_EQ(p[1].gpr[31], fatal ? 0xBFC08020u : psx_test::kSentinelRa) << (fatal ? "its resume point" : "a tail call");
    });
  }
}

TEST_F(KnownCodeTest, TheStopTurnsInterruptsOffMarksTheBoardAndLoops) {
  install_rom({}, {}, {}, {});
  cpu.cop0[12] = 0x40000401u;
  stop_at(kStopLoop);
  in_all_modes([&](RunMode) {
    enter(kStop);
    EXPECT_EQ(stopped_at(), kStopLoop & 0x1FFFFFFFu);
    EXPECT_EQ(cpu.cop0[12] & 1u, 0u) << "interrupts off";
    EXPECT_EQ(stores().back(), (Access{1, 0x1F802081u, 0, 0xBFC0802Cu}));
  });
}

// The shipped image leaves every word out of the hash, so whatever the game
// has at a code site, each query's first record knows it and leaves it be.
TEST_F(KnownCodeTest, TheShippedImageKnowsEveryCodeSiteAndLeavesItAsItIs) {
  rom_ = psx_test::RomImageBuilder::shipped();
  activate(rom_.install());
  load_listing(PSX_LISTING("known_code.s"), 0xBFC07704u);
  stub(kPrint, kPrinted);
  // Two salts give two different sites; the same answer for both shows that the site's content
  // does not matter.
  for (u32 salt : {1u, 9u}) {
    const std::vector<u32> w = site_words(salt);
    put_site(w);
    for (u32 kind : {0u, 1u}) {
      SCOPED_TRACE(testing::Message() << "salt " << salt << " kind " << kind);
      in_all_modes([&](RunMode) {
        // The switch is not set here, so a site no record knew would end in the stop's loop
        // instead of returning 2.
        EXPECT_EQ(call(kCheck, {kSite, kind}), 2u);
        const std::vector<StubCall> p = prints();
        ASSERT_EQ(p.size(), 1u);
        EXPECT_EQ(p[0].gpr[4], bios_rom_known_code_match);
        for (u32 i = 0; i < 16; ++i) EXPECT_EQ(word(kSite + 4 * i), w[i]) << i;
      });
    }
  }
}

// ---- the fix-ups and their routines ------------------------------------------

TEST_F(KnownCodeTest, ReplacementRoutinesSetTheirWord) {
  struct Case {
    u32 address, word, value, v1;
  };
  // The routine that stores 0 leaves v1 as the test set it, 0x3333; the others end with the stored
  // 1 in v1.
  const Case cases[] = {{0xBFC07704u, bios_pad_vblank_ack_hold, 1, 1},
                        {0xBFC07714u, bios_pad_port_exchange_switch, 1, 1},
                        {0xBFC07724u, bios_pad_frame_exchange_switch, 1, 1},
                        {0xBFC07734u, bios_pad_poll_switch, 1, 1},
                        {0xBFC07744u, bios_pad_poll_switch, 0, 0x3333u},
                        {0xBFC07750u, bios_card_transfer_flag, 1, 1}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.address);
    // 0x77 is neither 0 nor 1, so both stored values show as a change.
    put_word(c.word, 0x77u);
    cpu.gpr[3] = 0x3333u;
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(c.address), c.address == 0xBFC07750u ? 0u : 0x10000u);
      EXPECT_EQ(cpu.gpr[3], c.v1);
      ASSERT_EQ(stores().size(), 1u);
      EXPECT_EQ(stores()[0].address & 0x1FFFFFFFu, c.word);
      EXPECT_EQ(stores()[0].value, c.value);
    });
  }
}

TEST_F(KnownCodeTest, FixUpsRewriteTheSiteInTheirOrder) {
  // Site words whose immediates build the pointer addresses: high 0x8010
  // with low 0x9000 makes 0x800F9000, with 0x9234 0x800F9234: both lows negative.
  std::vector<u32> w(20);
  for (u32 i = 0; i < 20; ++i) w[i] = 0x24000000u + i;
  // A lui with the high half and a lw with the low one. The load's offset is sign-extended, so
  // 0x80100000 with 0x9000 gives 0x800F9000, where a plain OR would give 0x80109000.
  auto hi = [&](u32 off) { w[off / 4] = 0x3C018010u; };
  auto lo = [&](u32 off, u16 v) { w[off / 4] = 0x8C220000u | v; };
  // The first low half sits at 12, a word the fix-up also clears, so it has to be read before that
  // store.
  hi(4), lo(12, 0x9000), hi(16), lo(28, 0x9234); // 0x1FC0817C's layout
  const u32 s = kSite;
  struct Step {
    u32 address, value;
  };
  struct Case {
    u32 fixup, result;
    std::vector<Step> steps;
  };
  // The steps are the expected stores in order. A word 0x1000xxxx at 8 is an unconditional branch
  // counted from its delay slot at 12, which is cleared to a nop: 0x10000009 goes to s + 12 + 9 *
  // 4 = s + 0x30.
  const std::vector<Case> cases = {
      {0xBFC08060u, 2, {}},
      {0xBFC08104u, 2, {}},
      {0xBFC08078u,
       1,
       {{s + 8, 0x10000000u}, {(bios_card_zero_byte_switch), 1}, {s + 12, 0}, {s + 20, 0}}},
      {0xBFC080ACu, 1, {{s + 8, 0x10000009u}, {(bios_card_step_limit), 200}, {s + 12, 0}}},
      {0xBFC080D0u, 1, {{s + 8, 0x10000009u}, {(bios_card_step_limit), 40}, {s + 12, 0}}},
      {0xBFC0817Cu,
       1,
       {{(bios_pad_port_exchange_switch), 1},
        {0x800F9000u, 0xBFC07734u},
        {0x800F9234u, 0xBFC07744u},
        {s + 8, 0x1000000Au},
        {s + 12, 0}}},
      {0xBFC081ECu, 1, {{(bios_pad_port_exchange_switch), 1}, {s + 8, 0x10000002u}, {s + 12, 0}}},
      {0xBFC08220u, 1, {{(bios_pad_vblank_ack_hold), 1}, {s + 8, 0x10000007u}, {s + 12, 0}}},
      {0xBFC08254u, 1, {{(bios_pad_vblank_ack_hold), 1}, {s + 8, 0x10000005u}, {s + 12, 0}}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.fixup);
    for (u32 i = 0; i < 20; ++i) put_word(s + 4 * i, w[i]);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(c.fixup, {s}), c.result);
      std::vector<Step> seen;
      for (const Access &a : stores())
        if ((a.address & 0x1FFF0000u) != 0x001F0000u) seen.push_back({a.address, a.value}); // not the frame
      // Comparing the whole list also catches an extra store; the fix-ups that answer 2 must make
      // none.
      ASSERT_EQ(seen.size(), c.steps.size());
      for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].address & 0x1FFFFFFFu, c.steps[i].address & 0x1FFFFFFFu) << i;
        EXPECT_EQ(seen[i].value, c.steps[i].value) << i;
      }
    });
  }
}

TEST_F(KnownCodeTest, PointerFixUpsOfTheOtherLayoutsBuildTheirAddresses) {
  struct Case {
    u32 fixup, hi1, lo1, hi2, lo2, value1, value2;
  };
  // A hi2 of 0 means the layout has one pointer only. The first layout's two pointers get the
  // routines that set and clear bios_pad_poll_switch.
  const Case cases[] = {{0xBFC0810Cu, 12, 16, 24, 28, 0xBFC07734u, 0xBFC07744u},
                        {0xBFC08288u, 28, 32, 0, 0, 0x40B0u, 0},
                        {0xBFC082DCu, 12, 28, 0, 0, 0x40B0u, 0}};
  const u32 branch[] = {0x1000000Bu, 0x1000000Fu, 0x1000000Cu};
  for (u32 n = 0; n < 3; ++n) {
    const Case &c = cases[n];
    SCOPED_TRACE(c.fixup);
    for (u32 i = 0; i < 20; ++i) put_word(kSite + 4 * i, 0x24000000u + i);
    put_word(kSite + c.hi1, 0x3C018010u);
    put_word(kSite + c.lo1, 0x8C229000u);
    if (c.hi2) {
      put_word(kSite + c.hi2, 0x3C018010u);
      put_word(kSite + c.lo2, 0x8C229234u);
    }
    // Cleared for each case, so a pointer written by the case before cannot pass for this one's.
    put_word(0x800F9000u, 0);
    put_word(0x800F9234u, 0);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(c.fixup, {kSite}), 1u);
      EXPECT_EQ(word(0x800F9000u), c.value1);
      if (c.hi2) { EXPECT_EQ(word(0x800F9234u), c.value2); }
      // In two of the layouts this word held the pointer's high half, so the address must be built
      // before it is cleared.
      EXPECT_EQ(word(kSite + 12), 0u);
      EXPECT_EQ(word(kSite + 8), branch[n]);
    });
  }
}

} // namespace
