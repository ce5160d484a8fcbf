/*
 * Appends text to a fixed buffer in pieces that are committed or rolled back. A begin sets the
 * write position to the end of the committed text, the appenders move it forward through put, and
 * an end either adopts it as the new end or returns to the old one. Text appended after an end is
 * discarded by the next begin.
 */
#include "debug/crash/report_text.h"

namespace {

void put(ReportText *t, char c) {
  if (t->overflow) return;
  // With cap 8 at most 7 characters fit. Once one is refused, the rest of the piece is refused
  // too, so a short later append cannot leave a gap in the text.
  if (t->piece + 1 >= t->cap) {
    t->overflow = 1;
    return;
  }
  t->buf[t->piece++] = c;
}

} // namespace

void report_text_init(ReportText *t, char *buf, size_t cap) {
  t->buf = buf;
  t->cap = cap;
  t->pos = 0;
  t->piece = 0;
  t->overflow = 0;
  if (cap) buf[0] = 0;
}

void report_text_begin(ReportText *t) {
  t->piece = t->pos;
  t->overflow = 0;
}

int report_text_end(ReportText *t) {
  const int kept = !t->overflow;
  if (kept) t->pos = t->piece;
  t->piece = t->pos;
  t->overflow = 0;
  if (t->cap) t->buf[t->pos] = 0;
  return kept;
}

void report_text_str(ReportText *t, const char *s) {
  while (*s) put(t, *s++);
}

void report_text_dec(ReportText *t, uint64_t v) {
  // The largest 64-bit value, 18446744073709551615, has 20 digits.
  char digits[20];
  int n = 0;
  do {
    digits[n++] = static_cast<char>('0' + v % 10);
    v /= 10;
  } while (v);
  while (n) put(t, digits[--n]);
}

void report_text_sdec(ReportText *t, int64_t v) {
  if (v < 0) {
    put(t, '-');
    // Negating as unsigned also works for the smallest int64_t, whose positive value does not fit
    // the signed type.
    report_text_dec(t, 0 - static_cast<uint64_t>(v));
  } else {
    report_text_dec(t, static_cast<uint64_t>(v));
  }
}

void report_text_hex(ReportText *t, uint64_t v, int digits) {
  static const char kHex[] = "0123456789ABCDEF";
  char out[16];
  int n = 0;
  do {
    out[n++] = kHex[v & 15];
    v >>= 4;
  } while (v);
  while (n < digits && n < 16) out[n++] = '0';
  while (n) put(t, out[--n]);
}

void report_text_bytes(ReportText *t, const uint8_t *p, size_t n) {
  static const char kHex[] = "0123456789abcdef";
  for (size_t i = 0; i < n; ++i) {
    put(t, kHex[p[i] >> 4]);
    put(t, kHex[p[i] & 15]);
  }
}

void report_text_escaped(ReportText *t, const char *s, size_t max_chars, int mode) {
  for (size_t i = 0; s && s[i] && i < max_chars; ++i) {
    const auto c = static_cast<unsigned char>(s[i]);
    if (c == '\\' || c == '"') {
      put(t, '\\');
      put(t, static_cast<char>(c));
    } else if (mode == REPORT_ESC_BLANK_BELOW_21 && c < 0x21) {
      put(t, ' ');
    } else if (c >= 0x20 && c != 0x7F) {
      put(t, static_cast<char>(c));
    }
  }
}

int report_text_piece(ReportText *t, const char *s) {
  report_text_begin(t);
  report_text_str(t, s);
  return report_text_end(t);
}

void report_text_hex32q(ReportText *t, uint32_t v) {
  report_text_str(t, "\"0x");
  report_text_hex(t, v, 8);
  put(t, '"');
}
