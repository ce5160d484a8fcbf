// The C library's kernel-call stubs and the byte move in every run mode, the
// guest code of clib_stubs.s interpreted included.
#include "tests/support/guest_harness.h"

// Calls the C library's kernel-call stubs and byte move at their guest addresses in every run mode
// and compares the registers and memory they leave. Each stub test registers the expected kernel
// call first, then marks the registers and runs the stub. The harness's record of the registers at
// the kernel shows what the stub changed, and the CPU state afterwards shows what the caller gets
// back. Other tests enter past a stub's jump and check that control runs on into the code behind
// it. The byte-move tests also record the stores, because their order shows the copy direction.
extern "C" void func_80128BFC(CPUState *cpu);

namespace {

using psx_test::RunMode;
using psx_test::StubCall;

// The low bits carry the register number, so r16 holds 0x5EED0010 and a wrong value shows which
// register it came from.
constexpr u32 kMark = 0x5EED0000u;
// Differs from v0's own mark, 0x5EED0002, so finding it in v0 proves that the kernel's result came
// through.
constexpr u32 kFromKernel = 0xCAFE0001u;

// A stub's entry, the vector it must leave in t2 and the function number it must leave in t1.
struct Stub {
  u32 address, vector, fn;
};
const Stub kStubs[] = {
    {0x80127ECCu, 0xA0, 0x70}, {0x80127FACu, 0xB0, 0x4A}, {0x80127FBCu, 0xB0, 0x4B}, {0x80127FCCu, 0xB0, 0x4C},
    {0x80128234u, 0xB0, 0x3F}, {0x8012824Cu, 0xA0, 0x13}, {0x8012825Cu, 0xA0, 0x15}, {0x8012826Cu, 0xA0, 0x17},
    {0x8012827Cu, 0xA0, 0x18}, {0x8012828Cu, 0xA0, 0x1B}, {0x8012829Cu, 0xA0, 0x2A}, {0x801282ACu, 0xA0, 0x2B},
    {0x801282BCu, 0xA0, 0x2F}, {0x801282CCu, 0xA0, 0x30}, {0x801282DCu, 0xA0, 0x3F}, {0x80128B7Cu, 0xA0, 0x2E},
    {0x80128BFCu, 0xA0, 0x39},
};

class ClibStubsTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("clib_stubs.s"), 0x80127ECCu);
  }
  // Every register the stub must keep gets a mark of its own.
  void mark_registers() {
    // r0 is fixed at zero, and sp and ra must stay usable for the call, so these three get no
    // mark.
    for (int r = 1; r < 32; ++r)
      if (r != 29 && r != 31) cpu.gpr[r] = kMark | (u32)r;
  }
  void put_bytes(u32 a, const std::vector<u8> &b) {
    for (size_t i = 0; i < b.size(); ++i) cpu.write_byte(a + (u32)i, b[i]);
  }
  std::vector<u8> bytes(u32 a, u32 n) {
    std::vector<u8> b;
    for (u32 i = 0; i < n; ++i) b.push_back((u8)cpu.read_byte(a + i));
    return b;
  }
};

TEST_F(ClibStubsTest, AStubKeepsAllButT1AndT2AndTheKernelReturnsToTheCaller) {
  for (const Stub &s : kStubs) {
    SCOPED_TRACE(s.address);
    // The marks are checked again after the call, so this kernel call may change nothing but v0.
    kernel_call(s.vector, s.fn, kFromKernel, 0);
    in_all_modes([&](RunMode mode) {
      mark_registers();
      const u32 v0 = call(s.address, {0xA0A0u, 0xA1A1u, 0xA2A2u, 0xA3A3u}, {0x5150u, 0x5154u});
      EXPECT_EQ(v0, kFromKernel) << psx_test::run_mode_name(mode);
      ASSERT_EQ(kernel_calls(s.vector, s.fn).size(), 1u);
      const StubCall &at = kernel_calls(s.vector, s.fn)[0];
      // The stub must jump, not link: a linking call would put an address inside the stub into ra.
      EXPECT_EQ(at.gpr[31], psx_test::kSentinelRa) << "the kernel returns to the stub's caller";
      // The fifth and sixth arguments belong at sp+16 and sp+20, so a stub that moved sp would
      // hide them from the kernel.
      const u32 sp = at.gpr[29];
      EXPECT_EQ(cpu.gpr[29], sp);
      EXPECT_EQ(at.gpr[9], s.fn);
      EXPECT_EQ(at.gpr[10], s.vector);
      for (int r = 1; r < 32; ++r) {
        if (r == 2 || r == 9 || r == 10 || r == 29 || r == 31) continue;
        // a0 to a3 hold the call's arguments instead of marks: for r6, 0xA0A0 + 0x202 = 0xA2A2.
        const u32 want = r >= 4 && r <= 7 ? 0xA0A0u + 0x101u * (u32)(r - 4) : kMark | (u32)r;
        EXPECT_EQ(at.gpr[r], want) << "r" << r << " at the kernel";
        EXPECT_EQ(cpu.gpr[r], want) << "r" << r << " after the call";
      }
      EXPECT_EQ(cpu.read_word(sp + 16), 0x5150u);
      EXPECT_EQ(cpu.read_word(sp + 20), 0x5154u);
    });
  }
}

// Entered at the word after its delay slot, a stub before the card code runs
// on into it natively: the driver's set-up up to its first call, and the
// SIO0 control, which returns to the caller.
TEST_F(ClibStubsTest, AResumeEntryRunsIntoTheCardCodeAfterIt) {
  load_listing(PSX_LISTING("../card_manager/card_driver.s"), 0x80127EDCu);
  load_listing(PSX_LISTING("../card_manager/card_kernel_routines.s"), 0x80127FDCu);
  constexpr u32 kSetUpCall = 0x80128D9Cu, kSio = 0x80100000u;
  stop_at(kSetUpCall);
  put_word(kSio + 8, 0x01010000u); // the control half-word at +10
  in_all_modes([&](RunMode mode) {
    mark_registers();
    // 12 bytes past the stub at 0x80127ECC, beyond its jump and delay slot, so no kernel call is
    // made.
    enter(0x80127ED8u);
    // The stop address is reported without its segment bits: 0x80128D9C becomes 0x00128D9C.
    EXPECT_EQ(stopped_at(), kSetUpCall & 0x1FFFFFFFu) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stop_regs().gpr[4], 0u);
    EXPECT_EQ(stop_regs().gpr[16], kMark | 4u) << "a0 kept in s0";
    EXPECT_EQ(stop_regs().gpr[31], 0x80127EF4u);
  });
  in_all_modes([&](RunMode mode) {
    mark_registers();
    // Entered midway, the code takes its control bits from v0 and the port base from v1; the
    // half-word becomes 0x0101 | 0x0400 | 0x12 = 0x0513.
    cpu.gpr[2] = 0x0400u;
    cpu.gpr[3] = kSio;
    call(0x80127FD8u, {});
    EXPECT_EQ(half(kSio + 10), 0x0101u | 0x0400u | 0x12u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(cpu.gpr[8], 0u) << "the delay ran out";
  });
}

// Entered at the word after its delay slot, a stub runs on into the next
// one, which makes its own kernel call and returns to the caller.
TEST_F(ClibStubsTest, AResumeEntryRunsIntoTheNextStub) {
  struct Case {
    u32 entry;
    Stub next;
  };
  // Each entry is its stub's address plus 12, as 0x80127FAC + 12 = 0x80127FB8.
  const Case cases[] = {
      {0x80127FB8u, {0x80127FBCu, 0xB0, 0x4B}}, {0x80127FC8u, {0x80127FCCu, 0xB0, 0x4C}},
      {0x80128240u, {0x8012824Cu, 0xA0, 0x13}}, {0x80128258u, {0x8012825Cu, 0xA0, 0x15}},
      {0x80128268u, {0x8012826Cu, 0xA0, 0x17}}, {0x80128278u, {0x8012827Cu, 0xA0, 0x18}},
      {0x80128288u, {0x8012828Cu, 0xA0, 0x1B}}, {0x80128298u, {0x8012829Cu, 0xA0, 0x2A}},
      {0x801282A8u, {0x801282ACu, 0xA0, 0x2B}}, {0x801282B8u, {0x801282BCu, 0xA0, 0x2F}},
      {0x801282C8u, {0x801282CCu, 0xA0, 0x30}}, {0x80128C08u, {0x80128C0Cu, 0xA0, 0x44}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.entry);
    kernel_call(c.next.vector, c.next.fn, kFromKernel, 0);
    in_all_modes([&](RunMode mode) {
      mark_registers();
      EXPECT_EQ(call(c.entry, {}), kFromKernel) << psx_test::run_mode_name(mode);
      ASSERT_EQ(kernel_calls(c.next.vector, c.next.fn).size(), 1u) << psx_test::run_mode_name(mode);
      EXPECT_EQ(kernel_calls(c.next.vector, c.next.fn)[0].gpr[9], c.next.fn);
      EXPECT_EQ(kernel_calls(c.next.vector, c.next.fn)[0].gpr[31], psx_test::kSentinelRa);
      EXPECT_EQ(cpu.gpr[10], c.next.vector);
    });
  }
}

TEST_F(ClibStubsTest, TheByteMoveCopiesOverlapsExactlyAndMovesNothingForNoCount) {
  const std::vector<u8> src = {0x11, 0x22, 0x33, 0x44, 0x55, 0x66};
  struct Case {
    u32 dst, from, count;
    std::vector<u8> after; // bytes at 0x1000..0x1005
    bool descending;
  };
  // The copy descends when dst is at or above from. In the second case 0x33, 0x22 and 0x11 are
  // stored in that order; ascending, the first 0x11 would be read back and smeared over the rest.
  const Case cases[] = {
      {0x1000u, 0x1001u, 3, {0x22, 0x33, 0x44, 0x44, 0x55, 0x66}, false},
      {0x1001u, 0x1000u, 3, {0x11, 0x11, 0x22, 0x33, 0x55, 0x66}, true},
      {0x1002u, 0x1002u, 3, src, true},
      {0x1000u, 0x1003u, 0, src, false},
      {0x1003u, 0x1000u, 0xFFFFFFFFu, src, true},
      {0x1000u, 0x1003u, 0xFFFFFFFFu, src, false},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.dst);
    SCOPED_TRACE(c.count);
    put_bytes(0x1000u, src);
    in_all_modes([&](RunMode mode) {
      record_stores();
      call(0x80128B8Cu, {c.dst, c.from, c.count});
      EXPECT_EQ(bytes(0x1000u, 6), c.after) << psx_test::run_mode_name(mode);
      // The count is signed: 0xFFFFFFFF is -1 and moves nothing.
      const u32 n = (s32)c.count > 0 ? c.count : 0;
      ASSERT_EQ(stores().size(), n);
      for (u32 i = 0; i < n; ++i) {
        EXPECT_EQ(stores()[i].width, 1u);
        EXPECT_EQ(stores()[i].address, c.dst + (c.descending ? n - 1 - i : i)) << i;
      }
    });
  }
}

TEST_F(ClibStubsTest, TheByteMoveComparesAddressesUnsigned) {
  // The same bytes under two segments: 0x80100000 is above 0x00100000, so
  // the move runs descending, each byte onto itself.
  put_bytes(0x00100000u, {1, 2, 3, 4});
  in_all_modes([&](RunMode) {
    record_stores();
    call(0x80128B8Cu, {0x80100000u, 0x00100000u, 4});
    ASSERT_EQ(stores().size(), 4u);
    // The bytes come out the same in either direction, so the store order is the real check.
    // Compared as signed, 0x80100000 would be negative and the copy would ascend.
    EXPECT_EQ(stores()[0].address, 0x80100003u);
    EXPECT_EQ(stores()[3].address, 0x80100000u);
    EXPECT_EQ(bytes(0x00100000u, 4), (std::vector<u8>{1, 2, 3, 4}));
  });
}

TEST_F(ClibStubsTest, TheByteSearchStubRunsIntoTheByteMove) {
  put_bytes(0x1000u, {7, 8, 9});
  in_all_modes([&](RunMode) {
    // 12 bytes past the stub at 0x80128B7C; the move starts one word later, at 0x80128B8C, and
    // finds its arguments still in a0 to a2.
    call(0x80128B88u, {0x1010u, 0x1000u, 3});
    EXPECT_EQ(bytes(0x1010u, 3), (std::vector<u8>{7, 8, 9}));
  });
}

} // namespace
