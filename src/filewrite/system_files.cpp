/*
 * Gives each file call one body for Windows and one for POSIX, chosen at compile time, so callers
 * see the same signatures and the same 0, -1 or errno conventions. Descriptors are opened so that
 * programs this process starts do not inherit them. The Windows rename maps its system errors onto
 * errno values so that errorText can describe them.
 */
#include "system_files.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>

#ifdef _WIN32
#include <filesystem>
#include <io.h>
#include <process.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace spherion::filewrite {

#ifdef __EMSCRIPTEN__
namespace {
// Emscripten starts with the umask 0777, which would create files no one may read.
const int kUsualUmask = (::umask(022), 0);
} // namespace
#endif

#ifdef _WIN32

int openForReading(const std::string& path, bool)
{
  return ::_open(path.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
}

int openInPlace(const std::string& path)
{
  return ::_open(path.c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
}

int createNew(const std::string& path)
{
  return ::_open(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                 _S_IREAD | _S_IWRITE);
}

// Windows permissions are not mode bits, so an existing file's mode is not applied, and 0 reports
// success.
int setPermissions(int, unsigned)
{
  return 0;
}

int syncToDisk(int fd)
{
  return ::_commit(fd) == 0 ? 0 : errno;
}

// rename() on Windows refuses to replace a file; MoveFileEx does it in one step.
int replaceFile(const std::string& from, const std::string& to)
{
  const std::wstring source = std::filesystem::path(from).wstring();
  const std::wstring target = std::filesystem::path(to).wstring();
  if (MoveFileExW(source.c_str(), target.c_str(),
                  MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
    return 0;
  // Any error not listed becomes EIO, so the caller always gets a value that strerror can
  // describe.
  switch (GetLastError()) {
  case ERROR_ACCESS_DENIED:
  case ERROR_SHARING_VIOLATION: return EACCES;
  case ERROR_FILE_NOT_FOUND:
  case ERROR_PATH_NOT_FOUND: return ENOENT;
  case ERROR_DISK_FULL: return ENOSPC;
  default: return EIO;
  }
}

long processId()
{
  return ::_getpid();
}

void binaryStandardStreams()
{
  ::_setmode(::_fileno(stdin), _O_BINARY);
  ::_setmode(::_fileno(stdout), _O_BINARY);
  ::_setmode(::_fileno(stderr), _O_BINARY);
}

#else

int openForReading(const std::string& path, bool nonBlocking)
{
  // O_NOCTTY keeps a terminal device from becoming the controlling terminal. O_CLOEXEC keeps the
  // descriptor out of programs this process starts.
  return ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | (nonBlocking ? O_NONBLOCK : 0));
}

int openInPlace(const std::string& path)
{
  return ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
}

int createNew(const std::string& path)
{
  // O_EXCL makes the call fail with EEXIST when the name is taken, and createTemporary relies on
  // that to retry with another name.
  return ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
}

int setPermissions(int fd, unsigned mode)
{
  return ::fchmod(fd, static_cast<mode_t>(mode)) == 0 ? 0 : errno;
}

int syncToDisk(int fd)
{
  return ::fsync(fd) == 0 ? 0 : errno;
}

int replaceFile(const std::string& from, const std::string& to)
{
  // rename replaces the target in one step only within one file system; across file systems it
  // fails with EXDEV.
  return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

long processId()
{
  return static_cast<long>(::getpid());
}

// POSIX streams do not translate line ends, so there is nothing to do.
void binaryStandardStreams() {}

#endif

} // namespace spherion::filewrite
