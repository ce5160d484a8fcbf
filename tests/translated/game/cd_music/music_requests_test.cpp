// The music requests and the music file set-up in every run mode: a stop,
// a change of music with its stop command and set-up, the same music again,
// a start for -1 with the records in front of the tables, the repeat flags
// and the resume; the 24 file searches with their derived entries.
#include "tests/translated/game/cd_music/cd_music_fixture.h"

namespace {

using psx_test::RunMode;

// Gives each music file its own start and length, so that an expected sector also proves which
// table entry was read. Requests are then called directly, and the state, the saved words and the
// recorded commands and volumes show what they changed.
class MusicRequestsTest : public psx_test::CdMusicHarness {
 protected:
  void SetUp() override {
    CdMusicHarness::SetUp();
    // Music 4, for example, starts at 3400 and has length 404, so it ends at 3804.
    for (u32 n = 0; n < MUSIC_FILES; ++n) {
      put_bcd(guest_music_files + FILEREC_BYTES * n, 3000 + 100 * n);
      put_half(guest_music_lengths + 2 * n, (u16)(400 + n));
    }
    // In front of both tables: the record and length a start for -1 reads.
    put_bcd(guest_music_files - FILEREC_BYTES, 0); // sector -150 + 150 = 0: 00:02:00
    // A length with its top bit set shows that lengths are unsigned: the end must be 0xFFF0, not
    // 0xFFFFFFF0.
    put_half(guest_music_lengths - 2, 0xFFF0);
  }
  // Words a request may leave alone, set to marks first.
  void mark_words() {
    // The marks differ from each other and from the values the requests write, so a changed word
    // or one copied from a neighbour stands out.
    put_word(guest_music_prepared, 0x11);
    put_word(guest_music_repeat_word, 0x22);
    cpu.write_byte(guest_music_repeat, 0x33);
    cpu.write_byte(guest_music_hold, 0x44);
    put_word(guest_music_start_kind, 0x55);
    put_word(guest_music_previous, 0x66);
    put_word(guest_music_state, 0x77);
    put_half(guest_music_volume, 0x10);
  }
};

TEST_F(MusicRequestsTest, StopWithNoMusicOnlyMutes) {
  // -1 stands for no music. The request then sets state 20 and sends volume 0, but issues no stop
  // command and leaves the previous music as it was.
  put_word(guest_music_number, 0xFFFFFFFFu);
  mark_words();
  in_all_modes([&](RunMode mode) {
    restart();
    call(kStop);
    SCOPED_TRACE(run_mode_name(mode));
    EXPECT_EQ(word(guest_music_state), 20u);
    EXPECT_EQ(volumes, (std::vector<Volume>{{0, 0, 0}}));
    EXPECT_TRUE(issued.empty());
    EXPECT_EQ(word(guest_music_prepared), 0x11u);
    EXPECT_EQ(word(guest_music_repeat_word), 0x22u);
    EXPECT_EQ(cpu.read_byte(guest_music_repeat), 0x33u);
    EXPECT_EQ(word(guest_music_previous), 0x66u);
  });
}

// The selection word names the new track when a1 is 0. A change saves the old number, issues the
// stop command 0x08, sets the volume to 127 and prepares the track for state 30. Selection 23 is
// the last file: it starts at 3000 + 2300 = 5300 and ends at 5300 + 423 = 5723.
TEST_F(MusicRequestsTest, NewMusicStopsTheDriveAndSetsUpTheTrack) {
  const struct {
    u32 service, repeat, selection;
    u32 start, kind;
  } cases[] = {{kStartKind1, 1, 4, 3400, 1}, {kStartKind0, 0, 23, 5300, 0}, {kStartKind1, 7, 0, 3000, 1},
               {kStartKind0, 7, 0, 3000, 0}};
  for (const auto &c : cases) {
    // No row selects 9, so each one is a change of music. Every mode has to start from this number
    // again, or it would find its own selection playing and issue nothing.
    put_word(guest_music_number, 9);
    put_word(guest_music_selection, c.selection);
    mark_words();
    in_all_modes([&](RunMode mode) {
      restart();
      const u32 v0 = call(c.service, {c.repeat, 0});
      SCOPED_TRACE(run_mode_name(mode));
      if (c.service == kStartKind1) { EXPECT_EQ(v0, 1u); }
      EXPECT_EQ(issued, (std::vector<Issued>{{0x08, {}}}));
      EXPECT_EQ(volumes, (std::vector<Volume>{{0, 127, 127}}));
      EXPECT_EQ(half(guest_music_volume), 127u);
      EXPECT_EQ(word(guest_music_previous), 9u);
      EXPECT_EQ(word(guest_music_number), c.selection);
      EXPECT_EQ(word(guest_music_state), 30u);
      EXPECT_EQ(word(guest_music_prepared), 1u);
      EXPECT_EQ(cpu.read_byte(guest_music_hold), 0u);
      EXPECT_EQ(word(guest_music_file), guest_music_files + FILEREC_BYTES * c.selection);
      EXPECT_EQ(word(guest_music_start_sector), c.start);
      EXPECT_EQ(word(guest_music_end_sector), c.start + 400 + c.selection);
      EXPECT_EQ(word(guest_music_position), 0u);
      EXPECT_EQ(word(guest_music_offset), 0u);
      // Any non-zero request is stored as 1, in the word and in the byte: the rows that pass 7
      // expect 1.
      EXPECT_EQ(word(guest_music_repeat_word), c.repeat ? 1u : 0u);
      EXPECT_EQ(cpu.read_byte(guest_music_repeat), c.repeat ? 1u : 0u);
      EXPECT_EQ(word(guest_music_start_kind), c.kind);
    });
  }
}

TEST_F(MusicRequestsTest, SameMusicAgainChangesOnlyTheRepeatAndTheKind) {
  put_word(guest_music_number, 4);
  put_word(guest_music_selection, 4);
  for (const u32 service : {kStartKind0, kStartKind1}) {
    mark_words();
    // Replaces the mark with the 1 a finished set-up leaves, so the track counts as prepared and
    // state 0x77 must survive.
    put_word(guest_music_prepared, 1);
    in_all_modes([&](RunMode mode) {
      restart();
      call(service, {0, 0});
      SCOPED_TRACE(run_mode_name(mode));
      EXPECT_TRUE(issued.empty());
      EXPECT_TRUE(volumes.empty());
      EXPECT_EQ(word(guest_music_state), 0x77u);
      EXPECT_EQ(word(guest_music_previous), 0x66u);
      EXPECT_EQ(cpu.read_byte(guest_music_hold), 0x44u);
      EXPECT_EQ(word(guest_music_repeat_word), 0u);
      EXPECT_EQ(cpu.read_byte(guest_music_repeat), 0u);
      EXPECT_EQ(word(guest_music_start_kind), service == kStartKind1 ? 1u : 0u);
    });
  }
}

TEST_F(MusicRequestsTest, StartForMinusOneReadsInFrontOfTheTables) {
  // After a change the set-up runs for -1: the record 24 bytes before the
  // files (sector 0) and the length 2 bytes before the lengths; a1 = -1 and
  // a selection of -1 both take that way.
  for (const u32 service : {kStartKind0, kStartKind1}) {
    // The first round forces -1 through a1 over a valid selection of 5. The second leaves a1 at 0
    // and takes the -1 from the selection word.
    for (const u32 selection : {5u, 0xFFFFFFFFu}) {
      put_word(guest_music_number, 6);
      put_word(guest_music_selection, selection);
      mark_words();
      in_all_modes([&](RunMode mode) {
        restart();
        call(service, {1, selection == 5 ? 0xFFFFFFFFu : 0});
        SCOPED_TRACE(run_mode_name(mode));
        // Unlike a change to a real track, this one issues no stop command and sends volume 0
        // instead of 127, yet the set-up still runs and leaves state 30.
        EXPECT_TRUE(issued.empty());
        EXPECT_EQ(volumes, (std::vector<Volume>{{0, 0, 0}}));
        EXPECT_EQ(word(guest_music_number), 0xFFFFFFFFu);
        EXPECT_EQ(word(guest_music_file), guest_music_files - FILEREC_BYTES);
        EXPECT_EQ(word(guest_music_start_sector), 0u);
        EXPECT_EQ(word(guest_music_end_sector), 0xFFF0u);
        EXPECT_EQ(word(guest_music_state), 30u);
        EXPECT_EQ(cpu.read_byte(guest_music_repeat), 1u);
      });
    }
  }
}

TEST_F(MusicRequestsTest, EndSectorWrapsAndRepeatFlagsFollowTheLastCall) {
  // Start 00:00:00 is sector -150; a length of 0xFFFF ends it 0xFFFF - 150.
  for (u32 i = 0; i < 3; ++i) cpu.write_byte(guest_music_files + FILEREC_BYTES * 2 + i, 0);
  // Lengths are halves, so offset 4 belongs to music 2. The end is 65535 - 150 = 65385, reached by
  // wrapping past zero from 0xFFFFFF6A.
  put_half(guest_music_lengths + 4, 0xFFFF);
  put_word(guest_music_number, 2);
  // The set-up works only while this word is 0 and sets it when done, which is what makes the
  // second call below do nothing.
  put_word(guest_music_prepared, 0);
  in_all_modes([&](RunMode mode) {
    call(kTrackSetup);
    SCOPED_TRACE(run_mode_name(mode));
    EXPECT_EQ(word(guest_music_start_sector), 0xFFFFFF6Au);
    EXPECT_EQ(word(guest_music_end_sector), 0xFFFFu - 150u);
    // Prepared: a second set-up changes nothing.
    put_word(guest_music_state, 3);
    call(kTrackSetup);
    EXPECT_EQ(word(guest_music_state), 3u);
    // The flags are switched in both orders, on then off and off then on, so neither result can be
    // left over from an earlier call.
    call(kRepeatOn);
    call(kRepeatOff);
    EXPECT_EQ(word(guest_music_repeat_word), 0u);
    EXPECT_EQ(cpu.read_byte(guest_music_repeat), 0u);
    call(kRepeatOff);
    EXPECT_EQ(call(kRepeatOn), 1u);
    EXPECT_EQ(word(guest_music_repeat_word), 1u);
    EXPECT_EQ(cpu.read_byte(guest_music_repeat), 1u);
    // Any non-zero mark would do here; it shows that the call really clears the hold.
    cpu.write_byte(guest_music_hold, 9);
    call(kHoldOff);
    EXPECT_EQ(cpu.read_byte(guest_music_hold), 0u);
    EXPECT_EQ(call(kResume), 1u);
    EXPECT_EQ(word(guest_music_state), 1u);
  });
}

// For each file found, the set-up stores its sector, its disc location and an end mark of sector +
// size / 2048 - 500. A missing file keeps its old entries and does not stop the searches after it.
TEST_F(MusicRequestsTest, FileSetUpFillsTheTablesOfTheFilesFound) {
  // Name word i points at its own address; file 5 is missing.
  const u32 sizes[3] = {1228800, 2049, 2047};
  for (u32 i = 0; i < MUSIC_FILES; ++i) {
    put_word(guest_music_file_names + 4 * i, 0x80120000u + 0x20 * i);
    if (i != 5) disc_files[0x80120000u + 0x20 * i] = {1000 + 10 * i, i < 3 ? sizes[i] : 2048 * (i + 1)};
  }
  // A location is three bytes in a four-byte entry; the mark shows that the fourth is left alone.
  for (u32 i = 0; i < MUSIC_FILES; ++i) cpu.write_byte(guest_music_locations + 4 * i + 3, 0xEE);
  // Offset 20 is entry 5 in each of the three word tables, the one whose file is missing.
  put_word(guest_music_sectors + 20, 0x5A5A5A5Au);
  put_word(guest_music_end_marks + 20, 0x6B6B6B6Bu);
  put_word(guest_music_locations + 20, 0x7C7C7C7Cu);
  put_word(guest_music_number, 3);
  in_all_modes([&](RunMode mode) {
    restart();
    call(kFileSetup);
    SCOPED_TRACE(run_mode_name(mode));
    EXPECT_EQ(stub_calls(kDriveReset).size(), 1u);
    // All 24 names are searched in order, the missing one included. The check has to stop the test
    // on a wrong count, because the loop below indexes the list.
    ASSERT_EQ(searches.size(), MUSIC_FILES);
    for (u32 i = 0; i < MUSIC_FILES; ++i) EXPECT_EQ(searches[i], 0x80120000u + 0x20 * i);
    EXPECT_EQ(word(guest_music_sectors), 1000u);
    EXPECT_EQ(word(guest_music_end_marks), 1100u);
    // Sector 1000 is 00:15:25, since 1000 + 150 = 15 * 75 + 25.
    EXPECT_EQ(bytes(guest_music_locations, 4), (std::vector<u8>{0x00, 0x15, 0x25, 0xEE}));
    EXPECT_EQ(word(guest_music_end_marks + 4), 1010u + 1 - 500);
    EXPECT_EQ(word(guest_music_end_marks + 8), (u32)(1020 - 500));
    EXPECT_EQ(word(guest_music_sectors + 20), 0x5A5A5A5Au);
    EXPECT_EQ(word(guest_music_end_marks + 20), 0x6B6B6B6Bu);
    EXPECT_EQ(word(guest_music_locations + 20), 0x7C7C7C7Cu);
    EXPECT_EQ(word(guest_music_sectors + 4 * 23), 1230u);
    EXPECT_EQ(word(guest_music_end_marks + 4 * 23), 1230u + 24 - 500);
    EXPECT_EQ(bytes(guest_music_locations + 4 * 23, 3), bcd(1230));
    // The set-up also resets the music number from 3 to -1, so no music counts as playing
    // afterwards.
    EXPECT_EQ(word(guest_music_number), 0xFFFFFFFFu);
  });
}

} // namespace
