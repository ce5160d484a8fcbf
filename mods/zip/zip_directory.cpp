/*
 * Turns an archive's central directory into a list of entries, refusing the whole archive at the
 * first record that breaks a rule. It finds the end record from the back of the file, takes the
 * directory's place and entry count from it, then walks the records one after another. On failure
 * the list may hold the entries accepted so far, so it is for use only after a true result.
 */
#include "mods/files/files.h"
#include "mods/package/package.h"
#include "mods/zip/zip_fields.h"
#include "mods/zip/zip.h"

#include <set>

namespace VantrelixV4 {

namespace {

constexpr uint32_t kEndSignature = 0x06054B50;
constexpr uint32_t kCentralSignature = 0x02014B50;
constexpr size_t kEndRecord = 22;
constexpr size_t kCentralHeader = 46;
// The comment's length is a 16-bit field, which sets this upper bound.
constexpr size_t kLongestComment = 65535;

// Where the end record starts, or -1: the last 22 bytes first, then
// backwards over the room a comment can take.
int64_t find_end_record(std::span<const uint8_t> a) {
  // The caller must have checked that the archive holds at least 22 bytes, or this subtraction
  // would wrap.
  const size_t last = a.size() - kEndRecord;
  if (zip_u32(a, last) == kEndSignature) return static_cast<int64_t>(last);
  const size_t lowest = a.size() > kEndRecord + kLongestComment ? a.size() - kEndRecord - kLongestComment : 0;
  // The test runs before the decrement, so `at` goes from last - 1 down to `lowest` itself and the
  // unsigned counter does not wrap inside the loop.
  for (size_t at = last; at-- > lowest;)
    if (zip_u32(a, at) == kEndSignature) return static_cast<int64_t>(at);
  return -1;
}

} // namespace

bool zip_read_directory(std::span<const uint8_t> a, std::vector<ZipEntry> &entries,
                        std::string *error) {
  entries.clear();
  if (a.size() < kEndRecord) return mod_fail(error, "not a ZIP archive");
  const int64_t end = find_end_record(a);
  if (end < 0) return mod_fail(error, "ZIP end record is missing");
  const size_t e = static_cast<size_t>(end);
  const uint32_t count = zip_u16(a, e + 10);
  // Both fields are 32 bits wide; held in 64 bits, their sum below cannot wrap past the size
  // check.
  const uint64_t directory_size = zip_u32(a, e + 12);
  const uint64_t directory_at = zip_u32(a, e + 16);
  if (count > kZipMaxEntries || directory_at + directory_size > a.size())
    return mod_fail(error, "ZIP central directory is invalid");
  uint64_t at = directory_at, total = 0;
  std::set<std::string> files;
  for (uint32_t i = 0; i < count; ++i) {
    // `at` is at most a.size() here, from the check above for the first record and from the record
    // length check for later ones, so the subtraction cannot wrap.
    if (a.size() - at < kCentralHeader || zip_u32(a, at) != kCentralSignature)
      return mod_fail(error, "ZIP entry record is invalid");
    if (zip_u16(a, at + 8) & 1) return mod_fail(error, "encrypted ZIP entries are not supported");
    ZipEntry entry;
    entry.method = zip_u16(a, at + 10);
    if (entry.method != 0 && entry.method != 8)
      return mod_fail(error, "ZIP compression method is not supported");
    entry.crc32 = zip_u32(a, at + 16);
    entry.compressed_size = zip_u32(a, at + 20);
    entry.uncompressed_size = zip_u32(a, at + 24);
    const uint64_t name_length = zip_u16(a, at + 28);
    // A record is the fixed header plus name, extra field and comment: a 13-byte name with neither
    // of the others gives 46 + 13 = 59 bytes to step over.
    const uint64_t record = kCentralHeader + name_length + zip_u16(a, at + 30) + zip_u16(a, at + 32);
    entry.local_header_offset = zip_u32(a, at + 42);
    if (record > a.size() - at) return mod_fail(error, "ZIP entry name is truncated");
    entry.name.assign(reinterpret_cast<const char *>(a.data() + at + kCentralHeader), name_length);
    // This must come before the name check, so that the name tested has the same separators as the
    // name later used for extraction.
    for (char &c : entry.name)
      if (c == '\\') c = '/';
    entry.is_directory = !entry.name.empty() && entry.name.back() == '/';
    // The closing slash of a folder is dropped for the test, so that it does not count as an empty
    // last element.
    const std::string tested = entry.is_directory ? entry.name.substr(0, entry.name.size() - 1) : entry.name;
    if (!safe_archive_name(tested)) return mod_fail(error, "unsafe ZIP path: " + entry.name);
    // Expanded, the last of two same-named files would win unseen.
    if (!entry.is_directory && !files.insert(entry.name).second)
      return mod_fail(error, "ZIP archive holds two entries named " + entry.name);
    // The sum uses the declared sizes and is checked at each entry, so an oversized archive is
    // refused before any of it is expanded.
    total += entry.uncompressed_size;
    if (total > kModFileLimit) return mod_fail(error, "expanded archive exceeds the size limit");
    entries.push_back(std::move(entry));
    at += record;
  }
  return true;
}

} // namespace VantrelixV4
