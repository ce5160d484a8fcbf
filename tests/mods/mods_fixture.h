// Fixtures of the mod package tests: manifests written into scratch
// folders, ZIP archives written with libzip (well-formed) or byte by byte
// (crafted), and raw DEFLATE streams from zlib.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "mods/package/package.h"

namespace mods_test {

// A manifest's text: the package keys, `keys` (more top-level keys), one
// [[target]] unless `target` is false, then `tables`.
struct ManifestText {
  int format = 5;
  std::string id = "demo";
  std::string version = "1.0.0";
  std::string name = "Demo";
  std::string keys = {};
  std::string tables = {};
  bool target = true;
  std::string text() const;
};

// One feature "f" named "F", off by default.
inline const char kFeature[] = "[[feature]]\nid = \"f\"\nname = \"F\"\n";

std::filesystem::path write_manifest(const std::filesystem::path &dir, const std::string &text);

// Reads `text` as <dir>/manifest.toml (a scratch folder when `dir` is
// empty): "" when accepted, else the message without its "<path>: ".
std::string manifest_error(const std::string &text, VantrelixV4::ModPackage *out = nullptr,
                           const std::filesystem::path &dir = {});

// A well-formed archive written by libzip; directories end with "/".
struct ZipItem {
  std::string name = {};
  std::string data = {};
  bool deflate = true;
  uint32_t unix_mode = 0; // when set, the entry's Unix file type and mode
};
void write_zip(const std::filesystem::path &path, const std::vector<ZipItem> &items,
               const std::string &comment = "");

// A hand-built archive: stored or (method 8) zlib-deflated payloads with
// their true CRC-32, and fields a test may set to anything.
struct RawZipEntry {
  std::string name = {};
  std::string data = {};
  uint16_t flags = 0;
  uint16_t method = 0;
  int64_t declared_size = -1; // the uncompressed size written; -1: the true one
};
std::string raw_zip(const std::vector<RawZipEntry> &entries, const std::string &comment = "");

// zlib's raw DEFLATE stream (no header) at `level`.
std::string raw_deflate(const std::string &data, int level);

// Every file and folder below `dir`, relative, sorted; "" for none.
std::string tree(const std::filesystem::path &dir);

} // namespace mods_test
