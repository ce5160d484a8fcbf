// Public header of debug/crash.
// Report text built in a caller-owned buffer with async-signal-safe appends
// only (no allocation, no stdio). A piece is kept whole or dropped whole.
#pragma once

#include <stddef.h>
#include <stdint.h>

typedef struct ReportText {
  char *buf;
  size_t cap;    // bytes of buf; one is kept for the terminating zero
  size_t pos;    // end of the committed text
  size_t piece;  // write position of the open piece
  int overflow;  // the open piece did not fit
} ReportText;

// How outside text is made safe for a JSON string.
enum { REPORT_ESC_DROP_CONTROLS = 0, REPORT_ESC_BLANK_BELOW_21 = 1 };

void report_text_init(ReportText *t, char *buf, size_t cap);

// Opens a piece; the appends below add to it; report_text_end keeps it
// when it fitted whole, otherwise drops it. Returns whether it was kept.
void report_text_begin(ReportText *t);
int report_text_end(ReportText *t);

void report_text_str(ReportText *t, const char *s);
void report_text_dec(ReportText *t, uint64_t v);
void report_text_sdec(ReportText *t, int64_t v);
// Upper-case hex with at least `digits` digits, no prefix.
void report_text_hex(ReportText *t, uint64_t v, int digits);
// Two lower-case hex digits per byte.
void report_text_bytes(ReportText *t, const uint8_t *p, size_t n);
// Backslash and double quote get a backslash; control characters are dropped
// (or, with BLANK_BELOW_21, every byte below 0x21 becomes a blank); at most
// max_chars source bytes are taken.
void report_text_escaped(ReportText *t, const char *s, size_t max_chars, int mode);

// Shorthands: one whole piece of a fixed text, a quoted "0x%08X" member value.
int report_text_piece(ReportText *t, const char *s);
void report_text_hex32q(ReportText *t, uint32_t v);
