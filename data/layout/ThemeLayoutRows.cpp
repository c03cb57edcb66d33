/*
 * Turns the text of a theme's layout rows into layout entries, one JSON object per line. Parse
 * splits the text and gives each line to ParseLine, which walks the document with Fields, a reader
 * that checks types and falls back to the records' own defaults. The readers made for one line
 * share one reason string: the first problem is written there, and a reason that is not empty at
 * the end refuses the whole line. The entry is handed out only after that test, so a failed line
 * changes nothing in it.
 */
#include "data/layout/ThemeLayoutRows.h"

#include <cctype>
#include <limits>

#include <nlohmann/json.hpp>

#include "core/ids/EnumNames.h"
#include "core/utility/GameLog.h"
#include "engine/io/JsonReader.h"

namespace sniper::data {
namespace {

using nlohmann::json;

// Reads optional members with type checks; the first problem is kept as the reason.
class Fields {
 public:
  // Keeps references to the node and the reason, so both must outlive the reader. When the node is
  // not an object, later reads find nothing and give their fallbacks.
  Fields(const json& node, std::string path, std::string& reason)
      : m_Node(node), m_Path(std::move(path)), m_Reason(reason) {
    if (!node.is_object()) {
      Fail(m_Path, "expected an object");
    }
  }

  // A missing member and an explicit null look the same to the readers: both give the fallback
  // without a failure.
  const json* Get(const char* name) const {
    if (!m_Node.is_object()) {
      return nullptr;
    }
    auto it = m_Node.find(name);
    return it == m_Node.end() || it->is_null() ? nullptr : &*it;
  }
  std::int32_t Int(const char* name, std::int32_t fallback) {
    const json* v = Get(name);
    if (v == nullptr) {
      return fallback;
    }
    // The range is tested in 64 bits before narrowing, so 3000000000 is refused instead of
    // wrapping. A value written as 2.0 is refused too, being a floating-point number in JSON.
    if (!v->is_number_integer() || v->get<long long>() < std::numeric_limits<std::int32_t>::min() ||
        v->get<long long>() > std::numeric_limits<std::int32_t>::max()) {
      Fail(name, "expected a 32-bit whole number");
      return fallback;
    }
    return v->get<std::int32_t>();
  }
  bool Bool(const char* name, bool fallback) {
    const json* v = Get(name);
    if (v == nullptr) {
      return fallback;
    }
    if (!v->is_boolean()) {
      Fail(name, "expected true or false");
      return fallback;
    }
    return v->get<bool>();
  }
  float Float(const char* name, float fallback) {
    const json* v = Get(name);
    if (v == nullptr) {
      return fallback;
    }
    if (!v->is_number()) {
      Fail(name, "expected a number");
      return fallback;
    }
    return v->get<float>();
  }
  glm::vec2 Vec2(const char* name, glm::vec2 fallback) {
    const json* v = Get(name);
    if (v == nullptr) {
      return fallback;
    }
    // A missing axis keeps its own default: an object holding only x changes x and leaves y.
    Fields xy(*v, Join(name), m_Reason);
    return {xy.Float("x", fallback.x), xy.Float("y", fallback.y)};
  }
  template <typename E, typename IsValue>
  E Enum(const char* name, E fallback, IsValue isValue) {
    // The fallback passes through isValue as well, so a default must itself be an accepted value,
    // or a missing field would fail the line.
    const std::int32_t value = Int(name, static_cast<std::int32_t>(fallback));
    if (!isValue(value)) {
      Fail(name, "not a value of the enumeration");
      return fallback;
    }
    return static_cast<E>(value);
  }
  Fields Child(const char* name) {
    // Static because the child keeps a reference to it after this call returns. A missing object
    // reads as defaults throughout.
    static const json kEmpty = json::object();
    const json* v = Get(name);
    return Fields(v != nullptr ? *v : kEmpty, Join(name), m_Reason);
  }
  std::vector<Fields> Children(const char* name) {
    std::vector<Fields> children;
    const json* v = Get(name);
    if (v == nullptr) {
      return children;
    }
    if (!v->is_array()) {
      Fail(name, "expected an array");
      return children;
    }
    for (std::size_t i = 0; i < v->size(); ++i) {
      // The index goes into the path, so a problem is reported as, for example,
      // LevelData.m_ScenesAreaDatas[2].m_AreaId.
      children.emplace_back((*v)[i], Join(name) + "[" + std::to_string(i) + "]", m_Reason);
    }
    return children;
  }

 private:
  std::string Join(const char* name) const { return m_Path.empty() ? name : m_Path + "." + name; }
  void Fail(const std::string& where, const char* what) {
    // Later problems are often consequences of the first, so they do not replace it. The
    // constructor passes its full path, which must not be joined again; the readers pass a bare
    // member name.
    if (m_Reason.empty()) {
      m_Reason = (where == m_Path ? where : Join(where.c_str())) + ": " + what;
    }
  }

  const json& m_Node;
  std::string m_Path;
  std::string& m_Reason;
};

// Each read passes the new record's current value as the fallback, so the defaults live in the
// record types alone. Object references are not read and keep their defaults.
LevelLayoutRecord ReadLayout(Fields f) {
  LevelLayoutRecord layout;
  for (Fields& a : f.Children("m_ScenesAreaDatas")) {
    LevelAreaRecord area;
    area.m_AreaId = a.Int("m_AreaId", area.m_AreaId);
    area.m_IsCanDoSlowTime = a.Bool("m_IsCanDoSlowTime", area.m_IsCanDoSlowTime);
    Fields p = a.Child("m_PlayerPointData");
    PlayerPointRecord& player = area.m_PlayerPointData;
    player.m_BlindageType = p.Enum("m_BlindageType", player.m_BlindageType, IsBlindageTypeValue);
    player.m_CarrierType = p.Enum("m_CarrierType", player.m_CarrierType, IsCarrierTypeValue);
    player.m_PassAreaType = p.Enum("m_PassAreaType", player.m_PassAreaType, IsPassAreaTypeValue);
    for (Fields& t : a.Children("m_TargetPointDatas")) {
      TargetSpawnRecord target;
      target.m_PointId = t.Int("m_PointId", target.m_PointId);
      target.m_EnumTargetType = t.Enum("m_EnumTargetType", target.m_EnumTargetType, [](long long v) {
        return core::IsNamedValue(core::AllTargetKinds(), v);
      });
      target.m_EnumTargetAttackType =
          t.Enum("m_EnumTargetAttackType", target.m_EnumTargetAttackType, IsTargetStanceValue);
      target.IsUseNav = t.Bool("IsUseNav", target.IsUseNav);
      target.IsPassTarget = t.Bool("IsPassTarget", target.IsPassTarget);
      target.IsShowHitTip = t.Bool("IsShowHitTip", target.IsShowHitTip);
      target.OutlineDelayTime = t.Float("OutlineDelayTime", target.OutlineDelayTime);
      area.m_TargetPointDatas.push_back(target);
    }
    Fields c = a.Child("m_LevelCameraSerializeData");
    LevelCameraSetting& camera = area.m_LevelCameraSerializeData;
    camera.m_xLimit = c.Vec2("m_xLimit", camera.m_xLimit);
    camera.m_yLimit = c.Vec2("m_yLimit", camera.m_yLimit);
    camera.m_ShootCamFov = c.Float("m_ShootCamFov", camera.m_ShootCamFov);
    camera.m_AimCamFov = c.Float("m_AimCamFov", camera.m_AimCamFov);
    layout.m_ScenesAreaDatas.push_back(std::move(area));
  }
  layout.m_LevelId = f.Int("m_LevelId", layout.m_LevelId);
  return layout;
}

bool IsBlank(std::string_view line) {
  for (char c : line) {
    // std::isspace is undefined for negative values, hence the cast. A line holding only a
    // carriage return counts as blank.
    if (!std::isspace(static_cast<unsigned char>(c))) {
      return false;
    }
  }
  return true;
}

}  // namespace

bool ThemeLayoutRows::ParseLine(std::string_view line, LevelLayoutEntry& out, std::string& reason) {
  if (line.size() > kMaxLineBytes) {
    reason = "the line is longer than " + std::to_string(kMaxLineBytes) + " bytes";
    return false;
  }
  json document;
  if (!engine::JsonReader::Parse(line, document, reason)) {
    return false;
  }
  // An empty reason is the success test below, so text left over from the caller must go first.
  reason.clear();
  Fields entry(document, "", reason);
  LevelLayoutEntry parsed;
  parsed.LevelId = entry.Int("LevelId", 0);
  if (entry.Get("LevelData") != nullptr) {
    parsed.LevelData = ReadLayout(entry.Child("LevelData"));
  }
  if (!reason.empty()) {
    return false;
  }
  out = std::move(parsed);
  return true;
}

std::vector<LevelLayoutEntry> ThemeLayoutRows::Parse(std::string_view text, std::string_view assetName) {
  while (!text.empty() && text.front() == '\n') {
    text.remove_prefix(1);
  }
  while (!text.empty() && text.back() == '\n') {
    text.remove_suffix(1);
  }
  std::vector<LevelLayoutEntry> entries;
  if (text.empty()) {
    return entries;
  }
  std::size_t start = 0;
  for (int lineNumber = 1;; ++lineNumber) {
    const std::size_t end = text.find('\n', start);
    const std::string_view line =
        text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    // Added before the line is read, so blank and failed lines still take their slot and later
    // entries keep their index.
    LevelLayoutEntry& entry = entries.emplace_back();
    if (!IsBlank(line)) {
      std::string reason;
      if (!ParseLine(line, entry, reason)) {
        core::GameLog::Error("Theme layout rows '{}': line {} is not a layout entry ({}); it is skipped",
                             assetName, lineNumber, reason);
      }
    }
    if (end == std::string_view::npos) {
      break;
    }
    start = end + 1;
  }
  return entries;
}

}  // namespace sniper::data
