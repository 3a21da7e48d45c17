/*
 * Checks that Instantiate makes an independent copy of an object with its children, components and
 * fields. The fixture builds a template whose Holder refers to objects inside and outside its own
 * subtree. References to something inside must be redirected to the matching part of the copy,
 * while the others keep their target. The remaining tests follow a copy through its life: waking,
 * starting, being copied again and being destroyed.
 */
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

struct Label : ComponentOf<Label> {
  std::string text;
};

// Holds references of every shape: to an object and a component inside the
// template, to something outside it, and a list.
struct Holder : ComponentOf<Holder> {
  Ref<SceneObject> child;
  Ref<Label> childLabel;
  Ref<SceneObject> outside;
  std::vector<Ref<SceneObject>> list;
  int awakes = 0;
  int value = 0;
  // Counts on top of the copied field, so a copy shows one more than its template had when it was
  // copied.
  void Awake() override { ++awakes; }
};

class TemplateCopyTest : public EngineTest {
 protected:
  // The body can use templ and elsewhere although they are declared further down, because member
  // initializers run before the constructor's body.
  TemplateCopyTest() {
    templ.SetTag("Cell");
    templ.transform().localPosition = {1, 2, 3};
    SceneObject& zone = scene().CreateObject("zone", &templ);
    SceneObject& inner = scene().CreateObject("inner", &zone);
    // Gives the copy a setting that differs from the default, so that losing it would show.
    inner.SetActive(false);
    zone.AddComponent<Label>().text = "zone";
    Holder& h = templ.AddComponent<Holder>();
    h.child = zone;
    h.childLabel = zone.GetComponent<Label>();
    h.outside = elsewhere;
    // One entry of each kind: a grandchild, an object outside the subtree and the template's own
    // root.
    h.list = {Ref<SceneObject>(inner), Ref<SceneObject>(elsewhere), Ref<SceneObject>(templ)};
    h.value = 41;
  }
  SceneObject& elsewhere = scene().CreateObject("elsewhere");
  SceneObject& parent = scene().CreateObject("parent");
  SceneObject& templ = scene().CreateObject("templ");
};

TEST_F(TemplateCopyTest, CopiesTheSubtreeWithItsComponentsAndSettings) {
  SceneObject& copy = scene().Instantiate(templ, &parent);
  EXPECT_EQ(copy.parent(), &parent);
  EXPECT_EQ(copy.name(), "templ");
  EXPECT_EQ(copy.tag(), "Cell");
  EXPECT_EQ(copy.transform().localPosition, (Vec3{1, 2, 3}));
  ASSERT_EQ(copy.childCount(), 1u);
  SceneObject& zone = copy.child(0);
  ASSERT_EQ(zone.childCount(), 1u);
  EXPECT_FALSE(zone.child(0).activeSelf());
  // A copy that shared its children with the template would pass the checks on names and values
  // but fail here.
  EXPECT_NE(&zone, &templ.child(0));
  EXPECT_EQ(zone.GetComponent<Label>()->text, "zone");
  EXPECT_EQ(copy.GetComponent<Holder>()->value, 41);
  // Fields are copied, then the copy wakes on its own.
  EXPECT_EQ(copy.GetComponent<Holder>()->awakes, templ.GetComponent<Holder>()->awakes + 1);
}

TEST_F(TemplateCopyTest, ReferencesInsideTheSubtreePointIntoTheCopyOthersStay) {
  SceneObject& copy = scene().Instantiate(templ, &parent);
  Holder& h = *copy.GetComponent<Holder>();
  SceneObject& zone = copy.child(0);
  EXPECT_EQ(h.child.Get(), &zone);
  EXPECT_EQ(h.childLabel.Get(), zone.GetComponent<Label>());
  EXPECT_EQ(h.outside.Get(), &elsewhere);
  ASSERT_EQ(h.list.size(), 3u);
  EXPECT_EQ(h.list[0].Get(), &zone.child(0));
  EXPECT_EQ(h.list[1].Get(), &elsewhere);
  // The reference to the root is redirected as well, although the root is where the copying
  // begins.
  EXPECT_EQ(h.list[2].Get(), &copy);

  // The template keeps its own references.
  Holder& original = *templ.GetComponent<Holder>();
  EXPECT_EQ(original.child.Get(), &templ.child(0));
}

TEST_F(TemplateCopyTest, ACopyOfACopyRemapsAgainAndCopiesAreIndependent) {
  SceneObject& first = scene().Instantiate(templ);
  // Copies from first, so its references must lead from first's children to second's and not back
  // to the template.
  SceneObject& second = scene().Instantiate(first);
  EXPECT_EQ(second.GetComponent<Holder>()->child.Get(), &second.child(0));
  second.child(0).GetComponent<Label>()->text = "changed";
  EXPECT_EQ(first.child(0).GetComponent<Label>()->text, "zone");

  // Destroying a copy empties references to it, not those to the template.
  Ref<SceneObject> toFirst(first);
  scene().Destroy(first);
  engine.Step();
  EXPECT_FALSE(toFirst);
  EXPECT_EQ(templ.GetComponent<Holder>()->child.Get(), &templ.child(0));
}

TEST_F(TemplateCopyTest, CopiesStartOnTheirFirstFrame) {
  templ.AddComponent<Recorder>(&journal, "cell");
  templ.SetActive(false);  // a template is usually kept hidden
  // Removes what the template's own recorder has written, since the copy's recorder uses the same
  // label and journal.
  journal.clear();
  SceneObject& copy = scene().Instantiate(templ, &parent);
  // Awake comes within Instantiate, even for an inactive copy; Start needs an active object and a
  // frame.
  EXPECT_EQ(journal, Journal{"cell.Awake"});
  engine.Step();
  EXPECT_EQ(journal, Journal{"cell.Awake"});  // inactive like its template
  copy.SetActive(true);
  engine.Step();
  EXPECT_EQ(Events(), (Journal{"cell.Awake", "cell.Start"}));
}

}  // namespace
}  // namespace puntos::testing
