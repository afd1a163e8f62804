#pragma once

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace spherion {

namespace registry {

// Predefined root keys, as the 32-bit values the Windows API gives them.
inline constexpr std::uint32_t kClassesRoot = 0x80000000u;
inline constexpr std::uint32_t kCurrentUser = 0x80000001u;
inline constexpr std::uint32_t kLocalMachine = 0x80000002u;
inline constexpr std::uint32_t kUsers = 0x80000003u;

// Value types.
inline constexpr std::uint32_t kTypeString = 1; // REG_SZ
inline constexpr std::uint32_t kTypeDword = 4;  // REG_DWORD, little-endian

} // namespace registry

// How a registry call ended, as the Windows API's status codes (any other code of the system
// passes through as its number).
enum class RegistryStatus : std::int32_t {
  Success = 0,       // ERROR_SUCCESS
  FileNotFound = 2,  // ERROR_FILE_NOT_FOUND
  AccessDenied = 5,  // ERROR_ACCESS_DENIED
  InvalidHandle = 6, // ERROR_INVALID_HANDLE
  MoreData = 234,    // ERROR_MORE_DATA
};

// The system registry as three calls, shaped after RegOpenKeyExA, RegQueryValueExA and
// RegCloseKey. Names travel in the system's ANSI code page. Tests replace it with a fake.
class Registry {
public:
  // An open key; meaningful only to the registry that opened it.
  using Key = std::uintptr_t;

  struct Opened {
    RegistryStatus status = RegistryStatus::Success;
    Key key = 0; // only on success
  };
  struct ValueRead {
    RegistryStatus status = RegistryStatus::Success;
    // On success the value's type and byte count; with MoreData, the byte count it needs.
    std::uint32_t type = 0;
    std::uint32_t size = 0;
  };

  virtual ~Registry() = default;

  // Opens `path` below `root` with the access mask `access`.
  virtual Opened openKey(std::uint32_t root, const QByteArray& path, std::uint32_t access) = 0;
  // Reads the value `name` of an open key into `buffer`; MoreData when it does not fit.
  virtual ValueRead queryValue(Key key, const QByteArray& name, std::span<std::byte> buffer) = 0;
  virtual RegistryStatus closeKey(Key key) = 0;
};

// A registry without a single key: what the program sees on systems that have none.
class EmptyRegistry final : public Registry {
public:
  Opened openKey(std::uint32_t root, const QByteArray& path, std::uint32_t access) override;
  ValueRead queryValue(Key key, const QByteArray& name, std::span<std::byte> buffer) override;
  RegistryStatus closeKey(Key key) override;
};

#ifdef _WIN32
// The real registry through advapi32.
class WindowsRegistry final : public Registry {
public:
  Opened openKey(std::uint32_t root, const QByteArray& path, std::uint32_t access) override;
  ValueRead queryValue(Key key, const QByteArray& name, std::span<std::byte> buffer) override;
  RegistryStatus closeKey(Key key) override;
};
#endif

// The registry of the system the program runs on: the Windows one there, else the empty one.
std::unique_ptr<Registry> systemRegistry();

} // namespace spherion
