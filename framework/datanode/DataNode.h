#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sniper::framework {

// One node of the data-node tree: a name, an optional text value (absent is not the same as
// empty) and children in the order they were added. Nodes are owned by their parent; a pointer
// to a node stays valid until the node or one of its ancestors is removed.
class DataNode {
 public:
  DataNode(std::string name, DataNode* parent) : m_Name(std::move(name)), m_Parent(parent) {}
  DataNode(const DataNode&) = delete;
  DataNode& operator=(const DataNode&) = delete;

  const std::string& Name() const { return m_Name; }
  // The path from the root, e.g. "Player.Coins"; empty for the root.
  std::string FullName() const;
  DataNode* Parent() const { return m_Parent; }

  bool HasValue() const { return m_Value.has_value(); }
  const std::optional<std::string>& Value() const { return m_Value; }
  // The text, or the fallback when there is none.
  std::string GetText(std::string_view fallback = {}) const { return m_Value ? *m_Value : std::string(fallback); }
  void SetText(std::string text) { m_Value = std::move(text); }
  void ClearValue() { m_Value.reset(); }

  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  // Null when the index is out of range.
  DataNode* GetChild(int index) const;
  DataNode* GetChild(std::string_view name) const;
  DataNode* GetOrAddChild(std::string_view name);
  std::vector<DataNode*> Children() const;
  bool RemoveChild(std::string_view name);
  void RemoveAllChildren() { m_Children.clear(); }

 private:
  std::string m_Name;
  DataNode* m_Parent;
  std::optional<std::string> m_Value;
  std::vector<std::unique_ptr<DataNode>> m_Children;
};

}  // namespace sniper::framework
