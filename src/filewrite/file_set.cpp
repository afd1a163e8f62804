/*
 * Writes several files so that a failure before any rename leaves every name as it was. writeFiles
 * opens a WholeFile for each name and hands them to commitAll, which finishes every file before
 * renaming any. replaceOneFile tells whether two names end on one file: it compares device and
 * inode when both exist, and plain absolute paths when neither does.
 */
#include "file_set.h"

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <system_error>

namespace spherion::filewrite {

namespace {

SetOutcome failedAt(const WholeFile& file, std::vector<std::string> written = {})
{
  return SetOutcome{std::move(written), file.path(), file.error()};
}

// Gives an absolute path with links resolved as far as they exist. When that fails, it gives the
// absolute path with its dot segments removed.
std::filesystem::path plain(const std::string& path)
{
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const std::filesystem::path made = std::filesystem::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : made;
}

} // namespace

SetOutcome commitAll(const std::vector<WholeFile*>& files)
{
  for (WholeFile* file : files) {
    // A failure here comes before any rename, so the outcome lists nothing as written.
    if (!file->finish())
      return failedAt(*file);
  }
  SetOutcome outcome;
  for (WholeFile* file : files) {
    if (!file->commit())
      return failedAt(*file, std::move(outcome.written));
    outcome.written.push_back(file->path());
  }
  return outcome;
}

SetOutcome writeFiles(const std::vector<FileBytes>& files, SpecialFiles special)
{
  // Each WholeFile is owned here until return, so an early failure destroys the ones already
  // opened, and with them their temporary files.
  std::vector<std::unique_ptr<WholeFile>> opened;
  std::vector<WholeFile*> all;
  for (const FileBytes& f : files) {
    WholeFile& file = *opened.emplace_back(std::make_unique<WholeFile>(f.path, special));
    if (!file.isOpen())
      return failedAt(file);
    file.write(f.bytes);
    all.push_back(&file);
  }
  return commitAll(all);
}

bool replaceOneFile(const std::string& a, const std::string& b)
{
  const std::string targetA = replacedFile(a), targetB = replacedFile(b);
#ifdef _WIN32
  // Windows gives no inode numbers; the library asks the file system.
  std::error_code failed;
  const bool existsA = std::filesystem::exists(targetA, failed);
  const bool existsB = std::filesystem::exists(targetB, failed);
  if (existsA && existsB)
    return std::filesystem::equivalent(targetA, targetB, failed) &&
           std::filesystem::is_regular_file(targetA, failed);
#else
  struct stat statA {
  }, statB{};
  const bool existsA = ::stat(targetA.c_str(), &statA) == 0;
  const bool existsB = ::stat(targetB.c_str(), &statB) == 0;
  if (existsA && existsB)
    return statA.st_dev == statB.st_dev && statA.st_ino == statB.st_ino && S_ISREG(statA.st_mode);
#endif
  // One name existing and the other not can never be the same file. When neither exists, "a/../b"
  // and "b" in one folder compare equal.
  return !existsA && !existsB && plain(targetA) == plain(targetB);
}

} // namespace spherion::filewrite
