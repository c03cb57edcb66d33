/*
 * Implements a tree node that owns its children and finds them by a linear, case-sensitive name
 * search. Lookup, insertion and removal share that name as the key, and GetOrAddChild keeps it
 * unique among siblings.
 */
#include "framework/datanode/DataNode.h"

#include <algorithm>

namespace sniper::framework {

std::string DataNode::FullName() const {
  if (m_Parent == nullptr) {
    return {};
  }
  // Recursion ends at the root's empty name, which adds no dot: "Player" first, then
  // "Player.Coins".
  std::string parent = m_Parent->FullName();
  return parent.empty() ? m_Name : parent + "." + m_Name;
}

DataNode* DataNode::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    return nullptr;
  }
  return m_Children[static_cast<size_t>(index)].get();
}

DataNode* DataNode::GetChild(std::string_view name) const {
  for (const auto& child : m_Children) {
    if (child->m_Name == name) {
      return child.get();
    }
  }
  return nullptr;
}

DataNode* DataNode::GetOrAddChild(std::string_view name) {
  if (DataNode* child = GetChild(name)) {
    return child;
  }
  // The vector may reallocate, but each node stays at its heap address, so earlier pointers hold.
  m_Children.push_back(std::make_unique<DataNode>(std::string(name), this));
  return m_Children.back().get();
}

std::vector<DataNode*> DataNode::Children() const {
  std::vector<DataNode*> out;
  out.reserve(m_Children.size());
  for (const auto& child : m_Children) {
    out.push_back(child.get());
  }
  return out;
}

bool DataNode::RemoveChild(std::string_view name) {
  auto it = std::find_if(m_Children.begin(), m_Children.end(), [name](const auto& c) { return c->m_Name == name; });
  if (it == m_Children.end()) {
    return false;
  }
  m_Children.erase(it);
  return true;
}

}  // namespace sniper::framework
