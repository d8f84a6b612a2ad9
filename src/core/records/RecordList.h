#pragma once
// Lists of nested records, absent until built. A list is built whole or not at all: an entry
// whose build fails (a text that is not JSON) leaves the field as it was.

#include "core/records/JsonRead.h"
#include "core/records/Record.h"

#include <optional>
#include <vector>

namespace caldmere {

template <class R>
using RecordList = std::optional<std::vector<std::shared_ptr<R>>>;

// A grid of records: one list per reel, holding the cells from the top row down.
template <class R>
using RecordGrid = std::optional<std::vector<std::vector<std::shared_ptr<R>>>>;

// One record per entry of a list, or per value of an object.
template <class R>
RecordList<R> recordsFromEntries(const Json& value) {
    std::vector<std::shared_ptr<R>> records;
    jsonread::forEachEntry(value, [&records](const Json& entry) { records.push_back(makeDTO<R>(entry)); });
    return records;
}

// A declared list of records: none gives none, a list gives one record per entry (an empty list
// stays an empty list), anything else fails and leaves the field as it was.
template <class R, class Item>
FieldEntry recordList(const char* key, RecordList<Item> R::*member) {
    return FieldEntry{key, [member](Fillable& self, const Json& value) {
                          if (value.is_null()) {
                              static_cast<R&>(self).*member = std::nullopt;
                              return true;
                          }
                          if (!value.is_array()) return false;
                          static_cast<R&>(self).*member = recordsFromEntries<Item>(value);
                          return true;
                      }};
}

// A declared grid: as a list, with one list of records per entry; an entry that is no list gives
// an empty reel.
template <class R, class Item>
FieldEntry recordGrid(const char* key, RecordGrid<Item> R::*member) {
    return FieldEntry{key, [member](Fillable& self, const Json& value) {
                          if (value.is_null()) {
                              static_cast<R&>(self).*member = std::nullopt;
                              return true;
                          }
                          if (!value.is_array()) return false;
                          std::vector<std::vector<std::shared_ptr<Item>>> grid;
                          for (const Json& reel : value) {
                              grid.emplace_back();
                              if (reel.is_array())
                                  for (const Json& cell : reel) grid.back().push_back(makeDTO<Item>(cell));
                          }
                          static_cast<R&>(self).*member = std::move(grid);
                          return true;
                      }};
}

}  // namespace caldmere
