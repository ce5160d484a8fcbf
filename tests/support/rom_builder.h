// BIOS images for tests, made with the generator's own code: empty or the
// shipped layout, then words, texts and tables at ROM addresses and kernel
// words at the RAM addresses the kernel copy runs from.
#pragma once

#include "core/dispatch/dispatch.h"
#include "core/dispatch/bios_backend.h"

#include <filesystem>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace psx_test {

// Where the build wrote the shipped image, and the sources it made it from.
std::filesystem::path shipped_rom_path();
std::filesystem::path rom_source_dir();

class RomImageBuilder {
 public:
  RomImageBuilder(RomImageBuilder &&) = default;
  RomImageBuilder &operator=(RomImageBuilder &&) = default;
  RomImageBuilder(const RomImageBuilder &) = delete; // install() points into the builder
  RomImageBuilder &operator=(const RomImageBuilder &) = delete;

  // 512 KiB of zeros.
  static RomImageBuilder empty();
  // The shipped image, built again from the generator's sources.
  static RomImageBuilder shipped();

  RomImageBuilder &word(u32 rom_address, u32 value);
  RomImageBuilder &words(u32 rom_address, std::initializer_list<u32> values); // a table
  RomImageBuilder &text(u32 rom_address, std::string_view text);             // with its NUL
  // At ROM 0xBFC1E4D4 + (ram_address - 0x500), which the reset copies there.
  RomImageBuilder &kernel_word(u32 ram_address, u32 value);
  RomImageBuilder &kernel_words(u32 ram_address, std::initializer_list<u32> values);

  const std::vector<u8> &bytes() const { return bytes_; }
  u32 rom_word(u32 rom_address) const;

  // Copies the image into the machine's ROM and returns a back end for it:
  // the translated BIOS's dispatch entries, these kernel bodies and an image
  // record with the bytes' identity (size, CRC-32, word sum, SHA-256). The
  // builder must outlive every use of the back end.
  const PsxBiosBackend *install(const PsxBiosKernelBody *bodies = nullptr, u32 count = 0);

 private:
  explicit RomImageBuilder(std::vector<u8> bytes) : bytes_(std::move(bytes)) {}
  size_t offset(u32 rom_address, size_t length) const;

  std::vector<u8> bytes_;
  std::string sha256_;
  PsxBiosImage image_{};
  PsxBiosBackend backend_{};
};

} // namespace psx_test
