#pragma once
// Being told when a node changes instead of polling it: a module that keeps its own copy of
// where things are (the physics world keeps Bullet's) watches the nodes it copies and catches
// up with only those that changed. A node threads its watchers through the watchers themselves,
// so watching allocates nothing.

#include <cstdint>

namespace fw {

class Node;

/// What changed about a watched node.
enum class NodeChange : uint8_t {
  kPlacement,  ///< World position or rotation, moved by the node itself or an ancestor.
  kScale,      ///< World scale (and with it, maybe, the placement).
  kParent,     ///< The node or an ancestor got a new parent.
  kLayer,      ///< The node's object went to another layer.
};

/// Told of each change of the one node it watches (Node::AddWatcher).
class NodeWatcher {
 public:
  /// `tag` lets the module that made a watcher tell its own among a node's watchers (any
  /// address it owns, one per kind of watcher), without a cast that searches the type.
  explicit NodeWatcher(const void* tag = nullptr) : tag_(tag) {}
  NodeWatcher(const NodeWatcher&) = delete;
  NodeWatcher& operator=(const NodeWatcher&) = delete;

  /// Called right after the change, once per change; must not add or remove watchers of the
  /// node.
  virtual void NodeChanged(Node& node, NodeChange change) = 0;

  /// The node watched, or nullptr.
  Node* watchedNode() const { return node_; }
  /// The next watcher of the same node, or nullptr.
  NodeWatcher* nextWatcher() const { return next_; }
  /// The tag given at construction.
  const void* tag() const { return tag_; }

 protected:
  ~NodeWatcher() = default;

 private:
  friend class Node;
  const void* tag_;
  Node* node_ = nullptr;
  NodeWatcher* next_ = nullptr;
};

}  // namespace fw
