// The CD music controller in every run mode: each handler's answer to a
// completed, failed or pending command, the hold, the double advance, the
// re-seeks of the status polls and the end of the music; and the volume
// setter it shares with the requests.
#include "tests/translated/game/cd_music/cd_music_fixture.h"

namespace {

using psx_test::RunMode;

// Sector 2000 is 00:28:50 on the disc, since 2000 + 150 = 28 * 75 + 50. The volume 0x50 is
// positive as a signed half, so sign extension cannot show with it and has a test of its own.
constexpr u32 kMusic = 3, kStartSector = 2000, kMusicVolume = 0x50;

// Puts one track into guest memory, spanning sectors 2000 to 2600. A test then sets the state
// word, runs a pass and compares the state left behind with the commands and volumes recorded on
// the way.
class MusicControllerTest : public psx_test::CdMusicHarness {
 protected:
  void SetUp() override {
    CdMusicHarness::SetUp();
    put_word(guest_music_number, kMusic);
    put_word(guest_music_file, guest_music_files + FILEREC_BYTES * kMusic);
    put_bcd(guest_music_files + FILEREC_BYTES * kMusic, kStartSector);
    put_word(guest_music_start_sector, kStartSector);
    put_word(guest_music_end_sector, kStartSector + 600);
    put_half(guest_music_volume, kMusicVolume);
    // Entries are two bytes apart. The 0x07 comes back as the second parameter of the 0x0D command
    // that handler 0 issues.
    cpu.write_byte(guest_music_channels + 2 * kMusic, 0x07);
  }
  static u32 state_of(u32 handler) { return kFirstState + handler; }
};

TEST_F(MusicControllerTest, EachHandlerAnswersThePoll) {
  using Cmds = std::vector<Issued>;
  using Vols = std::vector<Volume>;
  const std::vector<u8> pos = bcd(kStartSector);
  const u32 kSame = 0xABCDu; // the state left as it was
  const struct {
    u32 handler;
    // The poll answers are 2 for completed, 5 for failed and 0 for pending. Handlers 0, 9, 13 and
    // 15 make no poll, so the 2 in their rows goes unread.
    std::vector<u32> polls;
    u8 hold, start_kind;
    u32 state;
    Cmds cmds;
    Vols vols;
    size_t poll_count; // polls made
  } cases[] = {
      {0, {2}, 0, 0, 31, {{0x0D, {1, 7, 0}}}, {}, 0},
      {1, {2}, 0, 0, 32, {{0x0E, {0xC8, 0, 0}}}, {}, 1},
      {1, {5}, 0, 0, 30, {}, {}, 1},
      {1, {0}, 0, 0, kSame, {}, {}, 1},
      {2, {2}, 0, 1, 40, {{0x02, pos}}, {{0, kMusicVolume, kMusicVolume}}, 1},
      {2, {2}, 0, 0, 1, {{0x02, pos}}, {{0, kMusicVolume, kMusicVolume}}, 1},
      {2, {5}, 0, 0, 32, {}, {}, 1},
      {2, {0}, 0, 0, kSame, {}, {}, 1},
      {3, {2}, 0, 1, 1, {{0x02, pos}}, {{0, kMusicVolume, kMusicVolume}}, 1},
      {3, {5}, 0, 0, 35, {}, {}, 1},
      {3, {0}, 0, 0, kSame, {}, {}, 1},
      {4, {2}, 0, 0, kSame, {{0x09, {}}}, {}, 1},
      {4, {5}, 0, 0, 32, {}, {}, 1},
      {5, {2}, 0, 0, 2, {{0x1B, {}}}, {}, 1},
      {5, {2}, 1, 0, kSame, {}, {}, 1},
      {5, {5}, 0, 0, 35, {}, {}, 1},
      {5, {0}, 0, 0, kSame, {}, {}, 1},
      // The read and its advance, then the status poll's: two states on.
      {6, {2}, 0, 0, state_of(6) + 2, {{0x1B, {}}, {0x01, {}}}, {}, 1},
      {6, {2}, 1, 0, state_of(6) + 1, {{0x01, {}}}, {}, 1},
      {6, {0}, 0, 0, state_of(6) + 1, {{0x1B, {}}}, {}, 1},
      {6, {5}, 0, 0, 35, {{0x1B, {}}}, {}, 1},
      {7, {2}, 0, 0, state_of(7) + 1, {{0x01, {}}}, {}, 1},
      {7, {5}, 0, 0, 35, {}, {}, 1},
      {7, {0}, 0, 0, kSame, {}, {}, 1},
      {8, {2}, 0, 0, state_of(8) + 1, {}, {}, 1}, // response byte 0 = 0x22: reading
      {8, {5}, 0, 0, 35, {}, {}, 1},
      {8, {0}, 0, 0, kSame, {}, {}, 1},
      {9, {2}, 0, 0, state_of(9) + 1, {{0x10, {}}}, {}, 0},
      {11, {2}, 0, 0, state_of(11) + 1, {{0x09, {}}}, {{0, 0, 0}}, 1},
      {11, {5}, 0, 0, kSame, {}, {}, 1},
      {11, {0}, 0, 0, kSame, {}, {}, 1},
      {12, {2}, 0, 0, 99, {}, {}, 1},
      {12, {5}, 0, 0, kSame, {}, {}, 1},
      {13, {2}, 0, 0, state_of(13) + 1, {{0x09, {}}}, {}, 0},
      {14, {2}, 0, 0, 99, {}, {}, 1},
      {14, {5}, 0, 0, 20, {}, {}, 1},
      {14, {0}, 0, 0, 99, {}, {}, 1},
      {15, {2}, 0, 0, kSame, {}, {}, 0},
  };
  for (const auto &c : cases) {
    polls = c.polls;
    cpu.write_byte(guest_music_hold, c.hold);
    put_word(guest_music_start_kind, c.start_kind);
    // A mark: handlers that leave the count alone still show 77, while handlers 2 and 3 clear it
    // once their poll completes, so the status polls after a new seek count from 0.
    put_word(guest_music_poll_count, 77);
    in_all_modes([&](RunMode mode) {
      restart();
      // Set again for each mode, because a pass that advances overwrites it.
      put_word(guest_music_state, state_of(c.handler));
      call(kPass);
      SCOPED_TRACE(::testing::Message() << run_mode_name(mode) << " handler " << c.handler << " poll " << c.polls[0]);
      EXPECT_EQ(word(guest_music_state), c.state == kSame ? state_of(c.handler) : c.state);
      EXPECT_EQ(issued, c.cmds);
      EXPECT_EQ(volumes, c.vols);
      ASSERT_EQ(poll_buffers.size(), c.poll_count);
      // Only the two pause handlers poll without the buffer.
      for (const u32 b : poll_buffers) EXPECT_EQ(b == 0, c.handler == 11 || c.handler == 12);
      EXPECT_EQ(word(guest_music_poll_count), (c.handler == 2 || c.handler == 3) && c.polls[0] == 2 ? 0u : 77u);
      // The mode byte kept in memory must match the parameter sent with command 0x0E.
      if (c.handler == 1 && c.polls[0] == 2) { EXPECT_EQ(cpu.read_byte(guest_music_mode), 0xC8u); }
      // Handler 11 sends a volume of 0 and also clears the stored one, which is what the
      // set-location handlers would send next.
      if (c.handler == 11 && c.polls[0] == 2) { EXPECT_EQ(half(guest_music_volume), 0u); }
    });
  }
}

TEST_F(MusicControllerTest, StatesOutsideTheTableDoNothing) {
  // 100 and 101 lie just past 99, the highest state the handlers set. The other two are negative
  // as signed words, so an upper bound checked with a signed compare alone would let them index in
  // front of the table.
  for (const u32 state : {0xFFFFFFFFu, 100u, 101u, 0x80000000u}) {
    put_word(guest_music_state, state);
    in_all_modes([&](RunMode mode) {
      restart();
      // Recording the stores also catches a write that puts back the value already there, which
      // the compare of the state word would miss.
      record_stores();
      call(kPass);
      EXPECT_TRUE(poll_buffers.empty()) << run_mode_name(mode);
      EXPECT_TRUE(issued.empty());
      EXPECT_EQ(word(guest_music_state), state);
      // Only the frame: none of the game's words.
      for (const auto &s : stores()) EXPECT_FALSE(s.address - guest_game_gp < 0x1000u) << std::hex << s.address;
    });
  }
}

// With bit 0x20 of the status byte clear, handler 8 steps back one state to ask again and adds one
// to the poll count. When the new count less 59 is a multiple of 60 it issues a seek instead and
// goes to state 50.
TEST_F(MusicControllerTest, StatusPollsSeekFourSectorsBackAtTheFiftyNinthAndHundredNineteenth) {
  response[0] = 0x02; // not reading
  polls = {2};
  in_all_modes([&](RunMode mode) {
    restart();
    // A re-seek rewrites the start in the file record itself, so without this the next mode would
    // begin at sector 1992 instead of 2000.
    put_bcd(guest_music_files + FILEREC_BYTES * kMusic, kStartSector);
    put_word(guest_music_poll_count, 0);
    std::vector<u32> reseeks;
    for (u32 n = 1; n <= 120; ++n) {
      // Each pass leaves state 50 or the state before handler 8, so handler 8 has to be selected
      // again for every poll.
      put_word(guest_music_state, state_of(8));
      call(kPass);
      const u32 st = word(guest_music_state);
      if (st == 50) {
        reseeks.push_back(n);
        // Position and offset are taken from the record before it moves back: 2000 and 0 at the
        // first re-seek, 1996 and -4 at the second.
        EXPECT_EQ(word(guest_music_position), kStartSector - 4 * (reseeks.size() - 1));
        EXPECT_EQ(word(guest_music_offset), (u32)(-4 * (s32)(reseeks.size() - 1)));
      } else {
        ASSERT_EQ(st, state_of(8) - 1) << n;
      }
      // A re-seek does not clear the count, which is why the second one comes 60 polls after the
      // first.
      EXPECT_EQ(word(guest_music_poll_count), n);
    }
    SCOPED_TRACE(run_mode_name(mode));
    EXPECT_EQ(reseeks, (std::vector<u32>{59, 119}));
    EXPECT_EQ(issued, (std::vector<Issued>{{0x02, bcd(kStartSector - 4)}, {0x02, bcd(kStartSector - 8)}}));
    EXPECT_EQ(bytes(guest_music_files + FILEREC_BYTES * kMusic, 3), bcd(kStartSector - 8));
  });
}

// A count that wrapped past 2^31, or one preset below 0: c - 59 is no
// multiple of 60 there, so the pass steps back without a re-seek.
TEST_F(MusicControllerTest, ANegativePollCountStepsBack) {
  response[0] = 0x02; // not reading
  polls = {2};
  // The first count becomes 0x80000000. The second is -60 and becomes -59, whose signed remainder
  // by 60 is -59 and must not pass for 59.
  for (const u32 count : {0x7FFFFFFFu, 0xFFFFFFC4u}) {
    put_word(guest_music_poll_count, count);
    in_all_modes([&](RunMode mode) {
      restart();
      put_word(guest_music_state, state_of(8));
      call(kPass);
      EXPECT_EQ(word(guest_music_state), state_of(8) - 1) << run_mode_name(mode) << " " << count;
      EXPECT_EQ(word(guest_music_poll_count), count + 1);
      EXPECT_TRUE(issued.empty());
    });
  }
}

// The music volume is a signed half-word: both set-location handlers pass
// it sign-extended.
TEST_F(MusicControllerTest, ANegativeMusicVolumePassesSignExtended) {
  // This is -16: sign-extended it is 0xFFFFFFF0, where a zero-extending load would send
  // 0x0000FFF0.
  put_half(guest_music_volume, 0xFFF0);
  polls = {2};
  for (const u32 handler : {2u, 3u}) {
    in_all_modes([&](RunMode mode) {
      restart();
      put_word(guest_music_state, state_of(handler));
      call(kPass);
      EXPECT_EQ(volumes, (std::vector<Volume>{{0, 0xFFFFFFF0u, 0xFFFFFFF0u}})) << run_mode_name(mode) << " " << handler;
    });
  }
}

// Handler 10 decodes the first three response bytes as the position. Before the end it returns to
// state 4. From the end sector on, repeat 1 gives state 35, repeat 0 takes 16 off both input
// volumes and goes to state 6, and repeat 2 goes to state 6 without a fade. A left side that
// reaches exactly 0 mutes both sides: 16 and 100 send 0 and 0, while 17 and 5 send 1 and -11.
TEST_F(MusicControllerTest, TheEndRepeatsFadesOrStops) {
  const struct {
    u32 position;
    u8 repeat;
    u16 left, right;
    u32 state;
    std::vector<Volume> vols;
  } cases[] = {
      {kStartSector + 599, 0, 100, 100, 4, {}},
      {kStartSector + 600, 1, 100, 100, 35, {}},
      {kStartSector + 600, 0, 16, 100, 6, {{0, 0, 0}}},
      {kStartSector + 700, 0, 17, 5, 6, {{0, 1, 0xFFFFFFF5u}}},
      {kStartSector + 600, 0, 127, 120, 6, {{0, 111, 104}}},
      {kStartSector + 600, 2, 100, 100, 6, {}},
      // Halves of 0x8010 and more less 16 stay at 0x8000 or more: negative.
      {kStartSector + 600, 0, 0x8020, 0x8030, 6, {{0, 0xFFFF8010u, 0xFFFF8020u}}},
  };
  polls = {2};
  for (const auto &c : cases) {
    const auto b = bcd(c.position);
    for (u32 i = 0; i < 3; ++i) response[i] = b[i];
    cpu.write_byte(guest_music_repeat, c.repeat);
    input_left = c.left, input_right = c.right;
    in_all_modes([&](RunMode mode) {
      restart();
      put_word(guest_music_state, state_of(10));
      call(kPass);
      SCOPED_TRACE(run_mode_name(mode));
      EXPECT_EQ(word(guest_music_state), c.state) << c.position;
      EXPECT_EQ(volumes, c.vols);
      // Position and offset are stored whichever way the pass ends, so they are checked for every
      // row.
      EXPECT_EQ(word(guest_music_position), c.position);
      EXPECT_EQ(word(guest_music_offset), c.position - kStartSector);
    });
  }
  polls = {5};
  in_all_modes([&](RunMode) {
    restart();
    put_word(guest_music_state, state_of(10));
    call(kPass);
    EXPECT_EQ(word(guest_music_state), 35u);
  });
  // The end moved past the position while the fade's calls ran: back to
  // state 4 after the fade.
  polls = {2};
  const auto b = bcd(kStartSector + 600);
  for (u32 i = 0; i < 3; ++i) response[i] = b[i];
  cpu.write_byte(guest_music_repeat, 0);
  // Replaces the volume getter: it writes the left half at a1 and the right half two bytes on,
  // then moves the end to 2601. A controller that kept the end it had read before the call would
  // go to state 6.
  stub(kGetInputVolume, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &at) {
    c.write_half(at.gpr[5], 100);
    c.write_half(at.gpr[5] + 2, 90);
    c.write_word(guest_music_end_sector, kStartSector + 601);
  });
  in_all_modes([&](RunMode mode) {
    restart();
    // The stub moves the end in every mode, so it has to go back to 2600 first or the fade would
    // not begin.
    put_word(guest_music_end_sector, kStartSector + 600);
    put_word(guest_music_state, state_of(10));
    call(kPass);
    EXPECT_EQ(word(guest_music_state), 4u) << run_mode_name(mode);
    EXPECT_EQ(volumes, (std::vector<Volume>{{0, 84, 74}}));
  });
}

// The setter stores the low 16 bits and sends them sign-extended to both sides: 0x10005 becomes 5,
// and 0xFFFF is kept as it is but sent as -1.
TEST_F(MusicControllerTest, VolumeSetterKeepsTheLowHalf) {
  const struct {
    u32 a0, kept, sent;
  } cases[] = {{200, 200, 200}, {0x10005, 5, 5}, {0xFFFF, 0xFFFF, 0xFFFFFFFFu}};
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      restart();
      call(kVolume, {c.a0});
      EXPECT_EQ(half(guest_music_volume), c.kept) << run_mode_name(mode);
      EXPECT_EQ(volumes, (std::vector<Volume>{{0, c.sent, c.sent}}));
    });
  }
}

} // namespace
