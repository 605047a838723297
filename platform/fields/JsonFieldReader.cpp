/*
 * Fills an object's declared fields from a JSON object, checking type and range before a field is
 * written. Each visit looks its field up by name, or takes the current array element when the name
 * is empty, and passes plain values to one shared conversion function. A missing key leaves the
 * field as it was. Problems go to the shared error collector, which keeps the first, so the walk
 * carries on after a failure. References are only queued in the context for later resolution,
 * while data assets are loaded on the spot. The check for unknown keys relies on names gathered
 * during the walk, so it must come after it.
 */
#include "platform/fields/JsonFieldReader.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/fields/DataAsset.h"

namespace fw {
namespace {

using nlohmann::json;

bool NumberArray(const json& v, size_t minSize, size_t maxSize) {
  return v.is_array() && v.size() >= minSize && v.size() <= maxSize &&
         std::all_of(v.begin(), v.end(), [](const json& c) { return c.is_number(); });
}

float F(const json& v, size_t i) {
  return v[i].get<float>();
}

// Compares as double, before any narrowing: converting a double beyond the float range, such as
// 1e39, to float is undefined behaviour.
bool FitsFloat(const json& v) {
  return std::fabs(v.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Reads two digits per channel and sets alpha to 255 when the text has none: "#FF8000" gives 255,
// 128, 0, 255. On false, some of the output may already be written, so callers must not use it.
bool ParseHexColor(const std::string& text, uint8_t out[4]) {
  if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return false;
  out[3] = 255;
  for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
    unsigned value = 0;
    for (size_t k = i; k < i + 2; ++k) {
      const char ch = text[k];
      value *= 16;
      if (ch >= '0' && ch <= '9') {
        value += static_cast<unsigned>(ch - '0');
      } else if (ch >= 'a' && ch <= 'f') {
        value += static_cast<unsigned>(ch - 'a' + 10);
      } else if (ch >= 'A' && ch <= 'F') {
        value += static_cast<unsigned>(ch - 'A' + 10);
      } else {
        return false;
      }
    }
    out[c] = static_cast<uint8_t>(value);
  }
  return true;
}

// Leaves the output untouched on failure. A number written with a fraction, such as 3.0, is
// refused because the JSON library stores it as floating point.
template <class Int>
bool ReadInteger(const json& v, Int& out) {
  if (!v.is_number_integer()) return false;
  // Large unsigned values are compared as uint64_t, since reading them as int64_t could turn them
  // negative. For an int32_t target, 2147483648 is one above the maximum and is refused here.
  if (v.is_number_unsigned()) {
    const auto u = v.get<uint64_t>();
    if (u > static_cast<uint64_t>(std::numeric_limits<Int>::max())) return false;
    out = static_cast<Int>(u);
    return true;
  }
  const auto s = v.get<int64_t>();
  // A negative number arrives here; for uint32_t the minimum is 0, so -1 is refused instead of
  // wrapping around.
  if (s < static_cast<int64_t>(std::numeric_limits<Int>::min()) ||
      s > static_cast<int64_t>(std::numeric_limits<Int>::max())) {
    return false;
  }
  out = static_cast<Int>(s);
  return true;
}

std::string EnumExpectation(const EnumRef& e) {
  std::string names;
  for (const EnumEntry& entry : e.entries) {
    if (!names.empty()) names += ", ";
    names += std::string(entry.name);
  }
  return "one of " + names;
}

bool FloatRangeError(const json& v, const std::string& path, JsonErrors& errors) {
  errors.Add(path, "a number within the float range, got " + v.dump());
  return false;
}

// Every element of a number array fits a float; else an error at the first that does not.
bool FloatElements(const json& v, const std::string& path, JsonErrors& errors) {
  for (size_t i = 0; i < v.size(); ++i) {
    if (!FitsFloat(v[i]))
      return FloatRangeError(v[i], path + "[" + std::to_string(i) + "]", errors);
  }
  return true;
}

}  // namespace

// Converts one JSON value into the field behind the reference. Every check comes before the write,
// so a false return leaves the field with its previous value and an error offered to the
// collector.
bool ReadJsonValue(const json& v, const std::string& path, ValueRef value,
                   FieldReadContext& context) {
  JsonErrors& errors = context.errors;
  auto fail = [&](const std::string& expected) {
    errors.Add(path, expected + ", got " + std::string(v.type_name()));
    return false;
  };
  if (auto* b = std::get_if<bool*>(&value)) {
    if (!v.is_boolean()) return fail("true or false");
    **b = v.get<bool>();
  } else if (auto* i = std::get_if<int32_t*>(&value)) {
    if (!ReadInteger(v, **i)) return fail("a whole number in the 32-bit range");
  } else if (auto* u = std::get_if<uint32_t*>(&value)) {
    if (!ReadInteger(v, **u)) return fail("a non-negative whole number in the 32-bit range");
  } else if (auto* f = std::get_if<float*>(&value)) {
    if (!v.is_number()) return fail("a number");
    if (!FitsFloat(v)) return FloatRangeError(v, path, errors);
    **f = v.get<float>();
  } else if (auto* d = std::get_if<double*>(&value)) {
    if (!v.is_number()) return fail("a number");
    **d = v.get<double>();
  } else if (auto* s = std::get_if<std::string*>(&value)) {
    if (!v.is_string()) return fail("a string");
    **s = v.get<std::string>();
  } else if (auto* v2 = std::get_if<Vector2*>(&value)) {
    if (!NumberArray(v, 2, 2)) return fail("an array of 2 numbers");
    if (!FloatElements(v, path, errors)) return false;
    **v2 = {F(v, 0), F(v, 1)};
  } else if (auto* v3 = std::get_if<Vector3*>(&value)) {
    if (!NumberArray(v, 3, 3)) return fail("an array of 3 numbers");
    if (!FloatElements(v, path, errors)) return false;
    **v3 = {F(v, 0), F(v, 1), F(v, 2)};
  } else if (auto* q = std::get_if<Quaternion*>(&value)) {
    if (!NumberArray(v, 3, 4)) return fail("Euler angles [x, y, z] or a quaternion [x, y, z, w]");
    if (!FloatElements(v, path, errors)) return false;
    // Three numbers are read as Euler angles and four as quaternion components, which are
    // normalised, so a file need not store an exact unit length.
    const Quaternion read = v.size() == 3
                                ? Quaternion::Euler(F(v, 0), F(v, 1), F(v, 2))
                                : Quaternion(F(v, 0), F(v, 1), F(v, 2), F(v, 3)).Normalized();
    // Components too large to square in a float normalise to nothing useful.
    if (!(std::fabs(Quaternion::Dot(read, read) - 1.0f) < 1e-3f)) {
      return fail("a rotation whose numbers a float can turn into a unit quaternion");
    }
    **q = read;
  } else if (auto* c = std::get_if<Color*>(&value)) {
    uint8_t hex[4];
    // Text that is not a valid hex colour falls through to the array test, fails that as well, and
    // ends in the shared error message.
    if (v.is_string() && ParseHexColor(v.get<std::string>(), hex)) {
      **c = Color32(hex[0], hex[1], hex[2], hex[3]).ToColor();
    } else if (NumberArray(v, 3, 4)) {
      if (!FloatElements(v, path, errors)) return false;
      **c = Color(F(v, 0), F(v, 1), F(v, 2), v.size() == 4 ? F(v, 3) : 1.0f);
    } else {
      return fail("a colour [r, g, b(, a)] of 0..1 or \"#RRGGBB(AA)\"");
    }
  } else if (auto* c32 = std::get_if<Color32*>(&value)) {
    uint8_t hex[4];
    if (v.is_string() && ParseHexColor(v.get<std::string>(), hex)) {
      **c32 = Color32(hex[0], hex[1], hex[2], hex[3]);
    } else if (v.is_array() && (v.size() == 3 || v.size() == 4) &&
               std::all_of(v.begin(), v.end(), [](const json& e) {
                 return e.is_number_integer() && e.get<int64_t>() >= 0 && e.get<int64_t>() <= 255;
               })) {
      **c32 = Color32(v[0].get<uint8_t>(), v[1].get<uint8_t>(), v[2].get<uint8_t>(),
                      v.size() == 4 ? v[3].get<uint8_t>() : uint8_t{255});
    } else {
      return fail("a colour [r, g, b(, a)] of 0..255 or \"#RRGGBB(AA)\"");
    }
  } else if (auto* r = std::get_if<Rect*>(&value)) {
    if (!NumberArray(v, 4, 4)) return fail("a rectangle [x, y, width, height]");
    if (!FloatElements(v, path, errors)) return false;
    **r = Rect(F(v, 0), F(v, 1), F(v, 2), F(v, 3));
  } else if (auto* mask = std::get_if<LayerMask*>(&value)) {
    if (v.is_number_integer()) {
      if (!ReadInteger(v, (*mask)->value)) return fail("a 32-bit layer mask");
    } else if (v.is_array()) {
      // Built on the side, so that an unknown name halfway through the list leaves the field's old
      // mask intact. Without a layer lookup in the context, every name counts as unknown.
      LayerMask built;
      for (size_t k = 0; k < v.size(); ++k) {
        const int layer =
            v[k].is_string() && context.layerOf ? context.layerOf(v[k].get<std::string>()) : -1;
        if (layer < 0) {
          errors.Add(path + "[" + std::to_string(k) + "]", "the name of a layer of the project");
          return false;
        }
        built = built | LayerMask::Of(layer);
      }
      **mask = built;
    } else {
      return fail("a layer mask number or an array of layer names");
    }
  } else if (auto* e = std::get_if<EnumRef>(&value)) {
    // Text is matched against the declared names, case-sensitively. An enum without names skips
    // this branch, so text for it fails the integer read below.
    if (v.is_string() && !e->entries.empty()) {
      const std::string name = v.get<std::string>();
      for (const EnumEntry& entry : e->entries) {
        if (entry.name == name) {
          e->set(e->field, entry.value);
          return true;
        }
      }
      return fail(EnumExpectation(*e));
    }
    int64_t number = 0;
    if (!ReadInteger(v, number)) {
      return fail(e->entries.empty() ? "a whole number" : EnumExpectation(*e));
    }
    // With declared names, a number must equal one of their values: if the entries are 0, 1 and 4,
    // then 2 is refused. Without names, there is no list to check against.
    if (!e->entries.empty() &&
        std::none_of(e->entries.begin(), e->entries.end(),
                     [number](const EnumEntry& entry) { return entry.value == number; })) {
      return fail(EnumExpectation(*e));
    }
    e->set(e->field, number);
  }
  return true;
}

JsonFieldReader::JsonFieldReader(const json& object, std::string path, FieldReadContext& context)
    : object_(object), path_(std::move(path)), context_(context) {}

// Returns the JSON for a field, or nullptr when the key is absent, and sets the path used in error
// messages. The pointer refers into the parsed document, which must outlive its use.
const json* JsonFieldReader::Lookup(std::string_view name, std::string& path) {
  if (name.empty()) {
    path = elementPath_;
    return element_;
  }
  // Noted even when the key is absent, so the unknown-key message can list every field the class
  // offers; used_ receives only keys that were found.
  known_.emplace_back(name);
  path = path_ + "." + std::string(name);
  if (!object_.is_object()) return nullptr;
  auto it = object_.find(name);
  if (it == object_.end()) return nullptr;
  used_.emplace_back(name);
  return &*it;
}

void JsonFieldReader::Value(std::string_view name, ValueRef value) {
  std::string path;
  if (const json* v = Lookup(name, path)) ReadJsonValue(*v, path, value, context_);
}

void JsonFieldReader::Reference(std::string_view name, ReferenceRef reference) {
  std::string path;
  const json* v = Lookup(name, path);
  if (!v) return;
  // An explicit null clears the reference, whereas a missing key keeps the one already there.
  if (v->is_null()) {
    *reference.id = {};
    return;
  }
  if (!v->is_number_integer() && !v->is_object()) {
    context_.errors.Add(path,
                        "an object id, {\"id\": n, \"path\": ..., \"component\": ...}, "
                        "{\"template\": name} or null, got " +
                            std::string(v->type_name()));
    return;
  }
  // The target may not exist yet, so only the request is stored, with the address of the field's
  // id. The field must stay at that address until the request is resolved.
  context_.references.push_back({reference.id, reference.target, *v, path});
}

void JsonFieldReader::Array(std::string_view name, ArrayRef& array) {
  std::string path;
  const json* v = Lookup(name, path);
  if (!v) return;
  if (!v->is_array()) {
    context_.errors.Add(path, "an array, got " + std::string(v->type_name()));
    return;
  }
  // Done before any element is visited: growing the vector later could move its elements and leave
  // queued reference addresses dangling.
  array.Resize(v->size());
  // An array inside an array re-enters this method and overwrites both members, so they are put
  // back at the end. The path grows along the way: the first item of the second row of "grid" is
  // reported as "grid[1][0]" after the owner's path.
  const json* outerElement = element_;
  const std::string outerPath = elementPath_;
  for (size_t i = 0; i < v->size(); ++i) {
    element_ = &(*v)[i];
    elementPath_ = path + "[" + std::to_string(i) + "]";
    array.VisitElement(*this, i);
  }
  element_ = outerElement;
  elementPath_ = outerPath;
}

void JsonFieldReader::Record(std::string_view name, RecordRef record) {
  std::string path;
  const json* v = Lookup(name, path);
  if (!v) return;
  if (!v->is_object()) {
    context_.errors.Add(path, "an object of fields, got " + std::string(v->type_name()));
    return;
  }
  // A separate reader gives the record its own lists of known and used names, so its keys are
  // never confused with those of the enclosing object. Errors and queued references still go to
  // the shared context.
  JsonFieldReader nested(*v, path, context_);
  record.fields(record.record, nested);
  nested.ReportUnused("this record");
}

void JsonFieldReader::Asset(std::string_view name, AssetSlot slot) {
  std::string path;
  const json* v = Lookup(name, path);
  if (!v) return;
  if (v->is_null()) {
    slot.asset->reset();
    return;
  }
  if (!v->is_string()) {
    context_.errors.Add(path, "the name of a " + std::string(slot.typeName) + " data asset, got " +
                                  std::string(v->type_name()));
    return;
  }
  if (!context_.loadDataAsset) {
    context_.errors.AddRaw(path, "data assets can not be named here");
    return;
  }
  std::string problem;
  std::shared_ptr<DataAsset> asset = context_.loadDataAsset(v->get<std::string>(), &problem);
  // The slot is assigned only after both the load and the type check succeed, so a wrong name or
  // an asset of another class keeps the earlier reference.
  if (!asset) {
    context_.errors.AddRaw(path, problem);
  } else if (!slot.accepts(*asset)) {
    context_.errors.Add(path, "a " + std::string(slot.typeName) + " data asset, got a " +
                                  std::string(asset->TypeName()));
  } else {
    *slot.asset = std::move(asset);
  }
}

// Catches misspelt keys, which would otherwise be ignored without a word. With fields speed and
// color, a key "sped" is reported as "expected a field of this record (speed, color)".
void JsonFieldReader::ReportUnused(std::string_view ownerType) {
  if (!object_.is_object()) return;
  for (const auto& [key, value] : object_.items()) {
    if (std::find(used_.begin(), used_.end(), key) != used_.end()) continue;
    std::string known;
    for (const std::string& k : known_) known += (known.empty() ? "" : ", ") + k;
    context_.errors.Add(path_ + "." + key,
                        "a field of " + std::string(ownerType) +
                            (known.empty() ? " (it has none)" : " (" + known + ")"));
    // One report is enough, as the collector drops later ones.
    return;
  }
}

}  // namespace fw
