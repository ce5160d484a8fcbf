// A three-block save as the game writes it over an older one: the
// directory frames first, then the data frames of each block, one frame
// every second vertical blank, and a verdict on a card file: the old save
// whole, the new one whole, or a mix of both.
#pragma once

#include <string>
#include <vector>

#include "core/irq/irq.h"
#include "tests/support/memcard_image.h"

namespace psx_test {

struct CardSave {
  struct Frame {
    u32 vblank; // vertical blanks after the save began
    u32 sector;
  };

  MemcardImage old_card, new_card;
  std::vector<Frame> frames;

  // A save tagged `tag` fills its name's end and its data with it, so
  // CardSave(b, c) continues where CardSave(a, b) ends.
  static void add_save(MemcardImage &card, u8 tag) {
    const char hex[] = "0123456789ABCDEF";
    card.add_file(std::string("BASLUS-00001G") + hex[tag >> 4] + hex[tag & 15], {0, 1, 2},
                  std::vector<u8>(3 * MemcardImage::kBlockSize, tag));
  }

  explicit CardSave(u8 old_tag = 0x11, u8 new_tag = 0x22) {
    const std::vector<u32> entries = {0, 1, 2};
    add_save(old_card, old_tag);
    add_save(new_card, new_tag);
    u32 at = 0;
    for (u32 e : entries) {
      frames.push_back({at, 1 + e});
      at += 2;
    }
    at += 4; // the data a few frames after the directory
    for (u32 e : entries)
      for (u32 f = 0; f < MemcardImage::kBlockFrames; ++f) {
        frames.push_back({at, MemcardImage::kBlockFrames * (1 + e) + f});
        at += 2;
      }
  }

  u32 last_vblank() const { return frames.back().vblank; }
  // The frames of the save up to and including vertical blank `vblank`.
  template <typename Write> void write_between(u32 from, u32 to, Write write) const {
    for (const Frame &f : frames)
      if (f.vblank >= from && f.vblank <= to) write(f.sector, new_card.frame_bytes(f.sector));
  }

  std::string verdict(const std::vector<u8> &file) const {
    if (file == old_card.bytes()) return "old";
    if (file == new_card.bytes()) return "new";
    return "mixed";
  }
};

} // namespace psx_test
