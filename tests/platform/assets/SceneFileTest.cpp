/*
 * Checks how scene, template and data files turn into objects: hierarchy, component fields,
 * references, template instances with overrides, and the messages for files that are refused. The
 * fixture writes small JSON files into a temporary assets folder and registers the types they
 * name; Build then writes one scene file and has it built without running it. The local types
 * exist to cover a range of field kinds, from enums and colours to lists of structs and references
 * to data assets. The refusal tests compare the message with the file, the path of the bad value
 * and what was expected there.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "tests/platform/assets/AssetFolder.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

enum class Mode { kIdle, kChase };
// The numbers have to match the enumerators: kChase is 1, so the text CHASE must stand for 1.
constexpr EnumEntry kModes[] = {{"IDLE", 0}, {"CHASE", 1}};
// The argument's value is not used; its type selects this overload, which supplies the names a
// file may use for the enum.
std::span<const EnumEntry> EnumEntries(Mode) {
  return kModes;
}

struct Row {
  int32_t level = 0;
  float cost = 0;
  // Row has no base class: a Fields method is enough for it to be an element of a list. The
  // strings are the JSON keys of an element.
  void Fields(FieldVisitor& v) {
    v("level", level);
    v("cost", cost);
  }
};

class Table : public DataAsset {
 public:
  FW_DATA_ASSET(Table)
  std::vector<Row> rows;
  Handle<SceneObject> prefab;
  void Fields(FieldVisitor& v) override {
    v("rows", rows);
    v("prefab", prefab);
  }
};

class Settings : public Component {
 public:
  FW_COMPONENT(Settings)
  Mode mode = Mode::kIdle;
  Color tint;
  Color32 tint32;
  LayerMask mask;
  Quaternion turn;
  Vector3 offset;
  // Files set this by the asset's bare name, so "Upgrades" leads to data/Upgrades.json.
  AssetRef<Table> table;
  void Fields(FieldVisitor& v) override {
    v("mode", mode);
    v("tint", tint);
    v("tint32", tint32);
    v("mask", mask);
    v("turn", turn);
    v("offset", offset);
    v("table", table);
  }
};

class SceneFileTest : public ::testing::Test {
 protected:
  SceneFileTest() : engine(folder.path()) {
    // Entries left by an earlier test would spoil the later check that the journal stays empty.
    Journal().clear();
    // A type name that is not registered is refused, so these calls have to come before the first
    // Build.
    engine->types().RegisterComponent<Probe>();
    engine->types().RegisterComponent<Settings>();
    engine->types().RegisterDataAsset<Table>();
    // Soldier and Gun refer to each other by the ids of this file, so loading has to cope with
    // references that point both forwards and backwards.
    folder.Write("templates/Soldier.json", R"({"objects": [
      {"id": 1, "name": "Soldier", "tag": "Enemy",
       "components": [{"type": "Probe", "fields": {"label": "soldier", "other": 2}}]},
      {"id": 2, "name": "Gun", "parent": 1, "position": [0, 1, 0],
       "components": [{"type": "Probe", "fields": {"label": "gun", "other": 1}}]}
    ]})");
    // The type key picks the registered data asset class, and prefab names a template, so loading
    // this asset brings in the Soldier template too.
    folder.Write("data/Upgrades.json", R"({"type": "Table", "fields": {
      "rows": [{"level": 0, "cost": 10}, {"level": 1, "cost": 25.5}],
      "prefab": {"template": "Soldier"}}})");
  }
  // Returns null and fills the error when the file is refused; otherwise the caller owns the
  // scene. Each call overwrites the same scenes/Test.json, so the tables of bad files rely on the
  // text being read anew every time.
  std::unique_ptr<Scene> Build(const std::string& json, std::string* error) {
    folder.Write("scenes/Test.json", json);
    return engine->assets().BuildScene("Test", error);
  }
  // Declared before the engine, because members are built in this order and the engine's
  // constructor takes the folder's path.
  AssetFolder folder;
  TestEngine engine;
};

TEST_F(SceneFileTest, BuildsObjectsHierarchyFieldsAndReferences) {
  std::string error;
  // The child stands before its parent, and its fields refer to the parent too, so ids can be
  // resolved only once the whole file's objects are known.
  auto scene = Build(R"({"objects": [
    {"id": 10, "name": "Child", "parent": 20, "position": [1, 0, 0],
     "components": [{"type": "Probe", "enabled": false,
                     "fields": {"label": "child", "otherNode": 20, "otherProbe": {"id": 20},
                                "others": [20, null, 10]}}]},
    {"id": 20, "name": "Root", "tag": "Player", "layer": "Ground", "position": [0, 5, 0],
     "rotation": [0, 90, 0], "scale": 2,
     "components": [{"type": "Probe", "fields": {"label": "root", "speed": 2.5}},
                    {"type": "Settings", "fields": {"mode": "CHASE", "tint": "#FF000080",
                     "tint32": [1, 2, 3], "mask": ["Water", "UI"], "turn": [0, 0, 0, 1],
                     "table": "Upgrades"}}]}
  ]})",
                     &error);
  ASSERT_TRUE(scene) << error;
  EXPECT_FALSE(scene->live());
  // Two objects are listed but one has a parent, so a single root remains; ASSERT guards the
  // front() below.
  ASSERT_EQ(scene->roots().size(), 1u);
  SceneObject& root = *scene->roots().front();
  SceneObject& child = root.node().child(0).object();
  EXPECT_EQ(root.name(), "Root");
  EXPECT_EQ(root.tag(), "Player");
  EXPECT_EQ(root.layer(), 6);
  // The offset (1, 0, 0) doubles to (2, 0, 0), turns by 90 degrees about y into (0, 0, -2), and
  // the root's (0, 5, 0) is added.
  EXPECT_EQ(child.node().position(), Vector3(0, 5, -2)) << "parent turned 90 and scaled by 2";

  auto* probe = child.GetComponent<Probe>();
  EXPECT_FALSE(probe->enabled());
  // The file gives otherNode as a bare id and otherProbe as an object with an id; both forms work.
  // The type of the handle decides whether the object's node or its Probe is stored.
  EXPECT_EQ(probe->otherNode.Get(), &root.node());
  EXPECT_EQ(probe->otherProbe.Get(), root.GetComponent<Probe>());
  // A null in the list keeps its place as an empty handle, and an object may refer to itself.
  EXPECT_THAT(probe->others, ElementsAre(Handle<SceneObject>(&root), Handle<SceneObject>(),
                                         Handle<SceneObject>(&child)));
  EXPECT_FLOAT_EQ(root.GetComponent<Probe>()->speed, 2.5f);

  auto* settings = root.GetComponent<Settings>();
  EXPECT_EQ(settings->mode, Mode::kChase);
  // The last two hex digits of #FF000080 are the alpha: 0x80 is 128, so 128 / 255, about 0.502.
  EXPECT_NEAR(settings->tint.a, 128.0f / 255.0f, 1e-6);
  EXPECT_EQ(settings->tint32.b, 3);
  // The file gives three numbers only, and the alpha left out becomes 255, fully opaque.
  EXPECT_EQ(settings->tint32.a, 255);
  // Water is layer 4 and UI is layer 5; the mask joins their bits.
  EXPECT_EQ(settings->mask, LayerMask::Of(4) | LayerMask::Of(5));
  ASSERT_TRUE(settings->table);
  ASSERT_EQ(settings->table->rows.size(), 2u);
  EXPECT_FLOAT_EQ(settings->table->rows[1].cost, 25.5f);
  // The handle points at the very object LoadTemplate returns, not at a copy of it.
  EXPECT_EQ(settings->table->prefab.Get(), engine->assets().LoadTemplate("Soldier", nullptr));
  EXPECT_TRUE(Journal().empty()) << "a dormant scene runs nothing";
}

TEST_F(SceneFileTest, TemplateInstancesCloneTheTemplateAndTakeOverrides) {
  std::string error;
  // The Probe entry sets speed on the Probe that came with the template instead of adding a second
  // one, and "children" picks a child of the template by its name.
  auto scene = Build(R"({"objects": [
    {"id": 1, "template": "Soldier", "name": "Soldier A", "position": [5, 0, 0],
     "components": [{"type": "Probe", "fields": {"speed": 9}}],
     "children": {"Gun": {"active": false}}},
    {"id": 2, "name": "Watcher",
     "components": [{"type": "Probe", "fields": {"other": {"id": 1, "path": "Gun"}}}]}
  ]})",
                     &error);
  ASSERT_TRUE(scene) << error;
  SceneObject& soldier = *scene->roots()[0];
  SceneObject& gun = soldier.node().child(0).object();
  EXPECT_EQ(soldier.name(), "Soldier A");
  EXPECT_EQ(soldier.tag(), "Enemy");
  EXPECT_EQ(soldier.GetComponent<Probe>()->label, "soldier") << "not overridden";
  EXPECT_FLOAT_EQ(soldier.GetComponent<Probe>()->speed, 9.0f);
  // In the template, other was the id of the template's own Gun. Without remapping, each instance
  // would point back into the shared template.
  EXPECT_EQ(soldier.GetComponent<Probe>()->other.Get(), &gun) << "remapped into the instance";
  EXPECT_FALSE(gun.activeSelf());
  // The gun has no id in the scene file, so it is reached by the instance's id plus a path below
  // it.
  EXPECT_EQ(scene->roots()[1]->GetComponent<Probe>()->other.Get(), &gun);
}

// Each bad file is rejected with its file, the JSON path of the bad value and what was expected.
TEST_F(SceneFileTest, RejectsBadFilesNamingThePath) {
  struct Case {
    const char* json;
    const char* path;
    const char* expected;
  };
  // In the otherProbe row object 2 exists but has no Probe. In the parent row the first link is
  // still fine and the second closes the loop, so the error sits at $.objects[1]. Soldier exists
  // as a template but not as data, so the table row asks for data/Soldier.json. In the row that is
  // not valid JSON, the parser stops at column 23, the brace where a key was due after the comma.
  const Case cases[] = {
      {R"({"objects": [{"id": 1, "name": 3}]})", "$.objects[0].name", "expected a string"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Nope"}]}]})",
       "$.objects[0].components[0].type", "registered component type"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Probe", "fields": {"sped": 1}}]}]})",
       "$.objects[0].components[0].fields.sped", "a field of Probe"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Probe", "fields": {"speed": "x"}}]}]})",
       "$.objects[0].components[0].fields.speed", "expected a number, got string"},
      {R"({"objects": [{"id": 1, "tag": "Wizard"}]})", "$.objects[0].tag", "a tag"},
      {R"({"objects": [{"id": 1, "layer": "Nowhere"}]})", "$.objects[0].layer", "a layer name"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Probe", "fields": {"other": 7}}]}]})",
       "$.objects[0].components[0].fields.other", "the id of an object of this file"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Probe", "fields": {"otherProbe": 2}}]},
                       {"id": 2}]})",
       "$.objects[0].components[0].fields.otherProbe", "carrying a Probe component"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Settings", "fields": {"mode": "RUN"}}]}]})",
       "$.objects[0].components[0].fields.mode", "one of IDLE, CHASE"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Settings",
           "fields": {"mask": ["Water", "Lava"]}}]}]})",
       "$.objects[0].components[0].fields.mask[1]", "name of a layer"},
      {R"({"objects": [{"id": 1, "parent": 2}, {"id": 2, "parent": 1}]})", "$.objects[1].parent",
       "not the object itself or one of its descendants"},
      {R"({"objects": [{"id": 1}, {"id": 1}]})", "$.objects[1].id", "unique"},
      {R"({"objects": [{"id": 1, "template": "../secrets"}]})", "$.objects[0].template",
       "not a valid asset name"},
      {R"({"objects": [{"id": 1, "template": "Missing"}]})", "$.objects[0].template",
       "templates/Missing.json: can not be read"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Settings", "fields": {"table": "Soldier"}}]}]})",
       "$.objects[0].components[0].fields.table", "data/Soldier.json"},
      {R"({"objects": [{"id": 1,}]})", "", "not valid JSON: parse error at line 1, column 23"},
      {R"({"things": []})", "$", "an \"objects\" array"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Build(c.json, &error)) << c.json;
    EXPECT_THAT(error, HasSubstr("scenes/Test.json: ")) << c.json;
    // The path and the expectation are matched separately, so the words between them are left open
    // here; the next test fixes the whole sentence.
    EXPECT_THAT(error, HasSubstr(std::string(c.path))) << c.json;
    EXPECT_THAT(error, HasSubstr(c.expected)) << c.json;
  }
}

// A number that does not fit its field is a bad value like any other, not an infinity or a
// wrapped integer.
TEST_F(SceneFileTest, RejectsNumbersThatDoNotFitTheirField) {
  struct Case {
    const char* json;
    const char* path;
    const char* expected;
  };
  // Floats end at about 3.4e38, so 1e39 and -4e38 would become infinities. 4294967302 is 2^32 + 6
  // and -4294967290 is -2^32 + 6; cut to 32 bits, both would pass as layer 6. A single scale
  // number has no index in its path, while an element of an array has one.
  const Case cases[] = {
      {R"({"objects": [{"id": 1, "components": [{"type": "Probe", "fields": {"speed": 1e39}}]}]})",
       "$.objects[0].components[0].fields.speed", "a number within the float range"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Probe", "fields": {"speed": -4e38}}]}]})",
       "$.objects[0].components[0].fields.speed", "a number within the float range"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Settings",
           "fields": {"offset": [0, 1e39, 0]}}]}]})",
       "$.objects[0].components[0].fields.offset[1]", "a number within the float range"},
      {R"({"objects": [{"id": 1, "components": [{"type": "Settings",
           "fields": {"tint": [1, 1, 1e39]}}]}]})",
       "$.objects[0].components[0].fields.tint[2]", "a number within the float range"},
      {R"({"objects": [{"id": 1, "position": [1e39, 0, 0]}]})", "$.objects[0].position[0]",
       "a number within the float range"},
      {R"({"objects": [{"id": 1, "rotation": [1e39, 0, 0]}]})", "$.objects[0].rotation[0]",
       "a number within the float range"},
      {R"({"objects": [{"id": 1, "scale": 1e39}]})", "$.objects[0].scale",
       "a number within the float range"},
      {R"({"objects": [{"id": 1, "scale": [1, 1e39, 1]}]})", "$.objects[0].scale[1]",
       "a number within the float range"},
      {R"({"objects": [{"id": 1, "layer": 4294967302}]})", "$.objects[0].layer",
       "a layer name of the project settings or a layer number 0..31"},
      {R"({"objects": [{"id": 1, "layer": -4294967290}]})", "$.objects[0].layer",
       "a layer name of the project settings or a layer number 0..31"},
  };
  for (const Case& c : cases) {
    std::string error;
    EXPECT_FALSE(Build(c.json, &error)) << c.json;
    // Joined into one string, so file, path and expectation must follow each other with nothing in
    // between.
    EXPECT_THAT(error,
                HasSubstr("scenes/Test.json: " + std::string(c.path) + ": expected " + c.expected))
        << c.json;
  }
}

TEST_F(SceneFileTest, ABadTemplateNamesItsOwnFile) {
  // A scale is one number or three, so two are refused. The message has to lead to the template's
  // file and the path inside it, not to the scene entry that asked for the template.
  folder.Write("templates/Broken.json", R"({"objects": [{"id": 1, "scale": [1, 2]}]})");
  std::string error;
  EXPECT_FALSE(Build(R"({"objects": [{"id": 1, "template": "Broken"}]})", &error));
  EXPECT_THAT(
      error,
      HasSubstr("templates/Broken.json: $.objects[0].scale: expected an array of 3 numbers"));
}

}  // namespace
}  // namespace fw::test

namespace fw::test {
namespace {

TEST_F(SceneFileTest, ADataAssetMayNameATemplateOfTheSameName) {
  // Loading data/Soldier.json brings in templates/Soldier.json while the first load is still under
  // way. If loads in progress were told apart by bare name alone, this would look like an asset
  // that contains itself.
  folder.Write("data/Soldier.json",
               R"({"type": "Table", "fields": {"prefab": {"template": "Soldier"}}})");
  std::string error;
  auto table = engine->assets().LoadDataAsset("Soldier", &error);
  ASSERT_TRUE(table) << error;
}

TEST_F(SceneFileTest, ATemplateThatContainsItselfIsRejected) {
  // The template's own entry asks for Loop while Loop is still being loaded; without a check for
  // that, loading would recurse without end.
  folder.Write("templates/Loop.json", R"({"objects": [{"id": 1, "template": "Loop"}]})");
  std::string error;
  EXPECT_FALSE(Build(R"({"objects": [{"id": 1, "template": "Loop"}]})", &error));
  EXPECT_THAT(error, HasSubstr("templates/Loop.json: the template contains itself"));
}

}  // namespace
}  // namespace fw::test
