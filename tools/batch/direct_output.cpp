/*
 * Writes a stream's output straight to a file descriptor: xsputn loops on write(2) until every
 * byte has gone or a write fails, and overflow sends a single character through xsputn.
 */
#include "direct_output.h"

#include <unistd.h>

#include <cerrno>

namespace spherion::batch {

std::streamsize DirectOutput::xsputn(const char* text, std::streamsize count)
{
  std::streamsize done = 0;
  while (done < count) {
    const ssize_t wrote = ::write(fd_, text + done, static_cast<std::size_t>(count - done));
    // A write interrupted by a signal before writing anything is retried.
    if (wrote < 0 && errno == EINTR)
      continue;
    if (wrote <= 0)
      break; // errno tells why; the stream sets its bad bit
    done += wrote;
  }
  return done;
}

DirectOutput::int_type DirectOutput::overflow(int_type c)
{
  if (traits_type::eq_int_type(c, traits_type::eof()))
    return traits_type::not_eof(c);
  const char one = traits_type::to_char_type(c);
  return xsputn(&one, 1) == 1 ? c : traits_type::eof();
}

} // namespace spherion::batch
