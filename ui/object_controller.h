#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/game_object.h"

namespace mirumoa {

// Names to objects, held by id: an entry whose object has been destroyed is no longer there, so
// an index a screen keeps never reaches into a subtree destroyed since (the tutorial's, say). It
// reads like the map of names to pointers it replaces: find and end, at, count, size.
class ObjectMap {
 public:
  using value_type = std::pair<const std::string, engine::GameObject*>;
  // What find gives: an entry to read through ->second, or end().
  class Found {
   public:
    const value_type* operator->() const { return &*entry_; }
    const value_type& operator*() const { return *entry_; }
    bool operator==(const Found& other) const {
      return entry_.has_value() == other.entry_.has_value() &&
             (!entry_ || entry_->second == other.entry_->second);
    }

   private:
    friend class ObjectMap;
    std::optional<value_type> entry_;
  };

  Found find(const std::string& name) const;
  Found end() const { return {}; }
  // The object of that name; std::out_of_range naming it when there is none.
  engine::GameObject* at(const std::string& name) const;
  size_t count(const std::string& name) const { return find(name) == end() ? 0 : 1; }
  // Entries whose objects still exist.
  size_t size() const;
  bool empty() const { return size() == 0; }

  void Put(const std::string& name, const engine::GameObject& object);

 private:
  std::map<std::string, uint64_t> ids_;
};
// An index is shared, not copied: a screen that took it keeps seeing what later screens add to
// it until someone renews the shared one with HideDictionary.
using ObjectIndex = std::shared_ptr<ObjectMap>;

// The name index through which screens and popups reach their scene objects.
class ObjectController {
 public:
  static inline ObjectIndex ObjectGO = std::make_shared<ObjectMap>();

  // Every descendant of `target` under its name, depth-first in stored child order; where names
  // repeat, the object visited last wins. Hidden objects are indexed too: screens show them.
  static void GetAllObjects(const engine::GameObject& target);
  // Starts a new shared index; whoever took the old one keeps it.
  static void HideDictionary();

  // For a screen's set-up: indexes the scene's canvas of that name, and finds an object in an
  // index. What is not there is logged, naming the screen, and gives false or null.
  static bool IndexCanvas(const std::string& canvasName, const std::string& screen);
  static engine::GameObject* Lookup(const ObjectIndex& index, const std::string& name,
                                    const std::string& screen);
};

}  // namespace mirumoa
