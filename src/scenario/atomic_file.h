#pragma once

#include <string>
#include <string_view>

namespace spherion::scenario {

// Puts bytes into a file so that its name holds either the old contents or all of the new:
// they go to a new file beside it, reach the disk, and that file is renamed over the name.
// A symbolic link stays and its target is replaced. An existing file keeps its mode; a new one
// gets the usual mode under the umask. Returns 0, or the errno of the first failure, and then
// the old file is untouched and no temporary file is left.
int writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace spherion::scenario
