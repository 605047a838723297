#pragma once
// The floor of the physics benchmarks: a Bullet world driven directly, set up as the engine's
// physics layer sets its own up (gravity per body, bounds updated only for what moves, static
// objects at rest), so the difference between the two is what the layer itself costs.

#include <BulletCollision/BroadphaseCollision/btDbvtBroadphase.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btDefaultCollisionConfiguration.h>
#include <BulletDynamics/ConstraintSolver/btSequentialImpulseConstraintSolver.h>
#include <BulletDynamics/Dynamics/btDiscreteDynamicsWorld.h>
#include <BulletDynamics/Dynamics/btRigidBody.h>

#include <memory>
#include <vector>

namespace fw::bench {

/// A bare Bullet world that owns the shapes and objects put into it.
struct BareWorld {
  /// The friction the layer gives every collider.
  static constexpr btScalar kFriction = 0.6f;

  BareWorld()
      : dispatcher(&configuration), world(&dispatcher, &broadphase, &solver, &configuration) {
    world.setGravity(btVector3(0, 0, 0));
    world.setForceUpdateAllAabbs(false);
  }
  ~BareWorld() {
    for (auto& body : bodies) world.removeRigidBody(body.get());
    for (auto& object : statics) world.removeCollisionObject(object.get());
  }
  BareWorld(const BareWorld&) = delete;
  BareWorld& operator=(const BareWorld&) = delete;

  /// A static object with its own shape, at rest.
  btCollisionObject& AddStatic(std::unique_ptr<btCollisionShape> shape, const btTransform& pose,
                               int group, int mask) {
    auto object = std::make_unique<btCollisionObject>();
    object->setCollisionShape(shape.get());
    object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
    object->forceActivationState(ISLAND_SLEEPING);
    object->setFriction(kFriction);
    object->setWorldTransform(pose);
    world.addCollisionObject(object.get(), group, mask);
    shapes.push_back(std::move(shape));
    statics.push_back(std::move(object));
    return *statics.back();
  }

  /// A dynamic body with its own shape, pulled by `gravity`.
  btRigidBody& AddBody(std::unique_ptr<btCollisionShape> shape, const btTransform& pose,
                       btScalar mass, const btVector3& gravity) {
    btVector3 inertia;
    shape->calculateLocalInertia(mass, inertia);
    btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shape.get(), inertia);
    info.m_friction = kFriction;
    auto body = std::make_unique<btRigidBody>(info);
    body->setFlags(body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    body->setSleepingThresholds(0.05f, 0.05f);
    body->setCenterOfMassTransform(pose);
    world.addRigidBody(body.get());
    body->setGravity(gravity);
    shapes.push_back(std::move(shape));
    bodies.push_back(std::move(body));
    return *bodies.back();
  }

  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher;
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world;
  std::vector<std::unique_ptr<btCollisionShape>> shapes;
  std::vector<std::unique_ptr<btCollisionObject>> statics;
  std::vector<std::unique_ptr<btRigidBody>> bodies;
};

}  // namespace fw::bench
