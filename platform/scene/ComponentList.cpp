#include "platform/scene/ComponentList.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/scene/SceneObject.h"

namespace fw {

void ComponentList::Add(Component& component) {
  const Entry entry{KeyOf(component), &component};
  if (walks_ > 0) {
    added_.push_back(entry);
  } else {
    Insert(entry);
  }
}

void ComponentList::Remove(Component& component) {
  const Key key = KeyOf(component);
  auto it = std::lower_bound(entries_.begin(), entries_.end(), key,
                             [](const Entry& e, const Key& k) { return e.key < k; });
  if (it != entries_.end() && it->key == key && it->component) {
    it->component = nullptr;
    ++removed_;
    return;
  }
  auto pending = std::find_if(added_.begin(), added_.end(),
                              [&component](const Entry& e) { return e.component == &component; });
  if (pending != added_.end()) added_.erase(pending);
}

ComponentList::Key ComponentList::KeyOf(const Component& component) {
  return {component.object().serial_, component.slot_};
}

void ComponentList::Insert(const Entry& entry) {
  // Most additions are the newest object's: they go at the end.
  if (entries_.empty() || entries_.back().key < entry.key) {
    entries_.push_back(entry);
    return;
  }
  auto it = std::lower_bound(entries_.begin(), entries_.end(), entry.key,
                             [](const Entry& e, const Key& k) { return e.key < k; });
  if (it != entries_.end() && it->key == entry.key) {
    FW_ASSERT(it->component == nullptr, "a component is listed once");
    it->component = entry.component;  // back in the gap it left
    --removed_;
    return;
  }
  entries_.insert(it, entry);
}

void ComponentList::Settle() {
  if (walks_ > 0) return;
  // Closing gaps moves the whole list: only once they are an eighth of it, so one removal
  // costs a constant share on average and a walk skips few gaps.
  if (removed_ > 0 && removed_ * 8 >= entries_.size()) {
    std::erase_if(entries_, [](const Entry& e) { return e.component == nullptr; });
    removed_ = 0;
  }
  if (!added_.empty()) {
    for (const Entry& entry : added_) Insert(entry);
    added_.clear();
  }
}

}  // namespace fw
