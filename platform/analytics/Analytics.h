#pragma once
// A local, in-process analytics service: it records the game's events in memory, and as JSON
// lines in a file when asked to, and sends nothing over a network. It starts uninitialised;
// Initialize() raises the initialised event once for whoever subscribed before.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsEvent.h"
#include "platform/core/HandleTable.h"

namespace fw {

/// Records analytics events; the engine owns one.
class Analytics {
 public:
  /// Called when the service becomes initialised.
  using Handler = std::function<void()>;

  /// Names one subscription; the default value names none.
  struct SubscriptionId {
    uint32_t value = 0;
    /// Whether this names a subscription (it may have ended since).
    explicit operator bool() const { return value != 0; }
    friend bool operator==(SubscriptionId, SubscriptionId) = default;
  };

  /// Whether Initialize() has run.
  bool IsInitialized() const { return initialized_; }
  /// Marks the service initialised and raises the initialised event; later calls do nothing.
  void Initialize();

  /// Calls `handler` when the service becomes initialised, unless `owner` (the component that
  /// subscribes, say) has been destroyed by then: a subscription ends quietly with its owner. A
  /// handler subscribed after that is never called, so check IsInitialized() first.
  SubscriptionId SubscribeInitialized(const Referenceable& owner, Handler handler);
  /// Ends a subscription. Unknown or already ended ids are ignored; a handler may end its own
  /// or another subscription while the event is being raised, and an ended one is not called.
  void UnsubscribeInitialized(SubscriptionId id);

  /// Records "main_menu_loaded".
  void MainMenuLoaded();
  /// Records "gameplay_started".
  void GameplayStarted();
  /// Records "level_started" with the level number.
  void LevelStarted(int32_t level);
  /// Records "level_completed".
  void LevelCompleted();
  /// Records "level_failed".
  void LevelFailed();

  /// Every event recorded since the start or the last ClearEvents(), oldest first.
  const std::vector<AnalyticsEvent>& events() const { return events_; }
  /// Forgets the recorded events (the event file keeps them).
  void ClearEvents() { events_.clear(); }

  /// Also appends every later event to the file at `path` as one JSON object per line
  /// ({"event":"level_started","level":1}); an empty path stops that. When an append fails the
  /// service logs one warning, stops writing to the file and goes on recording in memory.
  void SetEventFile(std::string path);

 private:
  struct Subscription {
    SubscriptionId id;
    HandleId owner;
    std::shared_ptr<Handler> handler;  // shared so a raise can outlive an unsubscribe
  };

  bool initialized_ = false;
  uint32_t lastId_ = 0;
  std::vector<Subscription> subscriptions_;
  std::vector<AnalyticsEvent> events_;
  std::string eventFile_;

  void Record(AnalyticsEvent event);
  void Append(const AnalyticsEvent& event);
};

}  // namespace fw
