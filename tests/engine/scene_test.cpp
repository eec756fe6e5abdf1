/*
 * Checks the life of scene objects from waking to destruction, along with transforms, input and
 * text fields. Probes write each hook that reaches them into a shared trace, and a test compares
 * the trace after every step it takes. Actions planted in a probe run within the hook itself,
 * which is how failures and late changes are provoked at a precise moment.
 */
#include "engine/widgets.h"
#include "support/app_test.h"

namespace Vantle::Testing {
namespace {

using testing::ElementsAre;

class SceneGraph : public SceneTest {
public:
    // Writes its hooks into the trace, and lets a test act inside them.
    struct Probe : Component {
        explicit Probe(std::vector<std::string>& trace) : trace(trace) {}
        void Note(const std::string& hook) {
            // Noted before the action runs, so a hook that throws is in the trace as well. The
            // name is read at this moment and shows later renaming.
            trace.push_back(object().name() + " " + hook);
            if (actions.contains(hook)) actions[hook]();
        }
        void WhenWoken() override { Note("wakes"); }
        void WhenEnabled() override { Note("on"); }
        void WhenStarted() override { Note("starts"); }
        void EachFrame() override { Note("updates"); }
        void WhenDisabled() override { Note("off"); }
        void WhenDestroyed() override { Note("ends"); }

        std::vector<std::string>& trace;
        std::map<std::string, std::function<void()>> actions;
    };

    Probe& AddProbe(SceneObject& parent, std::string name) {
        return parent.CreateChild(std::move(name)).Add<Probe>(trace);
    }
    // Empties the trace too, so each expectation covers only what happened since the last one.
    std::vector<std::string> Taken() { return std::exchange(trace, {}); }

    std::vector<std::string> trace;
};

TEST_F(SceneGraph, AllWakeBeforeAnyStartsAndHiddenOnesWait) {
    Probe& a = AddProbe(scene->root(), "a");
    AddProbe(a.object(), "b");
    // Switched off before the scene begins, so it gets no hook at all until it is switched on for
    // the first time.
    AddProbe(scene->root(), "c").object().setActive(false);
    scene->Begin();
    Step();
    EXPECT_THAT(Taken(), ElementsAre("a wakes", "b wakes", "a on", "b on", "a starts", "b starts",
                                     "a updates", "b updates"));

    a.object().setActive(false);
    scene->Get("c").setActive(true);
    Step();
    EXPECT_THAT(Taken(), ElementsAre("a off", "b off", "c wakes", "c on", "c starts", "c updates"));

    // Moving from a hidden parent to a visible one enables the probe again but neither wakes nor
    // starts it twice. It still updates before c, its new parent, so updates do not follow the
    // tree.
    scene->Get("a/b").setParent(scene->Get("c"));
    Step();
    EXPECT_THAT(Taken(), ElementsAre("b on", "b updates", "c updates"));
}

TEST_F(SceneGraph, ACloneWakesOnceBuiltAndStartsWithWhatWasSetAfterwards) {
    scene->Begin();
    // The function builds the object before anything on it wakes, so waking already sees the name
    // it sets. Starting waits for the next frame and sees the name given after the call.
    SceneObject& clone = scene->Instantiate([&](SceneObject& object) {
        object.Add<Probe>(trace);
        object.setName("built");
    });
    clone.setName("renamed");
    Step();
    EXPECT_THAT(Taken(), ElementsAre("built wakes", "built on", "renamed starts", "renamed updates"));
}

TEST_F(SceneGraph, AnObjectDestroyedInItsOwnEventLastsUntilTheEndOfTheFrame) {
    Probe& probe = AddProbe(scene->root(), "a");
    auto& button = probe.object().CreateChild("button").Add<ButtonWidget>();
    const Handle<ButtonWidget> handle = button;
    // Destroys the button from within its own event, then the listener's object twice. Everything
    // has to stay usable until the frame ends, and the probe may end only once.
    button.OnClick.Add(probe, [&] {
        button.object().Destroy();
        probe.object().Destroy();
        probe.object().Destroy();
    });
    // The button's handle still holds while its parent ends. A child added this late must neither
    // wake nor stay behind, hence the empty root at the end.
    probe.actions["ends"] = [&] {
        EXPECT_TRUE(handle);
        AddProbe(probe.object(), "too late");
    };
    scene->Begin();
    Click("a/button");
    EXPECT_TRUE(handle);
    Taken();
    Step();
    EXPECT_THAT(Taken(), ElementsAre("a starts", "a updates", "a off", "a ends"));
    EXPECT_FALSE(handle);
    EXPECT_EQ(scene->root().childCount(), 0u);
}

TEST_F(SceneGraph, FailuresAreLoggedAndTheFrameGoesOn) {
    const auto fail = [] { throw std::runtime_error("broken"); };
    Probe& a = AddProbe(scene->root(), "a");
    a.actions["starts"] = fail;
    AddProbe(scene->root(), "b");
    scene->Begin();
    platform.mainQueue.Post(fail);
    // Together with the failing start and the posted call this makes three exceptions. None may
    // keep the other probe, or a's own update, from running.
    a.CallAfter(0, fail);
    Taken();
    Step();
    EXPECT_THAT(Taken(), ElementsAre("a starts", "b starts", "a updates", "b updates"));
    EXPECT_EQ(TakeExceptions(), 3);
}

TEST_F(SceneGraph, TransformsComposeAndMovesReachTheView) {
    SceneObject& parent = scene->root().CreateChild("parent");
    SceneObject& child = parent.CreateChild("child");
    scene->root().CreateChild("still");
    scene->Begin();
    Step();
    // Added after a first step, so the changes from building the scene are already through and
    // only later ones are traced.
    scene->OnDraw.Add(*this, [&](const Scene::Changes& changes) {
        for (const auto& object : changes.changed) trace.push_back(object->name());
    });
    parent.setLocalRotation(RotationFromAngles({0, 90, 0}));
    parent.setLocalScale(Vec3(2));
    parent.setPosition({0, 1, 0});
    // Forward is doubled to (0, 0, 2), turned by 90 degrees to (2, 0, 0) and raised to (2, 1, 0).
    // The parent's three changes are reported once, and the child moves along with it.
    child.setLocalPosition(FORWARD);
    Run(0.1);
    EXPECT_THAT(Taken(), ElementsAre("parent", "child"));
    EXPECT_LT(glm::distance(child.position(), Vec3(2, 1, 0)), 1e-5);

    // A new parent leaves the place in the world as it is. Under the root the local position
    // therefore equals the world position.
    child.setParent(scene->root());
    EXPECT_LT(glm::distance(child.localPosition(), Vec3(2, 1, 0)), 1e-5);
    EXPECT_LT(glm::distance(AnglesOf(RotationFromAngles({20, 250, 135})), Vec3(20, 250, 135)), 1e-3);
    // An object below its own child would close a loop in the tree.
    EXPECT_THROW(parent.setParent(parent.CreateChild("below")), std::logic_error);
}

TEST_F(SceneGraph, AQuickPressShowsInTwoFrames) {
    Input& input = scene->input();
    // Press and release arrive before a single step. They must be spread over two frames, each
    // with its own pointer position, or the press would go unseen.
    for (const bool down : {true, false}) {
        input.ReportPointer(down, Vec2(down ? 1 : 2));
        input.ReportKey("m", down);
    }
    Step();
    EXPECT_TRUE(input.pointerWentDown() && input.keyWentDown("m") && !input.keyWentUp("m"));
    EXPECT_EQ(input.pointerPosition(), Vec2(1));
    Step();
    EXPECT_TRUE(input.pointerWentUp() && input.keyWentUp("m") && !input.keyHeld("m"));
    EXPECT_EQ(input.pointerPosition(), Vec2(2));
}

TEST_F(SceneGraph, AnInputFieldValidatesOnlyWhatWasAdded) {
    auto& field = scene->root().CreateChild("field").Add<InputWidget>();
    // Set before there is a validator, so the text keeps its space.
    field.setText("a b");
    field.validator = [](const std::string&, int, char32_t added) { return added == U' ' ? U'\0' : added; };
    // Compared with the old text, only the part between a and the last space is new. Its space is
    // dropped while the old one stays, and the caret moves from 5 to 4 with the lost character.
    field.Edit("aé 😀 b", 5);
    EXPECT_EQ(field.text(), "aé😀 b");
    EXPECT_EQ(field.caretPosition(), 4);
}

}  // namespace
}  // namespace Vantle::Testing
