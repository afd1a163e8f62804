#pragma once

#include <string>
#include <string_view>

namespace spherion::batch {

// A file the tool writes, which its name holds whole or not at all: a regular file, or a new
// one, is written beside it under a temporary name and renamed over it once complete. A device
// or a FIFO cannot be replaced that way, so it is written directly.
class OutputFile {
public:
  explicit OutputFile(const std::string& path);
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;

  bool isOpen() const { return fd_ >= 0; }
  // The errno of the first failure; 0 while everything worked.
  int error() const { return error_; }

  void write(std::string_view bytes);
  // Writes the rest and puts the file in place; false when anything failed, and then a
  // regular file under the name is as it was before.
  bool commit();

private:
  void flush();
  void fail(int error);
  void discard();

  std::string target_;
  std::string temporary_; // empty when the file is written directly
  std::string buffer_;
  int fd_ = -1;
  int error_ = 0;
};

} // namespace spherion::batch
