#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/screens/ScreenFit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "core/screens/CoreComponentTypes.h"
#include "screens/RewardFlyComponent.h"
#include "screens/RewardScreens.h"
#include "tests/support/Assets.h"

// Every screen file of the game, fitted to a desktop window as the screen base fits it: what a
// player reads or presses lies inside the window, and no two buttons, nor two texts, lie over
// each other unless one is part of the other.
namespace sniper::screens::test {
namespace {

struct Placed {
  const engine::ui::Widget* widget;
  engine::ui::UiRect rect;
};

std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool Overlap(const engine::ui::UiRect& a, const engine::ui::UiRect& b) {
  constexpr float kSlack = 1.0f;  // touching edges and rounding are not an overlap
  return a.x + kSlack < b.x + b.width && b.x + kSlack < a.x + a.width && a.y + kSlack < b.y + b.height &&
         b.y + kSlack < a.y + a.height;
}

bool Nested(const engine::ui::Widget& a, const engine::ui::Widget& b) {
  return &a == &b || a.IsDescendantOf(b) || b.IsDescendantOf(a);
}

// A widget the player sees or presses as the screen stands after loading: active, with a size,
// and a visible graphic (a button counts even when its picture is clear).
bool Shown(const engine::ui::Widget& widget) {
  if (!widget.IsActiveInHierarchy()) {
    return false;
  }
  const engine::ui::UiRect rect = widget.Rect().GetWorldRect();
  return rect.width > 0.5f && rect.height > 0.5f;
}

// Where a text's letters are: its measured size placed in its rectangle by its alignment (a text
// wider than its rectangle spills over it, as it is drawn).
engine::ui::UiRect InkOf(const engine::ui::Text& text) {
  const engine::ui::UiRect box = text.GetWidget().Rect().GetWorldRect();
  const float width = text.GetPreferredWidth() * text.PixelsPerUnit();
  const float height = std::min(text.GetPreferredHeight() * text.PixelsPerUnit(), box.height);
  const int anchor = static_cast<int>(text.GetAlignment());
  const float column = static_cast<float>(anchor % 3) * 0.5f;  // left, centre, right
  const float row = 1.0f - static_cast<float>(anchor / 3) * 0.5f;  // upper, middle, lower
  return {box.x + (box.width - width) * column, box.y + (box.height - height) * row, width, height};
}

// Parts of a screen its logic never shows together, or shows together only while it slides them
// apart: widgets under two different members of one group are not compared.
struct Alternatives {
  const char* screen;
  std::vector<const char*> members;  // paths below the root
};
const Alternatives kAlternatives[] = {
    {"UIResultForm", {"WinTitle", "LoseTitle"}},
    {"UIResultForm", {"WinButtons", "LoseButtons"}},
    {"UIResultForm", {"LevelRow/WinArrow", "LevelRow/LoseArrow"}},
    {"UIResultForm", {"LoseButtons/AgainObject", "LoseButtons/TrialGunObject"}},  // again, or the trial gun
    {"UIAirDropForm", {"Panel/Choice", "Panel/Single"}},                           // with a video offer or without
    {"UIAirDropForm", {"Panel/Choice/PlainObject", "Panel/Choice/AdHolder"}},      // they slide apart
    {"UITaskForm", {"RewardPanel/AdTransform", "RewardPanel/SkipButton"}},         // the skip slides out later
    // A task row is in one state: claimable, claimable with a video, not finished, claimed, no video.
    {"UITaskForm",
     {"Panel/Rows/RowTemplate/ButtonArea/ClaimButton", "Panel/Rows/RowTemplate/ButtonArea/AdClaimObject",
      "Panel/Rows/RowTemplate/UnfinishedMark", "Panel/Rows/RowTemplate/ClaimedMark",
      "Panel/Rows/RowTemplate/AdDisabledMark"}},
    {"UISignInForm", {"Buttons/ClaimArea", "Buttons/ClaimedArea"}},  // today's reward claimed or not
    {"UISignInForm", {"Buttons/AdArea", "Buttons/ClaimedArea"}},
    {"UIWeaponTuningForm", {"StateButton", "TestFireButton"}},  // a part's state, or the test fire
    // An unlock box is claimed free, for a video or for coins.
    {"UIGunBoxForm", {"Panel/Claims/FreeObject", "Panel/Claims/AdObject", "Panel/Claims/CoinObject"}},
    {"UIHeroBoxForm", {"Panel/Claims/FreeObject", "Panel/Claims/AdObject", "Panel/Claims/CoinObject"}},
    {"UIPartCrateForm", {"Panel/Claims/FreeObject", "Panel/Claims/AdObject", "Panel/Claims/CoinObject"}},
    // The online box waits, offers its video, or hands out its reward.
    {"UIOnlineBoxForm", {"Panel/WaitObject", "Panel/ReceiveHolder", "Panel/FreeHolder"}},
    {"UIOnlineBoxForm", {"Panel/AdReceiveHolder", "Panel/ReceiveHolder", "Panel/FreeHolder"}},
    {"UIOnlineBoxForm", {"Panel/AdTip", "Panel/GetTip"}},
    {"UIHomeMenuForm", {"RightColumn/OnlineBox/Time", "RightColumn/OnlineBox/Ready"}},  // counting down or ready
    // A hero is bought for coins or a video, equipped, or in use.
    {"UIGunShopForm",
     {"CharacterPanel/Details/Buttons/Equip", "CharacterPanel/Details/Buttons/Equipped",
      "CharacterPanel/Details/Buttons/CoinUnlock", "CharacterPanel/Details/Buttons/AdUnlock"}},
    {"UIGuidanceForm", {"FirstBattlePanel", "DragShootPanel"}},  // one tutorial step at a time
    {"UIGetCoinForm", {"Panel/AdGroup", "Panel/UsedUpGroup"}},  // a video left today, or none
    {"UIWeaponOfferForm", {"Panel/CoinGroup", "Panel/AdGroup"}},  // the gun costs coins or a video
    // A gun is bought for a video, for coins the player has, or shows the shortage.
    {"UIGunPurchaseForm",
     {"Panel/BuyGroup/AdBuyObject", "Panel/BuyGroup/CoinBuyObject", "Panel/BuyGroup/ShortageGroup"}},
    {"UIGunPurchaseForm", {"Panel/BuyGroup/WatchForCoinsObject", "Panel/BuyGroup/ShortageGroup"}},
};

bool Alternative(const std::string& screen, const engine::ui::Widget& root, const engine::ui::Widget& a,
                 const engine::ui::Widget& b) {
  for (const Alternatives& group : kAlternatives) {
    if (screen != group.screen) {
      continue;
    }
    int memberOfA = -1;
    int memberOfB = -1;
    for (int i = 0; i < static_cast<int>(group.members.size()); ++i) {
      const engine::ui::Widget* member = root.Find(group.members[static_cast<std::size_t>(i)]);
      EXPECT_NE(member, nullptr) << screen << " has no " << group.members[static_cast<std::size_t>(i)];
      if (member == nullptr) {
        continue;
      }
      memberOfA = (&a == member || a.IsDescendantOf(*member)) ? i : memberOfA;
      memberOfB = (&b == member || b.IsDescendantOf(*member)) ? i : memberOfB;
    }
    if (memberOfA >= 0 && memberOfB >= 0 && memberOfA != memberOfB) {
      return true;
    }
  }
  return false;
}

std::vector<std::filesystem::path> ScreenFiles() {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(sniper::test::AssetsDir() / "screens")) {
    if (entry.path().extension() == ".json") {
      files.push_back(entry.path());
    }
  }
  std::sort(files.begin(), files.end());
  return files;
}

TEST(ScreenLayout, EveryScreenFitsDesktopWindowsWithoutButtonsOrTextsOverlapping) {
  core::RegisterCoreComponentTypes();
  RegisterRewardComponentTypes();
  RewardFlyComponent::RegisterTypes();
  const std::vector<std::filesystem::path> files = ScreenFiles();
  ASSERT_GE(files.size(), 15u);
  // Every screen of the screen table is among the files fitted here.
  std::ifstream table(sniper::test::AssetsDir() / "tables" / "UIForm.txt");
  int registered = 0;
  for (std::string line; std::getline(table, line);) {
    if (line.empty() || line[0] == '#') {
      continue;
    }
    std::vector<std::string> columns;
    std::stringstream row(line);
    for (std::string column; std::getline(row, column, '\t');) {
      columns.push_back(column);
    }
    ASSERT_GE(columns.size(), 4u) << line;
    ++registered;
    if (columns[3] == "screens/UIPartPurchaseForm.json") {
      continue;  // registered, but nothing opens it and it has no file yet
    }
    const std::filesystem::path asset = sniper::test::AssetsDir() / columns[3];
    EXPECT_NE(std::find(files.begin(), files.end(), asset), files.end()) << columns[3] << " is not fitted";
  }
  EXPECT_GE(registered, 30);
  struct Window {
    int width;
    int height;
  };
  for (const Window window : {Window{1280, 720}, Window{1024, 768}}) {
    for (const std::filesystem::path& file : files) {
      const std::string where =
          file.stem().string() + " at " + std::to_string(window.width) + "x" + std::to_string(window.height);
      SCOPED_TRACE(where);
      engine::ui::WidgetTree tree;
      tree.SetScreenSize(window.width, window.height);
      engine::ui::ScreenLoader loader;
      const engine::ui::ScreenLoadResult loaded =
          loader.LoadString(ReadFile(file), file.filename().string(), tree, nullptr);
      ASSERT_TRUE(loaded.ok) << loaded.error;
      core::ScreenFit::Apply(*loaded.root);

      std::vector<Placed> buttons;
      std::vector<Placed> texts;
      for (const engine::ui::Button* button : loaded.root->GetComponentsInChildren<engine::ui::Button>(false)) {
        const engine::ui::UiRect r = button->GetWidget().Rect().GetWorldRect();
        const bool backdrop = r.x <= 0.5f && r.y <= 0.5f && r.width >= window.width - 1.0f &&
                              r.height >= window.height - 1.0f;
        // A button over the whole window is the tap-away backdrop: the panel lies on it by design.
        if (Shown(button->GetWidget()) && !backdrop) {
          buttons.push_back({&button->GetWidget(), button->GetWidget().Rect().GetWorldRect()});
        }
      }
      for (const engine::ui::Text* text : loaded.root->GetComponentsInChildren<engine::ui::Text>(false)) {
        if (Shown(text->GetWidget()) && !text->GetText().empty()) {
          texts.push_back({&text->GetWidget(), InkOf(*text)});
        }
      }
      for (const std::vector<Placed>* list : {&buttons, &texts}) {
        for (const Placed& placed : *list) {
          const engine::ui::UiRect& r = placed.rect;
          EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= window.width + 0.5f &&
                      r.y + r.height <= window.height + 0.5f)
              << placed.widget->Path() << " lies outside the window: " << r.x << "," << r.y << " " << r.width
              << "x" << r.height;
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
          for (std::size_t j = i + 1; j < list->size(); ++j) {
            const Placed& a = (*list)[i];
            const Placed& b = (*list)[j];
            EXPECT_FALSE(!Nested(*a.widget, *b.widget) && Overlap(a.rect, b.rect) &&
                         !Alternative(file.stem().string(), *loaded.root, *a.widget, *b.widget))
                << a.widget->Path() << " and " << b.widget->Path() << " overlap: " << a.rect.x << "," << a.rect.y
                << " " << a.rect.width << "x" << a.rect.height << " and " << b.rect.x << "," << b.rect.y << " "
                << b.rect.width << "x" << b.rect.height;
          }
        }
      }
    }
  }
}

// The type scale of docs/screens.md: every text of every screen is on it, a screen's title is the
// title step, and a text's authored words fit its rectangle at the desktop window (texts filled in
// by the logic are checked where they are shown). Window and card panels wear the panel face.
TEST(ScreenLayout, EveryScreenTextIsOnTheTypeScaleAndFitsItsBox) {
  core::RegisterCoreComponentTypes();
  RegisterRewardComponentTypes();
  RewardFlyComponent::RegisterTypes();
  constexpr int kScale[] = {24, 32, 40, 48, 64, 120};
  constexpr int kTitle = 64;
  for (const std::filesystem::path& file : ScreenFiles()) {
    SCOPED_TRACE(file.stem().string());
    engine::ui::WidgetTree tree;
    tree.SetScreenSize(1280, 720);
    engine::ui::ScreenLoader loader;
    const engine::ui::ScreenLoadResult loaded =
        loader.LoadString(ReadFile(file), file.filename().string(), tree, nullptr);
    ASSERT_TRUE(loaded.ok) << loaded.error;
    core::ScreenFit::Apply(*loaded.root);
    for (const engine::ui::Text* text : loaded.root->GetComponentsInChildren<engine::ui::Text>(true)) {
      const engine::ui::Widget& widget = text->GetWidget();
      EXPECT_NE(std::find(std::begin(kScale), std::end(kScale), text->GetFontSize()), std::end(kScale))
          << widget.Path() << " has font size " << text->GetFontSize() << ", off the type scale";
      const std::string& name = widget.Name();
      if (name == "Title" || name == "WinTitle" || name == "LoseTitle") {
        EXPECT_EQ(text->GetFontSize(), kTitle) << widget.Path() << " is a title";
      }
      const engine::ui::UiRect box = widget.Rect().GetWorldRect();
      if (text->GetText().empty() || box.width <= 0.5f) {
        continue;
      }
      constexpr float kSlack = 1.0f;
      EXPECT_LE(text->GetPreferredWidth() * text->PixelsPerUnit(), box.width + kSlack)
          << widget.Path() << " '" << text->GetText() << "' is wider than its box";
      EXPECT_LE(text->GetPreferredHeight() * text->PixelsPerUnit(), box.height + kSlack)
          << widget.Path() << " '" << text->GetText() << "' is taller than its box";
    }
    for (const engine::ui::Image* image : loaded.root->GetComponentsInChildren<engine::ui::Image>(true)) {
      if (image->GetWidget().Name() == "Panel") {
        EXPECT_EQ(image->GetSprite(), "ui/panel") << image->GetWidget().Path() << " is a window panel";
      }
    }
  }
}

}  // namespace
}  // namespace sniper::screens::test
