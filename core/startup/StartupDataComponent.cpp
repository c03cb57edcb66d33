/*
 * Prepares the data that start-up runs on: Init hides the update view, loads the build record and
 * passes its key to the save cipher. The getters then answer from the record, or from the defaults
 * when there is none, so they work before Init and after a failed one.
 */
#include "core/startup/StartupDataComponent.h"

#include <string>

#include "core/cipher/StringCipher.h"
#include "engine/io/FileReader.h"
#include "engine/io/JsonReader.h"
#include "engine/log/Log.h"

namespace sniper::core {
namespace {

// An empty path, a failed read and a file over the size limit all give none; the reason is
// dropped.
std::optional<std::string> ReadText(const std::filesystem::path& path) {
  if (path.empty()) {
    return std::nullopt;
  }
  std::string text;
  std::string reason;
  if (!engine::FileReader::ReadAll(path, engine::JsonLimits::kMaxBytes, text, reason)) {
    return std::nullopt;
  }
  return text;
}

}  // namespace

void StartupDataComponent::Init() {
  // Comes before the record is read, so the view is hidden even when one of the early returns
  // below is taken.
  if (m_UpdateDialogTemplate != nullptr) {
    m_UpdateDialogTemplate->BindButtons();
    m_UpdateDialogTemplate->SetVisible(false);
  }
  m_BuildInfo.reset();
  const std::optional<std::string> text = ReadText(m_BuildInfoJson);
  // Text of blanks only is reported as empty and does not reach the parser.
  if (!text || text->find_first_not_of(" \t\r\n") == std::string::npos) {
    engine::log::Error("StartupData: the build record '{}' is missing or empty; using built-in defaults",
                       m_BuildInfoJson.string());
    return;
  }
  std::string reason;
  m_BuildInfo = ParseBuildRecord(*text, &reason);
  if (!m_BuildInfo) {
    engine::log::Error("StartupData: the build record '{}' cannot be read ({}); using built-in defaults",
                       m_BuildInfoJson.string(), reason);
    return;
  }
  // A refused key does not discard the record; its other members stay in use.
  if (!StringCipher::SetKeyText(m_BuildInfo->CipherKeyText)) {
    engine::log::Error("StartupData: the build record's cipher key is not 8 bytes; the built-in key stays");
  }
}

ResourceMode StartupDataComponent::GetResourceMode() const {
  if (m_ResourceModeOverride) {
    return *m_ResourceModeOverride;
  }
  return GetBuildInfoOrDefaults().ResourceMode;
}

const BuildRecord& StartupDataComponent::GetBuildInfoOrDefaults() const {
  // Static, so the returned reference outlives the call.
  static const BuildRecord s_Defaults;
  return m_BuildInfo ? *m_BuildInfo : s_Defaults;
}

}  // namespace sniper::core
