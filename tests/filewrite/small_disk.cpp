/*
 * Sets up a private, size-limited tmpfs for one test and makes device nodes. The constructor
 * unshares the mount namespace, makes every mount private, then mounts; the first step that fails
 * stops there with its errno text in reason_, and the destructor unmounts only once mounted_ was
 * set.
 */
#include "small_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace spherion::test {

namespace {

// Reads errno as it stands, so it must be called right after the failing call.
std::string failed(const char* what)
{
  return std::string(what) + ": " + std::strerror(errno);
}

} // namespace

SmallDisk::SmallDisk(std::string dir, std::size_t bytes) : dir_(std::move(dir))
{
  if (::unshare(CLONE_NEWNS) != 0) {
    reason_ = failed("unshare(CLONE_NEWNS)");
    return;
  }
  // Without making every mount private, recursively, the tmpfs mounted below could propagate to
  // the machine's shared mounts.
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
    reason_ = failed("making the mounts private");
    return;
  }
  const std::string options = "size=" + std::to_string(bytes);
  if (::mount("tmpfs", dir_.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) != 0) {
    reason_ = failed("mount -t tmpfs");
    return;
  }
  mounted_ = true;
}

SmallDisk::~SmallDisk()
{
  if (mounted_)
    ::umount2(dir_.c_str(), MNT_DETACH);
}

bool SmallDisk::fillUp(const std::string& name) const
{
  const int fd = ::open((dir_ + "/" + name).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0)
    return false;
  const std::vector<char> block(4096, 'f');
  bool full = false;
  while (!full) {
    const ssize_t written = ::write(fd, block.data(), block.size());
    // Only ENOSPC counts as full; any other error, or a write of zero bytes, ends the loop with
    // false.
    full = written < 0 && errno == ENOSPC;
    if (written <= 0 && !full)
      break;
  }
  ::close(fd);
  return full;
}

bool makeDevice(const std::string& path, Device which)
{
  const dev_t device = which == Device::Null ? makedev(1, 3) : makedev(1, 7);
  return ::mknod(path.c_str(), S_IFCHR | 0666, device) == 0;
}

} // namespace spherion::test
