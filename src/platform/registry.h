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

// Status codes of the registry functions.
inline constexpr std::int32_t kSuccess = 0;       // ERROR_SUCCESS
inline constexpr std::int32_t kFileNotFound = 2;  // ERROR_FILE_NOT_FOUND
inline constexpr std::int32_t kAccessDenied = 5;  // ERROR_ACCESS_DENIED
inline constexpr std::int32_t kInvalidHandle = 6; // ERROR_INVALID_HANDLE
inline constexpr std::int32_t kMoreData = 234;    // ERROR_MORE_DATA

} // namespace registry

// The system registry as three calls, shaped after RegOpenKeyExA, RegQueryValueExA and
// RegCloseKey. Names travel in the system's ANSI code page. Tests replace it with a fake.
class Registry {
public:
  // An open key; meaningful only to the registry that opened it.
  using Key = std::uintptr_t;

  virtual ~Registry() = default;

  // Opens `path` below `root` with the access mask `access`; on success stores the key.
  virtual std::int32_t openKey(std::uint32_t root, const QByteArray& path, std::uint32_t access,
                               Key& key) = 0;
  // Reads the value `name` of an open key into `buffer`. On success `type` and `size` hold
  // the value's type and byte count; kMoreData, with the size needed, when it does not fit.
  virtual std::int32_t queryValue(Key key, const QByteArray& name, std::uint32_t& type,
                                  std::span<std::byte> buffer, std::uint32_t& size) = 0;
  virtual std::int32_t closeKey(Key key) = 0;
};

// A registry without a single key: what the program sees on systems that have none.
class EmptyRegistry final : public Registry {
public:
  std::int32_t openKey(std::uint32_t root, const QByteArray& path, std::uint32_t access,
                       Key& key) override;
  std::int32_t queryValue(Key key, const QByteArray& name, std::uint32_t& type,
                          std::span<std::byte> buffer, std::uint32_t& size) override;
  std::int32_t closeKey(Key key) override;
};

#ifdef _WIN32
// The real registry through advapi32.
class WindowsRegistry final : public Registry {
public:
  std::int32_t openKey(std::uint32_t root, const QByteArray& path, std::uint32_t access,
                       Key& key) override;
  std::int32_t queryValue(Key key, const QByteArray& name, std::uint32_t& type,
                          std::span<std::byte> buffer, std::uint32_t& size) override;
  std::int32_t closeKey(Key key) override;
};
#endif

// The registry of the system the program runs on: the Windows one there, else the empty one.
std::unique_ptr<Registry> systemRegistry();

} // namespace spherion
