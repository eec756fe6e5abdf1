/*
 * Loads small QML documents against a live scene and checks that state flows from scene objects to
 * QML and that clicks flow back. A test builds its objects, calls Load to start the scene and
 * create the QML root, and then reads or acts through Evaluate. Changes on the scene side become
 * visible in QML after frames have been run, so Run or Step stands between a change and its check.
 */
#include "view/scene_bridge.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlExpression>

#include "engine/animator.h"
#include "scene/wiring.h"
#include "support/app_test.h"

namespace Vantle::Testing {
namespace {

class Bridge : public SceneTest {
public:
    void Load(const QByteArray& body) {
        scene->Begin();
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Vantle\nItem {" + body + "}", {});
        root.reset(component.create());
        ASSERT_TRUE(root) << component.errorString().toStdString();
    }
    std::string Evaluate(const QString& expression) {
        // Evaluating in the root's own context lets expressions use the ids declared in the body
        // given to Load.
        return QQmlExpression(qmlContext(root.get()), root.get(), expression)
            .evaluate()
            .toString()
            .toStdString();
    }

    QQmlEngine engine;
    Desktop::SceneBridge bridge{*scene, platform.mainQueue, engine};
    // Declared last so that the QML objects are destroyed while the bridge and the engine still
    // exist.
    std::unique_ptr<QObject> root;
};

TEST_F(Bridge, ShowsWidgetStateAndPassesPressesBack) {
    auto& label = Sections::AddChild<TextWidget>(scene->root(), "Button", "before");
    auto& animator = label.object().Add<Animator>();
    label.object().Add<ButtonWidget>().OnClick.Add(label, [&] {
        label.setText("after");
        // The triggers are set in an order that is not alphabetical, so "SecondFirst" shows that
        // they arrive in the order of the calls.
        animator.SetTrigger("Second");
        animator.SetTrigger("First");
    });
    Load(R"(property string shown: node.text; property string fired
            SceneNode { id: node; path: "Button"; onTriggered: name => fired += name })");
    bridge.RequireAllPathsFound();
    Evaluate("node.click()");
    EXPECT_EQ(Evaluate("shown"), "before");
    Run(0.1);
    EXPECT_EQ(Evaluate("shown + ' ' + fired"), "after SecondFirst");

    label.object().Destroy();
    Run(0.1);
    // A click on a node whose object is gone must do no harm. Its text is then empty and active is
    // false, which together read "false".
    Evaluate("node.click()");
    EXPECT_EQ(Evaluate("shown + node.active"), "false");
}

TEST_F(Bridge, ListsClonesInOrderAndKeepsTheirDelegates) {
    SceneObject& list = scene->root().CreateChild("List");
    const auto add = [&](const std::string& text) -> SceneObject& {
        return list.Instantiate(
            [&](SceneObject& row) { Sections::AddChild<TextWidget>(row, "Label", text); });
    };
    SceneObject& first = add("a");
    Load(R"(property int made
            function shown() { return Array.from({length: rows.count}, (_, i) => rows.itemAt(i).label.text).join("") }
            SceneNode { id: list; path: "List" }
            Repeater { id: rows; model: list.children
                       Item { property SceneNode label: SceneNode { base: model.child; path: "Label" }
                              Component.onCompleted: ++made } })");
    bridge.RequireAllPathsFound();
    add("b");
    SceneObject& last = add("c");
    Step();
    EXPECT_EQ(Evaluate("shown()"), "abc");
    // The order goes from a, b, c to a, c, b, and without the first row to c, b. The counter made
    // has to stay at 3: rebuilding the two remaining delegates would raise it to 5.
    last.setSiblingIndex(1);
    first.Destroy();
    Run(0.1);
    EXPECT_EQ(Evaluate("shown() + made"), "cb3");
}

TEST_F(Bridge, APathThatNamesNothingIsAnError) {
    Load(R"(SceneNode { path: "No/Such" })");
    // Load itself succeeds with an unknown path, so only this check reveals a mistyped one.
    EXPECT_THAT([&] { bridge.RequireAllPathsFound(); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("No/Such")));
}

}  // namespace
}  // namespace Vantle::Testing
