// The SIO0 reset and set-up: the order of its register writes, the waits
// between the last three control writes, and the card steps' flag-check
// suppression word it clears.
#include "tests/translated/bios/pads/pads_fixture.h"

namespace pads_test {
namespace {

using Log = std::vector<SioEvent>;

class SioResetTest : public PadsTest {
 protected:
  void SetUp() override {
    PadsTest::SetUp();
    load_pad_listings();
    note_busy_waits();
    put_word(kFlagCheckOff, 0x5A5A5A5Au);
  }
};

TEST_F(SioResetTest, ResetsAndConfiguresThePortInItsOrder) {
  in_all_modes([&](RunMode) {
    fresh();
    EXPECT_EQ(call(kSioSetUp), 0u);
    EXPECT_EQ(port_.log(), (Log{control(0x40), {SioEvent::baud, 0x88}, {SioEvent::mode, 0x0D}, control(0), waited(10),
                                control(2), waited(10), control(0x2002), waited(10), control(0)}));
    EXPECT_EQ(word(kFlagCheckOff), 0u);
  });
}

} // namespace
} // namespace pads_test
