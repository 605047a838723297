/*
 * Plays a phone from the numbers in its setup. Make records each object handed out under a new id,
 * and Release erases that record, so the map holds exactly what is still referenced. Calls on a
 * target pass through Enter, which logs them, applies the scripted failure and checks the target's
 * kind before an answer is given.
 */
#include "platform/device/ScriptedDeviceBridge.h"

#include "platform/core/Assert.h"

namespace fw {

namespace {
// The names stand in the order of Kind, whose value is the index; a new kind needs its name at the
// same position.
const char* NameOf(int kind) {
  static const char* const kNames[] = {"activity", "player",    "view", "dialog",
                                       "window",   "decorView", "rect"};
  return kNames[kind];
}
}  // namespace

ScriptedDeviceBridge::ScriptedDeviceBridge(Setup setup) : setup_(setup) {}

ScriptedDeviceBridge::~ScriptedDeviceBridge() {
  // A BridgeObject that outlived this bridge would later call Release through a dangling pointer,
  // so the bridge must be destroyed last.
  FW_ASSERT(objects_.empty(), "ScriptedDeviceBridge destroyed with objects still referenced");
}

BridgeObject ScriptedDeviceBridge::CurrentActivity() {
  calls_.emplace_back("CurrentActivity");
  return Make(Kind::kActivity);
}

BridgeObject ScriptedDeviceBridge::PlayerOf(const BridgeObject& activity) {
  Enter(activity, Kind::kActivity, "PlayerOf");
  return Make(Kind::kPlayer);
}

BridgeObject ScriptedDeviceBridge::PlayerViewOf(const BridgeObject& player) {
  Enter(player, Kind::kPlayer, "PlayerViewOf");
  // A missing part is a null reference and not an error; no object is made, so neither count
  // changes.
  return setup_.hasView ? Make(Kind::kView) : BridgeObject();
}

BridgeObject ScriptedDeviceBridge::SoftInputDialogOf(const BridgeObject& player) {
  Enter(player, Kind::kPlayer, "SoftInputDialogOf");
  return setup_.hasDialog ? Make(Kind::kDialog) : BridgeObject();
}

BridgeObject ScriptedDeviceBridge::New(std::string_view className) {
  calls_.emplace_back("New " + std::string(className));
  // New has no target and so bypasses Enter; it logs and applies the scripted failure itself, in
  // the same order.
  if (failing_ == "New") throw DeviceBridgeError("New failed as scripted");
  if (className != kRectClass) throw DeviceBridgeError("no class " + std::string(className));
  return Make(Kind::kRect);
}

BridgeObject ScriptedDeviceBridge::CallObject(const BridgeObject& target, std::string_view method) {
  // The method name decides which kind the target must be. An unknown name throws before Enter and
  // therefore leaves no entry in the call log.
  if (method == "getWindow") {
    Enter(target, Kind::kDialog, method);
    return Make(Kind::kWindow);
  }
  if (method == "getDecorView") {
    Enter(target, Kind::kWindow, method);
    return setup_.hasDecorView ? Make(Kind::kDecorView) : BridgeObject();
  }
  throw DeviceBridgeError("no object method " + std::string(method));
}

int32_t ScriptedDeviceBridge::CallInt(const BridgeObject& target, std::string_view method) {
  if (method == "getHeight") {
    Enter(target, Kind::kDecorView, method);
    return setup_.decorViewHeight;
  }
  if (method == "height") return Enter(target, Kind::kRect, method).height;
  throw DeviceBridgeError("no int method " + std::string(method));
}

void ScriptedDeviceBridge::CallVoid(const BridgeObject& target, std::string_view method,
                                    const BridgeObject& argument) {
  if (method != "getWindowVisibleDisplayFrame") {
    throw DeviceBridgeError("no method " + std::string(method));
  }
  Enter(target, Kind::kView, method);
  // The argument does not go through Enter, so it is checked here. A null argument has id 0, which
  // is never a key because ids start at 1, and so it fails like a released one.
  auto rect = objects_.find(argument.id());
  if (rect == objects_.end() || rect->second.kind != Kind::kRect) {
    throw DeviceBridgeError(std::string(method) + " needs a rectangle");
  }
  // The result travels through the rectangle: a later CallInt of "height" on it reads this value,
  // 1320 with the default setup and 0 if the frame was never asked for.
  rect->second.height = setup_.visibleFrameHeight;
}

BridgeObject ScriptedDeviceBridge::Make(Kind kind) {
  const uint64_t id = nextId_++;
  objects_[id] = Object{kind};
  ++made_;
  return Wrap(id);
}

ScriptedDeviceBridge::Object& ScriptedDeviceBridge::Enter(const BridgeObject& target, Kind kind,
                                                          std::string_view method) {
  // Logging comes before the checks, so a call that fails is still listed, for example as
  // "activity.PlayerOf". The prefix names the expected kind, even when the target turns out to be
  // another.
  const std::string expected = NameOf(static_cast<int>(kind));
  calls_.push_back(expected + "." + std::string(method));
  if (failing_ == method) throw DeviceBridgeError(std::string(method) + " failed as scripted");
  auto found = objects_.find(target.id());
  if (!target || found == objects_.end()) {
    throw DeviceBridgeError(std::string(method) + " called on a null or released object");
  }
  if (found->second.kind != kind) {
    throw DeviceBridgeError(std::string(method) + " called on a " +
                            NameOf(static_cast<int>(found->second.kind)) + ", not a " + expected);
  }
  return found->second;
}

}  // namespace fw
