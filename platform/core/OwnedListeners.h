#pragma once
// Listeners that belong to someone. Each listener is added with its owner (a component, a
// scene object, anything referenceable) and goes quiet once the owner is destroyed, so a stored
// callback can never reach what died; dead ones are dropped as new ones are added.

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "platform/core/HandleTable.h"

namespace fw {

/// A list of callbacks taking `Args`, called in the order they were added.
template <class... Args>
class OwnedListeners {
 public:
  using Listener = std::function<void(Args...)>;

  /// Adds `listener`, which runs only while `owner` lives.
  void Add(const Referenceable& owner, Listener listener) {
    std::erase_if(entries_,
                  [](const Entry& e) { return HandleTable::Resolve(e.owner) == nullptr; });
    entries_.push_back({owner.handleId(), std::move(listener)});
  }
  /// Calls every listener whose owner lives, with `args`. Listeners may add or clear listeners
  /// meanwhile: those added wait for the next raise.
  void Raise(Args... args) const {
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& entry : snapshot) {
      if (HandleTable::Resolve(entry.owner) && entry.listener) entry.listener(args...);
    }
  }
  void Clear() { entries_.clear(); }
  /// Listeners whose owners live.
  size_t size() const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
      return HandleTable::Resolve(e.owner) != nullptr;
    }));
  }
  bool empty() const { return size() == 0; }

 private:
  struct Entry {
    HandleId owner;
    Listener listener;
  };
  std::vector<Entry> entries_;
};

}  // namespace fw
