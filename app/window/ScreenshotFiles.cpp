#include "app/window/ScreenshotFiles.h"

#include <ctime>
#include <filesystem>

namespace app {

std::string TimeStamp() {
  char stamp[32];
  const std::time_t now = std::time(nullptr);
  std::strftime(stamp, sizeof(stamp), "%Y%m%d-%H%M%S", std::localtime(&now));
  return stamp;
}

std::string NextScreenshotPath(const std::string& folder) {
  std::error_code ignored;  // a folder that cannot be made fails the write, which says so
  std::filesystem::create_directories(folder, ignored);
  const std::string stamp = TimeStamp();
  for (int n = 0;; ++n) {
    const std::string path =
        folder + "/ferrowisp-" + stamp + (n ? "-" + std::to_string(n) : "") + ".png";
    if (!std::filesystem::exists(path)) return path;
  }
}

}  // namespace app
