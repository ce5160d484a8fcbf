#include "debug/helpers/png_writer/png_writer.h"

#include "core/checksum/checksum.h"

#include <stdlib.h>
#include <string.h>

static void put_be32(u8 *p, u32 v) {
  p[0] = (u8)(v >> 24);
  p[1] = (u8)(v >> 16);
  p[2] = (u8)(v >> 8);
  p[3] = (u8)v;
}

void png_chunk(FILE *file, const char *type, const u8 *data, u32 length) {
  u8 head[8];
  put_be32(head, length);
  memcpy(head + 4, type, 4);
  fwrite(head, 1, 8, file);
  u32 crc = crc32_update(0xFFFFFFFFu, head + 4, 4);
  if (length && data) {
    fwrite(data, 1, length, file);
    crc = crc32_update(crc, data, length);
  }
  u8 tail[4];
  put_be32(tail, crc ^ 0xFFFFFFFFu);
  fwrite(tail, 1, 4, file);
}

static u32 adler32(const u8 *p, size_t n) {
  u32 a = 1, b = 0;
  while (n) {
    const size_t run = n < 5552 ? n : 5552;
    for (size_t i = 0; i < run; ++i) {
      a += p[i];
      b += a;
    }
    a %= 65521u;
    b %= 65521u;
    p += run;
    n -= run;
  }
  return b << 16 | a;
}

int png_write_rgb(FILE *file, const u8 *rgb, u32 width, u32 height) {
  static const u8 kSignature[8] = {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A};
  fwrite(kSignature, 1, 8, file);
  u8 ihdr[13];
  put_be32(ihdr, width);
  put_be32(ihdr + 4, height);
  ihdr[8] = 8;
  ihdr[9] = 2;
  ihdr[10] = ihdr[11] = ihdr[12] = 0;
  png_chunk(file, "IHDR", ihdr, 13);

  const size_t row = (size_t)width * 3u;
  const size_t raw_size = (row + 1) * height;
  u8 *raw = (u8 *)malloc(raw_size ? raw_size : 1);
  if (!raw) return 0;
  for (u32 y = 0; y < height; ++y) {
    raw[y * (row + 1)] = 0;
    if (row) memcpy(raw + y * (row + 1) + 1, rgb + y * row, row);
  }
  const size_t blocks = raw_size ? (raw_size + 65534) / 65535 : 1;
  const size_t z_size = raw_size + 5 * blocks + 2 + 4;
  u8 *z = (u8 *)malloc(z_size);
  if (!z) {
    free(raw);
    return 0;
  }
  size_t at = 0;
  z[at++] = 0x78;
  z[at++] = 0x01;
  size_t done = 0;
  for (size_t b = 0; b < blocks; ++b) {
    const size_t len = raw_size - done < 65535 ? raw_size - done : 65535;
    z[at++] = b + 1 == blocks ? 1 : 0;
    z[at++] = (u8)len;
    z[at++] = (u8)(len >> 8);
    z[at++] = (u8)~len;
    z[at++] = (u8)(~len >> 8);
    if (len) memcpy(z + at, raw + done, len);
    at += len;
    done += len;
  }
  put_be32(z + at, adler32(raw, raw_size));
  at += 4;
  png_chunk(file, "IDAT", z, (u32)at);
  png_chunk(file, "IEND", nullptr, 0);
  free(z);
  free(raw);
  return 1;
}
