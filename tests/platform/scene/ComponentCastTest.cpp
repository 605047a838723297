#include <gtest/gtest.h>

#include "platform/scene.h"

namespace fw::test {
namespace {

class Vehicle : public Component {
 public:
  FW_COMPONENT(Vehicle)
};

class Tank final : public Vehicle {
 public:
  FW_COMPONENT(Tank)
};

class Radio final : public Component {
 public:
  FW_COMPONENT(Radio)
};

// GetComponent remembers per class whether it is the one asked for; the answers must stay
// those of a cast, whichever class is met first and however often.
TEST(ComponentCast, AnswersAsACastWhateverWasAskedBefore) {
  Scene scene("test");
  SceneObject& tank = scene.CreateObject("tank");
  Radio& tankRadio = tank.AddComponent<Radio>();
  Tank& tankBody = tank.AddComponent<Tank>();
  SceneObject& truck = scene.CreateObject("truck");
  Vehicle& truckBody = truck.AddComponent<Vehicle>();
  SceneObject& mast = scene.CreateObject("mast");
  mast.AddComponent<Radio>();

  for (int round = 0; round < 2; ++round) {
    EXPECT_EQ(tank.GetComponent<Vehicle>(), &tankBody);
    EXPECT_EQ(tank.GetComponent<Tank>(), &tankBody);
    EXPECT_EQ(tank.GetComponent<Radio>(), &tankRadio);
    EXPECT_EQ(tank.GetComponent<Component>(), &tankRadio);
    EXPECT_EQ(truck.GetComponent<Vehicle>(), &truckBody);
    EXPECT_EQ(truck.GetComponent<Tank>(), nullptr);  // a base is not the class below it
    EXPECT_EQ(mast.GetComponent<Vehicle>(), nullptr);
    EXPECT_EQ(tank.GetComponents<Vehicle>().size(), 1u);
  }
}

}  // namespace
}  // namespace fw::test
