/*
 * Covers the scene's object tree: lifecycle hooks, transforms, handles, destruction, cloning and
 * component lookup. Probe counts the hooks it receives, and Link holds a reference that cloning
 * has to remap; the tests read both directly. Destruction has two stages, which several tests
 * depend on: Destroy runs the hooks and makes handles read as null at once, while the memory stays
 * until CollectDestroyed. Counters of a destroyed component are therefore read between the two
 * calls.
 */
#include <gtest/gtest.h>

#include <glm/gtc/epsilon.hpp>

#include "engine/loop/FrameScheduler.h"
#include "engine/math/MathUtil.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

namespace sniper::engine {

namespace {

::testing::AssertionResult Near(const glm::vec3& a, const glm::vec3& b, float tolerance = 1e-4f) {
  // Compares each axis on its own, so the tolerance is a limit per component and not a distance.
  if (glm::all(glm::epsilonEqual(a, b, tolerance))) {
    return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "(" << a.x << ", " << a.y << ", " << a.z << ") vs (" << b.x << ", " << b.y
                                       << ", " << b.z << ")";
}

// The counters are ordinary members, so Instantiate carries them over to a copy, which then counts
// on from the original's values.
struct Probe : Component {
  int awakes = 0;
  int enables = 0;
  int disables = 0;
  int starts = 0;
  int steps = 0;
  int destroys = 0;
  void OnAwake() override { ++awakes; }
  void OnEnable() override { ++enables; }
  void OnDisable() override { ++disables; }
  void OnStart() override { ++starts; }
  void OnFrameStep(const FrameContext&) override { ++steps; }
  void OnDestroy() override { ++destroys; }
};

struct Link : Component {
  ObjectHandle target;
  // Asks the clone map for the copy's counterpart of the target. A target outside the cloned
  // subtree comes back unchanged, as the Instantiate test checks.
  void RemapReferences(const CloneMap& map) override { target = map.Map(target); }
};

}  // namespace

TEST(Scene, HierarchyAndActiveStateDriveTheHooks) {
  Scene scene;
  GameObject& root = scene.CreateObject("Root");
  GameObject& child = scene.CreateObject("Child", &root.GetTransform());
  Probe& probe = child.AddComponent<Probe>();
  // Both hooks have already run when AddComponent returns, since the object is active.
  EXPECT_EQ(probe.awakes, 1);
  EXPECT_EQ(probe.enables, 1);
  root.SetActive(false);
  // Deactivating the parent leaves the child's own flag alone; just its state in the hierarchy
  // changes, and that is what triggers OnDisable.
  EXPECT_TRUE(child.IsActiveSelf());
  EXPECT_FALSE(child.IsActiveInHierarchy());
  EXPECT_EQ(probe.disables, 1);
  probe.SetEnabled(false);
  root.SetActive(true);
  // OnEnable needs both the component's own flag and an active hierarchy. Here the hierarchy is
  // back but the flag is off, so the count stays at 1 until SetEnabled(true).
  EXPECT_EQ(probe.enables, 1) << "a disabled component stays off";
  probe.SetEnabled(true);
  EXPECT_EQ(probe.enables, 2);
  FrameContext frame;
  scene.FrameStep(frame);
  scene.FrameStep(frame);
  // The first frame runs OnStart and a step, the second just a step.
  EXPECT_EQ(probe.starts, 1);
  EXPECT_EQ(probe.steps, 2);
  EXPECT_EQ(child.GetParent(), &root);
  EXPECT_EQ(root.GetTransform().GetChildCount(), 1u);
  EXPECT_EQ(scene.Find("Root/Child"), &child);
  EXPECT_NE(root.GetInstanceId(), child.GetInstanceId());
}

TEST(Scene, ComponentsInChildrenAndParents) {
  Scene scene;
  GameObject& root = scene.CreateObject("Root");
  GameObject& a = scene.CreateObject("A", &root.GetTransform());
  GameObject& b = scene.CreateObject("B", &a.GetTransform());
  Probe& deep = b.AddComponent<Probe>();
  a.SetActive(false);
  // B itself is active, but its parent A is not, so the default search passes over it.
  EXPECT_EQ(root.GetComponentInChildren<Probe>(), nullptr);
  EXPECT_EQ(root.GetComponentInChildren<Probe>(true), &deep);
  EXPECT_EQ(root.GetComponentsInChildren<Probe>(true).size(), 1u);
  Link& link = root.AddComponent<Link>();
  EXPECT_EQ(b.GetComponentInParent<Link>(), &link);
  // The upward search begins at the object itself and, unlike the downward one, finds components
  // on inactive objects without a flag. It does not look at children, as the next check shows.
  EXPECT_EQ(b.GetComponentInParent<Probe>(), &deep);
  EXPECT_EQ(root.GetComponentInParent<Probe>(), nullptr);
}

TEST(Scene, SetParentKeepsTheWorldPoseOrTheLocalOne) {
  struct Case {
    glm::vec3 parentPosition;
    glm::vec3 parentEuler;
    glm::vec3 parentScale;
    glm::vec3 childPosition;
    glm::vec3 childEuler;
  };
  // The third parent is scaled unevenly, but it and its child turn about y alone, and x and z have
  // equal scale. No shear arises, so the child can regain a world scale of one with a local scale
  // of (1, 1/3, 1).
  const Case cases[] = {
      {{1, 2, 3}, {0, 90, 0}, {1, 1, 1}, {5, 0, 0}, {0, 0, 0}},
      {{0, 0, 0}, {30, 45, 10}, {2, 2, 2}, {1, 1, 1}, {10, 20, 30}},
      {{-4, 0, 7}, {0, 180, 0}, {1, 3, 1}, {0, 5, -2}, {0, 90, 0}},
  };
  for (const Case& c : cases) {
    Scene scene;
    GameObject& parent = scene.CreateObject("Parent");
    parent.GetTransform().SetLocalPosition(c.parentPosition);
    parent.GetTransform().SetLocalEulerAngles(c.parentEuler);
    parent.GetTransform().SetLocalScale(c.parentScale);
    for (bool keep : {true, false}) {
      GameObject& child = scene.CreateObject("Child");
      // The child is still a root here, so these world values are its local values too.
      child.GetTransform().SetPosition(c.childPosition);
      child.GetTransform().SetEulerAngles(c.childEuler);
      const glm::quat worldRotation = child.GetTransform().GetRotation();
      child.GetTransform().SetParent(&parent.GetTransform(), keep);
      if (keep) {
        EXPECT_TRUE(Near(child.GetTransform().GetPosition(), c.childPosition, 1e-3f));
        EXPECT_NEAR(math::Angle(child.GetTransform().GetRotation(), worldRotation), 0.0f, 0.05f);
        EXPECT_TRUE(Near(child.GetTransform().GetLossyScale(), glm::vec3(1.0f), 1e-4f));
      } else {
        // The old numbers are now read in the parent's space. In the first case the quarter turn
        // maps (5, 0, 0) to (0, 0, -5), and adding (1, 2, 3) puts the child at (1, 2, -2).
        EXPECT_TRUE(Near(child.GetTransform().GetLocalPosition(), c.childPosition));
        EXPECT_TRUE(Near(child.GetTransform().GetPosition(), parent.GetTransform().TransformPoint(c.childPosition), 1e-3f));
      }
    }
  }
}

TEST(Scene, TransformHelpers) {
  Scene scene;
  GameObject& object = scene.CreateObject("Spot");
  Transform& t = object.GetTransform();
  t.SetLocalPosition({1, 2, 3});
  t.SetLocalEulerAngles({0, 90, 0});
  t.SetLocalScale({2, 2, 2});
  // Scale, then rotation, then translation: (0, 0, 1) becomes (0, 0, 2), the turn about y makes it
  // (2, 0, 0), and adding the position gives (3, 2, 3).
  EXPECT_TRUE(Near(t.TransformPoint({0, 0, 1}), {3, 2, 3}));
  EXPECT_TRUE(Near(t.InverseTransformPoint({3, 2, 3}), {0, 0, 1}));
  EXPECT_TRUE(Near(t.Forward(), {1, 0, 0}));
  EXPECT_TRUE(Near(t.Right(), {0, 0, -1}));
  // The target is straight above, so the view direction is parallel to the up axis and their cross
  // product is zero. LookAt must still give a usable rotation.
  t.LookAt(glm::vec3(1, 12, 3));
  EXPECT_TRUE(Near(t.Forward(), {0, 1, 0}));
  // Looking level again has to bring the up axis back to +y, with nothing left over from the
  // vertical view.
  t.LookAt(glm::vec3(1, 2, -7));
  EXPECT_TRUE(Near(t.Forward(), {0, 0, -1}));
  EXPECT_TRUE(Near(t.Up(), {0, 1, 0}));
  t.MoveOutOfSight();
  EXPECT_TRUE(Near(t.GetLocalPosition(), glm::vec3(50000.0f)));
  EXPECT_TRUE(t.IsOutOfSight());
}

TEST(Scene, SetParentUnderOwnDescendantIsRefused) {
  test::LogCapture capture;
  Scene scene;
  GameObject& a = scene.CreateObject("A");
  GameObject& b = scene.CreateObject("B", &a.GetTransform());
  // Accepting this would make a loop of parents, and a walk up the tree would never end.
  a.GetTransform().SetParent(&b.GetTransform());
  EXPECT_EQ(capture.ErrorCount(), 1);
  EXPECT_EQ(a.GetParent(), nullptr);
}

TEST(Scene, DestroyedObjectsReadAsNullAtOnceAndAreFreedLater) {
  Scene scene;
  GameObject& root = scene.CreateObject("Root");
  GameObject& child = scene.CreateObject("Child", &root.GetTransform());
  Probe& probe = child.AddComponent<Probe>();
  const ObjectHandle rootHandle(&root);
  const ObjectHandle childHandle(&child);
  const ComponentHandle<Probe> probeHandle(&probe);
  EXPECT_EQ(childHandle.Get(), &child);
  scene.Destroy(root);
  EXPECT_FALSE(rootHandle);
  EXPECT_FALSE(childHandle);
  EXPECT_FALSE(probeHandle);
  // Tells a handle whose object was destroyed from one that never had a target, although both read
  // as null.
  EXPECT_TRUE(childHandle.WasSet());
  // Read before CollectDestroyed, while the probe's memory still exists. The child's hooks ran
  // although just its parent was passed to Destroy.
  EXPECT_EQ(probe.disables, 1);
  EXPECT_EQ(probe.destroys, 1);
  EXPECT_EQ(scene.Find("Root"), nullptr);
  EXPECT_EQ(scene.GetRootCount(), 0u);
  scene.CollectDestroyed();
  EXPECT_EQ(scene.GetObjectCount(), 0u);
  EXPECT_FALSE(ObjectHandle());
}

TEST(Scene, DestroyComponentLeavesTheObject) {
  Scene scene;
  GameObject& object = scene.CreateObject("Object");
  Probe& probe = object.AddComponent<Probe>();
  const ComponentHandle<Probe> handle(&probe);
  scene.DestroyComponent(probe);
  EXPECT_FALSE(handle);
  EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
  // Lookups stop finding the component at once, but the object's component count is checked after
  // collection.
  scene.CollectDestroyed();
  EXPECT_EQ(object.GetComponentCount(), 0u);
}

TEST(Scene, InstantiateCopiesTheSubtreeAndRemapsInnerReferences) {
  Scene scene;
  GameObject& prefab = scene.CreateObject("Prefab");
  prefab.SetLayer(7);
  prefab.SetTag("Target");
  GameObject& head = scene.CreateObject("Head", &prefab.GetTransform());
  head.GetTransform().SetLocalPosition({0, 1.7f, 0});
  GameObject& outside = scene.CreateObject("Outside");
  Link& inner = prefab.AddComponent<Link>();
  // One reference points inside the copied subtree and the other outside it, so that both outcomes
  // of remapping are covered.
  inner.target = ObjectHandle(&head);
  Link& outer = head.AddComponent<Link>();
  outer.target = ObjectHandle(&outside);
  Probe& headProbe = head.AddComponent<Probe>();

  GameObject& parent = scene.CreateObject("Parent");
  parent.GetTransform().SetPosition({10, 0, 0});
  GameObject& copy = scene.Instantiate(prefab, &parent.GetTransform());
  EXPECT_EQ(copy.GetName(), "Prefab(Clone)");
  EXPECT_EQ(copy.GetLayer(), 7);
  EXPECT_TRUE(copy.CompareTag("Target"));
  ASSERT_EQ(copy.GetTransform().GetChildCount(), 1u);
  GameObject& copiedHead = copy.GetTransform().GetChild(0).GetGameObject();
  // The copy keeps its local pose under the new parent: 10 comes from the parent and 1.7 from the
  // head's own local position.
  EXPECT_TRUE(Near(copiedHead.GetTransform().GetPosition(), {10, 1.7f, 0}));
  EXPECT_EQ(copy.GetComponent<Link>()->target.Get(), &copiedHead);
  EXPECT_EQ(copiedHead.GetComponent<Link>()->target.Get(), &outside);
  ASSERT_NE(copiedHead.GetComponent<Probe>(), nullptr);
  // The copy starts from the original's values and then wakes itself.
  EXPECT_EQ(copiedHead.GetComponent<Probe>()->awakes, headProbe.awakes + 1);
  EXPECT_NE(copy.GetInstanceId(), prefab.GetInstanceId());
}

TEST(Scene, InstantiateUnderItsOwnSubtreeCopiesItOnce) {
  for (bool underItself : {true, false}) {
    Scene scene;
    GameObject& prefab = scene.CreateObject("Prefab");
    GameObject& head = scene.CreateObject("Head", &prefab.GetTransform());
    const Probe& original = head.AddComponent<Probe>();
    // The new parent is part of what is being copied. If the copy were attached before the
    // children were walked, it could end up containing itself.
    Transform& parent = underItself ? prefab.GetTransform() : head.GetTransform();
    GameObject& copy = scene.Instantiate(prefab, &parent);
    EXPECT_EQ(copy.GetParent(), &parent.GetGameObject());
    ASSERT_EQ(copy.GetTransform().GetChildCount(), 1u) << "only the original's own child is copied";
    EXPECT_EQ(copy.GetTransform().GetChild(0).GetGameObject().GetName(), "Head");
    EXPECT_TRUE(copy.IsActiveInHierarchy());
    // Woken once, from the original's values.
    EXPECT_EQ(copy.GetTransform().GetChild(0).GetGameObject().GetComponent<Probe>()->enables, original.enables + 1);
    // Two originals and two copies.
    EXPECT_EQ(scene.GetObjectCount(), 4u);
  }
}

// GetComponent remembers its answers: they must follow every addition and destruction, also
// while the hooks of a destruction run.
TEST(Scene, GetComponentFollowsAdditionsAndDestructions) {
  struct Watcher : Component {
    std::vector<bool> sawProbe;
    void OnDisable() override { sawProbe.push_back(GetComponent<Probe>() != nullptr); }
  };
  Scene scene;
  GameObject& object = scene.CreateObject("Object");
  // Asking before the add stores a null answer, which the following AddComponent has to make
  // stale.
  EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
  Probe& first = object.AddComponent<Probe>();
  EXPECT_EQ(object.GetComponent<Probe>(), &first);
  // A lookup by base type must find the derived component as well.
  EXPECT_EQ(object.GetComponent<Component>(), &first);
  Probe& second = object.AddComponent<Probe>();
  scene.DestroyComponent(first);
  // The second probe takes over at once, before anything is collected.
  EXPECT_EQ(object.GetComponent<Probe>(), &second);
  scene.DestroyComponent(second);
  EXPECT_EQ(object.GetComponent<Probe>(), nullptr);
  scene.CollectDestroyed();
  EXPECT_EQ(object.GetComponent<Probe>(), nullptr);

  // Destroyed whole: the watcher goes after the probe, so it no longer sees it.
  object.AddComponent<Probe>();
  Watcher& watcher = object.AddComponent<Watcher>();
  // Leaves a non-null answer remembered just before the destruction, so a stale one would show up
  // in the watcher's OnDisable.
  EXPECT_NE(object.GetComponent<Probe>(), nullptr);
  GameObject& copy = scene.Instantiate(object);
  scene.Destroy(object);
  // A single entry means that OnDisable ran once. The copy was made earlier, so the original's
  // destruction does not affect it.
  EXPECT_EQ(watcher.sawProbe, std::vector<bool>{false});
  EXPECT_NE(copy.GetComponent<Probe>(), nullptr);
  EXPECT_NE(copy.GetComponent<Watcher>(), nullptr);
}

TEST(Scene, LayersOutsideTheRangeAreRefused) {
  test::LogCapture capture;
  Scene scene;
  GameObject& object = scene.CreateObject("Object");
  object.SetLayer(40);
  // A refused value leaves the layer as it was, here the 0 of a new object.
  EXPECT_EQ(object.GetLayer(), 0);
  EXPECT_EQ(capture.ErrorCount(), 1);
}

}  // namespace sniper::engine
