#pragma once
// Reading JSON files without exceptions, with the position of a syntax error.

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace fw {

/// Parses `text`; on a syntax error returns nullopt and "line L, column C: <what>".
std::optional<nlohmann::json> ParseJson(std::string_view text, std::string* error);

/// Reads and parses a whole file; the error names the file.
std::optional<nlohmann::json> ReadJsonFile(const std::string& path, std::string* error);

}  // namespace fw
