#pragma once

#include <string>
#include <string_view>

namespace spherion::filewrite {

// What is done with a name that holds a device or a FIFO. Such a file cannot be replaced by
// renaming a new one over it, and renaming would put a plain file in the device's place.
enum class SpecialFiles {
  Refuse,        // nothing is written; the error is kNotARegularFile
  WriteDirectly, // written in place, as a shell's redirection would
};

// The error for a name refused under SpecialFiles::Refuse; every other error is an errno.
inline constexpr int kNotARegularFile = -1;

// The reason for an error, as the user reads it: strerror's, or "not a regular file".
std::string errorText(int error);

// A file whose name holds either its old contents or all of the new. The bytes go to a new
// file beside it (beside the file a chain of symbolic links ends at, which is replaced while
// the links stay), every write checked, and reach the disk before that file is renamed over
// the name. An existing file's mode is kept; a new one gets 0666 under the umask. On any
// failure, and when never committed, the old file is untouched and the new one removed.
// A folder is never written (EISDIR).
class WholeFile {
public:
  WholeFile(std::string path, SpecialFiles special);
  ~WholeFile();
  WholeFile(const WholeFile&) = delete;
  WholeFile& operator=(const WholeFile&) = delete;

  // The name as given.
  const std::string& path() const { return path_; }
  // Whether the file could be created (or, written directly, opened).
  bool isOpen() const { return opened_; }
  // The first failure: an errno, kNotARegularFile, or 0 while everything worked.
  int error() const { return error_; }

  // Buffered; a failure is kept and later bytes dropped.
  void write(std::string_view bytes);
  // Writes the rest and puts it on the disk, still under the temporary name; false when
  // anything failed.
  bool finish();
  // finish(), then the rename over the name; false when anything failed.
  bool commit();

private:
  void open(SpecialFiles special);
  void flush();
  void fail(int error);
  void discard();

  std::string path_;
  std::string target_;    // where the links end: the file that is replaced
  std::string temporary_; // empty when written directly, or once renamed or removed
  std::string buffer_;
  int fd_ = -1;
  int error_ = 0;
  bool opened_ = false;
};

// Where a chain of symbolic links from `path` ends, existing or not: the file a WholeFile
// of that name replaces.
std::string replacedFile(const std::string& path);

// Writes all the bytes through a WholeFile. Returns 0 or the first error.
int writeWholeFile(const std::string& path, std::string_view bytes, SpecialFiles special);

// A write past the file-size limit (ulimit -f) raises SIGXFSZ, which ends the process; with
// the signal ignored the write fails with EFBIG instead and is reported like any other.
void ignoreFileSizeSignal();

} // namespace spherion::filewrite
