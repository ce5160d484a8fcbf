// A plan's replacement disc image: decoded once from the stock image with
// the outside xdelta3 program, checked, and kept in the cache by plan
// fingerprint. A side record of the file's hash, size and time lets a
// later run reuse it without hashing, and notice a file changed since.
#include <cstdio>

#include "config/file_read.h"
#include "mods/runtime/runtime.h"
#include "mods/runtime/runtime_parts.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/env/env.h"
#include "platform/spawn/spawn.h"

namespace fs = std::filesystem;

namespace VantrelixV4 {

namespace {

// "<sha256> <size> <modification time>" of the cached file.
std::string cache_record(const fs::path &path, const std::string &sha256) {
  std::error_code ec;
  const uintmax_t size = fs::file_size(path, ec);
  if (ec) return {};
  const auto time = fs::last_write_time(path, ec);
  if (ec) return {};
  return sha256 + " " + std::to_string(size) + " " +
         std::to_string(time.time_since_epoch().count()) + "\n";
}

fs::path record_path(const fs::path &disc) { return fs::path(disc.string() + ".sum"); }

void write_record(const fs::path &disc, const std::string &sha256) {
  const std::string record = cache_record(disc, sha256);
  if (!record.empty())
    plat_write_file_atomic(record_path(disc).c_str(), record.data(), record.size(), nullptr, 0);
}

// The cached file still holds the recipe's bytes: its record matches, or
// hashing it again says so (and renews the record).
bool cached_bytes_hold(const fs::path &disc, const ModResolution::DerivedDisc &recipe) {
  // A record is one short line; a pipe in its place is never read.
  std::string kept;
  read_whole_file(record_path(disc), 4096, kept);
  const std::string now = cache_record(disc, recipe.output_sha256);
  if (!now.empty() && kept == now) return true;
  std::string sha256;
  if (!sha256_file(disc, sha256, nullptr) || sha256 != recipe.output_sha256) return false;
  write_record(disc, sha256);
  return true;
}

fs::path find_decoder(const fs::path &root) {
  if (const char *named = psx_env_value("VANTRELIX_XDELTA3")) return fs::absolute(named);
  std::error_code ec;
  const fs::path beside = fs::absolute(root).parent_path() / "xdelta3";
  if (fs::is_regular_file(beside, ec)) return beside;
  return "/usr/bin/xdelta3";
}

void drop(const fs::path &path) {
  std::error_code ec;
  fs::remove(path, ec);
}

} // namespace

bool valid_cached_disc(const fs::path &path, const ModResolution::DerivedDisc &recipe) {
  std::error_code ec;
  if (!fs::is_regular_file(path, ec)) return false;
  const uintmax_t size = fs::file_size(path, ec);
  return !ec && size == recipe.output_size;
}

bool run_xdelta_decode(const fs::path &decoder, const fs::path &source, const fs::path &patch,
                       const fs::path &output, std::string &error) {
  const std::string args[] = {decoder.string(), "-f", "-n", "-d", "-s",
                              source.string(), patch.string(), output.string()};
  const char *argv[std::size(args) + 1] = {};
  for (size_t i = 0; i < std::size(args); ++i) argv[i] = args[i].c_str();
  int signal = 0;
  const int code = plat_spawn_wait_signal(argv, &signal);
  if (code == 0) return true;
  if (signal)
    error = "trusted xdelta3 decoder was killed by signal " + std::to_string(signal);
  else if (code < 0)
    error = "cannot start trusted xdelta3 decoder: " + decoder.string();
  else
    error = "trusted xdelta3 decoder failed with exit code " + std::to_string(code);
  return false;
}

fs::path build_derived_disc(const ModResolution::DerivedDisc &recipe, const std::string &fingerprint,
                            const fs::path &root, const fs::path &image, std::string &error) {
  std::string sha256;
  if (!sha256_file(recipe.patch_path, sha256, nullptr) || sha256 != recipe.patch_sha256) {
    error = recipe.package + ": derived-disc patch checksum failed";
    return {};
  }
  const fs::path cache = root / "cache";
  const fs::path final_path = cache / (fingerprint + ".bin");
  if (valid_cached_disc(final_path, recipe) && cached_bytes_hold(final_path, recipe)) return final_path;

  char why[512];
  if (plat_make_folders(cache.c_str(), why, sizeof why) != 0) {
    error = std::string("cannot create derived-disc cache: ") + why;
    return {};
  }
  std::error_code ec;
  const fs::path decoder = find_decoder(root);
  if (!fs::is_regular_file(decoder, ec)) {
    error = "this mod needs the trusted xdelta3 decoder, but it is missing: " + decoder.string();
    return {};
  }
  if (image.empty()) {
    error = recipe.package + ": no disc image to build the derived disc from";
    return {};
  }
  const fs::path source = raw_image_path(image, &error);
  if (source.empty()) return {};
  const fs::path temporary =
      cache / (fingerprint + ".tmp." + std::to_string(plat_process_id()));
  drop(temporary);

  printf("vantrelix: building derived disc for %s...\n", recipe.package.c_str());
  fflush(stdout);
  if (!run_xdelta_decode(decoder, source, recipe.patch_path, temporary, error)) {
    drop(temporary);
    return {};
  }
  if (!valid_cached_disc(temporary, recipe)) {
    drop(temporary);
    error = recipe.package + ": derived disc has the wrong output size";
    return {};
  }
  if (!sha256_file(temporary, sha256, nullptr) || sha256 != recipe.output_sha256) {
    drop(temporary);
    error = recipe.package + ": derived disc checksum failed";
    return {};
  }
  // One rename over the old file: a reader sees the old disc or the new.
  fs::rename(temporary, final_path, ec);
  if (ec) {
    drop(temporary);
    error = "cannot publish derived-disc cache: " + ec.message();
    return {};
  }
  write_record(final_path, sha256);
  printf("vantrelix: cached derived disc %s\n", final_path.string().c_str());
  fflush(stdout);
  return final_path;
}

} // namespace VantrelixV4
