#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "framework/datanode/DataNode.h"

namespace sniper::framework {

// The data-node tree. Paths are split at "." and start at the root ("Player.Coins"); the empty
// path is the root itself. A path with an empty part ("a..b", ".a", "a.") is refused with one
// error line.
class DataNodeManager {
 public:
  DataNodeManager() : m_Root("", nullptr) {}

  DataNode& Root() { return m_Root; }
  // Null when any node of the path is absent.
  DataNode* GetNode(std::string_view path) const;
  DataNode* GetOrAddNode(std::string_view path);
  // Removes the node and everything below it; false when absent. The root cannot be removed.
  bool RemoveNode(std::string_view path);
  void Clear() { m_Root.RemoveAllChildren(); m_Root.ClearValue(); }

  bool HasValue(std::string_view path) const;
  // Typed helpers for runtime flags. Absent text gives the fallback; text that does not parse
  // gives the fallback and one error line. Booleans are written "true"/"false".
  std::string GetText(std::string_view path, std::string_view fallback = {}) const;
  void SetText(std::string_view path, std::string text);
  bool GetBool(std::string_view path, bool fallback = false) const;
  void SetBool(std::string_view path, bool value);
  std::int32_t GetInt(std::string_view path, std::int32_t fallback = 0) const;
  void SetInt(std::string_view path, std::int32_t value);

 private:
  DataNode m_Root;
};

}  // namespace sniper::framework
