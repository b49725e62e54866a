/*
 * Builds object trees from the JSON of scenes and templates. Get reads a template once, caches the
 * finished tree and returns a const reference; LoadScene builds fresh roots on each call and gives
 * them to the caller. Both run Build, which recurses through children and, on a "template" key,
 * calls back into Get and clones the result. Each load has its own LoadContext, and work deferred
 * during Build runs only when that load's tree is complete.
 */
#include "engine/core/templates.hpp"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string_view>

#include "engine/core/fields.hpp"
#include "engine/core/load_context.hpp"
#include "engine/core/registry.hpp"

namespace zv {

namespace {
const char* const kObjectKeys[] = {"name", "active",     "position", "rotation", "scale",
                                   "rect", "components", "children", "template"};
const char* const kRectKeys[] = {"anchorMin", "anchorMax", "pivot", "pos", "size"};

// A door keeps its panel in its own folder with its pictures and script, so
// that everything of one door is found in one place.
constexpr std::string_view kDoorPrefix = "doors/";
constexpr const char* kDoorFile = "door.json";

// Exactly one folder below the prefix counts: "doors/red" is a door and maps to
// doors/red/door.json, while "doors/red/lamp" is not and maps to templates/doors/red/lamp.json.
bool IsDoorName(const std::string& name) {
  return name.starts_with(kDoorPrefix) && name.size() > kDoorPrefix.size() &&
         name.find('/', kDoorPrefix.size()) == std::string::npos;
}

// The template's file, relative to the assets folder.
std::string FileName(const std::string& name) {
  if (IsDoorName(name)) return name + "/" + kDoorFile;
  return "templates/" + name + ".json";
}

template <std::size_t N>
void CheckKeys(const nlohmann::json& j, const char* const (&allowed)[N], const char* what,
               LoadContext& ctx) {
  // Fail throws, so a misspelt key such as "postion" stops the load instead of leaving a default
  // in place unnoticed. Callers check first that j is an object.
  for (auto it = j.begin(); it != j.end(); ++it)
    if (std::none_of(std::begin(allowed), std::end(allowed),
                     [&](const char* k) { return it.key() == k; }))
      ctx.Fail(std::string("unknown ") + what + " key '" + it.key() + "'");
}
}  // namespace

TemplateLibrary::TemplateLibrary(std::filesystem::path assets, const ComponentRegistry& registry)
    : assets_(std::move(assets)), registry_(registry) {}

TemplateLibrary::~TemplateLibrary() = default;

bool TemplateLibrary::Exists(const std::string& name) const {
  if (cache_.count(name)) return true;
  // Get refuses these names too, so the two agree. True means that the file is there, not that it
  // loads.
  if (name.find("..") != std::string::npos) return false;
  return std::filesystem::is_regular_file(assets_ / FileName(name));
}

std::vector<std::string> TemplateLibrary::TemplateNames() const {
  std::vector<std::string> names;
  const auto dir = assets_ / "templates";
  if (std::filesystem::is_directory(dir)) {
    for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
      if (!e.is_regular_file() || e.path().extension() != ".json") continue;
      auto rel = std::filesystem::relative(e.path(), dir).replace_extension("");
      names.push_back(rel.generic_string());
    }
  }
  const auto doors = assets_ / "doors";
  if (std::filesystem::is_directory(doors)) {
    for (const auto& e : std::filesystem::directory_iterator(doors))
      if (std::filesystem::is_regular_file(e.path() / kDoorFile))
        names.push_back(std::string(kDoorPrefix) + e.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

nlohmann::json TemplateLibrary::ReadJson(const std::filesystem::path& file,
                                         const std::string& shown) {
  std::ifstream in(file);
  if (!in) throw LoadError(shown + ": file not found");
  std::stringstream ss;
  ss << in.rdbuf();
  try {
    return nlohmann::json::parse(ss.str());
  } catch (const nlohmann::json::parse_error& e) {
    throw LoadError(shown + ": not valid JSON: " + e.what());
  }
}

const GameObject& TemplateLibrary::Get(const std::string& name) {
  if (auto it = cache_.find(name); it != cache_.end()) return *it->second;
  const std::string shown = FileName(name);
  if (name.find("..") != std::string::npos)
    throw LoadError(shown + ": a template name may not leave the folder");
  // loading_ holds the names still being built, outermost first. If A uses B and B uses A, the
  // second Get("A") finds [A, B] here and stops; the cache cannot catch this, as A is not in it
  // until finished.
  if (std::find(loading_.begin(), loading_.end(), name) != loading_.end())
    throw LoadError(shown + ": the template contains itself");
  const nlohmann::json doc = ReadJson(assets_ / shown, shown);
  loading_.push_back(name);
  // Takes the name off on a normal return and on a throw alike; a name left behind would make the
  // next Get of it report a cycle.
  struct Pop {
    std::vector<std::string>& v;
    ~Pop() { v.pop_back(); }
  } pop{loading_};
  LoadContext ctx(shown, assets_, *this, registry_);
  if (!doc.is_object()) ctx.Fail("a template file holds one object");
  std::unique_ptr<GameObject> root = Build(doc, ctx, "");
  // Must come before RunDeferred: without a template root, Resolve would search the scene roots,
  // which are empty here, and fail.
  ctx.SetTemplateRoot(root.get());
  ctx.RunDeferred();
  // Cached only after the deferred work has succeeded, so a failed load leaves no half-finished
  // tree behind and the next Get reads the file again.
  return *(cache_[name] = std::move(root));
}

std::vector<std::unique_ptr<GameObject>> TemplateLibrary::LoadScene(const std::string& name) {
  const std::string shown = "scenes/" + name + ".json";
  const nlohmann::json doc = ReadJson(assets_ / "scenes" / (name + ".json"), shown);
  LoadContext ctx(shown, assets_, *this, registry_);
  if (!doc.is_object() || !doc.contains("objects") || !doc["objects"].is_array())
    ctx.Fail("a scene file holds {\"objects\": [...]}");
  std::vector<std::unique_ptr<GameObject>> roots;
  // The roots all exist before RunDeferred, so an object under the first may refer to one under
  // the last. Growing the vector moves the owning pointers, not the objects, so the addresses
  // given to ctx stay good.
  for (const auto& o : doc["objects"]) {
    roots.push_back(Build(o, ctx, ""));
    ctx.AddSceneRoot(roots.back().get());
  }
  ctx.RunDeferred();
  return roots;
}

std::unique_ptr<GameObject> TemplateLibrary::Build(const nlohmann::json& j, LoadContext& ctx,
                                                   const std::string& parentPath) {
  if (!j.is_object()) ctx.Fail("expected an object");
  const std::string name =
      j.contains("name") && j["name"].is_string() ? j["name"].get<std::string>() : "";
  const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
  ctx.Enter(path, "");
  CheckKeys(j, kObjectKeys, "object", ctx);
  std::unique_ptr<GameObject> obj;
  if (j.contains("template")) {
    if (!j["template"].is_string()) ctx.Fail("\"template\" must be a template name");
    const std::string tname = j["template"].get<std::string>();
    const GameObject* prefab = nullptr;
    try {
      prefab = &Get(tname);
    } catch (const LoadError& e) {
      ctx.Enter(path, "template");
      // The inner message is wrapped, so nested failures read from the outside in:
      // "scenes/main.json: object 'Menu': template: template 'ui/button' does not load:
      // templates/ui/button.json: file not found".
      ctx.Fail(std::string("template '") + tname + "' does not load: " + e.what());
    }
    // The cached tree is shared by its users, so each gets a copy to change. The keys read below
    // then override its values, and children listed here are appended after the template's own.
    obj = registry_.Clone(*prefab);
    if (!name.empty()) obj->SetName(name);
  } else {
    if (name.empty()) ctx.Fail("an object needs a \"name\"");
    obj = std::make_unique<GameObject>(name);
  }
  if (j.contains("active")) {
    ctx.Enter(path, "active");
    if (!j["active"].is_boolean()) ctx.Fail("expected true or false");
    obj->activeSelf_ = j["active"].get<bool>();
  }
  ReadTransform(j, *obj, ctx, path);
  if (j.contains("components")) AddComponents(j["components"], *obj, ctx, path);
  if (j.contains("children")) {
    ctx.Enter(path, "children");
    if (!j["children"].is_array()) ctx.Fail("expected a list of objects");
    for (const auto& c : j["children"]) {
      std::unique_ptr<GameObject> child = Build(c, ctx, path);
      child->parent_ = obj.get();
      obj->children_.push_back(std::move(child));
    }
  }
  return obj;
}

void TemplateLibrary::ReadTransform(const nlohmann::json& j, GameObject& obj, LoadContext& ctx,
                                    const std::string& path) {
  if (j.contains("rect")) {
    ctx.Enter(path, "rect");
    const auto& r = j["rect"];
    if (!r.is_object()) ctx.Fail("expected {anchorMin, anchorMax, pivot, pos, size}");
    CheckKeys(r, kRectKeys, "rect", ctx);
    RectData& rd = obj.rect();
    if (r.contains("anchorMin")) rd.anchorMin = ReadVec2(r["anchorMin"], ctx);
    if (r.contains("anchorMax")) rd.anchorMax = ReadVec2(r["anchorMax"], ctx);
    if (r.contains("pivot")) rd.pivot = ReadVec2(r["pivot"], ctx);
    if (r.contains("pos")) rd.anchoredPosition = ReadVec2(r["pos"], ctx);
    if (r.contains("size")) rd.sizeDelta = ReadVec2(r["size"], ctx);
  }
  if (j.contains("position")) {
    ctx.Enter(path, "position");
    const Vec3 p = ReadVec3(j["position"], ctx);
    obj.position_ = p;
    // Position is read after "rect" and wins over its "pos": with pos [0, 0] and position [30, 40,
    // 0] the anchored position ends as (30, 40).
    if (obj.rect_) obj.rect_->anchoredPosition = p.xy();
  }
  if (j.contains("rotation")) {
    ctx.Enter(path, "rotation");
    if (!j["rotation"].is_number()) ctx.Fail("expected degrees");
    obj.SetLocalRotation(j["rotation"].get<float>());
  }
  if (j.contains("scale")) {
    ctx.Enter(path, "scale");
    const auto& s = j["scale"];
    if (s.is_number()) {
      const float f = s.get<float>();
      obj.scale_ = {f, f, f};
    } else {
      Vec3 v = ReadVec3(s, ctx);
      // A single number 2 gives (2, 2, 2), while the pair [2, 3] gives (2, 3, 1), leaving depth
      // unscaled.
      if (s.size() == 2) v.z = 1;
      obj.scale_ = v;
    }
  }
}

void TemplateLibrary::AddComponents(const nlohmann::json& list, GameObject& obj, LoadContext& ctx,
                                    const std::string& path) {
  ctx.Enter(path, "components");
  if (!list.is_array()) ctx.Fail("expected a list of components");
  for (const auto& cj : list) {
    ctx.Enter(path, "components");
    if (!cj.is_object() || !cj.contains("type") || !cj["type"].is_string())
      ctx.Fail("a component needs a \"type\"");
    const std::string type = cj["type"].get<std::string>();
    const TypeInfo* info = registry_.Find(type);
    if (!info) ctx.Fail("unknown component '" + type + "'");
    std::unique_ptr<Component> c = registry_.Create(type);
    // nlohmann::json keeps object keys sorted, so fields are read in alphabetical order, not in
    // the order written.
    for (auto it = cj.begin(); it != cj.end(); ++it) {
      if (it.key() == "type") continue;
      ctx.Enter(path, type + "." + it.key());
      if (it.key() == "enabled") {
        if (!it->is_boolean()) ctx.Fail("expected true or false");
        c->SetEnabled(it->get<bool>());
        continue;
      }
      const FieldInfo* f = info->Field(it.key());
      if (!f) ctx.Fail("component '" + type + "' has no field '" + it.key() + "'");
      f->read(*c, *it, ctx);
    }
    // Attached only when its fields have been read; if one fails, c is destroyed by the throw and
    // never reaches obj.
    obj.AddComponent(std::move(c));
  }
}

const Palette& TemplateLibrary::palette() {
  // Read on first use and kept; if loading throws, palette_ stays empty and the next call tries
  // again.
  if (!palette_) palette_ = Palette::Load(assets_ / "style" / "palette.json");
  return *palette_;
}

const PictureIndex& TemplateLibrary::pictures() {
  if (!pictures_) pictures_.emplace(PictureRoots(assets_), assets_ / "resources");
  return *pictures_;
}

}  // namespace zv
