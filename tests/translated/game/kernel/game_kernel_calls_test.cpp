// The game's kernel-call stubs against a fake kernel, the words after them,
// the critical sections and the stack pointer routines, in every run mode,
// the guest code of game_kernel.s and game_clear_stub.s interpreted included.
#include "translated/game/kernel/guest_game_kernel.h"
#include "translated/game/pad_driver/guest_game_pad_driver.h"
#include "tests/support/guest_harness.h"
#include "tests/support/guest_irq.h"

#include <functional>

extern "C" {
// Each stub is called by its guest address in every run mode, and the fake kernel's log shows what
// reached the table function: the function number in t1, the table address in t2, and the caller's
// arguments, stack and return address untouched. One table of stubs drives both the registration
// of the fakes and the tests that loop over all stubs. The fixture is shared: one class adds the
// guest listings for the interpreted mode, the other calls the translated functions declared here
// directly to place an interrupt inside a stub. Further tests enter at the filler words between
// routines and check where control runs on to.
void func_80128C0C(CPUState *), func_80128C1C(CPUState *), func_80128C34(CPUState *), func_80128C4C(CPUState *);
void func_80128C5C(CPUState *), func_80128C6C(CPUState *), func_80128C7C(CPUState *), func_80128C8C(CPUState *);
void func_80128C9C(CPUState *), func_80128CAC(CPUState *), func_80128CBC(CPUState *), func_80128CCC(CPUState *);
void func_80128CDC(CPUState *), func_80128D1C(CPUState *), func_80128D2C(CPUState *), func_80128D3C(CPUState *);
void func_80128D4C(CPUState *), func_80128D5C(CPUState *), func_80128D6C(CPUState *), func_80128D7C(CPUState *);
void func_80128D8C(CPUState *), func_80128D9C(CPUState *), func_80128DBC(CPUState *), func_8012BDBC(CPUState *);
void func_801291DC(CPUState *), func_801294EC(CPUState *), func_801294FC(CPUState *), func_8012950C(CPUState *);
void func_8012951C(CPUState *), func_8012952C(CPUState *), func_8012953C(CPUState *);
}

namespace {

using psx_test::RunMode;

struct Stub {
  u32 address, vector, fn;
  // Stays null in the filler cases, whose stubs are reached by guest address and never through
  // this pointer.
  PsxNativeFn native = nullptr;
};
// Every stub of the run, in address order, and the one of the flag setter's
// file and the controller service's.
const Stub kStubs[] = {
    {0x80128C0Cu, 0xA0, 0x44, func_80128C0C}, {0x80128C1Cu, 0xA0, 0x49, func_80128C1C},
    {0x80128C34u, 0xA0, 0x72, func_80128C34}, {0x80128C4Cu, 0xB0, 0x07, func_80128C4C},
    {0x80128C5Cu, 0xB0, 0x08, func_80128C5C}, {0x80128C6Cu, 0xB0, 0x09, func_80128C6C},
    {0x80128C7Cu, 0xB0, 0x0A, func_80128C7C}, {0x80128C8Cu, 0xB0, 0x0B, func_80128C8C},
    {0x80128C9Cu, 0xB0, 0x0C, func_80128C9C}, {0x80128CACu, 0xB0, 0x16, func_80128CAC},
    {0x80128CBCu, 0xB0, 0x17, func_80128CBC}, {0x80128CCCu, 0xB0, 0x18, func_80128CCC},
    {0x80128CDCu, 0xB0, 0x19, func_80128CDC}, {0x80128D1Cu, 0xB0, 0x32, func_80128D1C},
    {0x80128D2Cu, 0xB0, 0x33, func_80128D2C}, {0x80128D3Cu, 0xB0, 0x34, func_80128D3C},
    {0x80128D4Cu, 0xB0, 0x35, func_80128D4C}, {0x80128D5Cu, 0xB0, 0x36, func_80128D5C},
    {0x80128D6Cu, 0xB0, 0x41, func_80128D6C}, {0x80128D7Cu, 0xB0, 0x43, func_80128D7C},
    {0x80128D8Cu, 0xB0, 0x45, func_80128D8C}, {0x80128D9Cu, 0xB0, 0x5B, func_80128D9C},
    {0x80128DBCu, 0xC0, 0x0A, func_80128DBC}, {0x8012BDBCu, 0xA0, 0x28, func_8012BDBC},
    {0x801291DCu, 0xB0, 0x42, func_801291DC}, {0x801294ECu, 0xB0, 0x12, func_801294EC},
    {0x801294FCu, 0xB0, 0x13, func_801294FC}, {0x8012950Cu, 0xB0, 0x14, func_8012950C},
    {0x8012951Cu, 0xB0, 0x15, func_8012951C}, {0x8012952Cu, 0xC0, 0x02, func_8012952C},
    {0x8012953Cu, 0xC0, 0x03, func_8012953C},
};

// The low bits carry the register number, so r8 holds 0x5EED0008 and a lost or swapped value shows
// where it came from.
constexpr u32 kMark = 0x5EED0000u;

class KernelCallsFixture : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // The result names the function but not its table: B0 0Ah and C0 0Ah both give 0x5E00000A. The
    // tests therefore also look in the log of the right table or at t2.
    for (const Stub &s : kStubs) kernel_call(s.vector, s.fn, 0x5E000000u | s.fn);
  }
  // Every register but sp and ra gets a mark of its own.
  void mark_registers() {
    // sp has to go on pointing at a real stack, and ra has to lead back to the harness.
    for (int r = 1; r < 32; ++r)
      if (r != 29 && r != 31) cpu.gpr[r] = kMark | (u32)r;
  }
};

class KernelCallsTest : public KernelCallsFixture {
 protected:
  void SetUp() override {
    KernelCallsFixture::SetUp();
    load_listing(PSX_LISTING("game_kernel.s"), 0x80128C0Cu);
    // The clear-memory stub runs into the controller driver's late slots.
    load_listing(PSX_LISTING("../pad_driver/pad_lookups.s"), 0x8012BD60u);
    load_listing(PSX_LISTING("game_clear_stub.s"), 0x8012BDBCu);
  }
};

TEST_F(KernelCallsTest, EachStubHandsItsArgumentsAndStackToItsTableFunction) {
  for (const Stub &s : kStubs) {
    in_all_modes([&](RunMode mode) {
      // The fifth argument goes on the stack at sp + 16, above the four words the calling
      // convention reserves for a0 to a3.
      EXPECT_EQ(call(s.address, {0xA0A0u, 0xA1A1u, 0xA2A2u, 0xA3A3u}, {0x5A5A0001u}), 0x5E000000u | s.fn)
          << std::hex << s.address << " " << psx_test::run_mode_name(mode);
      const auto &calls = kernel_calls(s.vector, s.fn);
      ASSERT_FALSE(calls.empty()) << std::hex << s.address;
      const auto &r = calls.back().gpr;
      EXPECT_EQ(r[9], s.fn) << std::hex << s.address;
      EXPECT_EQ(r[10], s.vector) << std::hex << s.address;
      EXPECT_EQ((std::array<u32, 4>{r[4], r[5], r[6], r[7]}), (std::array<u32, 4>{0xA0A0u, 0xA1A1u, 0xA2A2u, 0xA3A3u}));
      // The stub jumps to the table and does not call it, so the table function returns straight
      // to the stub's caller.
      EXPECT_EQ(r[31], psx_test::kSentinelRa) << std::hex << s.address;
      EXPECT_EQ(word(r[29] + 16), 0x5A5A0001u) << "the stack argument";
    });
  }
}

TEST_F(KernelCallsTest, EnterReturnsTheOldInterruptEnableAndOneLeaveEndsAnyNumberOfEnters) {
  // Starting from 1, SR goes to 0 at the first enter, stays 0 at the second and becomes 0x401 at
  // the single leave. No depth is counted, so a leave in an inner section also ends the outer one.
  for (const u32 sr : {0x00000401u, 0x00000001u}) {
    in_all_modes([&](RunMode) {
      cpu.cop0[12] = sr;
      EXPECT_EQ(call(0x80128CECu), 1u);
      EXPECT_EQ(cpu.cop0[12], sr & ~1u);
      EXPECT_EQ(call(0x80128CECu), 0u) << "the second enter finds interrupts off";
      EXPECT_EQ(call(0x80128CFCu), 0u);
      EXPECT_EQ(cpu.cop0[12], sr | 0x401u) << "bits 0 and 10 set, also when 10 was clear";
    });
  }
}

TEST_F(KernelCallsTest, TheStackPointerIsReplacedForTheCallerAndReadBack) {
  in_all_modes([&](RunMode) {
    const u32 old_sp = cpu.gpr[29];
    // a0 is set by hand and the routine entered without call(), which would move sp to make its
    // own argument area and so disturb the very register under test.
    cpu.gpr[4] = 0x1F8003FCu;
    enter(0x80128D0Cu);
    EXPECT_EQ(cpu.gpr[2], old_sp);
    EXPECT_EQ(cpu.gpr[29], 0x1F8003FCu);
    enter(0x80128DACu);
    EXPECT_EQ(cpu.gpr[2], 0x1F8003FCu);
    // The stack pointer now lies at the last word of the scratchpad; the next mode needs the real
    // stack back.
    cpu.gpr[29] = old_sp;
  });
}

TEST_F(KernelCallsTest, TheExceptionReturnNeverComesBackToItsCaller) {
  constexpr u32 kInterrupted = 0x80107000u;
  // The fake stands for a kernel that resumes the interrupted code: it changes ra, so its return
  // goes to kInterrupted and not to the stub's caller.
  kernel_call(0xB0, 0x17, 0, psx_test::kCallerSaved,
              [](CPUState &m, const psx_test::StubCall &) { m.gpr[31] = kInterrupted; });
  stop_at(kInterrupted);
  in_all_modes([&](RunMode) {
    enter(0x80128CBCu);
    // The stop is reported as a physical address, so 0x80107000 is compared as 0x00107000.
    EXPECT_EQ(stopped_at(), kInterrupted & 0x1FFFFFFFu);
    // The next stub in memory makes the B0 18h call, so an entry in that log would mean that
    // control had come back and run on.
    EXPECT_TRUE(kernel_calls(0xB0, 0x18).empty()) << "the words after the stub did not run";
  });
}

// Entered at the word after its delay slot, a stub runs on into the next
// one, which makes its own kernel call and returns to the caller.
TEST_F(KernelCallsTest, AFillerRunsIntoTheStubAfterIt) {
  struct Case {
    // A stub is three words long, so the filler starts 12 bytes after its address: the stub at
    // 0x80128C0C has its filler at 0x80128C18. Most gaps are one word, but the one from 0x80128C40
    // to 0x80128C4C is three.
    u32 entry;
    Stub next;
  };
  const Case cases[] = {
      {0x80128C18u, {0x80128C1Cu, 0xA0, 0x49}}, {0x80128C40u, {0x80128C4Cu, 0xB0, 0x07}},
      {0x80128C58u, {0x80128C5Cu, 0xB0, 0x08}}, {0x80128C68u, {0x80128C6Cu, 0xB0, 0x09}},
      {0x80128C78u, {0x80128C7Cu, 0xB0, 0x0A}}, {0x80128C88u, {0x80128C8Cu, 0xB0, 0x0B}},
      {0x80128C98u, {0x80128C9Cu, 0xB0, 0x0C}}, {0x80128CA8u, {0x80128CACu, 0xB0, 0x16}},
      {0x80128CB8u, {0x80128CBCu, 0xB0, 0x17}}, {0x80128CC8u, {0x80128CCCu, 0xB0, 0x18}},
      {0x80128CD8u, {0x80128CDCu, 0xB0, 0x19}}, {0x80128D28u, {0x80128D2Cu, 0xB0, 0x33}},
      {0x80128D38u, {0x80128D3Cu, 0xB0, 0x34}}, {0x80128D48u, {0x80128D4Cu, 0xB0, 0x35}},
      {0x80128D58u, {0x80128D5Cu, 0xB0, 0x36}}, {0x80128D68u, {0x80128D6Cu, 0xB0, 0x41}},
      {0x80128D78u, {0x80128D7Cu, 0xB0, 0x43}}, {0x80128D88u, {0x80128D8Cu, 0xB0, 0x45}},
      {0x80128D98u, {0x80128D9Cu, 0xB0, 0x5B}}, {0x801294F8u, {0x801294FCu, 0xB0, 0x13}},
      {0x80129508u, {0x8012950Cu, 0xB0, 0x14}}, {0x80129518u, {0x8012951Cu, 0xB0, 0x15}},
      {0x80129528u, {0x8012952Cu, 0xC0, 0x02}}, {0x80129538u, {0x8012953Cu, 0xC0, 0x03}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.entry);
    in_all_modes([&](RunMode mode) {
      mark_registers();
      EXPECT_EQ(call(c.entry, {0xA0A0u, 0xA1A1u, 0xA2A2u, 0xA3A3u}), 0x5E000000u | c.next.fn)
          << psx_test::run_mode_name(mode);
      const auto &calls = kernel_calls(c.next.vector, c.next.fn);
      // Exactly one call: control must not pass through a second stub after this one.
      ASSERT_EQ(calls.size(), 1u) << psx_test::run_mode_name(mode);
      const auto &r = calls[0].gpr;
      EXPECT_EQ(r[9], c.next.fn);
      EXPECT_EQ(r[10], c.next.vector);
      EXPECT_EQ(r[31], psx_test::kSentinelRa);
      for (int i = 1; i < 32; ++i) {
        if (i == 9 || i == 10 || i == 29 || i == 31) continue;
        // The argument registers hold what call() gave them, so r5 is 0xA0A0 + 0x101 = 0xA1A1; the
        // rest keep their marks.
        const u32 want = i >= 4 && i <= 7 ? 0xA0A0u + 0x101u * (u32)(i - 4) : kMark | (u32)i;
        EXPECT_EQ(r[i], want) << "r" << i << ": the filler changes nothing";
      }
    });
  }
}

// The GPU command stub's filler ends in an unsigned divide of v0 by v1.
TEST_F(KernelCallsTest, TheGpuCommandFillerDividesAndRunsIntoTheCdReleaseStub) {
  struct Case {
    u32 v0, v1, lo, hi;
  };
  // Division by zero does not trap on this processor: lo becomes all ones and hi the dividend. The
  // last case tells unsigned from signed, as a signed divide would leave 0xF8000001 in lo.
  for (const Case &c : {Case{7, 2, 3, 1}, Case{7, 0, 0xFFFFFFFFu, 7}, Case{0x80000001u, 0x10u, 0x08000000u, 1}}) {
    SCOPED_TRACE(c.v1);
    in_all_modes([&](RunMode mode) {
      // v0 and v1 are no argument registers, so they are set directly before the call. The
      // kernel's result then replaces v0, which is why only v1 is checked afterwards.
      cpu.gpr[2] = c.v0;
      cpu.gpr[3] = c.v1;
      EXPECT_EQ(call(0x80128C28u), 0x5E000072u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(cpu.lo, c.lo);
      EXPECT_EQ(cpu.hi, c.hi);
      ASSERT_EQ(kernel_calls(0xA0, 0x72).size(), 1u);
      EXPECT_EQ(kernel_calls(0xA0, 0x72)[0].gpr[3], c.v1) << "v1 reaches the kernel as it was";
    });
  }
}

// The fillers before routines that are no stubs run into those routines.
TEST_F(KernelCallsTest, AFillerRunsIntoTheRoutineAfterIt) {
  constexpr u32 kCounters = 0x1F801100u, kStartRoutine = 0x80120000u;
  // The routines find the counters and the start routine through these guest words, so both must
  // be filled in before a case runs.
  put_word(guest_root_counter_base_pointer, kCounters);
  put_word(guest_kernel_pad_start_routine, kStartRoutine);
  stub(kStartRoutine, 0x66u, 0);
  struct Case {
    const char *what;
    u32 entry, a0, a1, a2;
    std::function<void(u32 v0)> check;
  };
  const Case cases[] = {
      {"critical section", 0x80128CE8u, 0, 0, 0,
       [&](u32 v0) {
         EXPECT_EQ(v0, 1u) << "interrupts were on";
         EXPECT_EQ(cpu.cop0[12], 0x400u);
       }},
      {"stack pointer", 0x80128DA8u, 0, 0, 0, [&](u32 v0) { EXPECT_EQ(v0, cpu.gpr[29]); }},
      {"root counter", 0x80128DC8u, 2, 17640, 0x1000,
       [&](u32 v0) {
         EXPECT_EQ(v0, 1u);
         // The counters lie 16 bytes apart with the target at offset 8, so counter 2 has it at 2 *
         // 16 + 8 = 0x28.
         EXPECT_EQ(half(kCounters + 0x28), 17640u);
       }},
      {"library flag", 0x801291E8u, 0x5Au, 0, 0,
       [&](u32) { EXPECT_EQ(word(guest_pad_library_active), 0x5Au); }},
      {"captured start", 0x80129548u, 0, 0, 0,
       [&](u32 v0) {
         EXPECT_EQ(v0, 0x66u);
         ASSERT_EQ(stub_calls(kStartRoutine).size(), 1u);
         // The captured routine is jumped to with the caller's ra, so it returns directly to the
         // caller.
         EXPECT_EQ(stub_calls(kStartRoutine)[0].gpr[31], psx_test::kSentinelRa);
       }},
      {"late slots", 0x8012BDC8u, 0, 0, 0,
       [&](u32 v0) {
         EXPECT_EQ(v0, 0x8012BF00u);
         EXPECT_EQ(word(PAD_SLOT_PROCESS_REPLY), 0x8012BF00u);
       }},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(psx_test::run_mode_name(mode));
      // Needed for each mode: the critical section case leaves interrupts off, and a second run
      // would then return 0 and not 1.
      cpu.cop0[12] = 0x401u;
      c.check(call(c.entry, {c.a0, c.a1, c.a2}));
    });
  }
}

// A stub entered natively, past the dispatcher's entry check, which only its
// translation can be: no run modes here.
class KernelCallInterruptTest : public KernelCallsFixture {
 protected:
  // The probe handler leaves three words at kSeen: the exception's return address, t1 and t2.
  static constexpr u32 kHandler = 0x80100400u, kSeen = 0x800FFF00u;
  void SetUp() override {
    KernelCallsFixture::SetUp();
    put_code(PSX_LISTING("interrupt_probe.s"), kHandler);
  }
  void TearDown() override {
    psx_test::interrupts_detach();
    KernelCallsFixture::TearDown();
  }
};

// Entered natively, as a caller's call reaches it, with an interrupt
// pending: the stub's one check delivers it once t1 and t2 are set, and the
// exception returns to the table address. (A dispatcher turn into the stub
// would take the interrupt before its first instruction.)
TEST_F(KernelCallInterruptTest, EachStubTakesAPendingInterruptAtTheTableAddress) {
  for (const Stub &s : kStubs) {
    SCOPED_TRACE(s.address);
    // Cleared so that a stub that takes no interrupt cannot pass on the words left by the one
    // before it.
    for (u32 i = 0; i < 3; ++i) put_word(kSeen + 4 * i, 0);
    psx_test::pend_interrupt(cpu, kHandler);
    // With pc at 0, the table address found there afterwards can only have been set during this
    // run.
    cpu.pc = 0;
    s.native(&cpu);
    EXPECT_EQ(word(kSeen), s.vector) << "the exception's return address";
    EXPECT_EQ(word(kSeen + 4), s.fn);
    EXPECT_EQ(word(kSeen + 8), s.vector);
    EXPECT_EQ(cpu.pc, s.vector);
    EXPECT_EQ(cpu.cop0[12], 0x401u) << "back from the handler";
    // The native function ends with pc at the table address and leaves the jump there to the
    // dispatcher, which does not run here.
    EXPECT_TRUE(kernel_calls(s.vector, s.fn).empty()) << "the table function is the next turn's";
  }
}

} // namespace
