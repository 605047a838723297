/*
 * Turns components, data assets and whole scene objects into JSON that keeps its keys in the order
 * they were written. DescribeFields binds a Printer to an empty JSON object and passes it to
 * Fields, which reports the fields back through the visitor calls. Arrays and records are built by
 * a second Printer on a local value, which then goes into the outer one. DescribeObject wraps
 * those fields in the object's own data and calls itself for children, and PrintObject turns the
 * result into text.
 */
#include "platform/scene/FieldPrinter.h"

#include "platform/fields/DataAsset.h"
#include "platform/scene/Scene.h"

namespace fw {
namespace {

using nlohmann::ordered_json;

ordered_json Triple(float x, float y, float z) {
  return ordered_json::array({x, y, z});
}

// The branch is chosen at compile time from the type held. Whatever no branch names is a pointer
// whose target the JSON library converts itself, so a new value type it can not convert needs its
// own branch to compile.
ordered_json ValueToJson(const ValueRef& value) {
  return std::visit(
      [](auto v) -> ordered_json {
        using T = decltype(v);
        if constexpr (std::is_same_v<T, EnumRef>) {
          const int64_t number = v.get(v.field);
          // The first entry with the value wins when several share it. With entries for 0, 1 and
          // 2, a field holding 3 matches none and is shown as the number 3.
          for (const EnumEntry& e : v.entries) {
            if (e.value == number) return std::string(e.name);
          }
          return number;
        } else if constexpr (std::is_same_v<T, Vector2*>) {
          return ordered_json::array({v->x, v->y});
        } else if constexpr (std::is_same_v<T, Vector3*>) {
          return Triple(v->x, v->y, v->z);
        } else if constexpr (std::is_same_v<T, Quaternion*>) {
          // Shown as three Euler angles, not as the four stored components.
          const Vector3 e = v->EulerAngles();
          return Triple(e.x, e.y, e.z);
        } else if constexpr (std::is_same_v<T, Color*>) {
          return ordered_json::array({v->r, v->g, v->b, v->a});
        } else if constexpr (std::is_same_v<T, Color32*>) {
          return ordered_json::array({v->r, v->g, v->b, v->a});
        } else if constexpr (std::is_same_v<T, Rect*>) {
          return ordered_json::array({v->x, v->y, v->width, v->height});
        } else if constexpr (std::is_same_v<T, LayerMask*>) {
          return v->value;
        } else {
          return *v;
        }
      },
      value);
}

// Writes each visited field into a JSON object (or, for array elements, into the array).
class Printer final : public FieldVisitor {
 public:
  explicit Printer(ordered_json& out) : out_(out) {}

  void Value(std::string_view name, ValueRef value) override { Put(name, ValueToJson(value)); }
  void Reference(std::string_view name, ReferenceRef reference) override {
    Referenceable* target = HandleTable::Resolve(*reference.id);
    if (!target) {
      Put(name, nullptr);
    } else if (auto* object = dynamic_cast<SceneObject*>(target)) {
      Put(name, object->name());
    } else if (auto* node = dynamic_cast<Node*>(target)) {
      // A node shows its object's name, so it reads the same as a reference to the object.
      Put(name, node->object().name());
    } else if (auto* component = dynamic_cast<Component*>(target)) {
      // A component of type "Lamp" on an object "Post" shows as "Post/Lamp", which tells apart
      // components of one object that differ in type.
      Put(name, component->object().name() + "/" + std::string(component->TypeName()));
    }
  }
  void Array(std::string_view name, ArrayRef& array) override {
    // Must start as an array, even when there are no elements: Put looks at the kind of its
    // target, and a null value would be filled as an object instead.
    ordered_json items = ordered_json::array();
    Printer inner(items);
    for (size_t i = 0; i < array.size(); ++i) array.VisitElement(inner, i);
    Put(name, std::move(items));
  }
  void Record(std::string_view name, RecordRef record) override {
    // Made an object up front, so a record without fields shows as {} and not as null.
    ordered_json fields = ordered_json::object();
    Printer inner(fields);
    record.fields(record.record, inner);
    Put(name, std::move(fields));
  }
  void Asset(std::string_view name, AssetSlot slot) override {
    const DataAsset* asset = slot.asset->get();
    if (!asset) {
      Put(name, nullptr);
    } else {
      // An asset without a name is shown by its type, so it does not look like an empty slot.
      Put(name, asset->assetName().empty() ? std::string(asset->TypeName()) : asset->assetName());
    }
  }

 private:
  // Elements of an array are appended and their name is dropped. In an object a repeated name
  // replaces the earlier value and keeps its place.
  void Put(std::string_view name, ordered_json value) {
    if (out_.is_array()) {
      out_.push_back(std::move(value));
    } else {
      out_[std::string(name)] = std::move(value);
    }
  }
  ordered_json& out_;
};

}  // namespace

ordered_json DescribeFields(Component& component) {
  ordered_json fields = ordered_json::object();
  Printer printer(fields);
  component.Fields(printer);
  return fields;
}

ordered_json DescribeFields(DataAsset& asset) {
  ordered_json fields = ordered_json::object();
  Printer printer(fields);
  asset.Fields(printer);
  return fields;
}

ordered_json DescribeObject(SceneObject& object, bool recursive) {
  const Node& node = object.node();
  // These are local values, so a child's placement reads relative to its parent.
  const Vector3 p = node.localPosition();
  const Vector3 e = node.localEulerAngles();
  const Vector3 s = node.localScale();
  ordered_json out;
  out["name"] = object.name();
  out["tag"] = object.tag();
  out["layer"] = object.layer();
  out["active"] = object.activeSelf();
  out["position"] = Triple(p.x, p.y, p.z);
  out["rotation"] = Triple(e.x, e.y, e.z);
  out["scale"] = Triple(s.x, s.y, s.z);
  ordered_json components = ordered_json::array();
  for (size_t i = 0; i < object.componentCount(); ++i) {
    Component* c = object.componentAt(i);
    // Empty places are skipped, so an entry's index in the JSON can be lower than the component's
    // index on the object.
    if (!c) continue;
    ordered_json entry;
    entry["type"] = std::string(c->TypeName());
    entry["enabled"] = c->enabled();
    entry["fields"] = DescribeFields(*c);
    components.push_back(std::move(entry));
  }
  out["components"] = std::move(components);
  // The key is left out when there are no children, and also when they were not asked for.
  if (recursive && node.childCount() > 0) {
    ordered_json children = ordered_json::array();
    for (Node* child : node.children()) children.push_back(DescribeObject(child->object(), true));
    out["children"] = std::move(children);
  }
  return out;
}

std::string PrintObject(SceneObject& object, bool recursive) {
  // Indented by two spaces. With its default error handling dump throws on a string that is not
  // valid UTF-8.
  return DescribeObject(object, recursive).dump(2);
}

}  // namespace fw
