// Downloaded packs: a server that sends these bytes as its version list, with figures that match
// them, and answers every resource with one small payload. The list is checked, stored and read
// back, its resources are checked, downloaded, verified and stored, and stored copies are read as
// the resource component would read them. Nothing may ever be written outside the read-write
// folder, whatever names the list holds.
#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <system_error>
#include <thread>

#include "framework/resource/AssetPath.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceUpdater.h"
#include "framework/resource/VersionList.h"
#include "framework/webrequest/ScriptedWebRequestAgent.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

constexpr const char* kPrefix = "http://packs.test/";
constexpr int kMaxPumps = 2000;

// Every request is answered with the payload, except the list itself.
class PackServer final : public sniper::framework::IWebRequestAgent {
 public:
  PackServer(std::string list, std::string payload) : m_List(std::move(list)), m_Payload(std::move(payload)) {}
  sniper::framework::WebReply Fetch(const std::string& uri, const sniper::framework::WebRequestLimits& limits,
                                    const std::atomic<bool>&) override {
    const std::string& bytes =
        uri == std::string(kPrefix) + sniper::framework::ResourceUpdater::kVersionListFileName ? m_List : m_Payload;
    if (bytes.size() > limits.maxReplyBytes) {
      return {false, {}, "the reply is too large"};
    }
    return {true, bytes, {}};
  }

 private:
  std::string m_List;
  std::string m_Payload;
};

bool Pump(sniper::framework::ResourceUpdater& updater, const std::function<bool()>& done) {
  for (int i = 0; i < kMaxPumps && !done(); ++i) {
    updater.Update();
    if (!done()) {
      std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
  }
  return done();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sniper::framework;
  const std::filesystem::path sandbox = sniper::fuzz::FreshFolder("packs");
  const std::filesystem::path readWrite = sandbox / "rw";
  std::filesystem::create_directories(readWrite);
  const std::string list(sniper::fuzz::AsText(data, size));
  const std::string payload = "payload";
  sniper::fuzz::WriteFile(readWrite / "kept.txt", payload);

  auto updater = std::make_unique<ResourceUpdater>(readWrite, std::make_unique<PackServer>(list, payload));
  updater->SetUpdatePrefixUri(kPrefix);
  ResourceUpdater& packs = *updater;
  bool listDone = false;
  const auto length = static_cast<std::int32_t>(list.size());
  packs.UpdateVersionList(length, HashCodeOf(list), length, HashCodeOf(list),
                          {[&] { listDone = true; }, [&](const std::string&) { listDone = true; }});
  Pump(packs, [&] { return listDone; });

  std::string reason;
  if (const auto parsed = ParseVersionList(list, reason)) {
    for (const VersionListEntry& entry : parsed->Resources) {
      packs.AddExtendUpdateName(entry.Name);
    }
  }
  bool checked = false;
  packs.CheckResources([&](int, int, int, std::int64_t, std::int64_t) { checked = true; });
  Pump(packs, [&] { return checked; });
  bool updated = false;
  packs.UpdateResources([&](const std::string&, bool) { updated = true; });
  Pump(packs, [&] { return updated; });
  packs.StopUpdateResources();

  ResourceManager resources;
  resources.SetAssetRoot(sandbox / "assets");
  resources.SetResourceMode(ResourceMode::Updatable);
  resources.SetUpdater(std::move(updater));
  if (const auto stored = ParseVersionList(list, reason)) {
    for (const VersionListEntry& entry : stored->Resources) {
      resources.LoadAsset(entry.Name, {});
    }
  }
  resources.Update();

  // The sandbox holds the read-write folder and nothing else.
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(sandbox, ec)) {
    if (item.path().filename() != "rw") {
      std::fprintf(stderr, "packs: '%s' was written outside the read-write folder\n", item.path().c_str());
      std::abort();
    }
  }
  return 0;
}
