/*
 * Forwards each call to the program's single LogRouter, which picks the destination. The level
 * given here decides the prefix and what captures can filter by.
 */
#include "platform/log/Log.h"

#include "platform/log/LogRouter.h"

namespace fw {

void Log(std::string_view line) {
  LogLine(LogLevel::Info, line);
}

void LogWarning(std::string_view line) {
  LogLine(LogLevel::Warning, line);
}

void LogError(std::string_view line) {
  LogLine(LogLevel::Error, line);
}

void LogLine(LogLevel level, std::string_view line) {
  detail::LogRouter::Instance().Write(level, line);
}

bool SetLogFile(const std::string& path, std::string* error) {
  return detail::LogRouter::Instance().SetFile(path, error);
}

}  // namespace fw
