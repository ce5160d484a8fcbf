// The event table set-up and services in every run mode, the guest code of
// events.s interpreted included; the wait's deliveries come from a real
// interrupt at a block edge.
#include "translated/bios/kernel/guest_bios_kernel.h"
#include "tests/support/guest_harness.h"
#include "tests/support/guest_irq.h"
#include "tests/support/rom_builder.h"

#include <vector>

namespace {

using psx_test::Access;
using psx_test::RunMode;

// events.s is loaded at kSetUp and the other service addresses fall inside that listing, so they
// hold only while it is loaded there. kPrint is outside it and is replaced by a stub.
constexpr u32 kSetUp = 0xBFC05578u, kOpen = 0xBFC05648u, kEnable = 0xBFC056B4u, kDisable = 0xBFC056ECu,
              kClose = 0xBFC05724u, kTest = 0xBFC0574Cu, kWait = 0xBFC0578Cu, kPrint = 0xBFC04F64u;
// The address the faked allocation hands out. Each expected block address is computed from it.
constexpr u32 kHeap = 0x80100000u;

// Also used with i equal to the number of blocks, where it gives the first byte past the table.
u32 block(u32 i) { return kHeap + BIOS_EVENT_BYTES * i; }
u32 status(u32 i) { return block(i) + BIOS_EVENT_STATUS; }

class EventTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    // 17 is no multiple of the block size, so a set-up that passed on the printer's result instead
    // of its own byte count would be caught.
    stub(kPrint, 17);
    kernel_call(0xB0, 0x00, kHeap);
  }
  // A published table of n blocks, every word of it different; statuses
  // as given, the rest of the blocks free.
  void table(u32 n, std::vector<u32> statuses = {}) {
    // Each word holds its own address, so a stray write shows where it landed. The fill runs one
    // block past the table to catch an overrun.
    for (u32 a = kHeap; a < kHeap + BIOS_EVENT_BYTES * (n + 1); a += 4) put_word(a, 0xE0000000u | a);
    // A list shorter than n leaves the remaining blocks at 0, which is free. The status word of
    // the extra block keeps its fill pattern.
    for (u32 i = 0; i < n; ++i) put_word(status(i), i < statuses.size() ? statuses[i] : 0);
    put_word(bios_systab_event_blocks, kHeap);
    put_word(bios_systab_event_blocks_size, BIOS_EVENT_BYTES * n);
  }
};

class EventListingTest : public EventTest {
 protected:
  void SetUp() override {
    EventTest::SetUp();
    load_listing(PSX_LISTING("events.s"), kSetUp);
  }
};

TEST_F(EventListingTest, SetUpPublishesTheTableAndFreesExactlyItsBlocks) {
  record_stores();
  for (u32 n : {1u, 3u, 16u}) {
    SCOPED_TRACE(n);
    for (u32 a = kHeap; a < kHeap + BIOS_EVENT_BYTES * (n + 1); a += 4) put_word(a, 0xE0000000u | a);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kSetUp, {n}), BIOS_EVENT_BYTES * n);
      EXPECT_EQ(word(bios_systab_event_blocks), kHeap);
      EXPECT_EQ(word(bios_systab_event_blocks_size), BIOS_EVENT_BYTES * n);
      for (u32 a = kHeap; a < kHeap + BIOS_EVENT_BYTES * (n + 1); a += 4) {
        // Only status words inside the table may be cleared. With n = 1 that is the single word at
        // kHeap + BIOS_EVENT_STATUS; the same word of block 1 lies past the end and must keep its
        // pattern.
        const bool status_word = (a - kHeap) % BIOS_EVENT_BYTES == BIOS_EVENT_STATUS && a < block(n);
        EXPECT_EQ(word(a), status_word ? 0u : 0xE0000000u | a) << std::hex << a;
      }
      const auto &print = stub_calls(kPrint);
      ASSERT_EQ(print.size(), 1u);
      EXPECT_EQ(print[0].gpr[4], bios_text_event_blocks);
      EXPECT_EQ(print[0].gpr[5], n);
      EXPECT_EQ(kernel_calls(0xB0, 0x00)[0].gpr[4], BIOS_EVENT_BYTES * n) << "the allocation's size";
      // Comparing the whole list checks three things at once: both words are written, each exactly
      // once, and the size goes out before the address.
      std::vector<u32> table_stores;
      for (const Access &s : stores())
        if (s.address == bios_systab_event_blocks || s.address == bios_systab_event_blocks_size)
          table_stores.push_back(s.address);
      EXPECT_EQ(table_stores, (std::vector<u32>{bios_systab_event_blocks_size, bios_systab_event_blocks}));
    });
  }
}

TEST_F(EventListingTest, AFailedAllocationPublishesNothing) {
  // Replaces the fixture's answer with null. The two marker words below then tell "left alone"
  // from "cleared".
  kernel_call(0xB0, 0x00, 0);
  put_word(bios_systab_event_blocks, 0x1111u);
  put_word(bios_systab_event_blocks_size, 0x2222u);
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kSetUp, {4}), 0u);
    EXPECT_EQ(word(bios_systab_event_blocks), 0x1111u);
    EXPECT_EQ(word(bios_systab_event_blocks_size), 0x2222u);
  });
}

TEST_F(EventListingTest, OpenTakesTheFirstFreeBlockOrGivesMinusOne) {
  // Every status other than 0 counts as in use, ready (0x4000) and disabled (0x1000) included, so
  // open must neither take nor change a block here.
  table(5, {0x1000, 0x2000, 0x4000, 0x1000, 0x2000});
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kOpen, {0xF0000009u, 0x20, 0x2000, 0x80123400u}), 0xFFFFFFFFu) << "every block in use";
    for (u32 i = 0; i < 5; ++i) EXPECT_EQ(word(status(i)), i == 0 || i == 3 ? 0x1000u : i == 2 ? 0x4000u : 0x2000u);
  });
  // Block 3 is now the only free one, and the handle is 0xF1000000 plus its index. Each mode
  // expects that same handle, so the body relies on block 3 being free again at the start of every
  // run.
  put_word(status(3), 0);
  record_stores();
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kOpen, {0xF0000009u, 0x20, 0x2000, 0x80123400u}), 0xF1000003u);
    EXPECT_EQ(word(status(3)), BIOS_EVENT_DISABLED);
    EXPECT_EQ(word(block(3) + BIOS_EVENT_CLASS), 0xF0000009u);
    EXPECT_EQ(word(block(3) + BIOS_EVENT_SPEC), 0x20u);
    EXPECT_EQ(word(block(3) + BIOS_EVENT_MODE), 0x2000u);
    EXPECT_EQ(word(block(3) + BIOS_EVENT_HANDLER), 0x80123400u);
    EXPECT_EQ(word(block(3) + 20), 0xE0000000u | (block(3) + 20)) << "the spare words stay";
    EXPECT_EQ(word(block(3) + 24), 0xE0000000u | (block(3) + 24));
    ASSERT_FALSE(stores().empty());
    // Open ends with five stores: the status, class, spec, mode and handler. Counting back from
    // the end finds the first of them whatever was stored earlier.
    EXPECT_EQ(stores()[stores().size() - 5].address, status(3)) << "the status is written first";
  });
}

TEST_F(EventListingTest, EnableDisableCloseAndTestMoveTheStatus) {
  struct Case {
    const char *name;
    u32 routine, before, after, v0;
  };
  // Closed blocks stay closed: enable and disable still answer 1 for them but leave the 0. Test is
  // the one routine here whose answer depends on the status.
  const Case cases[] = {
      {"enable a disabled block", kEnable, 0x1000, 0x2000, 1},
      {"enable a ready block", kEnable, 0x4000, 0x2000, 1},
      {"enable a closed block", kEnable, 0, 0, 1},
      {"disable an enabled block", kDisable, 0x2000, 0x1000, 1},
      {"disable a ready block", kDisable, 0x4000, 0x1000, 1},
      {"disable a closed block", kDisable, 0, 0, 1},
      {"close an enabled block", kClose, 0x2000, 0, 1},
      {"close a closed block", kClose, 0, 0, 1},
      {"test an enabled block", kTest, 0x2000, 0x2000, 0},
      {"test a ready block", kTest, 0x4000, 0x2000, 1},
      {"test a disabled block", kTest, 0x1000, 0x1000, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    // The handles share only their low half, 0x0002. All must reach block 2, so the upper half may
    // be neither checked nor used in the index.
    for (u32 handle : {0xF1000002u, 0x00000002u, 0x12340002u}) {
      // Block 1 is ready because all four routines would change that status, so an index one too
      // low cannot go unnoticed.
      table(4, {0x2000, 0x4000, c.before, 0x1000});
      in_all_modes([&](RunMode) {
        EXPECT_EQ(call(c.routine, {handle}), c.v0) << std::hex << handle;
        EXPECT_EQ(word(status(2)), c.after);
        EXPECT_EQ(word(status(1)), 0x4000u) << "the neighbours stay";
        EXPECT_EQ(word(status(3)), 0x1000u);
        EXPECT_EQ(word(block(2) + BIOS_EVENT_CLASS), 0xE0000000u | block(2));
      });
    }
  }
}

TEST_F(EventListingTest, TestGivesOneOncePerDelivery) {
  table(2, {0x2000, 0x2000});
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kTest, {0xF1000001u}), 0u);
    // Test takes the delivery by moving ready back to enabled, which is why the second call below
    // finds nothing.
    put_word(status(1), BIOS_EVENT_READY); // as the kernel's delivery leaves it
    EXPECT_EQ(call(kTest, {0xF1000001u}), 1u);
    EXPECT_EQ(call(kTest, {0xF1000001u}), 0u);
    EXPECT_EQ(word(status(1)), BIOS_EVENT_ENABLED);
  });
}

TEST_F(EventListingTest, WaitEndsAtOnceUnlessTheBlockWaitsForADelivery) {
  struct Case {
    const char *name;
    u32 status, mode, v0, after;
  };
  // None of these may poll, since nothing in this test would ever change the status. In the last
  // case the block is enabled, but its mode means a delivery would not mark it ready, so wait must
  // give 0 at once.
  const Case cases[] = {
      {"ready", 0x4000, 0x2000, 1, 0x2000},
      {"free", 0, 0x2000, 0, 0},
      {"disabled", 0x1000, 0x2000, 0, 0x1000},
      {"another status", 0x0800, 0x2000, 0, 0x0800},
      {"enabled, but delivery calls a handler", 0x2000, 0x1000, 0, 0x2000},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    table(3, {0x2000, c.status, 0x2000});
    // table() leaves a fill pattern in the mode word, so the mode has to be set after it.
    put_word(block(1) + BIOS_EVENT_MODE, c.mode);
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kWait, {0xF1000001u}), c.v0);
      EXPECT_EQ(word(status(1)), c.after);
    });
  }
}

TEST(EventTable, TheImagesB0TableServesTheEventCallsByTheseNumbers) {
  const psx_test::RomImageBuilder rom = psx_test::RomImageBuilder::shipped();
  // The B0 table's words lie in the kernel image the reset copies to 0x49CC.
  auto b0 = [&](u32 fn) { return rom.rom_word(0xBFC1E4D4u + 0x49CCu + 4 * fn - 0x500u); };
  // For number 8 the lambda takes 0x49CC + 0x20 = 0x49EC, subtracts 0x500 and adds 0xBFC1E4D4, so
  // it reads ROM word 0xBFC229C0. These checks tie the addresses called above to the numbers
  // programs use.
  EXPECT_EQ(b0(0x08), kOpen);
  EXPECT_EQ(b0(0x09), kClose);
  EXPECT_EQ(b0(0x0A), kWait);
  EXPECT_EQ(b0(0x0B), kTest);
  EXPECT_EQ(b0(0x0C), kEnable);
}

// The wait polls across block edges; an interrupt taken at one changes the
// block, as the kernel's delivery (or a close) in an interrupt handler does.
class EventWaitTest : public EventTest {
 protected:
  // The handler sits 0x400 bytes past the start of the table and is placed before table() runs, so
  // a table big enough to reach it would overwrite it.
  static constexpr u32 kHandler = 0x80100400u;
  void SetUp() override {
    EventTest::SetUp();
    load_listing(PSX_LISTING("events.s"), kSetUp);
    put_code(PSX_LISTING("event_delivery.s"), kHandler);
  }
  void TearDown() override {
    // Done here and not at the end of the test, so that it also happens when an assertion leaves
    // the test early.
    psx_test::interrupts_detach();
    EventTest::TearDown();
  }
};

TEST_F(EventWaitTest, AnEnabledBlockWaitsForTheDeliveryAndNoticesAClose) {
  struct Case {
    const char *name;
    u32 delivered, v0, after;
  };
  // Only a delivery is consumed and turned back into enabled. After a close or a disable the wait
  // gives 0 and leaves the status the handler wrote.
  for (const Case c : {Case{"delivered", BIOS_EVENT_READY, 1, BIOS_EVENT_ENABLED}, Case{"closed", 0, 0, 0},
                       Case{"disabled", BIOS_EVENT_DISABLED, 0, BIOS_EVENT_DISABLED}}) {
    SCOPED_TRACE(c.name);
    table(3, {0x2000, 0x2000, 0x2000});
    put_word(block(1) + BIOS_EVENT_MODE, BIOS_EVENT_MODE_READY);
    // The handler's two inputs, just below the table: the status word to change and the value to
    // put there.
    put_word(0x800FFF00u, status(1));
    put_word(0x800FFF04u, c.delivered);
    in_all_modes([&](RunMode) {
      // Needed before every call: the block is enabled with the ready mode, so without the
      // interrupt nothing would end the wait.
      psx_test::pend_interrupt(cpu, kHandler);
      EXPECT_EQ(call(kWait, {0xF1000001u}), c.v0);
      EXPECT_EQ(word(status(1)), c.after);
      EXPECT_EQ(word(status(0)), BIOS_EVENT_ENABLED);
      // Bit 0 is the current interrupt enable and bit 10 the hardware interrupt mask. Both being
      // set shows that the exception return restored the status register.
      EXPECT_EQ(cpu.cop0[12], 0x401u) << "back from the handler";
    });
  }
}

} // namespace
