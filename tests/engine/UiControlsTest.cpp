/*
 * Drives the UI controls through their setters and pointer events and compares the listener calls
 * with an expected history. The controls live as components on widgets of a WidgetTree and refer
 * to other widgets by handle, as a toggle does to its mark or a dropdown to its caption. Listeners
 * append to local vectors, so both the number and the order of notifications are checked. The
 * common rule is that a notification follows a real change of the value, after clamping.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::ui {
namespace {

TEST(UiControlsTest, SliderFiresOnlyWhenTheValueChanges) {
  WidgetTree tree;
  Widget& w = tree.CreateWidget("Slider");
  auto& slider = w.AddComponent<Slider>();
  slider.SetRange(0.0f, 10.0f);
  std::vector<float> fired;
  slider.OnValueChanged().AddListener([&fired](float v) { fired.push_back(v); });

  // The steps share one slider, so expectedFired is the whole history up to that step and not just
  // what the step adds.
  struct Step {
    float set;
    bool notify;
    std::vector<float> expectedFired;
  };
  const Step steps[] = {
      {0.0f, true, {}},            // same as the start value
      {3.0f, true, {3.0f}},
      {3.0f, true, {3.0f}},        // unchanged
      {12.0f, true, {3.0f, 10.0f}},  // clamped to max
      {15.0f, true, {3.0f, 10.0f}},  // clamps to the same max
      {5.0f, false, {3.0f, 10.0f}},  // without notify
      {5.0f, true, {3.0f, 10.0f}},
      {-1.0f, true, {3.0f, 10.0f, 0.0f}},
  };
  // The silent step to 5 matters for the one after it: the value is already 5 by then, so setting
  // it again with notification fires nothing.
  for (const auto& s : steps) {
    if (s.notify) {
      slider.SetValue(s.set);
    } else {
      slider.SetValueWithoutNotify(s.set);
    }
    EXPECT_EQ(fired, s.expectedFired) << "after setting " << s.set;
  }
  // With whole numbers on, 2.4 is stored as 2 and fires the fourth event. 2.2 also rounds to 2, so
  // the count stays at 4.
  slider.SetWholeNumbers(true);
  slider.SetValue(2.4f);
  EXPECT_FLOAT_EQ(slider.GetValue(), 2.0f);
  slider.SetValue(2.2f);
  EXPECT_EQ(fired.size(), 4u);
  // Narrowing the range re-clamps and notifies.
  slider.SetRange(5.0f, 6.0f);
  EXPECT_FLOAT_EQ(slider.GetValue(), 5.0f);
  EXPECT_EQ(fired.back(), 5.0f);
}

TEST(UiControlsTest, ButtonRunsEveryListenerAndRemovesAll) {
  WidgetTree tree;
  Widget& w = tree.CreateWidget("Button");
  // The image sits on the same widget as the button, which is where the sprite swap below shows
  // its result.
  w.AddComponent<Image>().SetSprite("normal");
  auto& button = w.AddComponent<Button>();
  std::vector<int> order;
  button.OnClick().AddListener([&order] { order.push_back(1); });
  // AddListener returns a token, which is what RemoveListener needs to drop just this listener and
  // leave the first in place.
  const int second = button.OnClick().AddListener([&order] { order.push_back(2); });
  PointerEventData data;
  button.OnPointerClick(data);
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  button.OnClick().RemoveListener(second);
  button.OnPointerClick(data);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 1}));
  // A button that is not interactable swallows the click but keeps its listeners, so
  // RemoveAllListeners below still has one to remove.
  button.SetInteractable(false);
  button.OnPointerClick(data);
  EXPECT_EQ(order.size(), 3u);
  button.SetInteractable(true);
  button.OnClick().RemoveAllListeners();
  button.OnPointerClick(data);
  EXPECT_EQ(order.size(), 3u);

  // Sprite swap shows the pressed and the disabled sprite on the image.
  button.SetSpriteState({"", "pressed", "disabled"});
  button.SetTransition(Transition::SpriteSwap);
  auto& image = *w.GetComponent<Image>();
  button.OnPointerDown(data);
  EXPECT_EQ(image.GetSprite(), "pressed");
  button.OnPointerUp(data);
  EXPECT_EQ(image.GetSprite(), "normal");
  // The disabled sprite appears without a pointer event, and switching back restores the sprite
  // the image had before the swap.
  button.SetInteractable(false);
  EXPECT_EQ(image.GetSprite(), "disabled");
  button.SetInteractable(true);
  EXPECT_EQ(image.GetSprite(), "normal");
}

TEST(UiControlsTest, ToggleGroupKeepsOneOn) {
  WidgetTree tree;
  Widget& group = tree.CreateWidget("Tabs");
  Widget& a = tree.CreateWidget("A", &group);
  Widget& b = tree.CreateWidget("B", &group);
  Widget& markA = tree.CreateWidget("MarkA", &a);
  auto& ta = a.AddComponent<Toggle>();
  auto& tb = b.AddComponent<Toggle>();
  // The group is named by the handle of a plain widget; both toggles belong together because they
  // hold the same handle.
  ta.SetGroup(group.Handle());
  tb.SetGroup(group.Handle());
  ta.SetGraphic(markA.Handle());
  // Assigning the graphic applies the current state at once, so the mark of a toggle that is off
  // is hidden before the first click.
  EXPECT_FALSE(markA.IsActiveSelf());
  std::vector<std::pair<char, bool>> events;
  ta.OnValueChanged().AddListener([&events](bool on) { events.push_back({'a', on}); });
  tb.OnValueChanged().AddListener([&events](bool on) { events.push_back({'b', on}); });
  PointerEventData data;
  ta.OnPointerClick(data);
  EXPECT_TRUE(ta.IsOn());
  EXPECT_TRUE(markA.IsActiveSelf());
  tb.OnPointerClick(data);
  EXPECT_FALSE(ta.IsOn());
  EXPECT_TRUE(tb.IsOn());
  tb.OnPointerClick(data);  // the last one on stays on
  EXPECT_TRUE(tb.IsOn());
  // Switching to b reports a's change to off before b's change to on, and the second click on b
  // adds no event.
  EXPECT_EQ(events, (std::vector<std::pair<char, bool>>{{'a', true}, {'a', false}, {'b', true}}));
}

TEST(UiControlsTest, DropdownAndInputFieldNotifyOnChanges) {
  WidgetTree tree;
  Widget& w = tree.CreateWidget("Dropdown");
  Widget& caption = tree.CreateWidget("Caption", &w);
  caption.AddComponent<Text>();
  auto& dropdown = w.AddComponent<Dropdown>();
  dropdown.SetCaptionText(caption.Handle());
  // Adding options refreshes the caption for the current value 0 without a SetValue call.
  dropdown.AddOptions({"Low", "Medium", "High"});
  EXPECT_EQ(caption.GetComponent<Text>()->GetText(), "Low");
  std::vector<int> values;
  dropdown.OnValueChanged().AddListener([&values](int v) { values.push_back(v); });
  dropdown.SetValue(2);
  dropdown.SetValue(2);
  dropdown.SetValue(7);  // clamped to the last option, unchanged
  dropdown.Select(0);
  // Of the four calls two change the value: 0 to 2, then 2 to 0. The repeat and the clamped 7 both
  // stay at 2.
  EXPECT_EQ(values, (std::vector<int>{2, 0}));
  EXPECT_EQ(caption.GetComponent<Text>()->GetText(), "Low");
  dropdown.ClearOptions();
  EXPECT_EQ(caption.GetComponent<Text>()->GetText(), "");

  Widget& f = tree.CreateWidget("Field");
  auto& field = f.AddComponent<InputField>();
  field.SetCharacterLimit(4);
  std::vector<std::string> texts;
  field.OnValueChanged().AddListener([&texts](const std::string& t) { texts.push_back(t); });
  field.InsertText("ignored");  // not focused
  PointerEventData data;
  // The click gives the field focus; without it the inserts below would be dropped like the one
  // above.
  field.OnPointerClick(data);
  field.InsertText("ab");
  field.InsertText("cdé");
  field.Backspace();
  // With a limit of 4, inserting three characters after "ab" keeps "cd" and cuts the last one. An
  // insert fires once for the whole text, not once per character.
  EXPECT_EQ(texts, (std::vector<std::string>{"ab", "abcd", "abc"}));
  std::string ended;
  field.OnEndEdit().AddListener([&ended](const std::string& t) { ended = t; });
  field.DeactivateInputField();
  EXPECT_EQ(ended, "abc");
}

}  // namespace
}  // namespace sniper::engine::ui
