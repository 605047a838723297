#pragma once
// Creating the folders of the data folder, shared by storage and the analytics log.

#include <string>

namespace fw {

/// Whether a folder is at `path`.
bool IsFolder(const std::string& path);
/// mkdir -p; the folder itself is private to the user (0700), the parents get the usual mode.
/// Returns 0 or the errno of the step that failed.
int MakeFolders(const std::string& folder);

}  // namespace fw
