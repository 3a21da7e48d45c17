/*
 * Checks the object tree of a scene: activity, parenting, world positions, lookups and
 * destruction. The tests build small trees through CreateObject and then query them directly,
 * since changes of activity and parent show at once. Destruction is the exception: Destroy only
 * marks, and the next engine step removes, so those tests step the engine before they look at
 * references and counts. Recorder components write the messages they get into the journal, which
 * shows who was told what and in which order.
 */
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

using SceneObjectTest = EngineTest;

TEST_F(SceneObjectTest, ActiveInHierarchyFollowsEveryAncestor) {
  SceneObject& root = scene().CreateObject("root");
  SceneObject& mid = scene().CreateObject("mid", &root);
  SceneObject& leaf = scene().CreateObject("leaf", &mid);
  EXPECT_TRUE(leaf.activeInHierarchy());
  mid.SetActive(false);
  // The object's own flag is untouched by its parent; only the combined state turns false.
  EXPECT_TRUE(leaf.activeSelf());
  EXPECT_FALSE(leaf.activeInHierarchy());
  EXPECT_TRUE(root.activeInHierarchy());
  // With mid active again, root alone switches leaf off, so the check has to reach past the direct
  // parent.
  mid.SetActive(true);
  root.SetActive(false);
  EXPECT_FALSE(leaf.activeInHierarchy());
}

TEST_F(SceneObjectTest, ChildrenKeepTheirOrderAndMoveBetweenParents) {
  SceneObject& a = scene().CreateObject("a");
  SceneObject& b = scene().CreateObject("b");
  SceneObject& c1 = scene().CreateObject("c1", &a);
  SceneObject& c2 = scene().CreateObject("c2", &a);
  SceneObject& c3 = scene().CreateObject("c3", &a);
  ASSERT_EQ(a.childCount(), 3u);
  EXPECT_EQ(&a.child(1), &c2);
  EXPECT_EQ(c3.siblingIndex(), 2u);

  c1.SetParent(&b);
  // Taking c1 out closes the gap: c2 moves from index 1 to 0.
  EXPECT_EQ(&a.child(0), &c2);
  EXPECT_EQ(c1.parent(), &b);
  EXPECT_EQ(&b.transform().child(0), &c1.transform());

  // A move below its own descendant would make a loop: refused, logged.
  a.SetParent(&c2);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_TRUE(capture.Contains("cannot move below itself"));

  c2.SetParent(nullptr);
  // Losing its parent puts c2 at the end of the root list, behind a and b.
  EXPECT_EQ(&scene().root(scene().rootCount() - 1), &c2);
}

TEST_F(SceneObjectTest, WorldPositionComposesParentsAndKeepWorldHoldsIt) {
  SceneObject& parent = scene().CreateObject("parent");
  parent.transform().localPosition = {10, 0, 1};
  parent.transform().localScale = {2, 2, 1};
  parent.transform().localRotation = {0, 0, 90};
  SceneObject& child = scene().CreateObject("child", &parent);
  child.transform().localPosition = {1, 0, 2};
  // Scale applies first, then rotation, then translation: (1, 0) scaled by 2 is (2, 0), turned by
  // 90 degrees is (0, 2), and moved by (10, 0) is (10, 2). Depth is 2 * 1 + 1 = 3.
  const Vec3 at = child.transform().position();
  EXPECT_NEAR(at.x, 10, 1e-4);
  EXPECT_NEAR(at.y, 2, 1e-4);
  EXPECT_NEAR(at.z, 3, 1e-4);

  // Without a parent, local and world position are the same, so keeping the world position must
  // rewrite the local one from (1, 0) to (10, 2).
  child.SetParent(nullptr, /*keepWorld=*/true);
  EXPECT_NEAR(child.transform().localPosition.x, 10, 1e-4);
  EXPECT_NEAR(child.transform().localPosition.y, 2, 1e-4);
}

TEST_F(SceneObjectTest, FindByNameTagAndPathSeeOnlyActiveObjects) {
  SceneObject& menu = scene().CreateObject("Menu");
  SceneObject& panel = scene().CreateObject("Panel", &menu);
  SceneObject& hidden = scene().CreateObject("Hidden", &menu);
  hidden.SetActive(false);
  panel.SetTag("Respawn");
  SceneObject& other = scene().CreateObject("Other");
  other.SetTag("Respawn");

  EXPECT_EQ(scene().Find("Panel"), &panel);
  EXPECT_EQ(scene().Find("Menu/Panel"), &panel);
  EXPECT_EQ(scene().Find("Hidden"), nullptr);
  EXPECT_EQ(scene().Find("Menu/Hidden"), nullptr);
  EXPECT_EQ(scene().Find("Nope"), nullptr);
  EXPECT_EQ(scene().FindWithTag("Respawn"), &panel);
  EXPECT_EQ(scene().FindAllWithTag("Respawn"), (std::vector<SceneObject*>{&panel, &other}));
  // Unlike the scene-wide searches, a search from a known parent also returns inactive children.
  EXPECT_EQ(menu.FindChild("Hidden"), &hidden);
}

struct Marker : ComponentOf<Marker> {
  explicit Marker(int v = 0) : value(v) {}
  int value;
};
// Naming Marker as the base makes a Special turn up in searches for Marker as well.
struct Special : ComponentOf<Special, Marker> {
  // Assigned in the body because value belongs to Marker and cannot stand in this constructor's
  // initializer list.
  Special() { value = 99; }
};

TEST_F(SceneObjectTest, ComponentLookupsOnObjectChildrenAndParents) {
  SceneObject& root = scene().CreateObject("root");
  SceneObject& off = scene().CreateObject("off", &root);
  SceneObject& on = scene().CreateObject("on", &root);
  SceneObject& deep = scene().CreateObject("deep", &on);
  off.AddComponent<Marker>(1);
  on.AddComponent<Marker>(2);
  deep.AddComponent<Special>();
  off.SetActive(false);

  // A plain GetComponent looks at the object itself, not at its children.
  EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
  EXPECT_EQ(on.GetComponent<Marker>()->value, 2);
  // Derived types count as their bases.
  EXPECT_EQ(deep.GetComponent<Marker>()->value, 99);

  // The inactive object off comes first among the children but is skipped, so the answer is 2;
  // passing true lets it in and gives 1.
  EXPECT_EQ(root.GetComponentInChildren<Marker>()->value, 2);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(true)->value, 1);
  std::vector<int> active, all;
  for (auto* m : root.GetComponentsInChildren<Marker>()) active.push_back(m->value);
  for (auto* m : root.GetComponentsInChildren<Marker>(true)) all.push_back(m->value);
  EXPECT_EQ(active, (std::vector<int>{2, 99}));
  EXPECT_EQ(all, (std::vector<int>{1, 2, 99}));
  // The search upwards begins with the object itself.
  EXPECT_EQ(deep.GetComponentInParent<Special>(), deep.GetComponent<Special>());
  EXPECT_EQ(scene().FindComponent<Special>(), deep.GetComponent<Special>());
}

TEST_F(SceneObjectTest, DestructionWaitsForTheEndOfTheFrameChildrenFirst) {
  SceneObject& parent = scene().CreateObject("parent");
  SceneObject& child = scene().CreateObject("child", &parent);
  parent.AddComponent<Recorder>(&journal, "parent");
  child.AddComponent<Recorder>(&journal, "child");
  Ref<SceneObject> ref(child);
  // Gets the messages of the first frame out of the way, so that the cleared journal shows only
  // what destruction causes.
  engine.Step();
  journal.clear();

  scene().Destroy(parent);
  // Still there until the frame ends, but it takes no more messages.
  EXPECT_TRUE(ref);
  // Only parent was passed to Destroy, yet the mark covers its whole subtree.
  EXPECT_TRUE(child.destroying());
  child.SendMessage("Ping", SendOptions::DontRequireReceiver);
  EXPECT_TRUE(journal.empty());
  EXPECT_EQ(scene().Find("child"), nullptr);

  engine.Step();
  EXPECT_EQ(Events(), (Journal{"child.OnDestroy", "parent.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_EQ(scene().rootCount(), 0u);
}

TEST_F(SceneObjectTest, DestroyingOneComponentLeavesTheObject) {
  SceneObject& o = scene().CreateObject("o");
  auto& a = o.AddComponent<Recorder>(&journal, "a");
  o.AddComponent<Recorder>(&journal, "b");
  Ref<Recorder> ra(a);
  scene().Destroy(a);
  // Sent before the frame ends: the marked component no longer receives it, while its neighbour on
  // the same object does.
  o.SendMessage("Ping");
  engine.Step();
  EXPECT_FALSE(ra);
  // Only b is left in the count, so the transform is not part of it.
  EXPECT_EQ(o.componentCount(), 1u);
  const Journal events = Events();
  EXPECT_EQ(std::count(events.begin(), events.end(), "a.OnDestroy"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "a.Ping"), 0);
  EXPECT_EQ(std::count(events.begin(), events.end(), "b.Ping"), 1);
}

}  // namespace
}  // namespace puntos::testing
