// The vertical-blank and DMA modules behind the manager: their set-ups,
// the callback setters and the two dispatchers.
#include "tests/translated/game/interrupts/interrupt_fixture.h"

#include "core/bus/bus.h"
#include "tests/support/scripted_ports.h"

#include <cstring>

namespace {

using psx_test::RunMode;
using psx_test::ScriptedPorts;

class DispatchersTest : public psx_test::InterruptLayerTest {
 protected:
  void SetUp() override {
    InterruptLayerTest::SetUp();
    for (u32 i = 0; i < 8; ++i)
      stub(kRoutine + 16 * i, 0, psx_test::kCallerSaved, [this, i](CPUState &, const psx_test::StubCall &) {
        seen_.push_back({i, word(guest_vblank_counter), dicr_stores()});
      });
  }
  struct Seen {
    u32 routine, counter, dicr_stores;
    bool operator==(const Seen &) const = default;
  };
  u32 dicr_stores() const {
    u32 n = 0;
    for (const auto &s : new_stores()) n += s.address == kDicr;
    return n;
  }
  static constexpr u32 kRoutine = 0x80107400u;
  std::vector<Seen> seen_;
  u32 master_ = 0;
};

TEST_F(DispatchersTest, TheBlankIsCountedBeforeTheSlotsRunInOrder) {
  in_all_modes([&](RunMode) {
    seen_.clear();
    start();
    EXPECT_EQ(word(kSetupRegister), 0x100u);
    EXPECT_EQ(call(0x801063C0u, {7, kRoutine + 16 * 7}), 0u);
    EXPECT_EQ(call(0x801063C0u, {2, kRoutine + 16 * 2}), 0u);
    watch_stores();
    EXPECT_EQ(call(0x80106A80u, {2, kRoutine + 16 * 2}), kRoutine + 16 * 2);
    EXPECT_TRUE(new_stores().empty()) << "the same routine again";
    for (int i = 0; i < 3; ++i) call(0x80106A14u);
    EXPECT_EQ(word(guest_vblank_counter), 3u);
    EXPECT_EQ(seen_, (std::vector<Seen>{{2, 1, 0}, {7, 1, 0}, {2, 2, 0}, {7, 2, 0}, {2, 3, 0}, {7, 3, 0}}));
    EXPECT_EQ(call(0x80106A80u, {7, 0}), kRoutine + 16 * 7);
    EXPECT_EQ(word(guest_vblank_callbacks + 28), 0u);
    watch_stores();
    for (const u32 slot : {8u, 9u, 0x40000002u, 0xFFFFFFFFu})
      EXPECT_EQ(call(0x80106A80u, {slot, kRoutine}), 0u) << "slot " << slot;
    EXPECT_TRUE(new_stores().empty()) << "slot 8 is the counter; none past 7 is written";
    EXPECT_EQ(word(guest_vblank_counter), 3u);
  });
}

TEST_F(DispatchersTest, TheDmaSetterSetsTheMasterEnableAndAcknowledgesNothing) {
  in_all_modes([&](RunMode) {
    start();
    EXPECT_EQ(word(kDicr), 0u);
    put_word(kDicr, 0x05000000u); // two flags pending: written back as 0
    EXPECT_EQ(call(0x8010635Cu, {2, kRoutine}), 0u);
    EXPECT_EQ(word(kDicr), 0x00840000u);
    EXPECT_EQ(call(0x8010635Cu, {4, kRoutine + 16}), 0u);
    watch_stores();
    EXPECT_EQ(call(0x80106CA8u, {4, kRoutine + 16}), kRoutine + 16);
    EXPECT_TRUE(new_stores().empty());
    EXPECT_EQ(call(0x80106CA8u, {2, 0}), kRoutine);
    EXPECT_EQ(word(kDicr), 0x00900000u) << "bit 18 off, 20 and 23 kept";
    watch_stores();
    EXPECT_EQ(call(0x80106CA8u, {7, kRoutine}), 0u) << "channel 7 is the master enable";
    EXPECT_EQ(dicr_stores(), 0u);
  });
}

TEST_F(DispatchersTest, FlagsAreServedInChannelOrderAndAMasterFlagAloneIsReported) {
  // RAM stands in for DICR: the callbacks clear their flag as a written 1
  // would, and the master flag stays as the test left it.
  for (const u32 c : {2u, 4u})
    stub(kRoutine + 16 * c, 0, psx_test::kCallerSaved, [this, c](CPUState &, const psx_test::StubCall &) {
      seen_.push_back({c, 0, dicr_stores()});
      // Straight into RAM: the count is of the dispatcher's own stores.
      const u32 v = (word(kDicr) & ~(1u << (24 + c))) | master_;
      std::memcpy(memory_get_ram_ptr() + (kDicr & 0x1FFFFFu), &v, sizeof v);
    });
  struct Case {
    u32 master;
    size_t prints;
  };
  for (const Case k : {Case{0, 0}, Case{0x80000000u, 8}}) {
    master_ = k.master;
    in_all_modes([&](RunMode) {
      seen_.clear();
      start();
      call(0x8010635Cu, {2, kRoutine + 32});
      call(0x8010635Cu, {4, kRoutine + 64});
      put_word(kDicr, word(kDicr) | 0x14000000u | k.master);
      watch_stores();
      call(0x80106B28u);
      EXPECT_EQ(seen_, (std::vector<Seen>{{2, 0, 1}, {4, 0, 2}}));
      const auto &p = stub_calls(kPrint);
      ASSERT_EQ(p.size(), k.prints);
      if (!k.prints) return;
      EXPECT_EQ(p[0].gpr[4], guest_dma_flag_text);
      EXPECT_EQ(p[0].gpr[5], word(kDicr));
      for (u32 c = 0; c < 7; ++c) {
        EXPECT_EQ(p[1 + c].gpr[4], guest_dma_channel_text);
        EXPECT_EQ(p[1 + c].gpr[5], c);
        EXPECT_EQ(p[1 + c].gpr[6], 0xC0DE0000u | c);
      }
    });
  }
}

// The flags are 7 bits, so a pass never reaches channel 7 with one left.
// DICR answering as scripted: no flag; channel 2's flag found again after
// its pass, with no callback for it; the force bit alone, reported.
TEST_F(DispatchersTest, TheDispatcherPassesUntilNoFlagIsLeftAndReportsTheForceBit) {
  constexpr u32 kDicrPort = 0x1F8010F4u;
  struct Case {
    const char *name;
    std::vector<u32> reads;
    size_t acks, prints;
  };
  const Case cases[] = {
      {"no flag", {0x00FF0000u}, 0, 0},
      {"channel 2 twice, no callback", {0x04FF0000u, 0x04FF0000u, 0x04FF0000u, 0x04FF0000u, 0x00FF0000u}, 2, 0},
      {"the force bit", {0x00FF8000u}, 0, 8},
  };
  ScriptedPorts::install();
  put_word(guest_dma_interrupt_pointer, kDicrPort);
  for (u32 c = 0; c < 7; ++c) put_word(guest_dma_callbacks + 4 * c, 0);
  for (const Case &k : cases) {
    SCOPED_TRACE(k.name);
    ScriptedPorts::script(kDicrPort, 0, k.reads);
    in_all_modes([&](RunMode mode) {
      ScriptedPorts::rewind();
      call(0x80106B28u);
      const auto acks = ScriptedPorts::accesses('w', kDicrPort);
      ASSERT_EQ(acks.size(), k.acks) << psx_test::run_mode_name(mode);
      for (const auto &a : acks) EXPECT_EQ(a.value, 0x04FF0000u) << "channel 2's flag and the enables kept";
      const auto &p = stub_calls(kPrint);
      ASSERT_EQ(p.size(), k.prints);
      if (!k.prints) return;
      EXPECT_EQ(p[0].gpr[4], guest_dma_flag_text);
      EXPECT_EQ(p[0].gpr[5], 0x00FF8000u);
      for (u32 c = 0; c < 7; ++c) EXPECT_EQ(p[1 + c].gpr[6], 0xC0DE0000u | c);
    });
  }
}

TEST_F(DispatchersTest, AWordClearOfNothingStoresNothing) {
  for (const u32 clear : {0x80106998u, 0x80106AACu, 0x80106D54u}) {
    in_all_modes([&](RunMode) {
      put_word(0x80108000u, 0x11u);
      put_word(0x80108004u, 0x22u);
      watch_stores();
      EXPECT_EQ(call(clear, {0x80108000u, 0}), 0xFFFFFFFFu);
      EXPECT_TRUE(new_stores().empty());
      EXPECT_EQ(call(clear, {0x80108000u, 1}), 0xFFFFFFFFu);
      EXPECT_EQ(word(0x80108000u), 0u);
      EXPECT_EQ(word(0x80108004u), 0x22u);
    });
  }
}

} // namespace
