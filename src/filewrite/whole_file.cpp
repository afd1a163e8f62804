#include "whole_file.h"

#include "system_files.h"

#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <random>
#include <system_error>

namespace spherion::filewrite {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

// Where a chain of symbolic links ends, existing or not. ELOOP when it does not end.
std::string followLinks(const std::string& path, int& error)
{
  constexpr int kMaxLinks = 40; // as the kernel allows
  std::filesystem::path file(path);
  std::error_code failed;
  for (int link = 0; std::filesystem::is_symlink(file, failed); ++link) {
    if (link == kMaxLinks) {
      error = ELOOP;
      break;
    }
    const std::filesystem::path next = std::filesystem::read_symlink(file, failed);
    if (failed)
      break;
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return file.string();
}

// A new file beside the target. Created with mode 0666 so that the kernel applies the umask
// (and a folder's default ACL): reading the umask means setting it, which threads share.
int createTemporary(const std::string& target, std::string& name)
{
  static std::atomic<unsigned> counter{0};
  const std::filesystem::path path(target);
  std::random_device random;
  for (int attempt = 0; attempt < 100; ++attempt) {
    name =
        (path.parent_path() / ("." + path.filename().string() + "." + std::to_string(processId()) +
                               "-" + std::to_string(counter++) + "-" + std::to_string(random())))
            .string();
    const int fd = createNew(name);
    if (fd >= 0 || errno != EEXIST)
      return fd;
  }
  errno = EEXIST;
  return -1;
}

// Every byte, or the errno of the failure; a short write (a full disk, the size limit) is
// followed by one that fails and says why.
int writeAll(int fd, std::string_view bytes)
{
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written > 0)
      bytes.remove_prefix(static_cast<std::size_t>(written));
    else if (written == 0)
      return EIO;
    else if (errno != EINTR)
      return errno;
  }
  return 0;
}

} // namespace

std::string replacedFile(const std::string& path)
{
  int error = 0;
  return followLinks(path, error);
}

std::string errorText(int error)
{
  if (error == kNotARegularFile)
    return "not a regular file";
  return std::strerror(error);
}

WholeFile::WholeFile(std::string path, SpecialFiles special) : path_(std::move(path))
{
  open(special);
}

WholeFile::~WholeFile()
{
  discard();
}

void WholeFile::open(SpecialFiles special)
{
  target_ = followLinks(path_, error_);
  if (error_ != 0)
    return;
  struct stat existing {};
  const bool exists = ::stat(target_.c_str(), &existing) == 0;
  if (exists && S_ISDIR(existing.st_mode))
    return fail(EISDIR);
  if (exists && !S_ISREG(existing.st_mode)) {
    if (special == SpecialFiles::Refuse)
      return fail(kNotARegularFile);
    fd_ = openInPlace(target_);
    if (fd_ < 0)
      return fail(errno);
    opened_ = true;
    return;
  }
  fd_ = createTemporary(target_, temporary_);
  if (fd_ < 0) {
    temporary_.clear();
    return fail(errno);
  }
  if (const int error = exists ? setPermissions(fd_, existing.st_mode & 07777) : 0) {
    fail(error);
    return discard();
  }
  opened_ = true;
}

void WholeFile::write(std::string_view bytes)
{
  if (fd_ < 0 || error_ != 0)
    return;
  if (buffer_.empty() && bytes.size() >= kBufferSize) {
    fail(writeAll(fd_, bytes));
    return;
  }
  buffer_.append(bytes);
  if (buffer_.size() >= kBufferSize)
    flush();
}

bool WholeFile::finish()
{
  if (fd_ >= 0) {
    flush();
    // On the disk before the rename, so that the name never holds a file cut short.
    if (error_ == 0 && !temporary_.empty())
      fail(syncToDisk(fd_));
    if (::close(fd_) != 0)
      fail(errno);
    fd_ = -1;
  }
  if (error_ != 0)
    discard();
  return error_ == 0;
}

bool WholeFile::commit()
{
  if (!finish())
    return false;
  if (!temporary_.empty()) {
    if (const int error = replaceFile(temporary_, target_)) {
      fail(error);
      discard();
      return false;
    }
    temporary_.clear();
  }
  return true;
}

void WholeFile::flush()
{
  if (error_ == 0)
    fail(writeAll(fd_, buffer_));
  buffer_.clear();
}

void WholeFile::fail(int error)
{
  if (error_ == 0)
    error_ = error;
}

void WholeFile::discard()
{
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty())
    ::unlink(temporary_.c_str());
  temporary_.clear();
}

int writeWholeFile(const std::string& path, std::string_view bytes, SpecialFiles special)
{
  WholeFile file(path, special);
  file.write(bytes);
  file.commit();
  return file.error();
}

void ignoreFileSizeSignal()
{
#ifdef SIGXFSZ // not on Windows
  std::signal(SIGXFSZ, SIG_IGN);
#endif
}

} // namespace spherion::filewrite
