// The parity, device, unknown-dispatch and kernel-call rings.
#include "core/diag/diag.h"
#include "core/bus/store_diag/store_diag.h"
#include "core/diag/crash_trace.h"
#include "core/diag/trace_hooks.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

constexpr u32 kTcb = 0xA000E35Cu;
constexpr u32 kWatch = 0x800CD3F8u;

// Guest words the trace reads: 0x108 points at the current thread block.
std::map<u32, u32> g_words;

// Stands in for the guest memory reader. An address missing from the map reads as 0, and the CPU
// argument is ignored, which lets dispatch pass null.
u32 read_word(CPUState *, u32 addr) {
  auto it = g_words.find(addr);
  return it == g_words.end() ? 0 : it->second;
}

class ParityTrace : public ::testing::Test {
protected:
  void SetUp() override {
    // The current thread is found in two hops: the word at 0x108 holds 0x8000E000, and the word
    // there holds kTcb. The watched thread is therefore running by default.
    g_words = {{0x108u, 0x8000E000u}, {0x8000E000u, kTcb}, {kWatch, 0x1234u}};
    arm(0);
  }
  void TearDown() override {
    parity_trace_arm(0);
    parity_trace_reset();
  }
  // The reset comes first so that entries, a frozen state or a noted store from an earlier run
  // cannot carry over. A trigger of 0 means none.
  static void arm(u32 trigger) {
    const u32 watch[1] = {kWatch};
    parity_trace_reset();
    parity_trace_config(kTcb, trigger, 0x88, 0, watch, 1);
    parity_trace_arm(1);
  }
  static void dispatch(u32 pc) { parity_trace_record(0, pc, 0, 0, pc, read_word, nullptr); }
  static std::vector<ParityEntry> newest(u32 n) {
    std::vector<ParityEntry> out(n);
    // The vector shrinks to the number of entries really returned, so tests can check its size.
    out.resize(parity_trace_get(out.data(), n));
    return out;
  }
};

TEST_F(ParityTrace, TriggerOnFirstDispatchFreezesAfterOneTriggerEntry) {
  arm(0x80010000u);
  // The first dispatch hits the trigger address, is recorded and freezes the ring; the second must
  // therefore leave no entry.
  dispatch(0x80010000u);
  dispatch(0x80020000u);
  auto got = newest(8);
  ASSERT_EQ(got.size(), 1u);
  EXPECT_STREQ(parity_kind_str(got[0].kind), "trigger");
  EXPECT_EQ(got[0].cur_tcb, kTcb);
  EXPECT_EQ(got[0].w[0], 0x1234u);
  EXPECT_TRUE(parity_trace_is_frozen());

  arm(0); // no trigger: never freezes
  for (int i = 0; i < 3; ++i) dispatch(0x80010000u);
  EXPECT_EQ(parity_trace_total(), 3u);
  EXPECT_FALSE(parity_trace_is_frozen());
}

TEST_F(ParityTrace, OnlyTheWatchedThreadIsRecorded) {
  // Changes the second hop to another thread block, so the dispatch below belongs to a thread that
  // is not watched.
  g_words[0x8000E000u] = 0xA0001111u;
  dispatch(0x80010000u);
  EXPECT_EQ(parity_trace_total(), 0u);
}

TEST_F(ParityTrace, StoresOverlappingTheWatchedWordAreNoted) {
  struct Case {
    u32 addr, size;
    bool hit;
  } cases[] = {
      {0xA00CD3FBu, 1, true},  // last byte, through the uncached mirror
      {0x000CD3F6u, 4, true},  // begins two bytes below, reaches in
      {0x800CD3F6u, 2, false}, // begins two bytes below, ends short
      {0x800CD3FCu, 4, false}, // the next word
      {0x800CD3F8u, 0, true},  // size 0 counts as one byte
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.addr << " size " << c.size);
    // Arming again matters here: without the reset, the store noted by a hit could still show in
    // the miss that follows it.
    arm(0);
    // The store is only noted at this point; its pc appears in the next recorded dispatch, so the
    // order of these two calls matters.
    parity_trace_note_write(c.addr, c.size, 0x80055550u);
    dispatch(0x80010000u);
    auto got = newest(1);
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].wwpc[0], c.hit ? 0x80055550u : 0u);
  }
}

TEST_F(ParityTrace, RingKeepsTheNewestEntriesOldestFirst) {
  // One dispatch more than the ring holds: sequences run from 0 to PARITY_RING_SIZE and only
  // sequence 0 is lost.
  for (u32 i = 0; i < PARITY_RING_SIZE + 1u; ++i) dispatch(0x80010000u + i * 4u);
  std::vector<ParityEntry> all(PARITY_RING_SIZE);
  ASSERT_EQ(parity_trace_get(all.data(), PARITY_RING_SIZE), (u32)PARITY_RING_SIZE);
  EXPECT_EQ(all.front().seq, 1u);
  EXPECT_EQ(all.back().seq, (u64)PARITY_RING_SIZE);
  auto last = newest(2);
  EXPECT_EQ(last[0].seq + 1, last[1].seq);
  EXPECT_EQ(parity_trace_get(nullptr, 4), 0u);
}

TEST_F(ParityTrace, ReadsOfAWatchedWordGoToTheReadRing) {
  parity_trace_note_read(0x800CD3F8u, 0x77u, 0x80060000u);
  // This address is not watched, so only the first read is kept. In the read ring, epc carries the
  // address read and target the value.
  parity_trace_note_read(0x800CE000u, 0x99u, 0x80060000u);
  ParityEntry e[4];
  ASSERT_EQ(parity_trace_reads_get(e, 4), 1u);
  EXPECT_EQ(e[0].epc, 0x800CD3F8u);
  EXPECT_EQ(e[0].target, 0x77u);
  EXPECT_EQ(e[0].w[0], 0x77u);
}

TEST(DeviceTrace, RecordsOnlyWhileArmedNewestLast) {
  device_trace_reset();
  // Noted before arming, so it is dropped and the total stays 0.
  device_trace_note(2, 1);
  EXPECT_EQ(device_trace_total(), 0u);
  device_trace_arm(1);
  device_trace_note(7, 3);
  device_trace_note(0, 0);
  DeviceEntry e[4];
  ASSERT_EQ(device_trace_get(e, 4), 2u);
  EXPECT_STREQ(device_source_str(e[0].source), "sio0");
  EXPECT_EQ(e[0].detail, 3u);
  EXPECT_STREQ(device_source_str(e[1].source), "vblank");
  // A source number without a name gives a question mark instead of a null string.
  EXPECT_STREQ(device_source_str(11), "?");
  device_trace_arm(0);
  device_trace_reset();
}

TEST(UnknownDispatch, RepeatedAddressCountsInOneUniqueSlot) {
  // These counters are shared by the whole process, so the test compares against their starting
  // values.
  const u64 seq0 = crash_trace_unknown_seq_get();
  const int unique0 = crash_trace_unknown_unique_count();
  // The unique slot is keyed by the second argument, 0x123450, while the ring entry keeps the full
  // address 0x80123450.
  for (int i = 0; i < 10; ++i) psx_unknown_dispatch_record(0x80123450u, 0x123450u, 0x80010008u, 1, 2);
  EXPECT_EQ(crash_trace_unknown_seq_get(), seq0 + 10);
  EXPECT_EQ(crash_trace_unknown_unique_count(), unique0 + 1);
  EXPECT_EQ(crash_trace_unknown_unique_get(0x123450u), 10u);
  UnknownDispatchEntry e;
  crash_trace_unknown_get(&e, (u16)(seq0 + 9));
  EXPECT_EQ(e.seq, seq0 + 9);
  EXPECT_EQ(e.addr, 0x80123450u);
  EXPECT_EQ(e.ra, 0x80010008u);
}

TEST(BiosCallRing, CountsEachTableCallOnce) {
  const u64 seq0 = psx_bioscall_seq_get();
  // The three calls take sequences seq0 to seq0 + 2, so seq0 + 3 does not exist yet. Function 0x17
  // is counted per table: twice for 0xB0 and once for 0xA0.
  psx_bioscall_record(0xB0, 0x17, 0xBFC01000u, 1, 2, 3, 4, 0x80010000u);
  psx_bioscall_record(0xB0, 0x17, 0xBFC01000u, 5, 6, 7, 8, 0x80010000u);
  psx_bioscall_record(0xA0, 0x17, 0xBFC02000u, 0, 0, 0, 0, 0x80010000u);
  EXPECT_EQ(psx_bioscall_unique_get(0xB0, 0x17), 2u);
  EXPECT_EQ(psx_bioscall_unique_get(0xA0, 0x17), 1u);
  BiosCallEntry e;
  ASSERT_TRUE(psx_bioscall_get(seq0 + 1, &e));
  EXPECT_EQ(e.a[0], 5u);
  EXPECT_FALSE(psx_bioscall_get(seq0 + 3, &e));
}

} // namespace
