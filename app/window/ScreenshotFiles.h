#pragma once
// Where screenshots go: files and folders named after the local time they were taken.

#include <string>

namespace app {

/// The local date and time as "20240131-235959".
std::string TimeStamp();

/// A new file name in `folder` (made when missing) for a screenshot taken now.
std::string NextScreenshotPath(const std::string& folder);

}  // namespace app
