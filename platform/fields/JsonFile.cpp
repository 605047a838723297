/*
 * Turns JSON text or a whole file into a value, reporting bad syntax through an empty optional and
 * a message instead of an exception. ReadJsonFile loads the bytes, hands them to ParseJson and
 * puts the path before its message. Text that fails to parse is walked a second time with
 * ErrorCatcher, just to obtain the wording of the error.
 */
#include "platform/fields/JsonFile.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fw {
namespace {

using nlohmann::json;

// Records the first syntax error instead of throwing.
class ErrorCatcher : public nlohmann::json_sax<json> {
 public:
  // The value callbacks return true to keep the walk going and drop what they are given.
  bool null() override { return true; }
  bool boolean(bool) override { return true; }
  bool number_integer(number_integer_t) override { return true; }
  bool number_unsigned(number_unsigned_t) override { return true; }
  bool number_float(number_float_t, const string_t&) override { return true; }
  bool string(string_t&) override { return true; }
  bool binary(binary_t&) override { return true; }
  bool start_object(std::size_t) override { return true; }
  bool key(string_t&) override { return true; }
  bool end_object() override { return true; }
  bool start_array(std::size_t) override { return true; }
  bool end_array() override { return true; }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) override {
    message = e.what();
    // Drop the library's "[json.exception.parse_error.101] " prefix.
    const size_t bracket = message.find("] ");
    if (message.rfind("[json.exception", 0) == 0 && bracket != std::string::npos) {
      message = message.substr(bracket + 2);
    }
    return false;
  }
  std::string message;
};

}  // namespace

std::optional<json> ParseJson(std::string_view text, std::string* error) {
  // The parser takes a NUL byte for the end of the text and would ignore whatever follows it.
  if (const size_t nul = text.find('\0'); nul != std::string_view::npos) {
    if (error) *error = "not valid JSON: a NUL byte at offset " + std::to_string(nul);
    return std::nullopt;
  }
  json parsed = json::parse(text, nullptr, /*allow_exceptions=*/false);
  // The text "null" parses to a JSON null, which is not discarded, so callers can tell it from a
  // failure.
  if (!parsed.is_discarded()) return parsed;
  if (error) {
    ErrorCatcher catcher;
    json::sax_parse(text, &catcher);
    *error = "not valid JSON: " +
             (catcher.message.empty() ? std::string("parse error") : catcher.message);
  }
  return std::nullopt;
}

std::optional<json> ReadJsonFile(const std::string& path, std::string* error) {
  std::error_code ignored;
  // Some platforms let a folder be opened as a stream, so it is ruled out first. A missing path
  // gives false here and fails at the open below.
  if (std::filesystem::is_directory(path, ignored)) {
    if (error) *error = path + ": is a folder, not a file";
    return std::nullopt;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = path + ": can not be read (missing or not accessible)";
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  std::string problem;
  auto parsed = ParseJson(text.str(), &problem);
  if (!parsed && error) *error = path + ": " + problem;
  return parsed;
}

}  // namespace fw
