// The locked voice update in every run mode: a held lock returns 1 without
// the update; any other value runs it once under the lock and frees it.
#include "translated/game/sound_voices/guest_game_sound_voices.h"
#include "tests/support/guest_harness.h"

namespace {

using psx_test::RunMode;

// kLocked runs from its listing, while kUpdate is a stub that stands for the update.
constexpr u32 kLocked = 0x80101CFCu, kUpdate = 0x80102A9Cu;

class SoundLockedUpdateTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("locked_update.s"), kLocked);
    // The stub samples the lock while the update runs, the one moment when it must read 1. Its
    // answer 0x77 differs from the 1 that reports a held lock.
    stub(kUpdate, 0x77u, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &) {
      lock_seen_ = c.read_word(guest_sound_lock);
    });
  }
  u32 lock_seen_ = 0;
};

TEST_F(SoundLockedUpdateTest, HeldLockReturnsOneWithoutTheUpdate) {
  in_all_modes([&](RunMode mode) {
    put_word(guest_sound_lock, 1);
    const size_t before = stub_calls(kUpdate).size();
    EXPECT_EQ(call(kLocked), 1u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(stub_calls(kUpdate).size(), before) << psx_test::run_mode_name(mode);
    // The refused call leaves the lock at 1, since it belongs to the holder.
    EXPECT_EQ(word(guest_sound_lock), 1u) << psx_test::run_mode_name(mode);
  });
}

// Held means exactly 1. A lock of 2 or 0xFFFFFFFF counts as free and ends as 0, not as its former
// value.
TEST_F(SoundLockedUpdateTest, AnyOtherValueRunsTheUpdateOnceUnderTheLock) {
  for (u32 lock : {0u, 2u, 0xFFFFFFFFu}) {
    in_all_modes([&](RunMode mode) {
      put_word(guest_sound_lock, lock);
      // Clearing this keeps a value seen in an earlier run from passing the check.
      lock_seen_ = 0;
      const size_t before = stub_calls(kUpdate).size();
      EXPECT_EQ(call(kLocked), 0x77u) << lock << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(stub_calls(kUpdate).size(), before + 1) << lock << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(lock_seen_, 1u) << lock << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(guest_sound_lock), 0u) << lock << " " << psx_test::run_mode_name(mode);
    });
  }
}

} // namespace
