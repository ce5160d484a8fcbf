// A 128 KiB memory-card image for tests: starts as the card device formats
// it, and reads and writes its 128-byte frames, their XOR check byte, the
// header and the fifteen directory frames and the block chains of files.
// It reaches the emulated card through the card's own file binding.
#pragma once

#include "devices/sio/memcard.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace psx_test {

class MemcardImage {
 public:
  static constexpr u32 kFrames = MEMCARD_SECTORS, kFrameSize = MEMCARD_SECTOR_SIZE;
  static constexpr u32 kBlocks = 15, kBlockFrames = 64, kBlockSize = kBlockFrames * kFrameSize;
  // Directory entry states: in use, deleted (high nibble 0xA), free.
  static constexpr u8 kFirst = 0x51, kMiddle = 0x52, kLast = 0x53, kFree = 0xA0;

  // One directory entry: bytes 0-31 of directory frame e + 1.
  struct Entry {
    u8 state = kFree;
    s32 size = 0;
    s16 link = -1;
    std::string name;
    bool operator==(const Entry &) const = default;
  };

  MemcardImage() : bytes_(MEMCARD_SIZE) { memcard_format(bytes_.data()); }
  // Bytes of a card file: an image only when exactly 131,072 of them.
  static std::optional<MemcardImage> parse(std::vector<u8> bytes) {
    if (bytes.size() != MEMCARD_SIZE) return std::nullopt;
    MemcardImage m;
    m.bytes_ = std::move(bytes);
    return m;
  }

  const std::vector<u8> &bytes() const { return bytes_; }
  u8 *frame(u32 n) { return &bytes_[(n % kFrames) * kFrameSize]; }
  const u8 *frame(u32 n) const { return &bytes_[(n % kFrames) * kFrameSize]; }
  std::vector<u8> frame_bytes(u32 n) const { return {frame(n), frame(n) + kFrameSize}; }
  void set_frame(u32 n, const std::vector<u8> &data) {
    std::fill_n(frame(n), kFrameSize, 0);
    std::copy_n(data.begin(), std::min<size_t>(data.size(), kFrameSize), frame(n));
  }

  // The XOR of bytes 0-126: byte 127 of a header or directory frame.
  static u8 check_byte(const u8 *f) {
    u8 x = 0;
    for (u32 i = 0; i + 1 < kFrameSize; ++i) x ^= f[i];
    return x;
  }
  void seal(u32 n) { frame(n)[kFrameSize - 1] = check_byte(frame(n)); }
  bool sealed(u32 n) const { return frame(n)[kFrameSize - 1] == check_byte(frame(n)); }
  bool has_header() const { return frame(0)[0] == 'M' && frame(0)[1] == 'C' && sealed(0); }

  Entry entry(u32 e) const {
    const u8 *f = frame(1 + e % kBlocks);
    Entry out;
    out.state = f[0];
    out.size = (s32)(f[4] | f[5] << 8 | f[6] << 16 | (u32)f[7] << 24);
    out.link = (s16)(f[8] | f[9] << 8);
    const char *name = reinterpret_cast<const char *>(f + 10);
    out.name.assign(name, strnlen(name, 20));
    return out;
  }
  // Rewrites bytes 0-31 of the entry's frame and seals it.
  void set_entry(u32 e, const Entry &in) {
    u8 *f = frame(1 + e % kBlocks);
    std::fill_n(f, 32, 0);
    f[0] = in.state;
    for (u32 i = 0; i < 4; ++i) f[4 + i] = (u8)((u32)in.size >> 8 * i);
    f[8] = (u8)in.link;
    f[9] = (u8)((u16)in.link >> 8);
    std::copy_n(in.name.begin(), std::min<size_t>(in.name.size(), 20), f + 10);
    seal(1 + e % kBlocks);
  }

  // A file over these directory entries, in chain order: its first entry
  // carries the name and the size, each links to the next, the data fills
  // the entries' blocks in the same order.
  void add_file(const std::string &name, const std::vector<u32> &entries, const std::vector<u8> &data) {
    for (size_t i = 0; i < entries.size(); ++i) {
      const bool first = i == 0, last = i + 1 == entries.size();
      set_entry(entries[i], {first ? kFirst : last ? kLast : kMiddle, first ? (s32)(entries.size() * kBlockSize) : 0,
                             last ? (s16)-1 : (s16)entries[i + 1], first ? name : std::string()});
      u8 *block = frame(kBlockFrames * (1 + entries[i] % kBlocks));
      std::fill_n(block, kBlockSize, 0);
      const size_t at = i * kBlockSize;
      if (at < data.size()) std::copy_n(data.begin() + at, std::min<size_t>(data.size() - at, kBlockSize), block);
    }
  }
  // The entries of the chain from entry `first`, following the links; it
  // stops at a link of -1, a link out of range or an entry seen before.
  std::vector<u32> chain(u32 first) const {
    std::vector<u32> out;
    for (s32 e = (s32)first; e >= 0 && e < (s32)kBlocks; e = entry((u32)e).link) {
      if (std::find(out.begin(), out.end(), (u32)e) != out.end()) break;
      out.push_back((u32)e);
    }
    return out;
  }
  // The data of the file whose first entry is `first`: its blocks in chain
  // order, cut to its size.
  std::vector<u8> file_data(u32 first) const {
    std::vector<u8> out;
    for (u32 e : chain(first)) {
      const u8 *block = frame(kBlockFrames * (1 + e));
      out.insert(out.end(), block, block + kBlockSize);
    }
    out.resize(std::min<size_t>(out.size(), (size_t)std::max<s32>(entry(first).size, 0)));
    return out;
  }

  // The image as a card file, and a card file read back (empty when it
  // cannot be read).
  bool save(const std::filesystem::path &p) const {
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char *>(bytes_.data()), (std::streamsize)bytes_.size());
    return (bool)f;
  }
  static std::vector<u8> file_bytes(const std::filesystem::path &p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
  }
  // Puts the image into card `port` (0 or 1) through a card file at `p`, as
  // the player's card would be; false when the card did not come up.
  bool insert(int port, const std::filesystem::path &p) const {
    if (!save(p)) return false;
    const std::string s = p.string();
    MemcardBinding b{port == 0 ? s.c_str() : nullptr, port == 0, port == 1 ? s.c_str() : nullptr, port == 1};
    memcard_init_slots(p.parent_path().string().c_str(), &b);
    return memcard_is_present(port) != 0;
  }
  // What card `port` holds now; none when it has no card.
  static std::optional<MemcardImage> of_card(int port) {
    std::vector<u8> b(MEMCARD_SIZE);
    if (memcard_export_raw(port, b.data()) != 0) return std::nullopt;
    return parse(std::move(b));
  }

 private:
  std::vector<u8> bytes_;
};

} // namespace psx_test
