/*
 * Reads, writes and remaps a record without knowing its C++ type: the RecordInfo lists the fields,
 * and each field's access functions get the record as a void pointer. The lookups and additions
 * are passed on to the registry in use from here, because Registry.h includes Record.h and the
 * header cannot include it back.
 */
#include "platform/data/Record.h"

#include <algorithm>

#include "platform/data/Registry.h"

namespace sb {

const RecordInfo* FindRecordInfo(std::type_index t) {
  return Registry::Get().FindRecord(t);
}
const EnumInfo* FindEnumInfo(std::type_index t) {
  return Registry::Get().FindEnum(t);
}
RecordInfo& AddRecordInfo(std::string name, std::type_index t) {
  return Registry::Get().AddRecord(std::move(name), t);
}
EnumInfo& AddEnumInfo(std::string name, std::type_index t) {
  return Registry::Get().AddEnum(std::move(name), t);
}

void ReadRecord(const RecordInfo* info, void* rec, const json& v, FieldContext& ctx,
                const std::string& w) {
  if (!info) {
    ctx.Error(w, "record type is not registered");
    return;
  }
  if (!v.is_object()) {
    ctx.Error(w, "expected a " + info->name + " object, got " + JsonTypeName(v));
    return;
  }
  // The JSON drives the loop, so fields it does not mention keep their values. An unknown key is
  // reported and the remaining ones are still read.
  for (auto& item : v.items()) {
    const std::string& k = item.key();  // a plain name: lambdas may not capture a binding
    const auto& val = item.value();
    auto it = std::find_if(info->fields.begin(), info->fields.end(),
                           [&](auto& f) { return f.name == k; });
    if (it == info->fields.end()) {
      ctx.Error(w + "/" + k, "unknown field \"" + k + "\" of " + info->name);
      continue;
    }
    it->Read(rec, val, ctx, w + "/" + k);
  }
}

json WriteRecord(const RecordInfo* info, const void* rec) {
  json j = json::object();
  // An unregistered type gives an empty object, with no error.
  if (!info) return j;
  for (auto& f : info->fields) j[f.name] = f.Write(rec);
  return j;
}

void RemapRecord(const RecordInfo* info, void* rec, const RemapTable& t) {
  if (!info) return;
  for (auto& f : info->fields) f.Remap(rec, t);
}

}  // namespace sb
