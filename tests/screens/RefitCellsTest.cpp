/*
 * Tests the part cell of the refit screen and the rule that picks which cell its part list centres
 * on. A small rig loads one cell from an inline screen file, binds it to a part model from a test
 * gun world and lets the tests drive the cell through its public calls. Results are read from the
 * widgets, from the model's badge and from the event bus, which has to be updated before
 * announcements are checked. The centring rule is a static function and needs no rig.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/GameManager.h"
#include "core/events/MenuEvents.h"
#include "data/gunmodel/GunPartModel.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenLoader.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/event/EventBus.h"
#include "screens/RefitCells.h"
#include "screens/WeaponTuningForm.h"
#include "tests/data/GunDataFixture.h"

namespace sniper::screens {
namespace {

// The view's fields name their widgets by path from the cell root, with "." for the root itself,
// so renaming a child here means changing its path too. The "old" texture and "old_grade" sprite
// are markers that let a test tell an untouched image from a rewritten one.
constexpr const char* kCellFile = R"({
  "format": 1,
  "root": { "name": "Cell",
    "components": [ { "type": "Image" }, { "type": "Button" },
      { "type": "TuningPartItemView", "m_NameLabel": "Name", "m_SelectedMark": "Selected", "m_SelectButton": ".",
        "m_IconHolder": "Body", "m_IconImage": "Body/Normal/Icon", "m_EmptyMark": "Body/Empty",
        "m_Background": "Body/Background", "m_GradeImage": "Body/Normal/Grade", "m_NormalGroup": "Body/Normal",
        "m_NoticeMark": "Notice" } ],
    "children": [
      { "name": "Selected" },
      { "name": "Body", "children": [
        { "name": "Background", "components": [ { "type": "Image" } ] },
        { "name": "Normal", "children": [
          { "name": "Icon", "components": [ { "type": "RawImage", "texture": "old" } ] },
          { "name": "Grade", "components": [ { "type": "Image", "sprite": "old_grade" } ] } ] },
        { "name": "Empty", "active": false } ] },
      { "name": "Name", "components": [ { "type": "Text" } ] },
      { "name": "Notice" } ] } })";

// A part cell over a coin part the player can buy now (so it carries its badge).
class PartCellRig {
 public:
  // The order matters. The coins are set before ResetBadge(), since the badge marks a part that
  // can be bought now and part 22 costs 10 of the 100 coins. The view type is registered before
  // the file is loaded, so that the loader knows the component.
  PartCellRig() {
    data::test::TableSet tables = data::test::MinimalTables();
    tables.parts = {{.id = 21, .kind = 2}, {.id = 22, .kind = 2, .unlockType = 2, .cost = 10, .rank = 2}};
    m_World = std::make_unique<data::test::GunWorld>(tables, bus);
    m_World->Launch();
    m_World->Store().SetCoins(100);
    part = m_World->Guns().GetPartInfo(22);
    part->ResetBadge();
    TuningPartItemView::RegisterTypes();
    engine::ui::ScreenLoader loader;
    const engine::ui::ScreenLoadResult loaded = loader.LoadString(kCellFile, "cell", m_Tree, nullptr);
    // A constructor cannot use the ASSERT macros, which return from the function, so a failed load
    // is reported here and the null checks below keep the rig from crashing while it is built.
    EXPECT_TRUE(loaded.ok) << loaded.error;
    widget = loaded.root;
    cell = widget != nullptr ? widget->GetComponent<TuningPartItemView>() : nullptr;
    EXPECT_NE(cell, nullptr);
    if (cell != nullptr) {
      cell->PartInfo = part;
    }
  }
  // Runs before the members are destroyed, so the bus shuts down while the world and the widgets
  // still exist.
  ~PartCellRig() { bus.Shutdown(); }

  // Reads the widget's own flag, not that of its parents: a child of a hidden group can still
  // count as shown. The path must exist in the cell file.
  bool Shown(const char* path) const { return widget->Find(path)->IsActiveSelf(); }

  // Declared ahead of the world, which is built with a reference to it; members are destroyed in
  // reverse order, so the bus outlives the world.
  framework::EventBus bus;
  data::GunPartModel* part = nullptr;
  engine::ui::Widget* widget = nullptr;
  TuningPartItemView* cell = nullptr;

 private:
  std::unique_ptr<data::test::GunWorld> m_World;
  engine::ui::WidgetTree m_Tree;
};

TEST(RefitCells, HidingAPartCellsNoticeDismissesTheBadgeAndASelectedCellNeverShowsIt) {
  PartCellRig rig;
  ASSERT_TRUE(rig.part->HasBadge());
  rig.cell->SetNoticeVisible(true);
  EXPECT_TRUE(rig.Shown("Notice"));
  // The first argument selects the cell. From here on a request to show the notice is refused by
  // the cell but leaves the badge on the model alone.
  rig.cell->SetState(true, false, true, nullptr);
  rig.cell->SetNoticeVisible(true);
  EXPECT_FALSE(rig.Shown("Notice")) << "selected";
  EXPECT_TRUE(rig.part->HasBadge()) << "asked to show: the badge stays";
  rig.cell->SetNoticeVisible(false);
  EXPECT_FALSE(rig.part->HasBadge());
  // The part can still be bought, yet a refresh does not bring the badge back: the dismissal is
  // remembered until ResetBadge() clears it.
  rig.part->RefreshBadge();
  EXPECT_FALSE(rig.part->HasBadge()) << "dismissed until the refit screen resets the badges";
  rig.part->ResetBadge();
  EXPECT_TRUE(rig.part->HasBadge());
}

TEST(RefitCells, AnEmptyOptionShowsItsMarkAndAPartWithoutAPictureHidesItsIcon) {
  PartCellRig rig;
  // The second argument marks the empty option. The background is still set, but the normal group
  // is hidden and its icon and grade keep their old images.
  rig.cell->SetPartIcon("", true, "bg_b", "grade_b");
  EXPECT_EQ(rig.widget->Find("Body/Background")->GetComponent<engine::ui::Image>()->GetSprite(), "bg_b");
  EXPECT_TRUE(rig.Shown("Body/Empty"));
  EXPECT_FALSE(rig.Shown("Body/Normal"));
  EXPECT_EQ(rig.widget->Find("Body/Normal/Icon")->GetComponent<engine::ui::RawImage>()->GetTexture(), "old")
      << "the empty option leaves the icon as it was";
  EXPECT_EQ(rig.widget->Find("Body/Normal/Grade")->GetComponent<engine::ui::Image>()->GetSprite(), "old_grade");

  // For a part without a picture the normal group returns and just the RawImage component is
  // switched off. The named picture below has to switch it on again, so a reused cell recovers.
  rig.cell->SetPartIcon("", false, "bg_a", "grade_a");
  EXPECT_FALSE(rig.widget->Find("Body/Normal/Icon")->GetComponent<engine::ui::RawImage>()->IsEnabled());
  EXPECT_TRUE(rig.Shown("Body/Normal"));
  EXPECT_FALSE(rig.Shown("Body/Empty"));
  rig.cell->SetPartIcon("PartIcon_22", false, "bg_a", "grade_a");
  EXPECT_TRUE(rig.widget->Find("Body/Normal/Icon")->GetComponent<engine::ui::RawImage>()->IsEnabled());
  EXPECT_EQ(rig.widget->Find("Body/Normal/Grade")->GetComponent<engine::ui::Image>()->GetSprite(), "grade_a");
}

TEST(RefitCells, EveryTapOfACellAnnouncesItsItemAndRunsItsCallback) {
  PartCellRig rig;
  std::vector<int> announced;
  // The address of the local list and the 1 form the subscriber key; the same pair is needed to
  // unsubscribe.
  rig.bus.Subscribe(core::ItemUnlockedEventArgs::EventId(), {&announced, 1},
                    [&announced](const void*, const framework::GameEventArgs& e) {
                      const auto& item = static_cast<const core::ItemUnlockedEventArgs&>(e);
                      EXPECT_EQ(item.GetKind(), core::ItemKind::Component);
                      EXPECT_FALSE(item.GetFlag());
                      announced.push_back(item.GetItemId());
                    });
  int views = 0;
  rig.cell->Bind(22, "Light Stock", core::ItemKind::Component, [&views] { ++views; });
  EXPECT_EQ(rig.widget->Name(), "22");
  rig.widget->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  rig.widget->GetComponent<engine::ui::Button>()->OnClick().Invoke();
  // Delivers the announcements still queued on the bus. Two taps on the same cell must give two
  // entries, so repeats are not merged.
  rig.bus.Update();
  EXPECT_EQ(announced, (std::vector<int>{22, 22}));
  EXPECT_EQ(views, 2);
  // The handler refers to a local list that is destroyed before the rig and its bus, so it has to
  // be removed first.
  rig.bus.Unsubscribe(core::ItemUnlockedEventArgs::EventId(), {&announced, 1});
}

TEST(RefitCells, ThePartListCentresOnTheWantedCellNearItsEnds) {
  struct Case {
    int count;
    int wanted;
    int centre;
  };
  // The last three cells centre on the last index, otherwise the first two centre on 0, and the
  // rest centre on themselves. The end wins where both apply: cell 1 of 4 gives 3, and cell 0 of 2
  // gives 1. Note that the table lists the count first while the function takes the wanted index
  // first.
  const Case cases[] = {{6, 0, 0}, {6, 1, 0}, {6, 2, 2}, {6, 3, 5}, {6, 4, 5}, {6, 5, 5},
                        {4, 0, 0}, {4, 1, 3}, {4, 2, 3}, {4, 3, 3}, {2, 0, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(WeaponTuningForm::CentreIndexOf(c.wanted, c.count), c.centre) << c.wanted << " of " << c.count;
  }
}

}  // namespace
}  // namespace sniper::screens
