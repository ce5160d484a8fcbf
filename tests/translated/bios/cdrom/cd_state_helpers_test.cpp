// The re-initialisation helper (built, though nothing in this system calls
// it) and the pending-completion helper. Every case also runs interpreted.
#include "tests/translated/bios/cdrom/cd_fixture.h"

namespace cd_test {
namespace {

using psx_test::Access;
using psx_test::RunMode;

// Entry addresses of the two helpers, called directly here instead of through the verifier.
constexpr u32 kReinit = 0x8F8u, kPending = 0x948u;

class CdStateHelpersTest : public CdTest {
 protected:
  void SetUp() override {
    CdTest::SetUp();
    load_cd_listings();
    fake_event_calls();
  }
};

TEST_F(CdStateHelpersTest, ThePendingCompletionMakesTheSavedStateCurrentAndAnnouncesIt) {
  for (u32 saved : {kIdle, 0xF6u}) {
    SCOPED_TRACE(saved);
    // Differs from both saved values, so the state word has to change for either case to pass.
    put_word(kState, 0xF2u);
    put_word(kSavedState, saved);
    in_all_modes([&](RunMode) {
      restart();
      // The helper sets no result of its own: v0 is still what the event call left there.
      EXPECT_EQ(call(kPending), 0x0707u) << "what B0 function 07h gave";
      EXPECT_EQ(word(kState), saved);
      EXPECT_EQ(word(kSavedState), kIdle);
      EXPECT_EQ(delivered, (std::vector<EventCall>{{kCdClass, 0x20, 0}}));
      // The event function is entered with the original caller's return address, so the helper
      // jumps to it as its last act and does not get control back.
      EXPECT_EQ(kernel_calls(0xB0u, 0x07u)[0].gpr[31], psx_test::kSentinelRa) << "it returns to the caller";
    });
  }
}

TEST_F(CdStateHelpersTest, TheReinitialisationSendsItsCommandBeforeAnyWordChanges) {
  put_word(kState, 0xF6u);
  record_stores();
  in_all_modes([&](RunMode) {
    restart();
    call(kReinit);
    // Guards the two indexed reads below, which would run past the end if fewer stores were
    // recorded.
    ASSERT_GE(stores().size(), 2u);
    // Index 0 has to be selected first, because the meaning of the controller's ports depends on
    // it.
    EXPECT_EQ(stores()[0], (Access{1, kCdIndex, 0, 0x900u}));
    EXPECT_EQ(stores()[1], (Access{1, kCdCommand, 0x0A, 0x904u}));
    EXPECT_EQ(cd->writes().size(), 2u) << "exactly two writes";
    EXPECT_EQ(cd->commands(), (std::vector<psx_test::CdCommand>{{0x0A, {}}}));
    EXPECT_EQ(word(kState), 0xDDDu);
    EXPECT_EQ(word(kSavedState), kIdle);
    EXPECT_EQ(cpu.read_byte(kErrorStatus) & 0xFFu, 1u);
    EXPECT_EQ(cpu.read_byte(kErrorCode) & 0xFFu, 0x80u);
    EXPECT_EQ(word(kRetry), 1u);
    // The registers v0 and v1 as the helper leaves them.
    EXPECT_EQ(cpu.gpr[2], 0u);
    EXPECT_EQ(cpu.gpr[3], 1u);
  });
}

} // namespace
} // namespace cd_test
