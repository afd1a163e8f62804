/*
 * Reads a scenario from a path, an open descriptor or text already in memory, and writes one back
 * whole. readScenarioFile opens the path, lets only a regular file through and hands the
 * descriptor to readScenarioFrom. That function gathers the bytes and passes them to
 * scenarioFromText, which enforces kMaxScenarioBytes and parses against base. Failures come back
 * as a ReadResult whose message starts with the name.
 */
#include "scenario_file.h"

#include "core_text.h"
#include "system_files.h"
#include "whole_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace spherion::scenario {

namespace {

ReadResult unreadable(const std::string& name, const std::string& what, int error)
{
  // The callers pass an errno value they captured, so the text names the real cause.
  return ReadResult{{}, Problem::Unreadable, fillIn(what, {name, std::strerror(error)})};
}

std::string cannotRead()
{
  return SPHERION_TR("Scenario", "%1: cannot read: %2");
}

// Reading stops there, rather than holding whatever a pipe sends.
ReadResult tooLarge(const std::string& name)
{
  return ReadResult{{},
                    Problem::Invalid,
                    fillIn(SPHERION_TR("Scenario", "%1: larger than %2 bytes, not a scenario"),
                           {name, std::to_string(kMaxScenarioBytes)})};
}

} // namespace

ReadResult readScenarioFrom(int fd, const std::string& name, const Scenario& base)
{
  std::string text;
  // Reads 16,384 bytes at a time.
  char chunk[1 << 14];
  for (;;) {
    const ssize_t got = ::read(fd, chunk, sizeof chunk);
    if (got == 0)
      break;
    if (got < 0) {
      // An interrupted read is retried rather than treated as a failure.
      if (errno == EINTR)
        continue;
      return unreadable(name, cannotRead(), errno);
    }
    text.append(chunk, static_cast<std::size_t>(got));
    // The check follows each append, so a file of exactly kMaxScenarioBytes passes, while one byte
    // more trips it on the next chunk.
    if (text.size() > kMaxScenarioBytes)
      return tooLarge(name);
  }
  return scenarioFromText(text, name, base);
}

ReadResult scenarioFromText(std::string_view text, const std::string& name, const Scenario& base)
{
  // A caller may reach this directly with text read elsewhere, so the limit is checked here too.
  if (text.size() > kMaxScenarioBytes)
    return tooLarge(name);
  ReadResult result = parseScenario(text, base);
  // The name is added only on failure; a good result keeps the parser's message as is.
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
    return unreadable(path, SPHERION_TR("Scenario", "%1: cannot open: %2"), errno);
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    // errno is saved before close, which may overwrite it.
    const int error = errno;
    ::close(fd);
    return unreadable(path, cannotRead(), error);
  }
  if (!S_ISREG(status.st_mode)) {
    ::close(fd);
    // A directory gets the system's own wording through EISDIR; any other kind gets the plain
    // message.
    if (S_ISDIR(status.st_mode))
      return unreadable(path, cannotRead(), EISDIR);
    return ReadResult{
        {}, Problem::Unreadable, fillIn(SPHERION_TR("Scenario", "%1: not a regular file"), {path})};
  }
  // The descriptor is closed whether reading succeeded or not.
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
  return fillIn(SPHERION_TR("Scenario", "cannot write %1: %2"),
                {path, filewrite::errorText(error)});
}

} // namespace spherion::scenario
