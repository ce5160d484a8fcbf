// The interrupt-handler lists: the add routine, the remove routine over the
// shapes a list can have, and the installer of the exception handler
// record. Every case also runs the guest words interpreted.
#include "tests/translated/bios/kernel/kernel_fixture.h"

namespace kernel_test {
namespace {

using psx_test::RunMode;
using Records = std::vector<u32>;

// Builds handler lists from 16-byte records in guest RAM, runs the add, remove and install
// routines on them and reads the lists back. A record holds its next word, handler, verifier and a
// spare word. Adding links a record in at the head, and removing answers the record's address, or
// 0 when it is not on the named list. List 1 always starts with one record, so a routine that
// touches the wrong list is noticed.
constexpr u32 kAdd = 0x1EB8u, kRemove = 0x1EDCu, kInstallExceptionRecord = 0x207Cu;
constexpr u32 kR1 = 0x9400u, kR2 = 0x9410u, kR3 = 0x9420u, kAlone = 0x9430u, kOnList1 = 0x9440u;

class KernelListsTest : public KernelTest {
 protected:
  void SetUp() override {
    KernelTest::SetUp();
    load_kernel_listings();
    // The handler and verifier values contain the record's address, so words written to the wrong
    // record show up.
    for (u32 r : {kR1, kR2, kR3, kAlone, kOnList1}) put_record(r, 0x80120000u | r, 0x80130000u | r);
    set_list(1, {kOnList1});
  }
};

TEST_F(KernelListsTest, TheRecordAddedLastComesFirst) {
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kAdd, {2, kR1}), 0u);
    // The slots are 8 bytes each, so list 2 gives 2 * 8 = 16.
    EXPECT_EQ(cpu.gpr[4], 16u) << "a0 becomes the slot's offset";
    EXPECT_EQ(call(kAdd, {2, kR2}), 0u);
    EXPECT_EQ(list(2), (Records{kR2, kR1}));
    EXPECT_EQ(list(1), (Records{kOnList1}));
    EXPECT_EQ(list(0), Records{});
    EXPECT_EQ(list(3), Records{});
    EXPECT_EQ(word(kR1 + 4), 0x80120000u | kR1) << "the handler, verifier and spare words stay";
    EXPECT_EQ(word(kR1 + 12), 0x5BA7E000u | (kR1 & 0xFFFu));
  });
}

// The second add copies the head, by now the record itself, into its next word. The test reads
// that word alone because the list no longer has an end to walk to.
TEST_F(KernelListsTest, ARecordAddedTwiceIsLinkedToItself) {
  call(kAdd, {2, kR1});
  call(kAdd, {2, kR1});
  EXPECT_EQ(word(kR1), kR1) << "the list is a loop from here on";
}

TEST_F(KernelListsTest, RemovingUnlinksTheRecordWhereverItIsAndOnlyThen) {
  struct Case {
    const char *what;
    Records before;
    u32 record, v0;
    Records after;
  };
  const Records three = {kR1, kR2, kR3};
  const Case cases[] = {
      {"from an empty list", {}, kR1, 0, {}},
      {"a list of one without it", {kR3}, kR1, 0, {kR3}},
      {"the only record", {kR1}, kR1, kR1, {}},
      {"the first", three, kR1, kR1, {kR2, kR3}},
      {"one in the middle", three, kR2, kR2, {kR1, kR3}},
      {"the last", three, kR3, kR3, {kR1, kR2}},
      {"one on no list", three, kAlone, 0, three},
      {"one on another list", three, kOnList1, 0, three},
      {"no record", three, 0, 0, three},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.what);
    // The list is built once outside the modes, yet each mode expects to find the record on it, so
    // the case relies on the harness giving every mode the same starting memory.
    set_list(2, c.before);
    // The next word is noted before the removal, since unlinking changes the word that pointed to
    // the record and not the record's own. Record 0 has no next word to compare.
    const u32 next = c.record ? word(c.record) : 0;
    in_all_modes([&](RunMode) {
      EXPECT_EQ(call(kRemove, {2, c.record}), c.v0);
      EXPECT_EQ(list(2), c.after);
      EXPECT_EQ(list(1), (Records{kOnList1}));
      if (c.record) { EXPECT_EQ(word(c.record), next) << "the record keeps its next word"; }
    });
  }
}

TEST_F(KernelListsTest, RemovingARecordTwiceFindsItOnlyOnce) {
  set_list(2, {kR1, kR2, kR3});
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kRemove, {2, kR2}), kR2);
    EXPECT_EQ(call(kRemove, {2, kR2}), 0u);
    EXPECT_EQ(list(2), (Records{kR1, kR3}));
  });
}

TEST_F(KernelListsTest, TheExceptionHandlerRecordGoesAtTheHeadOfTheListNamed) {
  in_all_modes([&](RunMode) {
    EXPECT_EQ(call(kInstallExceptionRecord, {1}), 0u);
    EXPECT_EQ(list(1), (Records{0x463Cu, kOnList1}));
    EXPECT_EQ(word(0x4644u), 0x1F6Cu) << "its verifier: the cause dispatch";
  });
}

} // namespace
} // namespace kernel_test
