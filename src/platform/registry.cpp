#include "registry.h"

#ifdef _WIN32
#include <windows.h>
#ifdef _MSC_VER
#pragma comment(lib, "advapi32")
#endif
#endif

namespace spherion {

std::int32_t EmptyRegistry::openKey(std::uint32_t, const QByteArray&, std::uint32_t, Key&)
{
  return registry::kFileNotFound;
}

std::int32_t EmptyRegistry::queryValue(Key, const QByteArray&, std::uint32_t&, std::span<std::byte>,
                                       std::uint32_t&)
{
  return registry::kInvalidHandle;
}

std::int32_t EmptyRegistry::closeKey(Key)
{
  return registry::kInvalidHandle;
}

#ifdef _WIN32

namespace {

// The SDK defines the predefined keys as the 32-bit value sign-extended to a pointer.
HKEY rootHandle(std::uint32_t root)
{
  return reinterpret_cast<HKEY>(
      static_cast<ULONG_PTR>(static_cast<LONG_PTR>(static_cast<LONG>(root))));
}

} // namespace

std::int32_t WindowsRegistry::openKey(std::uint32_t root, const QByteArray& path,
                                      std::uint32_t access, Key& key)
{
  HKEY opened = nullptr;
  const LONG status =
      RegOpenKeyExA(rootHandle(root), path.constData(), 0, static_cast<REGSAM>(access), &opened);
  if (status == ERROR_SUCCESS) {
    key = reinterpret_cast<Key>(opened);
  }
  return status;
}

std::int32_t WindowsRegistry::queryValue(Key key, const QByteArray& name, std::uint32_t& type,
                                         std::span<std::byte> buffer, std::uint32_t& size)
{
  DWORD valueType = 0;
  DWORD valueSize = static_cast<DWORD>(buffer.size());
  const LONG status =
      RegQueryValueExA(reinterpret_cast<HKEY>(key), name.constData(), nullptr, &valueType,
                       reinterpret_cast<LPBYTE>(buffer.data()), &valueSize);
  type = valueType;
  size = valueSize;
  return status;
}

std::int32_t WindowsRegistry::closeKey(Key key)
{
  return RegCloseKey(reinterpret_cast<HKEY>(key));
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
