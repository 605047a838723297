/*
 * Turns a record's field walk into compact JSON, and fills a record from JSON text. For writing, a
 * Writer is handed to visitFields and appends each field to one string; nested arrays and records
 * get a Writer of their own on that same string. For reading, the text is parsed first, then a
 * JsonFieldReader walks the fields while problems gather in one JsonErrors, which decides the
 * result.
 */
#include "platform/storage/RecordJson.h"

#include <nlohmann/json.hpp>

#include "platform/core/Assert.h"
#include "platform/fields/JsonErrors.h"
#include "platform/fields/JsonFieldReader.h"
#include "platform/fields/JsonFile.h"
#include "platform/log/Log.h"
#include "platform/text/FloatText.h"

namespace fw {
namespace {

// Letting the JSON library dump the text adds the quotes and escapes; it throws when the text is
// not valid UTF-8.
std::string Quote(const std::string& text) {
  return nlohmann::json(text).dump();
}

std::string FloatText(double value, bool single) {
  if (!std::isfinite(value)) {
    // JSON has no NaN or infinity; a record holding one is already broken beyond saving.
    LogWarning("STORAGE: a non-finite number was written as 0");
    return "0";
  }
  // A float arrives widened to double, so it is cast back before formatting: 0.1f widens to about
  // 0.10000000149 but is written as 0.1.
  return single ? text::ShortestFloat(static_cast<float>(value)) : text::ShortestDouble(value);
}

class Writer final : public FieldVisitor {
 public:
  explicit Writer(std::string& out) : out_(out) {}

  void Value(std::string_view name, ValueRef value) override {
    Key(name);
    // An alternative added to ValueRef needs its own branch: an unmatched type still compiles, but
    // leaves a key without a value.
    std::visit(
        [this](auto v) {
          using T = decltype(v);
          if constexpr (std::is_same_v<T, bool*>) {
            out_ += *v ? "true" : "false";
          } else if constexpr (std::is_same_v<T, int32_t*> || std::is_same_v<T, uint32_t*>) {
            out_ += std::to_string(*v);
          } else if constexpr (std::is_same_v<T, float*>) {
            out_ += FloatText(*v, true);
          } else if constexpr (std::is_same_v<T, double*>) {
            out_ += FloatText(*v, false);
          } else if constexpr (std::is_same_v<T, std::string*>) {
            out_ += Quote(*v);
          } else if constexpr (std::is_same_v<T, EnumRef>) {
            out_ += std::to_string(v.get(v.field));
          } else if constexpr (std::is_same_v<T, LayerMask*>) {
            out_ += std::to_string(v->value);
          } else if constexpr (std::is_same_v<T, Vector2*>) {
            Floats({v->x, v->y});
          } else if constexpr (std::is_same_v<T, Vector3*>) {
            Floats({v->x, v->y, v->z});
          } else if constexpr (std::is_same_v<T, Quaternion*>) {
            Floats({v->x, v->y, v->z, v->w});
          } else if constexpr (std::is_same_v<T, Color*>) {
            Floats({v->r, v->g, v->b, v->a});
          } else if constexpr (std::is_same_v<T, Rect*>) {
            Floats({v->x, v->y, v->width, v->height});
          } else if constexpr (std::is_same_v<T, Color32*>) {
            out_ += "[" + std::to_string(v->r) + "," + std::to_string(v->g) + "," +
                    std::to_string(v->b) + "," + std::to_string(v->a) + "]";
          }
        },
        value);
  }
  void Reference(std::string_view, ReferenceRef) override {
    FW_ASSERT(false, "plain records hold no references");
  }
  void Asset(std::string_view, AssetSlot) override {
    FW_ASSERT(false, "plain records hold no data-asset references");
  }
  void Array(std::string_view name, ArrayRef& array) override {
    Key(name);
    out_ += '[';
    // A fresh Writer restarts the comma tracking for the elements, while this one still knows that
    // a member was written.
    Writer items(out_);
    items.inArray_ = true;
    for (size_t i = 0; i < array.size(); ++i) array.VisitElement(items, i);
    out_ += ']';
  }
  void Record(std::string_view name, RecordRef record) override {
    Key(name);
    out_ += '{';
    // inArray_ starts out false here, so members are named even when the record itself is an array
    // element.
    Writer members(out_);
    record.fields(record.record, members);
    out_ += '}';
  }

 private:
  void Key(std::string_view name) {
    // The comma goes before each entry but the first, so nothing has to be trimmed at the end:
    // members a = 1 and b = [2, 3] give "a":1,"b":[2,3].
    if (!first_) out_ += ',';
    first_ = false;
    if (!inArray_) out_ += Quote(std::string(name)) + ":";
  }
  void Floats(std::initializer_list<float> values) {
    out_ += '[';
    bool first = true;
    for (float f : values) {
      if (!first) out_ += ',';
      first = false;
      out_ += FloatText(f, true);
    }
    out_ += ']';
  }

  std::string& out_;
  bool first_ = true;
  bool inArray_ = false;
};

}  // namespace

std::string WriteRecordJson(const std::function<void(FieldVisitor&)>& visitFields) {
  std::string out = "{";
  Writer writer(out);
  visitFields(writer);
  out += '}';
  return out;
}

bool ReadRecordJson(std::string_view text, const std::string& file,
                    const std::function<void(FieldVisitor&)>& visitFields, std::string* error) {
  std::string problem;
  auto document = ParseJson(text, &problem);
  if (!document) {
    if (error) *error = file + ": " + problem;
    return false;
  }
  JsonErrors errors(file);
  if (!document->is_object()) {
    errors.Add("$", "an object, got " + std::string(document->type_name()));
  } else {
    // The read context needs a list for references, but this one ends with the block and nothing
    // resolves its entries.
    std::vector<PendingReference> references;
    FieldReadContext context{errors, {}, {}, references};
    JsonFieldReader reader(*document, "$", context);
    visitFields(reader);
  }
  // `error` is left untouched on success.
  if (!errors.empty() && error) *error = errors.message();
  return errors.empty();
}

}  // namespace fw
