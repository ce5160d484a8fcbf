/*
 * Sends commands to the emulated drive through its ports and checks reply bytes, interrupt numbers
 * and the exact cycle at which second responses are latched. Expected cycle counts are absolute,
 * so cases that depend on drive state mount a disc again, which also resets the clock. Time passes
 * only in the fixture's run calls, so consecutive commands happen at the same cycle. Each reply
 * has to be acknowledged before the next command, or that command is queued instead of run. The
 * mixed-disc tests take their expected positions from a second, separately opened image handle.
 */
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_state.h"
#include "disc/image/iso.h"
#include "tests/disc/cdrom/cdrom_fixture.h"

namespace cdrom_test {
namespace {

using CdromCommands = CdromTest;

// Issues cmd, acknowledges its first response, and returns the cycles from
// the command to the latch of its second response (0 when none came).
u64 second_response_after(u8 cmd, std::initializer_list<u8> params = {}, u64 limit = 40000000) {
  CdromTest::command(cmd, params);
  // Writing a command does not move the clock, so this is still the cycle at which it was issued.
  const u64 issued = psx_cycle_count;
  EXPECT_EQ(CdromTest::irq_flag(), 3) << "first response of " << int(cmd);
  // run_until_irq returns at once while any interrupt is latched, so without this acknowledge it
  // would report the first response again.
  CdromTest::ack();
  const u64 at = CdromTest::run_until_irq(limit);
  // Zero is passed through as it is; subtracting from it would wrap to a huge unsigned value.
  return at ? at - issued : 0;
}

TEST_F(CdromCommands, SetlocDecodesBcdAndNeedsThreeParameters) {
  command(0x02, {0x00, 0x02, 0x00});
  EXPECT_EQ(response(), (Bytes{0x02}));
  EXPECT_EQ(cdrom_get_setloc_lba(), 0);
  ack();
  command(0x02, {0x01, 0x23});
  ack();
  EXPECT_EQ(cdrom_get_setloc_lba(), 0) << "two parameters leave the old target";
  command(0x02, {0x01, 0x23, 0x45});
  ack();
  // 01:23:45 is 83 seconds and 45 sectors: 83 * 75 + 45 = 6270, less the 150 sectors before LBA 0,
  // gives 6120.
  EXPECT_EQ(cdrom_get_setloc_lba(), (60 + 23) * 75 + 45 - 150);
}

TEST_F(CdromCommands, SeekTimeDependsOnTheDistanceFromTheDrivePosition) {
  struct Case {
    u8 sector; // target 00:03:sector, from 00:03:00
    u64 cycles;
  };
  // The sector byte is BCD, so the targets lie 16 and 17 sectors away, one on each side of the
  // step from a short to a long seek. The long time, 1806336, is four sector times of 451584
  // cycles.
  for (const Case c : {Case{0x16, 2048}, Case{0x17, 1806336}}) {
    SCOPED_TRACE(c.cycles);
    mount(write_data_disc(dir, "SLES_123.45"));
    command(0x02, {0x00, 0x03, 0x00});
    ack();
    command(0x02, {0x00, 0x03, c.sector});
    ack();
    EXPECT_EQ(second_response_after(0x15), c.cycles);
    EXPECT_EQ(irq_flag(), 2);
    EXPECT_EQ(response(), (Bytes{0x02})) << "seeking cleared";
    // second_response_after stops on the cycle of the latch, so the clock still reads that cycle
    // here. I_STAT follows exactly 5000 cycles later.
    const u64 latched = psx_cycle_count;
    run_until(latched + 4999);
    EXPECT_FALSE(i_stat_cd());
    run_until(latched + 5000);
    EXPECT_TRUE(i_stat_cd());
    ack();
    // No Setloc comes between the two seeks, so the second has no distance left to cover and takes
    // the short time even after the 17-sector case.
    EXPECT_EQ(second_response_after(0x16), 2048u) << "the far flag ends with the seek";
  }
}

TEST_F(CdromCommands, SeekShowsSeekingUntilItsSecondResponse) {
  command(0x15);
  EXPECT_EQ(response(), (Bytes{0x42}));
}

TEST_F(CdromCommands, InstantModeDelaysComeFromTheBudget) {
  struct Case {
    s32 budget;
    u64 cycles;
  };
  // 17640 * 32 is 564480 cycles, a sixtieth of a second at 33868800 Hz. Shared among 4096 the same
  // total would give only 137, yet 500 is expected, so the second case covers the lower limit.
  for (const Case c : {Case{32, 17640}, Case{4096, 500}}) {
    SCOPED_TRACE(c.budget);
    mount(write_data_disc(dir, "SLES_123.45"));
    // Set after mount, because the reset inside it puts the divisor back to 1.
    g_disc_speed_divisor = 0;
    g_instant_max_per_frame = c.budget;
    EXPECT_EQ(second_response_after(0x15), c.cycles);
    ack();
    EXPECT_EQ(second_response_after(0x08), c.cycles) << "Stop's motor delay";
    ack();
    // MotorOn gets a second response here only because Stop's second response has already turned
    // the motor off; with the motor running it is refused.
    EXPECT_EQ(second_response_after(0x07), c.cycles) << "MotorOn";
    ack();
  }
  // The budget is a global that outlives the test, so it is put back by hand. The divisor is left
  // at 0 on purpose, to show that mounting restores it.
  g_instant_max_per_frame = 32;
  mount(write_data_disc(dir, "SLES_123.45"));
  EXPECT_EQ(g_disc_speed_divisor, 1) << "reset restores the divisor";
}

TEST_F(CdromCommands, PauseTimeFollowsTheReadPositionAndSpeed) {
  struct Case {
    u8 mode;
    bool read;
    u64 cycles;
  };
  // Mode bit 0x80 halves the time of a pause during a read: 2249168 / 2 = 1124584. With no read
  // under way the answer takes a flat 5000 cycles.
  for (const Case c : {Case{0x00, true, 2249168}, Case{0x80, true, 1124584}, Case{0x00, false, 5000}}) {
    SCOPED_TRACE(c.cycles);
    mount(write_data_disc(dir, "SLES_123.45"));
    command(0x0E, {c.mode});
    ack();
    command(0x02, {0x00, 0x02, 0x00});
    ack();
    if (c.read) {
      command(0x06);
      EXPECT_EQ(response(), (Bytes{0x22})) << "reading";
      ack();
    }
    command(0x09);
    // The first response is read before the acknowledge, which is why this test does not go
    // through second_response_after.
    EXPECT_EQ(response(), (Bytes{0x02})) << "reading cleared at once";
    const u64 issued = psx_cycle_count;
    ack();
    EXPECT_EQ(run_until_irq(40000000) - issued, c.cycles);
    EXPECT_EQ(response(), (Bytes{0x02}));
  }
}

TEST_F(CdromCommands, MotorOnIsRefusedWhileTheMotorRuns) {
  command(0x07);
  EXPECT_EQ(irq_flag(), 5);
  // 0x03 is the motor bit 0x02 with the error bit 0x01 added; the second byte is the error code.
  EXPECT_EQ(response(), (Bytes{0x03, 0x20}));
  ack();

  EXPECT_EQ(second_response_after(0x08), 30000u);
  EXPECT_EQ(response(), (Bytes{0x00})) << "Stop's second response stops the motor";
  ack();
  EXPECT_EQ(second_response_after(0x07), 30000u);
  EXPECT_EQ(response(), (Bytes{0x02}));
}

TEST_F(CdromCommands, StopInitAndReadTocSecondResponses) {
  command(0x06);
  ack();
  command(0x08);
  EXPECT_EQ(response(), (Bytes{0x02})) << "reading cleared";
  ack();
  // Stop answers after 30000 cycles, well inside this limit. Its second response has to be latched
  // and acknowledged so that Init starts with the motor off.
  run_until_irq(100000);
  ack();

  command(0x0E, {0x80});
  ack();
  EXPECT_EQ(second_response_after(0x0A), 131072u);
  // The motor bit is set again although Stop had cleared it, so Init also spins the disc up.
  EXPECT_EQ(response(), (Bytes{0x02}));
  ack();
  command(0x0F);
  EXPECT_EQ(response()[1], 0x80) << "Init keeps the mode";
  ack();
  // This is the longest delay expected here and the reason the default limit is as high as
  // 40000000 cycles.
  EXPECT_EQ(second_response_after(0x1E), 30000000u);
}

TEST_F(CdromCommands, GetIdAnswersTheRegionsLicenceLetters) {
  struct Case {
    const char *serial;
    Bytes letters;
  };
  const Case cases[] = {
      {"SCUS_941.63", {'S', 'C', 'E', 'A'}},
      {"SLES_123.45", {'S', 'C', 'E', 'E'}},
      {"SLPS_000.01", {'S', 'C', 'E', 'I'}},
      {"PSX.EXE", {0, 0, 0, 0}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.serial);
    // write_data_disc uses one fixed file name, so a fresh directory gives each serial its own
    // image.
    psx_test::TempDir own;
    mount(write_data_disc(own, c.serial));
    EXPECT_EQ(second_response_after(0x1A), 33868u);
    EXPECT_EQ(irq_flag(), 2);
    // Four leading bytes and four letters make the eight-byte reply. A boot name without a known
    // region prefix leaves the letters zero.
    Bytes want = {0x02, 0x00, 0x20, 0x00};
    want.insert(want.end(), c.letters.begin(), c.letters.end());
    EXPECT_EQ(response(), want);
  }
}

TEST_F(CdromCommands, WithoutADiscCommandsThatNeedOneFail) {
  unmount();
  EXPECT_EQ(cdrom_read(0x1F801800u), 0x18u);
  struct Case {
    u8 cmd;
    u8 irq;
    Bytes reply;
  };
  // Status 0x10 stands alone where the command is accepted. Failures add the error bit, giving
  // 0x11, and the two seeks add 0x04 as well, giving 0x15.
  const Case cases[] = {
      {0x01, 3, {0x10}},       {0x03, 5, {0x11}},       {0x06, 5, {0x11}},
      {0x1B, 5, {0x11}},       {0x14, 5, {0x11, 0x80}}, {0x15, 5, {0x15}},
      {0x16, 5, {0x15}},       {0x13, 3, {0x10, 0x01, 0x01}},
  };
  for (const Case &c : cases) {
    command(c.cmd);
    EXPECT_EQ(irq_flag(), c.irq) << int(c.cmd);
    EXPECT_EQ(response(), c.reply) << int(c.cmd);
    ack();
  }
  // GetID differs from the commands above: it is accepted with INT3 and fails only in its second
  // response.
  EXPECT_EQ(second_response_after(0x1A), 33868u);
  EXPECT_EQ(irq_flag(), 5);
  EXPECT_EQ(response(), (Bytes{0x18, 0x80}));
}

TEST_F(CdromCommands, UnknownCommandsAreErrors) {
  for (u8 cmd : {0x00, 0x04, 0x05, 0x12, 0x17, 0x18, 0x1C, 0x1D, 0x1F, 0x50, 0xFF}) {
    command(cmd);
    EXPECT_EQ(irq_flag(), 5) << int(cmd);
    EXPECT_EQ(response(), (Bytes{0x03})) << int(cmd);
    ack();
  }
  CdromDebugSnapshot s;
  cdrom_debug_snapshot(&s);
  // A refused command must not leave a second response scheduled.
  EXPECT_EQ(s.pending_active, 0);
}

TEST_F(CdromCommands, ParametersAndMuteAreKept) {
  command(0x0E, {0x48});
  ack();
  command(0x0D, {0x01, 0x02});
  ack();
  command(0x0D, {0x07}); // one parameter: unchanged
  ack();
  command(0x0E); // none: unchanged
  ack();
  command(0x0F);
  // The reply is status, mode, a zero, then the two filter bytes. 0x48, 0x01 and 0x02 survive the
  // later commands that came with too few parameters.
  EXPECT_EQ(response(), (Bytes{0x02, 0x48, 0x00, 0x01, 0x02}));
  ack();
  command(0x0B);
  EXPECT_EQ(g_cdrom.cd_muted, 1);
  ack();
  command(0x0C);
  EXPECT_EQ(g_cdrom.cd_muted, 0);
  ack();
  command(0x19);
  EXPECT_EQ(response(), (Bytes{0x02})) << "Test without a sub-function";
  ack();
  command(0x19, {0x04});
  EXPECT_EQ(response(), (Bytes{0x02}));
}

TEST_F(CdromCommands, GetlocReportsThePositionInBcd) {
  command(0x10);
  EXPECT_EQ(response(), (Bytes{0x00, 0x00, 0x00, 0x02, 0, 0, 0, 0})) << "nothing read, no Setloc";
  ack();
  command(0x02, {0x00, 0x02, 0x10});
  ack();
  command(0x11);
  // 00:02:10 is LBA 10, so the position within track 1 is 00:00:10 and the absolute one 00:02:10.
  EXPECT_EQ(response(), (Bytes{0x01, 0x01, 0x00, 0x00, 0x10, 0x00, 0x02, 0x10}));
  ack();

  // The last sector read, with its raw header.
  g_cdrom.last_sector_lba = 4500 * 2 + 75 * 3 + 4 - 150;
  g_cdrom.last_sector_have_raw = 1;
  g_cdrom.last_sector_raw_mode = 2;
  g_cdrom.last_sector_xa_file = 1;
  g_cdrom.last_sector_xa_channel = 3;
  g_cdrom.last_sector_xa_submode = 0x64;
  g_cdrom.last_sector_xa_coding = 0x01;
  command(0x10);
  EXPECT_EQ(response(), (Bytes{0x02, 0x03, 0x04, 0x02, 0x01, 0x03, 0x64, 0x01}));
  ack();
  // LBA 9079 is 2 * 4500 + 1 * 75 + 4, so the time within the track is 02:01:04. The absolute time
  // adds two seconds: 02:03:04.
  command(0x11);
  EXPECT_EQ(response(), (Bytes{0x01, 0x01, 0x02, 0x01, 0x04, 0x02, 0x03, 0x04}));
}

// Mounts a disc with one data and two audio tracks. The image is opened a second time through iso,
// which the tests use only to look up expected positions; the drive has its own handle, and
// TearDown closes this one.
class CdromMixedDisc : public CdromTest {
 protected:
  u32 data_sectors = 300;
  u32 audio_sectors = 200;
  iso_disc *iso = nullptr;

  void SetUp() override {
    CdromTest::SetUp();
    const auto cue = write_mixed_disc(dir, data_sectors, audio_sectors);
    mount(cue);
    iso = iso_open(cue.string().c_str());
    ASSERT_NE(iso, nullptr);
    ASSERT_EQ(iso_track_count(iso), 3);
  }
  void TearDown() override { iso_close(iso); }

  // Turns an LBA into the BCD minute, second and sector of the disc address. LBA 80 becomes 230,
  // which is 3 * 75 + 5, so the result is 00, 03, 05.
  static Bytes msf(u32 lba) {
    u32 a = lba + 150;
    return {cdrom_bcd(a / 4500), cdrom_bcd(a % 4500 / 75), cdrom_bcd(a % 75)};
  }
};

TEST_F(CdromMixedDisc, TrackTable) {
  command(0x13);
  EXPECT_EQ(response(), (Bytes{0x02, 0x01, 0x03}));
  ack();
  struct Case {
    u8 param;
    u32 lba;
  };
  // Parameters 0x00 and 0xAA both ask for the end of the disc, which is the sector count.
  const Case cases[] = {{0x00, iso_sector_count(iso)},
                        {0xAA, iso_sector_count(iso)},
                        {0x01, iso_track_start_lba(iso, 1)},
                        {0x02, iso_track_start_lba(iso, 2)},
                        {0x03, iso_track_start_lba(iso, 3)}};
  for (const Case &c : cases) {
    command(0x14, {c.param});
    const Bytes m = msf(c.lba);
    // The reply carries minutes and seconds only, so the sector part of msf is left out.
    EXPECT_EQ(response(), (Bytes{0x02, m[0], m[1]})) << int(c.param);
    ack();
  }
}

TEST_F(CdromMixedDisc, PlayStartsAudioTracksOnly) {
  const u32 track2 = iso_track_start_lba(iso, 2);
  const u32 track3 = iso_track_start_lba(iso, 3);
  ASSERT_GT(track2, data_sectors - 1);

  command(0x03, {0x02});
  EXPECT_EQ(irq_flag(), 3);
  EXPECT_EQ(response(), (Bytes{0x82}));
  EXPECT_EQ(g_cdrom.cdda_playing, 1);
  EXPECT_EQ(g_cdrom.cdda_track, 2);
  EXPECT_EQ(g_cdrom.cdda_lba, (s32)track2);
  // One sector at single speed: 33868800 / 75 = 451584 cycles.
  EXPECT_EQ(g_cdrom.cdda_delay, 451584);
  ack();
  g_cdrom.cdda_lba = (s32)track2 + 80; // as the playback would have moved it
  command(0x11);
  const Bytes abs = msf(track2 + 80);
  // Playing reports the track, index 1, the time since the track's start and the absolute time.
  // Eighty sectors are one second and five sectors, hence 00, 01, 05.
  EXPECT_EQ(response(), (Bytes{0x02, 0x01, 0x00, 0x01, 0x05, abs[0], abs[1], abs[2]}));
  ack();

  command(0x03, {0x01});
  EXPECT_EQ(irq_flag(), 5) << "an explicit data track";
  // Track 2 keeps playing through the refusal, so the status is 0x82 with the error bit added.
  EXPECT_EQ(response(), (Bytes{0x83, 0x10}));
  ack();

  command(0x09);
  ack();
  run_until_irq(40000000);
  ack();
  EXPECT_EQ(g_cdrom.cdda_playing, 0);

  // From the Setloc target: inside track 3 it plays, inside the data track
  // nothing plays though the status says playing.
  const Bytes in3 = msf(track3 + 5);
  command(0x02, {in3[0], in3[1], in3[2]});
  ack();
  command(0x03);
  EXPECT_EQ(g_cdrom.cdda_track, 3);
  EXPECT_EQ(g_cdrom.cdda_lba, (s32)track3 + 5);
  ack();
  command(0x08);
  ack();
  // 00:02:20 is LBA 20, inside the data track of at least 300 sectors. No cycles have run since
  // Stop, so its second response is not yet due.
  command(0x02, {0x00, 0x02, 0x20});
  ack();
  command(0x03);
  EXPECT_EQ(response(), (Bytes{0x82}));
  EXPECT_EQ(g_cdrom.cdda_playing, 0);
  ack();
  command(0x15);
  EXPECT_EQ(response(), (Bytes{0x42})) << "a seek ends the playing bit";
}

} // namespace
} // namespace cdrom_test
