/*
 * Plays CD audio through drive commands and checks its pace, position reports, end of play and
 * muting. Tests set the mode first, then start a track and step guest time in sectors of 451,584
 * cycles, which is 1/75 of a second. Command responses are acknowledged before playback is
 * stepped, because a pending interrupt holds back the reports. Results are read from the drive's
 * state, its response bytes and the CD audio queue.
 */
#include "core/cpu/cpu.h"
#include "core/cpu/cycles.h"
#include "devices/spu/cd_audio.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_state.h"
#include "disc/image/iso.h"
#include "tests/disc/cdrom/cdrom_read_fixture.h"

namespace cdrom_test {
namespace {

class CdromCdda : public CdromTest {
 protected:
  // Track 2's file holds a 150-sector pregap, then 90 played sectors.
  static constexpr u32 kAudioSectors = 240;
  void SetUp() override {
    CdromTest::SetUp();
    mount(write_mixed_disc(dir, 75, kAudioSectors));
  }
  static void play(u8 track) {
    // Track numbers are sent in BCD; 2 and 3 look the same in both forms, but a track above 9
    // would need converting.
    command(0x03, {track});
    ASSERT_EQ(irq_flag(), 3);
    EXPECT_EQ(response(), (Bytes{0x82}));
    ack();
  }
  static void set_mode(u8 mode) {
    command(0x0E, {mode});
    ack();
  }
};

TEST_F(CdromCdda, PlaysOneSectorPerSingleSpeedSectorTime) {
  set_mode(0x80); // double speed does not apply to CD audio
  // The drive's speed factor must not hurry audio either; it is put back to 1 at the end so that
  // it does not carry over.
  cdrom_set_speed(4);
  spu_cd_audio_reset();
  play(0x02);
  // One cycle short of a full sector: a sector counts only once its whole time has passed.
  run_steps(451584 - 1);
  EXPECT_EQ(g_cdrom.cdda_sectors_played, 0u);
  run_steps(1);
  EXPECT_EQ(g_cdrom.cdda_sectors_played, 1u);
  run_steps(451584 * 3);
  EXPECT_EQ(g_cdrom.cdda_sectors_played, 4u);
  spu_cd_audio_counters c;
  spu_cd_audio_get_counters(&c);
  // A sector of 2,352 bytes holds 588 stereo frames of 4 bytes, so four sectors push 2,352 frames.
  EXPECT_EQ(c.push_frames, 4u * 588);
  cdrom_set_speed(1);
}

TEST_F(CdromCdda, ReportModeAlternatesAbsoluteAndRelativePositions) {
  const s32 start = (s32)iso_track_start_lba(g_cdrom.iso_handle, 2);
  // The expected frame digits below hold for absolute and relative positions alike only if the
  // track starts at frame 0 of a second.
  ASSERT_EQ((start + 150) % 75, 0) << "the fixture puts track 2 on a whole second";
  set_mode(0x04);
  play(0x02);
  std::vector<Bytes> reports;
  while (reports.size() < 8) {
    ASSERT_NE(run_steps_until_irq(20 * 451584), 0u);
    ASSERT_EQ(irq_flag(), 1);
    reports.push_back(response());
    ack();
  }
  // Seconds are packed as BCD, so 12 would become 0x12.
  const u8 abs_min = 0, abs_sec = (u8)(((start + 150) / 75 / 10) << 4 | (start + 150) / 75 % 10);
  for (size_t t = 0; t < reports.size(); ++t) {
    SCOPED_TRACE(t);
    const Bytes &r = reports[t];
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0], 0x82);
    EXPECT_EQ(r[1], 0x02) << "track";
    EXPECT_EQ(r[2], 0x01) << "index";
    // Reports come every ten sectors, so report 3 is sector 30 and its frame byte is 0x30. The
    // last one is sector 70, still inside the first second.
    const u8 tens = (u8)(t << 4);
    if (t % 2 == 0)
      EXPECT_EQ(Bytes(r.begin() + 3, r.begin() + 6), (Bytes{abs_min, abs_sec, tens}))
          << "absolute at sector " << t * 10;
    else
      EXPECT_EQ(Bytes(r.begin() + 3, r.begin() + 6), (Bytes{0x00, 0x80, tens})) << "relative at sector " << t * 10;
  }
  // The left samples of the track's first sector run from -20,207 up to -19,033.
  EXPECT_EQ(reports[0][6] | reports[0][7] << 8, 20207);
}

TEST_F(CdromCdda, ReportIsSkippedWhileAnInterruptIsUnacknowledged) {
  set_mode(0x04);
  play(0x02);
  ASSERT_NE(run_steps_until_irq(2 * 451584), 0u);
  // Thirty more sectors would bring further reports; had one replaced the waiting response, its
  // frame byte would no longer be 0.
  run_steps(30 * 451584); // never acknowledged
  const Bytes r = response();
  ASSERT_EQ(r.size(), 8u);
  EXPECT_EQ(r[5], 0x00) << "still the report of sector 0";
}

TEST_F(CdromCdda, EndOfPlay) {
  struct Case {
    u8 mode, track;
    bool int4;      // playback ends with INT4
    u8 getloc_track; // else GetlocP's track afterwards
  };
  const Case cases[] = {
      {0x00, 0x03, true, 0}, // the last track runs to the end of the image
      {0x02, 0x02, true, 0}, // auto-pause at the end of track 2
      {0x00, 0x02, false, 0x03}, // runs on into track 3
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " track " << int(c.track));
    mount(write_mixed_disc(dir, 75, kAudioSectors));
    set_mode(c.mode);
    play(c.track);
    // 242 sector times, well over the 90 played sectors of track 2, so a play that does not pause
    // there has moved on to track 3.
    const u64 limit = (kAudioSectors + 2) * 451584ull;
    if (c.int4) {
      ASSERT_NE(run_steps_until_irq(limit), 0u);
      EXPECT_EQ(irq_flag(), 4);
      EXPECT_EQ(response(), (Bytes{0x02})) << "playing bit cleared";
      EXPECT_EQ(g_cdrom.cdda_playing, 0);
    } else {
      run_steps(limit);
      ASSERT_EQ(irq_flag(), 0);
      EXPECT_EQ(g_cdrom.cdda_playing, 1);
      command(0x11);
      const Bytes loc = response();
      ASSERT_EQ(loc.size(), 8u);
      EXPECT_EQ(loc[0], c.getloc_track);
    }
  }
}

TEST_F(CdromCdda, MuteSilencesButKeepsPlaying) {
  command(0x0B);
  ack();
  spu_cd_audio_reset();
  play(0x02);
  run_steps(451584);
  // Preset to non-zero, so the zeros must come from the pop.
  s16 f[2] = {1, 1};
  spu_cd_audio_pop(f, 0);
  EXPECT_EQ(f[0], 0);
  EXPECT_EQ(f[1], 0);
  EXPECT_EQ(g_cdrom.cdda_sectors_played, 1u);
}

} // namespace
} // namespace cdrom_test
