/*
 * Builds a canonical Huffman table by counting the codes of each length, then placing the symbols
 * by length and value.
 */
#include "mods/deflate/deflate.h"

namespace VantrelixV4 {

bool build_huffman(std::span<const uint8_t> lengths, DeflateHuffman &table) {
  table = DeflateHuffman();
  for (const uint8_t length : lengths) {
    if (length > 15) return false;
    ++table.counts[length];
  }
  if (table.counts[0] == lengths.size()) return false;
  // Codes still free at each length: lengths 1, 1, 1 give 2 - 3 = -1 and are refused.
  int left = 1;
  for (int len = 1; len <= 15; ++len) {
    left = left * 2 - table.counts[len];
    if (left < 0) return false;
  }
  uint16_t next[16] = {};
  // Start of each length's run in symbols.
  for (int len = 1; len < 15; ++len) next[len + 1] = next[len] + table.counts[len];
  table.symbols.resize(lengths.size() - table.counts[0]);
  for (size_t symbol = 0; symbol < lengths.size(); ++symbol)
    if (lengths[symbol]) table.symbols[next[lengths[symbol]]++] = static_cast<uint16_t>(symbol);
  return true;
}

} // namespace VantrelixV4
