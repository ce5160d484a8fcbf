// Fetching the latest pack with curl, installed only when its SHA-256 is the
// one this build pins; and asking the release site for the latest tag.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "disc/image/sha256.h"
#include "overlay/codegen_host/codegen_parts.h"
#include "platform/file_kind/file_kind.h"

namespace fs = std::filesystem;

// Used both as the last part of the download address and as the file name in the temporary folder.
const char *const kCgPackAsset = "cmake-clang-v1-linux-x64.zip";

namespace {

std::string file_sha256(const std::string &path) {
  FILE *f = plat_fopen_regular_file(path.c_str(), nullptr);
  // An unreadable file gives an empty digest. The caller refuses an empty pinned digest
  // beforehand, so the two cannot match by both being empty.
  if (!f) return {};
  psx_sha256_ctx ctx;
  psx_sha256_init(&ctx);
  // Hashing in blocks keeps memory use the same whatever the size of the zip.
  char buf[65536];
  size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) psx_sha256_update(&ctx, buf, n);
  std::fclose(f);
  u8 digest[32];
  psx_sha256_final(&ctx, digest);
  // 32 digest bytes make 64 hex digits, plus the terminator.
  char hex[65];
  psx_sha256_hex(digest, hex);
  return hex;
}

// The added newline keeps lines apart; latest_tag stops at it, so it does not end up in the tag.
void collect_output(const std::string &line, void *user) { *static_cast<std::string *>(user) += line + "\n"; }

std::string read_small(const std::string &path) {
  std::string text;
  FILE *f = plat_fopen_regular_file(path.c_str(), nullptr);
  if (!f) return text;
  char buf[8192];
  const size_t n = std::fread(buf, 1, sizeof buf - 1, f);
  std::fclose(f);
  return std::string(buf, n);
}

// Understands two kinds of answer: JSON, where "tag_name": "v1.4.0" gives v1.4.0, and an address,
// where /releases/tag/v1.4.0 gives the same. An answer with neither gives an empty tag.
std::string latest_tag(const std::string &answer, size_t cap) {
  std::string tag;
  size_t at = answer.find("\"tag_name\"");
  if (at != std::string::npos && (at = answer.find('"', at + 10)) != std::string::npos) {
    const size_t end = answer.find('"', at + 1);
    if (end != std::string::npos) tag = answer.substr(at + 1, end - at - 1);
  } else if ((at = answer.find("/releases/tag/")) != std::string::npos) {
    at += 14;
    // The explicit length keeps the zero byte among the stop characters; built from a plain C
    // string, the set would end before it.
    const size_t end = answer.find_first_of(std::string("\n\r \"#'?\0", 9), at);
    tag = answer.substr(at, end == std::string::npos ? std::string::npos : end - at);
  }
  // One place is kept for the terminator of the caller's buffer, and a cap of 0 gives an empty
  // tag.
  return tag.substr(0, cap ? cap - 1 : 0);
}

} // namespace

// True means that the zip matched the pinned digest and was installed. The digest is checked
// before the installer sees the file, so unpacking never starts on a zip that differs.
bool cg_download_and_install_toolchain(CodegenProgressFn progress, void *user, std::string &message) {
  const CgReleaseSettings &r = g_cg_release;
  if (r.site.empty() || r.repo.empty() || r.pack_sha256.empty()) {
    message = "Automatic toolchain download is off in this build. Pick a cmake-clang-v1 zip, or set "
              "DUNMORO_TOOLCHAIN_DIR.";
    return false;
  }
  const std::string url = r.site + "/" + r.repo + "/releases/latest/download/" + kCgPackAsset;
  // A fresh folder of this process's own, so nobody else can put or swap
  // the zip between the digest check and the extraction.
  std::string work;
  if (url.size() > 511) {
    message = "Temp path too long.";
    return false;
  }
  if (progress) progress(user, 0.10f, "Downloading portable cmake/clang\xE2\x80\xA6");
  if (!cg_make_temp_folder(work, "vantrelix-tc-")) {
    message = "Bad download destination.";
    return false;
  }
  const std::string zip = work + "/" + kCgPackAsset;
  bool ok = false;
  // With -f curl exits with an error on an HTTP failure instead of saving the error page as the
  // zip. A negative code, where there is no exit status to show, is reported as 1.
  if (const int code = cg_run({"curl", "-fsSL", "--retry", "3", "--retry-delay", "2", "-o", zip, url},
                              "", nullptr, nullptr);
      code != 0) {
    message = "Toolchain download failed (curl exit " + std::to_string(code < 0 ? 1 : code) +
              "). Check network / curl.";
  } else if (!cg_is_file(zip)) {
    message.clear();
  } else if (file_sha256(zip) != r.pack_sha256) {
    message = "Downloaded toolchain does not match the pinned SHA-256; it was not installed.";
  } else {
    ok = cg_install_toolchain_from_zip(zip, progress, user, message);
  }
  std::error_code ec;
  // Runs after success and failure alike. The error_code form does not throw, and ok and message
  // keep the outcome decided above.
  fs::remove_all(work, ec);
  return ok;
}

// Returns 1 only when both versions are known and the published one is newer. A 0 can also mean
// that the check is switched off or that no answer came, and the buffers may be filled even then.
extern "C" int host_toolchain_update_available(char *installed, size_t installed_size, char *latest,
                                               size_t latest_size) {
  // Both buffers are emptied before the first return, so a caller can read them after any result.
  if (installed && installed_size) installed[0] = 0;
  if (latest && latest_size) latest[0] = 0;
  const char *skip = cg_env("DUNMORO_TOOLCHAIN_SKIP_UPDATE");
  // The check is skipped for a value that is not empty and does not start with 0.
  if ((skip && *skip && *skip != '0') || g_cg.project_root.empty()) return 0;
  std::string have, root;
  // Without a buffer for the installed version it is not looked up, and the result is then 0
  // whatever the latest tag is.
  if (installed && installed_size) {
    cg_activate_toolchain_path();
    if (!g_cg.toolchain_bin.empty() && cg_parent(root, kCgBinCap, g_cg.toolchain_bin) &&
        cg_read_pack_version(root, have, installed_size))
      cg_copy_out(installed, installed_size, have);
  }
  const CgReleaseSettings &r = g_cg_release;
  if (!latest || latest_size <= 1 || r.repo.empty() || (r.api.empty() && r.site.empty())) return 0;
  std::string answer_dir;
  if (!cg_make_temp_folder(answer_dir, "vantrelix-tc-latest-")) return 0;
  const std::string answer_file = answer_dir + "/latest.json";
  // Each request gets 5 seconds to connect and 15 in total, so the two attempts together are held
  // to about half a minute.
  const std::vector<std::string> common{"-fsSL", "--connect-timeout", "5", "--max-time", "15", "-A",
                                        "vantrelix-codegen"};
  std::string answer;
  if (!r.api.empty()) {
    std::vector<std::string> argv{"curl"};
    argv.insert(argv.end(), common.begin(), common.end());
    argv.insert(argv.end(), {"-H", "Accept: application/json", "-o", answer_file,
                             r.api + "/repos/" + r.repo + "/releases/latest"});
    if (cg_run(argv, "", nullptr, nullptr) == 0 && cg_is_file(answer_file)) answer = read_small(answer_file);
    std::remove(answer_file.c_str());
  }
  rmdir(answer_dir.c_str());
  // Fallback when the API gave nothing: a headers-only request follows the redirects and prints
  // the final address, which latest_tag can read. The first common option is dropped because
  // -fsSIL takes its place.
  if (answer.empty() && !r.site.empty()) {
    std::vector<std::string> argv{"curl", "-fsSIL"};
    argv.insert(argv.end(), common.begin() + 1, common.end());
    argv.insert(argv.end(), {"-o", "/dev/null", "-w", "%{url_effective}", r.site + "/" + r.repo + "/releases/latest"});
    std::string out;
    if (cg_run(argv, "", collect_output, &out) != 0) return 0;
    answer = out.substr(0, 8191);
  }
  const std::string tag = latest_tag(answer, latest_size);
  if (tag.empty()) return 0;
  cg_copy_out(latest, latest_size, tag);
  // Numeric comparison, strictly newer: v1.10.0 against an installed 1.9.2 gives 1, and equal
  // versions give 0.
  return !have.empty() && cg_compare_versions(tag.c_str(), have.c_str()) > 0;
}
