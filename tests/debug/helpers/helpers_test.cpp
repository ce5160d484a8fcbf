// Argument readers, reply helpers, the range grammar, the PNG writer and the
// output path rule.
#include "debug/args/args.h"
#include "debug/helpers/filter_args/filter_args.h"
#include "debug/helpers/output_path/output_path.h"
#include "debug/helpers/png_writer/png_writer.h"
#include "debug/helpers/reply_forms/reply_forms.h"
#include "debug/server/request.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>
#include <stb_image.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(DebugArgs, TextOfAMember) {
  struct Case {
    const char *request;
    const char *text; // null: absent
  } cases[] = {
      {R"({"a":4096})", "0x1000"}, {R"({"a":"4096"})", "4096"}, {R"({"a":-5})", "-5"},
      {R"({"a":true})", "true"},   {R"({"b":{"a":1}})", nullptr}, // only top-level members count
      {R"({"x":"\"a\":7"})", nullptr}, {"not json", nullptr},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.request);
    char out[32];
    const char *got = json_get_str(c.request, "a", out, sizeof out);
    if (!c.text)
      EXPECT_EQ(got, nullptr);
    else
      EXPECT_STREQ(got, c.text);
  }
  char small[4];
  EXPECT_STREQ(json_get_str(R"({"a":"abcdef"})", "a", small, sizeof small), "abc");
}

TEST(DebugArgs, NumberKinds) {
  EXPECT_EQ(debug_arg_hex(R"({"a":7936})", "a", 0), 0x1F00u);
  EXPECT_EQ(debug_arg_hex(R"({"a":"1F00"})", "a", 0), 0x1F00u);
  EXPECT_EQ(debug_arg_hex(R"({"a":"0x1F00"})", "a", 0), 0x1F00u);
  EXPECT_EQ(debug_arg_hex(R"({"a":"zz"})", "a", 9), 9u);
  EXPECT_EQ(debug_arg_int(R"({"a":"0x10"})", "a", 0), 16);
  EXPECT_EQ(debug_arg_int(R"({"a":-3})", "a", 0), -3);
  EXPECT_EQ(debug_arg_int(R"({"a":"x1"})", "a", 7), 7);
  EXPECT_EQ(debug_arg_int(R"({"a":99999999999})", "a", 0), 2147483647);
  EXPECT_EQ(debug_arg_int("{}", "a", 42), 42);
  EXPECT_EQ(debug_arg_num(R"({"a":"0x10"})", "a", 0), 16u);
  EXPECT_EQ(debug_arg_num(R"({"a":100})", "a", 0), 100u);
}

TEST(DebugRequest, IdAndCommand) {
  struct Case {
    const char *line;
    DebugRequest::Kind kind;
    const char *cmd;
    u32 id;
  } cases[] = {
      {R"({"cmd":"frame","id":"0x10"})", DebugRequest::Json, "frame", 16},
      {R"({"cmd":"frame"})", DebugRequest::Json, "frame", 0},
      {R"({"cmd":"frame","id":-1})", DebugRequest::Json, "frame", 0xFFFFFFFFu},
      {"ping", DebugRequest::BareWord, "ping", 0},
      {"[1,2]", DebugRequest::Malformed, "", 0},
      {"", DebugRequest::Malformed, "", 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.line);
    const DebugRequest r = debug_request_parse(c.line);
    EXPECT_EQ(r.kind, c.kind);
    EXPECT_EQ(r.cmd, c.cmd);
    EXPECT_EQ(r.id, c.id);
  }
}

TEST(FnDumpParse, DefaultsAndClamps) {
  struct Case {
    const char *request;
    int returned, stored;
  } cases[] = {{R"({"count":0})", 1, 1}, {R"({"count":-5})", 1, 1}, {R"({"count":5000})", 5000, 2048}, {"{}", 256, 256}};
  for (const Case &c : cases) {
    u64 slo = 1, shi = 1;
    u32 alo = 1, ahi = 1;
    int count = 0;
    EXPECT_EQ(fn_dump_parse(c.request, &slo, &shi, &alo, &ahi, &count), c.returned) << c.request;
    EXPECT_EQ(count, c.stored) << c.request;
  }
  u64 slo, shi;
  u32 alo, ahi;
  int count;
  fn_dump_parse(R"({"seq_lo":5,"addr_lo":7936})", &slo, &shi, &alo, &ahi, &count);
  EXPECT_EQ(slo, 5u);
  EXPECT_EQ(shi, 0u);
  EXPECT_EQ(alo, 0x1F00u);
  EXPECT_EQ(ahi, 0xFFFFFFFFu);
}

TEST(TraceRanges, Grammar) {
  struct Case {
    const char *text;
    int max, result;
  } cases[] = {
      {"0x1000,0x2000; 0x3000 , 0x4000", 8, 2},
      {"0x2000,0x1000", 8, -1},
      {"0x1000,0x2000;", 8, -1},
      {"-1,5", 8, -1},
      {"0x1000", 8, -1},
      {"0x1000,", 8, -1},
      {"", 8, 0},
      {"  \t ", 8, 0},
      {"1,2;3,4;5,6;7,8;9,10;11,12;13,14;15,16;17,18", 8, -2},
      {"1,2", -1, -1},
  };
  for (const Case &c : cases) {
    DebugTraceRange r[9];
    EXPECT_EQ(psx_debug_parse_trace_ranges(c.text, r, c.max), c.result) << c.text;
  }
  EXPECT_EQ(psx_debug_parse_trace_ranges(nullptr, nullptr, 8), -1);
  DebugTraceRange kseg[2], phys[1];
  ASSERT_EQ(psx_debug_parse_trace_ranges("0x80010000,0x80020000;0xA0010000,0xA0020000", kseg, 2), 2);
  ASSERT_EQ(psx_debug_parse_trace_ranges("0x10000,0x20000", phys, 1), 1);
  for (const DebugTraceRange &k : kseg) {
    EXPECT_EQ(k.lo, phys[0].lo);
    EXPECT_EQ(k.hi, phys[0].hi);
  }
}

TEST(AppendWordArray, AlwaysCloses) {
  const u32 words[4] = {1, 2, 3, 4};
  char big[128];
  size_t pos = 0;
  append_word_array(big, sizeof big, &pos, words, 4);
  EXPECT_STREQ(big, R"(["0x00000001","0x00000002","0x00000003","0x00000004"])");
  char small[32];
  pos = 0;
  EXPECT_EQ(append_word_array(small, sizeof small, &pos, words, 4), 1);
  EXPECT_EQ(small[pos - 1], ']');
  EXPECT_EQ(pos, std::strlen(small));
}

std::vector<u8> png_bytes(u32 w, u32 h, const std::vector<u8> &rgb) {
  psx_test::TempDir dir;
  const auto path = dir.path() / "x.png";
  FILE *f = fopen(path.c_str(), "wb");
  EXPECT_EQ(png_write_rgb(f, rgb.data(), w, h), 1);
  fclose(f);
  const std::string s = psx_test::read_file(path);
  return std::vector<u8>(s.begin(), s.end());
}

TEST(PngWriter, OnePixelDecodes) {
  const std::vector<u8> rgb = {0x12, 0x34, 0x56};
  const std::vector<u8> png = png_bytes(1, 1, rgb);
  int w = 0, h = 0, n = 0;
  u8 *pixels = stbi_load_from_memory(png.data(), (int)png.size(), &w, &h, &n, 3);
  ASSERT_NE(pixels, nullptr) << stbi_failure_reason();
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 1);
  EXPECT_EQ(std::vector<u8>(pixels, pixels + 3), rgb);
  stbi_image_free(pixels);
  // IDAT data: 78 01, one final stored block of 4 bytes.
  const u8 *idat = png.data() + 8 + 25 + 8;
  EXPECT_EQ(idat[0], 0x78);
  EXPECT_EQ(idat[1], 0x01);
  EXPECT_EQ(idat[2], 1);
  EXPECT_EQ(idat[3] | idat[4] << 8, 4);
}

TEST(PngWriter, StoredBlocksSplitAt65535) {
  // Raw size = height * (1 + width * 3).
  struct Case {
    u32 w, h;
    int blocks;
  } cases[] = {{1456, 15, 1}, {21845, 1, 2}}; // 65535 and 65536 raw bytes
  for (const Case &c : cases) {
    std::vector<u8> rgb((size_t)c.w * c.h * 3, 0x7F);
    const std::vector<u8> png = png_bytes(c.w, c.h, rgb);
    const u8 *z = png.data() + 8 + 25 + 8 + 2;
    const size_t raw = (size_t)c.h * (1 + c.w * 3);
    int blocks = 1;
    size_t first = z[1] | z[2] << 8;
    if (first < raw) {
      const u8 *second = z + 5 + first;
      EXPECT_EQ(z[0], 0);
      EXPECT_EQ(second[0], 1);
      EXPECT_EQ((size_t)(second[1] | second[2] << 8), raw - 65535);
      blocks = 2;
    } else {
      EXPECT_EQ(z[0], 1);
    }
    EXPECT_EQ(blocks, c.blocks) << raw;
    int w = 0, h = 0, n = 0;
    u8 *pixels = stbi_load_from_memory(png.data(), (int)png.size(), &w, &h, &n, 3);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels[rgb.size() - 1], 0x7F);
    stbi_image_free(pixels);
  }
}

TEST(DebugOutputPath, OnlyBareNamesInTheDiagnosticsFolder) {
  psx_test::TempDir dir;
  const auto old = std::filesystem::current_path();
  std::filesystem::create_directory(dir.path() / "diag");
  std::filesystem::current_path(dir.path() / "diag");
  char out[512];
  EXPECT_EQ(debug_output_path("../x", out, sizeof out), 0u);
  EXPECT_STREQ(out, "");
  EXPECT_EQ(debug_output_path((dir.path() / "abs").c_str(), out, sizeof out), 0u);
  EXPECT_EQ(debug_output_path(nullptr, out, sizeof out), 0u);
  EXPECT_GT(debug_output_path("dump.bin", out, sizeof out), 0u);
  EXPECT_NE(std::string(out).find("dump.bin"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "x"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "abs"));
  std::filesystem::current_path(old);
}

} // namespace
