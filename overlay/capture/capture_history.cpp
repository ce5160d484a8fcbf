// The durable history: a journal line for every new distinct snapshot and,
// with a persist folder, a copy under a name that never changes.
#include "overlay/capture/capture.h"
#include "overlay/capture/capture_parts.h"
#include "overlay/capture/durable_file.h"
#include "platform/atomic_file/atomic_file.h"
#include "platform/file_kind/file_kind.h"

#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <unistd.h>

namespace {
int s_history_enabled = 0;
char s_history_persist_dir[600] = "";
char s_history_game_id[64] = "";
char s_history_addendum[600] = "";
char s_history_session[64] = "";
u32 s_history_sequence = 0;
u64 s_history_last_sig = 0;
bool s_history_written = false;

// Every byte outside strings that is white space goes; strings stay whole.
void append_compact(std::string &out, FILE *in) {
  bool in_string = false, escaped = false;
  int c;
  while ((c = fgetc(in)) != EOF) {
    if (in_string) {
      out += (char)c;
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') in_string = false;
    } else if (!isspace(c)) {
      out += (char)c;
      if (c == '"') in_string = true;
    }
  }
}

void append_json_path(std::string &out, const char *path) {
  out += '"';
  for (const unsigned char *p = (const unsigned char *)path; *p; p++) {
    if (*p == '\\' || *p == '"') {
      out += '\\';
      out += (char)*p;
    } else if (*p < 0x20) {
      char esc[8];
      snprintf(esc, sizeof esc, "\\u%04X", *p);
      out += esc;
    } else {
      out += (char)*p;
    }
  }
  out += '"';
}

bool ends_without_line_feed(const char *path) {
  FILE *f = plat_fopen_regular_file(path, nullptr);
  if (!f) return false;
  bool missing = false;
  if (fseek(f, -1, SEEK_END) == 0) missing = fgetc(f) != '\n';
  fclose(f);
  return missing;
}

bool append_record(const std::string &record) {
  const bool repair = ends_without_line_feed(s_history_addendum);
  FILE *f = plat_fopen_for_write(s_history_addendum, 1);
  bool ok = f != nullptr;
  if (f) {
    if (repair) ok = fputc('\n', f) == '\n';
    ok = ok && fwrite(record.data(), 1, record.size(), f) == record.size();
    ok = durable_close(f) && ok;
  }
  if (!ok) fprintf(stderr, "vantrelix: failed to append overlay capture history %s\n", s_history_addendum);
  return ok;
}

std::string record_head(int version, const char *reason, u64 hash) {
  char head[512];
  snprintf(head, sizeof head,
           "{\"schema\":\"vantrelix overlay capture addendum v%d\",\"game\":\"%s\",\"session\":\"%s\","
           "\"sequence\":%u,\"reason\":\"%s\",\"fnv64\":\"%016llX\",",
           version, s_history_game_id, s_history_session, s_history_sequence, reason, (unsigned long long)hash);
  return head;
}

bool persist_copy(const char *history_file, std::string &persisted, u64 hash) {
  char name[1024];
  snprintf(name, sizeof name, "%s/%s_%s_%04u_%016llX.json", s_history_persist_dir, s_history_game_id,
           s_history_session, s_history_sequence, (unsigned long long)hash);
  persisted = name;
  char tmp[1100];
  snprintf(tmp, sizeof tmp, "%s.tmp-p%d", name, (int)getpid());
  if (durable_copy(history_file, tmp) && durable_rename(tmp, name)) return true;
  remove(tmp);
  fprintf(stderr, "vantrelix: failed to persist overlay capture snapshot %s\n", name);
  return false;
}
} // namespace

void overlay_capture_configure_history(int enabled, const char *persist_dir, const char *game_id) {
  s_history_enabled = enabled;
  s_history_persist_dir[0] = 0;
  s_history_sequence = 0;
  s_history_last_sig = 0;
  s_history_written = false;

  const char *id = game_id && *game_id ? game_id : "UNKNOWN";
  size_t n = 0;
  for (; id[n] && n < sizeof s_history_game_id - 1; n++)
    s_history_game_id[n] = isalnum((unsigned char)id[n]) || id[n] == '-' ? id[n] : '_';
  s_history_game_id[n] = 0;
  if (persist_dir && *persist_dir) snprintf(s_history_persist_dir, sizeof s_history_persist_dir, "%s", persist_dir);

  const char *path = capture_path();
  const char *slash = strrchr(path, '/');
  const char *back = strrchr(path, '\\');
  if (back && (!slash || back > slash)) slash = back;
  char folder[512] = ".";
  if (slash) snprintf(folder, sizeof folder, "%.*s", (int)(slash - path), path);
  snprintf(s_history_addendum, sizeof s_history_addendum, "%s/overlay_captures.addendum.jsonl", folder);

  char stamp[32];
  const time_t now = time(nullptr);
  struct tm utc;
  gmtime_r(&now, &utc);
  strftime(stamp, sizeof stamp, "%Y%m%dT%H%M%SZ", &utc);
  snprintf(s_history_session, sizeof s_history_session, "%s-p%d", stamp, (int)getpid());

  if (enabled)
    printf("vantrelix: durable overlay capture history enabled (%s%s%s)\n", s_history_addendum,
           s_history_persist_dir[0] ? "; immutable dir=" : "", s_history_persist_dir);
}

void capture_history_note(const char *history_file, const char *reason, u64 hash) {
  if (!s_history_enabled) return;
  if (s_history_written && hash == s_history_last_sig) return;
  s_history_sequence++;
  if (!reason) reason = "snapshot";
  bool persist_failed = false;
  if (s_history_persist_dir[0]) {
    std::string persisted;
    if (persist_copy(history_file, persisted, hash)) {
      std::string record = record_head(2, reason, hash) + "\"snapshot\":";
      append_json_path(record, persisted.c_str());
      record += "}\n";
      if (append_record(record)) {
        s_history_last_sig = hash;
        s_history_written = true;
      }
      return;
    }
    persist_failed = true;
  }
  FILE *doc = plat_fopen_regular_file(history_file, nullptr);
  if (!doc) {
    fprintf(stderr, "vantrelix: failed to append overlay capture history %s\n", s_history_addendum);
    return;
  }
  std::string record = record_head(1, reason, hash) + "\"captures\":";
  append_compact(record, doc);
  const bool read_ok = !ferror(doc);
  fclose(doc);
  record += "}\n";
  if (!read_ok) {
    fprintf(stderr, "vantrelix: failed to append overlay capture history %s\n", s_history_addendum);
    return;
  }
  if (append_record(record) && !persist_failed) {
    s_history_last_sig = hash;
    s_history_written = true;
  }
}
