#pragma once
// A component that writes every lifecycle hook it receives into a shared journal, so tests can
// compare the order of hooks across objects.

#include <functional>
#include <string>
#include <vector>

#include "platform/scene.h"

namespace fw::test {

/// The hooks seen so far, as "<probe name>.<hook>".
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Probe : public Component {
 public:
  FW_COMPONENT(Probe)

  std::string label;  // empty: the object's name
  Handle<SceneObject> other;
  Handle<Node> otherNode;
  Handle<Probe> otherProbe;
  std::vector<Handle<SceneObject>> others;
  float speed = 1.0f;
  /// Runs inside a hook when set, after the hook is journalled: "Update" -> action.
  std::function<void(Probe&, const std::string& hook)> onHook;

  void Fields(FieldVisitor& v) override {
    v("label", label);
    v("other", other);
    v("otherNode", otherNode);
    v("otherProbe", otherProbe);
    v("others", others);
    v("speed", speed);
  }

 protected:
  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

 private:
  void Note(const std::string& hook) {
    Journal().push_back((label.empty() ? object().name() : label) + "." + hook);
    if (onHook) onHook(*this, hook);
  }
};

}  // namespace fw::test
