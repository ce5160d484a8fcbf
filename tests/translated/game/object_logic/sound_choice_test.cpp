// The object sound choice: the 22 rules by kind or class and event flags,
// in order, each with what its failed mask leads to.
#include "tests/translated/game/object_logic/object_fixture.h"

namespace {

using namespace object_test;

constexpr u32 kChoice = 0x800F6488u, kHelper = 0x800F6278u;
constexpr u32 kSlot = 0x80180ED8u + 228u * 30u, kDef = 0x80008400u;

class SoundChoiceTest : public ObjectFixture {
 protected:
  void SetUp() override {
    ObjectFixture::SetUp();
    load_listing(PSX_LISTING("sound_choice.s"), kChoice);
    put_word(kSlot + OS_DEFINITION, kDef);
    for (u32 i = 0; i < 32; i += 4) put_word(kDef + i, 0x77777777u);
  }
};

TEST_F(SoundChoiceTest, RulesInOrder) {
  struct Case {
    s32 kind;
    u32 sound_class, flags;
    s32 v0, sound, tone, note; // sound -1: none asked for
  };
  const Case cases[] = {
      // Flags 16 meet every mask: each rule's own sound, by kind or by class.
      {95, 0, 16, 1, 1, 1, 61},   {97, 0, 16, 1, 2, 1, 60},   {5, 14, 16, 1, 2, 1, 60},
      {98, 0, 16, 1, 3, 1, 61},   {5, 15, 16, 1, 3, 1, 61},   {103, 0, 16, 1, 4, 1, 61},
      {5, 19, 16, 1, 4, 1, 61},   {105, 0, 16, 1, 5, 1, 61},  {106, 0, 16, 1, 7, 2, 62},
      {5, 18, 16, 1, 7, 2, 62},   {110, 0, 16, 1, 9, 1, 61},  {101, 0, 16, 1, 12, 1, 61},
      {114, 0, 16, 1, 13, 2, 62}, {5, 22, 16, 1, 13, 2, 62},  {104, 0, 16, 1, 14, 1, 61},
      {102, 0, 16, 1, 16, 2, 62}, {91, 0, 16, 1, 17, 1, 61},  {118, 0, 16, 1, 18, 2, 62},
      {93, 0, 16, 1, 19, 3, 63},  {115, 0, 16, 1, 20, 3, 63}, {107, 0, 16, 1, 21, 2, 62},
      {5, 21, 16, 1, 21, 2, 62},  {109, 0, 16, 1, 23, 1, 61}, {111, 0, 16, 1, 25, 2, 62},
      {113, 0, 16, 1, 26, 1, 61}, {117, 0, 16, 1, 27, 2, 62}, {119, 0, 16, 1, 29, 1, 61},
      {28, 0, 16, 1, 30, 1, 61},
      // Flags 8 fail the 0x10 masks.
      {110, 0, 8, 0, -1, 0, 0},   {110, 22, 8, 1, -1, 0, 0}, // on to rule 9, which ends silently
      {93, 0, 8, 1, -1, 0, 0},    {102, 0, 8, 1, 16, 1, 61},  {115, 0, 8, 1, 20, 2, 62},
      {107, 0, 8, 0, -1, 0, 0},   {109, 0, 8, 0, -1, 0, 0},   {117, 0, 8, 1, 27, 2, 62},
      {104, 0, 8, 1, 14, 1, 61},  {107, 14, 8, 1, 2, 1, 60}, // an earlier rule by class wins
      // Flags 0 fail every mask.
      {117, 0, 0, 1, 28, 1, 61},  {28, 0, 0, 0, -1, 0, 0},    {95, 22, 0, 1, -1, 0, 0},
      {91, 0, 0, 1, 17, 1, 61},
      // Each 0x1C rule that goes on when its mask fails finds no later rule.
      {97, 0, 0, 0, -1, 0, 0},    {98, 0, 0, 0, -1, 0, 0},    {103, 0, 0, 0, -1, 0, 0},
      {105, 0, 0, 0, -1, 0, 0},   {106, 0, 0, 0, -1, 0, 0},   {101, 0, 0, 0, -1, 0, 0},
      {111, 0, 0, 0, -1, 0, 0},   {113, 0, 0, 0, -1, 0, 0},   {119, 0, 0, 0, -1, 0, 0},
      // No rule.
      {5, 0, 16, 0, -1, 0, 0},    {5, 23, 16, 0, -1, 0, 0},   {-95, 0, 16, 0, -1, 0, 0},
  };
  for (const Case &k : cases) {
    SCOPED_TRACE(::testing::Message() << "kind " << k.kind << " class " << k.sound_class << " flags " << k.flags);
    put_shalf(kSlot + OS_KIND, k.kind);
    put_byte(kDef + OD_SOUND_CLASS, k.sound_class);
    // Whatever the helper says, the choice reports its ask.
    stub(kHelper, 0xFFFFFFFFu);
    in_all_modes([&](RunMode mode) {
      EXPECT_EQ(run(kChoice, {kSlot, k.flags}), k.v0) << mode_name(mode);
      const std::vector<StubCall> &calls = stub_calls(kHelper);
      ASSERT_EQ(calls.size(), k.sound < 0 ? 0u : 1u);
      if (calls.empty()) return;
      EXPECT_EQ((s32)arg(calls[0], 0), k.sound);
      EXPECT_EQ((s32)arg(calls[0], 1), k.tone);
      EXPECT_EQ((s32)arg(calls[0], 2), k.note);
      EXPECT_EQ(arg(calls[0], 3), 127u);
      EXPECT_EQ(fifth(calls[0]), 127u);
    });
  }
}

} // namespace
