/*
 * Drives a scene through random edits and compares its per-type component lists with a fresh tree
 * walk after each one, then pins down the order in which objects receive their frame steps. The
 * first test relies on asking for a type early, so that its list exists while the tree changes;
 * another type is first asked for halfway through. The second test gives one stepper an action to
 * run in the middle of a frame and compares the whole log of hook calls, so an extra, missing or
 * misplaced call fails it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/loop/FrameScheduler.h"
#include "engine/random/Random.h"
#include "engine/scene/Scene.h"

// The scene's per-type lists and its walk of stepping objects must answer exactly as the walks
// of every object they replace.
namespace sniper::engine {
namespace {

// A Special is also a Marker, so adding or destroying one has to show up in both lists. Other is
// unrelated to them and serves as the type that is first asked for late.
struct Marker : Component {};
struct Special : Marker {};
struct Other : Component {};

// What FindComponents answered before the lists: a depth-first walk of every object.
template <typename T>
std::vector<T*> WalkEveryObject(const Scene& scene, bool includeInactive) {
  std::vector<T*> found;
  scene.ForEachObject(
      [&](GameObject& object) {
        // An object can hold several matches, since the random steps add components without
        // looking for an existing one.
        for (T* c : object.GetComponents<T>()) {
          found.push_back(c);
        }
      },
      includeInactive);
  return found;
}

TEST(SceneLists, FindComponentsMatchesAWalkOfTheTreeThroughEveryKindOfChange) {
  Scene scene;
  // A fixed seed replays the same edits on each run, so a failing step number can be reproduced.
  Random random(5);
  std::vector<ObjectHandle> objects;
  // Handles of destroyed objects stay in the vector and read as null, so a few draws are tried
  // before giving up. The result can be null, as it is on the first step, and the cases below
  // check for that.
  auto pick = [&]() -> GameObject* {
    for (int tries = 0; tries < 8 && !objects.empty(); ++tries) {
      if (GameObject* o = objects[static_cast<std::size_t>(random.Range(0, static_cast<int>(objects.size())))].Get()) {
        return o;
      }
    }
    return nullptr;
  };
  // Asked once before the changes, so the lists exist and must be kept up to date.
  EXPECT_TRUE(scene.FindComponents<Marker>().empty());
  EXPECT_TRUE(scene.FindComponents<Special>(true).empty());
  for (int step = 0; step < 600; ++step) {
    GameObject* a = pick();
    GameObject* b = pick();
    switch (random.Range(0, 10)) {
      case 0:
      case 1: objects.push_back(scene.CreateObject("o", a != nullptr ? &a->GetTransform() : nullptr).GetHandle()); break;
      case 2: if (a != nullptr) a->AddComponent<Marker>(); break;
      case 3: if (a != nullptr) a->AddComponent<Special>(); break;
      case 4: if (a != nullptr) a->AddComponent<Other>(); break;
      case 5:
        // SetParent refuses to move an object under its own descendant, so such a pair is skipped
        // instead of logging an error and changing nothing.
        if (a != nullptr && b != nullptr && !b->GetTransform().IsChildOf(a->GetTransform())) {
          a->GetTransform().SetParent(random.Range(0, 4) == 0 ? nullptr : &b->GetTransform());
        }
        break;
      // Adds and removes nothing but changes the depth-first order, which the lists must follow
      // too.
      case 6: if (a != nullptr) a->GetTransform().SetSiblingIndex(static_cast<std::size_t>(random.Range(0, 3))); break;
      case 7: if (a != nullptr) a->SetActive(!a->IsActiveSelf()); break;
      case 8:
        if (a != nullptr && random.Range(0, 3) == 0) {
          // The object is destroyed but not yet freed. Freeing is drawn separately below, so the
          // lists are also compared while destroyed objects are still waiting.
          scene.Destroy(*a);
        } else if (Marker* m = a != nullptr ? a->GetComponent<Marker>() : nullptr) {
          scene.DestroyComponent(*m);
        }
        break;
      default:
        if (a != nullptr && random.Range(0, 4) == 0) {
          // The copy's root alone is remembered. Its copied children are not picked directly, but
          // their components must still reach the lists.
          objects.push_back(scene.Instantiate(*a, b != nullptr ? &b->GetTransform() : nullptr).GetHandle());
        } else {
          scene.CollectDestroyed();
        }
        break;
    }
    for (bool inactive : {false, true}) {
      // Compares vectors of pointers, so the order has to match as well as the contents.
      ASSERT_EQ(scene.FindComponents<Marker>(inactive), WalkEveryObject<Marker>(scene, inactive)) << "step " << step;
      ASSERT_EQ(scene.FindComponents<Special>(inactive), WalkEveryObject<Special>(scene, inactive)) << "step " << step;
    }
    // A type first asked late is built from the tree as it stands.
    if (step == 300) {
      EXPECT_EQ(scene.FindComponents<Other>(true), WalkEveryObject<Other>(scene, true));
    }
  }
  // The list built at step 300 has by now gone through 299 more steps of changes without being
  // asked.
  EXPECT_EQ(scene.FindComponents<Other>(), WalkEveryObject<Other>(scene, false));
}

// Records the frame steps it gets, and can act on the scene from inside one.
struct Stepper : Component {
  // Must be set before the first frame step, because the hooks use it without a check.
  std::vector<std::string>* log = nullptr;
  std::function<void()> during;
  void OnStart() override { log->push_back("start " + GetGameObject().GetName()); }
  void OnFrameStep(const FrameContext&) override {
    log->push_back("step " + GetGameObject().GetName());
    if (during) {
      // Taken out before the call so that the action runs once. A moved-from std::function has an
      // unspecified value, hence the explicit reset.
      auto act = std::move(during);
      during = nullptr;
      act();
    }
  }
  void OnLateFrameStep(const FrameContext&) override { log->push_back("late " + GetGameObject().GetName()); }
};

Stepper& AddStepper(GameObject& object, std::vector<std::string>& log) {
  Stepper& stepper = object.AddComponent<Stepper>();
  // Attaching the log after AddComponent has returned is early enough, because OnStart waits for a
  // frame step.
  stepper.log = &log;
  return stepper;
}

TEST(SceneLists, FrameStepsGoInCreationOrderAndChangesDuringTheWalkWaitAsTheyDid) {
  struct Case {
    const char* name;
    // What the first object's step does, on objects "A" (first), "B" (second, has no stepper
    // yet) and "C" (third, a stepper).
    void (*act)(Scene&, GameObject& a, GameObject& b, std::vector<std::string>& log);
    std::vector<std::string> firstFrame;
  };
  // B was created between A and C, so a stepper it gains during A's step is still ahead of the
  // walk and runs between them. A stepper on a new object, or a second one on A, gets no start,
  // step or late step in this frame.
  const Case cases[] = {
      {"nothing", [](Scene&, GameObject&, GameObject&, std::vector<std::string>&) {},
       {"start A", "step A", "start C", "step C", "late A", "late C"}},
      {"a new object waits for the next frame",
       [](Scene& scene, GameObject&, GameObject&, std::vector<std::string>& log) {
         AddStepper(scene.CreateObject("New"), log);
       },
       {"start A", "step A", "start C", "step C", "late A", "late C"}},
      {"an older object not passed yet steps at once",
       [](Scene&, GameObject&, GameObject& b, std::vector<std::string>& log) { AddStepper(b, log); },
       {"start A", "step A", "start B", "step B", "start C", "step C", "late A", "late B", "late C"}},
      {"a second stepper on the object being stepped waits",
       [](Scene&, GameObject& a, GameObject&, std::vector<std::string>& log) { AddStepper(a, log); },
       {"start A", "step A", "start C", "step C", "late A", "late C"}},
      {"a destroyed object is skipped",
       [](Scene& scene, GameObject&, GameObject&, std::vector<std::string>&) { scene.Destroy(*scene.Find("C")); },
       {"start A", "step A", "late A"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Scene scene;
    std::vector<std::string> log;
    GameObject& a = scene.CreateObject("A");
    GameObject& b = scene.CreateObject("B");
    GameObject& cObject = scene.CreateObject("C");
    // Tree order differs from creation order: the walk follows creation.
    cObject.GetTransform().SetSiblingIndex(0);
    // Gives B a component that overrides no hooks, so B is not empty yet leaves no trace in the
    // log.
    b.AddComponent<Other>();
    Stepper& first = AddStepper(a, log);
    AddStepper(cObject, log);
    first.during = [&] { c.act(scene, a, b, log); };
    const FrameContext frame;
    scene.FrameStep(frame);
    scene.LateFrameStep(frame);
    EXPECT_EQ(log, c.firstFrame);
  }
}

}  // namespace
}  // namespace sniper::engine
