#!/usr/bin/env python3
# Golden output of the glyph rasteriser for the fixture of
# message_glyphs_test.cpp, worked out texel by texel rather than four at a
# time: a lit pixel lights its texel and the one to its right, on its row
# and on the row below; under each source group the mask table decides what
# of that survives, and the body shows twice the pixel table's texel.
MASK = [(0x1111 * n) ^ 0xFFFF for n in range(16)]  # the fixture's tables
PIX = [sum(((n >> (3 - j)) & 1) * (0x3 << (4 * j)) for j in range(4)) for n in range(16)]
ROWS = [(0x9A5C * (r + 1) + 0x0137 * r * r) & 0xFFFF for r in range(15)]


def texel(word, j):  # texel j of a word, texel 0 in the low bits
    return (word >> (4 * j)) & 15


def group(pattern, x):  # the 4-bit pattern of the group holding texel x
    return (pattern >> (12 - 4 * (x // 4))) & 15


def pixel(rows, r, x):
    return texel(PIX[group(rows[r], x)], x % 4) if 0 <= r < len(rows) and 0 <= x < 16 else 0


def rasterise(rows):
    data = []
    for r in range(16):
        words = [0, 0, 0, 0]
        for x in range(16):
            lit = 0
            for rr in (r, r - 1):
                lit |= pixel(rows, rr, x) | pixel(rows, rr, x - 1)
            if r < len(rows):
                mask, body = texel(MASK[group(rows[r], x)], x % 4), pixel(rows, r, x)
            else:
                mask, body = 15, 0
            words[x // 4] |= ((lit & mask) | ((body << 1) & 15)) << (4 * (x % 4))
        for w in words:
            data += [w & 0xFF, w >> 8]
    return data


if __name__ == '__main__':
    data = rasterise(ROWS)
    for i in range(0, 128, 16):
        print('    ' + ', '.join('0x%02X' % b for b in data[i:i + 16]) + ',')
