#pragma once
// The joints of the world: their records and Bullet constraints. A constraint is built once
// both of its bodies are in the world, and dropped before either of them leaves it.

#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>

#include <memory>
#include <vector>

#include "platform/physics/bullet/ChangeQueue.h"
#include "platform/physics/bullet/JointSlot.h"

namespace fw::detail {

/// Every joint record of one world and its constraint.
class JointSync {
 public:
  JointSync(btDiscreteDynamicsWorld& world, ChangeQueue& queue);
  ~JointSync();
  JointSync(const JointSync&) = delete;
  JointSync& operator=(const JointSync&) = delete;

  /// A record for a joint joining the world; its constraint is built at the next flush.
  JointSlot* Add(Joint& joint);
  /// The joint left: its constraint goes at the next flush.
  void Remove(JointSlot& slot);
  /// Compares every joint's fields and bodies with what its constraint was built from (the
  /// fields count from the next step); a joint still waiting for its bodies tries again.
  void PollFields();
  /// Drops the constraints of the queued joints (the first pass of the world's flush).
  void DropQueued();
  /// Builds the constraints of the queued joints (the last pass).
  void BuildQueued();
  /// Takes the joint's constraint out of Bullet and off its bodies.
  void Drop(JointSlot& slot);
  /// Frees the records of joints that left.
  void FreeLeft();
  /// Takes every constraint out of Bullet (the world is going away).
  void Clear();

  size_t count() const { return live_; }

 private:
  void Poll(JointSlot& slot);
  void Build(JointSlot& slot);
  void Free(JointSlot& slot);

  btDiscreteDynamicsWorld& world_;
  ChangeQueue& queue_;
  std::vector<std::unique_ptr<JointSlot>> slots_;
  std::vector<JointSlot*> left_;
  size_t live_ = 0;
  uint64_t nextOrder_ = 1;
};

}  // namespace fw::detail
