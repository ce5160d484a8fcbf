#include <vector>

#include "core/checksum/checksum.h"
#include "launcher/handoff/handoff.h"
#include "platform/file_kind/file_kind.h"

#ifndef PSX_RETAIL_BIOS_CRC32
#define PSX_RETAIL_BIOS_CRC32 0u
#endif

namespace fs = std::filesystem;

namespace handoff {

namespace {

constexpr uint64_t kRetailSize = 524288;
const char *const kFolders[] = {"bios", "", "system", "firmware", "vantrelix/bios",
                                "vantrelix-v4/bios"};
const char *const kNames[] = {"SCPH1001.BIN", "scph1001.bin", "SCPH-1001.BIN",
                              "scph-1001.bin", "SCPH1001.bin", "scph1001.BIN"};

// With an empty registry only the retail image's size and CRC-32 count;
// reads stay within the BIOS file limit.
bool is_retail_by_crc(const fs::path &p) {
  std::error_code ec;
  if (PSX_RETAIL_BIOS_CRC32 == 0u || fs::file_size(p, ec) != kRetailSize || ec) return false;
  std::vector<unsigned char> data;
  const PlatFileRead read = plat_read_regular_file_into(p.c_str(), kRetailSize, data);
  const size_t got = plat_file_read_ok(&read) ? data.size() : 0;
  return got == kRetailSize && crc32_compute(data.data(), got) == PSX_RETAIL_BIOS_CRC32;
}

bool accepted(const fs::path &p, const BiosRegistry &reg) {
  std::error_code ec;
  if (!fs::is_regular_file(p, ec)) return false;
  if (reg.count == 0) return is_retail_by_crc(p);
  const PsxBiosBackend *b = bios_backend_for_file(reg, p, nullptr, nullptr);
  return b && b->image && !b->image->bundled;
}

} // namespace

fs::path find_retail_bios(const fs::path &start, const BiosRegistry &reg) {
  std::error_code ec;
  fs::path dir = fs::absolute(start, ec);
  while (!dir.empty()) {
    for (const char *sub : kFolders)
      for (const char *name : kNames) {
        const fs::path p = (*sub ? dir / sub : dir) / name;
        if (accepted(p, reg)) return p;
      }
    if (dir == dir.parent_path()) break;
    dir = dir.parent_path();
  }
  return {};
}

} // namespace handoff
