// The table-call dispatchers behind the stubs at 0xA0, 0xB0 and 0xC0 and
// the fourth table: the word they read, what the service finds in t0-t2
// and ra, numbers past a table's room, the report of a missing service and
// a stub a program has changed. Every case also runs the image's words
// interpreted.
#include "tests/translated/bios/kernel/kernel_fixture.h"

#include "core/dispatch/dispatch.h"

namespace kernel_test {
namespace {

using psx_test::RunMode;

// table_callers.s: a call through a0 that comes back at +0x10, and a jump.
constexpr u32 kCaller = 0x80150000u;
constexpr u32 kCallerBack = kCaller + 0x10;
constexpr u32 kTailCaller = kCaller + 0x20;

class KernelTablesTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    load_kernel_listings();
    load_listing(PSX_LISTING("table_callers.s"), kCaller);
    allow_ram_code(kCaller, kCaller + 0x28);
  }
};

TEST_F(KernelTablesTest, ATableCallReachesItsWordWithTagNumberTargetAndTheCallersRa) {
  struct Case {
    const char *what;
    u32 entry, number, word, tag;
  };
  const Case cases[] = {
      {"A0 07h", 0xA0u, 0x07u, 0x21Cu, 0xA0u},
      {"B0 07h", 0xB0u, 0x07u, 0x49CCu + 0x1C, 0xB0u},
      {"C0 07h", 0xC0u, 0x07u, 0x494Cu + 0x1C, 0xC0u},
      {"A0 C0h, past the table: the kernel's first word", 0xA0u, 0xC0u, 0x500u, 0xA0u},
      {"A0 with the number's top bits set: they are lost", 0xA0u, 0xC0000005u, 0x214u, 0xA0u},
      {"the fourth table, function 1", 0x2AE0u, 1u, 0x4B80u, 0x4B7Cu},
  };
  u32 service = 0x80120000u;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    service += 0x100;
    put_word(c.word, service);
    stub(service, 0x600D0000u | c.number);
    in_all_modes([&](RunMode) {
      cpu.gpr[9] = c.number;
      EXPECT_EQ(call(kCaller, {c.entry}), 0x600D0000u | c.number);
      cpu.gpr[9] = c.number;
      call(kTailCaller, {c.entry});
      const auto &calls = stub_calls(service);
      ASSERT_EQ(calls.size(), 2u);
      for (const psx_test::StubCall &s : calls) {
        EXPECT_EQ(s.gpr[8], c.tag) << "t0";
        EXPECT_EQ(s.gpr[9], c.number) << "t1";
        EXPECT_EQ(s.gpr[10], service) << "t2";
      }
      EXPECT_EQ(calls[0].gpr[31], kCallerBack) << "a call: back after its delay slot";
      EXPECT_EQ(calls[1].gpr[31], psx_test::kSentinelRa) << "a jump: back to the caller's caller";
    });
  }
}

TEST_F(KernelTablesTest, AWordNamingNoServiceEntersTheReportWithTagNumberAndReturnAddress) {
  stop_at(0xBFC05C8Cu);
  struct Case {
    u32 entry, number;
  };
  for (Case c : {Case{0xA0u, 0x0Bu}, Case{0xB0u, 0x11u}, Case{0xC0u, 0x0Bu}}) {
    SCOPED_TRACE(c.entry);
    in_all_modes([&](RunMode) {
      cpu.gpr[9] = c.number;
      call(kCaller, {c.entry});
      ASSERT_EQ(stopped_at(), 0x1FC05C8Cu);
      EXPECT_EQ(stop_regs().gpr[4], c.entry) << "a0: the tag";
      EXPECT_EQ(stop_regs().gpr[5], c.number) << "a1: the number";
      EXPECT_EQ(stop_regs().gpr[6], kCallerBack) << "a2: the caller's return address";
    });
  }
}

TEST_F(KernelTablesTest, AStubAProgramChangedRunsAsRamCode) {
  put_word(0xBCu, 0x240B0005u); // addiu t3, zero, 5 where the stub's nop was
  allow_ram_code(0xB0u, 0xC0u);
  put_word(0x49CCu + 0x1C, 0x80120000u);
  stub(0x80120000u, 0);
  in_all_modes([&](RunMode) {
    cpu.gpr[9] = 7;
    cpu.gpr[11] = 0;
    call(kCaller, {0xB0u});
    ASSERT_EQ(stub_calls(0x80120000u).size(), 1u);
    EXPECT_EQ(stub_calls(0x80120000u)[0].gpr[11], 5u) << "the changed word ran in the jump's delay slot";
    EXPECT_EQ(stub_calls(0x80120000u)[0].gpr[8], 0xB0u);
  });
}

TEST_F(KernelTablesTest, ANumberWhoseOffsetOverflowsStopsAtTheTrappingAdd) {
  const core_test::Halt h = core_test::run_to_halt(
      [](CPUState *m) {
        m->gpr[9] = 0x1FFFFFFFu;
        psx_dispatch_call(m, 0xB0u, psx_test::kSentinelRa);
      },
      &cpu);
  EXPECT_EQ(h.exit_code, 1);
  EXPECT_NE((h.err + h.crash_file).find("OVERFLOW @ PC=0x00002AAC"), std::string::npos) << h.err;
}

} // namespace
} // namespace kernel_test
