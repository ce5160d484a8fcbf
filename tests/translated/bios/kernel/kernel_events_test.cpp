// Event delivery and un-delivery over a table of event blocks of every
// status and mode, the handler call of a mode-0x1000 block, and a table not
// set up yet. Every case also runs the rebuilt guest words interpreted.
#include "tests/translated/bios/kernel/kernel_fixture.h"

namespace kernel_test {
namespace {

using psx_test::Access;
using psx_test::RunMode;

constexpr u32 kDeliver = 0x2610u, kUndeliver = 0x26E4u;
constexpr u32 kClass = 0xF0000003u, kSpec = 0x20u;
constexpr u32 kHandler = 0x80121000u;

struct Block {
  u32 cls, status, spec, mode, handler;
};

class KernelEventsTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    load_kernel_listings();
  }
  void put_blocks(const std::vector<Block> &blocks) {
    for (size_t i = 0; i < blocks.size(); ++i) {
      const u32 at = kEvents + 28 * (u32)i;
      const Block &b = blocks[i];
      for (u32 k = 0; k < 7; ++k) put_word(at + 4 * k, 0xEE000000u | (at + 4 * k)); // the untouched words
      put_word(at, b.cls);
      put_word(at + 4, b.status);
      put_word(at + 8, b.spec);
      put_word(at + 12, b.mode);
      put_word(at + 16, b.handler);
    }
    put_word(0x124u, 28 * (u32)blocks.size());
  }
  u32 status(u32 i) { return word(kEvents + 28 * i + 4); }
};

TEST_F(KernelEventsTest, DeliveryMarksReadyOrCallsTheHandlerOfEveryEnabledMatch) {
  put_blocks({
      {kClass, 0x2000, kSpec, 0x2000, 0},        // 0: marked ready
      {kClass, 0x2000, kSpec, 0x1000, kHandler}, // 1: its handler called, still enabled
      {kClass, 0x4000, kSpec, 0x2000, 0},        // 2: ready already
      {kClass, 0x1000, kSpec, 0x2000, 0},        // 3: disabled
      {kClass, 0x2000, 0x40, 0x2000, 0},         // 4: another specifier
      {kClass, 0x2000, kSpec, 0x1000, 0},        // 5: no handler
      {kClass, 0x2000, kSpec, 0x3000, kHandler}, // 6: neither mode
      {0xF0000004u, 0x2000, kSpec, 0x2000, 0},   // 7: another class
      {kClass, 0x2000, kSpec, 0x2000, 0},        // 8: the last one counts too
  });
  // The handler changes a0-a3, t0-t9; the delivery gives a0 and a1 back.
  stub(kHandler, 0x99u);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kDeliver, {kClass, kSpec}), 0u);
    const u32 expected[] = {0x4000, 0x2000, 0x4000, 0x1000, 0x2000, 0x2000, 0x2000, 0x2000, 0x4000};
    for (u32 i = 0; i < 9; ++i) EXPECT_EQ(status(i), expected[i]) << "block " << i;
    EXPECT_EQ(word(kEvents + 28 + 20), 0xEE000000u | (kEvents + 28 + 20)) << "the words past the handler stay";
    ASSERT_EQ(stub_calls(kHandler).size(), 1u) << "only block 1's handler";
    const psx_test::StubCall &h = stub_calls(kHandler)[0];
    EXPECT_EQ(h.gpr[4], kClass);
    EXPECT_EQ(h.gpr[5], kSpec);
    EXPECT_EQ(h.gpr[31], 0x26D4u) << "the handler returns into the walk";
    EXPECT_EQ(h.gpr[16], kEvents + 28) << "s0: the block";
    EXPECT_EQ(cpu.gpr[4], kClass) << "a0 as delivered";
    EXPECT_EQ(cpu.gpr[5], kSpec) << "a1 as delivered";
  });
}

TEST_F(KernelEventsTest, UndeliveryTakesBackOnlyTheReadyMarksOfMode2000) {
  put_blocks({
      {kClass, 0x4000, kSpec, 0x2000, 0},        // 0: enabled again
      {kClass, 0x4000, kSpec, 0x1000, kHandler}, // 1: mode 0x1000 stays ready
      {kClass, 0x4000, 0x40, 0x2000, 0},         // 2: another specifier
      {kClass, 0x2000, kSpec, 0x2000, 0},        // 3: not ready
      {0xF0000004u, 0x4000, kSpec, 0x2000, 0},   // 4: another class
      {kClass, 0x4000, kSpec, 0x2000, 0},        // 5: enabled again
  });
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kUndeliver, {kClass, kSpec}), kEvents + 6 * 28) << "v0: the first address past the table";
    const u32 expected[] = {0x2000, 0x4000, 0x4000, 0x2000, 0x4000, 0x2000};
    for (u32 i = 0; i < 6; ++i) EXPECT_EQ(status(i), expected[i]) << "block " << i;
  });
}

TEST_F(KernelEventsTest, BeforeTheTableIsSetUpDeliveryStoresOnlyItsFrame) {
  put_word(0x120u, 0);
  record_stores();
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kDeliver, {kClass, kSpec}), 0u);
    const u32 sp = cpu.gpr[29] - 32;
    const std::vector<Access> frame = {{4, sp + 24, cpu.gpr[18], 0x2614u},
                                       {4, sp + 28, psx_test::kSentinelRa, 0x2618u},
                                       {4, sp + 20, cpu.gpr[17], 0x261Cu},
                                       {4, sp + 16, cpu.gpr[16], 0x2620u}};
    EXPECT_TRUE(stores() == frame);
    EXPECT_EQ(call(kUndeliver, {kClass, kSpec}), 0u);
    EXPECT_EQ(stores().size(), 4u) << "un-delivery stores nothing";
  });
}

} // namespace
} // namespace kernel_test
