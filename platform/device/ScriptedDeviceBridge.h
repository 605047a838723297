#pragma once
// A device bridge that plays a phone from a few numbers, for tests of the device services: the
// player's view and soft-input dialog (each may be missing), the dialog's window and decor view
// with its height, and the height of the visible display frame that
// getWindowVisibleDisplayFrame writes into a rectangle. It counts the objects it hands out that
// are not yet released, and can be told to fail a method, so tests see every reference
// released on every path.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/device/DeviceBridge.h"

namespace fw {

/// A scripted platform runtime.
class ScriptedDeviceBridge final : public DeviceBridge {
 public:
  /// What the scripted phone reports.
  struct Setup {
    bool hasView = true;
    bool hasDialog = true;
    bool hasDecorView = true;
    int32_t decorViewHeight = 100;      ///< Pixels: the text input line above the keyboard.
    int32_t visibleFrameHeight = 1320;  ///< Pixels of the screen the keyboard leaves visible.
  };

  explicit ScriptedDeviceBridge(Setup setup);
  /// Asserts that every object handed out was released.
  ~ScriptedDeviceBridge() override;

  /// Makes every later call of `method` (a platform method name, or "New") throw.
  void FailOn(std::string method) { failing_ = std::move(method); }
  /// Objects handed out and not yet released.
  size_t liveObjects() const { return objects_.size(); }
  /// Objects handed out so far.
  size_t madeObjects() const { return made_; }
  /// Every call so far, as "Method" or "target.method", in order.
  const std::vector<std::string>& calls() const { return calls_; }

  BridgeObject CurrentActivity() override;
  BridgeObject PlayerOf(const BridgeObject& activity) override;
  BridgeObject PlayerViewOf(const BridgeObject& player) override;
  BridgeObject SoftInputDialogOf(const BridgeObject& player) override;
  BridgeObject New(std::string_view className) override;
  BridgeObject CallObject(const BridgeObject& target, std::string_view method) override;
  int32_t CallInt(const BridgeObject& target, std::string_view method) override;
  void CallVoid(const BridgeObject& target, std::string_view method,
                const BridgeObject& argument) override;

 protected:
  void Release(uint64_t id) noexcept override { objects_.erase(id); }

 private:
  enum class Kind { kActivity, kPlayer, kView, kDialog, kWindow, kDecorView, kRect };
  struct Object {
    Kind kind;
    int32_t height = 0;  // rectangles only
  };

  BridgeObject Make(Kind kind);
  /// Logs the call, applies FailOn and finds the target, which must be of `kind`.
  Object& Enter(const BridgeObject& target, Kind kind, std::string_view method);

  Setup setup_;
  std::map<uint64_t, Object> objects_;
  uint64_t nextId_ = 1;
  size_t made_ = 0;
  std::string failing_;
  std::vector<std::string> calls_;
};

}  // namespace fw
