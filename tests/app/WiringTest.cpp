#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "app/PortCensus.h"
#include "app/SimulatedPhone.h"
#include "engine/time/WallClock.h"
#include "tests/support/Assets.h"

namespace sniper::app {
namespace {

// Seams whose real service another issue builds. Each leaves this list the day its issue lands:
// the test fails while a filled seam is still listed, so the list only shrinks.
const std::map<std::string, std::string>& Waiting() {
  static const std::map<std::string, std::string> kWaiting = {
      // Issue 25, the showroom: the guns' show pictures in battle.
      {"IBattleHudServices::LoadGunShowTexture", "issue 25"},
      {"IBattleHudServices::GetGunShowTexture", "issue 25"},
      {"IBattleHudServices::UnloadGunShowTextures", "issue 25"},
      // Issue 33, the scene props in play: the watch towers.
      {"ISceneWatchTower", "issue 33"},
  };
  return kWaiting;
}

// The real game as a player has it (the simulated phone side, as in a window), headless, on a
// fresh data folder, run to its home menu.
class Wiring : public ::testing::Test {
 protected:
  void SetUp() override {
    GameHostConfig config;
    config.assetsDir = test::AssetsDir();
    config.dataDir = m_Data.Path();
    config.wallClock = std::make_shared<engine::FixedWallClock>();
    config.phone = SimulatedPhoneSettings{};
    m_Host = std::make_unique<GameHost>(config);
    ASSERT_TRUE(m_Host->Boot());
    ASSERT_TRUE(m_Host->RunUntil([this] { return m_Host->CurrentProcedureName() == "MenuPhase"; }, 600));
    m_Host->Step();
    m_Census = TakePortCensus(*m_Host);
  }

  bool Named(const std::string& name) const {
    return std::any_of(m_Census.begin(), m_Census.end(),
                       [&name](const PortFill& fill) { return fill.name == name; });
  }
  bool Takes(const std::string& port) const {
    return std::any_of(m_Census.begin(), m_Census.end(),
                       [&port](const PortFill& fill) { return fill.port == port; });
  }

  test::TempDir m_Data;
  std::unique_ptr<GameHost> m_Host;
  std::vector<PortFill> m_Census;
};

TEST_F(Wiring, EverySeamOfTheRunningGameIsFilledByItsRealService) {
  for (const PortFill& fill : m_Census) {
    SCOPED_TRACE(fill.name);
    const auto waiting = Waiting().find(fill.name);
    if (waiting != Waiting().end()) {
      EXPECT_TRUE(fill.filler.empty()) << fill.name << " is filled by " << fill.filler
                                       << " now: take it off the waiting list (" << waiting->second << ")";
    } else {
      EXPECT_FALSE(fill.filler.empty())
          << fill.name << ": nothing, or a stand-in, fills it in the running game";
    }
  }
  for (const auto& [name, issue] : Waiting()) {
    EXPECT_TRUE(Named(name)) << name << " (" << issue
                             << ") is on the waiting list but not a seam of the census";
  }
}

// The seams the sources declare, so that a new port, registry slot or service cannot be added
// without the census asking for it.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::filesystem::path> GameHeaders(const std::filesystem::path& root) {
  std::vector<std::filesystem::path> headers;
  for (const char* folder : {"core", "data", "targets", "guns", "ads", "level", "screens", "procedures"}) {
    if (!std::filesystem::exists(root / folder)) {
      continue;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / folder)) {
      if (entry.is_regular_file() && entry.path().extension() == ".h") {
        headers.push_back(entry.path());
      }
    }
  }
  std::sort(headers.begin(), headers.end());
  return headers;
}

// Setters that take no outside service: operations, test hooks and command-line values.
const std::set<std::string>& NotPorts() {
  static const std::set<std::string> kNotPorts = {
      "SoundHelper::SetGroupMute",               // mutes a sound group
      "RememberedPartPoses::SetHeld",            // holds the poses of some parts
      "ScreenImageEffect::SetRendererOverride",  // tests draw through their own renderer
      "ServerDataModule::SetAddressOverride",    // the --remote-config address
  };
  return kNotPorts;
}

TEST_F(Wiring, TheCensusAsksEverySeamTheSourcesDeclare) {
  const std::filesystem::path root = test::AssetsDir().parent_path();
  const std::regex slot(R"(static [\w:<>]+\*? (\w+)\(\) \{ return s_\w+; \})");
  const std::string manager = ReadFile(root / "core" / "GameManager.h");
  int slots = 0;
  for (auto it = std::sregex_iterator(manager.begin(), manager.end(), slot); it != std::sregex_iterator();
       ++it) {
    const std::string name = (*it)[1].str();
    if (name == "IsFrameworkRegistered" || name == "IsGameRegistered") {
      continue;
    }
    ++slots;
    EXPECT_TRUE(Named("GameManager::" + name)) << "the registry slot GameManager::" << name;
  }
  EXPECT_GE(slots, 30);

  const std::regex interface(R"(\bclass (I[A-Z]\w*) \{)");
  const std::regex defaulted(R"(virtual [^;=~]*?\b(\w+)\([^;{}]*\)( const)? \{)");
  const std::regex setter(R"(static void (Set\w+)\()");
  const std::regex servicesRecord(R"(struct (\w*Services) \{([^}]*)\};)");
  const std::regex serviceMember(
      R"(\n\s+(?:std::function<.*>|(?:const )?[\w:]+\s*\*)\s+(\w+)(?: = nullptr)?;)");
  int interfaces = 0;
  for (const std::filesystem::path& header : GameHeaders(root)) {
    const std::string text = ReadFile(header);
    const std::string owner = header.stem().string();
    const bool portHeader = header.parent_path().filename() == "ports" || owner == "IBattleHudServices";
    for (auto it = std::sregex_iterator(text.begin(), text.end(), interface);
         portHeader && it != std::sregex_iterator(); ++it) {
      ++interfaces;
      const std::string name = (*it)[1].str();
      EXPECT_TRUE(Takes(name) || Named(name)) << "the port " << name << " of " << header.filename();
      // A port whose calls have defaults: each call is a seam of its own.
      const std::size_t start = static_cast<std::size_t>(it->position());
      const std::size_t end = text.find("\n};", start);
      const std::string body = text.substr(start, end - start);
      for (auto call = std::sregex_iterator(body.begin(), body.end(), defaulted);
           call != std::sregex_iterator(); ++call) {
        EXPECT_TRUE(Named(name + "::" + (*call)[1].str()))
            << "the defaulted call " << name << "::" << (*call)[1];
      }
    }
    for (auto it = std::sregex_iterator(text.begin(), text.end(), setter); it != std::sregex_iterator();
         ++it) {
      const std::string name = owner + "::" + (*it)[1].str();
      if (!NotPorts().contains(name)) {
        EXPECT_TRUE(Named(name)) << "the static setter " << name;
      }
    }
    // The registry's own records are its slots, asked above.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), servicesRecord);
         owner != "GameManager" && it != std::sregex_iterator(); ++it) {
      const std::string record = (*it)[1].str() == "Services" ? owner + "::Services" : (*it)[1].str();
      const std::string members = (*it)[2].str();
      for (auto member = std::sregex_iterator(members.begin(), members.end(), serviceMember);
           member != std::sregex_iterator(); ++member) {
        const std::string name = record + "::" + (*member)[1].str();
        EXPECT_TRUE(Named(name) || NotPorts().contains(name)) << "the service " << name;
      }
    }
  }
  EXPECT_GE(interfaces, 20);
}

}  // namespace
}  // namespace sniper::app
