/*
 * Turns a JSON screen document into a live widget subtree, or into one logged error with nothing
 * left behind. A file goes through a per-loader cache of parsed documents, while a string is
 * parsed on each call; both then meet in Build. There a Builder creates the widgets depth first,
 * inactive, and queues references between them. Those references are resolved once the whole tree
 * exists, and only then are widgets switched on. Problems in the document's content travel as
 * LoadError exceptions up to Build, which destroys the partial subtree. Custom component types
 * live in one process-wide table behind a mutex.
 */
#include "engine/ui/ScreenLoader.h"

#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/io/FileReader.h"
#include "engine/io/JsonReader.h"
#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::ui {

using nlohmann::json;

namespace {

// Build compares the document's "format" with this number for equality, so raising it rejects
// files that state the old number. Files without the field are read as the current format.
constexpr int kFormatVersion = 1;

// Thrown from any depth of the build and caught in Build, which joins it to the source name as
// "source: path: reason". An empty path stands for the document itself and is printed as
// "(document)".
struct LoadError {
  std::string path;
  std::string reason;
};

// The table is a function-local static, created on first use, so a registration made during static
// initialisation of another source file finds it constructed. Hold CustomTypesMutex for as long as
// the returned reference or an iterator into it is in use.
std::map<std::string, ScreenLoader::ComponentFactory>& CustomTypes() {
  static std::map<std::string, ScreenLoader::ComponentFactory> types;
  return types;
}
std::mutex& CustomTypesMutex() {
  static std::mutex mutex;
  return mutex;
}

// Reads the fields of one JSON object, remembering which were read so that a misspelt field is
// reported instead of silently ignored.
class Fields {
 public:
  // Keeps a reference to the object, not a copy, so the document must outlive this reader. The
  // object check comes first because the lookups by key below assume an object.
  Fields(const json& object, std::string path) : m_Object(object), m_Path(std::move(path)) {
    if (!object.is_object()) {
      throw LoadError{m_Path, "expected an object"};
    }
  }

  const std::string& Path() const { return m_Path; }
  // The top-level reader has an empty path, so its keys stand alone: "format". Further down the
  // parts are joined with a dot: "root.children[0]" and "rect" give "root.children[0].rect".
  std::string PathOf(const std::string& key) const { return m_Path.empty() ? key : m_Path + "." + key; }
  bool Has(const std::string& key) const { return m_Object.contains(key); }

  // Marks the key as read even when it is absent, which is harmless because CheckAllRead walks
  // only the keys that exist. A key present with the value null returns a pointer to that null, so
  // the typed readers report a wrong type instead of using their fallback.
  const json* Get(const std::string& key) {
    m_Read.insert(key);
    auto it = m_Object.find(key);
    return it == m_Object.end() ? nullptr : &*it;
  }
  const json& Require(const std::string& key) {
    const json* v = Get(key);
    if (v == nullptr) {
      throw LoadError{PathOf(key), "missing field"};
    }
    return *v;
  }

  bool Bool(const std::string& key, bool fallback) {
    const json* v = Get(key);
    if (v == nullptr) return fallback;
    if (!v->is_boolean()) throw LoadError{PathOf(key), "expected true or false"};
    return v->get<bool>();
  }
  // A number written with a fraction part, such as 14.0, is stored as floating point and is
  // rejected here. Float accepts both 14 and 14.0.
  int Int(const std::string& key, int fallback) {
    const json* v = Get(key);
    if (v == nullptr) return fallback;
    if (!v->is_number_integer()) throw LoadError{PathOf(key), "expected an integer"};
    return v->get<int>();
  }
  float Float(const std::string& key, float fallback) {
    const json* v = Get(key);
    if (v == nullptr) return fallback;
    if (!v->is_number()) throw LoadError{PathOf(key), "expected a number"};
    return v->get<float>();
  }
  std::string String(const std::string& key, const std::string& fallback) {
    const json* v = Get(key);
    if (v == nullptr) return fallback;
    if (!v->is_string()) throw LoadError{PathOf(key), "expected a string"};
    return v->get<std::string>();
  }
  // An absent field gives an empty vector, and a present one must have exactly the requested
  // length. With counts above zero, empty can therefore only mean absent, which is how Vec2, Vec3
  // and Color decide to use their fallback.
  std::vector<float> Numbers(const std::string& key, size_t count) {
    const json* v = Get(key);
    if (v == nullptr) return {};
    if (!v->is_array() || v->size() != count) {
      throw LoadError{PathOf(key), "expected an array of " + std::to_string(count) + " numbers"};
    }
    std::vector<float> out;
    for (const auto& n : *v) {
      if (!n.is_number()) throw LoadError{PathOf(key), "expected an array of " + std::to_string(count) + " numbers"};
      out.push_back(n.get<float>());
    }
    return out;
  }
  glm::vec2 Vec2(const std::string& key, glm::vec2 fallback) {
    auto n = Numbers(key, 2);
    return n.empty() ? fallback : glm::vec2(n[0], n[1]);
  }
  glm::vec3 Vec3(const std::string& key, glm::vec3 fallback) {
    auto n = Numbers(key, 3);
    return n.empty() ? fallback : glm::vec3(n[0], n[1], n[2]);
  }
  glm::vec4 Color(const std::string& key, glm::vec4 fallback) {
    auto n = Numbers(key, 4);
    return n.empty() ? fallback : glm::vec4(n[0], n[1], n[2], n[3]);
  }
  // Matches the string against ToString of each listed value, so the array at the call decides
  // which names a file may use. An enumerator left out of that array is rejected even if it
  // exists. A value that is not a string ends in the same error, which lists the accepted names.
  template <typename E, size_t N>
  E Enum(const std::string& key, E fallback, const E (&values)[N]) {
    const json* v = Get(key);
    if (v == nullptr) return fallback;
    if (v->is_string()) {
      for (E e : values) {
        if (v->get<std::string>() == ToString(e)) return e;
      }
    }
    std::string names;
    for (E e : values) names += (names.empty() ? "" : ", ") + std::string(ToString(e));
    throw LoadError{PathOf(key), "expected one of " + names};
  }

  // Every field of the object must have been read.
  void CheckAllRead() const {
    for (auto it = m_Object.begin(); it != m_Object.end(); ++it) {
      if (!m_Read.contains(it.key())) {
        throw LoadError{PathOf(it.key()), "unknown field"};
      }
    }
  }

 private:
  const json& m_Object;
  std::string m_Path;
  std::set<std::string> m_Read;
};

// A link from a component to another widget, held back until the tree is complete. The field path
// is stored as text because the Fields object that produced it is gone when the link is resolved.
struct PendingReference {
  std::string fieldPath;
  std::string widgetPath;
  std::function<void(Widget&)> assign;
};

// Used for one load: BuildWidget for the root, then ResolveReferences, then Activate. Root stays
// null until the first widget is created, and Build relies on that to know whether there is
// anything to destroy after an error.
class Builder {
 public:
  Builder(WidgetTree& tree) : m_Tree(tree) {}

  // Creates the widget, then reads its rectangle, components and children, recursing for each
  // child with this widget as parent. The first widget created becomes the root, so every later
  // one hangs below it and destroying the root removes them all.
  Widget& BuildWidget(const json& node, const std::string& path, Widget* parent) {
    Fields f(node, path);
    const json& nameValue = f.Require("name");
    if (!nameValue.is_string() || nameValue.get<std::string>().empty()) {
      throw LoadError{f.PathOf("name"), "expected a non-empty string"};
    }
    Widget& w = m_Tree.CreateWidget(nameValue.get<std::string>(), parent);
    if (m_Root == nullptr) {
      m_Root = &w;
    }
    // Built inactive; activated at the end so components see OnEnable once the tree is complete.
    const bool active = f.Bool("active", true);
    // A widget is recorded before its children are built, so the list is in parent-first order
    // with the root at the front. Activate depends on both facts.
    m_Activation.push_back({&w, active});
    w.SetActive(false);
    if (const json* rect = f.Get("rect")) {
      ReadRect(w, *rect, f.PathOf("rect"));
    }
    if (const json* components = f.Get("components")) {
      if (!components->is_array()) throw LoadError{f.PathOf("components"), "expected an array"};
      for (size_t i = 0; i < components->size(); ++i) {
        ReadComponent(w, (*components)[i], f.PathOf("components") + "[" + std::to_string(i) + "]");
      }
    }
    if (const json* children = f.Get("children")) {
      if (!children->is_array()) throw LoadError{f.PathOf("children"), "expected an array"};
      for (size_t i = 0; i < children->size(); ++i) {
        BuildWidget((*children)[i], f.PathOf("children") + "[" + std::to_string(i) + "]", &w);
      }
    }
    // Runs after the children, so an unknown field on a widget is reported only if nothing below
    // it failed first.
    f.CheckAllRead();
    return w;
  }

  // Paths are looked up from the root of this load, not from the widget that holds the reference;
  // an empty path or "." means the root itself. Because every widget exists by now, a reference
  // may name one that comes later in the file. It must run before Activate, so that components are
  // enabled with their links already set.
  void ResolveReferences() {
    for (const auto& ref : m_References) {
      Widget* target = (ref.widgetPath.empty() || ref.widgetPath == ".") ? m_Root : m_Root->Find(ref.widgetPath);
      if (target == nullptr) {
        throw LoadError{ref.fieldPath, "no widget at path '" + ref.widgetPath + "' below the root"};
      }
      ref.assign(*target);
    }
  }

  void Activate() {
    // Children first so each widget's own flag is final before its parent turns on.
    for (auto it = m_Activation.rbegin(); it != m_Activation.rend(); ++it) {
      // With widgets recorded as root, A, A1, B, the loop visits B, A1, A and skips the root.
      // Widgets marked inactive are left as BuildWidget set them.
      if (it->second && it->first != m_Root) {
        it->first->SetActive(true);
      }
    }
    // The root goes last, with its own flag from the front of the list. Turning it on earlier
    // would let components become enabled while flags below it were still being set.
    if (m_Root != nullptr && !m_Activation.empty()) {
      m_Root->SetActive(m_Activation.front().second);
    }
  }

  Widget* Root() const { return m_Root; }

 private:
  // Most omitted fields keep the transform's current value. "size" is written to the size delta,
  // so it is not the final size of a rectangle whose anchors are apart.
  void ReadRect(Widget& w, const json& node, const std::string& path) {
    Fields f(node, path);
    RectTransform& r = w.Rect();
    r.SetAnchorMin(f.Vec2("anchorMin", r.GetAnchorMin()));
    r.SetAnchorMax(f.Vec2("anchorMax", r.GetAnchorMax()));
    r.SetPivot(f.Vec2("pivot", r.GetPivot()));
    r.SetAnchoredPosition(f.Vec2("anchoredPosition", r.GetAnchoredPosition()));
    r.SetSizeDelta(f.Vec2("size", r.GetSizeDelta()));
    r.SetLocalScale(f.Vec3("scale", r.GetLocalScale()));
    r.SetLocalRotationDegrees(f.Float("rotation", 0.0f));
    f.CheckAllRead();
  }

  // Only checks and queues the reference; whether the widget exists is found out in
  // ResolveReferences. The assign callbacks capture the component by reference, so the component
  // must stay at its address until then.
  void Reference(Fields& f, const std::string& key, std::function<void(Widget&)> assign) {
    const json* v = f.Get(key);
    if (v == nullptr) return;
    if (!v->is_string()) throw LoadError{f.PathOf(key), "expected a widget path string"};
    m_References.push_back({f.PathOf(key), v->get<std::string>(), std::move(assign)});
  }

  // The graphic's own current values serve as fallbacks, so an omitted field leaves its default
  // untouched.
  void ReadGraphic(Fields& f, Graphic& g) {
    g.SetColor(f.Color("color", g.GetColor()));
    g.SetRaycastTarget(f.Bool("raycastTarget", g.GetRaycastTarget()));
  }

  // Unlike ReadGraphic, this uses fixed fallbacks: an omitted "interactable" sets true, and an
  // omitted "transition" sets None whatever the component started with.
  void ReadSelectable(Fields& f, Selectable& s) {
    s.SetInteractable(f.Bool("interactable", true));
    static constexpr Transition kTransitions[] = {Transition::None, Transition::ColorTint, Transition::SpriteSwap};
    s.SetTransition(f.Enum("transition", Transition::None, kTransitions));
    SpriteState state;
    state.highlightedSprite = f.String("highlightedSprite", "");
    state.pressedSprite = f.String("pressedSprite", "");
    state.disabledSprite = f.String("disabledSprite", "");
    s.SetSpriteState(state);
    Reference(f, "targetGraphic", [&s](Widget& t) { s.SetTargetGraphic(t.Handle()); });
  }

  // Adds the component first and then fills it from the JSON, so an error midway leaves a
  // half-configured component that goes away with the subtree. A new built-in type needs a branch
  // here that sets "added", and its name in the list in IsComponentTypeKnown. Branches are tested
  // before the custom table, so a custom type registered under a built-in name is not reached.
  void ReadComponent(Widget& w, const json& node, const std::string& path) {
    Fields f(node, path);
    const std::string type = f.String("type", "");
    // An empty type string is reported in the same way as an absent one.
    if (type.empty()) throw LoadError{f.PathOf("type"), "missing field"};
    const bool enabled = f.Bool("enabled", true);
    Component* added = nullptr;
    if (type == "Canvas") {
      auto& c = w.AddComponent<Canvas>();
      c.SetSortingOrder(f.Int("sortingOrder", 0));
      c.SetOverrideSorting(f.Bool("overrideSorting", false));
      added = &c;
    } else if (type == "GraphicRaycaster") {
      added = &w.AddComponent<GraphicRaycaster>();
    } else if (type == "CanvasScaler") {
      auto& c = w.AddComponent<CanvasScaler>();
      static constexpr ScaleMode kModes[] = {ScaleMode::ConstantPixelSize, ScaleMode::ScaleWithScreenSize,
                                             ScaleMode::FitReference};
      c.SetScaleMode(f.Enum("mode", ScaleMode::ScaleWithScreenSize, kModes));
      c.SetReferenceResolution(f.Vec2("referenceResolution", c.GetReferenceResolution()));
      c.SetMatchWidthOrHeight(f.Float("match", 0.0f));
      c.SetScaleFactor(f.Float("scaleFactor", 1.0f));
      added = &c;
    } else if (type == "CanvasGroup") {
      auto& c = w.AddComponent<CanvasGroup>();
      c.SetAlpha(f.Float("alpha", 1.0f));
      c.SetInteractable(f.Bool("interactable", true));
      c.SetBlocksRaycasts(f.Bool("blocksRaycasts", true));
      c.SetIgnoreParentGroups(f.Bool("ignoreParentGroups", false));
      added = &c;
    } else if (type == "Image") {
      auto& c = w.AddComponent<Image>();
      ReadGraphic(f, c);
      c.SetSprite(f.String("sprite", ""));
      static constexpr ImageType kTypes[] = {ImageType::Simple, ImageType::Sliced, ImageType::Tiled, ImageType::Filled};
      c.SetType(f.Enum("imageType", ImageType::Simple, kTypes));
      c.SetFillAmount(f.Float("fillAmount", 1.0f));
      c.SetPreserveAspect(f.Bool("preserveAspect", false));
      c.SetMaskable(f.Bool("maskable", true));
      added = &c;
    } else if (type == "RawImage") {
      auto& c = w.AddComponent<RawImage>();
      ReadGraphic(f, c);
      c.SetTexture(f.String("texture", ""));
      // The setter is called only when the field is present, so an omitted "uvRect" keeps the
      // component's own value.
      if (auto uv = f.Numbers("uvRect", 4); !uv.empty()) c.SetUvRect({uv[0], uv[1], uv[2], uv[3]});
      c.SetMaskable(f.Bool("maskable", true));
      added = &c;
    } else if (type == "Text") {
      auto& c = w.AddComponent<Text>();
      ReadGraphic(f, c);
      c.SetText(f.String("text", ""));
      c.SetFont(f.String("font", ""));
      c.SetFontSize(f.Int("fontSize", 14));
      static constexpr TextAnchor kAnchors[] = {
          TextAnchor::UpperLeft,  TextAnchor::UpperCenter,  TextAnchor::UpperRight,
          TextAnchor::MiddleLeft, TextAnchor::MiddleCenter, TextAnchor::MiddleRight,
          TextAnchor::LowerLeft,  TextAnchor::LowerCenter,  TextAnchor::LowerRight};
      c.SetAlignment(f.Enum("alignment", TextAnchor::UpperLeft, kAnchors));
      c.SetLineSpacing(f.Float("lineSpacing", 1.0f));
      c.SetMaskable(f.Bool("maskable", true));
      added = &c;
    } else if (type == "Shadow" || type == "Outline") {
      // Both calls yield a Shadow reference, so the two effects share the code that reads their
      // fields.
      Shadow& c = type == "Shadow" ? w.AddComponent<Shadow>() : w.AddComponent<Outline>();
      c.SetEffectColor(f.Color("effectColor", c.GetEffectColor()));
      c.SetEffectDistance(f.Vec2("effectDistance", c.GetEffectDistance()));
      added = &c;
    } else if (type == "Mask") {
      auto& c = w.AddComponent<Mask>();
      c.SetShowMaskGraphic(f.Bool("showMaskGraphic", true));
      added = &c;
    } else if (type == "Button") {
      auto& c = w.AddComponent<Button>();
      ReadSelectable(f, c);
      added = &c;
    } else if (type == "Toggle") {
      auto& c = w.AddComponent<Toggle>();
      ReadSelectable(f, c);
      c.SetIsOnWithoutNotify(f.Bool("isOn", false));
      c.SetAllowSwitchOff(f.Bool("allowSwitchOff", false));
      Reference(f, "graphic", [&c](Widget& t) { c.SetGraphic(t.Handle()); });
      Reference(f, "group", [&c](Widget& t) { c.SetGroup(t.Handle()); });
      added = &c;
    } else if (type == "Slider") {
      auto& c = w.AddComponent<Slider>();
      ReadSelectable(f, c);
      static constexpr SliderDirection kDirections[] = {SliderDirection::LeftToRight, SliderDirection::RightToLeft,
                                                        SliderDirection::BottomToTop, SliderDirection::TopToBottom};
      c.SetDirection(f.Enum("direction", SliderDirection::LeftToRight, kDirections));
      // The range and the whole-number setting are applied before the value, so the slider already
      // has its limits when the value arrives.
      c.SetRange(f.Float("minValue", 0.0f), f.Float("maxValue", 1.0f));
      c.SetWholeNumbers(f.Bool("wholeNumbers", false));
      c.SetValueWithoutNotify(f.Float("value", 0.0f));
      Reference(f, "fillRect", [&c](Widget& t) { c.SetFillRect(t.Handle()); });
      added = &c;
    } else if (type == "Dropdown") {
      auto& c = w.AddComponent<Dropdown>();
      ReadSelectable(f, c);
      if (const json* options = f.Get("options")) {
        std::vector<std::string> list;
        if (!options->is_array()) throw LoadError{f.PathOf("options"), "expected an array of strings"};
        for (const auto& o : *options) {
          if (!o.is_string()) throw LoadError{f.PathOf("options"), "expected an array of strings"};
          list.push_back(o.get<std::string>());
        }
        // The options go in before the value, which is an index into them.
        c.AddOptions(list);
      }
      c.SetValueWithoutNotify(f.Int("value", 0));
      Reference(f, "captionText", [&c](Widget& t) { c.SetCaptionText(t.Handle()); });
      added = &c;
    } else if (type == "InputField") {
      auto& c = w.AddComponent<InputField>();
      ReadSelectable(f, c);
      c.SetCharacterLimit(f.Int("characterLimit", 0));
      c.SetTextWithoutNotify(f.String("text", ""));
      Reference(f, "textComponent", [&c](Widget& t) { c.SetTextComponent(t.Handle()); });
      added = &c;
    } else if (type == "ScrollView") {
      auto& c = w.AddComponent<ScrollView>();
      c.SetHorizontal(f.Bool("horizontal", true));
      c.SetVertical(f.Bool("vertical", true));
      Reference(f, "content", [&c](Widget& t) { c.SetContent(t.Handle()); });
      Reference(f, "viewport", [&c](Widget& t) { c.SetViewport(t.Handle()); });
      added = &c;
    } else {
      ScreenLoader::ComponentFactory factory;
      {
        // The factory is copied under the lock and called after it is released. The mutex is not
        // recursive, so a factory that registers or queries a component type would otherwise block
        // itself.
        std::lock_guard lock(CustomTypesMutex());
        auto it = CustomTypes().find(type);
        if (it != CustomTypes().end()) factory = it->second;
      }
      if (!factory) throw LoadError{f.PathOf("type"), "unknown component type '" + type + "'"};
      const size_t before = w.AllComponents().size();
      std::string error;
      if (!factory(w, node, error)) throw LoadError{path, error.empty() ? "rejected by " + type : error};
      // The factory returns no component, so growth of the list shows that it added one, and the
      // last entry gets the "enabled" flag. If it adds several, the earlier ones keep their own
      // state.
      if (w.AllComponents().size() > before) {
        w.AllComponents().back()->SetEnabled(enabled);
      }
      return;  // a custom type reads its own fields
    }
    // Applied after the fields are set and while the widget is still inactive.
    added->SetEnabled(enabled);
    f.CheckAllRead();
  }

  WidgetTree& m_Tree;
  Widget* m_Root = nullptr;
  std::vector<PendingReference> m_References;
  std::vector<std::pair<Widget*, bool>> m_Activation;
};

}  // namespace

struct ScreenLoader::Impl {
  // Parsed files by path, read once; null (and the reason) when a file cannot be read or parsed.
  std::shared_ptr<json> Document(const std::filesystem::path& file, std::string& error);

  // Keyed by the path text as the caller wrote it, so two spellings of one file are parsed and
  // kept separately. Only successful parses are stored.
  std::map<std::string, std::shared_ptr<json>> cache;
};

// Registering a name again replaces the earlier factory. Widgets already built are not affected.
void ScreenLoader::RegisterComponentType(const std::string& typeName, ComponentFactory factory) {
  std::lock_guard lock(CustomTypesMutex());
  CustomTypes()[typeName] = std::move(factory);
}

bool ScreenLoader::IsComponentTypeKnown(const std::string& typeName) {
  // Must name the same types as the branches in ReadComponent.
  static const std::set<std::string> kBuiltIn = {"Canvas", "GraphicRaycaster", "CanvasScaler", "CanvasGroup", "Image",
                                                 "RawImage", "Text", "Shadow", "Outline", "Mask", "Button", "Toggle",
                                                 "Slider", "Dropdown", "InputField", "ScrollView"};
  if (kBuiltIn.contains(typeName)) {
    return true;
  }
  std::lock_guard lock(CustomTypesMutex());
  return CustomTypes().contains(typeName);
}

ScreenLoader::ScreenLoader() : m_Impl(std::make_unique<Impl>()) {}
// Defined here because Impl is incomplete in the header, and unique_ptr needs the full type to
// delete it.
ScreenLoader::~ScreenLoader() = default;

// Later loads read the disk again. A build in progress keeps its document, because LoadFile holds
// its own shared pointer.
void ScreenLoader::ClearCache() { m_Impl->cache.clear(); }

namespace {

ScreenLoadResult Fail(std::string error) {
  log::Error("ScreenLoader: {}", error);
  ScreenLoadResult result;
  result.error = std::move(error);
  return result;
}

// Parses a document, or explains why not.
std::shared_ptr<json> Parse(std::string_view text, std::string& error) {
  auto doc = std::make_shared<json>();
  if (!JsonReader::Parse(text, *doc, error)) {
    return nullptr;
  }
  return doc;
}

// Lenient on purpose of lookup alone: a missing or non-string "logic" gives an empty name, whereas
// Build rejects a non-string one.
std::string LogicTypeOf(const json& doc) {
  if (doc.is_object()) {
    auto it = doc.find("logic");
    if (it != doc.end() && it->is_string()) {
      return it->get<std::string>();
    }
  }
  return {};
}

// Runs the stages in order and turns a LoadError from any of them into a failed result. The
// builder is declared outside the try block so that the handler can still reach its root.
ScreenLoadResult Build(const json& doc, const std::string& source, WidgetTree& tree, Widget* parent) {
  Builder builder(tree);
  try {
    Fields top(doc, "");
    const int format = top.Int("format", kFormatVersion);
    // Checked before any widget is created. A file with format 2 fails with "unsupported format 2
    // (this build reads 1)".
    if (format != kFormatVersion) {
      throw LoadError{"format", "unsupported format " + std::to_string(format) + " (this build reads " +
                                    std::to_string(kFormatVersion) + ")"};
    }
    const std::string logic = top.String("logic", "");
    builder.BuildWidget(top.Require("root"), "root", parent);
    top.CheckAllRead();
    builder.ResolveReferences();
    builder.Activate();
    ScreenLoadResult result;
    result.ok = true;
    result.root = builder.Root();
    result.logicType = logic;
    return result;
  } catch (const LoadError& e) {
    // Destroying the root also removes the descendants built so far, so the caller's tree keeps
    // nothing from the failed load.
    if (builder.Root() != nullptr) {
      tree.Destroy(*builder.Root());
    }
    return Fail(source + ": " + (e.path.empty() ? std::string("(document)") : e.path) + ": " + e.reason);
  }
}

}  // namespace

ScreenLoadResult ScreenLoader::LoadString(std::string_view text, std::string_view sourceName, WidgetTree& tree,
                                          Widget* parent) {
  std::string error;
  auto doc = Parse(text, error);
  if (!doc) {
    return Fail(std::string(sourceName) + ": (document): " + error);
  }
  return Build(*doc, std::string(sourceName), tree, parent);
}

std::shared_ptr<json> ScreenLoader::Impl::Document(const std::filesystem::path& file, std::string& error) {
  const std::string key = file.string();
  if (auto it = cache.find(key); it != cache.end()) {
    return it->second;
  }
  std::string text;
  if (!FileReader::ReadAll(file, JsonLimits::kMaxBytes, text, error)) {
    error = "cannot open the file: " + error;
    return nullptr;
  }
  std::shared_ptr<json> doc = Parse(text, error);
  // A failure is not remembered, so the next call tries the file again and can succeed once it has
  // been corrected.
  if (doc) {
    cache.emplace(key, doc);
  }
  return doc;
}

ScreenLoadResult ScreenLoader::LoadFile(const std::filesystem::path& file, WidgetTree& tree, Widget* parent) {
  const std::string key = file.string();
  std::string error;
  const std::shared_ptr<json> doc = m_Impl->Document(file, error);
  if (!doc) {
    return Fail(key + ": (document): " + error);
  }
  return Build(*doc, key, tree, parent);
}

// Shares the cache with LoadFile, so a later load of the same path needs no second read. Success
// means only that the file parsed: the format, the widgets and unknown fields are not checked, and
// the root stays null.
ScreenLoadResult ScreenLoader::ReadLogicType(const std::filesystem::path& file) {
  std::string error;
  const std::shared_ptr<json> doc = m_Impl->Document(file, error);
  if (!doc) {
    return Fail(file.string() + ": (document): " + error);
  }
  ScreenLoadResult result;
  result.ok = true;
  result.logicType = LogicTypeOf(*doc);
  return result;
}

}  // namespace sniper::engine::ui
