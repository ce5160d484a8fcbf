// Moving a file without ever replacing one that is already there.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// Moves `from` to `to` unless `to` exists; 0 on success, -1 otherwise
// (errno says why; EEXIST when the destination is taken).
int plat_move_file_noreplace(const char *from, const char *to);

#ifdef __cplusplus
}
#endif
