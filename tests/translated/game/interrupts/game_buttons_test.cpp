// The button interface over the kernel's controller service.
#include "translated/game/interrupts/guest_game_interrupts.h"
#include "tests/support/guest_harness.h"
#include "tests/translated/game/interrupts/kernel_stub_words.h"

namespace {

using psx_test::RunMode;

constexpr u32 kStart = 0x8010604Cu, kRead = 0x80106098u, kStop = 0x801060C0u;
constexpr u32 kManagerStart = 0x801062FCu, kPadStart = 0x80129208u, kPadStop = 0x80129358u;

class ButtonsTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_buttons.s"), kStart);
    stub(kManagerStart, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) {
      at_start_ = {word(guest_button_init_mode), word(guest_button_word)};
    });
    stub(kPadStart, 0);
    stub(kPadStop, 0x5709u);
    for (const psx_test::KernelStub &s : {psx_test::KernelStub{0x80128D9Cu, 0xB0, 0x5B}, {0x80128CACu, 0xB0, 0x16}})
      load_listing(s.address, psx_test::kernel_stub_words(s));
    kernel_call(0xB0, 0x5B, 1);
    kernel_call(0xB0, 0x16, 0x16u);
  }
  std::array<u32, 2> at_start_{};
};

TEST_F(ButtonsTest, TheStartStoresItsWordsFirstAndTheReadComplements) {
  in_all_modes([&](RunMode) {
    at_start_ = {};
    EXPECT_EQ(call(kStart, {0x1234u}), 1u) << "the old acknowledge flag";
    EXPECT_EQ(at_start_, (std::array<u32, 2>{0x1234u, 0xFFFFFFFFu}));
    const auto &pad = stub_calls(kPadStart);
    ASSERT_EQ(pad.size(), 1u);
    EXPECT_EQ(pad[0].gpr[4], 0x20000001u);
    EXPECT_EQ(pad[0].gpr[5], guest_button_word);
    EXPECT_EQ(kernel_calls(0xB0, 0x5B).at(0).gpr[4], 0u);
    EXPECT_EQ(call(kRead), 0u);
    put_word(guest_button_word, 0xFFFFFFFEu);
    EXPECT_EQ(call(kRead), 1u);
    EXPECT_EQ(kernel_calls(0xB0, 0x16).size(), 2u);
    EXPECT_EQ(call(kStop), 0x5709u);
  });
}

} // namespace
