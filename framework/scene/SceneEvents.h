/*
 * Carries the outcome of a scene load in event objects that come from ReferencePool. Create
 * acquires an instance and overwrites its fields with the arguments, and Clear empties the same
 * fields, so a field added to a class has to be handled in both places.
 */
#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace sniper::framework {

class LoadSceneSuccessEventArgs final : public EventArgsOf<LoadSceneSuccessEventArgs> {
 public:
  static LoadSceneSuccessEventArgs* Create(std::string sceneAssetName, std::any userData) {
    auto* e = ReferencePool::Acquire<LoadSceneSuccessEventArgs>();
    // The arguments were taken by value, so moving them on leaves the caller's own objects alone.
    e->m_SceneAssetName = std::move(sceneAssetName);
    e->m_UserData = std::move(userData);
    return e;
  }
  const std::string& GetSceneAssetName() const { return m_SceneAssetName; }
  const std::any& GetUserData() const { return m_UserData; }
  void Clear() override {
    m_SceneAssetName.clear();
    // Resetting the std::any destroys the payload it holds, so an instance kept for reuse does not
    // keep that payload alive.
    m_UserData.reset();
  }

 private:
  std::string m_SceneAssetName;
  std::any m_UserData;
};

class LoadSceneFailureEventArgs final : public EventArgsOf<LoadSceneFailureEventArgs> {
 public:
  static LoadSceneFailureEventArgs* Create(std::string sceneAssetName, std::string errorMessage,
                                           std::any userData) {
    auto* e = ReferencePool::Acquire<LoadSceneFailureEventArgs>();
    e->m_SceneAssetName = std::move(sceneAssetName);
    e->m_ErrorMessage = std::move(errorMessage);
    e->m_UserData = std::move(userData);
    return e;
  }
  const std::string& GetSceneAssetName() const { return m_SceneAssetName; }
  const std::string& GetErrorMessage() const { return m_ErrorMessage; }
  const std::any& GetUserData() const { return m_UserData; }
  void Clear() override {
    m_SceneAssetName.clear();
    m_ErrorMessage.clear();
    m_UserData.reset();
  }

 private:
  std::string m_SceneAssetName;
  std::string m_ErrorMessage;
  std::any m_UserData;
};

}  // namespace sniper::framework
