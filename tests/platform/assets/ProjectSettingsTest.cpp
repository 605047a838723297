/*
 * Checks how project settings are read from JSON: what the file gives is laid over the defaults,
 * and a bad value is refused with a message naming the file and the JSON path. The first test
 * reads one good example back through the lookup methods; the second runs a table of broken ones.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/assets/ProjectSettings.h"

namespace fw {
namespace {

using ::testing::HasSubstr;

TEST(ProjectSettings, ReadsLayersTagsMatrixAndTime) {
  const auto json = nlohmann::json::parse(R"({
    "layers": {"8": "Projectile", "9": "Soldier"},
    "tags": ["Boss"],
    "ignoreCollisions": [["Soldier", "Soldier"], ["Projectile", "Ignore Raycast"]],
    "time": {"fixedTimestep": 0.01, "maximumTimestep": 0.25, "targetFrameRate": 30},
    "queriesHitTriggers": false
  })");
  std::string error;
  // The JSON is parsed already; the name passed here turns up at the front of error messages.
  auto s = ProjectSettings::FromJson(json, "project.json", &error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->NameToLayer("Soldier"), 9);
  EXPECT_EQ(s->NameToLayer("Ground"), 6) << "defaults stay";
  EXPECT_EQ(s->NameToLayer(""), -1) << "unnamed layers can not be looked up";
  EXPECT_TRUE(s->HasTag("Boss"));
  // Not in the file's tag list, so the file adds to the default tags instead of replacing them.
  EXPECT_TRUE(s->HasTag("EnemyTerrain"));
  EXPECT_FALSE(s->LayersCollide(9, 9));
  // The file lists this pair once, as Projectile (8) with Ignore Raycast (2), and it has to hold
  // whichever layer is named first.
  EXPECT_FALSE(s->LayersCollide(2, 8));
  EXPECT_FALSE(s->LayersCollide(8, 2)) << "the matrix is symmetric";
  // A pair the file does not list still collides.
  EXPECT_TRUE(s->LayersCollide(8, 9));
  EXPECT_FLOAT_EQ(s->time.fixedDeltaTime, 0.01f);
  EXPECT_EQ(s->time.targetFrameRate, 30);
  EXPECT_FALSE(s->queriesHitTriggers);
}

TEST(ProjectSettings, RejectsBadValuesNamingThePath) {
  struct Case {
    const char* json;
    const char* message;
  };
  // Unknown keys are refused as well as bad values. 1e39 is above the float limit of about 3.4e38
  // and would become infinity. 4294967356 is 2^32 + 60, which would pass as a frame rate of 60 if
  // it were cut to 32 bits.
  const Case cases[] = {
      {R"({"layers": {"32": "Far"}})", "project.json: $.layers.32: expected a layer number 0..31"},
      {R"({"layers": {"3": 7}})", "$.layers.3: expected a layer name"},
      {R"({"tags": ["ok", 1]})", "$.tags[1]: expected a tag name"},
      {R"({"ignoreCollisions": [["Default", "Lava"]]})",
       "$.ignoreCollisions[0]: expected names of defined layers"},
      {R"({"time": {"fixedTimestep": 0}})", "$.time.fixedTimestep: expected a positive number"},
      {R"({"time": {"speed": 1}})", "$.time.speed: expected one of"},
      {R"({"gravity": [0, -9.81]})", "$.gravity: expected an array of three numbers"},
      {R"({"colour": "red"})", "$.colour: expected one of layers"},
      {R"({"gravity": [0, -1e39, 0]})", "$.gravity[1]: expected a number within the float range"},
      {R"({"time": {"maximumTimestep": 1e39}})",
       "$.time.maximumTimestep: expected a positive number of seconds within the float range"},
      {R"({"time": {"targetFrameRate": 4294967356}})",
       "$.time.targetFrameRate: expected a whole number in the 32-bit range"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(ProjectSettings::FromJson(nlohmann::json::parse(c.json), "project.json", &error));
    // Only the first row spells out the file name; the others match from the JSON path onwards.
    EXPECT_THAT(error, HasSubstr(c.message)) << c.json;
  }
}

}  // namespace
}  // namespace fw
