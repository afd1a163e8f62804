#pragma once

#include "whole_file.h"

#include <string>
#include <string_view>
#include <vector>

namespace spherion::filewrite {

// What became of several files written together.
struct SetOutcome {
  std::vector<std::string> written; // the names, in order, that now hold their new contents
  std::string failed;               // the name that could not be written; empty when none
  int error = 0;                    // why, as WholeFile::error()
  bool ok() const { return failed.empty(); }
};

// Puts several files in place. All are finished first, so that a failure until then leaves
// every name as it was. The renames follow one by one; should one fail, the files already
// renamed stay, each whole, since the older ones they replaced are gone: they are listed as
// written, and the rest are left as they were.
SetOutcome commitAll(const std::vector<WholeFile*>& files);

struct FileBytes {
  std::string path;
  std::string_view bytes;
};

// Each file's bytes through a WholeFile, put in place by commitAll.
SetOutcome writeFiles(const std::vector<FileBytes>& files, SpecialFiles special);

// Whether writing both names would replace one file, so that the second write loses the
// first: the same regular file, or the same new name once links are followed and the path
// made plain. A device or a FIFO is written in place, so two writes to it lose nothing.
bool replaceOneFile(const std::string& a, const std::string& b);

} // namespace spherion::filewrite
