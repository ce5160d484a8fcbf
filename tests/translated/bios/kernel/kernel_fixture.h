// The BIOS kernel as the reset and the start-up leave it, for its translated
// routines: the shipped image (with the rebuilt words of the routines it
// carries no instructions for) copied into RAM, the vector and table-call
// stubs in place, and a system table with one process, a current thread,
// four empty handler lists and no event blocks.
#pragma once

#include "tests/support/guest_harness.h"

#include <vector>

namespace kernel_test {

// Guest memory the fixture lays out, above the kernel's stack.
constexpr u32 kListHeads = 0x9000u;   // four 8-byte slots
constexpr u32 kProcess = 0x9020u;     // its first word: the current thread
constexpr u32 kThread = 0x9100u;      // the current thread block
constexpr u32 kOtherThread = 0x91C0u; // a second thread block
constexpr u32 kEvents = 0x9300u;      // room for event blocks, 28 bytes each
constexpr u32 kKernelStack = 0x8540u; // the image's kernel stack word
constexpr u32 kDefaultExitBuffer = 0x4B4Cu;

// Saved register n of a thread block, and its other frame words.
constexpr u32 frame_reg(u32 tcb, u32 n) { return tcb + 8 + 4 * n; }
constexpr u32 frame_pc(u32 tcb) { return tcb + 0x88; }
constexpr u32 frame_hi(u32 tcb) { return tcb + 0x8C; }
constexpr u32 frame_lo(u32 tcb) { return tcb + 0x90; }
constexpr u32 frame_sr(u32 tcb) { return tcb + 0x94; }
constexpr u32 frame_cause(u32 tcb) { return tcb + 0x98; }

class KernelTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override;

  // The guest words of the routines translated here, as listings: the
  // image's own where it carries them, the rebuilt ones beside the tests
  // elsewhere; every case then runs interpreted too.
  void load_kernel_listings();

  // List n's records from its head, in order (at most 32).
  std::vector<u32> list(u32 n);
  // Makes list n exactly these records, linked in this order.
  void set_list(u32 n, const std::vector<u32> &records);
  // A record {next 0, handler, verifier, spare}.
  void put_record(u32 at, u32 handler, u32 verifier);
};

} // namespace kernel_test
