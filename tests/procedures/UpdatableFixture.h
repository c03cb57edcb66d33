#pragma once

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "core/startup/IAppShell.h"
#include "core/startup/IAssetUpdateView.h"
#include "framework/resource/ResourceManager.h"
#include "framework/resource/ResourceUpdater.h"
#include "framework/resource/VersionList.h"
#include "framework/webrequest/ScriptedWebRequestAgent.h"
#include "framework/webrequest/WebRequestManager.h"
#include "tests/procedures/PhaseFixture.h"

namespace sniper::procedures::test {

// Keeps a record in place of a dialog on screen. The lists grow until a test clears them, so a
// test that runs several rounds has to clear the prompts between them.
class FakeUpdateView final : public core::IAssetUpdateView {
 public:
  void BindButtons() override { ++bindCount; }
  void SetVisible(bool on) override { visible = on; }
  void ShowUpdatePrompt(const core::UpdateDialogParams& params) override {
    // A prompt also makes the view visible, so a phase need not call SetVisible for it.
    visible = true;
    prompts.push_back(params);
  }
  void SetProgress(float fraction, const std::string& text) override {
    fractions.push_back(fraction);
    texts.push_back(text);
  }
  // Jumps to the end value and ignores the duration. The callback runs inside this call, so a
  // phase that waits for the animation goes on at once. No text is added, so the fractions can
  // outnumber the texts.
  void AnimateProgress(float fraction, float, std::function<void()> done) override {
    fractions.push_back(fraction);
    if (done) {
      done();
    }
  }
  // Null before the first prompt. The pointer leads into the vector, so it is invalid once another
  // prompt is added or the list is cleared.
  const core::UpdateDialogParams* Last() const { return prompts.empty() ? nullptr : &prompts.back(); }

  int bindCount = 0;
  bool visible = false;
  std::vector<core::UpdateDialogParams> prompts;
  std::vector<float> fractions;
  std::vector<std::string> texts;
};

// Quitting and opening an address are only recorded, so a test can press those buttons and carry
// on. The platform and version are plain fields that a test changes before the phase reads them.
class FakeAppShell final : public core::IAppShell {
 public:
  core::RuntimePlatform GetPlatform() const override { return platform; }
  std::string GetAppVersionText() const override { return appVersion; }
  void OpenAddress(const std::string& address) override { opened.push_back(address); }
  void Quit() override { ++quitCount; }

  core::RuntimePlatform platform = core::RuntimePlatform::Linux;
  std::string appVersion = "1.4.0";
  std::vector<std::string> opened;
  int quitCount = 0;
};

// A version list entry for the bytes, plain and packed figures alike.
inline framework::VersionListEntry EntryFor(std::string name, const std::string& bytes,
                                            bool optional = false) {
  framework::VersionListEntry entry;
  entry.Name = std::move(name);
  entry.Length = static_cast<std::int64_t>(bytes.size());
  entry.HashCode = framework::HashCodeOf(bytes);
  // With equal figures the bytes can be served just as they are, without packing them first.
  entry.CompressedLength = entry.Length;
  entry.CompressedHashCode = entry.HashCode;
  entry.Optional = optional;
  return entry;
}

// Names go into the text without JSON escaping, so they must not hold quotes or backslashes. No
// entries give an empty Resources array.
inline std::string VersionListJson(int internalVersion,
                                   const std::vector<framework::VersionListEntry>& entries) {
  std::string items;
  for (const framework::VersionListEntry& e : entries) {
    // The first placeholder is the separator: it is empty while no item has been written and a
    // comma afterwards. Doubled braces stand for single ones in the output.
    items += fmt::format(
        R"({}{{"Name":"{}","Length":{},"HashCode":{},"CompressedLength":{},"CompressedHashCode":{},"Optional":{}}})",
        items.empty() ? "" : ",", e.Name, e.Length, e.HashCode, e.CompressedLength, e.CompressedHashCode,
        e.Optional ? "true" : "false");
  }
  return fmt::format(R"({{"InternalResourceVersion":{},"Resources":[{}]}})", internalVersion, items);
}

// PhaseFixture plus a resource component that can update (its downloads answered by a scripted
// agent), a web request component with its own scripted agent, the update view and the app shell.
class UpdatableFixture : public PhaseFixture {
 protected:
  static constexpr const char* kPrefix = "http://updates.test/res";

  void SetUp() override {
    PhaseFixture::SetUp();
    auto agent = std::make_unique<framework::ScriptedWebRequestAgent>();
    // The raw pointer is taken before the agent is moved into the updater, which owns it from then
    // on; it is good as long as that updater lives.
    m_ResourceAgent = agent.get();
    auto updater = std::make_unique<framework::ResourceUpdater>(m_ResourceDir.Path(), std::move(agent));
    updater->SetEventBus(&m_Bus);
    m_Resource.SetUpdater(std::move(updater));
    // Preload, where the update road ends, reads the shipped layout rows.
    m_Resource.SetAssetRoot(sniper::test::AssetsDir());
    m_Web.SetEventBus(&m_Bus);
    m_Startup.SetUpdateDialogTemplate(&m_View);
    m_Startup.SetAppShell(&m_Shell);

    Register(m_Web);
  }

  // The registry again, with this web request component.
  void Register(framework::WebRequestManager& web) {
    // The base fixture has registered its own set already. That set is cleared and a full one
    // registered, so a component left out below would be absent for the phases.
    core::GameManagerRegistrar::Reset();
    core::FrameworkComponents framework;
    framework.base = &m_Base;
    framework.dataNode = &m_Nodes;
    framework.event = &m_Bus;
    framework.localization = &m_Localization;
    framework.procedure = &m_Procedures;
    framework.resource = &m_Resource;
    framework.setting = &m_Settings;
    framework.sound = &m_Sound;
    framework.webRequest = &web;
    core::GameManagerRegistrar::RegisterFrameworkComponents(framework);
    core::GameComponents game;
    game.startupData = &m_Startup;
    core::GameManagerRegistrar::RegisterGameComponents(game);
  }
  // A build record of the test's own (read when the launch phase enters).
  void UseBuildRecord(const std::string& json) {
    const std::filesystem::path file = m_ResourceDir.Path() / "build-record.json";
    // The stream is a temporary and closes at the end of the statement, so the record is complete
    // on disk before its path is handed on.
    std::ofstream(file, std::ios::binary) << json;
    m_Startup.SetBuildRecordPath(file);
  }

  template <typename T>
  T& Phase() {
    // The phase must have been added to the procedures, since the result is dereferenced without a
    // test.
    return *m_Procedures.GetProcedure<T>();
  }
  framework::ResourceUpdater& Updater() { return *m_Resource.GetUpdater(); }
  framework::ScriptedWebRequestAgent& WebAgent() {
    // The cast holds because m_Web is built with a scripted agent. A component passed to Register
    // by a test is not reached from here.
    return static_cast<framework::ScriptedWebRequestAgent&>(m_Web.Agent());
  }
  void ServeResource(const std::string& name, std::string bytes) {
    // The reply is found by its full address, so the updater's prefix has to be kPrefix for it to
    // be used.
    m_ResourceAgent->SetReply(std::string(kPrefix) + "/" + name,
                              framework::WebReply{true, std::move(bytes), {}});
  }
  void WriteLocal(const std::string& name, const std::string& bytes) {
    const std::filesystem::path file = m_ResourceDir.Path() / name;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode keeps the bytes as given, so that length and hash code agree with those from
    // EntryFor.
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // One whole frame: procedures, resource and web components, events.
  void Frame() {
    // Events come last, so what the phases and components fire in this frame can be delivered in
    // the same frame. The step of 1/64 second has an exact float value and adds up without
    // rounding.
    m_Procedures.Update(1.0f / 64.0f, 1.0f / 64.0f);
    m_Resource.Update();
    // The component is taken from the registry and not from m_Web, because a test may have
    // registered its own.
    if (framework::WebRequestManager* web = core::GameManager::WebRequest()) {
      web->Update();
    }
    m_Bus.Update();
  }
  // Frames until the condition holds; the bound only keeps a broken test from hanging.
  // Downloads finish on their own thread: a loaded machine may need many frames.
  bool RunUntil(const std::function<bool()>& done, int maxFrames = 20000) {
    for (int frame = 0; frame < maxFrames; ++frame) {
      // The condition is tested before a frame is run, so one that already holds costs no frame.
      // The default bound with its 1 ms sleeps allows at least 20 seconds.
      if (done()) {
        return true;
      }
      Frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }

  // Declared before the resource component, so the folder is removed only after that component is
  // gone.
  sniper::test::TempDir m_ResourceDir;
  framework::ResourceManager m_Resource;
  framework::ScriptedWebRequestAgent* m_ResourceAgent = nullptr;
  framework::WebRequestManager m_Web{std::make_unique<framework::ScriptedWebRequestAgent>()};
  FakeUpdateView m_View;
  FakeAppShell m_Shell;
};

}  // namespace sniper::procedures::test
