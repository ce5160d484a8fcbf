/*
 * Saves the drive state in the middle of a read or seek, loads it at another guest time and checks
 * that the drive carries on from the same point. The tests bring the drive to a known delay, take
 * the section with save(), mount the disc again with another clock and load. Rejected sections
 * must leave the state untouched, which is shown by saving again and comparing bytes. The last
 * tests cover the temporary cap on delays after a load.
 */
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "core/irq/irq.h"
#include "core/irq/irq_regs.h"
#include "core/cpu/le.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_state.h"
#include "tests/disc/cdrom/cdrom_read_fixture.h"

namespace cdrom_test {
namespace {

class CdromSavestate : public CdromTest {
 protected:
  std::filesystem::path image;
  void SetUp() override {
    CdromTest::SetUp();
    image = write_image(dir, "state.bin", raw_image(64));
    mount(image);
  }
  static Bytes save() {
    Bytes b(cdrom_snapshot_bytes());
    cdrom_snapshot_write(b.data());
    return b;
  }
  // A fresh drive with the same disc, at another point of guest time.
  void remount(u64 cycle) {
    mount(image);
    // The clock is moved after the mount and before the load, so the loaded delays are counted
    // from this value.
    psx_cycle_count = cycle;
  }
  // A read running, its first INT1 latched `before` cycles ahead of its presentation.
  static void latched_int1(u64 before) {
    start_read(0);
    const u64 latched = run_until_irq(2000000);
    ASSERT_NE(latched, 0u);
    // INT1 is presented 5,000 cycles after its latch. With `before` = 3,000 the clock stops at
    // latch + 2,000, leaving 3,000 cycles to go.
    run_until(latched + 5000 - before);
  }
};

TEST_F(CdromSavestate, SectionIs4931Bytes) { EXPECT_EQ(cdrom_snapshot_bytes(), 4931u); }

TEST_F(CdromSavestate, WrongLengthIsRefusedUnchanged) {
  latched_int1(3000);
  const Bytes before = save();
  // One byte longer than a section, so both wrong lengths stay inside the buffer and the length
  // alone is the reason for refusal.
  Bytes other(4932, 0);
  EXPECT_EQ(cdrom_snapshot_read(other.data(), 4930), 0);
  EXPECT_EQ(cdrom_snapshot_read(other.data(), 4932), 0);
  EXPECT_EQ(cdrom_snapshot_read(nullptr, 4931), 0);
  EXPECT_EQ(save(), before);
}

TEST_F(CdromSavestate, FieldsOutOfRangeAreRefusedUnchanged) {
  latched_int1(3000);
  const Bytes good = save();
  struct Case {
    const char *field;
    u32 offset;
    s32 value;
  };
  // Offsets are byte positions in the section and need not be aligned, hence psx_le_put32. Several
  // values lie one step outside the valid range: 60 seconds, track 100, a last sector of 2,341
  // bytes.
  const Case cases[] = {
      {"param_count", 37, -1},     {"response_count", 61, 40},   {"response_read", 57, 17},
      {"sector_read_pos", 2405, -4}, {"sector_size", 2413, 5000}, {"last_sector_size", 4761, 2341},
      {"read_sec", 4811, 60},      {"cdda_track", 4832, 100},    {"budget", 4887, 0},
      {"divisor", 4879, -1},       {"queued count", 4921, 17},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.field);
    Bytes bad = good;
    psx_le_put32(&bad[c.offset], (u32)c.value);
    EXPECT_EQ(cdrom_snapshot_read(bad.data(), (u32)bad.size()), 0);
    EXPECT_EQ(save(), good);
  }
  // The unpatched section still loads, so each refusal above came from its patched field.
  EXPECT_EQ(cdrom_snapshot_read(good.data(), (u32)good.size()), 1);
}

TEST_F(CdromSavestate, DeadlinesAreRebasedOnTheNewClock) {
  latched_int1(3000);
  cdrom_set_speed(2);
  const Bytes state = save();
  remount(123456789);
  g_i_stat = 0;
  ASSERT_EQ(cdrom_snapshot_read(state.data(), (u32)state.size()), 1);
  EXPECT_EQ(g_disc_speed_divisor, 2);
  // Equal bytes at a different clock show that the section holds remaining delays and not absolute
  // cycle numbers.
  EXPECT_EQ(save(), state) << "a restored drive saves the same bytes";
  run_until(123456789 + 2999);
  EXPECT_FALSE(i_stat_cd());
  run_until(123456789 + 3000);
  EXPECT_TRUE(i_stat_cd()) << "presented 3,000 cycles after the load";
  ack();
  EXPECT_EQ(read_data_fifo(), user_data(0)) << "the sector came along";
  cdrom_set_speed(1);
}

TEST_F(CdromSavestate, IdenticalMachinesGiveIdenticalSections) {
  latched_int1(1000);
  const Bytes a = save();
  // The second run has its own starting clock, so an absolute time in the section would make the
  // two saves differ.
  remount(0);
  latched_int1(1000);
  EXPECT_EQ(save(), a);
  // Bytes 4781-4784 stand for the vertical-blank count and are always 0.
  EXPECT_EQ(psx_le_get32(&a[4781]), 0u);
  EXPECT_EQ(psx_le_get32(&a[4757]), 0u) << "last_sector_lba";
  EXPECT_EQ(psx_le_get32(&a[17]), 1000u) << "presentation delay";
}

TEST_F(CdromSavestate, BoostCapsEveryDelayAfterALoad) {
  // Stops right at the latch with the full 5,000 cycles left, which is above the cap of 4,096.
  latched_int1(5000);
  const Bytes state = save();
  remount(5000000);
  ASSERT_EQ(cdrom_snapshot_read(state.data(), (u32)state.size()), 1);
  cdrom_accelerate_after_savestate();
  EXPECT_EQ(cdrom_savestate_boost_vblanks_remaining(), 180);
  EXPECT_TRUE(cdrom_savestate_cd_wait_active());
  g_i_stat = 0;
  run_until(5000000 + 4095);
  EXPECT_FALSE(i_stat_cd());
  run_until(5000000 + 4096);
  EXPECT_TRUE(i_stat_cd()) << "presentation capped at 4,096 cycles";
  ack();
  const u64 next = run_until_irq(500000);
  EXPECT_LE(next - 5000000, 4096u) << "the next sector within 4,096 cycles";
  ack();
  // The cap shortened the delays pending at the load. The sector after them is scheduled afresh
  // and takes the full 451,584 cycles.
  EXPECT_EQ(run_until_irq(500000) - next, 451584u) << "then the normal period";
  for (int i = 0; i < 180; ++i) cdrom_savestate_boost_vblank();
  EXPECT_EQ(cdrom_savestate_boost_vblanks_remaining(), 0);
  EXPECT_FALSE(cdrom_savestate_cd_wait_active());
}

TEST_F(CdromSavestate, ProbeLogsTheClampOfAFarSeek) {
  setloc(1000);
  command(0x15); // far: 1,806,336 cycles
  ack();
  const u64 issued = psx_cycle_count;
  // Of the 1,806,336 cycles of the seek 6,000 pass before the save, which leaves the 1,800,336
  // named in the log line.
  run_until(issued + 6000);
  const Bytes state = save();
  remount(100);
  ASSERT_EQ(cdrom_snapshot_read(state.data(), (u32)state.size()), 1);
  psx_test::ScopedEnv probe("PSX_POST_LOAD_PROBE", "1");
  testing::internal::CaptureStderr();
  cdrom_accelerate_after_savestate();
  const std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("vantrelix: cdrom: savestate clamped pending cmd=0x15 delay 1800336 -> 4096\n"), std::string::npos) << err;
  EXPECT_NE(err.find("vantrelix: cdrom: savestate boost armed for 180 vblanks (delay cap 4096)\n"), std::string::npos);
  // The clamped seek ends 4,096 cycles after the clock of 100 set by remount, and completes with
  // INT2.
  EXPECT_EQ(run_until_irq(10000), 100u + 4096);
  EXPECT_EQ(irq_flag(), 2);
}

} // namespace
} // namespace cdrom_test
