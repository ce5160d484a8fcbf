// The compiler's output: lines assembled from the pipe, announcements of
// published modules, the result line, and the tail kept for messages.
#include "overlay/autocompile/autocompile_parts.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {
constexpr char kPublished[] = "PSX_SHARD_PUBLISHED ";
constexpr char kResult[] = "PSX_SHARD_RESULT";
constexpr size_t kMaxPath = 767;

bool read_count(const char *&p, const char *end, const char *name, u32 *value) {
  const size_t n = strlen(name);
  if ((size_t)(end - p) < n || memcmp(p, name, n) != 0) return false;
  p += n;
  if (p == end || !isdigit((unsigned char)*p)) return false;
  u64 v = 0;
  while (p < end && isdigit((unsigned char)*p)) v = v * 10 + (u64)(*p++ - '0');
  *value = (u32)v;
  return true;
}

bool blank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

void end_line(AutocompileRun &run) {
  if (run.line_overflow) {
    run.parse_fail_run++;
  } else {
    u32 ok, failed, skipped;
    if (shard_result_parse(run.line, run.line_len, &ok, &failed, &skipped)) {
      run.shard_ok = ok;
      run.shard_fail = failed;
      run.shard_skipped = skipped;
      run.shard_result_seen = true;
    } else if (run.line_len > sizeof kPublished - 1 && memcmp(run.line, kPublished, sizeof kPublished - 1) == 0) {
      const size_t path_len = run.line_len - (sizeof kPublished - 1);
      if (path_len > kMaxPath) {
        run.parse_fail_run++;
      } else {
        run.raw.emplace_back(run.line + sizeof kPublished - 1, path_len);
        run.cv.notify_one();
      }
    }
  }
  run.line_len = 0;
  run.line_overflow = false;
}
} // namespace

bool shard_result_parse(const char *line, size_t len, u32 *ok, u32 *failed, u32 *skipped) {
  const char *p = line, *end = line + len;
  u32 o, f, s;
  const size_t head = sizeof kResult - 1;
  if (len < head || memcmp(p, kResult, head) != 0) return false;
  p += head;
  if (!read_count(p, end, " ok=", &o) || !read_count(p, end, " failed=", &f) || !read_count(p, end, " skipped=", &s))
    return false;
  while (p < end) {
    if (blank(*p)) {
      p++;
      continue;
    }
    const char *name = p;
    while (p < end && (isalnum((unsigned char)*p) || *p == '_')) p++;
    if (p == name || p == end || *p != '=') return false;
    const char *digits = ++p;
    while (p < end && isdigit((unsigned char)*p)) p++;
    if (p == digits || (p < end && !blank(*p))) return false;
  }
  *ok = o;
  *failed = f;
  *skipped = s;
  return true;
}

void autocompile_take_output(AutocompileRun &run, const char *bytes, size_t n) {
  for (size_t i = 0; i < n; i++) {
    const char c = bytes[i];
    if (c == '\r') continue;
    if (c == '\n') {
      end_line(run);
    } else if (run.line_len < kAutocompileLine - 1) {
      run.line[run.line_len++] = c;
    } else {
      run.line_overflow = true;
    }
  }
  if (n >= kAutocompileTail) {
    memcpy(run.out, bytes + n - kAutocompileTail, kAutocompileTail);
    run.out_len = kAutocompileTail;
    return;
  }
  if (run.out_len + n > kAutocompileTail) {
    const size_t drop = run.out_len + n - kAutocompileTail;
    memmove(run.out, run.out + drop, run.out_len - drop);
    run.out_len -= drop;
  }
  memcpy(run.out + run.out_len, bytes, n);
  run.out_len += n;
}

bool shard_result_from_tail(AutocompileRun &run) {
  std::string tail;
  {
    std::lock_guard<std::mutex> lock(run.lock);
    tail.assign(run.out, run.out_len);
  }
  const size_t at = tail.rfind(kResult);
  if (at == std::string::npos) return false;
  size_t end = tail.find('\n', at);
  if (end == std::string::npos) end = tail.size();
  const size_t len = end - at < 255 ? end - at : 255;
  u32 ok, failed, skipped;
  if (!shard_result_parse(tail.data() + at, len, &ok, &failed, &skipped)) return false;
  std::lock_guard<std::mutex> lock(run.lock);
  run.shard_ok = ok;
  run.shard_fail = failed;
  run.shard_skipped = skipped;
  run.shard_result_seen = true;
  return true;
}
