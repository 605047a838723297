#pragma once
// Enabled components kept in scene order: their objects' creation order, then their places on
// the object. The frame phases walk one list per hook and the engine's systems one list per kind
// of component (cameras, canvases, what is drawn), so a frame costs what is listed, not what the
// scene holds.
//
// A component is added when it is enabled and removed when it is disabled. A walk sees the
// components listed when it began, less those removed meanwhile; what is added during a walk
// joins once no walk is under way. A steady list allocates nothing.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace fw {

class Component;

/// Components in scene order, for walks that may change the list as they go.
class ComponentList {
 public:
  ComponentList() = default;
  ComponentList(const ComponentList&) = delete;
  ComponentList& operator=(const ComponentList&) = delete;

  /// Lists `component` in its place; it must not be listed already.
  void Add(Component& component);
  /// Takes `component` off the list; a component not listed is ignored.
  void Remove(Component& component);

  /// Calls `visit(Component&)` for each listed component, in scene order.
  template <class Visit>
  void ForEach(Visit&& visit) {
    Settle();
    ++walks_;
    // By index with the count fixed: additions wait in added_, removals leave a gap.
    const size_t count = entries_.size();
    for (size_t i = 0; i < count; ++i) {
      if (Component* c = entries_[i].component) visit(*c);
    }
    --walks_;
  }

  /// Listed components.
  size_t size() const { return entries_.size() - removed_ + added_.size(); }
  bool empty() const { return size() == 0; }

 private:
  struct Key {
    uint64_t object;  // the object's creation serial
    uint32_t slot;    // the component's place on it
    friend bool operator<(const Key& a, const Key& b) {
      return a.object != b.object ? a.object < b.object : a.slot < b.slot;
    }
    friend bool operator==(const Key& a, const Key& b) = default;
  };
  struct Entry {
    Key key;
    Component* component;  // nullptr once removed, until the list settles
  };

  static Key KeyOf(const Component& component);
  void Insert(const Entry& entry);
  /// Between walks: lists what was added during walks, and closes the gaps once they are many.
  void Settle();

  std::vector<Entry> entries_;  // sorted by key
  std::vector<Entry> added_;    // added during a walk
  size_t removed_ = 0;          // gaps in entries_
  int walks_ = 0;
};

}  // namespace fw
