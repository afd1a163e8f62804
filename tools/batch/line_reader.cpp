/*
 * Splits a descriptor's bytes into numbered lines through one reused 64 KiB buffer: fill reads the
 * next chunk, and next scans it for a newline, carrying a line across chunks.
 */
#include "line_reader.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace spherion::batch {

namespace {
constexpr std::size_t kChunk = 1 << 16;
}

LineReader::LineReader(int fd, std::size_t maxLineBytes)
    : fd_(fd), maxLineBytes_(maxLineBytes), buffer_(kChunk)
{}

bool LineReader::fill()
{
  begin_ = end_ = 0;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      end_ = static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) {
      atEnd_ = true;
      return false;
    }
    if (errno != EINTR) {
      error_ = errno;
      atEnd_ = true;
      return false;
    }
  }
}

bool LineReader::next(InputLine& line)
{
  line.text.clear();
  line.tooLong = false;
  bool started = false;
  for (;;) {
    // With the buffer spent and the input ended, a last line without its line end is still
    // returned, unless a read failed.
    if (begin_ == end_ && (atEnd_ || !fill())) {
      if (!started || error_ != 0)
        return false;
      line.number = ++number_;
      return true;
    }
    started = true;
    const char* from = buffer_.data() + begin_;
    const std::size_t available = end_ - begin_;
    const auto* newline = static_cast<const char*>(std::memchr(from, '\n', available));
    const std::size_t length = newline ? static_cast<std::size_t>(newline - from) : available;
    // Past the limit the text is dropped and its memory freed; the rest of the line is skipped but
    // the line is still numbered, so with a limit of 4, abcdef gives empty text marked too long.
    if (!line.tooLong && line.text.size() + length > maxLineBytes_) {
      line.tooLong = true;
      line.text.clear();
      line.text.shrink_to_fit();
    }
    if (!line.tooLong)
      line.text.append(from, length);
    begin_ += newline ? length + 1 : length;
    if (newline) {
      line.number = ++number_;
      return true;
    }
  }
}

} // namespace spherion::batch
