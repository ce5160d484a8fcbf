// Image packs: each image's header parsed into the scratchpad record and
// its pixels queued before its colour table; the walk steps by whole words
// of each size and skips images of another identifier.
#include "translated/game/frame_loop/guest_game_frame_loop_services.h"
#include "tests/support/guest_harness.h"

#include <algorithm>
#include <vector>

namespace {

using psx_test::RunMode;

constexpr u32 kImage = 0x800E3D9Cu, kPack = 0x800E3E08u, kParse = 0x8011402Cu, kUpload = 0x801225D4u;

class ImageUploadTest : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    load_listing(PSX_LISTING("image_upload.s"), kImage);
    // The parser: the flag word and rectangles and data addresses that name
    // the image they came from.
    stub(kParse, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      const u32 flags = at.gpr[4], info = at.gpr[5];
      c.write_word(info + II_FLAGS, word(flags));
      c.write_word(info + II_PIXEL_RECT, flags & 0xFFFF);
      c.write_word(info + II_PIXEL_DATA, flags + 0x100);
      c.write_word(info + II_CLUT_RECT, (flags & 0xFFFF) | 0xC0000);
      c.write_word(info + II_CLUT_DATA, flags + 0x200);
    });
    stub(kUpload, 0x77, psx_test::kCallerSaved, [this](CPUState &, const psx_test::StubCall &at) {
      uploads.push_back({at.gpr[4], at.gpr[5], word(at.gpr[4])});
    });
  }
  struct Upload {
    u32 rect, data, rect_word;
    bool operator==(const Upload &) const = default;
  };
  std::vector<Upload> uploads;
  // The uploads of an image at `image` whose flags had bit 3 as given.
  static std::vector<Upload> of(u32 image, bool clut) {
    std::vector<Upload> u{{guest_image_info + II_PIXEL_RECT, image + 4 + 0x100, (image + 4) & 0xFFFF}};
    if (clut) u.push_back({guest_image_info + II_CLUT_RECT, image + 4 + 0x200, ((image + 4) & 0xFFFF) | 0xC0000});
    return u;
  }
};

TEST_F(ImageUploadTest, AnImageQueuesItsPixelsThenItsColourTable) {
  constexpr u32 kAt = 0x80150000u;
  const struct {
    u32 id, flags;
    bool parsed, clut;
  } cases[] = {
      {0x10, 0, true, false},  {0x10, 8, true, true},          {0x10, 0xFFFFFFF7u, true, false},
      {0x10, 9, true, true},   {0x11, 8, false, false},        {0x00000110u, 8, false, false},
  };
  for (const auto &c : cases) {
    put_word(kAt, c.id);
    put_word(kAt + 4, c.flags);
    in_all_modes([&](RunMode mode) {
      uploads.clear();
      call(kImage, {kAt});
      SCOPED_TRACE(testing::Message() << std::hex << c.id << " " << c.flags << " " << run_mode_name(mode));
      ASSERT_EQ(stub_calls(kParse).size(), c.parsed ? 1u : 0u);
      if (!c.parsed) {
        EXPECT_TRUE(uploads.empty());
        return;
      }
      EXPECT_EQ(stub_calls(kParse)[0].gpr[4], kAt + 4);
      EXPECT_EQ(stub_calls(kParse)[0].gpr[5], guest_image_info);
      EXPECT_EQ(uploads, of(kAt, c.clut));
    });
  }
}

TEST_F(ImageUploadTest, APackIsWalkedByWholeWordsOfEachSize) {
  constexpr u32 kAt = 0x80160000u;
  const struct {
    s32 count;
    std::vector<u32> sizes, ids;
  } cases[] = {
      {0, {}, {}},
      {-1, {}, {}},
      {3, {1026, 8, 12}, {0x10, 0x11, 0x10}}, // 1026 steps 1024; the second is skipped but stepped past
      {4, {16, 0xFFFFFFF0u, 16, 16}, {0x10, 0x10, 0x10, 0x10}}, // a size that steps back
  };
  for (const auto &c : cases) {
    put_word(kAt, (u32)c.count);
    std::vector<Upload> expected;
    u32 image = kAt + 4 + 4 * (u32)c.sizes.size();
    for (size_t i = 0; i < c.sizes.size(); ++i) {
      put_word(kAt + 4 + 4 * (u32)i, c.sizes[i]);
      put_word(image, c.ids[i]);
      put_word(image + 4, (u32)i * 8); // odd images carry a colour table
      if (c.ids[i] == 0x10)
        for (const Upload &u : of(image, i & 1)) expected.push_back(u);
      image += c.sizes[i] & ~3u;
    }
    in_all_modes([&](RunMode mode) {
      uploads.clear();
      call(kPack, {kAt});
      SCOPED_TRACE(testing::Message() << c.count << " " << run_mode_name(mode));
      EXPECT_EQ(uploads, expected);
      EXPECT_EQ(stub_calls(kParse).size(), (size_t)std::count(c.ids.begin(), c.ids.end(), 0x10u));
    });
  }
}

} // namespace
