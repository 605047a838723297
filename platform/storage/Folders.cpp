/*
 * Tests for folders and creates a missing folder along with its parents.
 */
#include "platform/storage/Folders.h"

#include <sys/stat.h>

#include <cerrno>

namespace fw {

bool IsFolder(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

int MakeFolders(const std::string& folder) {
  if (IsFolder(folder)) return 0;
  // Starting at 1 skips a leading slash: "/a/b/c" makes "/a" and "/a/b" here, then "/a/b/c" below.
  for (size_t slash = folder.find('/', 1); slash != std::string::npos;
       slash = folder.find('/', slash + 1)) {
    const std::string parent = folder.substr(0, slash);
    if (::mkdir(parent.c_str(), 0755) != 0 && errno != EEXIST) return errno;
  }
  if (::mkdir(folder.c_str(), 0700) != 0) {
    if (errno != EEXIST) return errno;
    // EEXIST also covers a plain file.
    if (!IsFolder(folder)) return ENOTDIR;
  }
  return 0;
}

}  // namespace fw
