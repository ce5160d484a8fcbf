// The music module's format check, loader, music start and sound stop in
// every run mode, on a module built in RAM; the SPU reset, voice reset,
// sample upload and tempo are stubs, the byte fill runs.
#include "translated/bios/shell_music/guest_bios_shell_music.h"
#include "tests/translated/bios/shell_music/music_fixture.h"

#include <cstring>
#include <string>

namespace music_test {
namespace {

// Builds a small module in guest RAM field by field, runs the format check, the loader, the music
// start's loader or the sound stop on it, and checks what they leave in the player's words and
// pass to the stubs. Player words and tables are filled with marks before a call, which tells a
// value the routine wrote from one that was already there. Rejected tags go through the same
// loader to show how far it gets before it gives up.
constexpr u32 kModule = 0x80100000u;

class ModuleLoaderTest : public MusicTest {
 protected:
  void SetUp() override {
    MusicTest::SetUp();
    for (u32 stubbed : {kSpuReset, kVoiceReset, kUpload, kTempo}) stub(stubbed, 0);
  }
  void tag(const char *t) {
    // The tag lies behind the 128 order bytes that start at 952, and the patterns follow it at
    // 1084.
    for (u32 i = 0; i < 4; ++i) put_byte(kModule + 1080 + i, (u8)t[i]);
  }
  // Sample n (1-31): length in bytes, finetune and volume.
  void sample(u32 n, u32 length, u8 finetune, u8 volume) {
    // The 31 headers of 30 bytes fill offsets 20 to 949, right up to the song length at 950. The
    // length is stored high byte first.
    const u32 h = kModule + 20 + 30 * (n - 1);
    put_byte(h + 22, (u8)(length >> 8));
    put_byte(h + 23, (u8)length);
    put_byte(h + 24, finetune);
    put_byte(h + 25, volume);
  }
  // Song of `length` positions; the orders, any beyond the length included.
  void song(u32 length, std::initializer_list<std::pair<u32, u8>> orders) {
    put_byte(kModule + 950, (u8)length);
    for (auto [at, pattern] : orders) put_byte(kModule + 952 + at, pattern);
  }
  void player_words(u32 v) {
    // Fills the words from the loop count up to and including the channel count, so the loop
    // relies on their addresses rising in that order.
    for (u32 a = shell_music_loop_count; a <= shell_music_channel_count; a += 4) put_word(a, v);
  }
};

TEST_F(ModuleLoaderTest, TheTagGivesTheChannelCount) {
  struct Case {
    const char *tag;
    u32 channels;
  };
  // Digits are not checked one by one, only the resulting number: ':' counts as 10, so "HM0:"
  // gives 10, while "HM:0" gives 100 and "HM/9" gives -1, both refused. More than 24 channels
  // gives 0. Letters with the top bit set do not match, and the split literal keeps the final 4
  // out of the hex escape.
  const Case cases[] = {{"HIT4", 4},  {"HM08", 8},  {"HM24", 24}, {"HIT9", 9},  {"HIT0", 0}, {"HIx4", 0},
                        {"HM0:", 10}, {"HM25", 0},  {"HM:0", 0},  {"HM/9", 0},  {"HITz", 0}, {"MIT4", 0},
                        {"H\xC9T4", 0}, {"HX08", 0}, {"\xC8IT4", 0}, {"HI\xD4" "4", 0}};
  for (const Case &c : cases) {
    tag(c.tag);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kFormatCheck, {kModule}), c.channels) << c.tag << " " << psx_test::run_mode_name(mode);
    });
  }
}

TEST_F(ModuleLoaderTest, LoadingBuildsTheSampleTableAndThePlayerState) {
  tag("HIT4");
  sample(1, 36, 3, 40);
  sample(2, 0, 1, 64);
  sample(3, 0x100, 15, 7);
  sample(31, 0x30, 2, 9);
  song(2, {{0, 1}, {1, 0}, {100, 5}});
  player_words(0xABu);
  // Set after the fill, so these two words hold marks of their own for the check that the loader
  // leaves them alone.
  put_word(shell_music_jump_position, 0x11u);
  put_word(shell_music_break_row, 0x22u);
  for (u32 i = 0; i < 384; ++i) put_byte(shell_music_channels + i, 0xEE);
  put_half(shell_music_deadline, 0x4321u);
  // The pattern count is the highest order in the table plus one, even past the song's length:
  // order 100 names pattern 5, so there are 6. A pattern takes 64 rows of 4 bytes per channel, 256
  // bytes a channel, which makes 6144 bytes here.
  const u32 patterns = 6 * 4 * 256; // P = 6 from the order beyond the song
  struct Case {
    u32 source, upload_from; // 0: no upload
  };
  // A source of 0 means the samples follow the patterns, all ones means nothing is uploaded, and
  // another value is itself the address to upload from.
  const Case cases[] = {{0, kModule + 1084 + patterns}, {0xFFFFFFFFu, 0}, {0x80120000u, 0x80120000u}};
  for (const Case &c : cases) {
    each_mode([&](RunMode mode) {
      const std::string what = std::to_string(c.source) + " " + psx_test::run_mode_name(mode);
      EXPECT_EQ(call(kLoad, {kModule, c.source}), 132u + patterns) << what;
      // Starts in 16-byte units from 0x1010: a length-0 sample shares the next
      // start, and starts after a length not a multiple of 16 round down.
      const u32 starts[] = {0x101, 0x103, 0x103, 0x113};
      for (u32 n = 0; n < 4; ++n) EXPECT_EQ(half(shell_music_samples + 4 * n), starts[n]) << n << " " << what;
      // Samples 4 to 30 have length 0, so the last sample starts where sample 4 does.
      EXPECT_EQ(half(shell_music_samples + 4 * 30), 0x113u);
      EXPECT_EQ(byte(shell_music_samples + 2), 3u);
      EXPECT_EQ(byte(shell_music_samples + 3), 40u);
      EXPECT_EQ(byte(shell_music_samples + 4 + 3), 64u);
      EXPECT_EQ(byte(shell_music_samples + 120 + 2), 2u);
      const auto &uploads = stub_calls(kUpload);
      ASSERT_EQ(uploads.size(), c.upload_from ? 1u : 0u) << what;
      if (c.upload_from) {
        EXPECT_EQ(uploads[0].gpr[4], c.upload_from) << what;
        // One upload covers all samples, with the plain sum of their lengths: 36 + 256 + 48 = 340
        // bytes, not rounded up to 16.
        EXPECT_EQ(uploads[0].gpr[5], 36u + 0x100u + 0x30u) << what;
      }
      EXPECT_EQ(word(shell_music_channel_count), 4u);
      EXPECT_EQ(word(shell_music_length), 2u);
      EXPECT_EQ(word(shell_music_orders), kModule + 952);
      EXPECT_EQ(word(shell_music_position), 0u);
      EXPECT_EQ(word(shell_music_pattern), 1u);
      EXPECT_EQ(word(shell_music_row), 0u);
      EXPECT_EQ(word(shell_music_speed), 6u);
      // The tick count equals the speed, so the very next sequencer tick starts row 0 instead of
      // waiting out a row.
      EXPECT_EQ(word(shell_music_tick), 6u);
      // The first order names pattern 1, so the row pointer skips pattern 0, which takes 4 * 256
      // bytes.
      EXPECT_EQ(word(shell_music_row_ptr), kModule + 1084 + 4 * 256) << what;
      for (u32 a : {shell_music_break_pending, shell_music_jump_pending, shell_music_loop_row, shell_music_loop_count})
        EXPECT_EQ(word(a), 0u) << std::hex << a;
      EXPECT_EQ(byte(shell_music_pattern_delay), 0u);
      EXPECT_EQ(word(shell_music_jump_position), 0x11u);
      EXPECT_EQ(word(shell_music_break_row), 0x22u);
      for (u32 i = 0; i < 384; ++i) ASSERT_EQ(byte(shell_music_channels + i), 0u) << i;
      // Guards the low end of the clear: the 384 bytes of channel records go to 0, but the
      // deadline keeps its value.
      EXPECT_EQ(half(shell_music_deadline), 0x4321u) << "before the records";
      ASSERT_EQ(stub_calls(kVoiceReset).size(), 24u);
      for (u32 v = 0; v < 24; ++v) EXPECT_EQ(stub_calls(kVoiceReset)[v].gpr[4], v);
      ASSERT_EQ(stub_calls(kTempo).size(), 1u);
      EXPECT_EQ(stub_calls(kTempo)[0].gpr[4], 125u);
      // The SPU reset is a stub, so this single write to the control register comes from the
      // loader itself.
      EXPECT_EQ(ScriptedPorts::accesses('w', kSpuControl), (std::vector<PortIo>{wr(kSpuControl, 0xC000u)}));
    });
  }
}

TEST_F(ModuleLoaderTest, ARejectedTagLeavesAllButTheChannelCount) {
  // "HIT0" is well formed but names no channels, and a count of 0 is treated like an unknown tag.
  for (const char *t : {"M.K.", "HM25", "HIT0"}) {
    tag(t);
    player_words(0x5Au);
    put_word(shell_music_samples, 0x12345678u);
    each_mode([&](RunMode mode) {
      EXPECT_EQ(call(kLoad, {kModule, 0}), 0u) << t << " " << psx_test::run_mode_name(mode);
      EXPECT_EQ(word(shell_music_channel_count), 0u);
      EXPECT_EQ(word(shell_music_row), 0x5Au);
      EXPECT_EQ(word(shell_music_tick), 0x5Au);
      EXPECT_EQ(word(shell_music_samples), 0x12345678u);
      // The SPU is reset even for a refused module, so sound already playing is lost although the
      // rest of the player state stays.
      EXPECT_EQ(stub_calls(kSpuReset).size(), 1u);
      EXPECT_TRUE(stub_calls(kUpload).empty());
      EXPECT_TRUE(stub_calls(kVoiceReset).empty());
      EXPECT_TRUE(ScriptedPorts::log().empty());
    });
  }
}

TEST_F(ModuleLoaderTest, MusicStartTakesTheSamplesFromBehindThePatterns) {
  tag("HM02");
  sample(1, 64, 0, 64);
  song(1, {{0, 0}});
  each_mode([&](RunMode mode) {
    EXPECT_EQ(call(kLoadOwn, {kModule, 0x80120000u}), 132u + 2 * 256) << psx_test::run_mode_name(mode);
    ASSERT_EQ(stub_calls(kUpload).size(), 1u);
    // The address passed as the second argument is ignored: one pattern of two channels takes 512
    // bytes, and the upload starts right behind it.
    EXPECT_EQ(stub_calls(kUpload)[0].gpr[4], kModule + 1084 + 2 * 256);
    EXPECT_EQ(stub_calls(kUpload)[0].gpr[5], 64u);
  });
}

TEST_F(ModuleLoaderTest, SoundStopResetsTheSpuAndTheVoicesAndLeavesThePlayer) {
  player_words(0x33u);
  each_mode([&](RunMode mode) {
    record_stores();
    call(kSoundStop);
    EXPECT_EQ(stub_calls(kSpuReset).size(), 1u) << psx_test::run_mode_name(mode);
    ASSERT_EQ(stub_calls(kVoiceReset).size(), 24u);
    for (u32 v = 0; v < 24; ++v) EXPECT_EQ(stub_calls(kVoiceReset)[v].gpr[4], v);
    // The unsigned subtraction makes one comparison cover both ends: a store below the loop count
    // wraps to a huge value and passes, and only the 0x1400 bytes from there on are forbidden.
    for (const psx_test::Access &a : stores())
      EXPECT_FALSE((a.address & 0x1FFFFFFFu) - (shell_music_loop_count & 0x1FFFFFFFu) < 0x1400u) << std::hex << a.address;
  });
}

} // namespace
} // namespace music_test
