#include "platform/analytics/Analytics.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <nlohmann/json.hpp>
#include <string_view>
#include <system_error>
#include <utility>

#include "platform/log/Log.h"
#include "platform/storage/FileDescriptor.h"
#include "platform/storage/Folders.h"

namespace fw {

namespace {

std::string JsonLine(const AnalyticsEvent& event) {
  nlohmann::ordered_json json = {{"event", event.name}};
  if (event.level) json["level"] = *event.level;
  return json.dump() + "\n";
}

// Returns 0 or the errno of the failed step.
int AppendLine(const std::string& path, std::string_view line) {
  // The data folder may not exist yet on a first start.
  const size_t slash = path.rfind('/');
  if (slash != std::string::npos && slash > 0) {
    if (const int failed = MakeFolders(path.substr(0, slash))) return failed;
  }
  FileDescriptor file(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666));
  if (!file) return errno;
  while (!line.empty()) {
    const ssize_t written = ::write(file.get(), line.data(), line.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    line.remove_prefix(static_cast<size_t>(written));
  }
  return file.Close();
}

}  // namespace

void Analytics::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  // Handlers may subscribe or unsubscribe while the event is raised: walk a snapshot and skip
  // whatever has been unsubscribed meanwhile.
  const std::vector<Subscription> snapshot = subscriptions_;
  for (const Subscription& subscription : snapshot) {
    const bool live = std::any_of(subscriptions_.begin(), subscriptions_.end(),
                                  [&](const Subscription& s) { return s.id == subscription.id; });
    if (live && HandleTable::Resolve(subscription.owner)) (*subscription.handler)();
  }
}

Analytics::SubscriptionId Analytics::SubscribeInitialized(const Referenceable& owner,
                                                          Handler handler) {
  // Subscriptions whose owners died are dropped here, so they never pile up.
  std::erase_if(subscriptions_,
                [](const Subscription& s) { return HandleTable::Resolve(s.owner) == nullptr; });
  const SubscriptionId id{++lastId_};
  subscriptions_.push_back({id, owner.handleId(), std::make_shared<Handler>(std::move(handler))});
  return id;
}

void Analytics::UnsubscribeInitialized(SubscriptionId id) {
  std::erase_if(subscriptions_, [id](const Subscription& s) { return s.id == id; });
}

void Analytics::MainMenuLoaded() {
  Record({"main_menu_loaded", std::nullopt});
}

void Analytics::GameplayStarted() {
  Record({"gameplay_started", std::nullopt});
}

void Analytics::LevelStarted(int32_t level) {
  Record({"level_started", level});
}

void Analytics::LevelCompleted() {
  Record({"level_completed", std::nullopt});
}

void Analytics::LevelFailed() {
  Record({"level_failed", std::nullopt});
}

void Analytics::SetEventFile(std::string path) {
  eventFile_ = std::move(path);
}

void Analytics::Record(AnalyticsEvent event) {
  if (!eventFile_.empty()) Append(event);
  events_.push_back(std::move(event));
}

void Analytics::Append(const AnalyticsEvent& event) {
  if (const int failed = AppendLine(eventFile_, JsonLine(event))) {
    // Analytics must never stop the game: say so once and keep the events in memory.
    LogWarning("ANALYTICS: cannot append to '" + eventFile_ + "': " +
               std::generic_category().message(failed) + "; events are kept in memory only");
    eventFile_.clear();
  }
}

}  // namespace fw
