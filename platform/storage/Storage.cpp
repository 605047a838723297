#include "platform/storage/Storage.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/storage/FileDescriptor.h"
#include "platform/storage/Folders.h"

namespace fw {

namespace {

std::string WithoutTrailingSlashes(std::string path) {
  while (!path.empty() && path.back() == '/') path.pop_back();
  return path;
}

void Report(std::string* error, std::string_view action, const std::string& path, int code) {
  if (!error) return;
  *error = std::string(action) + " '" + path + "': " + std::generic_category().message(code);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Returns 0 or the errno of the failed write.
int WriteFully(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t written = ::write(fd, text.data(), text.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    text.remove_prefix(static_cast<size_t>(written));
  }
  return 0;
}

int Fsync(int fd) {
  while (::fsync(fd) != 0) {
    if (errno != EINTR) return errno;
  }
  return 0;
}

std::string TemporaryPrefix(const std::string& path) {
  return "." + NameOf(path) + ".tmp-";
}

// A name beside the target that no other writer in this or another process picks.
std::string TemporaryPath(const std::string& path) {
  static std::atomic<unsigned> counter{0};
  return FolderOf(path) + "/" + TemporaryPrefix(path) + std::to_string(::getpid()) + "-" +
         std::to_string(counter++);
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The writer's process id in a temporary's name ("<pid>-<n>" after the prefix), or 0.
pid_t WriterOf(std::string_view rest) {
  const size_t dash = rest.find('-');
  if (dash == std::string_view::npos || dash > 9 || !AllDigits(rest.substr(0, dash)) ||
      !AllDigits(rest.substr(dash + 1))) {
    return 0;
  }
  return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
}

// Writes run to completion inside one call on one thread, so a temporary that names this
// process comes from an earlier one that had the same id.
bool StillWriting(pid_t writer) {
  if (writer == ::getpid()) return false;
  return ::kill(writer, 0) == 0 || errno == EPERM;
}

// Writes `text` to a new file at `temporary` and flushes it to disk. Returns 0, or an errno
// after removing the partial file (but never a file of that name that was there before).
int WriteTemporary(const std::string& temporary, const std::string& target, std::string_view text) {
  FileDescriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (!file) return errno;
  struct stat old {};
  // Replacing a file keeps its permissions, as an in-place rewrite would.
  if (::stat(target.c_str(), &old) == 0) ::fchmod(file.get(), old.st_mode & 07777);
  int failed = WriteFully(file.get(), text);
  if (!failed) failed = Fsync(file.get());
  if (const int closeFailed = file.Close(); !failed) failed = closeFailed;
  if (failed) ::unlink(temporary.c_str());
  return failed;
}

// Makes a finished rename durable. Some file systems cannot sync a folder; the new file is in
// place by then, so a failure here is not reported.
void SyncFolder(const std::string& folder) {
  FileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory) Fsync(directory.get());
}

}  // namespace

std::string Storage::DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && dataHome[0] == '/') return WithoutTrailingSlashes(dataHome) + "/ferrowisp";
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return WithoutTrailingSlashes(home) + "/.local/share/ferrowisp";
  return "./ferrowisp-data";
}

Storage::Storage(std::string dataFolder)
    : dataFolder_(WithoutTrailingSlashes(std::move(dataFolder))) {}

bool Storage::Exists(const std::string& path) const {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool Storage::IsFolder(const std::string& path) const {
  return fw::IsFolder(path);
}

std::string Storage::DataFolderProblem() const {
  const std::string folder = dataFolder_.empty() ? "/" : dataFolder_;
  const std::string problem = "the data folder '" + folder + "' is not usable: ";
  // The nearest part of the path that exists decides: a folder to write in, or something else
  // in the way.
  std::string existing = folder;
  struct stat info {};
  while (::stat(existing.c_str(), &info) != 0) {
    if (errno != ENOENT && errno != ENOTDIR) {
      return problem + std::generic_category().message(errno);
    }
    existing = FolderOf(existing);
  }
  if (!S_ISDIR(info.st_mode)) {
    const char* what = S_ISREG(info.st_mode) ? "a file" : "not a folder";
    return problem + (existing == folder ? "it is " : "'" + existing + "' is ") + what;
  }
  if (::access(existing.c_str(), W_OK | X_OK) != 0) {
    return problem + "cannot write in '" + existing +
           "': " + std::generic_category().message(errno);
  }
  return {};
}

std::optional<std::string> Storage::ReadAllText(const std::string& path, std::string* error) const {
  FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) {
    Report(error, "cannot open", path, errno);
    return std::nullopt;
  }
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t count = ::read(file.get(), buffer, sizeof buffer);
    if (count == 0) return text;
    if (count < 0) {
      if (errno == EINTR) continue;
      Report(error, "cannot read", path, errno);
      return std::nullopt;
    }
    text.append(buffer, static_cast<size_t>(count));
  }
}

bool Storage::WriteAllText(const std::string& path, std::string_view text, std::string* error) {
  const std::string folder = FolderOf(path);
  if (const int failed = MakeFolders(folder)) {
    Report(error, "cannot create the folder", folder, failed);
    return false;
  }
  std::string temporary = TemporaryPath(path);
  int failed = WriteTemporary(temporary, path, text);
  // A leftover of an earlier process that had the same id; the next name is free.
  for (int retry = 0; failed == EEXIST && retry < 8; ++retry) {
    temporary = TemporaryPath(path);
    failed = WriteTemporary(temporary, path, text);
  }
  if (!failed && ::rename(temporary.c_str(), path.c_str()) != 0) {
    failed = errno;
    ::unlink(temporary.c_str());
  }
  if (failed) {
    Report(error, "cannot write", path, failed);
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool Storage::Delete(const std::string& path, std::string* error) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  Report(error, "cannot delete", path, errno);
  return false;
}

bool Storage::Move(const std::string& from, const std::string& to, std::string* error) {
  const std::string folder = FolderOf(to);
  if (const int failed = MakeFolders(folder)) {
    Report(error, "cannot create the folder", folder, failed);
    return false;
  }
  if (::rename(from.c_str(), to.c_str()) != 0) {
    Report(error, "cannot move '" + from + "' to", to, errno);
    return false;
  }
  SyncFolder(folder);
  return true;
}

bool Storage::Copy(const std::string& from, const std::string& to, std::string* error) {
  const std::optional<std::string> text = ReadAllText(from, error);
  return text && WriteAllText(to, *text, error);
}

int Storage::RemoveStaleTemporaries(const std::string& path) {
  const std::string folder = FolderOf(path);
  const std::string prefix = TemporaryPrefix(path);
  DIR* directory = ::opendir(folder.c_str());
  if (!directory) return 0;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(directory)) {
    const std::string_view name = entry->d_name;
    if (name.substr(0, prefix.size()) != prefix) continue;
    const pid_t writer = WriterOf(name.substr(prefix.size()));
    if (writer > 0 && !StillWriting(writer)) stale.emplace_back(name);
  }
  ::closedir(directory);
  int removed = 0;
  for (const std::string& name : stale) {
    if (::unlink((folder + "/" + name).c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace fw
