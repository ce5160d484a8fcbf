/*
 * Writes ISO 9660 records into a growing byte image and puts host callbacks in place of the
 * routines the guest code calls. There are two fakes: script_drive answers drive requests and
 * event tests, while fake_sector_read replaces the whole sector read with a copy out of disc. In
 * the script, an accepted request moves the front of outcomes into ready, and event tests then
 * take entries out of ready. Running a test uses the script up, so restart_script has to come
 * before each run.
 */
#include "tests/translated/bios/cdfs/cdfs_fixture.h"

#include <algorithm>
#include <cstring>

namespace cdfs_test {

// Grows the image to whole sectors, with new bytes zero. Growth can move the storage, so a pointer
// from here is good only until the next call.
u8 *IsoSectors::at(u32 lba, u32 offset, u32 n) {
  const size_t end = (size_t)lba * 2048u + offset + n;
  if (bytes.size() < (end + 2047) / 2048 * 2048) bytes.resize((end + 2047) / 2048 * 2048);
  return bytes.data() + (size_t)lba * 2048u + offset;
}

static void put_le(u8 *p, u32 v, u32 n) {
  for (u32 i = 0; i < n; ++i) p[i] = (u8)(v >> (8 * i));
}

// Only the fields the reader needs are written, and numbers only in their little-endian form.
// Calling it again overwrites them in place.
IsoSectors &IsoSectors::pvd(u32 volume_size, u32 path_table, const std::string &id) {
  u8 *p = at(16, 0, 2048);
  p[0] = 1;
  std::memcpy(p + 1, id.data(), std::min<size_t>(id.size(), 5));
  put_le(p + 80, volume_size, 4);
  put_le(p + 140, path_table, 4);
  return *this;
}

IsoSectors &IsoSectors::path_table(u32 lba, const std::vector<PathRecord> &records, u32 offset) {
  at(lba, 0, 2048);
  for (const PathRecord &r : records) {
    // An odd name gets a pad byte to keep records even: "SUB" takes 8 + 3 + 1 = 12 bytes, and so
    // does "DEEP". Nothing stops a record from running into the next sector, which some tests rely
    // on.
    const u32 n = (u32)r.name.size(), len = 8 + n + (n & 1);
    u8 *p = at(lba, offset, len);
    p[0] = (u8)n;
    put_le(p + 2, r.extent, 4);
    put_le(p + 6, r.parent, 2);
    std::memcpy(p + 8, r.name.data(), n);
    offset += len;
  }
  return *this;
}

IsoSectors &IsoSectors::directory(u32 lba, const std::vector<DirRecord> &records, u32 offset) {
  at(lba, 0, 2048);
  for (const DirRecord &r : records) {
    // The fixed part is 33 bytes, so here an even name gets the pad: "AB" takes 36 bytes, as does
    // "ABC". Names must stay within 221 bytes for the length to fit its byte.
    const u32 n = (u32)r.name.size(), len = 33 + n + (~n & 1);
    u8 *p = at(lba, offset, len);
    p[0] = (u8)len;
    put_le(p + 2, r.extent, 4);
    put_le(p + 10, r.size, 4);
    p[32] = (u8)n;
    std::memcpy(p + 33, r.name.data(), n);
    offset += len;
  }
  return *this;
}

// Does not grow the image, so the sector must have been written already.
u32 IsoSectors::word(u32 lba, u32 index) const {
  u32 v = 0;
  for (u32 i = 0; i < 4; ++i) v |= (u32)bytes[(size_t)lba * 2048u + 4 * index + i] << (8 * i);
  return v;
}

psx_test::RomImageBuilder &CdfsTest::rom() {
  static psx_test::RomImageBuilder s_rom = psx_test::RomImageBuilder::shipped();
  return s_rom;
}

void CdfsTest::SetUp() {
  GuestHarness::SetUp();
  activate(rom().install());
  load_listing(PSX_LISTING("cdfs.s"), 0xBFC02DD8u);
  cpu.gpr[29] = kStackTop;
  // The C library's byte copy: a2 bytes from a1 to a0.
  stub(0xBFC085D8u, 0, psx_test::kCallerSaved, [](CPUState &m, const StubCall &c) {
    for (u32 i = 0; i < c.gpr[6]; ++i) m.write_byte(c.gpr[4] + i, m.read_byte(c.gpr[5] + i));
    m.gpr[2] = c.gpr[4];
  });
}

void CdfsTest::put_text(u32 address, const std::string &text) {
  // Runs one step past the text to write the closing NUL.
  for (size_t i = 0; i <= text.size(); ++i) cpu.write_byte(address + (u32)i, i < text.size() ? (u8)text[i] : 0);
}

std::string CdfsTest::text_at(u32 address, u32 max) {
  std::string s;
  for (u32 i = 0; i < max; ++i) {
    const char c = (char)cpu.read_byte(address + i);
    if (!c) break;
    s += c;
  }
  return s;
}

void CdfsTest::put_bytes(u32 address, const std::vector<u8> &bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) cpu.write_byte(address + (u32)i, bytes[i]);
}

void CdfsTest::put_handles() {
  for (size_t i = 0; i < 5; ++i) put_word(kHandleWords[i], handle_of(kSpecs[i]));
}

void CdfsTest::restart_script(std::deque<std::vector<u32>> script, std::map<u32, u32> refused) {
  script_ = std::move(script);
  refused_ = std::move(refused);
  outcomes = script_;
  refusals = refused_;
  reports.clear();
  ready.clear();
}

void CdfsTest::script_drive() {
  const auto request = [this](u32 fn) {
    return [this, fn](CPUState &m, const StubCall &c) {
      // Refusals come first and leave the outcomes untouched.
      if (refusals[fn]) {
        --refusals[fn];
        m.gpr[2] = 0;
        return;
      }
      // With the script empty, a request is still accepted but nothing becomes ready after it.
      ready = outcomes.empty() ? std::vector<u32>{} : outcomes.front();
      if (!outcomes.empty()) outcomes.pop_front();
      if (fn == 0x7Cu) m.write_byte(c.gpr[4], status_byte);
      quiet_ = polls_before_ready;
      m.gpr[2] = 1;
    };
  };
  for (u32 fn : {0x78u, 0x7Cu, 0x7Eu}) kernel_call(0xA0, fn, 0, psx_test::kCallerSaved, request(fn));
  kernel_call(0xB0, 0x0B, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &c) {
    if (quiet_) {
      --quiet_;
      m.gpr[2] = 0;
      return;
    }
    const auto hit = std::find_if(ready.begin(), ready.end(), [&](u32 spec) { return handle_of(spec) == c.gpr[4]; });
    m.gpr[2] = hit != ready.end() ? 1u : 0u;
    // A hit uses the event up, so a second test of the same handle reports nothing.
    if (hit != ready.end()) ready.erase(hit);
  });
  kernel_call(0xA0, 0xA1, 0, psx_test::kCallerSaved,
              [this](CPUState &, const StubCall &c) { reports.push_back(c.gpr[5]); });
}

void CdfsTest::fake_sector_read() {
  stub(kSectorRead, 0, psx_test::kCallerSaved, [this](CPUState &m, const StubCall &c) {
    const u32 n = c.gpr[4], first = c.gpr[5], to = c.gpr[6];
    // Recorded before the checks, so failed reads are listed too.
    sectors_read.push_back(first);
    const bool bad = std::any_of(bad_sectors.begin(), bad_sectors.end(),
                                 [&](u32 s) { return s - first < n; });
    // The sum is taken in 64 bits so that a large sector number cannot wrap back into the image.
    if (bad || (u64)(first + (u64)n) * 2048u > disc.size()) {
      m.gpr[2] = 0xFFFFFFFFu;
      return;
    }
    for (u32 i = 0; i < n * 2048u; ++i) m.write_byte(to + i, disc[(size_t)first * 2048u + i]);
    m.gpr[2] = n;
  });
}

} // namespace cdfs_test
