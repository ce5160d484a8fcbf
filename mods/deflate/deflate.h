// Raw DEFLATE (RFC 1951) for ZIP entries of a known expanded size: never
// produces more than that size and never reads past the input.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace VantrelixV4 {

// One canonical Huffman code.
struct DeflateHuffman {
  uint16_t counts[16] = {};      // codes of each length; [0] counts symbols without one
  std::vector<uint16_t> symbols; // by code length, then by symbol value
};

// `lengths` holds one code length per symbol. False for a length above 15,
// no codes at all, or an over-subscribed code; an incomplete code is fine.
bool build_huffman(std::span<const uint8_t> lengths, DeflateHuffman &table);

// True when the stream decodes to exactly `expected` bytes, which `out`
// then holds; bytes after the final block are ignored.
bool inflate_deflate(const uint8_t *data, uint64_t length, uint64_t expected,
                     std::vector<uint8_t> &out);

} // namespace VantrelixV4
