/*
 * Builds small ISO 9660 disc images in memory, along with loose raw sectors and cue sheet text.
 * The builder only gathers entries, kept sorted per folder in one map; nothing is placed until an
 * image or an address is asked for. Each such request runs the layout afresh, which gives sectors
 * to folders first and then to files, and the image writer fills path tables, descriptors and
 * directories from that result. The layout and the directory writer work out record positions
 * separately, so the two must change together.
 */
#include "tests/support/disc_builder.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <stdexcept>

namespace psx_test {

namespace {

constexpr uint32_t kPvdLba = 16;
constexpr uint32_t kPathTableL = 18;
constexpr uint32_t kPathTableM = 19;
constexpr uint32_t kFirstDirLba = 20;

std::string upper(std::string s) {
  for (char &c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void le16(uint8_t *p, uint32_t v) {
  p[0] = uint8_t(v);
  p[1] = uint8_t(v >> 8);
}
void be16(uint8_t *p, uint32_t v) {
  p[0] = uint8_t(v >> 8);
  p[1] = uint8_t(v);
}
void le32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (8 * i));
}
void be32(uint8_t *p, uint32_t v) {
  for (int i = 0; i < 4; ++i) p[i] = uint8_t(v >> (24 - 8 * i));
}
void both16(uint8_t *p, uint32_t v) {
  le16(p, v);
  be16(p + 2, v);
}
void both32(uint8_t *p, uint32_t v) {
  le32(p, v);
  be32(p + 4, v);
}
void put_text(uint8_t *p, size_t n, const std::string &s) {
  std::memset(p, ' ', n);
  std::memcpy(p, s.data(), std::min(n, s.size()));
}

uint32_t sectors_for(uint32_t bytes) { return (bytes + kCookedSector - 1) / kCookedSector; }

// One directory record; returns its length (even).
size_t dir_record(uint8_t *out, uint32_t lba, uint32_t size, bool dir, const std::string &id) {
  // The fixed part is 33 bytes, so an identifier of even length needs a pad byte to keep the
  // record even: "DATA" gives 33 + 4 + 1 = 38, a one-byte identifier 34.
  const size_t len = 33 + id.size() + (id.size() % 2 == 0 ? 1 : 0);
  std::memset(out, 0, len);
  out[0] = uint8_t(len);
  both32(out + 2, lba);
  both32(out + 10, size);
  // Years count from 1900, so this is 1 January 2000.
  const uint8_t date[7] = {100, 1, 1, 0, 0, 0, 0};
  std::memcpy(out + 18, date, 7);
  out[25] = dir ? 0x02 : 0x00;
  both16(out + 28, 1);
  out[32] = uint8_t(id.size());
  std::memcpy(out + 33, id.data(), id.size());
  return len;
}

uint8_t bcd(uint32_t v) { return uint8_t((v / 10) << 4 | (v % 10)); }

// The CRC works low bit first from a start value of 0 with no final inversion, so all-zero input
// gives 0. The first call fills the table.
uint32_t edc(const uint8_t *p, size_t n) {
  static uint32_t table[256];
  static bool ready = false;
  if (!ready) {
    for (uint32_t i = 0; i < 256; ++i) {
      uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? (c >> 1) ^ 0xD8018001u : c >> 1;
      table[i] = c;
    }
    ready = true;
  }
  uint32_t e = 0;
  for (size_t i = 0; i < n; ++i) e = (e >> 8) ^ table[(e ^ p[i]) & 0xFF];
  return e;
}

}  // namespace

// ISO 9660 keeps directory records sorted by name.
void DiscBuilder::insert_sorted(std::vector<Entry> &entries, Entry e) {
  const auto at = std::lower_bound(entries.begin(), entries.end(), e.name,
                                   [](const Entry &x, const std::string &n) { return x.name < n; });
  entries.insert(at, std::move(e));
}

// The root must exist even without files, since directory() and cooked() look it up with at(). Its
// empty key also sorts first in the map, which gives it the first directory sector and the first
// path table row.
DiscBuilder::DiscBuilder(std::string volume_id) : volume_id_(std::move(volume_id)) { dirs_[""]; }

DiscBuilder &DiscBuilder::file(const std::string &path, Bytes data) {
  const size_t slash = path.find('/');
  std::string dir, name = upper(path);
  if (slash != std::string::npos) {
    dir = upper(path.substr(0, slash));
    name = upper(path.substr(slash + 1));
    // A new folder needs its own list and one record in the root; the check keeps later files from
    // adding that record again.
    if (!dirs_.count(dir)) {
      dirs_[dir];
      insert_sorted(dirs_[""], Entry{dir, true, {}});
    }
  }
  insert_sorted(dirs_[dir], Entry{name, false, std::move(data)});
  return *this;
}

DiscBuilder &DiscBuilder::text_file(const std::string &path, const std::string &text) {
  return file(path, Bytes(text.begin(), text.end()));
}

DiscBuilder &DiscBuilder::system_cnf(const std::string &boot) {
  return text_file("SYSTEM.CNF", "BOOT = " + boot + "\r\nTCB = 4\r\nEVENT = 10\r\nSTACK = 801FFFF0\r\n");
}

DiscBuilder &DiscBuilder::min_sectors(uint32_t n) {
  min_sectors_ = n;
  return *this;
}

DiscBuilder::Layout DiscBuilder::layout() const {
  Layout l;
  // Directory sizes first: records never cross a sector boundary.
  for (const auto &[dir, entries] : dirs_) {
    size_t pos = 34 + 34;  // "." and ".."
    for (const Entry &e : entries) {
      const size_t id = e.name.size() + (e.is_dir ? 0 : 2);
      const size_t len = 33 + id + (id % 2 == 0 ? 1 : 0);
      // Moves a record that would straddle two sectors to the next one: at 2030 with length 40 its
      // last byte would be 2069, so it starts at 2048. directory() must skip the same way, or its
      // records would outgrow the size computed here.
      if (pos / kCookedSector != (pos + len - 1) / kCookedSector) pos = (pos / kCookedSector + 1) * kCookedSector;
      pos += len;
    }
    l.bytes[dir] = sectors_for(uint32_t(pos)) * kCookedSector;
  }
  // With a one-sector root and a single 3,000-byte file, the root gets sector 20, the file 21 and
  // 22, and the total is 23.
  uint32_t next = kFirstDirLba;
  for (const auto &[dir, entries] : dirs_) {
    l.lba[dir] = next;
    next += l.bytes[dir] / kCookedSector;
  }
  for (const auto &[dir, entries] : dirs_)
    for (const Entry &e : entries) {
      if (e.is_dir) continue;
      l.lba[dir.empty() ? e.name : dir + "/" + e.name] = next;
      // An empty file still takes a sector, so its address is not shared with the file after it.
      next += std::max<uint32_t>(1, sectors_for(uint32_t(e.data.size())));
    }
  l.sectors = std::max(next, min_sectors_);
  return l;
}

Bytes DiscBuilder::directory(const std::string &dir, const Layout &l) const {
  // The zero fill matters: a length byte of 0 tells a reader that the sector holds no more
  // records.
  Bytes out(l.bytes.at(dir), 0);
  const uint32_t self = l.lba.at(dir);
  // Identifiers 0 and 1 stand for the directory itself and its parent. With one level of folders
  // the parent is the root, and the root is its own.
  size_t pos = dir_record(&out[0], self, l.bytes.at(dir), true, std::string(1, '\0'));
  pos += dir_record(&out[pos], l.lba.at(""), l.bytes.at(""), true, std::string(1, '\1'));
  for (const Entry &e : dirs_.at(dir)) {
    const std::string key = e.is_dir ? e.name : (dir.empty() ? e.name : dir + "/" + e.name);
    const std::string id = e.is_dir ? e.name : e.name + ";1";
    const uint32_t size = e.is_dir ? l.bytes.at(e.name) : uint32_t(e.data.size());
    const size_t len = 33 + id.size() + (id.size() % 2 == 0 ? 1 : 0);
    if (pos / kCookedSector != (pos + len - 1) / kCookedSector) pos = (pos / kCookedSector + 1) * kCookedSector;
    pos += dir_record(&out[pos], l.lba.at(key), size, e.is_dir, id);
  }
  return out;
}

Bytes DiscBuilder::cooked() const {
  const Layout l = layout();
  Bytes img(size_t(l.sectors) * kCookedSector, 0);
  auto sector = [&](uint32_t lba) { return &img[size_t(lba) * kCookedSector]; };

  // Path tables: the root, then its folders (all children of directory 1).
  Bytes pt_l, pt_m;
  for (const auto &[dir, entries] : dirs_) {
    const std::string id = dir.empty() ? std::string(1, '\0') : dir;
    uint8_t rec[8 + 32] = {};
    rec[0] = uint8_t(id.size());
    le32(rec + 2, l.lba.at(dir));
    le16(rec + 6, 1);
    std::memcpy(rec + 8, id.data(), id.size());
    // The header is 8 bytes here, so odd identifiers get the pad, the reverse of a directory
    // record: "SUB" and "DATA" both take 12 bytes. The zeroed buffer supplies the pad byte.
    const size_t len = 8 + id.size() + (id.size() % 2);
    pt_l.insert(pt_l.end(), rec, rec + len);
    be32(rec + 2, l.lba.at(dir));
    be16(rec + 6, 1);
    pt_m.insert(pt_m.end(), rec, rec + len);
  }
  // Each table has one sector, so it must stay within 2,048 bytes or it would run into the next
  // structure.
  std::memcpy(sector(kPathTableL), pt_l.data(), pt_l.size());
  std::memcpy(sector(kPathTableM), pt_m.data(), pt_m.size());

  uint8_t *pvd = sector(kPvdLba);
  pvd[0] = 1;
  std::memcpy(pvd + 1, "CD001", 5);
  pvd[6] = 1;
  put_text(pvd + 8, 32, "PLAYSTATION");
  put_text(pvd + 40, 32, volume_id_);
  both32(pvd + 80, l.sectors);
  both16(pvd + 120, 1);
  both16(pvd + 124, 1);
  both16(pvd + 128, kCookedSector);
  both32(pvd + 132, uint32_t(pt_l.size()));
  le32(pvd + 140, kPathTableL);
  be32(pvd + 148, kPathTableM);
  dir_record(pvd + 156, l.lba.at(""), l.bytes.at(""), true, std::string(1, '\0'));
  put_text(pvd + 190, 623, "");
  // A date is 16 digit characters and a zone byte, hence the step of 17; '0' digits with a zero
  // zone mean no date is given.
  for (int at : {813, 830, 847, 864}) std::memset(pvd + at, '0', 16);
  pvd[881] = 1;

  uint8_t *term = sector(kPvdLba + 1);
  // Type 255 ends the descriptor list that readers walk from sector 16.
  term[0] = 255;
  std::memcpy(term + 1, "CD001", 5);
  term[6] = 1;

  for (const auto &[dir, entries] : dirs_) {
    const Bytes d = directory(dir, l);
    std::memcpy(sector(l.lba.at(dir)), d.data(), d.size());
    for (const Entry &e : entries)
      if (!e.is_dir && !e.data.empty())
        std::memcpy(sector(l.lba.at(dir.empty() ? e.name : dir + "/" + e.name)), e.data.data(), e.data.size());
  }
  return img;
}

Bytes DiscBuilder::raw(uint32_t first_lba) const {
  const Bytes c = cooked();
  const uint32_t n = uint32_t(c.size() / kCookedSector);
  Bytes out(size_t(n) * kRawSector);
  // first_lba only shifts the addresses in the sector headers; those inside the volume still count
  // from the image's first sector.
  for (uint32_t i = 0; i < n; ++i)
    make_mode2_form1_sector(first_lba + i, &c[size_t(i) * kCookedSector], &out[size_t(i) * kRawSector]);
  return out;
}

uint32_t DiscBuilder::lba_of(const std::string &path) const {
  const Layout l = layout();
  const auto it = l.lba.find(upper(path));
  if (it == l.lba.end()) throw std::runtime_error("no such path in the test disc: " + path);
  return it->second;
}

uint32_t DiscBuilder::dir_bytes(const std::string &dir) const { return layout().bytes.at(upper(dir)); }

namespace {

// Sync and header of a raw data sector.
void sector_header(uint32_t lba, uint8_t mode, uint8_t *out) {
  // Clears the whole sector, so this has to run before anything else is written to it. Bytes 0 and
  // 11 stay zero as the two ends of the sync pattern.
  std::memset(out, 0, kRawSector);
  std::memset(out + 1, 0xFF, 10);
  // Disc time starts two seconds, 150 frames, before LBA 0: LBA 16 becomes frame 166, or 00:02:16.
  const uint32_t t = lba + 150;
  out[12] = bcd(t / 75 / 60);
  out[13] = bcd(t / 75 % 60);
  out[14] = bcd(t % 75);
  out[15] = mode;
}

}  // namespace

void make_mode1_sector(uint32_t lba, const uint8_t *user, uint8_t *out) {
  sector_header(lba, 1, out);
  std::memcpy(out + 16, user, kCookedSector);
  // In Mode 1 the EDC covers sync, header and data, bytes 0 to 2063, so it changes with the
  // address.
  le32(out + 2064, edc(out, 16 + kCookedSector));
}

void make_xa_audio_sector(uint32_t lba, uint8_t file, uint8_t channel, uint8_t coding, const uint8_t *groups,
                          uint8_t *out) {
  sector_header(lba, 2, out);
  const uint8_t sub[4] = {file, channel, 0x64, coding};  // audio, real time, Form 2
  std::memcpy(out + 16, sub, 4);
  std::memcpy(out + 20, sub, 4);
  // The groups end at byte 2328; the rest of the sector, its EDC field included, stays zero.
  std::memcpy(out + 24, groups, kXaGroupBytes);
}

void make_mode2_form1_sector(uint32_t lba, const uint8_t *user, uint8_t *out) {
  sector_header(lba, 2, out);
  const uint8_t sub[4] = {0, 0, 0x08, 0};  // file, channel, submode (data), coding
  std::memcpy(out + 16, sub, 4);
  std::memcpy(out + 20, sub, 4);
  std::memcpy(out + 24, user, kCookedSector);
  // This EDC starts at the subheader and leaves out the header, so equal data gives an equal EDC
  // at any address.
  le32(out + 2072, edc(out + 16, 8 + kCookedSector));
}

Bytes audio_sectors(uint32_t count, uint16_t seed) {
  Bytes out(size_t(count) * kRawSector);
  // One sector holds 1,176 values, left and right taking turns; the count wraps to 0 after 65535.
  for (size_t i = 0; i < out.size(); i += 2) le16(&out[i], uint16_t(seed + i / 2));
  return out;
}

std::string msf_text(uint32_t frames) {
  char buf[16];
  // No 150-frame offset is added here, unlike in sector headers: 150 frames give 00:02:00.
  std::snprintf(buf, sizeof buf, "%02u:%02u:%02u", frames / 75 / 60, frames / 75 % 60, frames % 75);
  return buf;
}

std::string cue_sheet_text(const std::vector<CueFileSpec> &files) {
  std::string s;
  for (const CueFileSpec &f : files) {
    s += "FILE \"" + f.name + "\" " + f.type + "\n";
    for (const CueTrackSpec &t : f.tracks) {
      char num[8];
      std::snprintf(num, sizeof num, "%02d", t.number);
      s += std::string("  TRACK ") + num + " " + t.mode + "\n";
      if (t.index00 >= 0) s += "    INDEX 00 " + msf_text(uint32_t(t.index00)) + "\n";
      s += "    INDEX 01 " + msf_text(t.index01) + "\n";
    }
  }
  return s;
}

void write_bytes(const std::filesystem::path &p, const Bytes &bytes) {
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char *>(bytes.data()), std::streamsize(bytes.size()));
  // A failed open also ends up here, since the write then does nothing and the stream stays in its
  // failed state.
  if (!out) throw std::runtime_error("cannot write " + p.string());
}

}  // namespace psx_test
