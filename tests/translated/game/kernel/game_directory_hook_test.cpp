// The directory-search front end and its first-file hook over a synthetic
// kernel device table, with the string comparison and the first-entry
// call as fakes, in every run mode.
#include "translated/game/kernel/guest_game_kernel.h"
#include "tests/support/guest_harness.h"

#include <string>

namespace {

using psx_test::RunMode;

// The front end copies the device name out of a path into a shared guest buffer, looks for the
// first table record with that name, saves the record's first-file routine in one guest word, puts
// the hook in its place and makes the B0 42h call. The hook works from the same buffer and word:
// it finds the record again, puts the routine back and chains to it. B0 42h is a fake that never
// reaches the hook, so the hook's own tests write the state the front end would have left.
constexpr u32 kFront = 0x80128F3Cu, kHook = 0x801290D8u, kStrcmp = 0x8012826Cu;
constexpr u32 kTable = 0x00006000u, kNames = 0x00006400u, kPath = 0x00006800u, kEntry = 0x00006900u;
constexpr u32 kDesc = 0x00006A00u, kRoutine = 0x80120000u;
// Records: an empty slot, "cd", "bu" and a second "bu".
constexpr u32 kRecords = 4;
u32 device(u32 i) { return kTable + DEVICE_RECORD_BYTES * i; }

class DirectoryHookTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("game_kernel.s"), 0x80128C0Cu);
    put_word(guest_device_table_pointer, kTable);
    put_word(guest_device_table_size, DEVICE_RECORD_BYTES * kRecords + 40); // a part record is no record
    const char *names[] = {nullptr, "cd", "bu", "bu"};
    for (u32 i = 0; i < kRecords; ++i) {
      // The two "bu" strings lie at different addresses, kNames + 32 and kNames + 48, so a match
      // has to come from the text and not from the pointer.
      const u32 name = names[i] ? kNames + 16 * i : 0;
      if (names[i]) put_text(name, names[i]);
      put_word(device(i) + DEVICE_RECORD_NAME, name);
      // Each record has a routine word of its own, 0x8000F200 for record 2, so the saved word
      // tells which record was hooked.
      put_word(device(i) + DEVICE_RECORD_FIRST_FILE, 0x8000F000u + 0x100u * i);
    }
    stub(kStrcmp, 0, psx_test::kCallerSaved, [this](CPUState &m, const psx_test::StubCall &c) {
      m.gpr[2] = text(c.gpr[4]) == text(c.gpr[5]) ? 0u : 1u;
    });
    kernel_call(0xB0, 0x42, 0x42u);
    stub(kRoutine, 0x77u);
  }
  void put_text(u32 at, const std::string &s) {
    // The loop goes one step past the text to write the terminator, which cuts off whatever a
    // longer string left there.
    for (size_t i = 0; i <= s.size(); ++i) cpu.write_byte(at + (u32)i, i < s.size() ? (u8)s[i] : 0);
  }
  std::string text(u32 at) {
    std::string s;
    for (u8 b; (b = (u8)cpu.read_byte(at)) != 0 && s.size() < 64; ++at) s += (char)b;
    return s;
  }
};

// The front end's second walk compares the same names with the same buffer
// as its first, which found a record: it never runs off the table's end.
TEST_F(DirectoryHookTest, TheFrontEndHooksOnlyTheFirstRecordWithThePathsDeviceName) {
  put_text(kPath, "bu00:*");
  in_all_modes([&](RunMode mode) {
    EXPECT_EQ(call(kFront, {kPath, kEntry}), 0x42u) << psx_test::run_mode_name(mode);
    EXPECT_EQ(text(guest_device_name_buffer), "bu");
    EXPECT_EQ(word(guest_saved_first_file_routine), 0x8000F200u);
    EXPECT_EQ(word(device(2) + DEVICE_RECORD_FIRST_FILE), kHook);
    EXPECT_EQ(word(device(3) + DEVICE_RECORD_FIRST_FILE), 0x8000F300u) << "only the first";
    const auto &k = kernel_calls(0xB0, 0x42).back().gpr;
    EXPECT_EQ(k[4], kPath);
    EXPECT_EQ(k[5], kEntry);
    for (const auto &c : stub_calls(kStrcmp)) EXPECT_NE(c.gpr[4], 0u) << "the empty slot is never compared";
  });
}

TEST_F(DirectoryHookTest, TheNameEndsAtADigitAColonOrAHighByteAndIsCutAt39Bytes) {
  struct Case {
    std::string path, name;
    // 0x42 when a record matched and the kernel call was made, 0 when none did.
    u32 v0;
  };
  const Case cases[] = {
      {"0abc:x", "", 0}, {":bu", "", 0}, {"cd\x80u:", "cd", 0x42}, {"b\xC0u", "b", 0},
      {"b;u:", "b;u", 0}, // 0x3B, the lowest byte copied
      {std::string(50, 'b'), std::string(39, 'b'), 0},
  };
  for (const Case &c : cases) {
    put_text(kPath, c.path);
    in_all_modes([&](RunMode) {
      const size_t before = kernel_calls(0xB0, 0x42).size();
      EXPECT_EQ(call(kFront, {kPath, kEntry}), c.v0) << c.path;
      EXPECT_EQ(text(guest_device_name_buffer), c.name) << c.path;
      EXPECT_EQ(kernel_calls(0xB0, 0x42).size(), before + (c.v0 != 0)) << c.path;
      // With its terminator the cut name takes 40 bytes; a copy that ran on would spill into this
      // word.
      EXPECT_EQ(word(guest_vblank_release_record), 0u) << "nothing past the buffer";
    });
  }
}

TEST_F(DirectoryHookTest, TheHookMarksTheDescriptorPutsTheRoutineBackAndChainsToIt) {
  // A zero first word becomes 1 and a nonzero one is kept. The 3 proves the second half, since a 1
  // would look the same after an overwrite.
  for (const u32 mode_word : {0u, 3u}) {
    in_all_modes([&](RunMode) {
      // Written afresh in each mode, because the hook takes itself out of the record and fills in
      // the descriptor.
      put_text(guest_device_name_buffer, "bu");
      put_word(guest_saved_first_file_routine, kRoutine);
      put_word(device(2) + DEVICE_RECORD_FIRST_FILE, kHook);
      put_word(kDesc, mode_word);
      EXPECT_EQ(call(kHook, {kDesc, kPath + 5, kEntry}), 0x77u);
      EXPECT_EQ(word(kDesc), mode_word ? mode_word : 1u);
      EXPECT_EQ(word(device(2) + DEVICE_RECORD_FIRST_FILE), kRoutine);
      EXPECT_EQ(word(device(3) + DEVICE_RECORD_FIRST_FILE), 0x8000F300u);
      const auto &r = stub_calls(kRoutine).back().gpr;
      EXPECT_EQ((std::array<u32, 3>{r[4], r[5], r[6]}), (std::array<u32, 3>{kDesc, kPath + 5, kEntry}));
    });
  }
}

// A name no record has, or an empty table: no record changes, and the hook
// chains to the saved routine all the same.
TEST_F(DirectoryHookTest, TheHookWithoutAMatchingRecordStillChains) {
  const struct {
    const char *name;
    // The size is in bytes, so one byte less than a record means no records, and the "bu" that
    // does lie in memory must not be found.
    u32 table_size;
  } cases[] = {{"mc", DEVICE_RECORD_BYTES * kRecords}, {"bu", DEVICE_RECORD_BYTES - 1}};
  for (const auto &c : cases) {
    SCOPED_TRACE(c.name);
    put_word(guest_device_table_size, c.table_size);
    in_all_modes([&](RunMode) {
      put_text(guest_device_name_buffer, c.name);
      put_word(guest_saved_first_file_routine, kRoutine);
      put_word(device(2) + DEVICE_RECORD_FIRST_FILE, kHook);
      put_word(kDesc, 0);
      EXPECT_EQ(call(kHook, {kDesc, kPath + 5, kEntry}), 0x77u);
      EXPECT_EQ(word(kDesc), 1u);
      // Record 2 still holds the hook, because only a matching record gets its routine back.
      for (u32 i = 0; i < kRecords; ++i)
        EXPECT_EQ(word(device(i) + DEVICE_RECORD_FIRST_FILE), i == 2 ? kHook : 0x8000F000u + 0x100u * i) << i;
      const auto &r = stub_calls(kRoutine).back().gpr;
      EXPECT_EQ((std::array<u32, 3>{r[4], r[5], r[6]}), (std::array<u32, 3>{kDesc, kPath + 5, kEntry}));
    });
  }
}

TEST_F(DirectoryHookTest, ASecondCallWhileHookedKeepsTheSavedRoutine) {
  put_text(kPath, "bu00:*");
  in_all_modes([&](RunMode) {
    call(kFront, {kPath, kEntry});
    EXPECT_EQ(call(kFront, {kPath, kEntry}), 0x42u);
    // Saving the record's current routine again would store the hook's own address, and the hook
    // would then chain to itself without end.
    EXPECT_EQ(word(guest_saved_first_file_routine), 0x8000F200u);
    EXPECT_EQ(word(device(2) + DEVICE_RECORD_FIRST_FILE), kHook);
  });
}

} // namespace
