/*
 * Holds a ROM image as bytes, lets chained calls patch it, and installs the result as the
 * machine's BIOS. Every access passes offset(), which throws when the range leaves the ROM; kernel
 * writes first turn their RAM address into a ROM one. install() copies the bytes and computes
 * their identity at that moment, so later patches need another install() to take effect.
 */
#include "tests/support/rom_builder.h"

#include "core/bus/bus.h"
#include "translated/bios/bios_dispatch.h"
#include "tools/bios_image/rom_image.h"

#include <cstring>
#include <stdexcept>

namespace psx_test {

std::filesystem::path shipped_rom_path() { return PSX_SHIPPED_ROM; }
std::filesystem::path rom_source_dir() { return PSX_ROM_SOURCE_DIR; }

RomImageBuilder RomImageBuilder::empty() { return RomImageBuilder(std::vector<u8>(RomImage::kSize, 0)); }

RomImageBuilder RomImageBuilder::shipped() {
  RomImage::Layout layout;
  layout.add_sources(rom_source_dir());
  return RomImageBuilder(layout.build());
}

size_t RomImageBuilder::offset(u32 rom_address, size_t length) const {
  // An address below the base wraps to a huge offset, so one comparison catches both ends.
  // Subtracting `off` from the size, instead of adding it to the length, keeps the second test
  // from overflowing.
  const u32 off = rom_address - RomImage::kBase;
  if (off >= RomImage::kSize || length > RomImage::kSize - off) throw std::out_of_range("test ROM access outside the ROM");
  return off;
}

RomImageBuilder &RomImageBuilder::word(u32 rom_address, u32 value) { return words(rom_address, {value}); }

RomImageBuilder &RomImageBuilder::words(u32 rom_address, std::initializer_list<u32> values) {
  u8 *p = bytes_.data() + offset(rom_address, 4 * values.size());
  // Low byte first, whatever the host's order: 0x12345678 is stored as 78 56 34 12.
  for (u32 v : values)
    for (int k = 0; k < 4; ++k) *p++ = (u8)(v >> (8 * k));
  return *this;
}

RomImageBuilder &RomImageBuilder::text(u32 rom_address, std::string_view text) {
  u8 *p = bytes_.data() + offset(rom_address, text.size() + 1);
  std::memcpy(p, text.data(), text.size());
  p[text.size()] = 0;
  return *this;
}

static u32 kernel_rom_address(u32 ram_address) {
  // RAM 0x510 lies 0x10 into the kernel copy and so maps to ROM 0xBFC1E4E4.
  return RomImage::kBase + RomImage::kKernelRom + (ram_address - RomImage::kKernelRam);
}

RomImageBuilder &RomImageBuilder::kernel_word(u32 ram_address, u32 value) {
  return kernel_words(ram_address, {value});
}

RomImageBuilder &RomImageBuilder::kernel_words(u32 ram_address, std::initializer_list<u32> values) {
  // offset() alone would not do here: words past the kernel's end can still lie inside the ROM.
  if (ram_address < RomImage::kKernelRam || ram_address + 4 * values.size() > RomImage::kKernelEnd)
    throw std::out_of_range("test kernel word outside the kernel copy");
  return words(kernel_rom_address(ram_address), values);
}

u32 RomImageBuilder::rom_word(u32 rom_address) const {
  const u8 *p = bytes_.data() + offset(rom_address, 4);
  return (u32)p[0] | (u32)p[1] << 8 | (u32)p[2] << 16 | (u32)p[3] << 24;
}

const PsxBiosBackend *RomImageBuilder::install(const PsxBiosKernelBody *bodies, u32 count) {
  std::memcpy(memory_get_bios_rom_ptr(), bytes_.data(), bytes_.size());
  const RomImage::Identity id = RomImage::identity_of(bytes_);
  // Stored in the member before the record is filled, since the record keeps a pointer to its
  // characters. Another install() rewrites the same members, so a back end returned earlier then
  // describes the new image.
  sha256_ = id.sha256;
  image_ = {RomImage::kKernelRam, RomImage::kKernelEnd, RomImage::kKernelRom, 0x30000u, 0u, id.size, id.crc32,
            id.wordsum, sha256_.c_str(), "TEST ROM", 0u};
  backend_ = {&image_, ReduZERE_psx_dispatch, ReduZERE_psx_dispatch_call, bodies, count};
  return &backend_;
}

} // namespace psx_test
