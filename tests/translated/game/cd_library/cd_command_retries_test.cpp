// The public command entries: the preliminary Getstat and Setloc, the four
// attempts, the caller's sync callback around them, the completion once.
#include "tests/translated/game/cd_library/cd_fixture.h"

#include <gtest/gtest.h>

namespace cd_test {
namespace {

constexpr u32 kListing = 0x80106DACu, kAck = 0x801070D8u, kNoWait = 0x80107214u, kComplete = 0x80107348u,
              kWrite = 0x80108160u, kCompletionWait = 0x80107C18u;
constexpr u32 kParams = 0x80011000u, kBuffer = 0x80010000u, kCallback = 0x80105555u;
constexpr u32 kResults = 0x800F0100u; // the command write's results, one a call
constexpr u32 kCount = 0x800F00F0u, kSeen = 0x800F0200u; // the sync callback word at each call

// One command write call: code, parameters, result buffer, no-wait flag,
// and whether the caller's callback was in place ('c') or 0 ('0').
struct Write {
  // The callback mark is part of the equality, so a write with the right arguments but made while
  // the wrong callback word was in place still fails the comparison.
  u32 code, p, r, w;
  char callback;
  bool operator==(const Write &) const = default;
};
std::ostream &operator<<(std::ostream &os, const Write &w) {
  return os << std::hex << "(" << w.code << "," << w.p << "," << w.r << "," << w.w << "," << w.callback << ")";
}

// Results are listed in call order, and calls past the end of the list succeed with 0, so an empty
// list means every write succeeds. The wait count is 0 or 1, and v0 is the entry's return value.
struct RetryCase {
  const char *name;
  u32 routine, a0, p;
  u8 status;
  u32 callback;
  std::vector<s32> results;
  s32 wait; // what the completion wait returns
  std::vector<Write> writes;
  u32 waits, v0;
};

class CdRetryTest : public CdLibraryTest {
 protected:
  void SetUp() override {
    CdLibraryTest::SetUp();
    load_listing(PSX_LISTING("cd_library_entries.s"), kListing);
    // The stub keeps its call number in guest memory and uses it to pick both the result to return
    // and the slot to record in. The callback word must be saved during the call, because by the
    // time the entry returns it has been put back.
    stub(kWrite, 0, psx_test::kCallerSaved, [](CPUState &m, const psx_test::StubCall &) {
      const u32 n = m.read_word(kCount);
      m.write_word(kCount, n + 1);
      m.write_word(kSeen + 4 * n, m.read_word(guest_cd_sync_callback));
      m.gpr[2] = m.read_word(kResults + 4 * n);
    });
  }
  void run(const RetryCase &c) {
    put_word(kCount, 0);
    // All sixteen slots are rewritten so that no result of the case before survives. Four attempts
    // of at most Getstat, Setloc and the command make twelve calls, which fits. For the list {-1,
    // 0, 0} slot 0 holds 0xFFFFFFFF and the others 0.
    for (u32 i = 0; i < 16; ++i) put_word(kResults + 4 * i, i < c.results.size() ? (u32)c.results[i] : 0);
    put_word(guest_cd_status_word, c.status);
    put_word(guest_cd_sync_callback, c.callback);
    stub(kCompletionWait, (u32)c.wait);
    // The expected writes of the no-wait entry have buffer 0, so 0x5EED would show up in them if
    // the entry passed its a2 on.
    const u32 r = c.routine == kNoWait ? 0x5EEDu : kBuffer; // 0x80107214 reads no a2
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(c.routine, {c.a0, c.p, r}), c.v0) << psx_test::run_mode_name(mode);
      std::vector<Write> seen;
      for (size_t i = 0; i < stub_calls(kWrite).size(); ++i) {
        const auto &g = stub_calls(kWrite)[i].gpr;
        const u32 cb = word(kSeen + 4 * (u32)i);
        // The mark below has only two values, and a third callback word would be recorded as '0'.
        // This check catches it.
        EXPECT_TRUE(cb == 0 || cb == c.callback) << i;
        // Registers 4 to 7 are a0 to a3. When the caller's callback is itself 0, the two states
        // can't be told apart and the mark is '0' for the command too.
        seen.push_back({g[4], g[5], g[6], g[7], cb == c.callback && c.callback ? 'c' : '0'});
      }
      EXPECT_EQ(seen, c.writes);
      EXPECT_EQ(word(guest_cd_sync_callback), c.callback) << "the entry value on every return";
      // This has to be an ASSERT, since the lines below index the first call.
      ASSERT_EQ(stub_calls(kCompletionWait).size(), c.waits);
      if (c.waits) {
        EXPECT_EQ(stub_calls(kCompletionWait)[0].gpr[4], 0u);
        EXPECT_EQ(stub_calls(kCompletionWait)[0].gpr[5], kBuffer);
      }
    });
  }
};

constexpr u32 P = kParams, R = kBuffer;
// The preliminary Getstat carries neither parameters nor buffer, and runs with the callback word
// cleared, so that the caller's callback isn't run for a command it didn't ask for.
const Write kGetstat{1, 0, 0, 0, '0'};

TEST_F(CdRetryTest, TheAcknowledgedEntryAddsGetstatAndSetlocAndRetries) {
  // Status bit 0x10 brings the Getstat: 0x12 has it, 0x02 does not. The stub never changes the
  // status word, so with 0x10 every attempt starts with a new Getstat. In the case with four
  // attempts, the even slots answer Getstat with 0 and the odd ones fail Setloc, so ReadN itself
  // never goes out and v0 is 0.
  const RetryCase cases[] = {
      {"ReadN at a position", kAck, 0x06, P, 0x02, kCallback, {}, 0, {{2, P, R, 0, '0'}, {6, P, R, 0, 'c'}}, 0, 1},
      {"no parameters: no Setloc", kAck, 0x06, 0, 0x02, kCallback, {}, 0, {{6, 0, R, 0, 'c'}}, 0, 1},
      {"no position flag: no Setloc", kAck, 0x0E, P, 0x02, kCallback, {}, 0, {{0x0E, P, R, 0, 'c'}}, 0, 1},
      {"0x102 is Setloc", kAck, 0x102, P, 0x02, kCallback, {}, 0, {{2, P, R, 0, 'c'}}, 0, 1},
      {"shell open: Getstat first", kAck, 0x09, 0, 0x12, kCallback, {}, 0, {kGetstat, {9, 0, R, 0, 'c'}}, 0, 1},
      {"a failed Getstat does not count", kAck, 0x09, 0, 0x10, kCallback, {-1}, 0, {kGetstat, {9, 0, R, 0, 'c'}}, 0,
       1},
      {"Getstat itself never gets one", kAck, 0x01, 0, 0x10, kCallback, {-1, -1, -1, -1}, 0,
       {{1, 0, R, 0, 'c'}, {1, 0, R, 0, 'c'}, {1, 0, R, 0, 'c'}, {1, 0, R, 0, 'c'}}, 0, 0},
      {"a failed Setloc ends the attempt", kAck, 0x1B, P, 0x02, kCallback, {-1, 0, 0}, 0,
       {{2, P, R, 0, '0'}, {2, P, R, 0, '0'}, {0x1B, P, R, 0, 'c'}}, 0, 1},
      {"four attempts, a Getstat each", kAck, 0x06, P, 0x10, kCallback, {0, -1, 0, -1, 0, -1, 0, -2}, 0,
       {kGetstat, {2, P, R, 0, '0'}, kGetstat, {2, P, R, 0, '0'}, kGetstat, {2, P, R, 0, '0'}, kGetstat,
        {2, P, R, 0, '0'}},
       0, 0},
      {"success at the fourth", kAck, 0x0A, 0, 0x02, 0, {-1, -1, -1, 0}, 0,
       {{10, 0, R, 0, '0'}, {10, 0, R, 0, '0'}, {10, 0, R, 0, '0'}, {10, 0, R, 0, '0'}}, 0, 1},
  };
  for (const RetryCase &c : cases) {
    SCOPED_TRACE(c.name);
    run(c);
  }
}

TEST_F(CdRetryTest, TheNoWaitEntryPassesNoBufferAndTheFlag) {
  // Only the caller's own command gets the no-wait flag; the Getstat and Setloc before it are
  // still sent with flag 0. A result of -2 is retried just like -1: when refused four times, slots
  // 1, 3, 5 and 7 each fail the command after a successful Getstat.
  const RetryCase cases[] = {
      {"ReadS at a position", kNoWait, 0x1B, P, 0x02, kCallback, {}, 0, {{2, P, 0, 0, '0'}, {0x1B, P, 0, 1, 'c'}}, 0,
       1},
      {"refused four times", kNoWait, 0x0E, 0, 0x12, kCallback, {0, -2, 0, -2, 0, -2, 0, -2}, 0,
       {kGetstat, {0x0E, 0, 0, 1, 'c'}, kGetstat, {0x0E, 0, 0, 1, 'c'}, kGetstat, {0x0E, 0, 0, 1, 'c'}, kGetstat,
        {0x0E, 0, 0, 1, 'c'}},
       0, 0},
      {"Getstat itself never gets one", kNoWait, 0x01, 0, 0x10, kCallback, {}, 0, {{1, 0, 0, 1, 'c'}}, 0, 1},
      {"no position flag: no Setloc", kNoWait, 0x0E, P, 0x02, kCallback, {}, 0, {{0x0E, P, 0, 1, 'c'}}, 0, 1},
      {"a failed Setloc ends the attempt", kNoWait, 0x1B, P, 0x02, kCallback, {-1, 0, 0}, 0,
       {{2, P, 0, 0, '0'}, {2, P, 0, 0, '0'}, {0x1B, P, 0, 1, 'c'}}, 0, 1},
  };
  for (const RetryCase &c : cases) {
    SCOPED_TRACE(c.name);
    run(c);
  }
}

TEST_F(CdRetryTest, TheCompletionIsWaitedForOnceAndNeverRetried) {
  // Success here means a wait result of 2; both 5 and -1 give v0 0, and the single expected write
  // shows that the command isn't sent again. Where all four writes fail, the stub would have
  // returned 2, so the 0 comes from the wait being skipped.
  const RetryCase cases[] = {
      {"complete", kComplete, 0x06, P, 0x02, kCallback, {}, 2, {{2, P, R, 0, '0'}, {6, P, R, 0, 'c'}}, 1, 1},
      {"drive error", kComplete, 0x09, 0, 0x02, kCallback, {}, 5, {{9, 0, R, 0, 'c'}}, 1, 0},
      {"time-out", kComplete, 0x09, 0, 0x02, 0, {}, -1, {{9, 0, R, 0, '0'}}, 1, 0},
      {"no attempt succeeds: no wait", kComplete, 0x09, 0, 0x02, kCallback, {-1, -1, -1, -1}, 2,
       {{9, 0, R, 0, 'c'}, {9, 0, R, 0, 'c'}, {9, 0, R, 0, 'c'}, {9, 0, R, 0, 'c'}}, 0, 0},
      {"shell open: Getstat first", kComplete, 0x09, 0, 0x12, kCallback, {}, 2, {kGetstat, {9, 0, R, 0, 'c'}}, 1, 1},
      {"Getstat itself never gets one", kComplete, 0x01, 0, 0x10, kCallback, {}, 2, {{1, 0, R, 0, 'c'}}, 1, 1},
      {"no position flag: no Setloc", kComplete, 0x0E, P, 0x02, kCallback, {}, 2, {{0x0E, P, R, 0, 'c'}}, 1, 1},
      {"a failed Setloc ends the attempt", kComplete, 0x1B, P, 0x02, kCallback, {-1, 0, 0}, 2,
       {{2, P, R, 0, '0'}, {2, P, R, 0, '0'}, {0x1B, P, R, 0, 'c'}}, 1, 1},
  };
  for (const RetryCase &c : cases) {
    SCOPED_TRACE(c.name);
    run(c);
  }
}

} // namespace
} // namespace cd_test
