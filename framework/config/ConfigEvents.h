/*
 * Pooled event arguments that report how a config read ended, on success or on failure with an
 * error message. Create takes an object from the reference pool and fills it, and Clear empties
 * the same fields so that a pooled object does not hold on to old data.
 */
#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace sniper::framework {

class LoadConfigSuccessEventArgs final : public EventArgsOf<LoadConfigSuccessEventArgs> {
 public:
  // Each field is assigned here, so nothing from an earlier use shows through. A field added to
  // the class needs a line both here and in Clear.
  static LoadConfigSuccessEventArgs* Create(std::string configAssetName, std::any userData) {
    auto* e = ReferencePool::Acquire<LoadConfigSuccessEventArgs>();
    e->m_ConfigAssetName = std::move(configAssetName);
    e->m_UserData = std::move(userData);
    return e;
  }
  const std::string& GetConfigAssetName() const { return m_ConfigAssetName; }
  const std::any& GetUserData() const { return m_UserData; }
  void Clear() override {
    m_ConfigAssetName.clear();
    // Resetting destroys the stored object now instead of at the next Create.
    m_UserData.reset();
  }

 private:
  std::string m_ConfigAssetName;
  std::any m_UserData;
};

class LoadConfigFailureEventArgs final : public EventArgsOf<LoadConfigFailureEventArgs> {
 public:
  static LoadConfigFailureEventArgs* Create(std::string configAssetName, std::string errorMessage,
                                            std::any userData) {
    auto* e = ReferencePool::Acquire<LoadConfigFailureEventArgs>();
    e->m_ConfigAssetName = std::move(configAssetName);
    e->m_ErrorMessage = std::move(errorMessage);
    e->m_UserData = std::move(userData);
    return e;
  }
  const std::string& GetConfigAssetName() const { return m_ConfigAssetName; }
  const std::string& GetErrorMessage() const { return m_ErrorMessage; }
  const std::any& GetUserData() const { return m_UserData; }
  void Clear() override {
    m_ConfigAssetName.clear();
    m_ErrorMessage.clear();
    m_UserData.reset();
  }

 private:
  std::string m_ConfigAssetName;
  std::string m_ErrorMessage;
  std::any m_UserData;
};

}  // namespace sniper::framework
