/*
 * Runs the launch phase against chosen environments, editor languages, build records and stored
 * settings, then checks what it leaves in the shared managers. A test puts its inputs in place
 * before starting the procedures, because language, locale, build record and mutes are already
 * settled when the start returns; the phase that follows shows after one more update. Looping
 * tests build a new ProcedureManager per pass but keep the fixture's managers, so a value from an
 * earlier pass is still there unless it is overwritten. The cipher and member tests skip the phase
 * and use Init or the parser directly.
 */
#include <fstream>
#include <locale>
#include <string>

#include "core/cipher/StringCipher.h"
#include "procedures/LaunchPhase.h"
#include "procedures/PreloadPhase.h"
#include "core/startup/BuildRecord.h"
#include "tests/procedures/PhaseFixture.h"
#include "tests/support/LogCapture.h"

namespace sniper::procedures::test {
namespace {

using core::ResourceMode;
using framework::Language;

class LaunchSetupTest : public PhaseFixture {
 protected:
  // The temporary stream is destroyed at the end of its statement, so the text is flushed and the
  // file closed before the path is returned. Binary mode keeps the bytes as given, and a second
  // call replaces the earlier record.
  std::filesystem::path WriteRecord(const std::string& text) {
    const auto path = m_DataDir.Path() / "build.json";
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
};

TEST_F(LaunchSetupTest, LanguageFromTheSystemElseEnglish) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
  };
  // The last two rows set the precedence: LC_ALL beats LANG (French, not German), and LC_MESSAGES
  // beats LANG (Japanese, not German). The "C" locale names no language and ends in English, like
  // no variable at all.
  const Case cases[] = {
      {nullptr, nullptr, nullptr, Language::English},
      {nullptr, nullptr, "C", Language::English},
      {nullptr, nullptr, "de_DE.UTF-8", Language::German},
      {"fr_FR.UTF-8", nullptr, "de_DE.UTF-8", Language::French},
      {nullptr, "ja_JP", "de_DE", Language::Japanese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lang != nullptr ? c.lang : "no LANG");
    ScopedEnv lcAll("LC_ALL", c.lcAll);
    ScopedEnv lcMessages("LC_MESSAGES", c.lcMessages);
    ScopedEnv lang("LANG", c.lang);
    // No case expects Korean, so a launch that left the language alone would fail in each pass
    // instead of passing on the previous result.
    m_Localization.SetLanguage(Language::Korean);
    framework::ProcedureManager procedures;
    m_Startup.SetResourceModeOverride(ResourceMode::Package);
    AddAllPhases(procedures);
    StartProcedures(procedures);
    EXPECT_EQ(m_Localization.GetLanguage(), c.expected);
  }
}

TEST_F(LaunchSetupTest, EditorModeKeepsTheEditorLanguage) {
  // German is in no expected value below, so a system language that leaked into editor mode would
  // show. The empty editor language therefore has to give English, not fall through to LANG.
  ScopedEnv lang("LANG", "de_DE.UTF-8");
  struct Case {
    const char* editorLanguage;
    Language expected;
  };
  const Case cases[] = {
      {"Japanese", Language::Japanese}, {"pt_BR", Language::PortugueseBrazil}, {"", Language::English}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.editorLanguage);
    m_Base.SetEditorLanguage(c.editorLanguage);
    framework::ProcedureManager procedures;
    m_Startup.SetResourceModeOverride(ResourceMode::Editor);
    AddAllPhases(procedures);
    StartProcedures(procedures);
    EXPECT_EQ(m_Localization.GetLanguage(), c.expected);
  }
}

TEST_F(LaunchSetupTest, FixedNumberCulture) {
  // A locale combined from a facet has no name, and name() returns "*" for it. The check below can
  // then pass only if launch replaces the global locale. The locale owns the facet and deletes it.
  std::locale::global(std::locale(std::locale::classic(), new std::numpunct<char>));
  Start(ResourceMode::Package);
  EXPECT_EQ(std::locale().name(), LaunchPhase::kCultureName);
}

TEST_F(LaunchSetupTest, ShippedBuildRecordReadsWithoutErrors) {
  sniper::test::LogCapture log;
  // Without an override the mode is left to the build record.
  Start(std::nullopt);
  EXPECT_EQ(log.ErrorCount(), 0);
  // An ASSERT, since the lines below dereference the optional.
  ASSERT_TRUE(m_Startup.GetBuildInfo().has_value());
  EXPECT_GT(m_Startup.GetBuildInfo()->InternalVersion, 0);
  EXPECT_NE(m_Startup.GetBuildInfo()->VersionCheckUrlFormat.find("{0}"), std::string::npos);
  EXPECT_EQ(m_Startup.GetBuildInfo()->CipherKeyText, core::StringCipher::kDefaultKeyText)
      << "saves written so far must stay readable";
}

TEST_F(LaunchSetupTest, BadBuildRecordLogsOneErrorAndLaunchGoesOn) {
  struct Case {
    const char* name;
    std::optional<std::string> text;  // none: no file at all
  };
  // The rows go from no file, through text that is not JSON, to valid JSON with an unusable value.
  // 4294967296 is 2^32: cut to 32 bits it would become 0 and look like a valid version, so it has
  // to be refused.
  const Case cases[] = {{"missing", std::nullopt},
                        {"empty", std::string("")},
                        {"blank", std::string(" \n\t ")},
                        {"not json", std::string("{\"InternalVersion\": 3,")},
                        {"not an object", std::string("[1, 2]")},
                        {"wrong type", std::string(R"({"InternalVersion": "3"})")},
                        {"out of range", std::string(R"({"InternalVersion": 4294967296})")},
                        {"unknown mode", std::string(R"({"ResourceMode": "cloud"})")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_Startup.SetBuildRecordPath(c.text ? WriteRecord(*c.text) : m_DataDir.Path() / "absent.json");
    // Created inside the loop, so the expected count of one error is per case and not a running
    // total.
    sniper::test::LogCapture log;
    framework::ProcedureManager procedures;
    m_Startup.SetResourceModeOverride(std::nullopt);
    AddAllPhases(procedures);
    StartProcedures(procedures);
    procedures.Update(0.0f, 0.0f);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_FALSE(m_Startup.GetBuildInfo().has_value());
    EXPECT_EQ(m_Startup.GetBuildInfoOrDefaults(), core::BuildRecord{});
    EXPECT_TRUE(procedures.IsCurrent<PreloadPhase>()) << "the defaults route like the editor";
    // Keeps one case's text from reaching the next. For "missing" there is nothing to delete, and
    // remove then returns false without throwing.
    std::filesystem::remove(m_DataDir.Path() / "build.json");
  }
}

TEST_F(LaunchSetupTest, CipherKeyComesFromTheBuildRecordAndIsNeverLogged) {
  // Taken while the built-in key is active, as the reference for both comparisons below. They rely
  // on Encrypt giving the same output for the same key and text.
  const std::string defaultCipherText = core::StringCipher::Encrypt("Coins");
  {
    sniper::test::LogCapture log;
    m_Startup.SetBuildRecordPath(WriteRecord(R"({"CipherKeyText": "Zq8#Lm2!"})"));
    m_Startup.Init();
    EXPECT_EQ(log.ErrorCount(), 0);
    EXPECT_NE(core::StringCipher::Encrypt("Coins"), defaultCipherText);
  }
  // Without this the key accepted above would still be active, and the last check of the next
  // block could not tell a kept built-in key from a leftover one.
  core::StringCipher::ResetKeyText();
  {
    sniper::test::LogCapture log;
    // This key has seven characters, the accepted one above has eight. The refusal must log one
    // error that does not quote the key.
    m_Startup.SetBuildRecordPath(WriteRecord(R"({"CipherKeyText": "SevenK!"})"));
    m_Startup.Init();
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_FALSE(log.Contains("SevenK!"));
    EXPECT_EQ(core::StringCipher::Encrypt("Coins"), defaultCipherText) << "the built-in key stays";
  }
  {
    sniper::test::LogCapture log;
    // The value lacks its quotes, so the record is not valid JSON. The check looks for the first
    // three characters only, which also catches a parse error that quotes just part of the text.
    m_Startup.SetBuildRecordPath(WriteRecord(R"({"CipherKeyText": Zq8#Lm2!})"));
    m_Startup.Init();
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_FALSE(log.Contains("Zq8"));
  }
}

TEST_F(LaunchSetupTest, BuildRecordMembers) {
  auto record = core::ParseBuildRecord(R"({"InternalVersion": 42, "VersionCheckUrlFormat": "http://h/{0}",
      "StoreUrl": "market://x", "ResourceMode": "updatable", "Unknown": true})");
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(record->InternalVersion, 42);
  EXPECT_EQ(record->VersionCheckUrlFormat, "http://h/{0}");
  EXPECT_EQ(record->StoreUrl, "market://x");
  EXPECT_EQ(record->ResourceMode, ResourceMode::Updatable);
  EXPECT_EQ(record->CipherKeyText, core::StringCipher::kDefaultKeyText)
      << "an absent member keeps its default";

  // The lowest 32-bit value still parses, so the range check must not cut off its own lower bound.
  auto negative = core::ParseBuildRecord(R"({"InternalVersion": -2147483648})");
  ASSERT_TRUE(negative.has_value());
  EXPECT_EQ(negative->InternalVersion, -2147483648);
}

TEST_F(LaunchSetupTest, CommandLineModeWinsOverTheBuildRecord) {
  // The file stays in place for both halves: alone it leads to ResourceInitPhase, and with the
  // Updatable override it has to lose.
  m_Startup.SetBuildRecordPath(WriteRecord(R"({"ResourceMode": "package"})"));
  framework::ProcedureManager fromRecord;
  AddAllPhases(fromRecord);
  StartProcedures(fromRecord);
  fromRecord.Update(0.0f, 0.0f);
  EXPECT_STREQ(fromRecord.GetCurrentProcedure()->Name(), "ResourceInitPhase");

  Start(ResourceMode::Updatable);
  Step();
  EXPECT_EQ(Current(), "VersionCheckPhase");
}

TEST_F(LaunchSetupTest, StoredMutesApplyBeforeTheFirstSoundAndAreSavedBack) {
  {
    // Stands for a previous run: one mute on, one off, and Setting.SoundMuted left out on purpose
    // to cover the absent case.
    framework::SettingManager earlierRun;
    earlierRun.Load(m_DataDir.Path());
    earlierRun.SetBool("Setting.MusicMuted", true);
    earlierRun.SetBool("Setting.UISoundMuted", false);
    ASSERT_TRUE(earlierRun.Save());
  }
  ASSERT_TRUE(m_Settings.Load(m_DataDir.Path()));

  sniper::test::LogCapture log;
  Start(ResourceMode::Editor);
  EXPECT_EQ(log.ErrorCount(), 0);
  EXPECT_TRUE(m_Audio.Calls().empty()) << "launch plays nothing";
  EXPECT_TRUE(m_Sound.IsGroupMuted(framework::SoundManager::kMusicGroup));
  EXPECT_FALSE(m_Sound.IsGroupMuted(framework::SoundManager::kSoundGroup)) << "absent means not muted";
  EXPECT_FALSE(m_Sound.IsGroupMuted(framework::SoundManager::kUISoundGroup));

  // The first music that plays is silent.
  auto music = m_Sound.PlaySound("music/bgm_main.wav", framework::SoundManager::kMusicGroup);
  ASSERT_TRUE(music.has_value());
  const auto plays = m_Audio.CallsOf(engine::audio::AudioCallKind::Play);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(plays[0].params.volume, 0.0f);

  // Written back unchanged, and saved.
  framework::SettingManager reread;
  ASSERT_TRUE(reread.Load(m_DataDir.Path()));
  EXPECT_TRUE(reread.HasSetting("Setting.MusicMuted"));
  EXPECT_TRUE(reread.GetBool("Setting.MusicMuted"));
  // The default passed is true, so false can only come from a stored value: launch wrote the key
  // that the earlier run had left out.
  EXPECT_FALSE(reread.GetBool("Setting.SoundMuted", true));
  EXPECT_EQ(LaunchPhase::MutedSettingKey("UISound"), "Setting.UISoundMuted");
}

}  // namespace
}  // namespace sniper::procedures::test
