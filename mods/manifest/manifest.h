// The strict manifest.toml reader: one file into a ModPackage, or one
// message naming the file and the first rule it breaks.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "mods/package/package.h"

namespace VantrelixV4 {

// Resets `out` once the file has parsed and fills it. On false, `error`
// (when given) is "<path>: <message>" and `out` must not be used.
bool read_manifest(const std::filesystem::path &path, ModPackage &out, std::string *error);

// Begins with "https://" or "http://".
bool valid_web_url(const std::string &text);

// Hex byte text; white space and "_" anywhere are dropped. Empty text is
// well-formed and gives no bytes.
bool parse_hex_bytes(const std::string &text, std::vector<uint8_t> &bytes);

// "u8", "u16le", "u32le" or "mips_lui_ori_u32"; `encoding` is untouched
// otherwise.
bool parse_value_encoding(const std::string &text, ModValueEncoding &encoding);

} // namespace VantrelixV4
