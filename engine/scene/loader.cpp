/*
 * Turns scene and template files into trees of game objects. ReadFile parses and caches a file, a
 * Builder makes detached objects from it, and Validate lets their components check references once
 * the trees stand. Only then does the world adopt the roots, so a DataError on the way drops the
 * unfinished trees and comes back to the caller as a message. Templates are expanded during the
 * build, with an instance's overrides merged into a copy of the template's JSON first. The parse
 * cache, the component factories, the load counter and the list of roots under check are shared by
 * the whole process.
 */
#include "engine/scene/loader.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "engine/device/asset_path.h"
#include "engine/scene/data_file.h"
#include "engine/scene/properties.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

using nlohmann::json;

// A local static is built on first use, so a Register call made during another file's static
// initialisation finds the map ready.
std::map<std::string, ComponentRegistry::Factory>& Factories() {
  static std::map<std::string, ComponentRegistry::Factory> factories;
  return factories;
}

// Non-owning pointers, filled only while a CheckingRoots object lives; the trees have to outlive
// that scope.
std::vector<const GameObject*> rootsBeingChecked;
// Incremented before use, so the first mark is 1 and 0 stays free for objects made in code. Marks
// need only differ, so gaps between them do no harm.
uint64_t lastDataFile = 0;

// Names the roots for the components' checks while they run.
class CheckingRoots {
 public:
  explicit CheckingRoots(std::vector<const GameObject*> roots) {
    rootsBeingChecked = std::move(roots);
  }
  // The list is emptied, not restored, so these scopes must not be nested. As a destructor it also
  // runs when Validate throws.
  ~CheckingRoots() { rootsBeingChecked.clear(); }
};

// Keyed by resource path without the extension. Contents are const and shared: a build holds its
// own reference, so ForgetFiles can empty the map without pulling the JSON from under it.
std::map<std::string, std::shared_ptr<const json>>& ParsedFiles() {
  static std::map<std::string, std::shared_ptr<const json>> files;
  return files;
}

// A file's parsed contents, or a DataError naming the file.
std::shared_ptr<const json> ReadFile(const std::string& resourcePath) {
  auto& files = ParsedFiles();
  if (auto it = files.find(resourcePath); it != files.end()) return it->second;
  std::optional<std::filesystem::path> path = ResolveAsset(resourcePath, {".json"});
  if (!path) throw DataError(resourcePath + ".json: no such file among the assets");
  std::ifstream in(*path);
  std::stringstream text;
  text << in.rdbuf();
  std::shared_ptr<const json> shared;
  try {
    shared = std::make_shared<const json>(ParseDataFile(text.str()));
  } catch (const DataError& e) {
    throw DataError(resourcePath + ".json: " + e.what());
  }
  // Stored only after a successful parse, so a file that failed is read again on the next request.
  files[resourcePath] = shared;
  return shared;
}

}  // namespace

// Builds detached objects from data; parents are linked so components can look upward while
// they are checked, but nothing is woken or added to the world here.
class Loader::Builder {
 public:
  explicit Builder(World& world) : world_(world), file_(++lastDataFile) {}

  // `name`, when given, replaces the name the data gives the object (a template's root takes the
  // name of its instance, so that faults inside it name the object as the scene has it).
  std::unique_ptr<GameObject> Build(const json& data, GameObject* parent, int depth = 0,
                                    const std::string* name = nullptr) {
    // The depth grows by one for each child level and also for each template entered. A template
    // that contains itself therefore ends here at depth 65 instead of exhausting the stack.
    if (depth > 64) throw DataError("objects nested too deeply (a template that contains itself?)");
    if (!data.is_object()) {
      const std::string what = "an object should be a JSON object, not " + BriefJson(data);
      // Under a parent, say which one; a root's file is named by the caller.
      throw path_.empty() ? DataError(what) : Fault("a child: " + what);
    }
    std::unique_ptr<GameObject> object;
    if (data.contains("template")) {
      if (!data["template"].is_string()) throw DataError("'template' should be a resource path");
      std::string path = data["template"].get<std::string>();
      std::shared_ptr<const json> file = ReadFile(path);
      if (!file->contains("object"))
        throw DataError(path + ".json: a template needs one root under \"object\"");
      const json* root = &(*file)["object"];
      // An instance without a name takes that of its template's root. The name is settled before
      // the build so that faults inside the template can already use it.
      const std::string instanceName =
          data.contains("name") ? Text(data, "name", "") : ChildName(data);
      json overridden;
      if (data.contains("overrides")) {
        // The parsed file is cached and shared with other instances, so overrides go into a
        // private copy. It is declared outside this block because root points at it until the
        // inner build ends.
        overridden = *root;
        // ApplyOverrides words its faults from path_, and the instance is not on it yet; without
        // this push they would name the parent.
        path_.push_back(instanceName);
        ApplyOverrides(data["overrides"], overridden, path);
        path_.pop_back();
        root = &overridden;
      }
      Builder inner(world_);
      // The inner builder continues this path, so faults in the template show the whole way from
      // the root. It also takes over this load's mark in place of the new one its constructor
      // drew, so the instance counts as part of the file that placed it.
      inner.path_ = path_;
      inner.file_ = file_;
      object = inner.Build(*root, parent, depth + 1, &instanceName);
      // Validate walks only this builder's list, so the template's objects have to be added or
      // their components would go unchecked.
      built_.insert(built_.end(), inner.built_.begin(), inner.built_.end());
    } else {
      object =
          std::make_unique<GameObject>(world_, name ? *name : Text(data, "name", "GameObject"));
      // Set directly, since the parent takes the object into its children only after this subtree
      // is built. Looking up works from here on; looking down from the parent does not find it
      // yet.
      object->parent_ = parent;
      object->dataFile_ = file_;
      built_.push_back(object.get());
    }
    // From here on the object may be fresh or come from a template. The fields below are applied
    // on top of it: active and the given rect fields replace the template's, while components and
    // children are added after its own.
    path_.push_back(object->Name());
    // This matters when a template's root is itself an instance. Say the scene names it X, the
    // outer template's root is named Y and the inner one's Z: the innermost build makes it Y, the
    // middle one has a name argument and leaves it, and the outermost sets X here.
    if (!name && data.contains("name")) object->SetName(Text(data, "name", object->Name()));
    path_.back() = object->Name();
    if (data.contains("active")) {
      if (!data["active"].is_boolean()) throw Fault("'active' should be true or false");
      object->activeSelf_ = data["active"].get<bool>();
    }
    if (data.contains("rect")) ApplyRect(data["rect"], object->transform());
    // Components are configured before the children in this data are built, so Configure cannot
    // find those. References to them can be checked in Validate, which runs after the whole tree
    // is built.
    if (data.contains("components")) AddComponents(data["components"], *object);
    if (data.contains("children")) {
      if (!data["children"].is_array()) throw Fault("'children' should be a list");
      for (const json& child : data["children"]) {
        auto built = Build(child, object.get(), depth + 1);
        object->children_.push_back(std::move(built));
      }
    }
    for (auto it = data.begin(); it != data.end(); ++it) {
      static const std::set<std::string> known = {"name",     "active",   "rect",     "components",
                                                  "children", "template", "overrides"};
      if (!known.count(it.key())) throw Fault("unknown field '" + it.key() + "'");
    }
    // A fault skips this pop and leaves path_ too long, so a Builder is not to be used again after
    // it has thrown.
    path_.pop_back();
    return object;
  }

  // Every component of the built objects checks what it refers to.
  void Validate() {
    // Stops at the first problem. By now path_ is empty, so the object's place is read from its
    // parent links instead, which for an instantiated template reach up into the scene it is meant
    // for.
    for (GameObject* o : built_)
      for (auto& c : o->Components())
        if (std::optional<std::string> problem = c->Validate())
          throw DataError(ObjectPath(*o) + ": " + *problem);
  }

 private:
  // A missing key gives the fallback, while a key with a value of another type throws. The message
  // carries no object path.
  static std::string Text(const json& data, const char* key, std::string fallback) {
    auto it = data.find(key);
    if (it == data.end()) return fallback;
    if (!it->is_string()) throw DataError(std::string("'") + key + "' should be a text");
    return it->get<std::string>();
  }

  DataError Fault(const std::string& what) const {
    std::string where;
    for (auto& p : path_) where += (where.empty() ? "" : "/") + p;
    return DataError("object " + where + ": " + what);
  }

  static std::string ObjectPath(const GameObject& o) {
    std::string path = o.Name();
    for (GameObject* p = o.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
    return "object " + path;
  }

  // An instance's "overrides": {"Child/Grandchild/Type": {properties}, "Type": {...}} sets
  // properties of components of the template's objects ("Type" alone: of its root),
  // "Child/rect" fields of an object's rect, and "Child/children" objects and "Child/components"
  // components added after that object's own, as if the template had been written with them. A path
  // that reaches into a template instance inside the template is handed on to that instance's own
  // overrides.
  void ApplyOverrides(const json& overrides, json& root, const std::string& templatePath) const {
    if (!overrides.is_object()) throw Fault("'overrides' should map \"Child/Type\" to properties");
    for (auto it = overrides.begin(); it != overrides.end(); ++it) {
      std::vector<std::string> steps;
      std::string rest = it.key();
      // Splits off all but the last part: "Panel/Row/Text" gives the steps Panel and Row and
      // leaves "Text" in rest, while "Text" alone gives no steps and so means the template's root.
      for (size_t slash; (slash = rest.find('/')) != std::string::npos;) {
        steps.push_back(rest.substr(0, slash));
        rest.erase(0, slash + 1);
      }
      if (rest == "children" || rest == "components") {
        if (!it.value().is_array())
          throw Fault("overrides: " + it.key() + " should be a list of objects");
      } else if (!it.value().is_object()) {
        throw Fault("overrides: " + it.key() + " should be an object of properties");
      } else if (it.value().contains("type")) {
        // The properties are merged into the component's own JSON, so a "type" among them would
        // replace the component's.
        throw Fault("overrides: " + it.key() + " cannot change a component's type");
      }
      try {
        Override(root, steps, 0, rest, it.value());
      } catch (const DataError& e) {
        throw Fault("overrides: " + it.key() + ": " + e.what() + " in " + templatePath);
      }
    }
  }

  // Walks one step per call and edits the JSON in place, so node must belong to a private copy. At
  // each level the first child with a matching name is taken for good: if the rest of the path
  // fails below it, a later sibling of the same name is not tried.
  static void Override(json& node, const std::vector<std::string>& steps, size_t step,
                       const std::string& type, const json& properties) {
    if (step == steps.size()) {
      if (type == "children" || type == "components") {
        // On a template instance the list is the instance's own, which Build adds after the
        // template's objects, so there is no need to hand it on.
        json& list = node[type];
        if (!list.is_array()) list = json::array();
        list.insert(list.end(), properties.begin(), properties.end());
        return;
      }
      if (type == "rect") {
        json& rect = node["rect"];
        if (!rect.is_object()) rect = json::object();
        // Merges field by field: overriding only "position" keeps the "size" the template wrote.
        rect.update(properties);
        return;
      }
      if (auto list = node.find("components"); list != node.end() && list->is_array())
        for (json& component : *list)
          if (component.is_object() && component.value("type", "") == type) {
            // Only the first component of that type is changed; a second one on the same object
            // cannot be reached by an override.
            component.update(properties);
            return;
          }
      // Components written on the instance itself were tried first. What is left can only be
      // inside its template, whose file is not opened here; the override is stored on the instance
      // and resolved when that is built.
      if (node.contains("template")) return HandOn(node, type, properties);
      throw DataError("no component " + type);
    }
    if (auto children = node.find("children"); children != node.end() && children->is_array())
      for (json& child : *children)
        if (ChildName(child) == steps[step])
          return Override(child, steps, step + 1, type, properties);
    if (node.contains("template")) {
      std::string path;
      // Only the steps not yet walked are handed on, because the nested template sees paths from
      // its own root. With the steps A, B, C and an instance found at A, the key becomes "B/C/"
      // plus the type.
      for (size_t i = step; i < steps.size(); ++i) path += steps[i] + "/";
      return HandOn(node, path + type, properties);
    }
    throw DataError("no object " + steps[step]);
  }

  // Merges into overrides the instance may already have under the same key. Lists are appended;
  // properties replace those of the same name and keep the others, so the outer file has the last
  // word.
  static void HandOn(json& instance, const std::string& key, const json& properties) {
    json& own = instance["overrides"];
    if (!own.is_object()) own = json::object();
    json& entry = own[key];
    if (properties.is_array()) {
      if (!entry.is_array()) entry = json::array();
      entry.insert(entry.end(), properties.begin(), properties.end());
    } else {
      entry.update(properties);
    }
  }

  // The name an object of a data file will have: its own, or its template's.
  static std::string ChildName(const json& child) {
    // No fault is raised for a child that is not an object; Build rejects it when it gets there.
    if (!child.is_object()) return {};
    if (auto name = child.find("name"); name != child.end() && name->is_string())
      return name->get<std::string>();
    if (auto path = child.find("template"); path != child.end() && path->is_string()) {
      // Override paths have to match a child that is named only in its template, so that file is
      // read here. An error in reading it surfaces as a fault of the override.
      std::shared_ptr<const json> file = ReadFile(path->get<std::string>());
      if (auto root = file->find("object"); root != file->end() && root->is_object())
        return root->value("name", "GameObject");
    }
    return child.value("name", "GameObject");
  }

 public:
  // The sprites the Images of `data` name, if it is active, and of its active children, in file
  // order; templates are read with their overrides applied as Build applies them.
  void Pictures(const json& data, std::vector<std::string>& sprites, int depth = 0) const {
    // Gives up quietly where Build would throw, since this pass only collects names.
    if (depth > 64 || !data.is_object()) return;
    if (auto active = data.find("active");
        active != data.end() && active->is_boolean() && !active->get<bool>())
      return;
    if (auto path = data.find("template"); path != data.end() && path->is_string()) {
      std::shared_ptr<const json> file = ReadFile(path->get<std::string>());
      if (auto root = file->find("object"); root != file->end()) {
        if (auto overrides = data.find("overrides"); overrides != data.end()) {
          // Copied for the same reason as in Build: the cached file must stay as it was read.
          json overridden = *root;
          ApplyOverrides(*overrides, overridden, path->get<std::string>());
          Pictures(overridden, sprites, depth + 1);
        } else {
          Pictures(*root, sprites, depth + 1);
        }
      }
    }
    if (auto list = data.find("components"); list != data.end() && list->is_array())
      for (const json& component : *list)
        if (component.is_object() && component.value("type", "") == "Image")
          if (auto sprite = component.find("sprite");
              sprite != component.end() && sprite->is_string())
            sprites.push_back(sprite->get<std::string>());
    if (auto children = data.find("children"); children != data.end() && children->is_array())
      for (const json& child : *children) Pictures(child, sprites, depth + 1);
  }

 private:
  void ApplyRect(const json& rect, Transform& t) {
    if (!rect.is_object()) throw Fault("'rect' should be an object");
    Properties p(rect);
    try {
      // Anchors not given keep what the transform has, so an instance that writes only "anchorMin"
      // retains its template's maximum. A given "anchor" then replaces both.
      Vec2 min = p.Vector2("anchorMin").value_or(t.AnchorMin());
      Vec2 max = p.Vector2("anchorMax").value_or(t.AnchorMax());
      if (auto anchor = p.Vector2("anchor")) min = max = *anchor;
      t.SetAnchors(min, max);
      if (auto v = p.Vector2("pivot")) t.SetPivot(*v);
      if (auto v = p.Vector2("size")) t.SetSizeDelta(*v);
      if (auto v = p.Vector2("position")) t.SetAnchoredPosition(*v);
      if (auto v = p.Float("z")) t.SetZ(*v);
      if (auto v = p.Vector3("rotation")) t.SetLocalEulerAngles(*v);
      if (auto v = p.Vector3("scale")) t.SetLocalScale(*v);
      // Comes after "scale" and so wins when both are given. It scales x and y and leaves z at 1.
      if (auto v = p.Float("uniformScale")) t.SetLocalScale({*v, *v, 1});
    } catch (const DataError& e) {
      throw Fault(std::string("rect: ") + e.what());
    }
    // Runs after the reads above because those determine what counts as unread. The loop throws on
    // its first pass, so one field is reported at a time.
    for (const std::string& key : p.Unread()) throw Fault("rect: unknown field '" + key + "'");
  }

  void AddComponents(const json& list, GameObject& object) {
    if (!list.is_array()) throw Fault("'components' should be a list");
    for (const json& entry : list) {
      if (!entry.is_object() || !entry.contains("type") || !entry["type"].is_string())
        throw Fault("a component needs a \"type\"");
      std::string type = entry["type"].get<std::string>();
      std::unique_ptr<Component> component = ComponentRegistry::Create(type);
      if (!component) throw Fault("unknown component '" + type + "'");
      Properties properties(entry);
      // Set before Configure, so that the component can already reach its object and the parents
      // above it.
      component->owner_ = &object;
      try {
        component->Configure(properties);
      } catch (const DataError& e) {
        throw Fault(type + ": " + e.what());
      } catch (const nlohmann::json::exception& e) {
        // A component that read its JSON by hand: still a fault of this file, never of a frame.
        throw Fault(type + ": " + e.what());
      }
      for (const std::string& key : properties.Unread())
        throw Fault(type + ": unknown property '" + key + "'");
      // Handed over only once configured and free of unknown properties; until then a fault
      // destroys the component with its unique_ptr. Components are added in file order, so
      // Configure cannot find on its own object one listed further down.
      object.Attach(std::move(component));
    }
  }

  World& world_;
  uint64_t file_;  // this load's mark on every object it builds
  // Names from the root down to the object being built, kept for fault messages.
  std::vector<std::string> path_;
  // Not owned: the trees own these objects. Moving a unique_ptr does not move its object, so the
  // pointers hold while children and roots change hands.
  std::vector<GameObject*> built_;
};

void ComponentRegistry::Register(const std::string& type, Factory factory) {
  // Registering a type again replaces its factory.
  Factories()[type] = std::move(factory);
}

std::unique_ptr<Component> ComponentRegistry::Create(const std::string& type) {
  auto it = Factories().find(type);
  return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(const std::string& type) {
  return Factories().count(type) != 0;
}

std::optional<std::string> Loader::BuildRoots(World& world, const std::string& sceneName,
                                              std::vector<std::unique_ptr<GameObject>>& roots) {
  const std::string path = "Scenes/" + sceneName;
  try {
    std::shared_ptr<const json> file = ReadFile(path);
    if (!file->contains("objects") || !(*file)["objects"].is_array())
      throw DataError("a scene needs a list of root objects under \"objects\"");
    // One builder serves all roots, which gives the scene's objects the same mark and lets
    // Validate cover them together.
    Builder builder(world);
    for (const json& data : (*file)["objects"]) roots.push_back(builder.Build(data, nullptr));
    std::vector<const GameObject*> checked;
    for (auto& root : roots) checked.push_back(root.get());
    // Set up after the last root is built, so a component's check can look for objects under any
    // root of the scene, including later ones.
    CheckingRoots scope(std::move(checked));
    builder.Validate();
  } catch (const DataError& e) {
    std::string message = e.what();
    // A message that already names a file is left alone. Otherwise the scene is put in front:
    // "object Canvas/Title: ..." in scene Main becomes "Scenes/Main.json: object Canvas/Title:
    // ...".
    if (message.rfind(path, 0) != 0 && message.find(".json:") == std::string::npos)
      message = path + ".json: " + message;
    return message;
  }
  return std::nullopt;
}

std::optional<std::string> Loader::BuildScene(World& world, const std::string& sceneName) {
  std::vector<std::unique_ptr<GameObject>> roots;
  // On an error roots may hold the trees finished before the fault. They are destroyed with the
  // vector, and none has been adopted.
  if (std::optional<std::string> error = BuildRoots(world, sceneName, roots)) return error;
  for (auto& root : roots) world.Adopt(std::move(root), nullptr);
  return std::nullopt;
}

std::optional<std::string> Loader::CheckScene(World& world, const std::string& sceneName,
                                              const Inspect& inspect) {
  std::vector<std::unique_ptr<GameObject>> roots;
  if (std::optional<std::string> error = BuildRoots(world, sceneName, roots)) return error;
  // The trees are never adopted and die on return, so inspect must not keep pointers into them.
  // The checking scope has ended by now, so RootsBeingChecked is empty while inspect runs.
  return inspect ? inspect(roots) : std::nullopt;
}

std::vector<std::string> Loader::PicturesNamed(World& world, const std::string& sceneName) {
  std::vector<std::string> sprites;
  try {
    std::shared_ptr<const json> file = ReadFile("Scenes/" + sceneName);
    if (auto objects = file->find("objects"); objects != file->end() && objects->is_array()) {
      // Made only for its override handling; no objects are built. After a fault the names
      // collected so far are still returned.
      Builder reader(world);
      for (const json& data : *objects) reader.Pictures(data, sprites);
    }
  } catch (const DataError&) {
    // Loading the scene will say what is wrong with it.
  } catch (const nlohmann::json::exception&) {
  }
  return sprites;
}

Loader::Instance Loader::Instantiate(World& world, const std::string& resourcePath,
                                     GameObject* parent) {
  std::unique_ptr<GameObject> root;
  try {
    std::shared_ptr<const json> file = ReadFile(resourcePath);
    if (!file->contains("object")) throw DataError("a template needs one root under \"object\"");
    Builder builder(world);
    // The parent link is set for upward lookups, but the parent's list of children is not touched,
    // so a failed build leaves nothing to undo there.
    root = builder.Build((*file)["object"], parent);
    CheckingRoots scope({root.get()});
    builder.Validate();
  } catch (const DataError& e) {
    std::string message = e.what();
    if (message.find(".json:") == std::string::npos) message = resourcePath + ".json: " + message;
    return {nullptr, message};
  }
  // Renamed after the checks, so that faults name the root as the template writes it.
  root->SetName(root->Name() + "(Clone)");
  return {&world.Adopt(std::move(root), parent), {}};
}

void Loader::ForgetFiles() {
  ParsedFiles().clear();
}

// A reference to the live list, which is cleared when the check ends; a caller that needs the
// roots for longer has to copy it.
const std::vector<const GameObject*>& Loader::RootsBeingChecked() {
  return rootsBeingChecked;
}

}  // namespace engine
