/*
 * Decodes raw DEFLATE data into the caller's vector. Inflater reads block after block until one is
 * marked last; fixed and dynamic blocks differ only in where their two Huffman tables come from
 * and share one symbol loop. A single BitReader carries the position across blocks, and the output
 * itself serves as the window for back-references. The first failure ends the run and may leave
 * the vector partly filled.
 */
#include "mods/deflate/deflate.h"

#include <cstring>

namespace VantrelixV4 {

namespace {

// Indexed by symbol - 257: symbol 265 has index 8, base 11 and one extra bit, so it means a length
// of 11 or 12.
const uint16_t kLengthBase[29] = {3,  4,  5,  6,  7,  8,  9,  10, 11,  13,  15,  17,  19,  23, 27,
                                  31, 35, 43, 51, 59, 67, 83, 99, 115, 131, 163, 195, 227, 258};
const uint8_t kLengthExtra[29] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2,
                                  2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0};
// Distance symbol 4 has base 5 and one extra bit, so 5 or 6; the last symbol reaches 24577 + 8191
// = 32768.
const uint16_t kDistanceBase[30] = {1,    2,    3,    4,    5,    7,     9,     13,    17,  25,
                                    33,   49,   65,   97,   129,  193,   257,   385,   513, 769,
                                    1025, 1537, 2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577};
const uint8_t kDistanceExtra[30] = {0, 0, 0, 0, 1, 1, 2, 2,  3,  3,  4,  4,  5,  5,  6,
                                    6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12, 13, 13};
// A dynamic block sends its code length lengths in this order and may stop early; those not sent
// stay 0.
const uint8_t kCodeLengthOrder[19] = {16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15};

// Bits least significant first, one byte after the other, never past the
// input's end.
class BitReader {
 public:
  BitReader(const uint8_t *data, uint64_t length) : data_(data), length_(length) {}

  // A count of 0 succeeds with value 0 and reads nothing, which the table entries without extra
  // bits rely on.
  bool bits(int count, uint32_t &value) {
    value = 0;
    for (int i = 0; i < count; ++i) {
      if (held_ == 0) {
        if (pos_ >= length_) return false;
        byte_ = data_[pos_++];
        held_ = 8;
      }
      value |= static_cast<uint32_t>(byte_ & 1) << i;
      byte_ >>= 1;
      --held_;
    }
    return true;
  }

  // Drops what is left of the current byte; stored blocks are byte-aligned.
  void align() { held_ = 0; }

  // Hands out a pointer into the input, not a copy. Call align() first, or bits still held would
  // be returned later. pos_ never passes length_, so the subtraction cannot wrap.
  bool bytes(uint64_t count, const uint8_t *&at) {
    if (count > length_ - pos_) return false;
    at = data_ + pos_;
    pos_ += count;
    return true;
  }

 private:
  const uint8_t *data_;
  uint64_t length_;
  uint64_t pos_ = 0;
  uint32_t byte_ = 0;
  int held_ = 0;
};

// Walks the code one bit at a time; first is the lowest code of the current length and index the
// place of its symbol. With lengths 1, 2, 2 the codes are 0, 10 and 11: bits 1, 1 miss at length
// 1, then code 3 less first 2 gives offset 1, and index 1 + 1 picks symbols[2].
bool decode(BitReader &in, const DeflateHuffman &h, int &symbol) {
  int code = 0, first = 0, index = 0;
  for (int len = 1; len <= 15; ++len) {
    uint32_t bit = 0;
    if (!in.bits(1, bit)) return false;
    code |= static_cast<int>(bit);
    const int count = h.counts[len];
    if (code - first < count) {
      symbol = h.symbols[static_cast<size_t>(index + code - first)];
      return true;
    }
    index += count;
    first = (first + count) << 1;
    code <<= 1;
  }
  // Fifteen bits matched nothing, which an incomplete code allows.
  return false;
}

class Inflater {
 public:
  Inflater(const uint8_t *data, uint64_t length, uint64_t expected, std::vector<uint8_t> &out)
      : in_(data, length), expected_(expected), out_(out) {}

  bool run() {
    out_.clear();
    // stored() and symbols() refuse to grow past expected_, so the buffer is allocated once.
    out_.reserve(expected_);
    uint32_t last = 0, type = 0;
    do {
      if (!in_.bits(1, last) || !in_.bits(2, type)) return false;
      // Stays false for block type 3, which is reserved.
      bool ok = false;
      if (type == 0) ok = stored();
      else if (type == 1) ok = fixed();
      else if (type == 2) ok = dynamic();
      if (!ok) return false;
    } while (!last);
    // Too much output fails inside the blocks; too little is caught here.
    return out_.size() == expected_;
  }

 private:
  bool stored() {
    in_.align();
    const uint8_t *header = nullptr, *payload = nullptr;
    if (!in_.bytes(4, header)) return false;
    const uint32_t length = header[0] | header[1] << 8;
    const uint32_t complement = header[2] | header[3] << 8;
    // The length is sent twice, the second time inverted. out_ never exceeds expected_, so the
    // difference cannot wrap.
    if (complement != (~length & 0xFFFF) || length > expected_ - out_.size()) return false;
    if (!in_.bytes(length, payload)) return false;
    out_.insert(out_.end(), payload, payload + length);
    return true;
  }

  bool fixed() {
    // Built once, on the first fixed block. Literal symbols 286 and 287 and distances 30 and 31
    // get codes because they complete the code, but symbols() refuses them.
    static const struct Tables {
      DeflateHuffman lit, dist;
      bool ok;
      Tables() {
        uint8_t lengths[288];
        std::memset(lengths, 8, 144);
        std::memset(lengths + 144, 9, 112);
        std::memset(lengths + 256, 7, 24);
        std::memset(lengths + 280, 8, 8);
        uint8_t distances[32];
        std::memset(distances, 5, 32);
        ok = build_huffman(lengths, lit) && build_huffman(distances, dist);
      }
    } s_fixed;
    return s_fixed.ok && symbols(s_fixed.lit, s_fixed.dist);
  }

  bool dynamic() {
    uint32_t nlen = 0, ndist = 0, ncode = 0;
    if (!in_.bits(5, nlen) || !in_.bits(5, ndist) || !in_.bits(4, ncode)) return false;
    // The counts become 257 to 288, 1 to 32 and 4 to 19, so both length lists together fit the 320
    // entries.
    nlen += 257;
    ndist += 1;
    ncode += 4;
    uint8_t lengths[288 + 32] = {};
    for (uint32_t i = 0; i < ncode; ++i) {
      uint32_t length = 0;
      if (!in_.bits(3, length)) return false;
      lengths[kCodeLengthOrder[i]] = static_cast<uint8_t>(length);
    }
    DeflateHuffman code_lengths;
    if (!build_huffman(std::span<const uint8_t>(lengths, 19), code_lengths)) return false;
    std::memset(lengths, 0, sizeof lengths);
    // Literal and distance lengths form one sequence, and a repeat may run from the first into the
    // second.
    const uint32_t total = nlen + ndist;
    uint32_t index = 0;
    while (index < total) {
      int symbol = 0;
      if (!decode(in_, code_lengths, symbol)) return false;
      // 0 to 15 are lengths themselves. 16 repeats the previous length 3 to 6 times, 17 writes 3
      // to 10 zeros and 18 writes 11 to 138.
      if (symbol < 16) {
        lengths[index++] = static_cast<uint8_t>(symbol);
        continue;
      }
      uint8_t repeated = 0;
      uint32_t times = 0;
      if (symbol == 16) {
        if (index == 0 || !in_.bits(2, times)) return false;
        repeated = lengths[index - 1];
        times += 3;
      } else if (symbol == 17) {
        if (!in_.bits(3, times)) return false;
        times += 3;
      } else {
        if (!in_.bits(7, times)) return false;
        times += 11;
      }
      // Keeps the memset within the announced lengths.
      if (times > total - index) return false;
      std::memset(lengths + index, repeated, times);
      index += times;
    }
    DeflateHuffman lit, dist;
    return build_huffman(std::span<const uint8_t>(lengths, nlen), lit) &&
           build_huffman(std::span<const uint8_t>(lengths + nlen, ndist), dist) &&
           symbols(lit, dist);
  }

  // Decodes literals and copies until the end-of-block symbol 256. Each write is checked against
  // expected_ first.
  bool symbols(const DeflateHuffman &lit, const DeflateHuffman &dist) {
    for (;;) {
      int symbol = 0;
      if (!decode(in_, lit, symbol)) return false;
      if (symbol < 256) {
        if (out_.size() >= expected_) return false;
        out_.push_back(static_cast<uint8_t>(symbol));
        continue;
      }
      if (symbol == 256) return true;
      symbol -= 257;
      if (symbol >= 29) return false;
      uint32_t extra = 0;
      if (!in_.bits(kLengthExtra[symbol], extra)) return false;
      const uint64_t length = kLengthBase[symbol] + extra;
      int dsym = 0;
      if (!decode(in_, dist, dsym) || dsym > 29) return false;
      if (!in_.bits(kDistanceExtra[dsym], extra)) return false;
      const uint64_t distance = kDistanceBase[dsym] + extra;
      // A distance may not reach back before the first output byte.
      if (distance > out_.size() || length > expected_ - out_.size()) return false;
      // Byte by byte: an overlapping copy repeats the newest bytes.
      size_t from = out_.size() - distance;
      // With "ab" written, distance 2 and length 5 append "ababa".
      for (uint64_t i = 0; i < length; ++i) out_.push_back(out_[from++]);
    }
  }

  BitReader in_;
  uint64_t expected_;
  std::vector<uint8_t> &out_;
};

} // namespace

bool inflate_deflate(const uint8_t *data, uint64_t length, uint64_t expected,
                     std::vector<uint8_t> &out) {
  return Inflater(data, length, expected, out).run();
}

} // namespace VantrelixV4
