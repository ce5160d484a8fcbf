// Image packs built in guest RAM or served by CD-loader stubs, the header
// parser as the graphics system does it, and uploads recorded with the
// rectangle they were given.
#pragma once

#include "translated/game/images/guest_game_images.h"
#include "translated/game/loading/guest_game_loading.h"
#include "translated/game/sort2d/guest_game_sort2d.h"
#include "tests/support/guest_harness.h"

#include <map>
#include <vector>

namespace images_test {

constexpr u32 kGp = 0x8013B7BCu;
constexpr u32 kLoadFile = 0x800E3AFCu, kLoadPath = 0x800E3BF4u, kParse = 0x8011402Cu, kUpload = 0x80124B50u,
              kPageWord = 0x80124FBCu;

struct Rect {
  s16 x, y, w, h;
  bool operator==(const Rect &) const = default;
};

// One texture image: a colour table when `clut` is set, a few pixels, and
// the size its pack lists (0: the bytes it takes).
struct Image {
  u32 flags;
  Rect pixels;
  Rect clut{};
  u32 listed_size = 0;
};

// A pack's bytes and where each entry's flag word, pixel data and colour
// table data lie from the pack's start.
struct Pack {
  std::vector<u8> bytes;
  std::vector<u32> flag_at, pixel_data_at, clut_data_at;
};

inline void put32(std::vector<u8> &b, u32 at, u32 v) {
  if (b.size() < at + 4) b.resize(at + 4);
  for (u32 i = 0; i < 4; ++i) b[at + i] = (u8)(v >> (8 * i));
}
inline void put_rect(std::vector<u8> &b, u32 at, const Rect &r) {
  put32(b, at, (u16)r.x | (u32)(u16)r.y << 16);
  put32(b, at + 4, (u16)r.w | (u32)(u16)r.h << 16);
}

// count: as listed (it may differ from the images given).
inline Pack build_pack(s32 count, const std::vector<Image> &images) {
  Pack p;
  const u32 n = count > 0 ? (u32)count : 0;
  put32(p.bytes, 0, (u32)count);
  u32 at = 4 + 4 * std::max<u32>(n, (u32)images.size());
  for (u32 i = 0; i < images.size(); ++i) {
    const Image &im = images[i];
    const u32 start = at;
    put32(p.bytes, at, 0xD0D00000u + i); // the word nobody reads
    put32(p.bytes, at + 4, im.flags);
    p.flag_at.push_back(at + 4);
    u32 block = at + 8;
    p.clut_data_at.push_back(block + 12);
    if (im.flags & TEXIMG_HAS_CLUT) {
      const u32 len = 12 + 2u * (u32)im.clut.w * (u32)im.clut.h + 2; // not a multiple of 4
      put32(p.bytes, block, len);
      put_rect(p.bytes, block + 4, im.clut);
      for (u32 k = 12; k < len; ++k) put32(p.bytes, block + k, 0xC0000000u + k);
      block += len & ~3u;
    }
    put32(p.bytes, block, 0x55555555u);
    put_rect(p.bytes, block + 4, im.pixels);
    p.pixel_data_at.push_back(block + 12);
    const u32 data = 2u * (u32)im.pixels.w * (u32)im.pixels.h;
    for (u32 k = 0; k < data; k += 4) put32(p.bytes, block + 12 + k, 0xA0000000u + (i << 16) + k);
    const u32 size = im.listed_size ? im.listed_size : block + 12 + data - start;
    if (i < n) put32(p.bytes, 4 + 4 * i, size);
    at = start + (size & ~3u);
    if (p.bytes.size() < at) p.bytes.resize(at);
  }
  return p;
}

struct Upload {
  Rect rect;
  u32 data;
  bool operator==(const Upload &) const = default;
};

class ImageHarness : public psx_test::GuestHarness {
 protected:
  void SetUp() override {
    GuestHarness::SetUp();
    cpu.gpr[28] = kGp;
    // The loaders: the file named by number or path to guest_load_address,
    // which moves past it.
    auto load = [this](bool by_path) {
      return [this, by_path](CPUState &c, const psx_test::StubCall &at) {
        const auto &files = by_path ? path_files : numbered_files;
        const auto it = files.find(at.gpr[4]);
        ASSERT_NE(it, files.end()) << std::hex << at.gpr[4];
        const u32 dest = c.read_word(guest_load_address);
        for (u32 i = 0; i < it->second.size(); ++i) c.write_byte(dest + i, it->second[i]);
        c.write_word(guest_load_address, dest + (u32)it->second.size());
        order.push_back(by_path ? kLoadPath : kLoadFile);
      };
    };
    stub(kLoadFile, 0, psx_test::kCallerSaved, load(false));
    stub(kLoadPath, 0, psx_test::kCallerSaved, load(true));
    stub(kParse, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &at) {
      const u32 flags_at = at.gpr[4], info = at.gpr[5];
      const u32 flags = c.read_word(flags_at);
      c.write_word(info + TEXIMG_FLAGS, flags);
      u32 block = flags_at + 4;
      if (flags & TEXIMG_HAS_CLUT) {
        c.write_word(info + TEXIMG_CLUT_RECT, c.read_word(block + 4));
        c.write_word(info + TEXIMG_CLUT_RECT + 4, c.read_word(block + 8));
        c.write_word(info + TEXIMG_CLUT_DATA, block + 12);
        block += c.read_word(block) & ~3u;
      }
      c.write_word(info + TEXIMG_PIXEL_RECT, c.read_word(block + 4));
      c.write_word(info + TEXIMG_PIXEL_RECT + 4, c.read_word(block + 8));
      c.write_word(info + TEXIMG_PIXEL_DATA, block + 12);
    });
    stub(kUpload, 0, psx_test::kCallerSaved, [this](CPUState &c, const psx_test::StubCall &at) {
      const u32 r = at.gpr[4];
      uploads.push_back({{(s16)c.read_half(r), (s16)c.read_half(r + 2), (s16)c.read_half(r + 4),
                          (s16)c.read_half(r + 6)},
                         at.gpr[5]});
      order.push_back(kUpload);
    });
    stub(kPageWord, 0, psx_test::kCallerSaved, [](CPUState &c, const psx_test::StubCall &at) {
      const u32 a0 = at.gpr[4], a1 = at.gpr[5], a2 = at.gpr[6], a3 = at.gpr[7];
      c.gpr[2] = (a0 & 3) << 7 | (a1 & 3) << 5 | (a3 & 0x100) >> 4 | (a2 & 0x3FF) >> 6 | (a3 & 0x200) << 2;
    });
  }
  void put_bytes(u32 at, const std::vector<u8> &b) {
    for (u32 i = 0; i < b.size(); ++i) cpu.write_byte(at + i, b[i]);
  }
  Rect info_rect(u32 off) {
    const u32 a = guest_flow_image_info + off;
    return {(s16)half(a), (s16)half(a + 2), (s16)half(a + 4), (s16)half(a + 6)};
  }
  // The record as a parse left it, from a previous image's colour table.
  void seed_info(const Rect &clut, u32 clut_data) {
    put_word(guest_flow_image_info + TEXIMG_CLUT_RECT, (u16)clut.x | (u32)(u16)clut.y << 16);
    put_word(guest_flow_image_info + TEXIMG_CLUT_RECT + 4, (u16)clut.w | (u32)(u16)clut.h << 16);
    put_word(guest_flow_image_info + TEXIMG_CLUT_DATA, clut_data);
  }
  std::map<u32, std::vector<u8>> numbered_files, path_files;
  std::vector<Upload> uploads;
  std::vector<u32> order;
};

} // namespace images_test
