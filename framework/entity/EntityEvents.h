#pragma once

#include <any>
#include <string>

#include "framework/event/GameEventArgs.h"

namespace sniper::framework {

class Entity;
class EntityManager;

// An entity was shown. The entity is looked up when read: it is null when the entity was hidden
// between the show and the dispatch of this event.
class ShowEntitySuccessEventArgs final : public EventArgsOf<ShowEntitySuccessEventArgs> {
 public:
  static ShowEntitySuccessEventArgs* Create(const EntityManager& manager, int serialId, std::any userData);

  int GetSerialId() const { return m_SerialId; }
  Entity* GetEntity() const;
  const std::any& GetUserData() const { return m_UserData; }

  void Clear() override;

 private:
  const EntityManager* m_Manager = nullptr;
  int m_SerialId = 0;
  std::any m_UserData;
};

// A show could not be completed (the asset did not load or carries no fitting logic).
class ShowEntityFailureEventArgs final : public EventArgsOf<ShowEntityFailureEventArgs> {
 public:
  static ShowEntityFailureEventArgs* Create(int serialId, std::string assetPath, std::string groupName,
                                            std::string errorMessage, std::any userData);

  int GetSerialId() const { return m_SerialId; }
  const std::string& GetEntityAssetName() const { return m_AssetPath; }
  const std::string& GetEntityGroupName() const { return m_GroupName; }
  const std::string& GetErrorMessage() const { return m_ErrorMessage; }
  const std::any& GetUserData() const { return m_UserData; }

  void Clear() override;

 private:
  int m_SerialId = 0;
  std::string m_AssetPath;
  std::string m_GroupName;
  std::string m_ErrorMessage;
  std::any m_UserData;
};

// An entity was hidden.
class HideEntityCompleteEventArgs final : public EventArgsOf<HideEntityCompleteEventArgs> {
 public:
  static HideEntityCompleteEventArgs* Create(int serialId, std::string assetPath, std::string groupName);

  int GetSerialId() const { return m_SerialId; }
  const std::string& GetEntityAssetName() const { return m_AssetPath; }
  const std::string& GetEntityGroupName() const { return m_GroupName; }

  void Clear() override;

 private:
  int m_SerialId = 0;
  std::string m_AssetPath;
  std::string m_GroupName;
};

}  // namespace sniper::framework
