// The whole-file, image-pack and model-block loads in every run mode: the
// sector counts of a file's size, the header of file 0, the signed largest
// pack, and the blocks' objects linked into slots up to the limit.
#include "translated/game/loading/guest_game_loading.h"
#include "tests/translated/game/loading/loading_fixture.h"

namespace {

using psx_test::RunMode;

constexpr u32 kWholeFile = 0x800F733Cu, kImagePacks = 0x800F73E0u, kModelBlocks = 0x800F74A8u;
constexpr u32 kHeader = 0x800F53D8u, kUpload = 0x800E3E08u, kRelocate = 0x8011353Cu, kLink = 0x8011639Cu;

class FileLoadsTest : public psx_test::LoadingHarness {
 protected:
  void SetUp() override {
    LoadingHarness::SetUp();
    load_listing(PSX_LISTING("file_loads.s"), kWholeFile);
    stub_request_machine();
    // The middle answer is -1, the machine's result past its retry limit. The loads are still
    // expected to return their usual values.
    step_answers = {1, 0xFFFFFFFFu, 0};
    // Files lie 0x40 sectors apart, so a posted sector tells which file's start was used: file 2
    // starts at 0x380.
    for (u32 i = 0; i < 14; ++i) put_word(guest_file_sector + 4 * i, 0x300u + 0x40u * i);
    // Rows 0 to 6 are the image packs and rows 7 to 14 the eight model blocks.
    for (u32 r = 0; r < 15; ++r) {
      const u32 row = guest_file2_rows + ARCHIVE_ENTRY_SIZE * r;
      // The top bit is set so that a sign-extended read would give a wrong sector. Row 7 must give
      // 0x380 + 0x8123 = 0x84A3.
      put_half(row + ARCHIVE_ENTRY_SECTOR_OFFSET, (u16)(0x8100 + 5 * r));
      put_half(row + ARCHIVE_ENTRY_SECTOR_COUNT, (u16)(0x20 + r));
      // The sizes are multiples of 4, which keeps model blocks placed end to end word-aligned.
      put_word(row + ARCHIVE_ENTRY_BYTE_SIZE, 0x400u + 0x14u * r);
    }
    stub(kHeader, 0);
    stub(kRelocate, 0);
    stub(kLink, 0);
    stub(kUpload, 0, psx_test::kCallerSaved,
         [this](CPUState &, const psx_test::StubCall &) { posts_at_upload.push_back(posts.size()); });
  }
  // How many requests had been posted at each upload call, which ties the order of uploads to that
  // of loads. The test clears it for each run mode.
  std::vector<size_t> posts_at_upload;
  static constexpr u32 kFile2Sector = 0x300u + 0x40u * 2;
};

TEST_F(FileLoadsTest, AWholeFileReadsItsSectorsToTheFixedBuffer) {
  // The count is (size + 2047) / 2048 in signed arithmetic, rounded toward zero: 2049 gives 4096 /
  // 2048 = 2. Only index 0 calls the header routine.
  const struct {
    u32 index, size, sectors, header_calls;
  } cases[] = {
      {3, 0, 0, 0},          {3, 1, 1, 0},         {4, 2048, 1, 0}, {4, 2049, 2, 0},
      {0, 0x1234, 3, 1},     {1, 0xFFFFFFFFu, 0, 0}, // -1 + 2047 rounds to 0
      {2, 0x7FFFFFFFu, 0xFFF00001u, 0},              // the sum wraps negative: +4094 then shifted
  };
  for (const auto &c : cases) {
    put_word(guest_file_size + 4 * c.index, c.size);
    // The header routine is a stub that writes nothing, so these two words must come through the
    // load unchanged, for file 0 as well.
    put_word(guest_fixed_load_header, 0x11111111u);
    put_word(guest_header_ready, 0x22222222u);
    in_all_modes([&](RunMode mode) {
      restart_machine();
      EXPECT_EQ(call(kWholeFile, {c.index}), c.sectors) << c.size << " " << run_mode_name(mode);
      // A size that gives 0 sectors still posts its request and is polled.
      EXPECT_EQ(posts, (std::vector<Post>{{0x300u + 0x40u * c.index, c.sectors, guest_fixed_load_buffer}}));
      expect_polls(1);
      EXPECT_EQ(stub_calls(kHeader).size(), c.header_calls);
      EXPECT_EQ(word(guest_fixed_load_header), 0x11111111u);
      EXPECT_EQ(word(guest_header_ready), 0x22222222u);
    });
  }
}

TEST_F(FileLoadsTest, ImagePacksGoToVramOneByOneAndTheLargestSizeIsSigned) {
  constexpr u32 kBuffer = 0x80150000u;
  const struct {
    // The maximum starts at 0 and is compared signed, so sizes with the top bit set never win: the
    // third case returns 0 although none of its sizes is positive.
    std::array<u32, 7> sizes;
    u32 largest;
  } cases[] = {
      {{0, 0, 0, 0, 0, 0, 0}, 0},
      {{0x300, 0x80000000u, 0x2000, 0x1FFF, 0xFFFFFFFFu, 0x2000, 5}, 0x2000},
      {{0x80000000u, 0x90000000u, 0xFFFFFFFFu, 0, 0x80000000u, 0x80000001u, 0xFFFFFFF0u}, 0},
      {{1, 2, 3, 4, 5, 6, 0x7FFFFFFFu}, 0x7FFFFFFFu},
  };
  for (const auto &c : cases) {
    for (u32 r = 0; r < 7; ++r) put_word(guest_file2_rows + ARCHIVE_ENTRY_SIZE * r + ARCHIVE_ENTRY_BYTE_SIZE, c.sizes[r]);
    in_all_modes([&](RunMode mode) {
      restart_machine();
      posts_at_upload.clear();
      EXPECT_EQ(call(kImagePacks, {kBuffer}), c.largest) << run_mode_name(mode);
      ASSERT_EQ(posts.size(), 7u);
      for (u32 r = 0; r < 7; ++r)
        EXPECT_EQ(posts[r], (Post{kFile2Sector + 0x8100 + 5 * r, 0x20 + r, kBuffer})) << r;
      // All seven packs share one buffer, so each must be uploaded before the next request is
      // posted, or it would be overwritten.
      EXPECT_EQ(posts_at_upload, (std::vector<size_t>{1, 2, 3, 4, 5, 6, 7})); // each pack once it arrived
      for (const auto &u : stub_calls(kUpload)) EXPECT_EQ(u.gpr[4], kBuffer);
      expect_polls(7);
    });
  }
}

TEST_F(FileLoadsTest, ModelBlocksLoadBackToBackAndLinkUpToTheLimit) {
  constexpr u32 kBase = 0x80160000u, kSlots = 0x80170000u;
  const struct {
    std::array<u32, 8> objects;
    // The limit counts objects over all blocks, not per block. In the last case block 0 fills one
    // slot and block 2 the second, so block 2's other object is left out.
    u32 limit;
    std::vector<std::pair<u32, u32>> links; // block, object per filled slot
  } cases[] = {
      {{2, 0, 3, 1, 0, 0, 1, 2}, 100, {{0, 0}, {0, 1}, {2, 0}, {2, 1}, {2, 2}, {3, 0}, {6, 0}, {7, 0}, {7, 1}}},
      {{2, 0, 3, 1, 0, 0, 1, 2}, 0, {}},
      {{2, 0, 3, 1, 0, 0, 1, 2}, 0xFFFFFFFFu, {}}, // a negative limit, compared signed
      {{5, 1, 0, 0, 0, 0, 0, 4}, 3, {{0, 0}, {0, 1}, {0, 2}}},
      {{1, 0, 2, 0, 0, 0, 0, 0}, 2, {{0, 0}, {2, 0}}},
  };
  for (const auto &c : cases) {
    std::vector<u32> dests;
    u32 offset = 0;
    for (u32 b = 0; b < 8; ++b) {
      dests.push_back(kBase + offset);
      // The object counts are put at the destinations beforehand, as the request machine is
      // stubbed.
      put_word(kBase + offset + MODEL_BLOCK_COUNT, c.objects[b]);
      // A block starts where the byte size of the one before ends, not at a sector boundary. Block
      // 0 takes 0x400 + 0x8C bytes, so block 1 starts at kBase + 0x48C. After the loop the offset
      // is the total size, 0x2690, which the load returns.
      offset += 0x400u + 0x14u * (7 + b);
    }
    in_all_modes([&](RunMode mode) {
      restart_machine();
      EXPECT_EQ(call(kModelBlocks, {kBase, kSlots, c.limit}), offset) << run_mode_name(mode);
      ASSERT_EQ(posts.size(), 8u);
      const auto &relocated = stub_calls(kRelocate);
      // Relocation runs for each block, even one with no objects or one reached after the limit is
      // used up.
      ASSERT_EQ(relocated.size(), 8u);
      for (u32 b = 0; b < 8; ++b) {
        EXPECT_EQ(posts[b], (Post{kFile2Sector + 0x8100 + 5 * (7 + b), 0x20 + 7 + b, dests[b]})) << b;
        EXPECT_EQ(relocated[b].gpr[4], dests[b] + 4) << b;
      }
      const auto &linked = stub_calls(kLink);
      ASSERT_EQ(linked.size(), c.links.size()) << c.limit;
      for (size_t k = 0; k < linked.size(); ++k) {
        EXPECT_EQ(linked[k].gpr[4], dests[c.links[k].first] + MODEL_BLOCK_OBJECTS) << k;
        // Slots are filled without gaps across blocks, while the object index restarts in each
        // block: in the first case slot 2 gets object 0 of block 2.
        EXPECT_EQ(linked[k].gpr[5], kSlots + MODEL_SLOT_SIZE * k) << k;
        EXPECT_EQ(linked[k].gpr[6], c.links[k].second) << k;
      }
      expect_polls(8);
    });
  }
}

} // namespace
