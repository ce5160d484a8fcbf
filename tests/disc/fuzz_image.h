// The fuzzed bytes as a disc image file, for the fuzz targets of the disc
// code and the CD-ROM drive.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>

// A scratch folder (made once, removed at exit) holding track files a.bin
// (a small data disc), b.bin (audio) and c.wav for fuzzed sheets to name.
const std::filesystem::path &fuzz_scratch_folder();

// Byte 0 picks the form of the rest: 0 a cue sheet beside the scratch track
// files, 1 a cooked image whose sector 16 starts at byte 1, 2 the same as
// raw Mode 2 sectors, 3 a CHD file. Returns the file written to the scratch
// folder; empty for no input.
std::filesystem::path fuzz_write_disc_image(const uint8_t *data, size_t size);
