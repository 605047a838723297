#pragma once
// One recorded analytics event.

#include <cstdint>
#include <optional>
#include <string>

namespace fw {

/// An event as the analytics service recorded it.
struct AnalyticsEvent {
  /// "main_menu_loaded", "gameplay_started", "level_started", "level_completed" or
  /// "level_failed".
  std::string name;
  /// The level number, for "level_started" only.
  std::optional<int32_t> level;

  friend bool operator==(const AnalyticsEvent&, const AnalyticsEvent&) = default;
};

}  // namespace fw
