// Shift-JIS as the game stores it, and the mapping of a UTF-8 translation
// onto it: every character becomes a full-width double-byte code.
#pragma once

#include "core/types/types.h"

#include <string>
#include <vector>

inline bool xlate_sjis_lead(u8 b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
inline bool xlate_sjis_trail(u8 b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }
inline bool xlate_ascii_printable(u8 b) { return b >= 0x20 && b <= 0x7E; }
inline bool xlate_halfwidth_kana(u8 b) { return b >= 0xA1 && b <= 0xDF; }

// The full-width code of an ASCII character; 0x8140 (the full-width space)
// for the space, controls and the characters without a full-width form.
extern "C" u16 fw_sjis_for_ascii(u32 ch);

// Decodes the character at `*pos` and moves past it. Malformed or four-byte
// sequences give a space and consume one byte.
u32 xlate_utf8_next(const std::string &text, size_t *pos);

// The code of a decoded character: full-width forms fold to ASCII, anything
// beyond ASCII becomes a space, then fw_sjis_for_ascii.
u16 xlate_code_for(u32 ch);

// The forms a translation is written in. A label: every character as its
// 16-bit code, low byte first. A message: the same, with carriage return,
// form feed and line feed as the game's control codes 0xFC10, 0xFC30 and
// 0xFFFE. An argument string: those three stay single bytes and every other
// code goes high byte first (low byte first with PSX_XLATE_LE=1).
enum XlateForm { XLATE_FORM_LABEL, XLATE_FORM_MESSAGE, XLATE_FORM_ARGUMENT };
std::vector<u8> xlate_encode(const std::string &text, XlateForm form);

// The argument form.
std::vector<u8> sj_transcode(const std::string &text);
