/*
 * Carries the outcome of a load as pooled event objects, one class for each pairing of data table
 * or dictionary with success or failure. Create takes an object from the reference pool and moves
 * the arguments into it, and the getters expose them read-only. When the object is released to the
 * pool, Clear empties it for the next Create. A field added to one of these classes therefore has
 * to be handled in both Create and Clear.
 */
#pragma once

#include <any>
#include <string>
#include <string_view>

#include "framework/event/GameEventArgs.h"

namespace sniper::framework {

// The framework's load reports of data tables and of the localization dictionary, as events.
// The table manager reports through callbacks; LoadEventBridge turns them into these.

class LoadDataTableSuccessEventArgs final : public EventArgsOf<LoadDataTableSuccessEventArgs> {
 public:
  static LoadDataTableSuccessEventArgs* Create(std::string tableName, std::string assetName,
                                               std::any userData) {
    // May be a reused object, so each field is assigned here. The caller receives a plain pointer,
    // while the reference pool stays the owner.
    auto* e = ReferencePool::Acquire<LoadDataTableSuccessEventArgs>();
    e->m_TableName = std::move(tableName);
    e->m_DataTableAssetName = std::move(assetName);
    e->m_UserData = std::move(userData);
    return e;
  }
  // The getters return references into the pooled object, so a handler that needs a value after
  // the event's release must copy it.
  const std::string& GetTableName() const { return m_TableName; }
  const std::string& GetDataTableAssetName() const { return m_DataTableAssetName; }
  const std::any& GetUserData() const { return m_UserData; }
  void Clear() override {
    m_TableName.clear();
    m_DataTableAssetName.clear();
    // Destroys the held user data now; otherwise an idle event in the pool would keep it alive
    // until its next use.
    m_UserData.reset();
  }

 private:
  std::string m_TableName;
  std::string m_DataTableAssetName;
  std::any m_UserData;
};

// Differs from the success event by the error message, which ConnectDataTables copies from the
// table manager's load result.
class LoadDataTableFailureEventArgs final : public EventArgsOf<LoadDataTableFailureEventArgs> {
 public:
  static LoadDataTableFailureEventArgs* Create(std::string tableName, std::string assetName,
                                               std::string errorMessage, std::any userData) {
    auto* e = ReferencePool::Acquire<LoadDataTableFailureEventArgs>();
    e->m_TableName = std::move(tableName);
    e->m_DataTableAssetName = std::move(assetName);
    e->m_ErrorMessage = std::move(errorMessage);
    e->m_UserData = std::move(userData);
    return e;
  }
  const std::string& GetTableName() const { return m_TableName; }
  const std::string& GetDataTableAssetName() const { return m_DataTableAssetName; }
  const std::string& GetErrorMessage() const { return m_ErrorMessage; }
  const std::any& GetUserData() const { return m_UserData; }
  void Clear() override {
    m_TableName.clear();
    m_DataTableAssetName.clear();
    m_ErrorMessage.clear();
    m_UserData.reset();
  }

 private:
  std::string m_TableName;
  std::string m_DataTableAssetName;
  std::string m_ErrorMessage;
  std::any m_UserData;
};

// Names only the asset, since a dictionary has no table name. ParseDictionary creates it once
// ParseData has returned true.
class LoadDictionarySuccessEventArgs final : public EventArgsOf<LoadDictionarySuccessEventArgs> {
 public:
  static LoadDictionarySuccessEventArgs* Create(std::string dictionaryAssetName, std::any userData) {
    auto* e = ReferencePool::Acquire<LoadDictionarySuccessEventArgs>();
    e->m_DictionaryAssetName = std::move(dictionaryAssetName);
    e->m_UserData = std::move(userData);
    return e;
  }
  const std::string& GetDictionaryAssetName() const { return m_DictionaryAssetName; }
  const std::any& GetUserData() const { return m_UserData; }
  void Clear() override {
    m_DictionaryAssetName.clear();
    m_UserData.reset();
  }

 private:
  std::string m_DictionaryAssetName;
  std::any m_UserData;
};

class LoadDictionaryFailureEventArgs final : public EventArgsOf<LoadDictionaryFailureEventArgs> {
 public:
  // The message is the caller's own text: ParseData reports a bare bool, so ParseDictionary
  // supplies a fixed sentence.
  static LoadDictionaryFailureEventArgs* Create(std::string dictionaryAssetName, std::string errorMessage,
                                                std::any userData) {
    auto* e = ReferencePool::Acquire<LoadDictionaryFailureEventArgs>();
    e->m_DictionaryAssetName = std::move(dictionaryAssetName);
    e->m_ErrorMessage = std::move(errorMessage);
    e->m_UserData = std::move(userData);
    return e;
  }
  const std::string& GetDictionaryAssetName() const { return m_DictionaryAssetName; }
  const std::string& GetErrorMessage() const { return m_ErrorMessage; }
  const std::any& GetUserData() const { return m_UserData; }
  // ReferencePool::Release calls this outside its lock, so destroying the user data here may
  // itself release pooled references.
  void Clear() override {
    m_DictionaryAssetName.clear();
    m_ErrorMessage.clear();
    m_UserData.reset();
  }

 private:
  std::string m_DictionaryAssetName;
  std::string m_ErrorMessage;
  std::any m_UserData;
};

}  // namespace sniper::framework
