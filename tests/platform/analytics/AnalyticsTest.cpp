/*
 * Checks the analytics recorder: events kept in memory in call order, an initialised event raised
 * once to its subscribers, and an optional file that gets one JSON line per event. A subscription
 * is tied to an owner object and to a returned id, and it ends when the owner dies or the id is
 * unsubscribed. The file tests write into a temporary folder and compare the text read back.
 */
#include "platform/analytics/Analytics.h"

#include <gtest/gtest.h>

#include <fstream>

#include <memory>
#include <string>
#include <vector>

#include "platform/log/LogCapture.h"
#include "tests/support/StderrRedirect.h"
#include "tests/support/TempFolder.h"

namespace fw {
namespace {

TEST(Analytics, RecordsEventsInOrder) {
  Analytics analytics;
  analytics.MainMenuLoaded();
  analytics.GameplayStarted();
  analytics.LevelStarted(1);
  analytics.LevelCompleted();
  analytics.LevelStarted(-7);
  analytics.LevelFailed();
  // Only level_started carries a number, and it is kept as given, even a negative one such as -7.
  const std::vector<AnalyticsEvent> expected = {
      {"main_menu_loaded", std::nullopt},
      {"gameplay_started", std::nullopt},
      {"level_started", 1},
      {"level_completed", std::nullopt},
      {"level_started", -7},
      {"level_failed", std::nullopt},
  };
  EXPECT_EQ(analytics.events(), expected);
  analytics.ClearEvents();
  EXPECT_TRUE(analytics.events().empty());
}

TEST(Analytics, InitializeRaisesTheEventOnce) {
  Analytics analytics;
  const Referenceable owner;
  int calls = 0;
  bool initializedDuringCall = false;
  analytics.SubscribeInitialized(owner, [&] {
    ++calls;
    // The flag has to be up before the handlers run; were it set only afterwards, the nested
    // Initialize below would raise the event again and never come to an end.
    initializedDuringCall = analytics.IsInitialized();
    analytics.Initialize();  // re-entrant: must not raise again
  });
  EXPECT_FALSE(analytics.IsInitialized());
  analytics.Initialize();
  analytics.Initialize();
  EXPECT_TRUE(analytics.IsInitialized());
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(initializedDuringCall);
  EXPECT_TRUE(analytics.events().empty()) << "initialising is not a recorded event";
}

TEST(Analytics, OnlyLiveSubscribersHearTheEvent) {
  Analytics analytics;
  const Referenceable owner;
  std::vector<std::string> heard;
  analytics.SubscribeInitialized(owner, [&] { heard.push_back("first"); });
  const Analytics::SubscriptionId leaving =
      analytics.SubscribeInitialized(owner, [&] { heard.push_back("leaving"); });
  analytics.SubscribeInitialized(owner, [&] { analytics.MainMenuLoaded(); });
  analytics.UnsubscribeInitialized(leaving);
  // Ending the same subscription twice, or passing a default or an unknown id, must do nothing and
  // leave the other subscriptions alone.
  analytics.UnsubscribeInitialized(leaving);
  analytics.UnsubscribeInitialized(Analytics::SubscriptionId{});
  analytics.UnsubscribeInitialized(Analytics::SubscriptionId{999});
  analytics.Initialize();
  // The event is not replayed: a handler added after it stays silent, and the second Initialize
  // raises nothing.
  analytics.SubscribeInitialized(owner, [&] { heard.push_back("late"); });
  analytics.Initialize();
  EXPECT_EQ(heard, std::vector<std::string>{"first"});
  // The third handler records an event instead of a word, so this shows that it ran, and that a
  // handler may record while the event is being raised.
  EXPECT_EQ(analytics.events(), (std::vector<AnalyticsEvent>{{"main_menu_loaded", std::nullopt}}));
}

TEST(Analytics, HandlersMayChangeSubscriptionsWhileRaised) {
  Analytics analytics;
  const Referenceable owner;
  std::vector<std::string> heard;
  // Captured by reference because the ids exist only after the handlers are added; both are set by
  // the time Initialize runs the first handler.
  Analytics::SubscriptionId self, other;
  self = analytics.SubscribeInitialized(owner, [&] {
    // Ends itself (its own function object must survive until it returns) and a later one.
    analytics.UnsubscribeInitialized(self);
    analytics.UnsubscribeInitialized(other);
    // A growing list is likely to move its storage during twenty additions, so a raise that kept
    // references into it would break here. The new handlers must not be called in this round
    // either.
    for (int i = 0; i < 20; ++i)
      analytics.SubscribeInitialized(owner, [&] { heard.push_back("new"); });
    heard.push_back("self");
  });
  other = analytics.SubscribeInitialized(owner, [&] { heard.push_back("other"); });
  analytics.SubscribeInitialized(owner, [&] { heard.push_back("last"); });
  EXPECT_TRUE(self);
  EXPECT_FALSE(self == other);
  analytics.Initialize();
  // The second handler was ended before its turn and is skipped, while the one after it still
  // runs.
  EXPECT_EQ(heard, (std::vector<std::string>{"self", "last"}));
}

TEST(Analytics, ASubscriptionEndsWithItsOwner) {
  Analytics analytics;
  std::vector<std::string> heard;
  // Held by pointer so that this owner can be destroyed in mid-test while the other lives on.
  auto leaving = std::make_unique<Referenceable>();
  const Referenceable staying;
  analytics.SubscribeInitialized(*leaving, [&] { heard.push_back("leaving"); });
  analytics.SubscribeInitialized(staying, [&] { heard.push_back("staying"); });
  // No unsubscribe call is made; the owner's end alone has to silence the handler, whose turn
  // would come first.
  leaving.reset();
  analytics.Initialize();
  EXPECT_EQ(heard, std::vector<std::string>{"staying"});
}

TEST(Analytics, EventFileGetsOneJsonLinePerEvent) {
  test::TempFolder folder;
  const std::string path = folder / "events.jsonl";
  Analytics analytics;
  analytics.MainMenuLoaded();  // before the file is set: memory only
  analytics.SetEventFile(path);
  analytics.GameplayStarted();
  analytics.LevelStarted(1);
  analytics.LevelFailed();
  analytics.SetEventFile("");
  analytics.LevelCompleted();
  EXPECT_EQ(test::ReadFile(path),
            "{\"event\":\"gameplay_started\"}\n"
            "{\"event\":\"level_started\",\"level\":1}\n"
            "{\"event\":\"level_failed\"}\n");
  // Memory holds all five events, although the file has only the three recorded between the two
  // SetEventFile calls.
  EXPECT_EQ(analytics.events().size(), 5u);
}

TEST(Analytics, TheEventFileFolderIsCreatedOnTheFirstEvent) {
  test::TempFolder folder;
  // Neither folder of this path exists yet, so the append has to create the whole chain.
  const std::string path = folder / "new/deeper/events.jsonl";
  Analytics analytics;
  analytics.SetEventFile(path);
  analytics.GameplayStarted();
  EXPECT_EQ(test::ReadFile(path), "{\"event\":\"gameplay_started\"}\n");
}

TEST(Analytics, FailedAppendWarnsOnceAndKeepsRecording) {
  test::TempFolder folder;
  // A file where the folder should be stops the append, also for root.
  std::ofstream(folder / "blocker") << "x";
  const std::string path = folder / "blocker/events.jsonl";
  Analytics analytics;
  analytics.SetEventFile(path);
  // Starts after SetEventFile, so the count below covers only what the three events log.
  LogCapture log;
  analytics.GameplayStarted();
  analytics.LevelStarted(1);
  analytics.LevelCompleted();
  const std::vector<std::string> warnings = log.lines(LogLevel::Warning);
  // All three appends fail, but only the first one warns. ASSERT is needed because the next lines
  // read warnings[0].
  ASSERT_EQ(warnings.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test.
  EXPECT_EQ(warnings[0].rfind("ANALYTICS: ", 0), 0u) << warnings[0];
  EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];
  // A file that can not be written must not cost the events kept in memory.
  EXPECT_EQ(analytics.events().size(), 3u);
}

}  // namespace
}  // namespace fw
