// The root counters: their verifiers and handlers over stubs, their
// initialisation and services, and one counter interrupt through the real
// exception path.
#include "tests/translated/bios/kernel/kernel_fixture.h"

#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "core/bus/timers.h"

#include <vector>

namespace kernel_test {
namespace {

using psx_test::Access;
using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kDeliver = 0x2610u, kExceptionReturn = 0x29CCu;
constexpr u32 kInit = 0x1CE0u, kSetWord = 0x1D84u, kRead = 0x1DA0u, kSetUp = 0x1DC4u;
constexpr u32 kEnable = 0x1E24u, kDisable = 0x1E58u, kResetCount = 0x1E8Cu;
constexpr u32 kWords = 0x64FCu, kRecords = 0x45ECu, kTimers = 0x1F801100u;

struct Counter {
  u32 verifier, handler, bit, cls;
};
constexpr Counter kCounters[] = {{0x1B7Cu, 0x1C6Cu, 0x10u, 0xF2000000u},
                                 {0x1B24u, 0x1C38u, 0x20u, 0xF2000001u},
                                 {0x1ACCu, 0x1C04u, 0x40u, 0xF2000002u},
                                 {0x1A74u, 0x1BD0u, 0x01u, 0xF2000003u}};

class RootCountersTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    load_kernel_listings();
  }
  void TearDown() override {
    psx_irq_set_cause_ptr(nullptr);
    interrupts_init();
    timers_init();
    KernelTest::TearDown();
  }
  // The counter register stores, as (offset from counter 0's count, value).
  std::vector<std::pair<u32, u32>> timer_stores() {
    std::vector<std::pair<u32, u32>> out;
    for (const Access &a : mmio_stores())
      if ((a.address & 0x1FFFFFFFu) >= kTimers && (a.address & 0x1FFFFFFFu) < kTimers + 0x30u) {
        EXPECT_EQ(a.width, 2u);
        out.push_back({(a.address & 0x1FFFFFFFu) - kTimers, a.value & 0xFFFFu});
      }
    return out;
  }
};

TEST_F(RootCountersTest, AVerifierDeliversItsCountersEventOnlyWhenEnabledAndPending) {
  stub(kDeliver, 0);
  for (u32 n = 0; n < 4; ++n) {
    const Counter &c = kCounters[n];
    struct Case {
      u32 stat, mask, result;
    } cases[] = {{c.bit, c.bit, 1}, {0x7FFu, 0x7FFu & ~c.bit, 0}, {0x7FFu & ~c.bit, 0x7FFu, 0}};
    for (const Case &k : cases) {
      in_all_modes([&](RunMode) {
        g_i_stat = k.stat;
        g_i_mask = k.mask;
        EXPECT_EQ(call(c.verifier), k.result) << "counter " << n;
        ASSERT_EQ(stub_calls(kDeliver).size(), k.result) << "counter " << n;
        if (k.result) {
          EXPECT_EQ(stub_calls(kDeliver)[0].gpr[4], c.cls);
          EXPECT_EQ(stub_calls(kDeliver)[0].gpr[5], 2u);
        }
        EXPECT_EQ(g_i_stat, k.stat) << "a verifier acknowledges nothing";
      });
    }
  }
}

TEST_F(RootCountersTest, AHandlerWithItsWordSetAcknowledgesItsBitAloneAndEndsTheException) {
  stop_at(kExceptionReturn);
  for (u32 n = 0; n < 4; ++n) {
    const Counter &c = kCounters[n];
    in_all_modes([&](RunMode) {
      put_word(kWords + 4 * n, 1);
      g_i_stat = 0x7FFu;
      enter(c.handler);
      EXPECT_EQ(stopped_at(), kExceptionReturn) << "counter " << n;
      EXPECT_EQ(g_i_stat, 0x7FFu & ~c.bit) << "counter " << n;
    });
    in_all_modes([&](RunMode) {
      put_word(kWords + 4 * n, 0);
      g_i_stat = 0x7FFu;
      call(c.handler);
      EXPECT_EQ(g_i_stat, 0x7FFu) << "counter " << n << ": with word 0 it returns";
    });
  }
}

TEST_F(RootCountersTest, TheInitialisationInstallsFourRecordsMasksTheCountersAndStopsThem) {
  in_all_modes([&](RunMode) {
    set_list(1, {});
    for (u32 n = 0; n < 4; ++n) put_word(kWords + 4 * n, 0);
    g_i_mask = 0x7FFu;
    record_stores();
    EXPECT_EQ(call(kInit, {1}), 0u);
    EXPECT_EQ(list(1), (std::vector<u32>{kRecords + 48, kRecords + 32, kRecords + 16, kRecords}));
    EXPECT_EQ(g_i_mask, 0x78Eu) << "bits 0 and 4-6 cleared, the others kept";
    for (u32 n = 0; n < 4; ++n) EXPECT_EQ(word(kWords + 4 * n), 1u) << "counter " << n;
    const std::vector<std::pair<u32, u32>> stopped = {{0x04, 0}, {0x08, 0}, {0x00, 0}, {0x14, 0}, {0x18, 0},
                                                      {0x10, 0}, {0x24, 0}, {0x28, 0}, {0x20, 0}};
    EXPECT_EQ(timer_stores(), stopped) << "mode, target, count of counters 0-2";
    EXPECT_EQ(call(kSetWord, {3, 0}), 1u) << "the setter answers the old word";
    EXPECT_EQ(word(kWords + 12), 0u);
  });
}

TEST_F(RootCountersTest, TheServicesBoundTheirCounterAsTheirTableSays) {
  // Set-up: (counter, target, flags) -> result and the stores it makes.
  struct SetUpCase {
    u32 n, target, flags, result;
    std::vector<std::pair<u32, u32>> stores;
  } setups[] = {
      {0, 0x100, 0, 1, {{0x04, 0}, {0x08, 0x100}, {0x04, 0x48}}},
      {2, 0x12345, 0x1011, 1, {{0x24, 0}, {0x28, 0x2345}, {0x24, 0x159}}},
      {0x10001, 7, 0x10, 1, {{0x14, 0}, {0x18, 7}, {0x14, 0x49}}},
      {1, 7, 0xFFFFEFEEu, 1, {{0x14, 0}, {0x18, 7}, {0x14, 0x48}}},
      {3, 7, 0x1011, 0, {}},
  };
  for (const SetUpCase &k : setups) {
    in_all_modes([&](RunMode) {
      record_stores();
      EXPECT_EQ(call(kSetUp, {k.n, k.target, k.flags}), k.result) << "counter " << k.n;
      EXPECT_EQ(timer_stores(), k.stores) << "counter " << k.n;
    });
  }
  // Reset count: counter 0x10001 is counter 1; 3 and up write nothing.
  struct ResetCase {
    u32 n, result;
    std::vector<std::pair<u32, u32>> stores;
  } resets[] = {{0x10001, 1, {{0x10, 0}}}, {2, 1, {{0x20, 0}}}, {3, 0, {}}};
  for (const ResetCase &k : resets) {
    in_all_modes([&](RunMode) {
      record_stores();
      EXPECT_EQ(call(kResetCount, {k.n}), k.result);
      EXPECT_EQ(timer_stores(), k.stores);
    });
  }
  // Read: all 32 bits are bounded.
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kRead, {3}), 0u);
    EXPECT_EQ(call(kRead, {0x10001}), 0u);
  });
  // Counter 1 counting horizontal blanks stands still over a call.
  in_all_modes([&](RunMode) {
    timers_write(kTimers + 0x14, 0x0100u);
    timers_write(kTimers + 0x10, 0xF234u);
    EXPECT_EQ(call(kRead, {1}), 0xF234u) << "zero-extended";
  });
}

TEST_F(RootCountersTest, EnableAndDisableApplyTheRomMaskWordWhateverTheCounter) {
  // The shipped mask table: 0x10, 0x20, 0x40, 0x01.
  struct Case {
    u32 n, bit, enable_result;
  } cases[] = {{0, 0x10, 1}, {1, 0x20, 1}, {0x10002, 0x40, 1}, {3, 0x01, 0}};
  for (const Case &k : cases) {
    in_all_modes([&](RunMode) {
      g_i_mask = 0x200u;
      EXPECT_EQ(call(kEnable, {k.n}), k.enable_result) << "counter " << k.n;
      EXPECT_EQ(g_i_mask, 0x200u | k.bit);
      g_i_mask = 0x7FFu;
      EXPECT_EQ(call(kDisable, {k.n}), 1u) << "counter " << k.n;
      EXPECT_EQ(g_i_mask, 0x7FFu & ~k.bit);
    });
  }
}

// Counter 2's interrupt through the exception path, with the records on
// list 1 ahead of another record: with its word set the handler ends the
// exception and the later record is never asked; with the word 0 the walk
// goes on to it and the interrupt stays pending. The kernel leaves by the
// host's long jumps, which interpreted listings do not take, so no listing
// is loaded here.
class CounterInterruptTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    load_kernel_listings();
  }
  void TearDown() override {
    psx_irq_set_cause_ptr(nullptr);
    interrupts_init();
    KernelTest::TearDown();
  }
};

TEST_F(CounterInterruptTest, ACounterInterruptEndsInItsHandlersExceptionReturnOrWalksOn) {
  constexpr u32 kLater = 0x9400u, kLaterVerifier = 0x80122000u, kUndeliver = 0x26E4u;
  put_record(kLater, 0, kLaterVerifier);
  u32 pending_at_later = 0;
  stub(kLaterVerifier, 0, psx_test::kCallerSaved, [&](CPUState &m, const StubCall &) {
    pending_at_later = g_i_stat & 0x40u;
    m.write_word(0x1F801070u, 0xFFFFFFBFu);
  });
  psx_irq_set_cause_ptr(&cpu.cop0[13]);
  for (u32 word2 : {1u, 0u}) {
    in_all_modes([&](RunMode) {
      interrupts_init();
      set_list(1, {kLater});
      call(kInit, {1});
      put_word(kWords + 8, word2);
      // One event block waiting for counter 2's event.
      const u32 block[5] = {0xF2000002u, 0x2000u, 2, 0x2000u, 0};
      for (u32 k = 0; k < 5; ++k) put_word(kEvents + 4 * k, block[k]);
      put_word(0x124u, 28);
      pending_at_later = 0;
      cpu.cop0[12] = 0x401u;
      g_i_stat = 0;
      g_i_mask = 0x40u;
      psx_irq_raise(6, 0);
      // The interrupted routine: an un-delivery of another class.
      const u32 v0 = call(kUndeliver, {0x12345678u, 0x9ABCu});
      EXPECT_EQ(v0, kEvents + 28) << "its own result";
      EXPECT_EQ(cpu.gpr[4], 0x12345678u) << "its registers back";
      EXPECT_EQ(cpu.gpr[5], 0x9ABCu);
      EXPECT_EQ(word(kEvents + 4), 0x4000u) << "the counter's event delivered";
      EXPECT_EQ(psx_get_in_exception(), 0);
      EXPECT_EQ(cpu.cop0[12], 0x401u) << "interrupts on again";
      EXPECT_EQ(stub_calls(kLaterVerifier).size(), word2 ? 0u : 1u) << "word " << word2;
      EXPECT_EQ(pending_at_later, word2 ? 0u : 0x40u) << "left pending for the later record";
      EXPECT_EQ(g_i_stat & 0x40u, 0u);
      psx_advance_cycles(200);
    });
  }
}

} // namespace
} // namespace kernel_test
