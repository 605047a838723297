#pragma once
// An owned POSIX file descriptor, closed when it goes out of scope.

#include <unistd.h>

#include <cerrno>

namespace fw {

/// Owns one open file descriptor (or none, as -1).
class FileDescriptor {
 public:
  /// Takes ownership of `fd`; -1 holds nothing.
  explicit FileDescriptor(int fd = -1) : fd_(fd) {}
  ~FileDescriptor() { Close(); }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  /// The descriptor, or -1.
  int get() const { return fd_; }
  /// Whether a descriptor is held.
  explicit operator bool() const { return fd_ >= 0; }

  /// Closes now; returns 0, or the errno of a failed close (a write may only fail there).
  int Close() {
    if (fd_ < 0) return 0;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

}  // namespace fw
