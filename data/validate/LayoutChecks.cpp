/*
 * Checks that scenes, their level layouts and the theme layout rows agree with the tables. One
 * registered check loads each scene and examines its layouts, then reads the rows of each theme,
 * and lastly follows every level to its layout in both places and compares the required targets. A
 * scene or theme that could not be loaded is reported once and then passed over, so that one
 * broken source does not produce a problem for every level using it.
 */
#include "data/validate/LayoutChecks.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/ids/MapTheme.h"
#include "data/gunmodel/AssetPathHelper.h"
#include "data/layout/LayoutComponents.h"
#include "data/layout/SceneLevelStore.h"
#include "data/layout/ThemeLayoutRows.h"
#include "data/tables/LevelRow.h"
#include "data/tables/SceneRow.h"
#include "data/tables/TargetRow.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/ComponentRegistry.h"
#include "engine/scenefile/SceneLoader.h"
#include "framework/resource/AssetPath.h"

namespace sniper::data {
namespace {

// Level ids are wrapped onto layout numbers 1 to 10 with this; see the number computed for each
// level below.
constexpr int kLayoutsPerTheme = 10;

struct LoadedScene {
  std::string file;
  std::unique_ptr<engine::Scene> scene;
  // Points into the scene above and is valid only while that scene lives. It stays null when
  // loading failed, which is how the level loop knows to skip the scene.
  const SceneLevelStore* store = nullptr;
};

struct ThemeRows {
  std::string file;
  // Tells a theme that could not be read from one that was read but has no entries; only the
  // second makes its levels report missing rows.
  bool loaded = false;
  std::vector<LevelLayoutEntry> entries;
};

const engine::ComponentRegistry& LayoutRegistry() {
  // Built on the first call and shared by all scene loads after it.
  static engine::ComponentRegistry registry = [] {
    engine::ComponentRegistry r;
    engine::ComponentRegistry::RegisterEngineTypes(r);
    RegisterLayoutComponents(r);
    // Only the layouts are checked here; the game's own loader refuses a scene with a type it lacks.
    r.SetSkipUnknownTypes(true);
    return r;
  }();
  return registry;
}

// The required (pass) target kinds of a layout, in area and record order.
std::vector<int> PassKinds(const LevelLayoutRecord& layout, const framework::DataTable<TargetRow>& targets) {
  std::vector<int> kinds;
  for (const LevelAreaRecord& area : layout.m_ScenesAreaDatas) {
    for (const TargetSpawnRecord& target : area.m_TargetPointDatas) {
      const TargetRow* row = targets.GetDataRow(static_cast<int>(target.m_EnumTargetType));
      // A kind without a row is left out rather than reported here; CheckLayout reports it for the
      // layouts of scenes.
      if (row != nullptr && row->IsPassTarget()) {
        kinds.push_back(static_cast<int>(target.m_EnumTargetType));
      }
    }
  }
  return kinds;
}

std::string KindList(const std::vector<int>& kinds) {
  // Makes "2,2,5" from the kinds 2, 2 and 5; repeats stay visible because the comparison counts
  // them too.
  return kinds.empty() ? std::string("none") : fmt::format("{}", fmt::join(kinds, ","));
}

void CheckLayout(const std::string& file, const LevelLayoutRecord& layout,
                 const framework::DataTable<TargetRow>& targets, ContentReport& report) {
  const std::string where = fmt::format("layout {}", layout.m_LevelId);
  // Reports and carries on, so a layout with a single area still gets that area checked.
  if (layout.m_ScenesAreaDatas.size() < 2) {
    report.Add(file, where, "needs a start area and at least one area with targets");
  }
  for (std::size_t i = 0; i < layout.m_ScenesAreaDatas.size(); ++i) {
    const LevelAreaRecord& area = layout.m_ScenesAreaDatas[i];
    const std::string at = fmt::format("{} area {}", where, i);
    // An area at position 2 with id 3 is reported, for example.
    if (area.m_AreaId != static_cast<int>(i)) {
      report.Add(file, at, fmt::format("has id {}; area ids must equal their positions", area.m_AreaId));
    }
    if (!area.m_PlayerPointData.m_PlayerHidePointTransform) {
      report.Add(file, at, "has no player spot");
    }
    const LevelCameraSetting& camera = area.m_LevelCameraSerializeData;
    // Equal limits pass; they merely hold the camera still on that axis.
    if (camera.m_xLimit.x > camera.m_xLimit.y || camera.m_yLimit.x > camera.m_yLimit.y) {
      report.Add(file, at, "has a camera limit whose minimum is above its maximum");
    }
    int required = 0;
    for (const TargetSpawnRecord& target : area.m_TargetPointDatas) {
      const TargetRow* row = targets.GetDataRow(static_cast<int>(target.m_EnumTargetType));
      // A target of unknown kind does not count as required, so an area holding nothing else gets
      // this problem and the one about the missing required kill.
      if (row == nullptr) {
        report.Add(file, at,
                   fmt::format("target {} has kind {} without a row in tables/Target.txt", target.m_PointId,
                               static_cast<int>(target.m_EnumTargetType)));
      } else if (row->IsPassTarget()) {
        ++required;
      }
      if (!target.m_TargetPointTransform) {
        report.Add(file, at, fmt::format("target {} has no spawn spot", target.m_PointId));
      }
    }
    // Area 0 is the start area and may be without targets.
    if (i > 0 && required == 0) {
      report.Add(file, at, "has no required kill: the area could never be finished");
    }
  }
}

}  // namespace

void AddLayoutChecks(ContentValidator& validator) {
  // Nothing is loaded here: the lambda runs later, from ContentValidator::Run, and captures
  // nothing.
  validator.AddCheck("scenes and layout rows", [](const ContentContext& context, ContentReport& report) {
    const auto* scenes = context.Table<SceneRow>();
    const auto* levels = context.Table<LevelRow>();
    const auto* targets = context.Table<TargetRow>();
    if (scenes == nullptr || levels == nullptr || targets == nullptr) {
      return;
    }
    std::map<int, LoadedScene> loaded;
    for (const SceneRow& row : *scenes) {
      if (loaded.count(row.Id()) != 0) {
        continue;
      }
      // The entry is created before anything can fail, so a scene that does not load is still
      // present, with a null store. References into a std::map stay valid as more scenes are
      // added.
      LoadedScene& entry = loaded[row.Id()];
      entry.file = AssetPathHelper::SceneAssetPath(row.ScenePath());
      std::filesystem::path path;
      std::string reason;
      if (!framework::AssetPath::Resolve(context.AssetsDir(), entry.file, path, reason)) {
        // Filed under the Scene table and not the scene file, because the path that has to be
        // corrected stands in that row.
        report.AddForRow(ContentContext::TableFile(SceneRow::kTableName), row.Id(),
                         "ScenePath is refused: " + reason);
        continue;
      }
      entry.scene = std::make_unique<engine::Scene>(entry.file);
      const engine::SceneLoadResult result =
          engine::SceneLoader(LayoutRegistry()).LoadFile(path, *entry.scene);
      if (!result.ok) {
        for (const engine::SceneLoadError& error : result.errors) {
          // The place of the error inside the scene goes where a row name normally stands.
          report.Add(entry.file, error.path, error.message);
        }
        continue;
      }
      engine::GameObject* holder = entry.scene->Find(SceneLevelStore::kObjectName, true);
      // A missing object and an object without the component both end as null and share one
      // message.
      entry.store = holder != nullptr ? holder->GetComponent<SceneLevelStore>() : nullptr;
      if (entry.store == nullptr) {
        report.Add(
            entry.file, {},
            fmt::format("has no SceneLevelStore on an object named '{}'", SceneLevelStore::kObjectName));
        continue;
      }
      for (const LevelLayoutRecord& layout : entry.store->m_LevelLayouts) {
        CheckLayout(entry.file, layout, *targets, report);
      }
    }

    std::map<std::string, ThemeRows> themes;
    for (const auto& theme : core::AllMapThemes()) {
      ThemeRows& rows = themes[theme.name];
      rows.file = AssetPathHelper::EnvironmentAssetPath(theme.name);
      std::string text;
      std::string reason;
      std::filesystem::path path;
      // The file is read only if its path was resolved, so reason comes from the step that failed.
      if (!framework::AssetPath::Resolve(context.AssetsDir(), rows.file, path, reason) ||
          !framework::AssetPath::ReadFile(path, framework::AssetPath::kMaxTextAssetBytes, text, reason)) {
        report.Add(rows.file, {}, "does not load: " + reason);
        continue;
      }
      rows.loaded = true;
      std::size_t start = 0;
      // Stopping at the end of the text means a final newline adds no extra line: "a\nb\n" gives
      // two entries, and so does "a\nb".
      for (int line = 1; start < text.size(); ++line) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
          end = text.size();
        }
        const std::string_view lineText(text.data() + start, end - start);
        LevelLayoutEntry entry;
        // A blank line is not an error, but it still adds a default entry, as a line that fails to
        // parse also adds one.
        if (lineText.find_first_not_of(" \t\r") != std::string_view::npos &&
            !ThemeLayoutRows::ParseLine(lineText, entry, reason)) {
          report.Add(rows.file, fmt::format("line {}", line), "is not a layout entry: " + reason);
        }
        rows.entries.push_back(std::move(entry));
        start = end + 1;
      }
    }

    int maxLevelId = 0;
    for (const LevelRow& level : *levels) {
      maxLevelId = std::max(maxLevelId, level.Id());
    }
    const std::string levelFile = ContentContext::TableFile(LevelRow::kTableName);
    for (const LevelRow& level : *levels) {
      const SceneRow* scene = scenes->GetDataRow(level.SceneId());
      auto it = loaded.find(level.SceneId());
      // Without a loaded store there is nothing to compare. This also passes over a level whose
      // SceneId has no scene row.
      if (scene == nullptr || it == loaded.end() || it->second.store == nullptr) {
        continue;
      }
      const SceneLevelStore& store = *it->second.store;
      // Takes the first layout with the wanted id if several share it.
      const auto layout =
          std::find_if(store.m_LevelLayouts.begin(), store.m_LevelLayouts.end(),
                       [&](const LevelLayoutRecord& l) { return l.m_LevelId == level.SceneAreaId(); });
      if (layout == store.m_LevelLayouts.end()) {
        report.AddForRow(
            levelFile, level.Id(),
            fmt::format("SceneAreaId {} names no layout of {}", level.SceneAreaId(), it->second.file));
        continue;
      }
      auto theme = themes.find(scene->EnumName());
      if (theme == themes.end() || !theme->second.loaded) {
        continue;
      }
      // Subtracting 1 before the remainder and adding it after keeps the result in 1 to 10 for
      // positive ids: level 10 gives 10, level 11 gives 1 and level 23 gives 3.
      const int number = ((std::min(level.Id(), maxLevelId) - 1) % kLayoutsPerTheme) + 1;
      const auto row = std::find_if(theme->second.entries.begin(), theme->second.entries.end(),
                                    [&](const LevelLayoutEntry& e) { return e.LevelId == number; });
      // An entry can carry the right number and still hold no layout, so its data is tested before
      // it is used below.
      if (row == theme->second.entries.end() || !row->LevelData) {
        report.AddForRow(levelFile, level.Id(),
                         fmt::format("{} has no row for layout number {}", theme->second.file, number));
        continue;
      }
      const std::vector<int> sceneKinds = PassKinds(*layout, *targets);
      const std::vector<int> rowKinds = PassKinds(*row->LevelData, *targets);
      // Number and order both count: kinds 1,2 differ from 2,1 and from 1,2,2. Targets that are
      // not required play no part, so the two layouts may differ in those.
      if (sceneKinds != rowKinds) {
        report.AddForRow(
            levelFile, level.Id(),
            fmt::format("the required targets of layout {} in {} ({}) differ from row {} of {} ({})",
                        level.SceneAreaId(), it->second.file, KindList(sceneKinds), number,
                        theme->second.file, KindList(rowKinds)));
      }
    }
  });
}

}  // namespace sniper::data
