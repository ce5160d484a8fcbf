// The BIOS image this program ships, built from reviewable sources: words,
// texts, tables, a font and small MIPS listings placed at ROM addresses or
// at the kernel RAM addresses their bytes are copied to. The format of the
// sources is told in tools/bios_image/source/README.md.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace RomImage {

constexpr uint32_t kSize = 0x80000u;      // bytes of the image
constexpr uint32_t kBase = 0xBFC00000u;   // guest address of its first byte
constexpr uint32_t kKernelRom = 0x1E4D4u; // image offset of the kernel copy
constexpr uint32_t kKernelRam = 0x500u;   // RAM the kernel copy runs from
constexpr uint32_t kKernelEnd = 0x4BA0u;  // end of that RAM (exclusive)

// Addresses of a source are ROM addresses (0xBFC00000-0xBFC7FFFF) or kernel
// RAM addresses (0x500-0x4B9F), whose bytes lie at kKernelRom + (a - 0x500).
enum class Space { rom, kernel };

// Image offset of an address, or a message naming `origin` when it (or its
// `length` bytes) lies outside its space.
uint32_t image_offset(Space space, uint32_t address, uint32_t length, const std::string &origin);

// A code listing of the sources: where it runs, its lines as written (the
// cross assembler reads them the same way) and where it came from.
struct Listing {
  Space space;
  uint32_t address;
  std::vector<std::string> lines;
  std::string origin;
};

class Layout {
 public:
  // Adds one source; `name` appears in messages. Throws std::runtime_error
  // ("name:line: what") for a line it cannot read.
  void add_source(const std::string &text, const std::string &name);
  // Every *.txt of the folder, in name order.
  void add_sources(const std::filesystem::path &dir);

  // The image: every item in place, the background fills, zero elsewhere.
  // Throws when two items overlap, naming both.
  std::vector<uint8_t> build() const;

  const std::vector<Listing> &listings() const { return listings_; }

 private:
  struct Item {
    Space space;
    uint32_t address, offset;
    std::vector<uint8_t> bytes;
    std::string origin;
    bool text;
  };
  struct Background {
    uint32_t from, to, word; // image offsets [from, to)
    std::string origin;
  };
  struct Table {
    std::string name;
    size_t item; // index into items_
    std::vector<bool> set;
  };
  struct FontArea {
    uint32_t offset, first, last;
  };

  void add_item(Space space, uint32_t address, std::vector<uint8_t> bytes, const std::string &origin,
                bool text = false);
  void add_font(std::vector<Item> &items) const;

  std::vector<Item> items_;
  std::vector<Background> backgrounds_;
  std::vector<Table> tables_;
  std::vector<Listing> listings_;
  std::vector<FontArea> font_areas_;
  int64_t font_table_ = -1;
  std::string font_origin_;
  friend class SourceReader;
};

// What identifies an image: its size, CRC-32, wrapping sum of its
// little-endian words and SHA-256 (64 lower-case hex digits).
struct Identity {
  uint32_t size, crc32, wordsum;
  std::string sha256;
};
Identity identity_of(const std::vector<uint8_t> &image);
// The generated header's text: the identity as macros for the image record.
std::string identity_header(const Identity &id);

} // namespace RomImage
