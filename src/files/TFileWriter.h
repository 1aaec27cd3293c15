// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <string_view>

// Every file the program saves is written here, whole or not at all.
//
// The bytes go to a new temporary file in the target's folder (created
// exclusively, under a name nobody can guess: "." + the target's name, cut to
// 200 bytes, + "." + twelve random letters and digits), written to the end, flushed to the disk
// and closed; only then does it take the target's name, and the folder is
// flushed so that the new name survives a crash. Every step is checked: when
// one fails, the temporary file is removed and the target is left as it was,
// byte for byte, or absent if it did not exist. Only the folder's flush comes
// after the rename: when it fails, the failure is reported although the file
// already holds the new bytes.
//
// A new file gets the mode 0666 less the umask (or the folder's default ACL);
// a replaced file keeps its mode. A target that is a symbolic link (or a chain
// of them) is followed: the file it points to is replaced, in that file's
// folder, and the link stays a link. An existing target that is not writable
// is refused, as is a folder (EISDIR), a device or a pipe (EINVAL).
//
// Links no Qt.
class TFileWriter {
 public:
  // Replaces the file at `path` (the system's bytes of its name) with
  // `bytes`. Returns 0, or the errno of the first step that failed (ENOSPC,
  // EDQUOT, EFBIG, EROFS, EACCES, ENOENT, EISDIR, ...).
  [[nodiscard]] static int Write(const std::string& path, std::string_view bytes);
};
