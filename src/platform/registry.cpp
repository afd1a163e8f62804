/*
 * Implements the registry interface twice: an empty one that finds no key and refuses every
 * handle, and on Windows one that hands each call to the ANSI registry functions and returns their
 * status codes unchanged as RegistryStatus.
 */
#include "registry.h"

#ifdef _WIN32
#include <windows.h>
#ifdef _MSC_VER
#pragma comment(lib, "advapi32")
#endif
#endif

namespace spherion {

Registry::Opened EmptyRegistry::openKey(std::uint32_t, const QByteArray&, std::uint32_t)
{
  // Every open reports that the key does not exist, so callers take their not-found path.
  return {RegistryStatus::FileNotFound};
}

Registry::ValueRead EmptyRegistry::queryValue(Key, const QByteArray&, std::span<std::byte>)
{
  return {RegistryStatus::InvalidHandle};
}

RegistryStatus EmptyRegistry::closeKey(Key)
{
  return RegistryStatus::InvalidHandle;
}

#ifdef _WIN32

namespace {

// The SDK defines the predefined keys as the 32-bit value sign-extended to a pointer.
HKEY rootHandle(std::uint32_t root)
{
  // For example kCurrentUser, 0x80000001, becomes a negative LONG, so on 64-bit Windows the handle
  // has all its upper 32 bits set, as the SDK's predefined key does.
  return reinterpret_cast<HKEY>(
      static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

} // namespace

Registry::Opened WindowsRegistry::openKey(std::uint32_t root, const QByteArray& path,
                                          std::uint32_t access)
{
  HKEY opened = nullptr;
  const LONG status =
      RegOpenKeyExA(rootHandle(root), path.constData(), 0, static_cast<REGSAM>(access), &opened);
  if (status != ERROR_SUCCESS)
    return {static_cast<RegistryStatus>(status)};
  return {RegistryStatus::Success, reinterpret_cast<Key>(opened)};
}

Registry::ValueRead WindowsRegistry::queryValue(Key key, const QByteArray& name,
                                                std::span<std::byte> buffer)
{
  DWORD valueType = 0;
  // Going in, the buffer's capacity; coming out, the value's byte count, or with MoreData the
  // count it needs.
  DWORD valueSize = static_cast<DWORD>(buffer.size());
  const LONG status =
      RegQueryValueExA(reinterpret_cast<HKEY>(key), name.constData(), nullptr, &valueType,
                       reinterpret_cast<LPBYTE>(buffer.data()), &valueSize);
  return {static_cast<RegistryStatus>(status), valueType, valueSize};
}

RegistryStatus WindowsRegistry::closeKey(Key key)
{
  return static_cast<RegistryStatus>(RegCloseKey(reinterpret_cast<HKEY>(key)));
}

std::unique_ptr<Registry> systemRegistry()
{
  return std::make_unique<WindowsRegistry>();
}

#else

std::unique_ptr<Registry> systemRegistry()
{
  return std::make_unique<EmptyRegistry>();
}

#endif

} // namespace spherion
