#pragma once
// The engine log: plain text lines. Engine modules start their lines with a module prefix
// ("PHYSICS: ..."); game code writes whatever line it needs. Lines go to stderr, to an optional
// log file, or to the innermost live LogCapture instead. Meant for the main thread, but safe to
// call from any thread.

#include <string>
#include <string_view>

namespace fw {

/// How serious a line is; warnings and errors carry a "warning: " or "error: " prefix on
/// stderr and in the log file.
enum class LogLevel { Info, Warning, Error };

/// Writes a plain line as is.
void Log(std::string_view line);
/// Writes a line about something that went wrong but was handled.
void LogWarning(std::string_view line);
/// Writes a line about a failure.
void LogError(std::string_view line);
/// Writes a line at `level`.
void LogLine(LogLevel level, std::string_view line);

/// Also appends every line to the file at `path` from now on (creating it when missing), in
/// place of any earlier log file; an empty path stops writing to a file. Returns false, with the
/// reason in `error`, when the file cannot be opened; the earlier file is then kept.
bool SetLogFile(const std::string& path, std::string* error = nullptr);

}  // namespace fw
