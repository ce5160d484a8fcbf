// The one rule every write of the program goes through, for the POSIX back
// end's own files: a path is walked one name at a time from where it starts
// (the file system's root for a full path, the working folder otherwise),
// and is trusted only while every folder on the way belongs to the running
// user or to root and no one else can write in it (a sticky folder of
// theirs excepted: there others may add names, but none of their names is
// trusted), and every symbolic link on the way belongs to the running user
// or to root. Everything here is async-signal-safe.
#pragma once

#include <stddef.h>

struct stat;

enum {
  kTrustPathCap = 4096,
};

enum TrustWalk {
  // The last name is a file: a link there is followed under the rule, a
  // link of anyone else is where the walk stops.
  kTrustFile,
  // The last name is a diagnostic file: no link there is followed.
  kTrustDiag,
  // Every name is a folder; missing ones are made.
  kTrustFolders,
  // The last name is a file to read: walked as kTrustFile, and nothing is
  // said of a refusal.
  kTrustReadFile,
};

struct TrustedPath {
  char path[kTrustPathCap]; // what the walk arrived at
  int followed;             // 1 when a link was followed on the way
  int foreign_link;         // 1 when the last name is a link that is not followed
};

// Whether a file with this status can have its bytes changed by no one but
// the running user (or root): theirs or root's, and writable by no one
// else.
int plat_trust_file(const struct stat *st);

// Walks `path` under the rule into `out`. 0 when it may be written (the
// file there, if any, replaced; for folders: `out->path` is one), else -1
// with errno: EACCES when a folder or link on the way is refused (said
// once per name on standard error), anything else for the system's reasons.
int plat_trust_walk(const char *path, TrustWalk walk, TrustedPath *out);
