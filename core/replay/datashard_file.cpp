// Shard files "PDS1": the header, the read ranges with their bytes, the
// write ranges with theirs. Files are outside input: every range must lie
// inside the position space and every size must agree with the header.
#include "core/replay/replay.h"
#include "core/replay/datashard_parts.h"
#include "core/cpu/cpu.h"
#include "core/cpu/le.h"
#include "core/checksum/checksum.h"

// Turns shards into file bytes and back. Encoding appends little-endian words and then both
// sections, reads before writes; parsing checks the header's counts against the file size before
// it allocates, then walks the sections with a reader that cannot pass the end. A shard is
// returned only when every check holds, otherwise null and a reason.
static const u32 kMagic = 0x31534450u; // "PDS1"

static void put32(std::vector<u8> &v, u32 x) {
  u8 b[4];
  psx_le_put32(b, x);
  v.insert(v.end(), b, b + 4);
}

static u32 get32(const u8 *p) { return psx_le_get32(p); }

// The whole table comes first, 8 bytes a range, then the bytes of all ranges without separators;
// only the lengths tell where one ends.
static void put_ranges(std::vector<u8> &v, const std::vector<DsRange> &ranges, const std::vector<u8> &bytes) {
  for (const DsRange &r : ranges) {
    put32(v, r.pos);
    put32(v, r.len);
  }
  v.insert(v.end(), bytes.begin(), bytes.end());
}

std::vector<u8> ds_shard_encode(const DsShard &s) {
  std::vector<u8> v;
  v.reserve(DS_HEADER_SIZE + 8 * (s.reads.size() + s.writes.size()) + s.read_bytes.size() +
            s.write_bytes.size());
  // The parser reads these words at fixed offsets: counts from 16, byte totals from 24, args from
  // 32, regs from 48. Any change of order must be made on both sides.
  put32(v, kMagic);
  put32(v, s.func);
  put32(v, (u32)s.cycles);
  put32(v, (u32)(s.cycles >> 32));
  put32(v, (u32)s.reads.size());
  put32(v, (u32)s.writes.size());
  put32(v, (u32)s.read_bytes.size());
  put32(v, (u32)s.write_bytes.size());
  for (u32 a : s.args) put32(v, a);
  for (u32 r : s.regs) put32(v, r);
  put_ranges(v, s.reads, s.read_bytes);
  put_ranges(v, s.writes, s.write_bytes);
  return v;
}

u64 ds_shard_max_file_size(void) {
  // Ranges hold at least one byte each and each section at most every position once.
  return DS_HEADER_SIZE + 2ull * (8ull * DS_POSITIONS + DS_POSITIONS);
}

namespace {
struct Reader {
  const u8 *p;
  size_t left;
  bool take(size_t n, const u8 **out) {
    // Comparing with what is left, before moving p, avoids forming a pointer beyond the data.
    if (n > left) return false;
    *out = p;
    p += n;
    left -= n;
    return true;
  }
};
} // namespace

// One section: `count` ranges whose lengths must add up to `total`, then the bytes.
static bool read_section(Reader &rd, u32 count, u32 total, std::vector<DsRange> *ranges,
                         std::vector<u8> *bytes, std::string *why) {
  const u8 *p;
  // The assignment binds tighter than the comma, so this stores the reason and returns false.
  if (!rd.take((size_t)count * 8, &p)) return *why = "truncated range table", false;
  u64 sum = 0;
  ranges->reserve(count);
  for (u32 i = 0; i < count; ++i) {
    const DsRange r{get32(p + 8 * i), get32(p + 8 * i + 4)};
    // The sum is widened because 32 bits would wrap: pos 10 with length 0xFFFFFFFF would give 9
    // and pass.
    if (r.len == 0 || r.pos >= DS_POSITIONS || (u64)r.pos + r.len > DS_POSITIONS)
      return *why = "range outside guest RAM and scratchpad", false;
    sum += r.len;
    ranges->push_back(r);
  }
  if (sum != total) return *why = "byte total differs from the ranges", false;
  if (!rd.take(total, &p)) return *why = "truncated bytes", false;
  bytes->assign(p, p + total);
  return true;
}

std::unique_ptr<DsShard> ds_shard_parse(const u8 *data, size_t size, u32 func, std::string *why) {
  std::string scratch;
  if (!why) why = &scratch;
  if (size < DS_HEADER_SIZE) return *why = "shorter than the header", nullptr;
  if (get32(data) != kMagic) return *why = "not a shard file", nullptr;
  if (get32(data + 4) != func) return *why = "shard of another function", nullptr;
  const u32 nr = get32(data + 16), nw = get32(data + 20);
  const u32 tr = get32(data + 24), tw = get32(data + 28);
  // No range is empty, so there cannot be more ranges than bytes; this also bounds the reserve in
  // read_section.
  if (tr > DS_POSITIONS || tw > DS_POSITIONS || nr > tr || nw > tw)
    return *why = "counts larger than guest memory", nullptr;
  // Two read ranges of 6 bytes in all and one write range of 4 need 16 + 6 + 8 + 4 = 34 bytes
  // after the header. Trailing bytes are refused too.
  const u64 expect = DS_HEADER_SIZE + 8ull * nr + tr + 8ull * nw + tw;
  if (expect != size) return *why = "file size differs from the header", nullptr;

  auto s = std::make_unique<DsShard>();
  s->func = func;
  s->cycles = (u64)get32(data + 8) | (u64)get32(data + 12) << 32;
  for (int i = 0; i < 4; ++i) s->args[i] = get32(data + 32 + 4 * i);
  for (u32 i = 0; i < DS_RESULT_REGS; ++i) s->regs[i] = get32(data + 48 + 4 * i);
  Reader rd{data + DS_HEADER_SIZE, size - DS_HEADER_SIZE};
  if (!read_section(rd, nr, tr, &s->reads, &s->read_bytes, why) ||
      !read_section(rd, nw, tw, &s->writes, &s->write_bytes, why))
    return nullptr;
  // The file does not store the checksum; it is computed from the read bytes, just as for a fresh
  // recording.
  s->crc = crc32_compute(s->read_bytes.data(), s->read_bytes.size());
  return s;
}
