/*
 * Turns short test values into manifests and archives, and turns results back into strings that
 * tests can compare. A manifest goes from text to a file in a folder, through the reader, and
 * comes back as an error text. Archives take one of two paths: libzip writes consistent ones to
 * disk, while the hand-written path builds the records in memory so that their fields may
 * contradict the payload. Failures of libzip or zlib are thrown as std::runtime_error. No state is
 * kept between calls.
 */
#include "tests/mods/mods_fixture.h"

#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <stdexcept>

#include "mods/manifest/manifest.h"
#include "tests/support/test_env.h"

namespace fs = std::filesystem;

namespace mods_test {

// The order is required by TOML: a key after a table header belongs to that table, so `keys` must
// precede [[target]]. Values are not escaped, so a quote or backslash in them reaches the parser
// as written.
std::string ManifestText::text() const {
  std::string t = "format_version = " + std::to_string(format) + "\nid = \"" + id +
                  "\"\nversion = \"" + version + "\"\nname = \"" + name + "\"\n" + keys;
  if (target) t += "\n[[target]]\ngame_id = \"gorb\"\n";
  return t + "\n" + tables;
}

fs::path write_manifest(const fs::path &dir, const std::string &text) {
  fs::create_directories(dir);
  const fs::path path = dir / "manifest.toml";
  psx_test::write_file(path, text);
  return path;
}

std::string manifest_error(const std::string &text, VantrelixV4::ModPackage *out,
                           const fs::path &dir) {
  psx_test::TempDir scratch;
  const fs::path path = write_manifest(dir.empty() ? scratch.path() : dir, text);
  VantrelixV4::ModPackage package;
  std::string error;
  const bool ok = VantrelixV4::read_manifest(path, package, &error);
  // Copied on failure too, so the caller's old contents are replaced either way.
  if (out) *out = package;
  if (ok) return "";
  const std::string prefix = path.string() + ": ";
  // "<path>: package name is empty" becomes "package name is empty". A message without the path
  // gets a marker instead, so it cannot match an expected text by accident.
  return error.rfind(prefix, 0) == 0 ? error.substr(prefix.size()) : "unprefixed: " + error;
}

void write_zip(const fs::path &path, const std::vector<ZipItem> &items, const std::string &comment) {
  int code = 0;
  zip_t *za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!za) throw std::runtime_error("zip_open failed");
  for (const ZipItem &item : items) {
    // Directory entries end here: their `data`, `deflate` and `unix_mode` are ignored.
    if (!item.name.empty() && item.name.back() == '/') {
      if (zip_dir_add(za, item.name.c_str(), ZIP_FL_ENC_RAW) < 0)
        throw std::runtime_error("zip_dir_add failed");
      continue;
    }
    // The final 0 leaves the buffer with the caller. libzip reads it only in zip_close, so `items`
    // must stay alive and unchanged until then.
    zip_source_t *src = zip_source_buffer(za, item.data.data(), item.data.size(), 0);
    // ZIP_FL_OVERWRITE makes a repeated name replace the earlier entry; raw_zip is the way to get
    // duplicates.
    const zip_int64_t index =
        zip_file_add(za, item.name.c_str(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
    if (index < 0) throw std::runtime_error("zip_file_add failed");
    zip_set_file_compression(za, index, item.deflate ? ZIP_CM_DEFLATE : ZIP_CM_STORE, 0);
    // Unix keeps type and mode in the upper 16 bits of the attributes, hence the shift.
    if (item.unix_mode)
      zip_file_set_external_attributes(za, index, 0, ZIP_OPSYS_UNIX, item.unix_mode << 16);
  }
  if (!comment.empty())
    zip_set_archive_comment(za, comment.data(), static_cast<zip_uint16_t>(comment.size()));
  if (zip_close(za) != 0) throw std::runtime_error("zip_close failed");
}

namespace {

// ZIP numbers are little-endian: 0x1234 is written as 34 12. Higher bits are dropped.
void put16(std::string &out, uint32_t v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}

void put32(std::string &out, uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

} // namespace

// Local records go to `out` while the matching directory records collect in `central`, which is
// appended after the last payload.
std::string raw_zip(const std::vector<RawZipEntry> &entries, const std::string &comment) {
  std::string out, central;
  for (const RawZipEntry &e : entries) {
    // Only method 8 compresses; any other number is written to the headers over unchanged data.
    const std::string payload = e.method == 8 ? raw_deflate(e.data, 6) : e.data;
    const uint32_t crc = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef *>(e.data.data()), static_cast<uInt>(e.data.size())));
    // A declared size goes into both headers, while the compressed size and CRC stay true.
    const uint32_t size = e.declared_size < 0 ? static_cast<uint32_t>(e.data.size())
                                              : static_cast<uint32_t>(e.declared_size);
    // Must be taken before the local header is appended, as the directory record points to that
    // header's first byte.
    const uint32_t offset = static_cast<uint32_t>(out.size());
    put32(out, 0x04034B50);
    put16(out, 20);
    put16(out, e.flags);
    put16(out, e.method);
    put32(out, 0);
    put32(out, crc);
    put32(out, static_cast<uint32_t>(payload.size()));
    put32(out, size);
    put16(out, static_cast<uint32_t>(e.name.size()));
    put16(out, 0);
    out += e.name + payload;
    put32(central, 0x02014B50);
    put16(central, 20);
    put16(central, 20);
    put16(central, e.flags);
    put16(central, e.method);
    put32(central, 0);
    put32(central, crc);
    put32(central, static_cast<uint32_t>(payload.size()));
    put32(central, size);
    put16(central, static_cast<uint32_t>(e.name.size()));
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put16(central, 0);
    put32(central, 0);
    put32(central, offset);
    central += e.name;
  }
  const uint32_t central_at = static_cast<uint32_t>(out.size());
  out += central;
  put32(out, 0x06054B50);
  put16(out, 0);
  put16(out, 0);
  put16(out, static_cast<uint32_t>(entries.size()));
  put16(out, static_cast<uint32_t>(entries.size()));
  put32(out, static_cast<uint32_t>(central.size()));
  put32(out, central_at);
  put16(out, static_cast<uint32_t>(comment.size()));
  return out + comment;
}

std::string raw_deflate(const std::string &data, int level) {
  z_stream z{};
  // Negative window bits select a stream without zlib header or checksum, the form ZIP entries
  // hold.
  if (deflateInit2(&z, level, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
    throw std::runtime_error("deflateInit2 failed");
  // deflateBound gives the worst case, so a single Z_FINISH call can complete the stream.
  std::string out(deflateBound(&z, data.size()), '\0');
  z.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.data()));
  z.avail_in = static_cast<uInt>(data.size());
  z.next_out = reinterpret_cast<Bytef *>(out.data());
  z.avail_out = static_cast<uInt>(out.size());
  const int rc = deflate(&z, Z_FINISH);
  out.resize(z.total_out);
  // Runs before the result is checked, so zlib's state is freed even when the throw follows.
  deflateEnd(&z);
  if (rc != Z_STREAM_END) throw std::runtime_error("deflate failed");
  return out;
}

std::string tree(const fs::path &dir) {
  std::vector<std::string> names;
  std::error_code ec;
  if (!fs::exists(dir, ec)) return "";
  for (const auto &entry : fs::recursive_directory_iterator(dir))
    names.push_back(entry.path().lexically_relative(dir).string() +
                    (entry.is_directory() ? "/" : ""));
  // Directory iteration has no fixed order. The slash takes part in sorting: "a.txt" comes before
  // "a/".
  std::sort(names.begin(), names.end());
  std::string out;
  for (const std::string &name : names) out += name + "\n";
  return out;
}

} // namespace mods_test
