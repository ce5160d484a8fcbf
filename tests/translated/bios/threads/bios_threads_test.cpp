// The thread table set-up and services in every run mode, the guest code
// of threads.s interpreted included; the change of thread goes through the
// host's real system call 3 (its fiber mode, which comes back to the
// caller without the scheduler loop).
#include "core/dispatch/dispatch.h"
#include "core/dispatch/scheduler.h"
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "tests/support/guest_harness.h"

#include <vector>

namespace {

using psx_test::Access;
using psx_test::RunMode;

// Guest addresses. kSetUp is also where threads.s is loaded, so the other routines of the listing
// are reached at their own addresses, while kPrint lies outside it and is stubbed.
constexpr u32 kSetUp = 0xBFC06728u, kSearch = 0xBFC06834u, kOpen = 0xBFC0688Cu, kClose = 0xBFC068F8u,
              kChange = 0xBFC06924u, kPrint = 0xBFC04F64u;
// The two arrays stand 0x100 bytes apart, so the three process words of the largest case end well
// before thread block 0.
constexpr u32 kProcesses = 0x80100000u, kThreads = 0x80100100u;

// No bound is checked: block(6) serves as the end of the painted memory, two blocks past the
// largest table used here.
u32 block(u32 i) { return kThreads + BIOS_THREAD_BYTES * i; }

class ThreadTest : public psx_test::GuestHarness {
 protected:
  // The base set-up comes first, then the listing, the print stub and the painted memory that the
  // tests compare against.
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("threads.s"), kSetUp);
    stub(kPrint, 9);
    // Each word gets a value made from its own address (0x80100004 holds 0xFE100004), so a stray
    // write or a copy from elsewhere shows, and a test can work out what an untouched word must
    // hold.
    for (u32 a = kProcesses; a < block(6); a += 4) put_word(a, 0x7E000000u | a);
    // The four system table words get known old values, 0x5208 at 0x108 for instance, which tell
    // "not published" from "published as 0".
    for (u32 s : {0x108u, 0x10Cu, 0x110u, 0x114u}) put_word(s, 0x5100u + s);
  }
  // The heap answers with each address in turn.
  void heap(std::vector<u32> answers) {
    // A call is already in the log when its handler runs, hence the minus 1: the first call takes
    // answers[0]. Calls past the list get 0, a failed allocation. The answers are captured by
    // value because the handler runs after heap() has returned.
    kernel_call(0xB0, 0x00, 0, psx_test::kCallerSaved, [this, answers](CPUState &m, const psx_test::StubCall &) {
      const size_t n = kernel_calls(0xB0, 0x00).size() - 1;
      m.gpr[2] = n < answers.size() ? answers[n] : 0;
    });
  }
  // A published array of `n` blocks (by its byte size), the first current.
  void published(u32 size, std::vector<u32> statuses) {
    // The size goes in as given and is not tied to the number of statuses, so a test can publish a
    // table that ends in the middle of a block. Blocks without a status keep their paint.
    put_word(bios_systab_process_blocks, kProcesses);
    put_word(kProcesses, block(0));
    put_word(bios_systab_thread_blocks, kThreads);
    put_word(bios_systab_thread_blocks_size, size);
    for (u32 i = 0; i < statuses.size(); ++i) put_word(block(i) + BIOS_THREAD_STATUS, statuses[i]);
  }
};

TEST_F(ThreadTest, SetUpPublishesOneProcessAndItsThreads) {
  heap({kProcesses, kThreads});
  record_stores();
  in_all_modes([&](RunMode) {
    // The result is the total size of both arrays: 1 * 4 + 4 * 192 = 772. The a2 and a3 values are
    // there only to be found again at the print call.
    EXPECT_EQ(call(kSetUp, {1, 4, 0xA2A2u, 0xA3A3u}), 772u);
    EXPECT_EQ(word(bios_systab_process_blocks_size), 4u);
    EXPECT_EQ(word(bios_systab_thread_blocks_size), 768u);
    EXPECT_EQ(word(bios_systab_process_blocks), kProcesses);
    EXPECT_EQ(word(bios_systab_thread_blocks), kThreads);
    EXPECT_EQ(word(kProcesses), kThreads) << "block 0 is current";
    // Block 0 ends up in use (0x4000) and the other three free (0x1000).
    const u32 statuses[] = {0x4000, 0x1000, 0x1000, 0x1000};
    for (u32 i = 0; i < 4; ++i) EXPECT_EQ(word(block(i) + BIOS_THREAD_STATUS), statuses[i]) << i;
    // The status is a block's first word, so the loop skips that word in blocks 0 to 3 and checks
    // every other one. Blocks 4 and 5 lie past the table and are checked whole, their first words
    // included.
    for (u32 a = block(0) + 4; a < block(6); a += 4)
      if ((a - kThreads) % BIOS_THREAD_BYTES != 0 || a >= block(4)) {
        ASSERT_EQ(word(a), 0x7E000000u | a) << std::hex << "untouched: " << a;
      }
    const auto &print = stub_calls(kPrint);
    ASSERT_EQ(print.size(), 1u);
    EXPECT_EQ(print[0].gpr[4], bios_text_threads);
    EXPECT_EQ(print[0].gpr[5], 4u);
    EXPECT_EQ(print[0].gpr[6], 0xA2A2u) << "a2 and a3 as the caller left them";
    const auto &alloc = kernel_calls(0xB0, 0x00);
    ASSERT_EQ(alloc.size(), 2u);
    EXPECT_EQ(alloc[0].gpr[4], 4u);
    EXPECT_EQ(alloc[1].gpr[4], 768u);
    std::vector<u32> last;
    // Only the system table, the process word and block 0's status are kept, in the order written.
    // The status stores of blocks 1 to 3 are dropped, as their order is not part of the check.
    for (const Access &s : stores())
      if (s.address < 0x200u || s.address == kProcesses || s.address == block(0)) last.push_back(s.address);
    // The process block cleared, block 0 freed with the others, then made
    // running and current, and the table's addresses last.
    EXPECT_EQ(last, (std::vector<u32>{bios_systab_process_blocks_size, bios_systab_thread_blocks_size, kProcesses,
                                      block(0), block(0), kProcesses, bios_systab_thread_blocks,
                                      bios_systab_process_blocks}));
  });
}

TEST_F(ThreadTest, SetUpClearsEveryProcessBlockAndMakesTheFirstCurrent) {
  heap({kProcesses, kThreads});
  in_all_modes([&](RunMode) {
    // 2 * 192 + 3 * 4 = 396. Unequal counts show which argument sizes which array: a0 the
    // processes (12 bytes), a1 the threads (384 bytes).
    EXPECT_EQ(call(kSetUp, {3, 2}), 2 * 192u + 3 * 4u);
    const auto &alloc = kernel_calls(0xB0, 0x00);
    ASSERT_EQ(alloc.size(), 2u);
    EXPECT_EQ(alloc[0].gpr[4], 12u);
    EXPECT_EQ(alloc[1].gpr[4], 384u);
    EXPECT_EQ(word(kProcesses), kThreads) << "block 0 is current";
    EXPECT_EQ(word(kProcesses + 4), 0u);
    EXPECT_EQ(word(kProcesses + 8), 0u);
    EXPECT_EQ(word(kProcesses + 12), 0x7E000000u | (kProcesses + 12)) << "past the three blocks";
    EXPECT_EQ(word(block(0) + BIOS_THREAD_STATUS), 0x4000u);
    EXPECT_EQ(word(block(1) + BIOS_THREAD_STATUS), 0x1000u);
    EXPECT_EQ(word(block(2) + BIOS_THREAD_STATUS), 0x7E000000u | block(2)) << "past the two blocks";
    EXPECT_EQ(word(bios_systab_process_blocks_size), 12u);
    EXPECT_EQ(word(bios_systab_thread_blocks_size), 384u);
  });
}

// A size word is written before its own allocation, but the array addresses only once both have
// succeeded, so a failure leaves the old addresses in place.
TEST_F(ThreadTest, AFailedAllocationPublishesNoArray) {
  struct Case {
    const char *name;
    std::vector<u32> answers;
    u32 thread_size;
  };
  // With the first allocation refused, the thread size still holds its old 0x5214. With the second
  // refused it is already 768, yet the process block that was granted has not been cleared.
  for (const Case &c : {Case{"first", {0}, 0x5100u + 0x114u}, Case{"second", {kProcesses, 0}, 768u}}) {
    SCOPED_TRACE(c.name);
    heap(c.answers);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kSetUp, {1, 4}), 0u);
      EXPECT_EQ(word(bios_systab_process_blocks_size), 4u) << "published before the allocation";
      EXPECT_EQ(word(bios_systab_thread_blocks_size), c.thread_size);
      EXPECT_EQ(word(bios_systab_process_blocks), 0x5100u + 0x108u);
      EXPECT_EQ(word(bios_systab_thread_blocks), 0x5100u + 0x110u);
      EXPECT_EQ(word(kProcesses), 0x7E000000u | kProcesses);
    });
  }
}

// The counts are compared as signed numbers: 0xFFFFFFFF is -1 and 0xFFFFFFFD is -3, not huge
// counts. One allocation is still requested before the routine gives up with 0.
TEST_F(ThreadTest, CountsBelowOneWriteNoBlock) {
  heap({kProcesses, kThreads});
  for (const auto &[processes, threads] : {std::pair<u32, u32>{0, 4}, {1, 0}, {0xFFFFFFFFu, 4}, {1, 0xFFFFFFFDu}}) {
    SCOPED_TRACE(testing::Message() << processes << " " << (s32)threads);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kSetUp, {processes, threads}), 0u);
      EXPECT_EQ(kernel_calls(0xB0, 0x00).size(), 1u) << "no thread array";
      EXPECT_EQ(word(bios_systab_thread_blocks_size), 0x5100u + 0x114u);
      EXPECT_EQ(word(bios_systab_process_blocks), 0x5100u + 0x108u);
      EXPECT_EQ(word(bios_systab_thread_blocks), 0x5100u + 0x110u);
      for (u32 a = kProcesses; a < block(6); a += 4) ASSERT_EQ(word(a), 0x7E000000u | a) << std::hex << a;
    });
  }
}

TEST_F(ThreadTest, OpenTakesTheFirstFreeBlockAndCloseGivesItBack) {
  // Blocks 0 and 1 are in use, so the first free one is block 2. The body leaves that block open,
  // and the next mode expects to find it free again: every mode has to start from the memory set
  // up here.
  published(4 * BIOS_THREAD_BYTES, {0x4000, 0x4000, 0x1000, 0x1000});
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kSearch), 2u);
    // The handle is 0xFF000000 with the block's index in its low bits. The arguments are the start
    // address, the stack and the gp, and the stack value goes into both sp and fp.
    EXPECT_EQ(call(kOpen, {0x80040000u, 0x801F0000u, 0x80090000u}), 0xFF000002u);
    EXPECT_EQ(word(block(2) + BIOS_THREAD_STATUS), BIOS_THREAD_IN_USE);
    EXPECT_EQ(word(block(2) + BIOS_THREAD_MODE), 0x1000u);
    EXPECT_EQ(word(block(2) + BIOS_THREAD_SP), 0x801F0000u);
    EXPECT_EQ(word(block(2) + BIOS_THREAD_FP), 0x801F0000u);
    EXPECT_EQ(word(block(2) + BIOS_THREAD_RESUME_PC), 0x80040000u);
    EXPECT_EQ(word(block(2) + BIOS_THREAD_GP), 0x80090000u);
    // Opening fills only the words it is given: the saved ra and HI still hold their paint.
    EXPECT_EQ(word(block(2) + BIOS_THREAD_REG(31)), 0x7E000000u | (block(2) + BIOS_THREAD_REG(31)));
    EXPECT_EQ(word(block(2) + BIOS_THREAD_HI), 0x7E000000u | (block(2) + BIOS_THREAD_HI));
    EXPECT_EQ(word(block(3) + BIOS_THREAD_STATUS), 0x1000u);
    // Closing takes the handle, not the bare index, and returns 1.
    EXPECT_EQ(call(kClose, {0xFF000002u}), 1u);
    EXPECT_EQ(word(block(2) + BIOS_THREAD_STATUS), BIOS_THREAD_FREE);
    EXPECT_EQ(call(kOpen, {0x80050000u, 0x801E0000u, 0x80090000u}), 0xFF000002u) << "the lowest free block again";
    EXPECT_EQ(word(block(2) + BIOS_THREAD_RESUME_PC), 0x80050000u);
  });
}

// The table's length is known only in bytes. 3 * 192 + 100 = 676 holds three whole blocks, so the
// free status of the fourth must not be found.
TEST_F(ThreadTest, TheSearchCountsWholeBlocksOnly) {
  struct Case {
    const char *name;
    u32 size;
    s32 free;
  };
  for (const Case &c : {Case{"every block in use", 3 * BIOS_THREAD_BYTES, -1},
                        Case{"a partial fourth block", 3 * BIOS_THREAD_BYTES + 100, -1},
                        Case{"four whole blocks", 4 * BIOS_THREAD_BYTES, 3}, Case{"no block", 0, -1}}) {
    SCOPED_TRACE(c.name);
    published(c.size, {0x4000, 0x4000, 0x4000, 0x1000});
    in_all_modes([&](RunMode) {
      EXPECT_EQ((s32)call(kSearch), c.free);
      // Opening is tried only where the search finds nothing. It passes the -1 on as its own
      // result and writes no block.
      if (c.free < 0) {
        EXPECT_EQ(call(kOpen, {0x80040000u, 0x801F0000u, 0x80090000u}), 0xFFFFFFFFu);
        EXPECT_EQ(word(block(3) + BIOS_THREAD_STATUS), 0x1000u) << "nothing opened";
      }
    });
  }
}

// Adds a second thread that can really run. Block 2 holds a full register set whose code is a
// stub, so a change to it is seen as one recorded stub call.
class ThreadChangeTest : public ThreadTest {
 protected:
  static constexpr u32 kThreadCode = 0x80060000u;
  void SetUp() override {
    ThreadTest::SetUp();
    psx_hle_scheduler_set_default(0);
    // Blocks 0 and 2 are in use and block 0 is current, which makes the test's own call run as
    // thread 0.
    published(4 * BIOS_THREAD_BYTES, {0x4000, 0x1000, 0x4000, 0x1000});
    // Block 2 runs the stub with its own stack and returns to 0, which ends it.
    for (u32 r = 1; r < 32; ++r) put_word(block(2) + BIOS_THREAD_REG(r), 0x22000000u + r);
    // These words have to follow the loop above, which has just filled the register slots with
    // marks. ra in particular must end as 0, or the thread would return to 0x2200001F instead of
    // ending.
    put_word(block(2) + BIOS_THREAD_SP, 0x80180000u);
    put_word(block(2) + BIOS_THREAD_REG(31), 0);
    put_word(block(2) + BIOS_THREAD_RESUME_PC, kThreadCode);
    put_word(block(2) + BIOS_THREAD_SR, 0x404u);
    stub(kThreadCode, 0x2222u);
  }
};

TEST_F(ThreadChangeTest, ToTheRunningThreadItComesBackWithTheOffset) {
  // Block 1 is made current, so the handle names the thread that is already running and no other
  // code may run.
  put_word(kProcesses, block(1));
  in_all_modes([&](RunMode) {
    // v0 is the target's byte offset in the table, 1 * 192, and not the handle.
    EXPECT_EQ(call(kChange, {0xFF000001u}), BIOS_THREAD_BYTES);
    EXPECT_EQ(cpu.gpr[5], block(1)) << "a1: the target block";
    EXPECT_EQ(word(kProcesses), block(1));
    EXPECT_TRUE(stub_calls(kThreadCode).empty());
  });
}

TEST_F(ThreadChangeTest, ToAnotherThreadItRunsThatThreadAndResumesTheCaller) {
  in_all_modes([&](RunMode) {
    // Marks in the caller's registers that differ from the thread's 0x22000000 series, so that a
    // mix-up of the two register sets shows in either direction.
    for (u32 r : {16u, 17u, 23u}) cpu.gpr[r] = 0x50000000u + r;
    // Only the low half of the handle picks the block: 0x77770002 means block 2. The caller
    // resumes with the v0 saved at the change, 2 * 192 = 384, and not with the 0x2222 the thread's
    // stub returned.
    EXPECT_EQ(call(kChange, {0x77770002u}), 2 * BIOS_THREAD_BYTES) << "the caller's v0 as saved";
    const auto &ran = stub_calls(kThreadCode);
    ASSERT_EQ(ran.size(), 1u);
    EXPECT_EQ(ran[0].gpr[29], 0x80180000u) << "the thread's own stack";
    // The caller had 0x50000010 in this register, so the thread did start with its own saved set.
    EXPECT_EQ(ran[0].gpr[16], 0x22000000u + 16);
    EXPECT_EQ(word(kProcesses), block(0)) << "the caller's block is current again";
    EXPECT_EQ(word(block(0) + BIOS_THREAD_RESUME_PC), psx_test::kSentinelRa) << "saved with the caller's ra";
    EXPECT_EQ(word(block(0) + BIOS_THREAD_REG(17)), 0x50000000u + 17);
    EXPECT_EQ(cpu.gpr[17], 0x50000000u + 17);
  });
}

} // namespace
