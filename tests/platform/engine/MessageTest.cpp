/*
 * Checks messages sent by name: which objects and components get them, in which order, and how an
 * argument is matched to a receiver. Components register receivers in their constructors with
 * receive; SendMessage covers one object, SendMessageUpwards goes on through its parents, and
 * BroadcastMessage goes down through its children. The journal or a field shows what arrived, and
 * the log capture shows what was reported. Sending takes effect at once, so no test here steps the
 * engine.
 */
#include "tests/platform/engine/EngineFixture.h"

namespace puntos::testing {
namespace {

using MessageTest = EngineTest;

// A plain struct, used to show that a message can carry a type the test itself defines.
struct Cell {
  int i = 0, j = 0;
};

// Receivers of every argument kind a message can carry.
struct Typed : ComponentOf<Typed> {
  Typed() {
    receive("Bool", &Typed::OnBool);
    receive("Int", &Typed::OnInt);
    receive("Float", &Typed::OnFloat);
    receive("Text", &Typed::OnText);
    receive("Vec", &Typed::OnVec);
    receive("Record", &Typed::OnRecord);
    receive("Object", &Typed::OnObject);
  }
  void OnBool(bool v) { got = v ? "true" : "false"; }
  void OnInt(int v) { got = std::to_string(v); }
  void OnFloat(float v) { got = std::to_string(v); }
  void OnText(const std::string& v) { got = v; }
  void OnVec(Vec2 v) { got = std::to_string(int(v.x)) + "," + std::to_string(int(v.y)); }
  void OnRecord(Cell c) { got = std::to_string(c.i) + ":" + std::to_string(c.j); }
  void OnObject(SceneObject* o) { got = o->name(); }
  std::string got;
};

TEST_F(MessageTest, EachArgumentKindReachesItsReceiver) {
  SceneObject& o = scene().CreateObject("o");
  auto& t = o.AddComponent<Typed>();
  const auto check = [&](auto send, const std::string& expected) {
    // Cleared first, so a message that never arrives cannot pass on the text left by the one
    // before.
    t.got.clear();
    send();
    EXPECT_EQ(t.got, expected);
  };
  check([&] { o.SendMessage("Bool", true); }, "true");
  check([&] { o.SendMessage("Int", 7); }, "7");
  check([&] { o.SendMessage("Float", 0.5f); }, std::to_string(0.5f));
  // A literal and, below, a string view both reach a receiver that takes a const std::string&.
  check([&] { o.SendMessage("Text", "hola"); }, "hola");
  check([&] { o.SendMessage("Text", std::string_view("vista")); }, "vista");
  check([&] { o.SendMessage("Vec", Vec2{3, 4}); }, "3,4");
  check([&] { o.SendMessage("Record", Cell{2, 5}); }, "2:5");
  check([&] { o.SendMessage("Object", &o); }, "o");
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(MessageTest, WrongArgumentTypeIsLoggedAndSkipped) {
  SceneObject& o = scene().CreateObject("o");
  auto& t = o.AddComponent<Typed>();
  o.SendMessage("Int", 1.5f);
  // Leaving out the argument of a typed receiver counts as a wrong type too, hence two log lines.
  o.SendMessage("Text");
  EXPECT_EQ(t.got, "");
  EXPECT_EQ(capture.Count("wrong argument type"), 2);
}

TEST_F(MessageTest, SendMessageReachesEveryComponentInOrderAndParameterlessReceiversTakeArguments) {
  SceneObject& o = scene().CreateObject("o");
  o.AddComponent<Recorder>(&journal, "first");
  o.AddComponent<Typed>();
  auto& second = o.AddComponent<Recorder>(&journal, "second");
  second.SetEnabled(false);  // disabled components still receive messages
  journal.clear();
  // Ping takes no parameter, so the 42 is dropped and the receiver still runs.
  o.SendMessage("Ping", 42);
  o.SendMessage("Number", 3);
  EXPECT_EQ(journal, (Journal{"first.Ping", "second.Ping", "first.Number3", "second.Number3"}));
}

struct Effect : ComponentOf<Effect> {
  // The same name is registered twice. A matching argument picks the typed receiver, although the
  // other was registered first; anything else falls back to the one without a parameter.
  Effect() {
    receive("activarEfecto", &Effect::Start);
    receive("activarEfecto", &Effect::StartId);
  }
  // Notes -1 for a call without an argument. It also overrides the lifecycle Start, but no frame
  // runs in this test, so only messages add entries.
  void Start() { got.push_back(-1); }
  void StartId(int id) { got.push_back(id); }
  std::vector<int> got;
};

TEST_F(MessageTest, ANameMayHaveATypedReceiverAndOneWithoutAParameter) {
  SceneObject& o = scene().CreateObject("o");
  auto& e = o.AddComponent<Effect>();
  o.SendMessage("activarEfecto", 7);
  o.SendMessage("activarEfecto");
  o.SendMessage("activarEfecto", std::string("texto"));  // no text receiver: the untyped one
  EXPECT_EQ(e.got, (std::vector<int>{7, -1, -1}));
  EXPECT_TRUE(capture.Lines().empty());
}

TEST_F(MessageTest, UpwardsAndBroadcastOrders) {
  SceneObject& root = scene().CreateObject("root");
  SceneObject& a = scene().CreateObject("a", &root);
  SceneObject& a1 = scene().CreateObject("a1", &a);
  SceneObject& b = scene().CreateObject("b", &root);
  SceneObject& b1 = scene().CreateObject("b1", &b);
  // Each recorder is labelled with its object's name, so the journal reads as the path of the
  // message.
  for (SceneObject* o : {&root, &a, &a1, &b, &b1}) o->AddComponent<Recorder>(&journal, o->name());
  journal.clear();

  a1.SendMessageUpwards("Ping");
  EXPECT_EQ(journal, (Journal{"a1.Ping", "a.Ping", "root.Ping"}));
  journal.clear();
  root.BroadcastMessage("Ping");
  // Depth first: a parent comes before its children, and the whole branch of a is finished before
  // b begins.
  EXPECT_EQ(journal, (Journal{"root.Ping", "a.Ping", "a1.Ping", "b.Ping", "b1.Ping"}));
}

TEST_F(MessageTest, OnlyObjectsActiveInTheHierarchyReceive) {
  SceneObject& root = scene().CreateObject("root");
  SceneObject& off = scene().CreateObject("off", &root);
  SceneObject& below = scene().CreateObject("below", &off);
  SceneObject& on = scene().CreateObject("on", &root);
  for (SceneObject* o : {&root, &off, &below, &on}) o->AddComponent<Recorder>(&journal, o->name());
  off.SetActive(false);
  journal.clear();

  root.BroadcastMessage("Ping");
  // An inactive object hides everything below it, so below is skipped although it is active
  // itself.
  EXPECT_EQ(journal, (Journal{"root.Ping", "on.Ping"}));
  journal.clear();
  below.SendMessageUpwards("Ping");
  // Inactive objects are passed over but do not stop the climb: below and off stay silent, and
  // root still answers.
  EXPECT_EQ(journal, Journal{"root.Ping"});
  journal.clear();
  off.SendMessage("Ping");
  EXPECT_TRUE(journal.empty());
}

TEST_F(MessageTest, AMessageNobodyReceivesLogsOneLineUnlessToldNotTo) {
  SceneObject& root = scene().CreateObject("root");
  scene().CreateObject("child", &root).AddComponent<Recorder>(&journal, "child");
  struct Case {
    std::function<void()> send;
    // Number of log lines expected. A broadcast that nobody answers counts as one miss, not one
    // for each object it visited.
    int lines;
  };
  const std::vector<Case> cases = {
      {[&] { root.SendMessage("Nobody"); }, 1},
      {[&] { root.SendMessage("Nobody", 5); }, 1},
      {[&] { root.BroadcastMessage("Nobody"); }, 1},
      {[&] { root.child(0).SendMessageUpwards("Nobody"); }, 1},
      {[&] { root.SendMessage("Nobody", SendOptions::DontRequireReceiver); }, 0},
      {[&] { root.BroadcastMessage("Ping"); }, 0},  // the child answers
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    // Each case is counted from an empty log.
    capture.Clear();
    cases[i].send();
    EXPECT_EQ(capture.Lines().size(), static_cast<std::size_t>(cases[i].lines)) << "case " << i;
  }
}

struct Failing : ComponentOf<Failing> {
  Failing() { receive("Ping", &Failing::Ping); }
  void Ping() { throw std::out_of_range("index 9"); }
};

TEST_F(MessageTest, AThrowingReceiverIsOneLineAndTheOthersStillRun) {
  SceneObject& o = scene().CreateObject("o");
  // Added before the recorder, so the throw happens while a receiver is still waiting its turn.
  o.AddComponent<Failing>();
  o.AddComponent<Recorder>(&journal, "after");
  journal.clear();
  o.SendMessage("Ping");
  EXPECT_EQ(journal, Journal{"after.Ping"});
  ASSERT_EQ(capture.Lines().size(), 1u);
  // The line must name the component type and the message as well as the exception's text, so that
  // the source can be found from the log.
  EXPECT_NE(capture.Lines()[0].find("Failing.Ping"), std::string::npos);
  EXPECT_NE(capture.Lines()[0].find("index 9"), std::string::npos);
}

struct Grower : ComponentOf<Grower> {
  explicit Grower(Journal* j) : journal(j) { receive("Ping", &Grower::Ping); }
  void Ping() {
    // Puts a child under the very object whose branch the broadcast is going through.
    SceneObject& added = scene().CreateObject("added", &owner());
    added.AddComponent<Recorder>(journal, "added");
  }
  Journal* journal;
};

TEST_F(MessageTest, ObjectsAddedDuringABroadcastDoNotReceiveIt) {
  SceneObject& root = scene().CreateObject("root");
  root.AddComponent<Grower>(&journal);
  journal.clear();
  root.BroadcastMessage("Ping");
  // The new child had its Awake but no Ping: the receivers are settled before the first one runs.
  // The child count below proves it was really added.
  EXPECT_EQ(journal, Journal{"added.Awake"});
  EXPECT_EQ(root.childCount(), 1u);
}

}  // namespace
}  // namespace puntos::testing
