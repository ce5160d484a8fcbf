// The players' state clear: what it clears before it calls out, the calls in
// their order with their arguments, and a call into loaded code in RAM.
#include "tests/translated/game/player_motion/player_fixture.h"

#include <string>

namespace {

using namespace player_test;

constexpr u32 kClear = 0x800EE330u;
// Offsets of half-words within a player's record. The same list serves the check at the moment of
// the call and the expected bytes afterwards, so a field added here also changes the count of 9 in
// the test.
constexpr u32 kCleared[] = {PR_ANIM_ANGLE(0), PR_ANIM_ANGLE(1), PR_ANIM_ANGLE(2), PR_ANIM_ANGLE(3), PR_ANIM_ANGLE(4),
                            PR_ANIM_ANGLE(5), PR_SCALING,       PR_CLEARED_1380,  PR_REC5_PERCENT};

class StateClearTest : public PlayerFixture {
 protected:
  void SetUp() override {
    PlayerFixture::SetUp();
    load_listing(PSX_LISTING("state_clear.s"), kClear);
    fill_records();
  }
  // One log shared by the stubs, because each stub's own call list cannot show the order between
  // different routines.
  std::vector<std::string> order_;
  // Called inside each mode, so that the log starts empty for every run.
  void trace_calls() {
    order_.clear();
    stub(kPlayRandomSound, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) { order_.push_back("sound"); });
    stub(kPadOutput, 0, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &) { order_.push_back("pad"); });
  }
};

TEST_F(StateClearTest, ClearsNineHalfWordsThenCallsOutInOrder) {
  for (u32 i : {0u, 1u}) {
    SCOPED_TRACE(i);
    in_all_modes([&](RunMode mode) {
      trace_calls();
      std::vector<u32> seen;
      stub(guest_loaded_clear, 0, psx_test::kCallerSaved, [&](CPUState &c, const psx_test::StubCall &s) {
        order_.push_back("loaded");
        // Read during the call: a look at the record after the run could not tell a clear made
        // before the call from one made later.
        for (u32 f : kCleared) seen.push_back(c.read_half(pr(i, f)) & 0xFFFFu);
        // Besides the argument, the loaded code receives the record's address in register 2 and
        // the base of the records in register 3.
        EXPECT_EQ(s.gpr[2], guest_player(i));
        EXPECT_EQ(s.gpr[3], guest_players);
      });
      const std::vector<u8> other = record_bytes(i ^ 1);
      std::vector<u8> want = record_bytes(i);
      // Each field is two bytes wide, so both are zeroed in the expected copy.
      for (u32 f : kCleared) want[f] = want[f + 1] = 0;
      call(kClear, {i});
      EXPECT_EQ(seen, std::vector<u32>(9, 0u)) << psx_test::run_mode_name(mode);
      EXPECT_EQ(order_, (std::vector<std::string>{"loaded", "sound", "pad"}));
      EXPECT_EQ(arg(stub_calls(guest_loaded_clear).at(0), 0), i);
      const auto &snd = stub_calls(kPlayRandomSound).at(0);
      EXPECT_EQ((std::vector<u32>{arg(snd, 0), arg(snd, 1), arg(snd, 2), arg(snd, 3), fifth(snd)}),
                (std::vector<u32>{i, 118, 60, 127, 127}));
      const auto &pad = stub_calls(kPadOutput).at(0);
      EXPECT_EQ(arg(pad, 0), i);
      EXPECT_EQ(arg(pad, 1), 10u);
      // Nothing else of either record changes.
      EXPECT_EQ(record_bytes(i), want);
      EXPECT_EQ(record_bytes(i ^ 1), other);
    });
  }
}

TEST_F(StateClearTest, CallReachesLoadedCodeAndGoesOnAtItsReturn) {
  const auto &words = psx_test::listing_words(PSX_LISTING("loaded_clear.s"), guest_loaded_clear);
  for (u32 k = 0; k < words.size(); ++k) put_word(guest_loaded_clear + 4 * k, words[k]);
  // Instructions are four bytes each, so the range covers just the words copied above.
  allow_ram_code(guest_loaded_clear, guest_loaded_clear + 4 * (u32)words.size());
  in_all_modes([&](RunMode mode) {
    trace_calls();
    call(kClear, {1});
    // The heading shows that the loaded code ran, and the sound and pad calls that control came
    // back from it. It has no stub here, so "loaded" is missing from the order.
    EXPECT_EQ(half(pr(1, PR_HEADING)), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(order_, (std::vector<std::string>{"sound", "pad"}));
  });
}

} // namespace
