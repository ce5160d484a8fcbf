/*
 * Computes the SHA-256 that identifies a disc image or other file, and finds the data file behind
 * a cue sheet. A path is resolved first; a CHD is then decoded and hashed sector by sector, while
 * other files are hashed as stored. Both readers feed one context, which is finalised only after a
 * complete read.
 */
#include <cstdio>
#include <memory>
#include <sstream>
#include <vector>

#include "config/file_read.h"
#include "disc/image/cue_sheet.h"
#include "disc/image/disc_path.h"
#include "disc/image/image.h"
#include "disc/image/sha256.h"
#include "mods/runtime/runtime.h"
#include "mods/runtime/runtime_parts.h"
#include "platform/file_kind/file_kind.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

bool fail(std::string *error, const char *what, const fs::path &path) {
  if (error) *error = what + path.string();
  return false;
}

// The hash covers decoded raw sectors, not the container's bytes, so how the CHD was compressed
// does not affect it.
bool hash_chd(const fs::path &path, psx_sha256_ctx &ctx, std::string *error) {
  PS1::ISOReader reader;
  if (!reader.Open(path.string())) return fail(error, "cannot decode image fingerprint: ", path);
  u8 sector[PS1::ISOReader::kRawSectorSize];
  const uint32_t count = reader.GetSectorCount();
  for (uint32_t lba = 0; lba < count; ++lba) {
    if (!reader.ReadRawSector(lba, sector))
      return fail(error, "cannot finish decoding image fingerprint: ", path);
    psx_sha256_update(&ctx, sector, sizeof sector);
  }
  return true;
}

bool hash_file(const fs::path &path, psx_sha256_ctx &ctx, std::string *error) {
  // Only a regular file is read: a pipe would block the read for ever.
  const std::unique_ptr<FILE, int (*)(FILE *)> in(plat_fopen_regular_file(path.c_str(), nullptr), std::fclose);
  if (!in) return fail(error, "cannot fingerprint image: ", path);
  std::vector<char> block(1u << 20);
  for (size_t got; (got = std::fread(block.data(), 1, block.size(), in.get())) > 0;)
    psx_sha256_update(&ctx, block.data(), static_cast<u64>(got));
  // fread returns 0 at the end of the file and on an error alike; without this check a partial
  // read would pass as a full hash.
  if (std::ferror(in.get())) return fail(error, "cannot finish fingerprinting image: ", path);
  return true;
}

} // namespace

std::string sha256_hex(const u8 digest[32]) {
  // 64 hex digits and the terminating NUL.
  char text[65];
  psx_sha256_hex(digest, text);
  return text;
}

// An empty path succeeds with an empty hash. On failure the output is empty too, so callers must
// test the result.
bool sha256_file(const fs::path &path, std::string &out, std::string *error) {
  out.clear();
  if (path.empty()) return true;
  const DiscPathResolution disc = resolve_disc_path(path);
  psx_sha256_ctx ctx;
  psx_sha256_init(&ctx);
  const bool ok = path_has_extension_ci(disc.mount_path, ".chd") ? hash_chd(disc.mount_path, ctx, error)
                                                                 : hash_file(disc.data_path, ctx, error);
  if (!ok) return false;
  u8 digest[32];
  psx_sha256_final(&ctx, digest);
  out = sha256_hex(digest);
  return true;
}

fs::path raw_image_path(const fs::path &image, std::string *error) {
  if (!path_has_extension_ci(image, ".cue")) return image;
  // A cue sheet is a few lines: anything much larger is none.
  std::string text;
  if (!read_whole_file(image, kMiB, text).ok()) {
    fail(error, "cannot open disc CUE: ", image);
    return {};
  }
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back(); // a CRLF sheet
    size_t at = line.find_first_not_of(" \t");
    // Skips blank lines and those with nothing after a four-letter word.
    if (at == std::string::npos || line.size() - at <= 4) continue;
    std::string word = line.substr(at, 4);
    for (char &c : word) c = static_cast<char>(c >= 'a' && c <= 'z' ? c - 32 : c);
    if (word != "FILE") continue;
    at = line.find_first_not_of(" \t", at + 4);
    if (at == std::string::npos) continue;
    std::string name;
    if (line[at] == '"') {
      // An unclosed quote drops this line and the search goes on.
      const size_t close = line.find('"', at + 1);
      if (close == std::string::npos) continue;
      name = line.substr(at + 1, close - at - 1);
    } else {
      // With no blank after the name, the count runs past the end and substr stops at the line's
      // end.
      name = line.substr(at, line.find_first_of(" \t\r", at) - at);
    }
    // The first usable FILE line wins: FILE "Game.bin" BINARY in /discs/game.cue gives
    // /discs/Game.bin. An absolute name replaces the folder.
    return (image.parent_path() / name).lexically_normal();
  }
  fail(error, "disc CUE has no source file: ", image);
  return {};
}

} // namespace VantrelixV4
