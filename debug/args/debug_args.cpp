/*
 * Turns one member of a request line into the C type a command wants. Each call parses the line
 * afresh, so nothing is kept between calls. The integer readers go through member_int, while the
 * hex and u64 readers take text from json_get_str in a 32-byte buffer.
 */
#include "debug/args/args.h"

#include "debug/args/member_read/member_read.h"

#include <climits>
#include <cstdlib>
#include <cstring>

char *json_get_str(const char *request, const char *key, char *out, size_t size) {
  // The parsed object is a temporary that ends with this statement; member_text returns its own
  // copy.
  const auto text = member_text(parse_request_object(request), key);
  if (!text || !out || size == 0) return nullptr;
  const size_t n = text->size() < size - 1 ? text->size() : size - 1;
  std::memcpy(out, text->data(), n);
  out[n] = '\0';
  return out;
}

long long debug_arg_int64(const char *request, const char *key, long long fallback) {
  return member_int(parse_request_object(request), key).value_or(fallback);
}

int debug_arg_int(const char *request, const char *key, int fallback) {
  const auto v = member_int(parse_request_object(request), key);
  if (!v) return fallback;
  // Clamps instead of wrapping: 3000000000 gives INT_MAX, not a negative int.
  return *v > INT_MAX ? INT_MAX : (*v < INT_MIN ? INT_MIN : (int)*v);
}

u32 debug_arg_hex(const char *request, const char *key, u32 fallback) {
  char text[32];
  if (!json_get_str(request, key, text, sizeof text)) return fallback;
  const char *p = text;
  if (p[0] == '0' && (p[1] == 'x' || p[1] == 'X')) p += 2;
  char *end = nullptr;
  const unsigned long v = std::strtoul(p, &end, 16);
  // No digit consumed means the fallback; trailing text is ignored, so "12zz" gives 0x12.
  return end == p ? fallback : (u32)v;
}

int debug_arg_hex_given(const char *request, const char *key, u32 *out) {
  char text[32];
  if (!json_get_str(request, key, text, sizeof text)) return 0;
  *out = debug_arg_hex(request, key, 0);
  return 1;
}

u64 debug_arg_num(const char *request, const char *key, u64 fallback) {
  char text[32];
  if (!json_get_str(request, key, text, sizeof text)) return fallback;
  char *end = nullptr;
  const unsigned long long v = std::strtoull(text, &end, 0);
  return end == text ? fallback : (u64)v;
}
