/*
 * Runs one keyboard measurement through the device bridge, first on the desktop bridge and then on
 * a scripted phone that can be set up, told to fail and asked how many references are still live.
 * KeyboardHeight is the shared path: it goes from activity to player to view and dialog, then asks
 * a rectangle for the visible height. Most checks pair its result, or the error it throws, with a
 * live count of zero. The installed bridge and the editor flag are global, so the tests that
 * change them put them back.
 */
#include <gtest/gtest.h>

#include "platform/device.h"

namespace fw::test {
namespace {

/// The keyboard measurement as device code performs it, step by step through a bridge.
int32_t KeyboardHeight(DeviceBridge& bridge, int32_t screenHeight, bool includeInput) {
  BridgeObject activity = bridge.CurrentActivity();
  BridgeObject player = bridge.PlayerOf(activity);
  BridgeObject view = bridge.PlayerViewOf(player);
  BridgeObject dialog = bridge.SoftInputDialogOf(player);
  // Leaves before the rectangle is made. The desktop bridge relies on this: its New throws, yet
  // the measurement there must come out as 0.
  if (!view || !dialog) return 0;
  int32_t inputHeight = 0;
  if (includeInput) {
    BridgeObject window = bridge.CallObject(dialog, "getWindow");
    BridgeObject decorView = bridge.CallObject(window, "getDecorView");
    if (decorView) inputHeight = bridge.CallInt(decorView, "getHeight");
  }
  BridgeObject rect = bridge.New(DeviceBridge::kRectClass);
  bridge.CallVoid(view, "getWindowVisibleDisplayFrame", rect);
  // With the default phone the result is 1920 - 1320 = 600; the input field adds its 100 to give
  // 700.
  return inputHeight + (screenHeight - bridge.CallInt(rect, "height"));
}

TEST(DesktopDeviceBridge, ReportsNoViewOrDialogSoNoKeyboard) {
  DesktopDeviceBridge desktop;
  EXPECT_EQ(KeyboardHeight(desktop, 1920, false), 0);
  EXPECT_EQ(KeyboardHeight(desktop, 1920, true), 0);
  EXPECT_THROW(desktop.New(DeviceBridge::kRectClass), DeviceBridgeError);
}

TEST(DeviceBridge, CurrentIsTheDesktopBridgeUnlessOneIsInstalled) {
  EXPECT_NE(dynamic_cast<DesktopDeviceBridge*>(&DeviceBridge::Current()), nullptr);
  ScriptedDeviceBridge phone({});
  DeviceBridge::SetCurrent(&phone);
  EXPECT_EQ(&DeviceBridge::Current(), &phone);
  // The bridge is installed by pointer and phone lives on this stack frame, so it has to be
  // uninstalled before the test returns.
  DeviceBridge::SetCurrent(nullptr);
  EXPECT_NE(dynamic_cast<DesktopDeviceBridge*>(&DeviceBridge::Current()), nullptr);
}

TEST(ScriptedDeviceBridge, MeasuresTheUncoveredScreenAndReleasesEverything) {
  struct Case {
    ScriptedDeviceBridge::Setup setup;
    bool includeInput;
    int32_t expected;
  };
  const Case cases[] = {
      {{}, false, 600},
      {{}, true, 700},
      {{.hasDecorView = false}, true, 600},
      {{.hasView = false}, true, 0},
      {{.hasDialog = false}, false, 0},
      {{.visibleFrameHeight = 1920}, false, 0},
  };
  for (const Case& c : cases) {
    ScriptedDeviceBridge phone(c.setup);
    EXPECT_EQ(KeyboardHeight(phone, 1920, c.includeInput), c.expected);
    // Without this check the zero below would also hold for a phone that never made an object.
    EXPECT_GT(phone.madeObjects(), 0u);
    EXPECT_EQ(phone.liveObjects(), 0u) << "every reference released";
  }
}

TEST(ScriptedDeviceBridge, AFailingCallPassesOnAndStillReleasesEverything) {
  // The calls fail at different depths: getDecorView while five references are held, New while
  // four are, because window and decorView have left their block by then.
  for (const char* method : {"getWindowVisibleDisplayFrame", "getDecorView", "New", "height"}) {
    ScriptedDeviceBridge phone({});
    phone.FailOn(method);
    EXPECT_THROW(KeyboardHeight(phone, 1920, true), DeviceBridgeError) << method;
    EXPECT_EQ(phone.liveObjects(), 0u) << method;
  }
}

TEST(ScriptedDeviceBridge, RefusesCallsOnNullOrWrongObjects) {
  ScriptedDeviceBridge phone({});
  BridgeObject none;
  EXPECT_THROW(phone.PlayerOf(none), DeviceBridgeError);
  BridgeObject activity = phone.CurrentActivity();
  EXPECT_THROW(phone.CallInt(activity, "height"), DeviceBridgeError);
  EXPECT_THROW(phone.CallObject(activity, "getSystemService"), DeviceBridgeError);
  EXPECT_THROW(phone.New("java.lang.Object"), DeviceBridgeError);
  // The move hands the reference over without making a second one, so the count stays 1. It also
  // shows that the refused calls above left nothing behind.
  BridgeObject moved = std::move(activity);
  EXPECT_FALSE(activity);
  EXPECT_EQ(phone.liveObjects(), 1u);
  moved.Reset();
  EXPECT_EQ(phone.liveObjects(), 0u);
}

TEST(DeviceInfo, IsNotAnEditorUnlessATestSaysSo) {
  EXPECT_FALSE(DeviceInfo::IsEditor());
  DeviceInfo::SetIsEditor(true);
  EXPECT_TRUE(DeviceInfo::IsEditor());
  DeviceInfo::SetIsEditor(false);
}

}  // namespace
}  // namespace fw::test
