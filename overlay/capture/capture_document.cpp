#include "overlay/capture/capture_document.h"

#include "core/hooks/overlay_loader/overlay_loader.h"
#include "overlay/capture/capture_parts.h"

namespace {
constexpr u32 kPageSize = 4096;
constexpr u32 kRamPages = CAPTURE_RAM_SIZE / kPageSize;

bool bit(const u32 *bits, u32 word) { return (bits[word >> 5] >> (word & 31)) & 1u; }

void write_base64(FILE *out, const u8 *p, u32 n) {
  static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  char group[4];
  for (u32 i = 0; i < n; i += 3) {
    const u32 left = n - i;
    const u32 v = (u32)p[i] << 16 | (left > 1 ? (u32)p[i + 1] << 8 : 0) | (left > 2 ? p[i + 2] : 0);
    group[0] = kAlphabet[v >> 18];
    group[1] = kAlphabet[(v >> 12) & 63];
    group[2] = left > 1 ? kAlphabet[(v >> 6) & 63] : '=';
    group[3] = left > 2 ? kAlphabet[v & 63] : '=';
    fwrite(group, 1, 4, out);
  }
}

void write_pcs(FILE *out, const u32 *bits, u32 first_word, u32 words) {
  fputc('[', out);
  bool any = false;
  for (u32 w = first_word; w < first_word + words; w++) {
    if (!bit(bits, w)) continue;
    fprintf(out, "%s\"0x%08X\"", any ? ", " : "", 0x80000000u + w * 4u);
    any = true;
  }
  fputc(']', out);
}

struct Writer {
  FILE *out;
  const u32 *dispatch_bits;
  const u32 *exec_bits;
  const u8 *ram;
  bool wrote = false;

  void window(u32 first_page, u32 pages) {
    const u32 offset = first_page * kPageSize;
    const bool reaches_end = first_page + pages >= kRamPages;
    const u32 size = pages * kPageSize + (reaches_end ? 0 : 4);
    const u32 first_word = offset / 4, words = size / 4;
    bool evidence = false;
    for (u32 w = first_word; w < first_word + words && !evidence; w++)
      evidence = bit(exec_bits, w) || bit(dispatch_bits, w);
    if (!evidence) return;
    fputs(wrote ? ",\n" : "", out);
    wrote = true;
    fprintf(out, "  {\n    \"schema\": \"vantrelix overlay capture v2\",\n    \"load_addr\": \"0x%08X\",\n"
                 "    \"size\": %u,\n    \"bytes_b64\": \"",
            0x80000000u + offset, size);
    write_base64(out, ram + offset, size);
    fputs("\",\n    \"executed_pcs\": ", out);
    write_pcs(out, exec_bits, first_word, words);
    fputs(",\n    \"dispatch_entry_pcs\": ", out);
    write_pcs(out, dispatch_bits, first_word, words);
    fputs(",\n    \"function_entry_pcs\": [],\n    \"seeds\": ", out);
    write_pcs(out, dispatch_bits, first_word, words);
    fputs("\n  }", out);
  }

  // Runs of consecutive selected pages in [begin, end); none crosses `end`.
  void range(const u32 *pages, u32 begin, u32 end) {
    u32 p = begin;
    while (p < end) {
      if (!bit(pages, p)) {
        p++;
        continue;
      }
      const u32 first = p;
      while (p < end && bit(pages, p)) p++;
      window(first, p - first);
    }
  }
};

u32 clamp_page(u32 page, u32 lo, u32 hi) { return page < lo ? lo : (page > hi ? hi : page); }
} // namespace

bool capture_document_write(FILE *out, u32 page_words, const u32 *pages, const u32 *dispatch_bits,
                            const u32 *exec_bits, const u8 *ram) {
  const u32 page_end = clamp_page(page_words * 32, 0, kRamPages);
  // Executable pages, the loaded executable, and the overlay area above the
  // floor; a floor below the executable start never repeats a window.
  const u32 text_end = clamp_page(16, 0, page_end);
  const u32 floor_page = clamp_page(g_overlay_region_floor / kPageSize, text_end, page_end);
  Writer w{out, dispatch_bits, exec_bits, ram};
  fputs("[\n", out);
  w.range(pages, 0, text_end);
  w.range(pages, text_end, floor_page);
  w.range(pages, floor_page, page_end);
  fputs("\n]\n", out);
  return !ferror(out);
}
