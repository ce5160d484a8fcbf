// A port's reply turned into its button word, and the pad read that puts
// both ports into the pad word.
#include "tests/translated/bios/pads/pads_fixture.h"

namespace pads_test {
namespace {

constexpr u32 kButtons = 0x9800u, kReply = 0x9810u;

class PadButtonsTest : public PadsTest {
 protected:
  void SetUp() override {
    PadsTest::SetUp();
    load_pad_listings();
  }
};

TEST_F(PadButtonsTest, AReplyBecomesItsButtonWordByItsType) {
  struct Case {
    const char *what;
    std::initializer_list<u8> reply; // bytes 0-7
    u16 word;                        // from 0x5555
  };
  // Bytes 2 and 3 form the word, high byte first. For type 0x23, 0x1234 becomes 0x17F7 while bytes
  // 5 and 6 are at most 0x10; above that byte 5 clears bit 6, giving 0x17B7, and byte 6 bit 7,
  // giving 0x1777.
  const Case cases[] = {
      {"digital: byte 2 high", {0x00, 0x41, 0xFF, 0xFE, 0, 0, 0, 0}, 0xFFFE},
      {"no complete reply", {0xFF, 0x41, 0xFF, 0xFE, 0, 0, 0, 0}, 0x5555},
      {"the third kind, bytes 5 and 6 low", {0x00, 0x23, 0x12, 0x34, 0xEE, 0x10, 0x10, 0xEE}, 0x17F7},
      {"... byte 5 from 0x11", {0x00, 0x23, 0x12, 0x34, 0xEE, 0x20, 0x10, 0xEE}, 0x17B7},
      {"... byte 6 from 0x11", {0x00, 0x23, 0x12, 0x34, 0xEE, 0x10, 0x11, 0xEE}, 0x1777},
      {"... both high", {0x00, 0x23, 0x12, 0x34, 0xEE, 0x80, 0x80, 0xEE}, 0x1737},
      {"analog: not served", {0x00, 0x73, 0x12, 0x34, 0, 0, 0, 0}, 0x5555},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    put_bytes(kReply, c.reply);
    // Set anew for each case, so a reply that is not served shows as 0x5555 left in place.
    put_half(kButtons, 0x5555);
    in_all_modes([&](RunMode) {
      call(kConvert, {kButtons, kReply});
      EXPECT_EQ(half(kButtons), c.word);
      EXPECT_EQ(half(kButtons + 2), 0u) << "the word beside it stays";
    });
  }
}

TEST_F(PadButtonsTest, ThePadReadPutsPort0LowAndPort1HighAndReturnsTheWord) {
  put_word(kResultPointer, kButtons);
  // Old contents in both halves show that the read replaces the whole word.
  put_word(kButtons, 0x12345678u);
  put_bytes(kPort0Buffer, {0x00, 0x41, 0xFF, 0xFE});
  // The first byte marks the reply as not complete, so the zeros after it must not be used. The
  // conversion leaves its word alone for such a reply, so the 0xFFFF expected in the high half has
  // to come from the read itself.
  put_bytes(kPort1Buffer, {0xFF, 0x41, 0x00, 0x00});
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kPadRead), 0xFFFFFFFEu);
    EXPECT_EQ(word(kButtons), 0xFFFFFFFEu) << "port 1 absent: all released";
  });
}

} // namespace
} // namespace pads_test
