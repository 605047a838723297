#pragma once
// An assets folder written by a test, one file at a time.

#include <filesystem>
#include <fstream>
#include <string>

#include "tests/support/TempFolder.h"

namespace fw::test {

class AssetFolder {
 public:
  /// Writes `text` to <folder>/<relative>, creating folders as needed.
  void Write(const std::string& relative, const std::string& text) const {
    WriteInto(folder_.path(), relative, text);
  }
  /// The same in any folder.
  static void WriteInto(const std::string& folder, const std::string& relative,
                        const std::string& text) {
    const std::filesystem::path path = std::filesystem::path(folder) / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  const std::string& path() const { return folder_.path(); }

 private:
  TempFolder folder_;
};

}  // namespace fw::test
