/*
 * Boots small scenes through Harness and checks what the engine calls, in which order and how
 * often. The build function given to Harness fills the scene, the wake calls follow once it
 * returns, and Step then runs frames with their Start, updates and end-of-frame destruction.
 * Recorder components append to the shared g_calls, while Counter only counts its updates. Ref
 * variables declared outside the build function carry objects out to the checks. Later tests cover
 * copying a template, rebooting, reloading, lookups and the notices for pause and quit.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/event.h"
#include "engine/scene/loop.h"
#include "engine/scene/scene.h"
#include "engine/scene/time.h"
#include "support/harness.h"
#include "support/log_capture.h"

using namespace engine;
using velmora::testing::Harness;

namespace {

// Call log shared by the Recorder components, in call order. SceneTest clears it before a test,
// and some tests clear it midway when only later calls matter.
std::vector<std::string> g_calls;

struct Recorder : Component {
    std::string label;
    explicit Recorder(std::string l = "") : label(std::move(l)) {}
    void Awake() override { g_calls.push_back(label + ".Awake"); }
    void OnEnable() override { g_calls.push_back(label + ".OnEnable"); }
    void Start() override { g_calls.push_back(label + ".Start"); }
    void FixedUpdate() override { g_calls.push_back(label + ".FixedUpdate"); }
    void Update() override { g_calls.push_back(label + ".Update"); }
    void LateUpdate() override { g_calls.push_back(label + ".LateUpdate"); }
    void OnDisable() override { g_calls.push_back(label + ".OnDisable"); }
    void OnDestroy() override { g_calls.push_back(label + ".OnDestroy"); }
};

// A type of its own, so that WakeFirst can pick it out by type; the fixed label names its calls in
// g_calls.
struct First : Recorder {
    First() : Recorder("first") {}
};

struct Counter : Component {
    int updates = 0;
    void Update() override { ++updates; }
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
};

}  // namespace

TEST_F(SceneTest, WakeOrderFollowsTheSceneThenStartRunsBeforeTheFirstStepAndFrame) {
    Harness game([](Scene& scene) {
        // The First component sits on the object created second, so without this call the scene
        // order would wake a before it.
        scene.WakeFirst<First>();
        scene.CreateObject("a").Add<Recorder>("a");
        scene.CreateObject("b").Add<First>();
        EXPECT_TRUE(g_calls.empty()) << "nothing wakes while the scene is being built";
    });
    // Awake and OnEnable run as a pair for one component before the next one wakes.
    EXPECT_EQ(g_calls, (std::vector<std::string>{"first.Awake", "first.OnEnable", "a.Awake", "a.OnEnable"}));
    g_calls.clear();
    // A frame of 0.02 s holds one physics step, so FixedUpdate appears once for each component,
    // between Start and Update.
    game.Step(1, 0.02);
    // Moments then run in the order the components were enabled, which is the wake order.
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"first.Start", "a.Start", "first.FixedUpdate", "a.FixedUpdate",
                                        "first.Update", "a.Update", "first.LateUpdate", "a.LateUpdate"}));
}

namespace {

/// Throws from the moments named, every time.
struct Faulty : Component {
    // Both are off at first and are set after Add, which is early enough because neither moment
    // runs while the scene is being built.
    bool inStart = false, inUpdate = false;
    void Start() override {
        if (inStart) throw std::runtime_error("no start");
    }
    void Update() override {
        // std::out_of_range and std::runtime_error share only std::exception as a base, so the two
        // log checks cover both kinds of failure.
        if (inUpdate) throw std::out_of_range("index 7");
    }
};

}  // namespace

TEST_F(SceneTest, AThrowingCallbackIsLoggedAndTheFrameGoesOnWithTheOthers) {
    Ref<Counter> before, after;
    Harness game([&](Scene& scene) {
        // Stands ahead of the faulty components in scene order, as the other counter stands behind
        // them; a frame cut short by an exception would show as a lower count in after.
        before = scene.CreateObject("before").Add<Counter>();
        scene.CreateObject("bad start").Add<Faulty>().inStart = true;
        scene.CreateObject("bad update").Add<Faulty>().inUpdate = true;
        after = scene.CreateObject("after").Add<Counter>();
    });
    velmora::testing::LogCapture log;
    game.Step(3);
    EXPECT_EQ(before->updates, 3);
    EXPECT_EQ(after->updates, 3) << "the components after the faulty one still update";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Faulty on 'bad start' failed: no start"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Faulty on 'bad update' failed: index 7"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1 + 3) << "a start once, an update every frame";
}

TEST_F(SceneTest, AComponentOnAnInactiveObjectWakesWhenFirstActivated) {
    Ref<SceneObject> hidden;
    Harness game([&](Scene& scene) {
        SceneObject& object = scene.CreateObject("hidden");
        object.SetActive(false);
        object.Add<Recorder>("h");
        hidden = object;
    });
    game.Step();
    EXPECT_TRUE(g_calls.empty());
    // Awake and OnEnable run inside this call, without a step; Start waits for the next frame.
    hidden->SetActive(true);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
    game.Step(1, 0.001);
    EXPECT_EQ(g_calls.at(2), "h.Start");
    hidden->SetActive(false);
    EXPECT_EQ(g_calls.back(), "h.OnDisable");
}

TEST_F(SceneTest, InactiveAndDisabledComponentsCostNoUpdates) {
    Ref<Counter> counter;
    Harness game([&](Scene& scene) { counter = scene.CreateObject("c").Add<Counter>(); });
    game.Step(3);
    EXPECT_EQ(counter->updates, 3);
    // Each switch is tried alone: first the component is disabled on an active object, then it is
    // enabled again on an inactive one. The count stays at 3 through all six further frames.
    counter->enabled(false);
    game.Step(3);
    counter->enabled(true);
    counter->object().SetActive(false);
    game.Step(3);
    EXPECT_EQ(counter->updates, 3);
}

TEST_F(SceneTest, DestroyWaitsForTheEndOfTheFrameAndEmptiesRefs) {
    Ref<SceneObject> parent;
    Ref<Recorder> child;
    Harness game([&](Scene& scene) {
        parent = scene.CreateObject("parent");
        child = scene.CreateObject("child", &parent->transform()).Add<Recorder>("c");
    });
    game.Step();
    g_calls.clear();
    Destroy(*parent);
    EXPECT_TRUE(child) << "still there until the end of the frame";
    // The frame is too short to bring a FixedUpdate, which keeps the expected list to two updates
    // and two farewell calls. The child still gets its whole last frame, because it goes only at
    // the end, along with its parent.
    game.Step(1, 0.001);
    EXPECT_FALSE(parent);
    EXPECT_FALSE(child);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"c.Update", "c.LateUpdate", "c.OnDisable", "c.OnDestroy"}));
    // Reading through an emptied Ref ends the process. EXPECT_DEATH runs the statement in a child
    // process and matches the pattern against its error output; the .* leaves room for a namespace
    // before the type name.
    EXPECT_DEATH((void)child->label, "empty Ref<.*Recorder>");
}

namespace {

/// Holds references to its own children and to an object outside, to show how a copy redirects them.
struct Holder : Component {
    Ref<SceneObject> ownChild;
    Ref<Counter> childCounter;
    Ref<SceneObject> outside;
    Event<> onPoke;
    int pokes = 0;
    void Poke() { ++pokes; }
};

}  // namespace

TEST_F(SceneTest, ACopyRedirectsReferencesIntoItsSubtreeAndKeepsWiredListeners) {
    Ref<SceneObject> templ, outside;
    Harness game([&](Scene& scene) {
        outside = scene.CreateObject("outside");
        SceneObject& root = scene.CreateTemplate("plane");
        SceneObject& child = scene.CreateObject("rotor", &root.transform());
        Holder& holder = root.Add<Holder>();
        holder.ownChild = child;
        holder.childCounter = child.Add<Counter>();
        holder.outside = outside;
        // A copy gets a wired listener with its target redirected from this holder to the copy's
        // own, so Invoke on the copy raises only the copy's pokes.
        holder.onPoke.Wire(&holder, &Holder::Poke);
        // The unary plus turns the lambda into a plain function pointer.
        holder.onPoke.AddListener(+[] {});  // a code listener: not copied
        templ = root;
    });
    game.Step();
    EXPECT_FALSE(templ->activeInHierarchy());
    EXPECT_EQ(templ->GetComponentInChildren<Counter>()->updates, 0) << "a template never runs";

    SceneObject& copy = Instantiate(*templ);
    Holder* holder = copy.GetComponent<Holder>();
    Holder* original = templ->GetComponent<Holder>();
    EXPECT_EQ(holder->ownChild.get(), &copy.transform().GetChild(0).object());
    EXPECT_EQ(holder->childCounter.get(), copy.GetComponentInChildren<Counter>());
    EXPECT_NE(holder->childCounter.get(), original->childCounter.get());
    // This object lies beyond the copied subtree, so both holders go on referring to the same one.
    EXPECT_EQ(holder->outside.get(), outside.get());
    EXPECT_EQ(holder->onPoke.listenerCount(), 1);
    holder->onPoke.Invoke();
    EXPECT_EQ(holder->pokes, 1);
    EXPECT_EQ(original->pokes, 0);
    game.Step();
    // The copy runs although its template does not: one step after Instantiate gives one update.
    EXPECT_EQ(holder->childCounter->updates, 1);
}

TEST_F(SceneTest, TwoBootsInOneProcessLeaveNothingBehind) {
    Ref<Counter> first;
    int builds = 0;
    Harness game([&](Scene& scene) {
        ++builds;
        first = scene.CreateObject("c").Add<Counter>();
    });
    // The build function overwrites first on reboot, so this second Ref is kept to look at the
    // component of the first boot.
    Ref<Counter> old = first;
    game.Step(5);
    // Gives the reboot a changed setting to put back; otherwise the check for 1.0 would prove
    // nothing.
    Time::timeScale(0.5f);
    game.Reboot();
    EXPECT_EQ(builds, 2);
    EXPECT_FALSE(old) << "references of the first boot read as empty";
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1.0f);
    EXPECT_EQ(Scene::current().objectCount(), 1u);
}

TEST_F(SceneTest, ReloadKeepsPersistentObjects) {
    int builds = 0;
    Ref<SceneObject> kept;
    Harness game([&](Scene& scene) {
        // The build function runs again on Reload, so only the first pass may create kept; a
        // second pass would add another beside the survivor.
        if (builds++ == 0) {
            kept = scene.CreateObject("kept");
            scene.DontDestroyOnLoad(*kept);
        }
        scene.CreateObject("level");
    });
    Ref<SceneObject> level = game.scene().Find("level");
    game.scene().Reload();
    game.Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(level);
    EXPECT_NE(game.scene().Find("level"), nullptr);
    // The survivor and the newly built level: 1 + 1.
    EXPECT_EQ(game.scene().objectCount(), 2u);
}

TEST_F(SceneTest, LookupsByTypePathAndTag) {
    Harness game([](Scene& scene) {
        SceneObject& canvas = scene.CreateObject("Canvas");
        SceneObject& menu = scene.CreateObject("Menu", &canvas.transform());
        SceneObject& play = scene.CreateObject("Play", &menu.transform());
        play.tag = "Button";
        play.Add<Counter>();
        SceneObject& off = scene.CreateObject("Off", &menu.transform());
        off.Add<Counter>();
        off.SetActive(false);
    });
    Scene& scene = game.scene();
    ASSERT_NE(scene.Find("Canvas/Menu/Play"), nullptr);
    EXPECT_EQ(scene.Find("Canvas/Menu/Off"), nullptr) << "paths find active objects only";
    EXPECT_EQ(scene.Find("Canvas/Nope"), nullptr);
    EXPECT_EQ(scene.FindWithTag("Button"), scene.Find("Canvas/Menu/Play"));
    SceneObject& canvas = *scene.Find("Canvas");
    // Without an argument the search leaves out inactive objects, so Off's counter is included
    // only when true is passed.
    EXPECT_EQ(canvas.GetComponentsInChildren<Counter>().size(), 1u);
    EXPECT_EQ(canvas.GetComponentsInChildren<Counter>(true).size(), 2u);
    EXPECT_EQ(FindObjectsOfType<Counter>().size(), 1u);
    EXPECT_NE(scene.Find("Canvas/Menu/Play")->GetComponentInParent<Transform>(), nullptr);
    EXPECT_NE(canvas.transform().Find("Menu/Off"), nullptr) << "a transform path also finds inactive objects";
}

namespace {

struct AppListener : Component {
    // Must point at a list before the first notice arrives, since both callbacks write through it.
    std::vector<std::string>* heard = nullptr;
    void OnApplicationPause(bool paused) override { heard->push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { heard->push_back("quit"); }
};

}  // namespace

TEST_F(SceneTest, PauseAndQuitNoticesReachActiveObjectsAndBootHooksRunInOrder) {
    std::vector<std::string> heard;
    // The hooks outlive this test, so they can't hold on to the local heard. A static pointer
    // needs no capture, and setting it to null at the end makes the hooks do nothing in later
    // boots.
    static std::vector<std::string>* hooks = nullptr;
    hooks = &heard;
    // Keeps a repeated run of the test in one process from registering the hooks twice, which
    // would double their lines.
    static bool registered = false;
    if (!registered) {
        // Hooks live for the process, as a library's start-up hooks do.
        Loop::AtBoot(BootStage::BeforeWake, [] {
            if (hooks) hooks->push_back("before wake: " + std::to_string(Scene::current().objectCount()));
        });
        Loop::AtBoot(BootStage::AfterWake, [] {
            if (hooks) hooks->push_back("after wake");
        });
        registered = true;
    }
    {
        Harness game([&](Scene& scene) {
            scene.CreateObject("on").Add<AppListener>().heard = &heard;
            SceneObject& off = scene.CreateObject("off");
            // Gets the list as well, so a notice that wrongly reached the inactive object would
            // show as an extra line.
            off.Add<AppListener>().heard = &heard;
            off.SetActive(false);
            heard.push_back("built");
        });
        game.Step();
        Loop::ApplicationPause(true);
        Loop::ApplicationPause(false);
        Loop::Quit();
    }
    hooks = nullptr;
    // The object count of 0 and the place of "built" show that the first hook runs before the
    // build function.
    EXPECT_EQ(heard,
              (std::vector<std::string>{"before wake: 0", "built", "after wake", "pause", "resume", "quit"}));
    EXPECT_FALSE(Loop::booted());
}
