// Placing the items of the sources in the image and refusing overlaps.
#include "tools/bios_image/rom_image.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace RomImage {

static std::string hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08X", v);
  return text;
}

// The length is compared with the room left, not added to the address, so a huge length cannot
// wrap past the test. Kernel address 0x600 gives 0x1E4D4 + 0x100 = 0x1E5D4.
uint32_t image_offset(Space space, uint32_t address, uint32_t length, const std::string &origin) {
  if (space == Space::kernel) {
    if (address < kKernelRam || address >= kKernelEnd || length > kKernelEnd - address)
      throw std::runtime_error(origin + ": kernel address " + hex(address) + " (" + std::to_string(length) +
                               " bytes) lies outside the kernel image 0x00000500-0x00004B9F");
    return kKernelRom + (address - kKernelRam);
  }
  if (address < kBase || address - kBase >= kSize || length > kSize - (address - kBase))
    throw std::runtime_error(origin + ": address " + hex(address) + " (" + std::to_string(length) +
                             " bytes) lies outside the ROM 0xBFC00000-0xBFC7FFFF");
  return address - kBase;
}

void Layout::add_item(Space space, uint32_t address, std::vector<uint8_t> bytes, const std::string &origin,
                      bool text) {
  // The size must be read before `bytes` is moved from.
  const uint32_t at = image_offset(space, address, (uint32_t)bytes.size(), origin);
  items_.push_back({space, address, at, std::move(bytes), origin, text});
}

std::vector<uint8_t> Layout::build() const {
  auto where = [](const Item &i) {
    return (i.space == Space::kernel ? "kernel " : "") + hex(i.address) + " (" + i.origin + ")";
  };
  // build() is const: the font's items join a copy, so a second call does not add them twice.
  std::vector<Item> items = items_;
  add_font(items);
  // Sorting by image offset also catches a kernel item colliding with a ROM item, and lets the
  // loop below compare neighbours only. The stable sort keeps source order at equal offsets.
  std::stable_sort(items.begin(), items.end(), [](const Item &a, const Item &b) { return a.offset < b.offset; });
  for (size_t i = 1; i < items.size(); ++i) {
    const Item &a = items[i - 1], &b = items[i];
    if (a.offset + a.bytes.size() <= b.offset) continue;
    if (a.text)
      throw std::runtime_error(a.origin + ": the text at " + hex(a.address) + " (" + std::to_string(a.bytes.size()) +
                               " bytes with its NUL) runs into the next named address " + where(b));
    throw std::runtime_error(a.origin + ": " + where(a) + " overlaps " + where(b));
  }
  std::vector<uint8_t> image(kSize, 0);
  // Tracks placement rather than value, because a zero placed by an item must survive the
  // background.
  std::vector<bool> used(kSize, false);
  for (const Item &i : items)
    for (size_t k = 0; k < i.bytes.size(); ++k) {
      image[i.offset + k] = i.bytes[k];
      used[i.offset + k] = true;
    }
  std::vector<Background> fills = backgrounds_;
  std::sort(fills.begin(), fills.end(), [](const Background &a, const Background &b) { return a.from < b.from; });
  for (size_t i = 0; i < fills.size(); ++i) {
    // Ranges may touch, since `to` is exclusive.
    if (i && fills[i - 1].to > fills[i].from)
      throw std::runtime_error(fills[i].origin + ": background overlaps the one of " + fills[i - 1].origin);
    for (uint32_t at = fills[i].from; at < fills[i].to; at += 4) {
      // The background goes in by whole words: if an item holds even one of the four bytes, the
      // others stay zero.
      if (used[at] || used[at + 1] || used[at + 2] || used[at + 3]) continue;
      for (int k = 0; k < 4; ++k) image[at + k] = (uint8_t)(fills[i].word >> (8 * k));
    }
  }
  return image;
}

} // namespace RomImage
