#include "atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <random>
#include <system_error>

namespace spherion::scenario {

namespace {

std::string resolvedTarget(const std::string& path)
{
  std::error_code error;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  return error ? path : target.string();
}

// A new file beside the target. Opened with O_EXCL and mode 0666, so the kernel applies the
// umask; reading the umask itself would mean setting it, which threads cannot share.
int createTemporary(const std::string& target, std::string& name)
{
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path path(target);
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name =
        (path.parent_path() / ("." + path.filename().string() + "." + std::to_string(::getpid()) +
                               "-" + std::to_string(counter++) + "-" + std::to_string(random())))
            .string();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  errno = EEXIST;
  return -1;
}

int writeAll(int fd, std::string_view bytes)
{
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written >= 0)
      bytes.remove_prefix(static_cast<std::size_t>(written));
    else if (errno != EINTR)
      return errno;
  }
  return 0;
}

} // namespace

int writeFileAtomically(const std::string& path, std::string_view bytes)
{
  const std::string target = resolvedTarget(path);
  std::string temporary;
  const int fd = createTemporary(target, temporary);
  if (fd < 0)
    return errno;

  int error = writeAll(fd, bytes);
  struct stat existing {};
  if (error == 0 && ::stat(target.c_str(), &existing) == 0 &&
      ::fchmod(fd, existing.st_mode & 07777) != 0)
    error = errno;
  // On the disk before the rename, so that the name never holds a file cut short.
  if (error == 0 && ::fsync(fd) != 0)
    error = errno;
  if (::close(fd) != 0 && error == 0)
    error = errno;
  if (error == 0 && ::rename(temporary.c_str(), target.c_str()) != 0)
    error = errno;
  if (error != 0)
    ::unlink(temporary.c_str());
  return error;
}

} // namespace spherion::scenario
