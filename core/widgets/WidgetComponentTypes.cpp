/*
 * Registers one reader per menu widget type with the screen loader. A reader adds its component to
 * the widget, walks the JSON fields and passes each value to a small typed helper that checks the
 * kind before it writes. The first bad or unknown field ends the reading with false and a message
 * that begins with the field's name. Components that act on enable are enabled again at the end,
 * since their fields arrive after they were added.
 */
#include "core/widgets/WidgetComponentTypes.h"

#include <nlohmann/json.hpp>

#include "core/ids/TextId.h"
#include "core/widgets/ChildSpacingLayout.h"
#include "core/widgets/InvertedMaskImage.h"
#include "core/widgets/LocalizedTextFitter.h"
#include "core/widgets/LoopScrollList.h"
#include "core/widgets/RaycastBlockerGraphic.h"
#include "core/widgets/RectUnionGraphic.h"
#include "core/widgets/ScrollSnapToChild.h"
#include "core/widgets/StoreItemView.h"
#include "core/widgets/TextLocalizer.h"
#include "core/widgets/ToggleKindView.h"
#include "core/widgets/TutorialSpotlightMask.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"

namespace sniper::core {
namespace {

using engine::ui::Widget;
using nlohmann::json;

// These two keys may stand on a component of any type here, so the readers skip them instead of
// reporting an unknown field.
bool IsCommon(const std::string& key) { return key == "type" || key == "enabled"; }

bool ReadNumber(const json& value, const std::string& key, float& out, std::string& error) {
  // Whole numbers and fractions both pass. On a wrong kind out keeps its value, so a component's
  // default survives.
  if (!value.is_number()) {
    error = key + ": expected a number";
    return false;
  }
  out = value.get<float>();
  return true;
}

bool ReadBool(const json& value, const std::string& key, bool& out, std::string& error) {
  if (!value.is_boolean()) {
    error = key + ": expected a bool";
    return false;
  }
  out = value.get<bool>();
  return true;
}

bool ReadPath(const json& value, const std::string& key, WidgetRef& out, std::string& error) {
  if (!value.is_string()) {
    error = key + ": expected a widget path string";
    return false;
  }
  // The path is only stored, not looked up, so the widget it names need not exist yet. A path that
  // names nothing passes here and gives null at the first Get.
  out.SetPath(value.get<std::string>());
  return true;
}

bool ReadNumbers(const json& value, const std::string& key, std::size_t count, float* out, std::string& error) {
  // The length has to match exactly: out is a plain buffer of count floats, and a longer array
  // would write past its end.
  if (!value.is_array() || value.size() != count) {
    error = key + ": expected " + std::to_string(count) + " numbers";
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    // A bad element can leave the earlier ones already written to out, so callers use the buffer
    // only after true.
    if (!value[i].is_number()) {
      error = key + ": expected " + std::to_string(count) + " numbers";
      return false;
    }
    out[i] = value[i].get<float>();
  }
  return true;
}

// The graphic fields every drawn widget shares.
bool ReadGraphicField(engine::ui::MaskableGraphic& graphic, const std::string& key, const json& value, bool& known,
                      std::string& error) {
  // The result and known together tell three cases apart: true with known set means the field was
  // applied, false means a shared field had a wrong value, and true with known cleared leaves the
  // key to the caller.
  known = true;
  bool flag = false;
  if (key == "color") {
    float c[4];
    if (!ReadNumbers(value, key, 4, c, error)) {
      return false;
    }
    // Four numbers are required, so a colour without its fourth component is refused rather than
    // filled in.
    graphic.SetColor({c[0], c[1], c[2], c[3]});
  } else if (key == "raycastTarget") {
    if (!ReadBool(value, key, flag, error)) {
      return false;
    }
    graphic.SetRaycastTarget(flag);
  } else if (key == "maskable") {
    if (!ReadBool(value, key, flag, error)) {
      return false;
    }
    graphic.SetMaskable(flag);
  } else {
    known = false;
  }
  return true;
}

template <typename T>
void RegisterSnap(const char* typeName) {
  // The lambda captures nothing; the component type comes from T alone, so each instantiation
  // registers a reader of its own.
  engine::ui::ScreenLoader::RegisterComponentType(typeName, [](Widget& widget, const json& fields, std::string& error) {
    // The component is added before its fields are checked. On a failure it stays on the widget
    // with the fields read so far, as the reader does not take it off again.
    auto& snap = widget.AddComponent<T>();
    for (const auto& [key, value] : fields.items()) {
      if (IsCommon(key)) {
        continue;
      }
      if (key != "m_SnapSpeed") {
        error = key + ": unknown field";
        return false;
      }
      // Reads straight into the component; when the field is absent, the speed keeps the class's
      // default.
      if (!ReadNumber(value, key, snap.m_SnapSpeed, error)) {
        return false;
      }
    }
    return true;
  });
}

bool ReadRectUnion(RectUnionGraphic& graphic, const json& fields, std::string& error) {
  // The JSON library keeps object keys sorted, not in file order, so "Circles" are added before
  // "Rects" however the file lists them.
  for (const auto& [key, value] : fields.items()) {
    bool known = false;
    if (IsCommon(key)) {
      continue;
    }
    if (!ReadGraphicField(graphic, key, value, known, error)) {
      return false;
    }
    if (known) {
      continue;
    }
    // One branch serves two errors, and the message tells them apart: "Rects": 5 gives "Rects:
    // expected an array", while a misspelt "Rect" gives "Rect: unknown field".
    if ((key != "Rects" && key != "Circles") || !value.is_array()) {
      error = key + (key == "Rects" || key == "Circles" ? ": expected an array" : ": unknown field");
      return false;
    }
    for (const json& shape : value) {
      float n[4];
      if (key == "Rects") {
        if (!ReadNumbers(shape, key, 4, n, error)) {
          return false;
        }
        graphic.AddRect({n[0], n[1], n[2], n[3]});
      } else {
        // A circle is three numbers, so [0.5, 0.5, 0.2] has its centre at (0.5, 0.5) and radius
        // 0.2. The fourth slot of n stays unset and is not read.
        if (!ReadNumbers(shape, key, 3, n, error)) {
          return false;
        }
        graphic.AddCircle({n[0], n[1]}, n[2]);
      }
    }
  }
  return true;
}

bool ReadFontSizes(LocalizedTextFitter& fitter, const json& value, std::string& error) {
  if (!value.is_array()) {
    error = "m_FontSizes: expected an array";
    return false;
  }
  for (const json& entry : value) {
    if (!entry.is_object()) {
      error = "m_FontSizes: expected objects";
      return false;
    }
    // A fresh entry for each object: a key left out keeps the default of LocalizedFontSize and
    // takes nothing from the entry before.
    LocalizedFontSize size;
    for (const auto& [key, field] : entry.items()) {
      // Messages carry the outer name too, such as "m_FontSizes.fontSize: expected an integer".
      const std::string where = "m_FontSizes." + key;
      if (key == "language") {
        bool found = false;
        if (field.is_string()) {
          // Tries the languages by number from 0 up to Hindi and compares names exactly, including
          // case. A language numbered after Hindi would be refused as unknown until this bound is
          // moved.
          for (int l = 0; l <= static_cast<int>(framework::Language::Hindi); ++l) {
            const auto language = static_cast<framework::Language>(l);
            if (field.get<std::string>() == framework::ToString(language)) {
              size.language = language;
              found = true;
            }
          }
        }
        // Covers a value that is not a string as well as a name that matches no language.
        if (!found) {
          error = where + ": expected a language name";
          return false;
        }
      } else if (key == "fontSize") {
        // 24 passes, but 24.0 does not: the JSON library holds it as a floating-point number.
        if (!field.is_number_integer()) {
          error = where + ": expected an integer";
          return false;
        }
        size.fontSize = field.get<int>();
      } else if (key == "isNeedLineFeed") {
        if (!ReadBool(field, where, size.isNeedLineFeed, error)) {
          return false;
        }
      } else if (key == "LineFeedChar") {
        // The size is counted in bytes and the strings are UTF-8, so only a one-byte character
        // fits. "é" takes two bytes and is refused.
        if (!field.is_string() || field.get<std::string>().size() != 1) {
          error = where + ": expected one character";
          return false;
        }
        size.LineFeedChar = field.get<std::string>()[0];
      } else {
        error = where + ": unknown field";
        return false;
      }
    }
    // Entries keep their file order, and a language listed twice is stored twice.
    fitter.m_FontSizes.push_back(size);
  }
  return true;
}

// A text component reads its fields after it was enabled: it applies them now when it is up.
template <typename T>
void EnableAfterRead(T& component) {
  // The enable that came with adding the component saw only default fields; for TextLocalizer that
  // is text id None, which writes nothing. Without this second call the authored text would stay
  // until the widget was next reopened. An inactive widget is left alone, because its later
  // activation runs OnEnable with the fields in place.
  if (component.IsEnabled() && component.GetWidget().IsActiveInHierarchy()) {
    component.OnEnable();
  }
}

}  // namespace

bool ReadStoreItemField(StoreItemView& view, std::string_view key, const json& value, bool& known,
                        std::string& error) {
  // Maps the field name to the member it fills; null means the name is not one of the cell's own.
  WidgetRef* ref = key == "m_NameLabel"      ? &view.m_NameLabel
                   : key == "m_SelectedMark" ? &view.m_SelectedMark
                   : key == "m_LockMark"     ? &view.m_LockMark
                   : key == "m_SelectButton" ? &view.m_SelectButton
                   : key == "m_IconHolder"   ? &view.m_IconHolder
                   : key == "m_InUseMark"    ? &view.m_InUseMark
                   : key == "m_InUseImage"   ? &view.m_InUseImage
                                             : nullptr;
  known = ref != nullptr;
  // An unknown name is not an error here: it returns true with known cleared and error untouched,
  // so the caller can try its own fields or report it.
  return ref == nullptr || ReadPath(value, std::string(key), *ref, error);
}

// Has to run before the first screen that uses one of these type names is loaded.
void RegisterWidgetComponentTypes() {
  using engine::ui::ScreenLoader;
  ScreenLoader::RegisterComponentType(LoopScrollList::kTypeName, [](Widget& widget, const json& fields, std::string& error) {
    // This type has no fields of its own, so the loop below only refuses stray keys.
    widget.AddComponent<LoopScrollList>();
    for (const auto& [key, value] : fields.items()) {
      if (!IsCommon(key)) {
        error = key + ": unknown field";
        return false;
      }
    }
    return true;
  });
  RegisterSnap<ScrollSnapToChild>(ScrollSnapToChild::kTypeName);
  RegisterSnap<ChildSpacingLayout>(ChildSpacingLayout::kTypeName);
  ScreenLoader::RegisterComponentType(RectUnionGraphic::kTypeName, [](Widget& widget, const json& fields, std::string& error) {
    return ReadRectUnion(widget.AddComponent<RectUnionGraphic>(), fields, error);
  });
  ScreenLoader::RegisterComponentType(TutorialSpotlightMask::kTypeName,
                                      [](Widget& widget, const json& fields, std::string& error) {
                                        auto& mask = widget.AddComponent<TutorialSpotlightMask>();
                                        for (const auto& [key, value] : fields.items()) {
                                          if (IsCommon(key)) {
                                            continue;
                                          }
                                          // Each key picks its reader. The last arm uses the comma
                                          // operator to set the message and yield false, so an
                                          // unknown key fails in the same way as a bad value. The
                                          // hole's position is no field, because the mask works it
                                          // out from the target.
                                          const bool ok = key == "graphic"     ? ReadPath(value, key, mask.m_Graphic, error)
                                                          : key == "target"    ? ReadPath(value, key, mask.m_Target, error)
                                                          : key == "following" ? ReadBool(value, key, mask.m_Following, error)
                                                          : key == "radius"    ? ReadNumber(value, key, mask.m_Radius, error)
                                                                               : (error = key + ": unknown field", false);
                                          if (!ok) {
                                            return false;
                                          }
                                        }
                                        return true;
                                      });
  ScreenLoader::RegisterComponentType(InvertedMaskImage::kTypeName, [](Widget& widget, const json& fields, std::string& error) {
    auto& image = widget.AddComponent<InvertedMaskImage>();
    for (const auto& [key, value] : fields.items()) {
      bool known = false;
      if (IsCommon(key)) {
        continue;
      }
      // Shared graphic fields are tried first, and only a key they do not know goes on to the
      // sprite check below.
      if (!ReadGraphicField(image, key, value, known, error)) {
        return false;
      }
      if (known) {
        continue;
      }
      if (key != "sprite" || !value.is_string()) {
        error = key + (key == "sprite" ? ": expected a string" : ": unknown field");
        return false;
      }
      image.SetSprite(value.get<std::string>());
    }
    return true;
  });
  ScreenLoader::RegisterComponentType(RaycastBlockerGraphic::kTypeName,
                                      [](Widget& widget, const json& fields, std::string& error) {
                                        auto& blocker = widget.AddComponent<RaycastBlockerGraphic>();
                                        for (const auto& [key, value] : fields.items()) {
                                          if (IsCommon(key)) {
                                            continue;
                                          }
                                          bool on = true;
                                          // Only this key is accepted. ReadGraphicField would also
                                          // let "color" and "maskable" through, so it is not used
                                          // here.
                                          if (key != "raycastTarget") {
                                            error = key + ": unknown field";
                                            return false;
                                          }
                                          if (!ReadBool(value, key, on, error)) {
                                            return false;
                                          }
                                          blocker.SetRaycastTarget(on);
                                        }
                                        return true;
                                      });
  ScreenLoader::RegisterComponentType(ToggleKindView::kTypeName, [](Widget& widget, const json& fields, std::string& error) {
    auto& tab = widget.AddComponent<ToggleKindView>();
    for (const auto& [key, value] : fields.items()) {
      if (IsCommon(key)) {
        continue;
      }
      WidgetRef* ref = key == "m_ClickButton" ? &tab.m_ClickButton : key == "m_SelectedMark" ? &tab.m_SelectedMark : nullptr;
      // Checked before the read, which dereferences ref.
      if (ref == nullptr) {
        error = key + ": unknown field";
        return false;
      }
      if (!ReadPath(value, key, *ref, error)) {
        return false;
      }
    }
    return true;
  });
  ScreenLoader::RegisterComponentType(TextLocalizer::kTypeName, [](Widget& widget, const json& fields, std::string& error) {
    auto& localizer = widget.AddComponent<TextLocalizer>();
    for (const auto& [key, value] : fields.items()) {
      if (IsCommon(key)) {
        continue;
      }
      if (key != "m_TextId") {
        error = key + ": unknown field";
        return false;
      }
      // A whole number is taken as the id directly, without a lookup. Anything else must be a
      // string that FromName knows, and FromName fills m_TextId itself; 1.5 is neither and is
      // refused.
      if (value.is_number_integer()) {
        localizer.m_TextId = static_cast<TextId>(value.get<int>());
      } else if (!value.is_string() || !FromName(value.get<std::string>(), localizer.m_TextId)) {
        error = key + ": expected a text id name or number";
        return false;
      }
    }
    // Comes after the loop, so the text is written once with the final id.
    EnableAfterRead(localizer);
    return true;
  });
  ScreenLoader::RegisterComponentType(LocalizedTextFitter::kTypeName,
                                      [](Widget& widget, const json& fields, std::string& error) {
                                        auto& fitter = widget.AddComponent<LocalizedTextFitter>();
                                        for (const auto& [key, value] : fields.items()) {
                                          if (IsCommon(key)) {
                                            continue;
                                          }
                                          if (key != "m_FontSizes") {
                                            error = key + ": unknown field";
                                            return false;
                                          }
                                          if (!ReadFontSizes(fitter, value, error)) {
                                            return false;
                                          }
                                        }
                                        // Runs once all entries are in, so the fitter does not
                                        // work from half a list.
                                        EnableAfterRead(fitter);
                                        return true;
                                      });
  ScreenLoader::RegisterComponentType(StoreItemView::kTypeName, [](Widget& widget, const json& fields, std::string& error) {
    auto& view = widget.AddComponent<StoreItemView>();
    for (const auto& [key, value] : fields.items()) {
      bool known = false;
      if (IsCommon(key)) {
        continue;
      }
      // A plain cell has no fields beyond the shared ones, so a name the helper does not know is
      // an error here; a derived cell's reader can check its own names at this point instead.
      if (!ReadStoreItemField(view, key, value, known, error)) {
        return false;
      }
      if (!known) {
        error = key + ": unknown field";
        return false;
      }
    }
    return true;
  });
}

}  // namespace sniper::core
