#pragma once
// JSON for plain records (a save file, say), through the record's one field declaration:
// written compactly on one line, members in declaration order, floats in the shortest form that
// reads back as the same value; read leniently about members (missing ones keep their values,
// unknown ones are ignored) and strictly about kinds.

#include <functional>
#include <string>
#include <string_view>

#include "platform/fields/FieldVisitor.h"

namespace fw {

/// The fields that `visitFields` walks, as one line of JSON without whitespace.
std::string WriteRecordJson(const std::function<void(FieldVisitor&)>& visitFields);

/// Fills the fields that `visitFields` walks from `text`. False, with "<file>: <JSON path>:
/// expected ..." in `error`, when the text is not JSON, not an object, or a member holds a value
/// of the wrong kind; the fields may then be partly filled, so read into a fresh record.
bool ReadRecordJson(std::string_view text, const std::string& file,
                    const std::function<void(FieldVisitor&)>& visitFields, std::string* error);

/// The same for any record with `void Fields(FieldVisitor&)`.
template <class Record>
std::string WriteRecordJson(Record& record) {
  return WriteRecordJson([&record](FieldVisitor& v) { record.Fields(v); });
}
template <class Record>
bool ReadRecordJson(std::string_view text, const std::string& file, Record& record,
                    std::string* error) {
  return ReadRecordJson(
      text, file, [&record](FieldVisitor& v) { record.Fields(v); }, error);
}

}  // namespace fw
