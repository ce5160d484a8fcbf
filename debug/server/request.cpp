/*
 * Tries a line as a JSON object first and as a bare word second; if neither fits, the kind stays
 * at its default, Malformed.
 */
#include "debug/server/request.h"

#include "debug/args/member_read/member_read.h"

#include <cctype>

// A command word with trailing blanks and carriage returns.
static bool bare_word(const std::string &line, std::string *word) {
  size_t end = line.size();
  while (end && (line[end - 1] == ' ' || line[end - 1] == '\t' || line[end - 1] == '\r')) --end;
  if (end == 0 || end > 63) return false;
  for (size_t i = 0; i < end; ++i)
    if (!std::isalnum((unsigned char)line[i]) && line[i] != '_') return false;
  word->assign(line, 0, end);
  return true;
}

DebugRequest debug_request_parse(const std::string &line) {
  DebugRequest r;
  const nlohmann::json obj = parse_request_object(line.c_str());
  if (obj.is_object()) {
    r.kind = DebugRequest::Json;
    auto cmd = obj.find("cmd");
    // A missing or non-text command leaves the name empty, yet the request still counts as Json.
    // Longer names are cut to 63 characters.
    if (cmd != obj.end() && cmd->is_string()) r.cmd = cmd->get<std::string>().substr(0, 63);
    r.id = (u32)(unsigned long long)member_int(obj, "id").value_or(0);
    return r;
  }
  if (bare_word(line, &r.cmd)) r.kind = DebugRequest::BareWord;
  return r;
}
