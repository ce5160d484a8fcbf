/*
 * Tests XA audio from the coded sound group to the frames pushed to the SPU. Most tests build one
 * sector from `groups`, decode it directly and look at the pushed frame count or the first frame;
 * the last two go through a real read and check which sectors raise INT1. Decoder history and
 * stream identity live in g_cdrom and the frames in the SPU queue, so a test that decodes more
 * than once resets what it must not inherit.
 */
#include "devices/spu/cd_audio.h"
#include "disc/cdrom/cdrom.h"
#include "disc/cdrom/cdrom_sector_path.h"
#include "disc/cdrom/cdrom_state.h"
#include "tests/disc/cdrom/cdrom_read_fixture.h"
#include "tests/support/disc_builder.h"

#include <array>

namespace cdrom_test {
namespace {

class CdromXa : public CdromTest {
 protected:
  Bytes groups = Bytes(psx_test::kXaGroupBytes, 0);
  Bytes sector = Bytes(psx_test::kRawSector, 0);

  void SetUp() override {
    CdromTest::SetUp();
    spu_cd_audio_reset();
  }
  // Builds the sector from `groups` and decodes it.
  int decode(u8 coding, u8 file = 1, u8 channel = 0) {
    // Header and decoder get the same LBA, 100.
    psx_test::make_xa_audio_sector(100, file, channel, coding, groups.data(), sector.data());
    return cdrom_xa_decode_sector(sector.data(), 100);
  }
  static u64 pushed() {
    spu_cd_audio_counters c;
    spu_cd_audio_get_counters(&c);
    return c.push_frames;
  }
  static std::array<s16, 2> first_frame() {
    s16 f[2];
    // Takes the oldest queued frame, which is the first of the latest decode only if the queue was
    // reset before it.
    spu_cd_audio_pop(f, 0);
    return {f[0], f[1]};
  }
};

TEST_F(CdromXa, FramesPushedPerCoding) {
  struct Case {
    u8 coding;
    int result;
    u64 frames;
  };
  // A sector has 18 groups of 8 units with 28 samples, 4,032 in all, or 2,016 stereo frames. Going
  // from 37,800 to 44,100 Hz multiplies by 7/6, so stereo gives 2,352 and mono 4,704. The 18,900
  // Hz rate doubles both.
  const Case cases[] = {
      {0x01, CDROM_XA_CONSUMED, 2352}, // stereo 37,800 Hz
      {0x05, CDROM_XA_CONSUMED, 4704}, // stereo 18,900 Hz
      {0x00, CDROM_XA_CONSUMED, 4704}, // mono 37,800 Hz
      {0x04, CDROM_XA_CONSUMED, 9408}, // mono 18,900 Hz
      {0x10, CDROM_XA_REJECTED, 0},    // 8-bit samples
      {0x08, CDROM_XA_REJECTED, 0},    // reserved rate
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.coding));
    spu_cd_audio_reset();
    cdrom_xa_reset();
    EXPECT_EQ(decode(c.coding), c.result);
    EXPECT_EQ(pushed(), c.frames);
    EXPECT_EQ(cdrom_xa_stream_active(), c.frames != 0);
  }
}

TEST_F(CdromXa, ShiftAndSignOfTheFirstSample) {
  struct Case {
    u8 param, nibble;
    s16 sample;
  };
  // The nibble is placed in the top four bits and shifted right with its sign: 0x7 becomes 28,672,
  // and >> 12 gives 7; 0x8 becomes -32,768, and >> 8 gives -128. Shifts above 12 count as 12,
  // since 13 would give 3 in the third case.
  const Case cases[] = {
      {0x00, 0x1, 4096}, {0x0C, 0x7, 7}, {0x0D, 0x7, 7}, {0x0F, 0xF, -1}, {0x08, 0x8, -128},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(int(c.param));
    spu_cd_audio_reset();
    cdrom_xa_reset();
    groups.assign(groups.size(), 0);
    groups[4] = c.param; // unit 0
    // The low nibble of the first data byte is the first sample of unit 0.
    groups[16] = c.nibble;
    decode(0x00);
    EXPECT_EQ(first_frame(), (std::array<s16, 2>{c.sample, c.sample})) << "mono plays on both sides";
  }
}

TEST_F(CdromXa, StereoTakesEvenUnitsLeftAndOddUnitsRight) {
  groups[16] = 0x21; // unit 0 low nibble 1, unit 1 high nibble 2; shift 12
  decode(0x01);
  EXPECT_EQ(first_frame(), (std::array<s16, 2>{4096, 8192}));
}

TEST_F(CdromXa, HistoryCarriesWithinAStreamAndRestartsForAnother) {
  groups[4] = 0x10; // unit 0: filter 1, shift 12, all nibbles 0
  // These fields must match the file, channel and coding of the sector decoded next. Otherwise it
  // would count as a new stream and the planted history would be cleared.
  g_cdrom.xa_stream_active = 1;
  g_cdrom.xa_stream_file = 1;
  g_cdrom.xa_stream_channel = 0;
  g_cdrom.xa_stream_coding = 0;
  g_cdrom.xa_hist_l[0] = 1000;
  g_cdrom.xa_hist_l[1] = 0;
  decode(0x00);
  EXPECT_EQ(first_frame()[0], 938) << "(1,000 x 60 + 32) >> 6";

  spu_cd_audio_reset();
  // Planted again so that the reset can be seen: if the history were kept, filter 1 would give 938
  // once more.
  g_cdrom.xa_hist_l[0] = 1000;
  decode(0x00, 1, 3); // another channel, filter off
  EXPECT_EQ(first_frame()[0], 0) << "a new stream starts from silence";
  EXPECT_EQ(g_cdrom.xa_stream_channel, 3);
}

TEST_F(CdromXa, FilterDropsOtherFilesAndChannels) {
  g_cdrom.mode_reg = CDROM_MODE_XA_FILTER | CDROM_MODE_XA_ADPCM;
  g_cdrom.filter_file = 1;
  g_cdrom.filter_channel = 2;
  // The file matches but channel 0 is not 2. Both have to match for the sector to be decoded.
  EXPECT_EQ(decode(0x01, 1, 0), CDROM_XA_DROPPED);
  EXPECT_EQ(pushed(), 0u);
  EXPECT_EQ(decode(0x01, 1, 2), CDROM_XA_CONSUMED);
  EXPECT_EQ(pushed(), 2352u);
}

TEST_F(CdromXa, VolumeMatrixMixesAndSaturates) {
  struct Case {
    std::array<u8, 4> vol; // LL, LR, RL, RR
    std::array<s16, 2> in, out;
  };
  // 0x80 is unity gain, so a sample is multiplied by volume / 128 and 0x40 halves it. In the
  // second case the right side gets 20,000 + 20,000 = 40,000 and saturates at 32,767. In the last
  // one both inputs go left at nearly double gain and stop at -32,768.
  const Case cases[] = {
      {{0x80, 0x00, 0x00, 0x80}, {20000, -20000}, {20000, -20000}},
      {{0x80, 0x80, 0x00, 0x80}, {20000, 20000}, {20000, 32767}}, // left also into right
      {{0x40, 0x00, 0x00, 0x40}, {-20000, 1000}, {-10000, 500}},
      {{0x00, 0x80, 0x80, 0x00}, {1, 2}, {2, 1}}, // swapped
      {{0xFF, 0x00, 0xFF, 0x00}, {-30000, -30000}, {-32768, 0}},
  };
  for (const Case &c : cases) {
    std::copy(c.vol.begin(), c.vol.end(), g_cdrom.cd_decode_vol);
    s16 f[2] = {c.in[0], c.in[1]};
    cdrom_apply_volume(f, 1);
    EXPECT_EQ((std::array<s16, 2>{f[0], f[1]}), c.out) << int(c.vol[0]) << "," << int(c.vol[1]);
  }
}

TEST_F(CdromXa, ReadWithXaModeDecodesInsteadOfDelivering) {
  Bytes image = raw_image(8);
  // Sectors 2 and 3 become audio, which leaves sector 4 as the first data sector after the start
  // of the read.
  for (u32 n = 2; n < 4; ++n)
    psx_test::make_xa_audio_sector(n, 1, 0, 0x01, groups.data(), &image[n * psx_test::kRawSector]);
  mount(write_image(dir, "xa.bin", image));
  spu_cd_audio_reset();
  start_read(2, CDROM_MODE_XA_ADPCM);
  const u64 first = run_until_irq(4000000);
  ASSERT_NE(first, 0u);
  CdromDebugSnapshot s;
  cdrom_debug_snapshot(&s);
  EXPECT_EQ(s.last_sector_lba, 4) << "two audio sectors gave no INT1";
  EXPECT_EQ(pushed(), 2u * 2352);
  EXPECT_TRUE(cdrom_xa_stream_active());
  EXPECT_FALSE(cdrom_load_in_progress()) << "streaming audio is no load";
  ack();
  command(0x0E, {0x00});
  EXPECT_FALSE(cdrom_xa_stream_active()) << "Setmode without bit 6 ends the stream";
}

TEST_F(CdromXa, MutedDriveTreatsAudioAsData) {
  Bytes image = raw_image(8);
  psx_test::make_xa_audio_sector(2, 1, 0, 0x01, groups.data(), &image[2 * psx_test::kRawSector]);
  mount(write_image(dir, "xa.bin", image));
  // Muted before the read begins, so sector 2 raises INT1 like data and no frames reach the SPU,
  // although XA mode is on.
  command(0x0B); // Mute
  ack();
  start_read(2, CDROM_MODE_XA_ADPCM);
  ASSERT_NE(run_until_irq(4000000), 0u);
  CdromDebugSnapshot s;
  cdrom_debug_snapshot(&s);
  EXPECT_EQ(s.last_sector_lba, 2);
  EXPECT_EQ(pushed(), 0u);
}

} // namespace
} // namespace cdrom_test
