#pragma once
// The first problem found in a data file, phrased as "<file>: <JSON path>: expected <what>".

#include <string>

namespace fw {

/// Collects the first error of one file.
class JsonErrors {
 public:
  explicit JsonErrors(std::string file) : file_(std::move(file)) {}

  /// Records a problem at `path` unless an earlier one was recorded.
  void Add(const std::string& path, const std::string& expected) {
    if (message_.empty()) message_ = file_ + ": " + path + ": expected " + expected;
  }
  /// Records a problem phrased in full.
  void AddRaw(const std::string& path, const std::string& problem) {
    if (message_.empty()) message_ = file_ + ": " + path + ": " + problem;
  }
  bool empty() const { return message_.empty(); }
  const std::string& message() const { return message_; }
  const std::string& file() const { return file_; }

 private:
  std::string file_;
  std::string message_;
};

}  // namespace fw
