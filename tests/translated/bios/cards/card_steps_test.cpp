// A sector read and write run through the real handler, dispatchers and
// steps against a card model on the port: the bytes on the line, the
// checksum, the card's flag byte tests and their reports, and every answer
// a step checks.
#include "tests/translated/bios/cards/cards_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

namespace cards_test {
namespace {

using pads_test::control;
using pads_test::kFlagCheckOff;
using pads_test::kPortState;

// The handler and the data phase in run_operation() both reach the sector through this address,
// which arm() stores as the port's buffer.
constexpr u32 kBuffer = 0x80120000u;

// Each test arms an operation, plugs in a card model and lets run_operation() raise interrupts
// until the port's state byte turns odd: 1 for an ended operation, 0x21 for a failed one.
class CardStepsTest : public CardsTest {
 protected:
  // The card's frame of `sector`: bytes that differ per index and sector.
  static std::vector<u8> pattern(u32 sector) {
    std::vector<u8> f(128);
    // The factor 7 is odd, so the 128 bytes of a frame all differ and a shifted or repeated byte
    // shows. Sector 0x0123 gives 873 + 1 = 874, so its frame starts 0x6A, 0x71, 0x78.
    for (u32 k = 0; k < 128; ++k) f[k] = (u8)(k * 7 + sector * 3 + 1);
    return f;
  }
  // The card is a fresh copy of the model, so a frame written or a command latched in one mode
  // does not carry over to the next. The device shares ownership of the copy, and the returned
  // pointer lets a test look into the card afterwards.
  std::shared_ptr<CardModel> plug_card(u32 p, const CardModel &model) {
    auto card = std::make_shared<CardModel>(model);
    port_.plug((int)p, card_device(card));
    return card;
  }
  u8 state(u32 p) { return (u8)cpu.read_byte(kPortState + p); }
};

TEST_F(CardStepsTest, AReadSendsItsCommandAndTakesTheSectorWithItsChecksum) {
  struct Case {
    u8 end;
    u8 state;
    u32 spec;
    u32 hold; // status reads the end byte is late by
  };
  // The end byte 0x47 completes and 0x4E fails. The last case delays a good end byte by two status
  // reads and expects the same result, so the final step has to wait for the byte.
  const Case cases[] = {{0x47, 1, 4, 0}, {0x4E, 0x21, 0x8000, 0}, {0x47, 1, 4, 2}};
  const u32 sector = 0x0123;
  CardModel model;
  const std::vector<u8> f = pattern(sector);
  std::copy(f.begin(), f.end(), model.frames.begin() + sector * 128);
  // The sum covers the sector number as well as the data: 0x01 ^ 0x23 = 0x22.
  u8 x = 0x22;
  for (u8 b : f) x ^= b;
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "end " << (u32)c.end << ", late by " << c.hold);
    model.end = c.end;
    model.end_hold = c.hold;
    arm(1, 0, kReadDispatch, sector, kBuffer);
    in_all_modes([&](RunMode) {
      plug_card(1, model);
      run_operation();
      std::vector<u8> expected = {0x81, 0x52, 0x00, 0x00, 0x01, 0x23, 0x00, 0x00, 0x00, 0x00, 0x00};
      // The 140 bytes are 10 up to the echoed sector number, 128 of data, then the checksum and
      // the end byte. After the sector number the host sends only zeros.
      expected.resize(140, 0x00);
      EXPECT_EQ(port_.sent(1), expected);
      EXPECT_EQ(port_.log()[1], control(0x3003u)) << "step 1 selects port 1";
      EXPECT_EQ(bytes(kBuffer, 128), f);
      EXPECT_EQ(word(kChecksums + 4), x) << "seeded 0x22, then every data byte";
      EXPECT_EQ(state(1), c.state);
      EXPECT_EQ(reports(), (std::vector<Report>{{kCardClass, c.spec, c.state == 0x21, c.state == 0x21}}))
          << "a completion reports off the list and masked, a failure before";
      EXPECT_EQ(a0_calls(0xA8u).size(), c.state == 0x21 ? 1u : 0u);
    });
  }
}

TEST_F(CardStepsTest, AWriteSendsTheSectorAndItsChecksum) {
  struct Case {
    u32 sector;
    bool zeros;
    u32 hold; // status reads the end byte is late by
  };
  for (const Case c : {Case{0x0001, true, 0}, Case{0x0123, false, 0}, Case{0x0123, false, 3}}) {
    SCOPED_TRACE(testing::Message() << c.sector << ", end late by " << c.hold);
    CardModel model;
    model.end_hold = c.hold;
    const std::vector<u8> f = c.zeros ? std::vector<u8>(128) : pattern(c.sector);
    // For sector 0x0001 with zero data this stays 0x00 ^ 0x01 = 0x01, which pins the sector
    // number's share of the sum by itself.
    u8 x = (u8)(c.sector >> 8) ^ (u8)c.sector;
    for (u8 b : f) x ^= b;
    for (u32 k = 0; k < 128; ++k) cpu.write_byte(kBuffer + k, f[k]);
    arm(0, 2, kWriteDispatch, c.sector, kBuffer);
    in_all_modes([&](RunMode) {
      auto card = plug_card(0, model);
      run_operation();
      // The first byte is 0x81 plus the slot in the selector's low digit, so slot 2 gives 0x83.
      std::vector<u8> expected = {0x83, 0x57, 0x00, 0x00, (u8)(c.sector >> 8), (u8)c.sector};
      expected.insert(expected.end(), f.begin(), f.end());
      // The checksum is byte 134; the three zeros after it clock in 0x5C, 0x5D and the end byte,
      // 138 bytes in all.
      expected.insert(expected.end(), {x, 0x00, 0x00, 0x00});
      EXPECT_EQ(port_.sent(0), expected);
      // The model stores the sector only when the checksum it received matches its own sum, so
      // this also proves the checksum from the card's side.
      EXPECT_EQ(std::vector<u8>(card->frame(), card->frame() + 128), f);
      EXPECT_EQ(state(0), 1);
      EXPECT_EQ(reports(), (std::vector<Report>{{kCardClass, 4, false, false}}));
    });
  }
}

TEST_F(CardStepsTest, ANewCardsFlagByteReportsAtStepThreeUnlessTheTestsAreOff) {
  struct Case {
    u32 dispatcher;
    u8 flag;
    u32 off;
    bool reported;
  };
  // Bit 3 (0x08) of the flag byte ends the operation at step 3, in a read and a write alike, but
  // only while kFlagCheckOff is 0.
  const Case cases[] = {{kReadDispatch, 0x08, 0, true},  {kReadDispatch, 0x08, 1, false},
                        {kReadDispatch, 0x00, 0, false}, {kWriteDispatch, 0x08, 0, true},
                        {kWriteDispatch, 0x08, 1, false}, {kWriteDispatch, 0x00, 0, false}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.dispatcher << " flag " << (u32)c.flag << " off " << c.off);
    arm(1, 0, c.dispatcher, 5, kBuffer);
    put_word(kFlagCheckOff, c.off);
    put_word(kEventPort, 7);
    CardModel model;
    model.flag = c.flag;
    in_all_modes([&](RunMode) {
      plug_card(1, model);
      run_operation();
      EXPECT_EQ(state(1), 1) << "ended by the step or completed";
      if (c.reported) {
        // The flag byte answers byte 1, and step 3 looks at it after sending byte 2, so three
        // bytes have gone out.
        EXPECT_EQ(port_.sent(1).size(), 3u) << "nothing after step 3";
        EXPECT_EQ(a0_calls(0xAAu), std::vector<u32>{1u});
        EXPECT_EQ(word(kEventPort), 1u);
        EXPECT_EQ(reports(), (std::vector<Report>{{kCardClass, 0x2000, true, true}})) << "and no second one";
        EXPECT_TRUE(a0_calls(0xA8u).empty());
      } else {
        // An operation that runs on sends 140 bytes for a read or 138 for a write.
        EXPECT_GT(port_.sent(1).size(), 130u);
        EXPECT_TRUE(a0_calls(0xAAu).empty());
        EXPECT_EQ(reports(), (std::vector<Report>{{kCardClass, 4, false, false}}));
      }
    });
  }
}

TEST_F(CardStepsTest, AWriteWhoseFlagByteHadBitTwoReportsAtTheEndAndTheEndByteDecides) {
  struct Case {
    u32 off;
    u8 end;
    u8 state;
    std::vector<Report> reports;
  };
  // Unlike 0x08, the bit 0x04 does not stop the write at step 3: all 138 bytes go out and the
  // event comes at the end, as 0x8001. With the tests on, a 0x4E end byte gives the same event and
  // state as 0x47; with them off the write completes in the ordinary way.
  const Case cases[] = {{0, 0x47, 1, {{kCardClass, 0x8001, true, true}}},
                        {0, 0x4E, 1, {{kCardClass, 0x8001, true, true}}},
                        {1, 0x47, 1, {{kCardClass, 4, false, false}}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "off " << c.off << " end " << (u32)c.end);
    arm(0, 0, kWriteDispatch, 9, kBuffer);
    put_word(kFlagCheckOff, c.off);
    CardModel model;
    model.flag = 0x04;
    model.end = c.end;
    in_all_modes([&](RunMode) {
      plug_card(0, model);
      run_operation();
      EXPECT_EQ(cpu.read_byte(kWriteFlags), 0x04u) << "kept by step 3";
      EXPECT_EQ(port_.sent(0).size(), 138u);
      EXPECT_EQ(state(0), c.state) << "a step's report leaves the state byte as it set it";
      EXPECT_EQ(reports(), c.reports);
      EXPECT_EQ(a0_calls(0xAAu).size(), c.off ? 0u : 1u);
      // The guard keeps the index off an empty list, since no call is made when the tests are off.
      if (!c.off) { EXPECT_EQ(a0_calls(0xAAu)[0], kWriteFlags) << "the flag byte's address in a0"; }
      EXPECT_TRUE(a0_calls(0xA8u).empty());
    });
  }
}

TEST_F(CardStepsTest, AWrongAnswerFailsTheStepThatChecksIt) {
  struct Case {
    const char *what;
    u32 dispatcher, byte;
    u8 answer;
    u32 sent; // bytes on the line when it failed
  };
  // A step sends its own byte before it checks the answer to the previous one, so the count sent
  // is the wrong answer's index plus 2: a bad byte 2 is caught at step 4 with 4 bytes out, a bad
  // byte 138 at step 13 with 140. The echo cases spoil sector 0x0123, with 0x02 for 0x01 and 0x24
  // for 0x23.
  const Case cases[] = {
      {"read step 4: 0x5A", kReadDispatch, 2, 0x00, 4},   {"read step 5: 0x5D", kReadDispatch, 3, 0x5C, 5},
      {"read step 8: 0x5C", kReadDispatch, 6, 0x5D, 8},   {"read step 9: 0x5D", kReadDispatch, 7, 0x00, 9},
      {"read step 10: high byte", kReadDispatch, 8, 0x02, 10},
      {"read step 11: low byte", kReadDispatch, 9, 0x24, 11},
      {"read step 13: checksum", kReadDispatch, 138, 0x00, 140},
      {"write step 4: 0x5A", kWriteDispatch, 2, 0x00, 4}, {"write step 5: 0x5D", kWriteDispatch, 3, 0x00, 5},
      {"write step 9: 0x5C", kWriteDispatch, 135, 0x5D, 137},
      {"write step 10: 0x5D", kWriteDispatch, 136, 0x5C, 138}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    arm(1, 0, c.dispatcher, 0x0123, kBuffer);
    CardModel model;
    model.answer_at[c.byte] = c.answer;
    in_all_modes([&](RunMode) {
      plug_card(1, model);
      run_operation();
      EXPECT_EQ(port_.sent(1).size(), c.sent);
      EXPECT_EQ(state(1), 0x21);
      EXPECT_EQ(reports(), (std::vector<Report>{{kCardClass, 0x8000, true, true}}));
      EXPECT_EQ(word(kDataFlag), 0u) << "no data phase after a failed echo";
      // The word still holds the marker from arm(), so the sum is not started before the high
      // byte's echo has been accepted.
      if (c.byte == 8) { EXPECT_EQ(word(kChecksums + 4), 0x5A5A5A5Au) << "not seeded"; }
    });
  }
}

} // namespace
} // namespace cards_test
