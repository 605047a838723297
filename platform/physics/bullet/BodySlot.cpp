/*
 * Sorts node changes into the queue that BodySync works through, and finds bodies by walking a
 * node's watchers and its parents.
 */
#include "platform/physics/bullet/BodySlot.h"

#include "platform/physics/bullet/ChangeQueue.h"
#include "platform/scene/Node.h"

namespace fw::detail {

void BodySlot::NodeChanged(Node&, NodeChange change) {
  switch (change) {
    case NodeChange::kPlacement:
    case NodeChange::kScale:
      // BodySync::Write sets `writing` around its own node update; without this test each
      // simulated move would be queued as one made by code.
      if (this == queue->writing) return;  // its own simulated move
      break;
    case NodeChange::kParent:
      // Still goes on to Moved below, because FollowNodes recounts the bodies above only for
      // queued ones.
      depthStale = true;
      break;
    case NodeChange::kLayer:
      // Bullet takes the collision group and mask when a body is added, so a new layer means
      // adding it again.
      queue->Rebuild(*this);
      return;
  }
  queue->Moved(*this);
}

BodySlot* BodyOn(const Node& node) {
  for (NodeWatcher* w = node.firstWatcher(); w != nullptr; w = w->nextWatcher()) {
    // Other kinds of watcher share this list, and the tag check turns them into null, which Live
    // rejects.
    BodySlot* body = AsBodySlot(w);
    if (Live(body)) return body;
  }
  return nullptr;
}

BodySlot* BodyAbove(const Node& node) {
  // The search starts at the node itself, so a body there wins over those of its ancestors.
  for (const Node* n = &node; n != nullptr; n = n->parent()) {
    if (BodySlot* body = BodyOn(*n)) return body;
  }
  return nullptr;
}

}  // namespace fw::detail
