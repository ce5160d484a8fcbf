// The CD-ROM event resets: the (class, specifier) pairs they take back, in
// order, through fakes of B0 function 20h; and the same resets over event
// blocks through the kernel's own un-delivery. Every case also runs
// interpreted.
#include "tests/translated/bios/cdrom/cd_fixture.h"

namespace cd_test {
namespace {

using psx_test::RunMode;

constexpr u32 kResetA = 0x6F8u, kResetB = 0x774u;
constexpr u32 kSpecs[] = {0x40, 0x10, 0x20, 0x80, 0x8000, 0x100, 0x200};

class CdEventResetsTest : public CdTest {
 protected:
  void SetUp() override {
    CdTest::SetUp();
    load_cd_listings();
  }
};

TEST_F(CdEventResetsTest, EachResetTakesBackItsSpecsInOrderAndReturnsWhatTheLastCallGave) {
  fake_event_calls();
  struct Case {
    u32 entry;
    std::vector<u32> specs;
  };
  const Case cases[] = {{kResetA, {0x20, 0x80, 0x8000, 0x100, 0x200}},
                        {kResetB, {0x40, 0x10, 0x20, 0x80, 0x8000, 0x100, 0x200}}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.entry);
    cpu.gpr[16] = 0x50505050u;
    cpu.gpr[17] = 0x51515151u;
    in_all_modes([&](RunMode) {
      restart();
      // call() checks that s0, s1 and sp come back.
      EXPECT_EQ(call(c.entry), 0x2020u) << "the tail call's result";
      std::vector<EventCall> expected;
      for (u32 spec : c.specs) expected.push_back({kCdClass, spec, 0});
      EXPECT_EQ(undelivered, expected);
      EXPECT_TRUE(delivered.empty());
      for (const psx_test::StubCall &k : kernel_calls(0xB0u, 0x20u)) EXPECT_EQ(k.gpr[9], 0x20u) << "t1";
      EXPECT_EQ(kernel_calls(0xB0u, 0x20u).back().gpr[31], psx_test::kSentinelRa) << "the last returns to the caller";
    });
  }
}

TEST_F(CdEventResetsTest, OverEventBlocksResetAKeeps40And10ReadyResetBTakesBackAllSevenAndNothingElse) {
  // Ready blocks of mode 0x2000: the seven specs, another specifier, another class.
  std::vector<std::pair<u32, u32>> blocks;
  for (u32 spec : kSpecs) blocks.push_back({kCdClass, spec});
  blocks.push_back({kCdClass, 0x400});
  blocks.push_back({0xF0000011u, 0x20});
  for (u32 i = 0; i < blocks.size(); ++i) {
    const u32 at = kernel_test::kEvents + 28 * i;
    put_word(at, blocks[i].first);
    put_word(at + 4, 0x4000);
    put_word(at + 8, blocks[i].second);
    put_word(at + 12, 0x2000);
    put_word(at + 16, 0);
  }
  put_word(0x124u, 28 * (u32)blocks.size());
  auto status = [&](u32 i) { return word(kernel_test::kEvents + 28 * i + 4); };
  for (u32 entry : {kResetA, kResetB}) {
    SCOPED_TRACE(entry);
    in_all_modes([&](RunMode) {
      call(entry);
      for (u32 i = 0; i < blocks.size(); ++i) {
        const bool kept = i >= 7 || (entry == kResetA && i < 2);
        EXPECT_EQ(status(i), kept ? 0x4000u : 0x2000u) << "block " << i << " specifier 0x" << std::hex << blocks[i].second;
      }
    });
  }
}

} // namespace
} // namespace cd_test
