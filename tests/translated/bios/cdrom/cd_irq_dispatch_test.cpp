// The controller's verifier (its acknowledgements and the case it picks
// from the image's type table), the data-ready case's decisions and the
// two handlers. Every case also runs interpreted.
#include "tests/translated/bios/cdrom/cd_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

#include <optional>

namespace cd_test {
namespace {

using psx_test::Access;
using psx_test::CdPortAccess;
using psx_test::RunMode;

constexpr u32 kVerifier = 0xA8Cu, kHandler = 0xA14u, kDmaHandler = 0xA50u;
constexpr u32 kFlagsByte = 0x5EE0u, kResponse = 0x4BE8u;
// The five cases, in the order of the shipped type table.
constexpr u32 kCases[] = {0xB7Cu, 0xCC0u, 0xDF0u, 0x1128u, 0x121Cu};

class CdIrqDispatchTest : public CdTest {
 protected:
  void SetUp() override {
    CdTest::SetUp();
    load_cd_listings();
    fake_event_calls();
    record_stores();
  }
  // The case stands in for the driver's: it leaves through the case exit's
  // steps, so the verifier's frame comes off as the real cases take it off.
  void stub_cases() {
    for (u32 c : kCases)
      stub(c, 1, 0, [this, c](CPUState &m, const psx_test::StubCall &) {
        ran.push_back(c);
        const u32 sp = m.gpr[29];
        m.gpr[31] = m.read_word(sp + 28);
        m.gpr[17] = m.read_word(sp + 24);
        m.gpr[16] = m.read_word(sp + 20);
        m.gpr[29] = sp + 32;
      });
  }
  // The stores to the controller's index and flag registers and to guest 0.
  std::vector<std::pair<u32, u32>> acknowledgements() {
    std::vector<std::pair<u32, u32>> out;
    for (const Access &a : stores()) {
      const u32 p = a.address & 0x1FFFFFFFu;
      if (p == kCdIndex || p == kCdFlags || p == 0) out.push_back({p, a.value});
    }
    return out;
  }
  std::vector<u32> ran;
};

TEST_F(CdIrqDispatchTest, TheVerifierAcknowledgesTypeThenFlagBitsAndRunsTheTypesCase) {
  stub_cases();
  const std::pair<u32, u32> index1 = {kCdIndex, 1}, dummy = {0, 0};
  const std::vector<std::pair<u32, u32>> type_ack = {index1, {kCdFlags, 7}, dummy, dummy, dummy, dummy};
  // Index 1 is selected before the flags are read, whatever they are.
  struct Case {
    u8 flags;
    bool type_ack;
    u32 bits; // the second acknowledgement's value, 0 for none
  };
  const Case cases[] = {{0x03, true, 0}, {0x18, false, 0x18}, {0x19, true, 0x18}, {0x08, false, 0x08},
                        {0x01, true, 0},  {0x02, true, 0},     {0x04, true, 0},     {0x15, true, 0x10},
                        {0x00, false, 0}, {0x06, true, 0},     {0x07, true, 0}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "flags 0x" << std::hex << (int)c.flags);
    in_all_modes([&](RunMode) {
      restart();
      ran.clear();
      EXPECT_EQ(controller_interrupt(c.flags), 1u);
      EXPECT_EQ(cpu.read_byte(kFlagsByte) & 0xFFu, c.flags);
      std::vector<std::pair<u32, u32>> expected = {index1};
      if (c.type_ack) expected.insert(expected.end(), type_ack.begin(), type_ack.end());
      if (c.bits) {
        expected.insert(expected.end(), {index1, {kCdFlags, c.bits}});
        expected.insert(expected.end(), 4, dummy);
      }
      EXPECT_EQ(acknowledgements(), expected);
      const u32 type = c.flags & 7u;
      if (type >= 1 && type <= 5) {
        EXPECT_EQ(ran, std::vector<u32>{kCases[type - 1]});
      } else {
        EXPECT_TRUE(ran.empty()) << "types 0, 6 and 7 run no case";
      }
      EXPECT_EQ(cd->pending(), 0u) << "the flags acknowledged";
      EXPECT_EQ(g_i_stat, 4u) << "I_STAT is the handler's";
    });
  }
}

TEST_F(CdIrqDispatchTest, TheCaseComesFromTheImagesTableWordAtRunTime) {
  stub_cases();
  // Type 2's word names the error case instead.
  put_rom_word(0xBFC0A074u, 0x121Cu);
  in_all_modes([&](RunMode) {
    restart();
    ran.clear();
    EXPECT_EQ(controller_interrupt(0x02), 1u);
    EXPECT_EQ(ran, std::vector<u32>{0x121Cu});
  });
}

TEST_F(CdIrqDispatchTest, AControllerInterruptNotEnabledOrNotPendingIsNotTheVerifiers) {
  stub_cases();
  cpu.write_byte(kFlagsByte, 0x5A);
  const std::pair<u32, u32> cases[] = {{0x08, 0x04}, {0x0C, 0x08}, {0x00, 0x0C}};
  for (const auto &[mask, stat] : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << mask << " " << stat);
    in_all_modes([&](RunMode) {
      restart();
      ran.clear();
      cd->raise(0x03, {});
      g_i_mask = mask;
      g_i_stat = stat;
      EXPECT_EQ(call(kVerifier), 0u);
      EXPECT_TRUE(cd->accesses().empty()) << "the controller untouched";
      EXPECT_TRUE(stores().empty());
      EXPECT_EQ(g_i_stat, stat);
      EXPECT_TRUE(ran.empty());
    });
  }
}

// The data-ready case over A (saved state) and B (state): what it does and
// that the state words stay as they were.
TEST_F(CdIrqDispatchTest, DataReadyTakesItsRoadByTheSavedStateThenTheState) {
  enum Action { kStart, kCopy, k40, k200 };
  struct Case {
    u32 a, b;
    Action action;
  };
  const Case cases[] = {
      {kIdle, 0xF6, kStart}, {kIdle, 0xFB, kStart}, {0xF6, kIdle, kStart}, {0xFB, 0x04, kStart},
      {kIdle, kIdle, k200},  {kIdle, 0x04, kCopy},  {kIdle, 0x03, kCopy},  {kIdle, 0x05, kCopy},
      {0xE6, kIdle, k40},    {0xEB, 0xF6, k40},     {kIdle, 0xEB, k40},    {kIdle, 0xE6, k40},
      {kIdle, 0x02, k200},   {kIdle, 0x06, k200},   {kIdle, 0xE5, k200},   {kIdle, 0xEC, k200},
      {kIdle, 0xF7, k200},   {kIdle, 0xFFF, k200},  {0x04, 0x01, k200},    {0xF7, 0xFC, k200},
  };
  const std::vector<u8> bytes = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << "A " << c.a << " B " << c.b);
    put_word(kSavedState, c.a);
    put_word(kState, c.b);
    put_word(kToStart, 2);
    put_word(kTransfer, 0x80040000u);
    put_word(kSectorWords, 0x200);
    for (u32 i = 0; i < 8; ++i) cpu.write_byte(kResponse + i, 0xE0 + i);
    in_all_modes([&](RunMode) {
      restart();
      EXPECT_EQ(controller_interrupt(0x01, bytes), 1u);
      const bool started = cd->dma(kDmaChcr) == 0x11000000u;
      EXPECT_EQ(started, c.action == kStart);
      EXPECT_EQ(word(kToStart), c.action == kStart ? 1u : 2u);
      std::vector<EventCall> events;
      if (c.action == kCopy || c.action == k40) events.push_back({kCdClass, 0x40, 0});
      if (c.action == k200) events.push_back({kCdClass, 0x200, 0});
      for (EventCall &e : events) e.port_writes = (u32)cd->writes().size();
      EXPECT_EQ(delivered, events);
      for (u32 i = 0; i < 8; ++i)
        EXPECT_EQ(cpu.read_byte(kResponse + i) & 0xFFu, c.action == kCopy ? bytes[i] : 0xE0u + i) << i;
      EXPECT_EQ(word(kSavedState), c.a);
      EXPECT_EQ(word(kState), c.b);
      ASSERT_FALSE(cd->accesses().empty());
      const u32 reads = (u32)std::count_if(cd->accesses().begin(), cd->accesses().end(), [](const CdPortAccess &p) {
        return !p.write && p.port == kCdCommand;
      });
      EXPECT_EQ(reads, c.action == kCopy ? 8u : 1u) << "the first response byte is read on every road";
    });
  }
}

// The handlers: with the flag set, their I_STAT bit alone acknowledged and
// B0 function 17h reached with the return point after the call; with it
// clear, a return with I_STAT untouched.
TEST_F(CdIrqDispatchTest, AHandlerWithItsFlagSetAcknowledgesItsBitAndEndsTheException) {
  struct Case {
    u32 handler, flag, istat_after, return_point;
  };
  const Case cases[] = {{kHandler, kHandlerFlags, 0xFFFFFFFBu, 0xA48u},
                        {kDmaHandler, kHandlerFlags + 4, 0xFFFFFFF7u, 0xA84u}};
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.handler);
    put_word(kHandlerFlags, c.flag == kHandlerFlags ? 1 : 0);
    put_word(kHandlerFlags + 4, c.flag == kHandlerFlags ? 0 : 1);
    stop_at(0xB0u);
    in_all_modes([&](RunMode) {
      restart();
      enter(c.handler);
      EXPECT_EQ(stopped_at(), 0xB0u);
      EXPECT_EQ(stop_regs().gpr[9], 0x17u) << "t1";
      EXPECT_EQ(stop_regs().gpr[31], c.return_point);
      std::vector<std::pair<u32, u32>> irq;
      for (const Access &a : stores())
        if (psx_test::is_mmio(a.address)) irq.push_back({a.address & 0x1FFFFFFFu, a.value});
      EXPECT_EQ(irq, (std::vector<std::pair<u32, u32>>{{0x1F801070u, c.istat_after}}));
    });
  }
}

TEST_F(CdIrqDispatchTest, AHandlerWithItsFlagClearReturnsAndLeavesIStat) {
  put_word(kHandlerFlags, 0);
  put_word(kHandlerFlags + 4, 0);
  for (u32 handler : {kHandler, kDmaHandler}) {
    SCOPED_TRACE(testing::Message() << std::hex << handler);
    in_all_modes([&](RunMode) {
      restart();
      g_i_stat = 0x0C;
      EXPECT_EQ(call(handler, {0x1234u}), 0xBF800000u);
      EXPECT_EQ(g_i_stat, 0x0Cu);
      EXPECT_TRUE(stores().empty());
    });
  }
}

} // namespace
} // namespace cd_test
