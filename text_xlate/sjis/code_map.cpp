/*
 * Turns UTF-8 text into the double-byte codes the game reads. xlate_encode drives the work: it
 * decodes one character at a time, maps it to a full-width code, then writes that code in the byte
 * order of the requested form. Characters without a mapping become full-width spaces, so encoding
 * has no failure result.
 */
#include "text_xlate/sjis/sjis.h"

#include "platform/env/env.h"

static PsxEnvCache s_little_endian = PSX_ENV_CACHE_INIT;

extern "C" u16 fw_sjis_for_ascii(u32 ch) {
  if (ch >= '0' && ch <= '9') return (u16)(0x824F + (ch - '0'));
  if (ch >= 'A' && ch <= 'Z') return (u16)(0x8260 + (ch - 'A'));
  if (ch >= 'a' && ch <= 'z') return (u16)(0x8281 + (ch - 'a'));
  switch (ch) {
  case '!': return 0x8149;
  case '"': return 0x8168;
  case '$': return 0x8190;
  case '%': return 0x8193;
  case '&': return 0x8195;
  case '\'': return 0x8166;
  case '(': return 0x8169;
  case ')': return 0x816A;
  case ',': return 0x8143;
  case '-': return 0x817C;
  case '.': return 0x8144;
  case '/': return 0x815E;
  case ':': return 0x8146;
  case ';': return 0x8147;
  case '<': return 0x8183;
  case '*': return 0x8196;
  case '=': return 0x8181;
  case '>': return 0x8184;
  case '?': return 0x8148;
  case '@': return 0x8197;
  case '[': return 0x816D;
  case ']': return 0x816E;
  case '_': return 0x8151;
  case '+': return 0x817B;
  default: return 0x8140;
  }
}

u32 xlate_utf8_next(const std::string &text, size_t *pos) {
  const size_t i = *pos, n = text.size();
  const auto at = [&](size_t k) { return (u32)(u8)text[k]; };
  // The caller must keep *pos below the text's size; there is no check for the end here.
  const u32 b0 = at(i);
  if (b0 < 0x80) {
    *pos = i + 1;
    return b0;
  }
  if ((b0 & 0xE0) == 0xC0 && i + 1 < n) {
    *pos = i + 2;
    return ((b0 & 0x1F) << 6) | (at(i + 1) & 0x3F);
  }
  if ((b0 & 0xF0) == 0xE0 && i + 2 < n) {
    *pos = i + 3;
    return ((b0 & 0x0F) << 12) | ((at(i + 1) & 0x3F) << 6) | (at(i + 2) & 0x3F);
  }
  *pos = i + 1;
  // Continuation bytes end up here too, so a four-byte character comes out as four spaces.
  return 0x20;
}

u16 xlate_code_for(u32 ch) {
  // For example, full-width 'A' is 0xFF21; less 0xFEE0 it is 0x41, which maps to 0x8260.
  if (ch >= 0xFF01 && ch <= 0xFF5E) ch -= 0xFEE0;
  else if (ch == 0x3000 || ch >= 0x7F) ch = 0x20;
  return fw_sjis_for_ascii(ch);
}

static u16 control_code(u32 ch) { return ch == '\r' ? 0xFC10 : ch == '\f' ? 0xFC30 : 0xFFFE; }

std::vector<u8> xlate_encode(const std::string &text, XlateForm form) {
  const bool high_first = form == XLATE_FORM_ARGUMENT && !psx_env_on_if_1(&s_little_endian, "PSX_XLATE_LE");
  std::vector<u8> out;
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size();) {
    const u32 ch = xlate_utf8_next(text, &i);
    u16 code = xlate_code_for(ch);
    // In a label these controls are not singled out, so they keep the space code 0x8140 from
    // xlate_code_for.
    if (form != XLATE_FORM_LABEL && (ch == '\r' || ch == '\f' || ch == '\n')) {
      if (form == XLATE_FORM_ARGUMENT) {
        out.push_back((u8)ch);
        continue;
      }
      code = control_code(ch);
    }
    // 'A' (0x8260) is written as 82 60 high byte first and as 60 82 low byte first.
    out.push_back((u8)(high_first ? code >> 8 : code));
    out.push_back((u8)(high_first ? code : code >> 8));
  }
  return out;
}

std::vector<u8> sj_transcode(const std::string &text) { return xlate_encode(text, XLATE_FORM_ARGUMENT); }
