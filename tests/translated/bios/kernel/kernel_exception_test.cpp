// The exception path run as guest code from its entry at 0x27AC: the
// register save and the exception return, the walk over the four lists,
// the default exit, and the cause dispatch over every exception it tells
// apart. Every case also runs the image's words interpreted.
#include "tests/translated/bios/kernel/kernel_fixture.h"

#include <algorithm>
#include <string>

namespace kernel_test {
namespace {

using psx_test::RunMode;
using psx_test::StubCall;

constexpr u32 kEntry = 0x27ACu, kCauseDispatch = 0x1F6Cu, kExceptionReturn = 0x29CCu;
constexpr u32 kEpc = 0x80150100u;       // the interrupted instruction
constexpr u32 kResume = 0x80150200u;    // the current thread's saved pc
constexpr u32 kOtherResume = 0x80150300u;
constexpr u32 kExitTo = 0x80150400u;    // ra of the test's jump buffer
constexpr u32 kJumpBuffer = 0x9500u;
constexpr u32 kSrAfterEntry = 0x404u;   // interrupts were on before the push
// Bits 4 and 5 are set here and bits 2 and 10 clear, so a case can add 0x404 or part of it without
// overlap.
constexpr u32 kSrBits = 0x4000F930u;    // SR bits the cases do not change

// The return from exception copies bits 5..2 of SR into bits 3..0 and leaves bits 4 and 5 as they
// were. So 0x404 becomes 0x401, with interrupts on, and 0x4000FD34 (kSrBits with 0x404) becomes
// 0x4000FD3D.
u32 popped(u32 sr) { return (sr & ~0xFu) | ((sr >> 2) & 0xFu); }

// Cases that start at kEntry put their state in the CPU and let the entry save it. Cases that
// start at kCauseDispatch skip that save, so they must write the thread's frame themselves with
// set_frame.
class KernelExceptionTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    load_kernel_listings();
  }
  // Every general register but zero and k0, and HI/LO, distinct.
  void set_registers(u32 base) {
    // Register 5 under base 0x0A000000 holds 0x0A000505, so a value restored into the wrong
    // register shows up by its number. k0 is left out because the exception path overwrites it and
    // hands it back holding the return pc.
    for (u32 r = 1; r < 32; ++r)
      if (r != 26) cpu.gpr[r] = base | r << 8 | r;
    cpu.hi = base | 0xAA;
    cpu.lo = base | 0xBB;
  }
  // A thread block's frame holding registers like set_registers(base).
  void set_frame(u32 tcb, u32 base, u32 pc, u32 sr, u32 cause) {
    // This fills every register slot but k0's, so a case that wants its own a0 or a1 in the frame
    // has to store it after this call.
    for (u32 r = 1; r < 32; ++r)
      if (r != 26) put_word(frame_reg(tcb, r), base | r << 8 | r);
    put_word(frame_pc(tcb), pc);
    put_word(frame_hi(tcb), base | 0xAA);
    put_word(frame_lo(tcb), base | 0xBB);
    put_word(frame_sr(tcb), sr);
    put_word(frame_cause(tcb), cause);
  }
  // The registers at the stop are those of set_registers(base), but for
  // the ones named in `except`.
  void expect_registers(u32 base, std::initializer_list<u32> except = {}) {
    for (u32 r = 1; r < 32; ++r) {
      if (r == 26 || std::find(except.begin(), except.end(), r) != except.end()) continue;
      // With kEnterBase the run began through enter(), which put the sentinel in ra. With another
      // base the registers came from a frame, and there ra follows the same pattern as the rest.
      EXPECT_EQ(stop_regs().gpr[r], r == 31 && base == kEnterBase ? psx_test::kSentinelRa : (base | r << 8 | r))
          << "register " << r;
    }
    EXPECT_EQ(cpu.hi, base | 0xAA);
    EXPECT_EQ(cpu.lo, base | 0xBB);
  }
  // A stub that appends its name to the call order.
  void named_stub(u32 address, const char *name, u32 v0, u32 ra = 0) {
    // The stub also spoils the caller-saved registers, so the walk cannot pass by relying on one
    // of them across a call. A nonzero ra replaces the return address: the stub then goes there
    // instead of back to its caller, which is how a routine ends the exception itself.
    stub(address, v0, psx_test::kCallerSaved, [this, name, ra](CPUState &m, const StubCall &) {
      order_ += name;
      order_ += ' ';
      if (ra) m.gpr[31] = ra;
    });
  }
  // enter() gives ra the sentinel; the other registers keep their base.
  static constexpr u32 kEnterBase = 0x0A000000u;
  // This is host state that the stubs append to, so each mode clears it before it enters the
  // guest.
  std::string order_;
};

TEST_F(KernelExceptionTest, ARoutineThatEndsTheExceptionGivesBackEveryRegisterButK0) {
  struct Case {
    const char *what;
    u32 cause, epc_word, resume;
  };
  // An interrupt taken at a GTE command finds the command already executed, so resuming at the
  // same word would run it twice; the saved pc moves on by 4. Transfers (0x48, 0x49) and other
  // words must still be executed and keep their address. The last row shows that the step depends
  // on the cause too: 0x20 is exception code 8, not an interrupt.
  const Case cases[] = {
      {"an interrupt at a GTE command, top byte 0x4A", 0x400u, 0x4A180001u, kEpc + 4},
      {"an interrupt at a GTE command, top byte 0x4B", 0x400u, 0x4B400012u, kEpc + 4},
      {"an interrupt at a GTE transfer, top byte 0x48", 0x400u, 0x48826000u, kEpc},
      {"an interrupt at a GTE transfer, top byte 0x49", 0x400u, 0x49A40000u, kEpc},
      {"an interrupt at any other word", 0x400u, 0x00000000u, kEpc},
      {"a system call at a GTE command word", 0x20u, 0x4A180001u, kEpc},
  };
  // List 0's verifier jumps to the exception return; list 1 must not be
  // offered the exception, nor list 0's handler run.
  put_record(0x9400u, 0x80121000u, 0x80122000u);
  put_record(0x9410u, 0x80123000u, 0x80124000u);
  // The lists are linked after the records are written, because put_record zeroes the next word
  // that set_list fills in.
  set_list(0, {0x9400u});
  set_list(1, {0x9410u});
  named_stub(0x80122000u, "V0", 1, kExceptionReturn);
  for (u32 a : {0x80121000u, 0x80123000u, 0x80124000u}) named_stub(a, "X", 1);
  // Both possible resume addresses stop the run, so a wrong choice between them is caught by the
  // stopped_at check below.
  stop_at(kEpc);
  stop_at(kEpc + 4);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The entry decides on the step past a GTE command from the word at EPC, so the word has to be
    // in memory before the run.
    put_word(kEpc, c.epc_word);
    cpu.cop0[12] = kSrAfterEntry;
    cpu.cop0[13] = c.cause;
    cpu.cop0[14] = kEpc;
    set_registers(kEnterBase);
    in_all_modes([&](RunMode) {
      order_.clear();
      enter(kEntry);
      EXPECT_EQ(order_, "V0 ");
      // Stops are reported as physical addresses: 0x80150100 is seen as 0x00150100.
      EXPECT_EQ(stopped_at(), c.resume & 0x1FFFFFFFu);
      EXPECT_EQ(word(frame_pc(kThread)), c.resume);
      EXPECT_EQ(word(frame_sr(kThread)), kSrAfterEntry);
      EXPECT_EQ(word(frame_cause(kThread)), c.cause);
      expect_registers(kEnterBase);
      EXPECT_EQ(stop_regs().gpr[26], c.resume) << "k0: the return pc";
      EXPECT_EQ(cpu.cop0[12], popped(kSrAfterEntry)) << "SR popped once";
      const StubCall &v = stub_calls(0x80122000u)[0];
      EXPECT_EQ(v.gpr[29], kKernelStack) << "on the kernel stack";
      EXPECT_EQ(v.gpr[30], kKernelStack);
      EXPECT_EQ(v.gpr[28], 0u) << "gp";
      EXPECT_EQ(v.gpr[31], 0x293Cu) << "back into the walk";
    });
  }
}

// A record's handler runs only if its verifier answers nonzero, and that answer is its argument.
// So HA and HF stay silent after a 0, HB because B has no verifier to ask, and D contributes only
// its verifier's call.
TEST_F(KernelExceptionTest, TheListsAreOfferedTheExceptionInOrderEachRecordOnce) {
  // {record, handler, verifier}; verifiers answer their v0.
  put_record(0x9400u, 0x80121000u, 0x80131000u); // A: verifier answers 0
  put_record(0x9410u, 0x80122000u, 0);           // B: no verifier
  put_record(0x9420u, 0x80123000u, 0x80133000u); // C: 0x55 to its handler
  put_record(0x9430u, 0, 0x80134000u);           // D: no handler
  put_record(0x9440u, 0x80125000u, 0x80135000u); // E: its handler takes E off the list
  put_record(0x9450u, 0x80126000u, 0x80136000u); // F: verifier answers 0
  put_record(0x9460u, 0x80127000u, 0x80137000u); // G: 0x88 to its handler
  set_list(0, {0x9400u});
  set_list(1, {0x9410u, 0x9420u});
  set_list(2, {0x9430u, 0x9440u, 0x9450u});
  set_list(3, {0x9460u});
  named_stub(0x80131000u, "VA", 0);
  named_stub(0x80121000u, "HA", 0);
  named_stub(0x80122000u, "HB", 0);
  named_stub(0x80133000u, "VC", 0x55);
  named_stub(0x80123000u, "HC", 0);
  named_stub(0x80134000u, "VD", 0x66);
  named_stub(0x80135000u, "VE", 0x77);
  // E's own next word stays intact while D is linked past it to F. The walk must still reach F
  // after the handler of a record that has just left the list.
  stub(0x80125000u, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &) {
    order_ += "HE ";
    m.write_word(0x9430u, m.read_word(0x9440u)); // D takes E's next word
  });
  named_stub(0x80136000u, "VF", 0);
  named_stub(0x80126000u, "HF", 0);
  named_stub(0x80137000u, "VG", 0x88);
  named_stub(0x80127000u, "HG", 0);
  stop_at(kExitTo);
  // Since no routine here ends the exception, the walk runs off the last list into the default
  // exit. Pointing that exit at kExitTo gives the run a place to stop; only the buffer's first
  // word matters to this case.
  put_word(0x4BF8u, kJumpBuffer);
  put_word(kJumpBuffer, kExitTo);
  cpu.cop0[13] = 0x400u;
  cpu.cop0[14] = kEpc;
  in_all_modes([&](RunMode) {
    order_.clear();
    enter(kEntry);
    EXPECT_EQ(order_, "VA VC HC VD VE HE VF VG HG ");
    EXPECT_EQ(stub_calls(0x80123000u)[0].gpr[4], 0x55u) << "a0: the verifier's answer";
    EXPECT_EQ(stub_calls(0x80123000u)[0].gpr[31], 0x2954u);
    EXPECT_EQ(stub_calls(0x80125000u)[0].gpr[4], 0x77u);
    EXPECT_EQ(stub_calls(0x80127000u)[0].gpr[4], 0x88u);
    EXPECT_EQ(list(2), (std::vector<u32>{0x9430u, 0x9450u}));
    EXPECT_EQ(stopped_at(), kExitTo & 0x1FFFFFFFu) << "no routine ended it";
  });
}

TEST_F(KernelExceptionTest, WithNoRecordTheDefaultExitResumesTheJumpBufferWithV0One) {
  put_word(0x4BF8u, kJumpBuffer);
  // The order is ra, sp, fp, s0 to s7, gp. All twelve values differ, so a load from a neighbouring
  // slot is noticed.
  const u32 buffer[12] = {kExitTo,     0x801FF000u, 0x801FF100u, 0x5000u, 0x5001u, 0x5002u,
                          0x5003u,     0x5004u,     0x5005u,     0x5006u, 0x5007u, 0x801F8000u};
  for (u32 i = 0; i < 12; ++i) put_word(kJumpBuffer + 4 * i, buffer[i]);
  stop_at(kExitTo);
  cpu.cop0[13] = 0x400u;
  cpu.cop0[14] = kEpc;
  in_all_modes([&](RunMode) {
    enter(kEntry);
    ASSERT_EQ(stopped_at(), kExitTo & 0x1FFFFFFFu);
    const auto &r = stop_regs().gpr;
    EXPECT_EQ(r[2], 1u) << "v0";
    // The saved registers of a thread block begin 8 bytes in, so this is the address of
    // frame_reg(kThread, 0).
    EXPECT_EQ(r[26], kThread + 8) << "k0: the frame of the thread current now";
    EXPECT_EQ(r[31], kExitTo);
    EXPECT_EQ(r[29], buffer[1]) << "sp";
    EXPECT_EQ(r[30], buffer[2]) << "fp";
    for (u32 s = 0; s < 8; ++s) EXPECT_EQ(r[16 + s], buffer[3 + s]) << "s" << s;
    EXPECT_EQ(r[28], buffer[11]) << "gp";
  });
}

// The lists are empty and 0x4BF8 keeps the value from the fixture's set-up. The default exit
// passes 1 in v0, but the exception return then reloads v0 from the frame, so the interrupted code
// still finds its own.
TEST_F(KernelExceptionTest, AnInterruptNoRoutineEndsComesBackThroughTheShippedJumpBuffer) {
  // 0x4BF8 names the default buffer: its ra is the exception return.
  put_word(kEpc, 0);
  stop_at(kEpc);
  cpu.cop0[12] = kSrAfterEntry;
  cpu.cop0[13] = 0x400u;
  cpu.cop0[14] = kEpc;
  set_registers(kEnterBase);
  in_all_modes([&](RunMode) {
    enter(kEntry);
    ASSERT_EQ(stopped_at(), kEpc & 0x1FFFFFFFu);
    expect_registers(kEnterBase);
    EXPECT_EQ(cpu.cop0[12], popped(kSrAfterEntry));
  });
}

TEST_F(KernelExceptionTest, SystemCallsEditTheCallersFrameAndEndTheException) {
  struct Case {
    const char *what;
    u32 number, a1, sr_bits;
    u32 v0, sr_bits_after; // the caller's
    u32 event_spec;        // 0: none
  };
  constexpr u32 kV0 = 0x0C000202u; // what the frame holds for v0
  // Call 1 answers 1 only if bits 2 and 10 were both set, and clears both whatever it found. Bit 2
  // stands for the interrupt enable here because the exception pushed it up from bit 0 and the
  // return pops it back. The last row needs an unsigned comparison: as a signed number 0xFFFFFFFF
  // would be below 4.
  const Case cases[] = {
      {"0: back after the SYSCALL", 0, 0, 0x404u, kV0, 0x404u, 0},
      {"1 with bits 2 and 10 set", 1, 0, 0x404u, 1, 0, 0},
      {"1 with bit 2 alone", 1, 0, 0x004u, 0, 0, 0},
      {"1 with bit 10 alone", 1, 0, 0x400u, 0, 0, 0},
      {"2 sets both and keeps v0", 2, 0, 0, kV0, 0x404u, 0},
      {"3 naming the calling thread", 3, kThread, 0x404u, 1, 0x404u, 0},
      {"4 delivers its event", 4, 0, 0x404u, kV0, 0x404u, 0x4000u},
      {"0xFFFFFFFF counts as 4 and up", 0xFFFFFFFFu, 0, 0x404u, kV0, 0x404u, 0x4000u},
  };
  // Event delivery is replaced by a stub, so these cases check only the class and specifier passed
  // to it.
  stub(0x2610u, 0);
  stop_at(kResume + 4);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    set_frame(kThread, 0x0C000000u, kResume, kSrBits | c.sr_bits, 0x20u);
    put_word(frame_reg(kThread, 4), c.number);
    put_word(frame_reg(kThread, 5), c.a1);
    // The frame is written once, outside the modes, and a run moves its pc on by 4. The checks
    // therefore count on each mode starting from the memory as it stands here.
    in_all_modes([&](RunMode) {
      enter(kCauseDispatch);
      ASSERT_EQ(stopped_at(), (kResume + 4) & 0x1FFFFFFFu);
      EXPECT_EQ(word(frame_pc(kThread)), kResume + 4);
      EXPECT_EQ(word(frame_reg(kThread, 2)), c.v0);
      EXPECT_EQ(word(frame_sr(kThread)), kSrBits | c.sr_bits_after);
      EXPECT_EQ(stop_regs().gpr[2], c.v0) << "the caller's v0 as it resumes";
      // v0 has its own check above, and a0 and a1 hold the call's number and argument instead of
      // the pattern.
      expect_registers(0x0C000000u, {2, 4, 5});
      EXPECT_EQ(cpu.cop0[12], popped(kSrBits | c.sr_bits_after));
      const auto &events = stub_calls(0x2610u);
      ASSERT_EQ(events.size(), c.event_spec ? 1u : 0u);
      if (c.event_spec) {
        EXPECT_EQ(events[0].gpr[4], 0xF0000010u);
        EXPECT_EQ(events[0].gpr[5], c.event_spec);
      }
    });
  }
}

TEST_F(KernelExceptionTest, SystemCallThreeResumesTheThreadItNamesFromItsOwnFrame) {
  set_frame(kThread, 0x0C000000u, kResume, 0x404u, 0x20u);
  put_word(frame_reg(kThread, 4), 3);
  put_word(frame_reg(kThread, 5), kOtherThread);
  // Only this frame carries kSrBits and base 0x0D000000, so the checks on SR and the registers
  // tell which frame was restored. Its pc is used as it is; the step past the SYSCALL belongs to
  // the caller's frame alone.
  set_frame(kOtherThread, 0x0D000000u, kOtherResume, kSrBits | 0x404u, 0);
  stop_at(kOtherResume);
  in_all_modes([&](RunMode) {
    enter(kCauseDispatch);
    ASSERT_EQ(stopped_at(), kOtherResume & 0x1FFFFFFFu);
    EXPECT_EQ(word(kProcess), kOtherThread) << "the current thread";
    EXPECT_EQ(word(frame_reg(kThread, 2)), 1u) << "the caller sees 1 when it is resumed";
    EXPECT_EQ(word(frame_pc(kThread)), kResume + 4);
    expect_registers(0x0D000000u);
    EXPECT_EQ(cpu.cop0[12], popped(kSrBits | 0x404u)) << "the new thread's status";
  });
}

// In both cases the dispatch returns to its caller instead of resuming a thread, hence call() and
// not enter().
TEST_F(KernelExceptionTest, AnInterruptGetsZeroAndAnotherCodeAnEventThenA0Function40) {
  stub(0x2610u, 0);
  kernel_call(0xA0u, 0x40u, 0x40404040u);
  struct Case {
    u32 cause, v0, event_spec, a0_40_calls;
  };
  // The exception code is in bits 2 to 6 of the cause: 0x400 gives 0, an interrupt, and 0x24 gives
  // 9, which is neither an interrupt nor a system call.
  for (Case c : {Case{0x400u, 0, 0, 0}, Case{0x24u, 0x40404040u, 0x1000u, 1}}) {
    SCOPED_TRACE(c.cause);
    set_frame(kThread, 0x0C000000u, kResume, 0x404u, c.cause);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kCauseDispatch), c.v0);
      ASSERT_EQ(stub_calls(0x2610u).size(), c.event_spec ? 1u : 0u);
      if (c.event_spec) {
        EXPECT_EQ(stub_calls(0x2610u)[0].gpr[4], 0xF0000010u);
        EXPECT_EQ(stub_calls(0x2610u)[0].gpr[5], c.event_spec);
      }
      ASSERT_EQ(kernel_calls(0xA0u, 0x40u).size(), c.a0_40_calls);
      // The sentinel in ra means the A0 function returns straight to the dispatch's caller, so its
      // 0x40404040 becomes the dispatch's own result.
      if (c.a0_40_calls) { EXPECT_EQ(kernel_calls(0xA0u, 0x40u)[0].gpr[31], psx_test::kSentinelRa) << "a tail call"; }
      EXPECT_EQ(word(frame_pc(kThread)), kResume) << "the frame stays";
    });
  }
}

} // namespace
} // namespace kernel_test
