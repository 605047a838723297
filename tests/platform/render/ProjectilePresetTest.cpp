/*
 * Writes a projectile preset and the templates it names into a temporary asset folder, loads them
 * through the engine's asset library, and checks the resulting fields. A second preset that gives
 * only its body template shows what the omitted fields hold.
 */
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/render/ProjectilePreset.h"
#include "tests/platform/assets/AssetFolder.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

TEST(ProjectilePreset, LoadsFromADataFileWithItsTemplates) {
  AssetFolder folder;
  // Each template file holds one object and is named as the preset refers to it.
  for (const char* name : {"Missile", "Flare", "Shell"}) {
    folder.Write(std::string("templates/") + name + ".json",
                 std::string(R"({"objects": [{"id": 1, "name": ")") + name + "\"}]}");
  }
  folder.Write("data/MissilePreset.json", R"({"type": "ProjectilePreset", "fields": {
      "projectileName": "Missile", "bodyTemplate": {"template": "Missile"},
      "muzzleFlare": {"template": "Flare"}, "shellTemplate": {"template": "Shell"},
      "minImpulse": 40, "maxImpulse": 55.5, "hasShells": true,
      "rapidFire": false, "rapidFireCooldown": 1.5, "rapidFireRate": 8,
      "shotgun": true, "shotgunPellets": 6, "shotgunSpread": 12}})");
  folder.Write("data/Plain.json", R"({"type": "ProjectilePreset", "fields": {
      "bodyTemplate": {"template": "Missile"}}})");
  TestEngine engine(folder.path());
  AssetLibrary& assets = engine->assets();
  std::string error;
  auto asset = assets.LoadDataAsset("MissilePreset", &error);
  ASSERT_TRUE(asset) << error;
  // The library returns a general data asset, so the cast confirms that the type named in the file
  // decided which class was created.
  auto* preset = dynamic_cast<ProjectilePreset*>(asset.get());
  ASSERT_NE(preset, nullptr);
  EXPECT_EQ(preset->projectileName, "Missile");
  // Loading the template again by name must give an equal result, which shows that the reference
  // resolves through the same library.
  EXPECT_EQ(preset->bodyTemplate.Get(), assets.LoadTemplate("Missile", nullptr));
  EXPECT_EQ(preset->muzzleFlare.Get(), assets.LoadTemplate("Flare", nullptr));
  EXPECT_EQ(preset->shellTemplate.Get(), assets.LoadTemplate("Shell", nullptr));
  EXPECT_FLOAT_EQ(preset->minImpulse, 40);
  EXPECT_FLOAT_EQ(preset->maxImpulse, 55.5f);
  EXPECT_TRUE(preset->hasShells);
  EXPECT_FLOAT_EQ(preset->rapidFireCooldown, 1.5f);
  EXPECT_EQ(preset->shotgunPellets, 6);

  auto plain = assets.LoadDataAsset("Plain", &error);
  ASSERT_TRUE(plain) << error;
  auto* defaults = dynamic_cast<ProjectilePreset*>(plain.get());
  EXPECT_FALSE(defaults->hasShells);
  // A template reference that was left out tests as false, so callers can check it before use.
  EXPECT_FALSE(defaults->shellTemplate);
}

}  // namespace
}  // namespace fw::test
