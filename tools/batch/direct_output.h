#pragma once

#include <streambuf>

namespace spherion::batch {

// A stream buffer without a buffer: every write of the stream is one write(2) of the file
// descriptor (repeated only for what a short write left), so that lines written whole reach
// the file whole, and nothing waits in memory when the process is stopped.
class DirectOutput final : public std::streambuf {
public:
  explicit DirectOutput(int fd) : fd_(fd) {}

protected:
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int_type overflow(int_type c) override;

private:
  int fd_;
};

} // namespace spherion::batch
