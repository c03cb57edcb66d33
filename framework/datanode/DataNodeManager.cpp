/*
 * Maps dotted paths onto the node tree and reads or writes node text as strings, booleans and
 * integers. Each access splits its path, then walks down from the root: reads stop at the first
 * absent node, while writes create what is lacking. The setters all go through SetText, so a value
 * is held as text and parsed again on every typed read.
 */
#include "framework/datanode/DataNodeManager.h"

#include <charconv>
#include <vector>

#include "engine/log/Log.h"

namespace sniper::framework {
namespace {

// False when a part is empty.
bool SplitPath(std::string_view path, std::vector<std::string_view>& parts) {
  // The parts are views into path, so they must not outlive its characters.
  parts.clear();
  if (path.empty()) {
    return true;
  }
  size_t start = 0;
  while (true) {
    const size_t dot = path.find('.', start);
    std::string_view part = path.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start);
    // Catches a trailing dot too: for "a." the second pass starts at 2, finds no dot and takes an
    // empty part.
    if (part.empty()) {
      engine::log::Error("DataNode: path '{}' has an empty part", path);
      return false;
    }
    parts.push_back(part);
    if (dot == std::string_view::npos) {
      return true;
    }
    start = dot + 1;
  }
}

}  // namespace

DataNode* DataNodeManager::GetNode(std::string_view path) const {
  std::vector<std::string_view> parts;
  if (!SplitPath(path, parts)) {
    return nullptr;
  }
  const DataNode* node = &m_Root;
  for (std::string_view part : parts) {
    node = node->GetChild(part);
    if (node == nullptr) {
      return nullptr;
    }
  }
  // The walk is const only because this method is; m_Root itself is a mutable member.
  return const_cast<DataNode*>(node);
}

DataNode* DataNodeManager::GetOrAddNode(std::string_view path) {
  std::vector<std::string_view> parts;
  // The whole path is checked before any node is added, so a refused path leaves no partial
  // branch.
  if (!SplitPath(path, parts)) {
    return nullptr;
  }
  DataNode* node = &m_Root;
  for (std::string_view part : parts) {
    node = node->GetOrAddChild(part);
  }
  return node;
}

bool DataNodeManager::RemoveNode(std::string_view path) {
  // The root has no parent to remove it from, so the empty path is turned away before Parent() is
  // used.
  DataNode* node = path.empty() ? nullptr : GetNode(path);
  if (node == nullptr) {
    return false;
  }
  // The name passed belongs to the node being destroyed. This works because RemoveChild finishes
  // comparing names before it erases.
  return node->Parent()->RemoveChild(node->Name());
}

bool DataNodeManager::HasValue(std::string_view path) const {
  const DataNode* node = GetNode(path);
  return node != nullptr && node->HasValue();
}

std::string DataNodeManager::GetText(std::string_view path, std::string_view fallback) const {
  const DataNode* node = GetNode(path);
  return node != nullptr ? node->GetText(fallback) : std::string(fallback);
}

void DataNodeManager::SetText(std::string_view path, std::string text) {
  // A refused path gives null and the text is dropped.
  if (DataNode* node = GetOrAddNode(path)) {
    node->SetText(std::move(text));
  }
}

bool DataNodeManager::GetBool(std::string_view path, bool fallback) const {
  const DataNode* node = GetNode(path);
  if (node == nullptr || !node->HasValue()) {
    return fallback;
  }
  const std::string& text = *node->Value();
  // Only these exact spellings count; "TRUE" or an empty text is logged and gives the fallback.
  if (text == "true" || text == "True" || text == "1") {
    return true;
  }
  if (text == "false" || text == "False" || text == "0") {
    return false;
  }
  engine::log::Error("DataNode: '{}' holds '{}', not a boolean", path, text);
  return fallback;
}

void DataNodeManager::SetBool(std::string_view path, bool value) { SetText(path, value ? "true" : "false"); }

std::int32_t DataNodeManager::GetInt(std::string_view path, std::int32_t fallback) const {
  const DataNode* node = GetNode(path);
  if (node == nullptr || !node->HasValue()) {
    return fallback;
  }
  const std::string& text = *node->Value();
  std::int32_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The second test rejects leftovers: "12x" parses as 12 but stops at the x. A number beyond 32
  // bits, such as 2147483648, fails through ec.
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::log::Error("DataNode: '{}' holds '{}', not a whole number", path, text);
    return fallback;
  }
  return value;
}

void DataNodeManager::SetInt(std::string_view path, std::int32_t value) { SetText(path, std::to_string(value)); }

}  // namespace sniper::framework
