#include "scenario_file.h"

#include "system_files.h"
#include "whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace spherion::scenario {

namespace {

ReadResult unreadable(const std::string& name, const char* what, int error)
{
  return ReadResult{{}, Problem::Unreadable, name + ": " + what + ": " + std::strerror(error)};
}

} // namespace

ReadResult readScenarioFrom(int fd, const std::string& name, const Scenario& base)
{
  std::string text;
  char chunk[1 << 14];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0)
      break;
    if (got < 0) {
      if (errno == EINTR)
        continue;
      return unreadable(name, "cannot read", errno);
    }
    text.append(chunk, static_cast<std::size_t>(got));
    if (text.size() > kMaxScenarioBytes)
      return ReadResult{{},
                        Problem::Invalid,
                        name + ": larger than " + std::to_string(kMaxScenarioBytes) +
                            " bytes, not a scenario"};
  }
  ReadResult result = parseScenario(text, base);
  if (!result.ok())
    result.message = name + ": " + result.message;
  return result;
}

ReadResult readScenarioFile(const std::string& path, const Scenario& base)
{
  // Without O_NONBLOCK, opening a pipe would wait for a writer that may never come; a device
  // could do anything. Only a regular file is read.
  const int fd = filewrite::openForReading(path, true);
  if (fd < 0)
    return unreadable(path, "cannot open", errno);
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    const int error = errno;
    ::close(fd);
    return unreadable(path, "cannot read", error);
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    if (S_ISDIR(status.st_mode))
      return unreadable(path, "cannot read", EISDIR);
    return ReadResult{{}, Problem::Unreadable, path + ": not a regular file"};
  }
  ReadResult result = readScenarioFrom(fd, path, base);
  ::close(fd);
  return result;
}

std::optional<std::string> writeScenarioFile(const std::string& path, const Scenario& scenario)
{
  const int error =
      filewrite::writeWholeFile(path, toText(scenario), filewrite::SpecialFiles::Refuse);
  if (error == 0)
    return std::nullopt;
  return "cannot write " + path + ": " + filewrite::errorText(error);
}

} // namespace spherion::scenario
