// One run of each mod package reader on arbitrary bytes, shared by the
// libFuzzer targets and the corpus replay test. A false result is the
// expected outcome for bad input; a crash or a sanitizer report is a fault.
#pragma once

#include <cstddef>
#include <cstdint>

// The ZIP reader: the central directory, then every file entry expanded
// into memory (entries declaring more than 1 MiB are skipped, to keep runs
// fast).
void fuzz_zip_archive(const uint8_t *data, size_t size);

// inflate_deflate: the first 4 bytes (little-endian, at most 1 MiB) are the
// expected length, the rest is the stream.
void fuzz_inflate(const uint8_t *data, size_t size);

// read_manifest on the bytes as manifest.toml, in a folder that also holds
// the payload files "p.bin" and "d.vcdiff".
void fuzz_read_manifest(const uint8_t *data, size_t size);
