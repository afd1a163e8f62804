#pragma once

#include <string>

// The few file calls that POSIX and Windows spell differently, each giving a file
// descriptor or 0 on success and -1 or an errno value on failure. Files are always opened in
// binary mode: Windows would otherwise turn every line end into CR LF.

namespace spherion::filewrite {

// Opens for reading without taking a terminal. `nonBlocking`: opening a FIFO does not wait
// for a writer.
int openForReading(const std::string& path, bool nonBlocking);
// Opens an existing file (a device, a FIFO) to write in place.
int openInPlace(const std::string& path);
// Creates a file that must not exist yet, with mode 0666 under the umask.
int createNew(const std::string& path);
// Gives an open file the permission bits `mode`; Windows has no such bits: nothing to do.
int setPermissions(int fd, unsigned mode);
// Puts the file's bytes on the disk. 0 or the errno.
int syncToDisk(int fd);
// Renames `from` to `to`, replacing a file there in one step. 0 or the errno.
int replaceFile(const std::string& from, const std::string& to);
// This process's id, for names no other process picks.
long processId();
// Standard input, output and error pass bytes unchanged (on Windows they are text streams).
void binaryStandardStreams();

} // namespace spherion::filewrite
