// The image helpers in every mode with the loaders, the header parser and
// the upload as stubs: whole packs read and walked, one entry found by the
// size table, the forced placements, and the stale colour table of an image
// without one.
#include "tests/translated/game/images/image_fixture.h"

#include <gtest/gtest.h>

namespace {

using namespace images_test;
using psx_test::RunMode;

constexpr u32 kByFile = 0x800FB9FCu, kByPath = 0x800FBB30u, kOne = 0x800FBC64u, kOneAt576 = 0x800FBD5Cu,
              kOneClutAt510 = 0x800FBE54u;
constexpr u32 kPackAt = 0x80150000u, kPathAt = 0x800E1FE0u;

class ImagePacksTest : public ImageHarness {
 protected:
  void SetUp() override {
    ImageHarness::SetUp();
    load_listing(PSX_LISTING("image_packs.s"), kByFile);
  }
  static std::vector<Image> three() {
    return {{9, {640, 256, 8, 2}, {16, 480, 16, 1}}, {0, {700, 10, 4, 3}}, {8, {12, 300, 2, 2}, {0, 490, 16, 1}}};
  }
};

TEST_F(ImagePacksTest, AWholePackUploadsEachImagesPixelsThenItsColourTable) {
  const Pack pack = build_pack(3, three());
  numbered_files[77] = pack.bytes;
  path_files[kPathAt] = pack.bytes;
  const Rect stale{1, 2, 3, 4};
  for (u32 fn : {kByFile, kByPath})
    for (u32 flag : {0u, 1u, 0x100u}) {
      in_all_modes([&](RunMode mode) {
        SCOPED_TRACE(testing::Message() << std::hex << fn << " flag " << flag << " " << run_mode_name(mode));
        uploads.clear();
        order.clear();
        seed_info(stale, 0x80170000u);
        put_word(guest_load_address, 0x80990000u);
        call(fn, {fn == kByFile ? 77u : kPathAt, kPackAt, flag});
        ASSERT_EQ(stub_calls(fn == kByFile ? kLoadFile : kLoadPath).size(), 1u);
        EXPECT_EQ(stub_calls(fn == kByFile ? kLoadFile : kLoadPath)[0].gpr[5], 1u);
        EXPECT_EQ(word(guest_load_address), kPackAt + (u32)pack.bytes.size()); // the loader's advance stays
        const auto &parses = stub_calls(kParse);
        ASSERT_EQ(parses.size(), 3u);
        for (u32 i = 0; i < 3; ++i) {
          EXPECT_EQ(parses[i].gpr[4], kPackAt + pack.flag_at[i]);
          EXPECT_EQ(parses[i].gpr[5], guest_flow_image_info);
        }
        std::vector<Upload> want;
        if (flag) {
          const auto im = three();
          want = {{im[0].pixels, kPackAt + pack.pixel_data_at[0]}, {im[0].clut, kPackAt + pack.clut_data_at[0]},
                  {im[1].pixels, kPackAt + pack.pixel_data_at[1]}, {im[0].clut, kPackAt + pack.clut_data_at[0]},
                  {im[2].pixels, kPackAt + pack.pixel_data_at[2]}, {im[2].clut, kPackAt + pack.clut_data_at[2]}};
          for (const auto &u : stub_calls(kUpload)) EXPECT_EQ(u.gpr[4], guest_upload_rect);
        }
        EXPECT_EQ(uploads, want);
        EXPECT_EQ(word(guest_flow_image_info + TEXIMG_FLAGS), 8u); // the last entry
      });
    }
}

TEST_F(ImagePacksTest, ACountOfZeroOrLessLoadsTheFileAndParsesNothing) {
  for (u32 count : {0u, 0xFFFFFFFFu, 0x80000000u}) {
    std::vector<u8> bytes = build_pack(3, three()).bytes;
    put32(bytes, 0, count);
    numbered_files[5] = bytes;
    path_files[kPathAt] = bytes;
    for (u32 fn : {kByFile, kByPath})
      in_all_modes([&](RunMode mode) {
        uploads.clear();
        call(fn, {fn == kByFile ? 5u : kPathAt, kPackAt, 1});
        EXPECT_EQ(stub_calls(fn == kByFile ? kLoadFile : kLoadPath).size(), 1u) << run_mode_name(mode);
        EXPECT_TRUE(stub_calls(kParse).empty()) << count;
        EXPECT_TRUE(uploads.empty());
      });
  }
}

// Positions above and left of VRAM's corner reach the uploads as they stand.
TEST_F(ImagePacksTest, NegativePositionsReachTheUploadsAsTheyStand) {
  const std::vector<Image> images = {{8, {-64, -2, 8, 2}, {-16, -1, 16, 1}}};
  const Pack pack = build_pack(1, images);
  numbered_files[78] = pack.bytes;
  path_files[kPathAt] = pack.bytes;
  const u32 pixels = kPackAt + pack.pixel_data_at[0], clut = kPackAt + pack.clut_data_at[0];
  for (u32 fn : {kByFile, kByPath})
    in_all_modes([&](RunMode mode) {
      uploads.clear();
      call(fn, {fn == kByFile ? 78u : kPathAt, kPackAt, 1});
      EXPECT_EQ(uploads, (std::vector<Upload>{{{-64, -2, 8, 2}, pixels}, {{-16, -1, 16, 1}, clut}}))
          << std::hex << fn << " " << run_mode_name(mode);
    });
  const struct {
    u32 fn;
    Rect pixels, clut;
  } ones[] = {{kOne, {-64, -2, 8, 2}, {-16, -1, 16, 1}},
              {kOneAt576, {576, -2, 8, 2}, {-16, -1, 16, 1}},
              {kOneClutAt510, {-64, -2, 8, 2}, {0, 510, 16, 1}}};
  for (const auto &c : ones) {
    put_bytes(kPackAt, pack.bytes);
    in_all_modes([&](RunMode mode) {
      uploads.clear();
      call(c.fn, {0, kPackAt, 1});
      EXPECT_EQ(uploads, (std::vector<Upload>{{c.pixels, pixels}, {c.clut, clut}}))
          << std::hex << c.fn << " " << run_mode_name(mode);
    });
  }
}

TEST_F(ImagePacksTest, OneEntryIsFoundByTheSizesRoundedDown) {
  const struct {
    const char *what;
    s32 count;
    std::vector<u32> sizes; // listed in front of the entries
    u32 index, parsed_at;   // the flag word the parser gets, from the pack
  } cases[] = {
      {"entry 2 of three", 3, {0x2014, 0x2014, 0x820}, 2, 20 + 0x4028},
      {"sizes rounded down", 3, {0x2017, 0x2015, 0x820}, 2, 20 + 0x4028},
      {"entry 0", 3, {0x2014, 0x2014, 0x820}, 0, 20},
      {"a negative index as 0", 3, {0x2014, 0x2014, 0x820}, 0xFFFFFFFEu, 20},
      {"past the count: the words after the table", 1, {0x40, 0x88, 0x99}, 2, 12 + 0x40 + 0x88},
      {"count 0: the entries from the table's start", 0, {0x30, 0x44}, 1, 8 + 0x30},
      {"negative count as 0", -4, {0x30, 0x44}, 2, 8 + 0x30 + 0x44},
  };
  for (const auto &c : cases) {
    put_word(kPackAt, (u32)c.count);
    for (u32 i = 0; i < c.sizes.size(); ++i) put_word(kPackAt + 4 + 4 * i, c.sizes[i]);
    for (u32 fn : {kOne, kOneAt576, kOneClutAt510}) {
      in_all_modes([&](RunMode mode) {
        call(fn, {c.index, kPackAt, 0});
        ASSERT_EQ(stub_calls(kParse).size(), 1u);
        EXPECT_EQ(stub_calls(kParse)[0].gpr[4], kPackAt + c.parsed_at) << c.what << " " << run_mode_name(mode);
        EXPECT_EQ(stub_calls(kParse)[0].gpr[5], guest_flow_image_info);
      });
    }
  }
}

TEST_F(ImagePacksTest, TheOneEntryHelpersPlaceAsToldAndOnlyWhenUploading) {
  const std::vector<Image> images = {{8, {100, 20, 8, 4}, {32, 500, 16, 1}}, {0, {300, 40, 2, 2}}};
  const Pack pack = build_pack(2, images);
  const Rect stale{48, 481, 16, 1};
  const struct {
    u32 fn, index, flag;
    std::vector<Upload> uploads; // data offsets from the pack
    Rect pixels, clut;          // the record afterwards
  } cases[] = {
      {kOne, 0, 1, {{{100, 20, 8, 4}, pack.pixel_data_at[0]}, {{32, 500, 16, 1}, pack.clut_data_at[0]}},
       {100, 20, 8, 4}, {32, 500, 16, 1}},
      {kOneAt576, 0, 1, {{{576, 20, 8, 4}, pack.pixel_data_at[0]}, {{32, 500, 16, 1}, pack.clut_data_at[0]}},
       {576, 20, 8, 4}, {32, 500, 16, 1}},
      {kOneClutAt510, 0, 1, {{{100, 20, 8, 4}, pack.pixel_data_at[0]}, {{0, 510, 16, 1}, pack.clut_data_at[0]}},
       {100, 20, 8, 4}, {0, 510, 16, 1}},
      {kOneAt576, 0, 0, {}, {100, 20, 8, 4}, {32, 500, 16, 1}},
      {kOneClutAt510, 0, 0, {}, {100, 20, 8, 4}, {32, 500, 16, 1}},
      // No colour table: the second upload takes what the record kept.
      {kOne, 1, 1, {{{300, 40, 2, 2}, pack.pixel_data_at[1]}, {stale, 0x1234u - kPackAt}}, {300, 40, 2, 2}, stale},
      {kOneClutAt510, 1, 1, {{{300, 40, 2, 2}, pack.pixel_data_at[1]}, {{0, 510, 16, 1}, 0x1234u - kPackAt}},
       {300, 40, 2, 2}, {0, 510, 16, 1}},
      {kOneAt576, 1, 0, {}, {300, 40, 2, 2}, stale},
  };
  put_bytes(kPackAt, pack.bytes);
  for (const auto &c : cases) {
    in_all_modes([&](RunMode mode) {
      SCOPED_TRACE(testing::Message() << std::hex << c.fn << " " << c.index << " " << c.flag << " "
                                      << run_mode_name(mode));
      uploads.clear();
      seed_info(stale, 0x1234u);
      call(c.fn, {c.index, kPackAt, c.flag});
      std::vector<Upload> want = c.uploads;
      for (auto &u : want) u.data += kPackAt;
      EXPECT_EQ(uploads, want);
      EXPECT_EQ(info_rect(TEXIMG_PIXEL_RECT), c.pixels);
      EXPECT_EQ(info_rect(TEXIMG_CLUT_RECT), c.clut);
    });
  }
}

} // namespace
