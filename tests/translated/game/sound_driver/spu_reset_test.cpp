// The hardware reset: its register order in both kinds, the bounded status
// wait with its print, the DPCR bits it keeps and the state it leaves.
#include "tests/translated/game/sound_driver/spu_fixture.h"

#include <gtest/gtest.h>

namespace spu_test {
namespace {

constexpr u32 kReset = 0x800FF4ECu, kCpuWrite = 0x800FF76Cu;
constexpr u32 kDpcrBefore = 0x12345678u;

class SpuResetTest : public SpuTest {
 protected:
  void SetUp() override {
    SpuTest::SetUp();
    load_listing(PSX_LISTING("spu_reset.s"), kReset);
    ScriptedPorts::echo(kDpcr, kDpcrBefore);
    ScriptedPorts::script(spu(0x1AE), 0, {0});
    // State words with values a reset must replace.
    const u32 words[] = {transfer_port_mode, guest_spu_reset_word_a, guest_spu_align_mode, guest_sound_addr_shift,
                         guest_spu_addr_unit, guest_sound_addr_mask, transfer_idle, transfer_done_hook,
                         guest_spu_reset_word_b};
    for (u32 i = 0; i < 9; ++i) put_word(words[i], 0xA5A50000u + i);
    put_half(transfer_start, 0x1234);
    for (u32 i = 0; i < 10; ++i) put_half(guest_spu_register_image + 2 * i, (u16)(0x100 + i));
    stub(kDelay, 0, psx_test::kCallerSaved,
         [this](CPUState &, const psx_test::StubCall &) { delays_.push_back(ScriptedPorts::log().size()); });
    stub(kCpuWrite, 0x61u, psx_test::kCallerSaved,
         [this](CPUState &m, const psx_test::StubCall &) {
           address_at_write_ = m.read_half(transfer_start);
           log_at_write_ = ScriptedPorts::log().size();
         });
  }
  // The writes up to the voice-mask clear, which both kinds make.
  static std::vector<PortIo> common_head() {
    return {{'r', kDpcr, 0, 0},        dma_write(kDpcr, kDpcrBefore | 0x000B0000u),
            spu_write(0x180, 0),       spu_write(0x182, 0),
            spu_write(0x1AA, 0),       spu_write(0x180, 0),
            spu_write(0x182, 0),       spu_read(0x1AE),
            spu_write(0x1AC, 4),       spu_write(0x184, 0),
            spu_write(0x186, 0),       spu_write(0x18C, 0xFFFF),
            spu_write(0x18E, 0xFFFF),  spu_write(0x198, 0),
            spu_write(0x19A, 0)};
  }
  void expect_state(u32 transfer_address) {
    EXPECT_EQ(word(transfer_port_mode), 0u);
    EXPECT_EQ(word(guest_spu_reset_word_a), 0u);
    EXPECT_EQ(half(transfer_start), transfer_address);
    EXPECT_EQ(word(guest_spu_align_mode), 2u);
    EXPECT_EQ(word(guest_sound_addr_shift), 3u);
    EXPECT_EQ(word(guest_spu_addr_unit), 8u);
    EXPECT_EQ(word(guest_sound_addr_mask), 7u);
    EXPECT_EQ(word(transfer_idle), 1u);
    EXPECT_EQ(word(transfer_done_hook), 0u);
    EXPECT_EQ(word(guest_spu_reset_word_b), 0u);
    for (u32 i = 0; i < 10; ++i) EXPECT_EQ(half(guest_spu_register_image + 2 * i), 0u) << i;
    EXPECT_EQ(half(guest_spu_register_image + 20), 0u) << "the word past the masks";
  }
  std::vector<size_t> delays_;
  u32 address_at_write_ = 0;
  size_t log_at_write_ = 0;
};

TEST_F(SpuResetTest, FullResetParksEveryVoiceOnTheIdleBlockAndPulsesTheKeys) {
  put_half(guest_spu_register_image + 20, 0);
  each_mode([&](RunMode mode) {
    delays_.clear();
    EXPECT_EQ(call(kReset, {0}), 0u) << psx_test::run_mode_name(mode);
    std::vector<PortIo> expected = common_head();
    for (u32 offset : {0x190u, 0x192u, 0x194u, 0x196u, 0x1B0u, 0x1B2u, 0x1B4u, 0x1B6u})
      expected.push_back(spu_write(offset, 0));
    const size_t at_write = expected.size();
    for (u32 v = 0; v < 24; ++v) {
      const u32 values[] = {0, 0, 0x3FFF, 0x0200, 0, 0};
      for (u32 r = 0; r < 6; ++r) expected.push_back(spu_write(16 * v + 2 * r, values[r]));
    }
    expected.push_back(spu_write(0x188, 0xFFFF));
    expected.push_back(spu_write(0x18A, 0x00FF));
    const size_t keyed_on = expected.size();
    expected.push_back(spu_write(0x18C, 0xFFFF));
    expected.push_back(spu_write(0x18E, 0x00FF));
    const size_t keyed_off = expected.size();
    expected.push_back(spu_write(0x1AA, 0xC000));
    EXPECT_EQ(ScriptedPorts::log(), expected);
    EXPECT_EQ(delays_, (std::vector<size_t>{5, keyed_on, keyed_on, keyed_on, keyed_on, keyed_off, keyed_off,
                                            keyed_off, keyed_off}));
    ASSERT_EQ(stub_calls(kCpuWrite).size(), 1u);
    EXPECT_EQ(stub_calls(kCpuWrite)[0].gpr[4], guest_spu_idle_block);
    EXPECT_EQ(stub_calls(kCpuWrite)[0].gpr[5], 16u);
    EXPECT_EQ(address_at_write_, 0x200u);
    EXPECT_EQ(log_at_write_, at_write) << "the idle block goes in after the inputs, before the voices";
    expect_state(0x200);
    EXPECT_TRUE(stub_calls(kPrint).empty());
  });
}

TEST_F(SpuResetTest, ShortResetLeavesVoicesInputsAndTheTransferAddressAlone) {
  for (u32 kind : {1u, 0x00010000u, 0x80000000u}) {
    SCOPED_TRACE(kind);
    each_mode([&](RunMode mode) {
      delays_.clear();
      EXPECT_EQ(call(kReset, {kind}), 0u) << psx_test::run_mode_name(mode);
      std::vector<PortIo> expected = common_head();
      expected.push_back(spu_write(0x1AA, 0xC000));
      EXPECT_EQ(ScriptedPorts::log(), expected);
      EXPECT_EQ(delays_, std::vector<size_t>{5});
      EXPECT_TRUE(stub_calls(kCpuWrite).empty());
      expect_state(0);
    });
  }
}

struct SettleCase {
  const char *name;
  std::vector<u32> status;
  u32 reads, prints;
};

TEST_F(SpuResetTest, StatusWaitIsBoundedAndPrintsOnceBeforeGoingOn) {
  const SettleCase cases[] = {
      {"settled at once", {0x0800}, 1, 0},
      {"settles at the third read", {0x0005, 0x0003, 0xF800}, 3, 0},
      {"never settles", {0x07FF}, kPoll, 1},
  };
  for (const SettleCase &c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedPorts::script(spu(0x1AE), 0, c.status);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kReset, {1}), 0u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(at('r', 0x1AE).size(), c.reads);
      ASSERT_EQ(stub_calls(kPrint).size(), c.prints);
      if (c.prints) {
        EXPECT_EQ(stub_calls(kPrint)[0].gpr[4], guest_spu_print_format);
        EXPECT_EQ(stub_calls(kPrint)[0].gpr[5], guest_spu_reset_wait_name);
      }
      EXPECT_EQ(values(at('w', 0x1AA)), (std::vector<u32>{0, 0xC000}));
      expect_state(0);
    });
  }
}

TEST_F(SpuResetTest, DpcrGainsChannelFourAndKeepsEveryOtherBit) {
  const std::pair<u32, u32> cases[] = {
      {0x00000000, 0x000B0000}, {0x000B0000, 0x000B0000}, {0xFFF4FFFF, 0xFFFFFFFF}, {0x00040000, 0x000F0000}};
  for (const auto &[before, after] : cases) {
    SCOPED_TRACE(before);
    ScriptedPorts::echo(kDpcr, before);
    each_mode([&](RunMode mode) {
      call(kReset, {1});
      const auto writes = ScriptedPorts::accesses('w', kDpcr);
      ASSERT_EQ(writes.size(), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(writes[0].value, after);
    });
  }
}

// The reset with the real FIFO write and delay: the idle block reaches sound
// memory at 0x1000 through the FIFO, and every mode spends the same time.
class SpuResetRoadTest : public SpuTest {
 protected:
  void SetUp() override {
    SpuTest::SetUp();
    load_listing(PSX_LISTING("spu_reset.s"), kReset);
    load_listing(PSX_LISTING("spu_cpu_write.s"), kCpuWrite);
    load_listing(PSX_LISTING("spu_delay.s"), kDelay);
    ScriptedPorts::echo(kDpcr, 0);
    ScriptedPorts::script(spu(0x1AE), 0, {0});
    ScriptedPorts::echo(spu(0x1AA), 0x8000);
    for (u32 i = 0; i < 8; ++i) put_half(guest_spu_idle_block + 2 * i, (u16)(0x0700 + 0x11 * i));
  }
};

TEST_F(SpuResetRoadTest, FullResetWritesTheIdleBlockThroughTheFifo) {
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kReset, {0}), 0u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(values(at('w', 0x1A6)), std::vector<u32>{0x200});
    std::vector<u32> idle;
    for (u32 i = 0; i < 8; ++i) idle.push_back(0x0700 + 0x11 * i);
    EXPECT_EQ(values(at('w', 0x1A8)), idle);
    EXPECT_EQ(values(at('w', 0x1AA)), (std::vector<u32>{0, 0x10, 0, 0xC000}));
    EXPECT_TRUE(stub_calls(kPrint).empty());
  });
}

} // namespace
} // namespace spu_test
