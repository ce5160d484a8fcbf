// The ISO 9660 file system of a PS1::ISOReader, read through cooked sectors.
#include "disc/image/image.h"

#include "disc/image/disc_util.h"

#include <algorithm>
#include <cstring>

namespace PS1 {

// Directories on a PS1 disc span a few sectors; a recorded size beyond this
// is damage, and is refused before anything is allocated for it.
static constexpr uint32_t kMaxDirectoryBytes = 4u << 20;
static constexpr uint32_t kRecordHeader = 33;

// Takes the first four bytes as little-endian; ISO 9660 follows them with a big-endian copy, which
// is ignored. Bytes 00 08 00 00 give 2,048.
uint32_t ISOReader::Read733(const uint8_t *p) {
  return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Open calls this after setting is_open, since ReadSector fails without it, and ignores the
// result. On failure the root stays {0, 0} as Close left it, and listings come back empty.
bool ISOReader::ParseVolumeDescriptor() {
  uint8_t pvd[kSectorSize];
  if (!ReadSector(16, pvd) || pvd[0] != 1 || std::memcmp(pvd + 1, "CD001", 5) != 0) return false;
  volume_id.clear();
  for (int i = 40; i < 72; ++i)
    if (pvd[i] != ' ' && pvd[i] != 0) volume_id.push_back(static_cast<char>(pvd[i]));
  // The root's directory record starts at byte 156, so these are its fields at 2 and 10, as in
  // ParseDirectoryRecord.
  root_directory = {Read733(pvd + 158), Read733(pvd + 166)};
  return true;
}

bool ISOReader::ParseDirectoryRecord(std::span<const uint8_t> record, ISOFileEntry &entry) {
  if (record.size() < kRecordHeader || record[0] < kRecordHeader) return false;
  entry.lba = Read733(&record[2]);
  entry.size = Read733(&record[10]);
  entry.is_directory = (record[25] & 0x02) != 0;
  const uint32_t len = record[32];
  // The identifier must lie inside the record.
  if (len == 0 || kRecordHeader + len > std::min<size_t>(record[0], record.size())) return false;
  const uint8_t *id = &record[kRecordHeader];
  entry.name.clear();
  if (len == 1 && (id[0] == 0 || id[0] == 1)) {
    entry.name.assign(id[0] + 1u, '.'); // the folder itself, then its parent
  } else {
    // Drops the version suffix: "SYSTEM.CNF;1" becomes "SYSTEM.CNF", the form that lookups compare
    // against.
    for (uint32_t i = 0; i < len && id[i] != ';'; ++i) entry.name.push_back(static_cast<char>(id[i]));
  }
  return true;
}

std::vector<ISOFileEntry> ISOReader::ListFilesByLBA(uint32_t lba, uint32_t size) {
  std::vector<ISOFileEntry> out;
  if (size == 0 || lba == 0 || !is_open || size > kMaxDirectoryBytes) return out;
  // Rounds up to whole sectors: 2,049 bytes need two.
  const uint32_t sectors = (size + kSectorSize - 1) / kSectorSize;
  const uint32_t total = GetSectorCount();
  if (lba >= total || sectors > total - lba) return out;  // the reads could not succeed
  std::vector<uint8_t> buf(size_t(sectors) * kSectorSize, 0);
  // One unreadable sector gives an empty list, never a partial one.
  for (uint32_t i = 0; i < sectors; ++i)
    if (!ReadSector(lba + i, buf.data() + size_t(i) * kSectorSize)) return out;

  for (size_t c = 0; c < size;) {
    const uint8_t len = buf[c];
    // A zero length is padding. At c = 2,000 the walk jumps to 2,048; at the very start of a
    // sector it ends the list.
    if (len == 0) {
      if (c % kSectorSize == 0) break;
      c = (c / kSectorSize + 1) * kSectorSize;  // records never cross a sector boundary
      continue;
    }
    const size_t at = c;
    // Advancing before the parse lets a malformed record be skipped without stalling the loop.
    c += len;
    if (c > buf.size()) break;
    ISOFileEntry e;
    if (!ParseDirectoryRecord(std::span<const uint8_t>(buf.data() + at, len), e)) continue;
    if (e.name == "." || e.name == "..") continue;
    out.push_back(std::move(e));
  }
  return out;
}

std::vector<ISOFileEntry> ISOReader::ListFiles(const std::string &dir) {
  if (!is_open) return {};
  std::vector<ISOFileEntry> root = ListFilesByLBA(root_directory.first, root_directory.second);
  if (dir.empty()) return root;
  const std::string want = VantrelixV4::ascii_upper(dir);
  // A folder recorded with size 0 is still read as one sector, because ListFilesByLBA returns
  // nothing for size 0.
  for (const ISOFileEntry &e : root)
    if (e.is_directory && VantrelixV4::ascii_upper(e.name) == want) return ListFilesByLBA(e.lba, e.size ? e.size : kSectorSize);
  return {};
}

bool ISOReader::FindFile(const std::string &path, ISOFileEntry &entry) {
  if (!is_open) return false;
  // Splits at the first slash, or at the first backslash when there is no slash. What precedes it
  // is looked up as a folder in the root, and the rest must match one entry's name, ignoring ASCII
  // case.
  size_t sep = path.find('/');
  if (sep == std::string::npos) sep = path.find('\\');
  const std::string dir = sep == std::string::npos ? std::string() : path.substr(0, sep);
  const std::string want = VantrelixV4::ascii_upper(sep == std::string::npos ? path : path.substr(sep + 1));
  for (const ISOFileEntry &e : ListFiles(dir))
    if (VantrelixV4::ascii_upper(e.name) == want) {
      entry = e;
      return true;
    }
  return false;
}

// Returns the bytes copied, which is fewer than asked when a sector fails. Going through a local
// sector keeps the last copy within max_bytes: 3,000 bytes arrive as 2,048 and then 952.
uint64_t ISOReader::ReadFile(const std::string &path, uint8_t *out, uint64_t max_bytes) {
  ISOFileEntry e;
  if (!out || !FindFile(path, e)) return 0;
  const uint64_t n = std::min<uint64_t>(max_bytes, e.size);
  uint64_t done = 0;
  uint8_t sector[kSectorSize];
  for (uint32_t i = 0; done < n; ++i) {
    if (!ReadSector(e.lba + i, sector)) break;
    const uint64_t take = std::min<uint64_t>(kSectorSize, n - done);
    std::memcpy(out + done, sector, take);
    done += take;
  }
  return done;
}

// An empty file and a missing one both give 0; FindFile tells them apart.
uint32_t ISOReader::GetFileSize(const std::string &path) {
  ISOFileEntry e;
  return FindFile(path, e) ? e.size : 0;
}

}  // namespace PS1
