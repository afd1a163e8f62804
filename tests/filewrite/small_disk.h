#pragma once

#include <cstddef>
#include <string>

namespace spherion::test {

// A tmpfs of `bytes` mounted on `dir` for this process alone: the calling thread moves to a
// mount namespace of its own, whose mounts do not propagate, so neither the machine nor the
// tests running beside see it. It needs CAP_SYS_ADMIN; without, reason() says why not.
class SmallDisk {
public:
  SmallDisk(std::string dir, std::size_t bytes);
  ~SmallDisk();
  SmallDisk(const SmallDisk&) = delete;
  SmallDisk& operator=(const SmallDisk&) = delete;

  bool mounted() const { return mounted_; }
  const std::string& reason() const { return reason_; }

  // Fills what is left with a file of this name; true once a write found the disk full.
  bool fillUp(const std::string& name) const;

private:
  std::string dir_;
  std::string reason_;
  bool mounted_ = false;
};

enum class Device { Null, Full };

// A device node of the test's own, as /dev/null or /dev/full, so that a fault that replaced
// a device would replace this one, not the machine's. False where nodes cannot be made.
bool makeDevice(const std::string& path, Device which);

} // namespace spherion::test
