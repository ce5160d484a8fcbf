// The `.ranges` manifest: F entry crc, R start size (up to 16 per F), at most
// one P pair-id, and an optional provenance comment.
#include "overlay/modules/modules.h"
#include "overlay/modules/module_parts.h"
#include "platform/file_kind/file_kind.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int kLineMax = 159;
constexpr int kTextMax = 128;
constexpr char kProvenance[] = "# vantrelix overlay provenance ";
constexpr size_t kProvenanceLen = sizeof kProvenance - 1;

bool is_blank(char c) { return c == '\t' || c == '\v' || c == '\f' || c == '\r' || c == ' '; }

const char *skip_blanks(const char *p) {
  while (is_blank(*p)) ++p;
  return p;
}

// 1 to `max_digits` hex digits; false on none or on one too many.
bool read_hex(const char **p, int max_digits, u64 *out) {
  u64 v = 0;
  int n = 0;
  for (const char *q = *p;; ++q) {
    const char c = *q;
    u32 d;
    if (c >= '0' && c <= '9') d = (u32)(c - '0');
    else if (c >= 'a' && c <= 'f') d = (u32)(c - 'a' + 10);
    else if (c >= 'A' && c <= 'F') d = (u32)(c - 'A' + 10);
    else {
      *p = q;
      *out = v;
      return n > 0;
    }
    if (++n > max_digits) return false;
    v = (v << 4) | d;
  }
}

// "<hex> <hex>" with only blanks around: the F and R shape.
bool read_pair(const char *p, u32 *a, u32 *b) {
  u64 x, y;
  p = skip_blanks(p);
  if (!read_hex(&p, 8, &x) || !is_blank(*p)) return false;
  p = skip_blanks(p);
  if (!read_hex(&p, 8, &y)) return false;
  if (*skip_blanks(p) != '\0') return false;
  *a = (u32)x;
  *b = (u32)y;
  return true;
}

int provenance_of(const char *line, size_t len) {
  const char *rest = line + kProvenanceLen;
  if (len == kProvenanceLen + 9 && (memcmp(rest, "hosted-v1", 9) == 0)) return 1;
  if (len == kProvenanceLen + 9 && (memcmp(rest, "orphan-v1", 9) == 0)) return 2;
  return -1;
}

struct Reader {
  std::vector<OverlayManifestRecord> recs;
  bool bad = false;
  bool have_pair = false;
  int provenance = 0;
  bool provenance_seen = false;
  u64 *pair_id;
  int *has_pair_id;

  void line(const char *text, size_t len) {
    size_t body = len;
    if (body > 0 && text[body - 1] == '\r') --body;
    if (body > kProvenanceLen - 1 && memcmp(text, kProvenance, kProvenanceLen) == 0) {
      provenance = provenance_seen ? -1 : provenance_of(text, body);
      provenance_seen = true;
    }
    const char *p = skip_blanks(text);
    const char kind = *p;
    if ((kind != 'F' && kind != 'P' && kind != 'R') || (p[1] != '\0' && !is_blank(p[1]))) return;
    ++p;
    if (kind == 'P') pair_line(p);
    else if (kind == 'F') f_line(p);
    else r_line(p);
  }

  void pair_line(const char *p) {
    u64 id;
    p = skip_blanks(p);
    if (have_pair || !read_hex(&p, 16, &id) || *skip_blanks(p) != '\0') {
      bad = true;
      return;
    }
    have_pair = true;
    if (pair_id) *pair_id = id;
    if (has_pair_id) *has_pair_id = 1;
  }

  void f_line(const char *p) {
    u32 entry, crc;
    if (!read_pair(p, &entry, &crc)) {
      bad = true;
      return;
    }
    OverlayManifestRecord rec{};
    rec.entry = (entry & 0x1FFFFFFFu) | 0x80000000u;
    rec.crc = crc;
    rec.from_f = 1;
    recs.push_back(rec);
  }

  void r_line(const char *p) {
    if (recs.empty()) return;
    u32 start, size;
    OverlayManifestRecord &rec = recs.back();
    if (!read_pair(p, &start, &size) || rec.range_count >= OVERLAY_MAX_RANGES || size == 0) {
      bad = true;
      return;
    }
    rec.range_start[rec.range_count] = start;
    rec.range_size[rec.range_count] = size;
    ++rec.range_count;
  }
};

void read_lines(FILE *f, Reader &r) {
  char buf[kLineMax + 1];
  size_t len = 0;
  bool too_long = false, line_bad = false;
  for (;;) {
    const int c = getc(f);
    if (c == EOF || c == '\n') {
      if (c == EOF && len == 0 && !too_long && !line_bad) return;
      buf[len] = '\0';
      const char *cr = static_cast<const char *>(memchr(buf, '\r', len));
      if ((cr ? (size_t)(cr - buf) : len) > (size_t)kTextMax) line_bad = true;
      if (too_long || line_bad) r.bad = true;
      else r.line(buf, len);
      len = 0;
      too_long = line_bad = false;
      if (c == EOF) return;
      continue;
    }
    if (c == 0 || c >= 0x80) line_bad = true;
    if (len == (size_t)kLineMax) too_long = true;
    else if (!too_long) buf[len++] = (char)c;
  }
}

bool inside_ram(u32 start, u32 size) {
  const u64 off = start & 0x1FFFFFFFu;
  return off <= 0x1FFFFFu && off + size <= 0x200000u;
}

bool records_sound(const std::vector<OverlayManifestRecord> &recs) {
  if (!ranges_record_valid(&recs.back())) return false;
  std::vector<u32> entries;
  entries.reserve(recs.size());
  for (const OverlayManifestRecord &rec : recs) {
    if (rec.from_f != 1 || rec.range_count < 1) return false;
    const u32 e = rec.entry & 0x1FFFFFFFu;
    bool entry_inside = false;
    for (int i = 0; i < rec.range_count; ++i) {
      if (!inside_ram(rec.range_start[i], rec.range_size[i])) return false;
      const u32 s = rec.range_start[i] & 0x1FFFFFFFu;
      if (s <= e && (u64)e < (u64)s + rec.range_size[i]) entry_inside = true;
    }
    if (!entry_inside) return false;
    entries.push_back(e);
  }
  std::sort(entries.begin(), entries.end());
  return std::adjacent_find(entries.begin(), entries.end()) == entries.end();
}

} // namespace

OverlayManifestRecord *parse_manifest(const char *path, int *count, u64 *pair_id, int *has_pair_id,
                                      int *provenance) {
  if (count) *count = 0;
  if (pair_id) *pair_id = 0;
  if (has_pair_id) *has_pair_id = 0;
  if (provenance) *provenance = 0;
  FILE *f = path ? plat_fopen_regular_file(path, nullptr) : nullptr;
  if (!f) return nullptr;
  Reader r;
  r.pair_id = pair_id;
  r.has_pair_id = has_pair_id;
  read_lines(f, r);
  fclose(f);
  if (r.bad || r.recs.empty() || !records_sound(r.recs)) return nullptr;
  auto *out = static_cast<OverlayManifestRecord *>(malloc(r.recs.size() * sizeof(OverlayManifestRecord)));
  if (!out) return nullptr;
  memcpy(out, r.recs.data(), r.recs.size() * sizeof(OverlayManifestRecord));
  if (provenance) *provenance = r.provenance;
  if (count) *count = (int)r.recs.size();
  return out;
}
