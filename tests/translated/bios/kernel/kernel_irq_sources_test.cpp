// The interrupt-source dispatch 16E4 over a delivery stub, and its
// acknowledge table's reset and setter.
#include "tests/translated/bios/kernel/kernel_fixture.h"

#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"

#include <vector>

namespace kernel_test {
namespace {

using psx_test::RunMode;
using psx_test::StubCall;

// Runs the interrupt dispatch with chosen pending and enabled bits while a stub stands in for the
// event delivery. The stub notes I_STAT at each delivery, which lets the tests check the order of
// deliveries and the moment of each acknowledge. The acknowledge table has one word per I_STAT
// bit: with 0 the source is delivered and stays pending, with any other value used here its bit is
// cleared after the delivery. The reset and the setter of that table are tested on their own.
constexpr u32 kDispatch = 0x16E4u, kAckReset = 0x1CA0u, kAckSet = 0x1CC8u;
constexpr u32 kDeliver = 0x2610u, kAckTable = 0x650Cu, kDispatchRecord = 0x462Cu;
constexpr u32 kIStat = 0x1F801070u;

// The sources in the order the dispatch serves them: I_STAT bit, class.
struct Source {
  u32 bit, cls;
};
// The row order is the service order and not the bit order, so bit 2 comes first. The class does
// not follow from the bit either: bits 5 and 6 share 0xF0000006, and bit 8 has 0xF000000B.
constexpr Source kOrder[] = {{2, 0xF0000003u}, {9, 0xF0000009u}, {1, 0xF0000002u}, {10, 0xF000000Au},
                             {8, 0xF000000Bu}, {0, 0xF0000001u}, {4, 0xF0000005u}, {5, 0xF0000006u},
                             {6, 0xF0000006u}, {7, 0xF0000008u}, {3, 0xF0000004u}};
constexpr u32 kAll = 0x7FFu;

class IrqSourcesTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    load_kernel_listings();
    stub(kDeliver, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &c) {
      // The snapshot comes before the test's own effect, so it shows I_STAT as the dispatch left
      // it even when the effect acknowledges something.
      stat_at_delivery.push_back(g_i_stat);
      if (on_delivery) on_delivery(m, c);
    });
  }
  void TearDown() override {
    interrupts_init();
    KernelTest::TearDown();
  }
  // Every acknowledge word non-zero, a different value each.
  void set_all_words() {
    for (u32 b = 0; b < 11; ++b) put_word(kAckTable + 4 * b, 0x100u + b);
  }
  // Runs the dispatch once with these pending and enabled bits.
  void dispatch(u32 stat, u32 mask) {
    // The snapshots live in the fixture and would pile up over the modes, so they are dropped
    // before each run.
    stat_at_delivery.clear();
    g_i_stat = stat;
    g_i_mask = mask;
    EXPECT_EQ(call(kDispatch), 0u) << "always 0";
  }
  std::vector<u32> classes() {
    std::vector<u32> out;
    for (const StubCall &c : stub_calls(kDeliver)) {
      out.push_back(c.gpr[4]);
      // The second argument is the event's spec, the same 0x1000 for every source.
      EXPECT_EQ(c.gpr[5], 0x1000u);
    }
    return out;
  }
  static std::vector<u32> classes_of(u32 bits) {
    std::vector<u32> out;
    for (const Source &s : kOrder)
      if (bits & (1u << s.bit)) out.push_back(s.cls);
    return out;
  }

  std::vector<u32> stat_at_delivery;
  psx_test::StubEffect on_delivery;
};

// The acknowledge words are not written here; the test relies on them being 0 after the set-up.
// With 0xFFFFF810 pending, bit 4 alone lies among the eleven sources, so one class, 0xF0000005, is
// expected.
TEST_F(IrqSourcesTest, EveryEnabledPendingSourceIsDeliveredInTableOrderAndLeftPendingWithItsWordZero) {
  struct Case {
    const char *what;
    u32 stat, mask;
  } cases[] = {
      {"all eleven", kAll, kAll},
      {"the CD-ROM source disabled", kAll, kAll & ~0x4u},
      {"only counter 2 pending", 0x40u, kAll},
      {"nothing enabled", kAll, 0},
      {"bits above the sources", 0xFFFFF800u | 0x10u, 0xFFFFFFFFu},
  };
  for (const Case &k : cases) {
    in_all_modes([&](RunMode mode) {
      dispatch(k.stat, k.mask);
      EXPECT_EQ(classes(), classes_of(k.stat & k.mask & kAll)) << k.what << ' ' << psx_test::run_mode_name(mode);
      EXPECT_EQ(g_i_stat, k.stat) << k.what << ": nothing acknowledged";
    });
  }
}

TEST_F(IrqSourcesTest, WithItsWordSetEachSourceIsAcknowledgedOnlyAfterItsOwnDelivery) {
  set_all_words();
  // All enabled, then the CD-ROM source disabled: it stays pending.
  for (const u32 mask : {kAll, kAll & ~0x4u}) {
    in_all_modes([&](RunMode mode) {
      dispatch(kAll, mask);
      const std::vector<u32> want = classes_of(mask);
      // This must be an assertion that stops, because the loop below takes one snapshot per
      // expected delivery and would index past the end if some were missing.
      ASSERT_EQ(classes(), want) << psx_test::run_mode_name(mode);
      u32 expect = kAll;
      size_t i = 0;
      for (const Source &s : kOrder) {
        if (!(mask & (1u << s.bit))) continue;
        // The expected value drops one bit after each row: 0x7FF at bit 2, 0x7FB at bit 9, 0x5FB
        // at bit 1. An acknowledge made before its delivery, or all of them at the end, would not
        // match.
        EXPECT_EQ(stat_at_delivery[i++], expect) << "at the delivery of bit " << s.bit;
        expect &= ~(1u << s.bit);
      }
      EXPECT_EQ(g_i_stat, kAll & ~mask);
    });
  }
}

// Writing I_STAT clears the bits written as 0, so ~0x2 drops bit 1 and no other. Bits 1, 2 and 3
// start pending and bit 2 is served first; bit 1 is then skipped, so a row must test I_STAT as it
// stands at that moment and not a copy taken at entry.
TEST_F(IrqSourcesTest, ASourceAcknowledgedDuringAnEarlierDeliveryIsNotServedInItsRow) {
  on_delivery = [](CPUState &m, const StubCall &c) {
    if (c.gpr[4] == 0xF0000003u) m.write_word(kIStat, ~0x2u); // the GPU's bit
  };
  in_all_modes([&](RunMode) {
    dispatch(0x4u | 0x2u | 0x8u, kAll);
    EXPECT_EQ(classes(), (std::vector<u32>{0xF0000003u, 0xF0000004u}));
    EXPECT_EQ(g_i_stat, 0x4u | 0x8u);
  });
}

TEST_F(IrqSourcesTest, TheResetClearsTheTableAndPutsTheDispatchRecordOnTheNamedList) {
  const u32 other = 0x9400u;
  put_record(other, 0x80120000u, 0x80121000u);
  in_all_modes([&](RunMode) {
    set_all_words();
    set_list(2, {other});
    // The eleven words take 44 bytes, so these two markers lie directly below and above the table
    // and catch a clear that runs one word too far either way.
    put_word(kAckTable - 4, 0xA5A5A5A5u); // the counters' last word
    put_word(kAckTable + 44, 0x5A5A5A5Au); // the heap end marker's word
    EXPECT_EQ(call(kAckReset, {2}), 0u);
    for (u32 b = 0; b < 11; ++b) EXPECT_EQ(word(kAckTable + 4 * b), 0u) << "bit " << b;
    EXPECT_EQ(word(kAckTable - 4), 0xA5A5A5A5u);
    EXPECT_EQ(word(kAckTable + 44), 0x5A5A5A5Au);
    EXPECT_EQ(list(2), (std::vector<u32>{kDispatchRecord, other}));
  });
}

// Both calls answer the table's base, whichever word they set, and not the old value or the word's
// own address. Bits 0 and 10 are the two ends of the table.
TEST_F(IrqSourcesTest, TheSetterChangesOneWordAndLeavesItsAddressBaseInV0) {
  in_all_modes([&](RunMode) {
    for (u32 b = 0; b < 11; ++b) put_word(kAckTable + 4 * b, 0);
    EXPECT_EQ(call(kAckSet, {0, 0x77u}), kAckTable);
    EXPECT_EQ(call(kAckSet, {10, 0x99u}), kAckTable);
    for (u32 b = 0; b < 11; ++b) EXPECT_EQ(word(kAckTable + 4 * b), b == 0 ? 0x77u : b == 10 ? 0x99u : 0u) << b;
  });
}

} // namespace
} // namespace kernel_test
