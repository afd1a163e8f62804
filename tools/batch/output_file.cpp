#include "output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace spherion::batch {

namespace {

constexpr std::size_t kBufferSize = 1 << 16;

mode_t newFileMode()
{
  // The mask can only be read by setting it; the tool has a single thread.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

// Where a chain of symbolic links ends, existing or not: that file is replaced, the links stay.
std::string followLinks(const std::string& path)
{
  constexpr int kMaxLinks = 40; // as the kernel allows
  std::filesystem::path file(path);
  std::error_code error;
  for (int link = 0; link < kMaxLinks && std::filesystem::is_symlink(file, error); ++link) {
    const std::filesystem::path next = std::filesystem::read_symlink(file, error);
    if (error)
      break;
    file = next.is_absolute() ? next : file.parent_path() / next;
  }
  return file.string();
}

} // namespace

OutputFile::OutputFile(const std::string& path) : target_(path)
{
  struct stat existing {};
  const bool exists = ::stat(path.c_str(), &existing) == 0;
  if (exists && !S_ISREG(existing.st_mode)) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd_ < 0)
      fail(errno);
    return;
  }
  target_ = followLinks(path);
  const std::filesystem::path target(target_);
  const std::string pattern =
      (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  fd_ = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd_ < 0) {
    fail(errno);
    return;
  }
  temporary_ = name.data();
  // mkostemp makes the file private: give it the old file's mode, or the one a new file gets.
  if (::fchmod(fd_, exists ? existing.st_mode & 07777 : newFileMode()) != 0) {
    fail(errno);
    discard();
  }
}

OutputFile::~OutputFile()
{
  discard();
}

void OutputFile::write(std::string_view bytes)
{
  if (fd_ < 0 || error_ != 0)
    return;
  buffer_.append(bytes);
  if (buffer_.size() >= kBufferSize)
    flush();
}

bool OutputFile::commit()
{
  if (fd_ < 0)
    return false;
  flush();
  // On the disk before the rename, so that the name never holds a file cut short.
  if (error_ == 0 && !temporary_.empty() && ::fsync(fd_) != 0)
    fail(errno);
  if (::close(fd_) != 0)
    fail(errno);
  fd_ = -1;
  if (error_ == 0 && !temporary_.empty()) {
    if (::rename(temporary_.c_str(), target_.c_str()) == 0)
      temporary_.clear();
    else
      fail(errno);
  }
  discard();
  return error_ == 0;
}

void OutputFile::flush()
{
  std::string_view rest(buffer_);
  while (!rest.empty() && error_ == 0) {
    const ssize_t written = ::write(fd_, rest.data(), rest.size());
    if (written >= 0)
      rest.remove_prefix(static_cast<std::size_t>(written));
    else if (errno != EINTR)
      fail(errno);
  }
  buffer_.clear();
}

void OutputFile::fail(int error)
{
  if (error_ == 0)
    error_ = error;
}

void OutputFile::discard()
{
  if (fd_ >= 0)
    ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty())
    ::unlink(temporary_.c_str());
  temporary_.clear();
}

} // namespace spherion::batch
