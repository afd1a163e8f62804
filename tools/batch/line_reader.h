#pragma once

#include <string>
#include <vector>

namespace spherion::batch {

struct InputLine {
  std::string text;     // without its line end; empty when too long
  long long number = 0; // counted from 1
  bool tooLong = false;
};

// Reads lines from a file descriptor as they arrive, so that a pipe is served line by line.
// A line longer than the limit is skipped to its end and reported as too long, which keeps
// the memory bounded whatever the input.
class LineReader {
public:
  LineReader(int fd, std::size_t maxLineBytes);

  // The next line; false at the end of the input or when reading failed (see error()).
  // The last line needs no line end.
  bool next(InputLine& line);
  // The errno of a failed read; 0 when the input simply ended.
  int error() const { return error_; }

private:
  bool fill();

  int fd_;
  std::size_t maxLineBytes_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;
  long long number_ = 0;
  bool atEnd_ = false;
  int error_ = 0;
};

} // namespace spherion::batch
