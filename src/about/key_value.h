#pragma once

#include "registry.h"

#include <QString>

#include <cstdint>
#include <stdexcept>

namespace spherion {

// A registry value that filled the whole receiving buffer without a terminating zero byte.
class RegistryValueError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// Access mask the lookup opens its keys with: read only (KEY_READ). The lookup never writes,
// and asking for write rights under HKEY_LOCAL_MACHINE is refused to ordinary users, who
// would then never reach the tool.
inline constexpr std::uint32_t kKeyValueAccess = 0x20019u;
// Bytes the lookup receives at most.
inline constexpr std::uint32_t kKeyValueBufferSize = 1024;

// Reads the value valueName of the key keyName below keyRoot as text into value. Strings
// come as their text, 32-bit numbers as "&h" and eight hexadecimal digits, and any other
// type leaves value as it was. Returns false, with value empty, when the key or the value
// cannot be opened or read (a value longer than the buffer included); throws
// RegistryValueError when the buffer holds no zero byte. The key is always closed.
bool readKeyValue(Registry& registry, std::uint32_t keyRoot, const QString& keyName,
                  const QString& valueName, QString& value);

} // namespace spherion
