/*
 * Looks up a key in a parsed request and converts what it finds to text or to a signed 64-bit
 * number. A line that is not an object becomes null json, in which find_member finds nothing, so a
 * malformed line and an absent key both end as an empty optional. Numbers beyond the signed range
 * come out as its nearest limit.
 */
#include "debug/args/args.h"
#include "debug/args/member_read/member_read.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

using nlohmann::json;

static const json *find_member(const json &request, const char *key) {
  if (!request.is_object() || !key) return nullptr;
  auto it = request.find(key);
  return it == request.end() ? nullptr : &*it;
}

json parse_request_object(const char *line) {
  json parsed = json::parse(line ? line : "", nullptr, false);
  return parsed.is_object() ? parsed : json();
}

std::optional<std::string> member_text(const json &request, const char *key) {
  const json *v = find_member(request, key);
  if (!v) return std::nullopt;
  char buf[32];
  if (v->is_string()) return v->get<std::string>();
  // Tested before is_number_integer, which is true for unsigned values too; 16 becomes "0x10".
  if (v->is_number_unsigned()) {
    std::snprintf(buf, sizeof buf, "0x%llX", (unsigned long long)v->get<unsigned long long>());
    return std::string(buf);
  }
  if (v->is_number_integer()) {
    const long long n = v->get<long long>();
    std::snprintf(buf, sizeof buf, n < 0 ? "%lld" : "0x%llX", n);
    return std::string(buf);
  }
  return v->dump();
}

static long long saturate(double d) {
  // The limit sits just below 2^63, because converting a double outside the range is undefined.
  if (d >= 9.2e18) return 0x7FFFFFFFFFFFFFFFLL;
  if (d <= -9.2e18) return -0x7FFFFFFFFFFFFFFFLL - 1;
  return (long long)d;
}

std::optional<long long> member_int(const json &request, const char *key) {
  const json *v = find_member(request, key);
  if (!v) return std::nullopt;
  if (v->is_number_unsigned()) {
    const unsigned long long u = v->get<unsigned long long>();
    return u > 0x7FFFFFFFFFFFFFFFULL ? 0x7FFFFFFFFFFFFFFFLL : (long long)u;
  }
  if (v->is_number_integer()) return v->get<long long>();
  if (v->is_number_float()) {
    const double d = v->get<double>();
    if (!std::isfinite(d)) return std::nullopt;
    return saturate(d);
  }
  if (!v->is_string()) return std::nullopt;
  const std::string s = v->get<std::string>();
  // "abc" and "+5" are refused, "0x10" gives 16 and "010" gives 8.
  if (s.empty() || !(s[0] == '-' || (s[0] >= '0' && s[0] <= '9'))) return std::nullopt;
  return std::strtoll(s.c_str(), nullptr, 0);
}
