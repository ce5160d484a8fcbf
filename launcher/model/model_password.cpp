#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "launcher/binds/binds_text.h"
#include "launcher/model/model.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/text/text.h"

namespace {
constexpr char kMagic[8] = {'V', 'L', 'N', 'P', 'A', 'S', 'S', '1'};
constexpr size_t kRecordSize = 22;

uint8_t check_byte(const uint8_t digits[12]) {
  uint32_t h = 0x9A;
  for (int i = 0; i < 11; ++i) h = (h ^ digits[i]) * 33u;
  return (uint8_t)(h ^ digits[11]);
}

size_t record_offset(const LauncherModel *m) {
  return m->host.password_offset > 0 ? (size_t)m->host.password_offset : 0;
}

std::vector<uint8_t> read_bytes(const char *path) {
  std::string text;
  launcher_binds_text::read_file(path, text);
  return std::vector<uint8_t>(text.begin(), text.end());
}

bool read_record(const LauncherModel *m, uint8_t digits[12]) {
  const std::vector<uint8_t> save = read_bytes(m->host.password_save);
  const size_t at = record_offset(m);
  if (save.size() < at + kRecordSize) return false;
  const uint8_t *r = save.data() + at;
  if (std::memcmp(r, kMagic, 8) != 0 || r[8] != 1) return false;
  for (int i = 0; i < 12; ++i) {
    if (r[9 + i] < 1 || r[9 + i] > 8) return false;
    digits[i] = r[9 + i];
  }
  return check_byte(digits) == r[21];
}

// Twelve digits 1-8; spaces, tabs, line ends and dashes between them.
bool parse_digits(const char *text, uint8_t digits[12]) {
  int n = 0;
  for (const char *p = text; *p; ++p) {
    if (*p == ' ' || *p == '\t' || *p == '\r' || *p == '\n' || *p == '-') continue;
    if (*p < '1' || *p > '8' || n == 12) return false;
    digits[n++] = (uint8_t)(*p - '0');
  }
  return n == 12;
}
} // namespace

void launcher_model_password_reload(LauncherModel *m) {
  if (!m) return;
  m->password_text[0] = 0;
  if (m->host.password_save) {
    uint8_t d[12];
    if (read_record(m, d))
      std::snprintf(m->password_text, sizeof m->password_text, "%u%u%u%u-%u%u%u%u-%u%u%u%u", d[0],
                    d[1], d[2], d[3], d[4], d[5], d[6], d[7], d[8], d[9], d[10], d[11]);
    return;
  }
  if (!m->host.password_file) return;
  std::string text;
  if (!launcher_binds_text::read_file(m->host.password_file, text) || text.empty()) return;
  std::string line = text.substr(0, text.find('\n'));
  while (!line.empty() && line.back() == '\r') line.pop_back();
  psx_copy_text(m->password_text, sizeof m->password_text, line.c_str());
}

void launcher_model_password_commit(LauncherModel *m, const char *text) {
  if (!m || !text) return;
  if (m->host.password_save) {
    uint8_t d[12];
    if (!parse_digits(text, d)) return;
    std::vector<uint8_t> save = read_bytes(m->host.password_save);
    const size_t at = record_offset(m);
    const size_t min_size = m->host.password_save_min_size > 0 ? (size_t)m->host.password_save_min_size : 2048;
    const size_t want = min_size > at + kRecordSize ? min_size : at + kRecordSize;
    if (save.size() < want) save.resize(want, 0);
    uint8_t *r = save.data() + at;
    std::memcpy(r, kMagic, 8);
    r[8] = 1;
    std::memcpy(r + 9, d, 12);
    r[21] = check_byte(d);
    plat_write_file_atomic(m->host.password_save, save.data(), save.size(), nullptr, 0);
  } else if (m->host.password_file) {
    const std::string line = std::string(text) + "\n";
    plat_write_file_atomic(m->host.password_file, line.data(), line.size(), nullptr, 0);
  } else {
    return;
  }
  launcher_model_password_reload(m);
}
