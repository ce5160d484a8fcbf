/*
 * Feeds one arbitrary buffer to the ZIP, deflate or manifest reader and drops the result. The
 * inflate entry alone also checks an answer and traps on a wrong one. The manifest entry goes
 * through a real file, in a temporary folder kept for the whole process.
 */
#include "tests/mods/mods_fuzz_entries.h"

#include <filesystem>
#include <string>

#include "mods/deflate/deflate.h"
#include "mods/manifest/manifest.h"
#include "mods/zip/zip.h"
#include "tests/support/test_env.h"

using namespace VantrelixV4;

namespace {

// 1 MiB. The modulo below uses kLargest + 1, so the limit itself stays reachable.
constexpr uint32_t kLargest = 1 << 20;

} // namespace

void fuzz_zip_archive(const uint8_t *data, size_t size) {
  const std::span<const uint8_t> archive(data, size);
  std::vector<ZipEntry> entries;
  if (!zip_read_directory(archive, entries, nullptr)) return;
  std::vector<uint8_t> bytes;
  for (const ZipEntry &entry : entries)
    if (!entry.is_directory && entry.uncompressed_size <= kLargest)
      (void)zip_entry_bytes(archive, entry, bytes, nullptr);
}

void fuzz_inflate(const uint8_t *data, size_t size) {
  // The length prefix takes four bytes; a shorter input would be read past its end.
  if (size < 4) return;
  // Bytes 00 00 10 00 give exactly 1 MiB, while 01 00 10 00 give 0x100001, which wraps to 0. The
  // cast keeps the top byte out of the sign bit of int.
  const uint32_t expected =
      (data[0] | data[1] << 8 | data[2] << 16 | static_cast<uint32_t>(data[3]) << 24) % (kLargest + 1);
  std::vector<uint8_t> out;
  // Refusing the stream is fine, but success has to mean exactly the expected length.
  if (inflate_deflate(data + 4, size - 4, expected, out) && out.size() != expected) __builtin_trap();
}

void fuzz_read_manifest(const uint8_t *data, size_t size) {
  static psx_test::TempDir s_dir;
  // A static initialiser runs once, so the payload files are written on the first call only, while
  // the manifest is rewritten on each.
  static const bool s_payloads = [] {
    psx_test::write_file(s_dir / "p.bin", "payload");
    psx_test::write_file(s_dir / "d.vcdiff", "delta");
    return true;
  }();
  (void)s_payloads;
  const std::filesystem::path file = s_dir / "manifest.toml";
  psx_test::write_file(file, std::string(reinterpret_cast<const char *>(data), size));
  ModPackage package;
  std::string error;
  (void)read_manifest(file, package, &error);
}
