// The executable writes: the entry guard (all or none, once per commit) and
// the check after savestate restores, with real savestates of a machine.
#include <gtest/gtest.h>

#include <cstdlib>

#include "core/bus/bus.h"
#include "core/hooks/mod_runtime/mod_runtime.h"
#include "core/interp/interp.h"
#include "core/bus/code_integrity.h"
#include "mods/runtime/mod_plugin_api.h"
#include "mods/runtime/runtime.h"
#include "savestate/container/container.h"
#include "tests/mods/runtime/runtime_fixture.h"
#include "tests/savestate/machine_fixture.h"

using namespace VantrelixV4;
using namespace mods_runtime_test;

namespace {

constexpr u32 kEntryPc = 0x80010000u;
constexpr u32 kAt = 0x8002ABC0u; // above the first 64 KiB, where stores mark nothing

// The bytes are read one at a time through the bus, so the tests compare what the guest itself
// would see at the address.
Bytes guest_bytes(u32 address, size_t n) {
  Bytes b(n);
  for (size_t i = 0; i < n; ++i) b[i] = uint8_t(psx_read_byte(address + u32(i)));
  return b;
}

// Writes straight into the RAM array, so the bus store path never runs. The mask drops the segment
// bits and wraps at 2 MiB: 0x8002ABC0 becomes offset 0x2ABC0.
void put_ram(u32 address, const Bytes &bytes) {
  u8 *base = memory_get_ram_ptr();
  for (size_t i = 0; i < bytes.size(); ++i) base[(address + i) & 0x1FFFFFu] = bytes[i];
}

class MainWrites : public savestate_test::MachineTest {
 protected:
  void SetUp() override {
    // The machine has to exist first, because stock_ is read from its memory. The tests build
    // their expected bytes from this reading instead of from constants.
    MachineTest::SetUp();
    mod_runtime_hooks_attach();
    stock_ = guest_bytes(kAt, 8);
  }
  void TearDown() override {
    // The runtime state and the installed hooks outlive the fixture object, so both are reset
    // here, or the next test would start with this test's plan.
    state() = RuntimeMods{};
    mod_runtime_hooks_install(nullptr);
    MachineTest::TearDown();
  }
  std::string save() {
    u8 *data = nullptr;
    size_t n = 0;
    EXPECT_EQ(boot_state_save_buffer(&cpu, savestate_test::kBios, savestate_test::kEntry, &data, &n), 1);
    // The explicit length keeps zero bytes inside the savestate. The string holds its own copy, so
    // the buffer can be freed before returning.
    std::string out(reinterpret_cast<char *>(data), n);
    free(data);
    return out;
  }
  // A restore as the front end finishes it: the machine back, then the hook.
  void restore(const std::string &saved, std::string *out, std::string *err) {
    // A failed assertion returns from this helper alone. The calling test then goes on with both
    // texts as they were.
    ASSERT_EQ(boot_state_load_buffer(saved.data(), saved.size(), savestate_test::kBios, savestate_test::kEntry, &cpu), 1);
    // The two streams stay apart here because the restore tests expect success on stdout and a
    // rejection on stderr. dispatch() joins them instead, so there an empty result means silence
    // on both.
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    mod_runtime_on_savestate_loaded();
    *err = testing::internal::GetCapturedStderr();
    *out = testing::internal::GetCapturedStdout();
  }
  static std::string dispatch(u32 pc) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    mod_runtime_on_dispatch(pc);
    const std::string err = testing::internal::GetCapturedStderr();
    return testing::internal::GetCapturedStdout() + err;
  }
  // Two bytes replaced at kAt, and a sparse write at kAt + 4 that owns its
  // second byte only.
  std::vector<Write> plan() const {
    // The second write compares three bytes, at kAt + 4 to kAt + 6, but changes just offset 1 of
    // them, which is kAt + 5. The guard is therefore wider than the change.
    return {main_write(kAt, {stock_[0], stock_[1]}, {0xA0, 0xA1}),
            main_write(kAt + 4, {stock_[4], stock_[5], stock_[6]}, {}, {{1, {0xB5}}})};
  }
  Bytes patched() const {
    Bytes b = stock_;
    // Offsets 0 and 1 come from the first write of plan() and offset 5 from the sparse one. The
    // other five bytes stay stock.
    b[0] = 0xA0, b[1] = 0xA1, b[5] = 0xB5;
    return b;
  }

  Bytes stock_;
};

const std::string kApplied = "vantrelix: applied mod plan " + kFingerprint + "\n";
const std::string kReapplied = "vantrelix: reapplied mod plan " + kFingerprint + " after savestate restore\n";

TEST_F(MainWrites, EntryAppliesAMatchingPlanOnce) {
  runtime_with(plan(), 0x00010000u); // any segment of the entry address
  // A dispatch four bytes past the entry neither applies the plan nor uses up its one chance, as
  // the next dispatch of the exact address shows.
  EXPECT_EQ(dispatch(kEntryPc + 4), "");
  EXPECT_EQ(guest_bytes(kAt, 8), stock_);
  EXPECT_EQ(dispatch(kEntryPc), kApplied);
  EXPECT_EQ(guest_bytes(kAt, 8), patched());
  EXPECT_TRUE(dirty_ram_is_dirty(kAt & 0x1FFFFFu));

  // With stock bytes back in place the guard would match again, so the silence that follows comes
  // from the plan being spent, not from a mismatch.
  put_ram(kAt, stock_);
  EXPECT_EQ(dispatch(kEntryPc), "");
  EXPECT_EQ(guest_bytes(kAt, 8), stock_);
}

TEST_F(MainWrites, EntryRejectsAtTheFirstDifferingByte) {
  std::vector<Write> writes = plan();
  // Offset 2 of the write at kAt + 4 is 0x8002ABC6. The write does not change that byte, yet a
  // difference there still rejects the whole plan.
  writes[1].expected[2] ^= 0xFF;
  runtime_with(writes);
  EXPECT_EQ(dispatch(kEntryPc), "vantrelix: mod plan " + kFingerprint +
                                    " rejected at 0x8002ABC6 (expected-byte guard failed; booting unmodified)\n");
  EXPECT_EQ(guest_bytes(kAt, 8), stock_); // not even the first write
  EXPECT_TRUE(state().plan_rejected);
  EXPECT_EQ(dispatch(kEntryPc), "");
}

TEST_F(MainWrites, DiscOnlyPlanIsAppliedWithoutTouchingMemory) {
  // A disc write has no guest address to compare, so the entry reports the plan as applied while
  // RAM stays as it was.
  runtime_with({{ModPatchTarget::disc_user, 0x10, {1}, {2}, {}, "p", "f"}});
  const Bytes before = guest_bytes(0x80000000u, 0x1000);
  EXPECT_EQ(dispatch(kEntryPc), kApplied);
  EXPECT_EQ(guest_bytes(0x80000000u, 0x1000), before);
  EXPECT_EQ(guest_bytes(kAt, 8), stock_);
}

// The entry hook is in the dispatch only for a plan with writes for it.
TEST_F(MainWrites, DispatchesReachTheEntryHookOnlyForAPlanWithWrites) {
  runtime_with({});
  EXPECT_EQ(g_mod_runtime_dispatch, nullptr);
  EXPECT_EQ(dispatch(kEntryPc), "") << "nothing to apply, nothing said";
  runtime_with(plan());
  EXPECT_NE(g_mod_runtime_dispatch, nullptr);
  EXPECT_EQ(dispatch(kEntryPc), kApplied);
}

TEST_F(MainWrites, RestoreChecksStockOrPatchedBytes) {
  const std::string kRejected = "vantrelix: mod plan " + kFingerprint +
                                " rejected after savestate restore at 0x8002ABC0 (expected-byte guard failed)\n";
  // Three savestates are prepared by placing bytes by hand: patched, stock, and a third set that
  // is neither. No plan is committed yet, so nothing else alters them.
  put_ram(kAt, patched());
  const std::string with_plan = save();
  put_ram(kAt, stock_);
  const std::string without_mods = save();
  Bytes other = stock_;
  // Complementing makes the very first byte differ from stock, which is why the rejection text
  // names 0x8002ABC0 itself.
  other[0] = uint8_t(~stock_[0]), other[1] = uint8_t(~stock_[1]);
  put_ram(kAt, other);
  const std::string other_plan = save();

  const struct {
    const char *what;
    bool entry_first; // the entry was dispatched (from stock memory) before the restore
    const std::string *saved;
    std::string out, err;
    Bytes after;
  } cases[] = {
      {"saved with the plan, before the entry", false, &with_plan, kReapplied, "", patched()},
      {"saved without mods", false, &without_mods, kReapplied, "", patched()},
      {"saved with the plan, after the entry", true, &with_plan, kReapplied, "", patched()},
      {"another plan's bytes, after the entry", true, &other_plan, "", kRejected, other},
      {"another plan's bytes, before the entry", false, &other_plan, "", kRejected, other},
  };
  for (const auto &c : cases) {
    // RAM starts from stock so that the entry guard can match where the case dispatches first. The
    // restore then overwrites it with the saved bytes.
    put_ram(kAt, stock_);
    runtime_with(plan());
    if (c.entry_first) { ASSERT_EQ(dispatch(kEntryPc), kApplied) << c.what; }
    std::string out, err;
    restore(*c.saved, &out, &err);
    EXPECT_EQ(out, c.out) << c.what;
    EXPECT_EQ(err, c.err) << c.what;
    EXPECT_EQ(guest_bytes(kAt, 8), c.after) << c.what;
    // A rejected restore does not take back an earlier success: with the entry dispatched first
    // the flag stays true, otherwise it is true only if the restore was accepted.
    EXPECT_EQ(state().plan_applied, c.entry_first || c.err.empty()) << c.what;
  }
}

TEST_F(MainWrites, RestoreAfterAnEntryRejection) {
  Bytes other = stock_;
  // Only the second byte is altered, so the restore check passes offset 0 and reports 0x8002ABC1.
  other[1] ^= 0x5A;
  put_ram(kAt, other);
  const std::string saved = save();
  runtime_with(plan());
  ASSERT_NE(dispatch(kEntryPc).find("booting unmodified"), std::string::npos);
  std::string out, err;
  restore(saved, &out, &err);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err, "vantrelix: mod plan " + kFingerprint +
                     " rejected after savestate restore at 0x8002ABC1 (expected-byte guard failed)\n");
  EXPECT_EQ(guest_bytes(kAt, 8), other);
  EXPECT_TRUE(state().plan_rejected);

  // The stock machine restored later gets the plan after all.
  put_ram(kAt, stock_);
  // A rejection is not final: save() now captures stock bytes, and restoring them lets the same
  // plan through although it was refused twice before.
  restore(save(), &out, &err);
  EXPECT_EQ(out, kReapplied);
  EXPECT_EQ(guest_bytes(kAt, 8), patched());
}

TEST_F(MainWrites, RestoreWithoutAPlanDoesNothing) {
  runtime_with(plan());
  // The writes are still in the plan and would match the saved bytes. Clearing ok alone is enough
  // to make the restore hook do nothing.
  state().plan.ok = false;
  const std::string saved = save();
  std::string out, err;
  restore(saved, &out, &err);
  EXPECT_EQ(out + err, "");
  EXPECT_EQ(guest_bytes(kAt, 8), stock_);
}

} // namespace
