#pragma once

#include <QColor>
#include <QPointer>
#include <QQmlParserStatus>
#include <QQuickItem>
#include <QVariantMap>
#include <QVector3D>

#include "engine/scene_object.h"
#include "engine/widgets.h"
#include "view/scene_children.h"

namespace Vantle::Desktop {

class SceneBridge;

// One scene object, for QML: its widgets and animator to bind to, and the way back for what the user does.
//
//     SceneNode { id: bar; path: "Interface/Bar" }
//     Repeater { model: bar.children; SceneText { base: model.child; path: "Label" } }
//
// A property of a widget that the object lacks reads as empty. Points keep the core's sense: y is up.
class SceneNode : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    // From the scene's root, or from `base` when there is one. Empty for the base's own object.
    Q_PROPERTY(QString path READ path WRITE setPath NOTIFY changed)
    Q_PROPERTY(Vantle::Desktop::SceneNode* base READ base WRITE setBase NOTIFY baseChanged)
    // A model with the role `child`.
    Q_PROPERTY(QAbstractListModel* children READ childModel CONSTANT)

    Q_PROPERTY(QString name READ name NOTIFY changed)
    Q_PROPERTY(bool active READ active NOTIFY changed)  // it and all above it
    Q_PROPERTY(bool activeSelf READ activeSelf NOTIFY changed)
    Q_PROPERTY(QVector3D localPosition READ localPosition NOTIFY changed)
    Q_PROPERTY(QVector3D localAngles READ localAngles NOTIFY changed)

    Q_PROPERTY(QPointF anchorMin READ anchorMin NOTIFY changed)
    Q_PROPERTY(QPointF anchorMax READ anchorMax NOTIFY changed)
    Q_PROPERTY(QPointF anchoredPosition READ anchoredPosition NOTIFY changed)
    Q_PROPERTY(QSizeF size READ size NOTIFY changed)

    Q_PROPERTY(QString text READ text NOTIFY changed)   // of a text or an input field
    Q_PROPERTY(QColor color READ color NOTIFY changed)  // of a text, an image or a toggle
    Q_PROPERTY(QString sprite READ sprite NOTIFY changed)
    Q_PROPERTY(QString textureUrl READ textureUrl NOTIFY changed)  // for an Image with `cache: false`
    Q_PROPERTY(float fill READ fill NOTIFY changed)
    Q_PROPERTY(bool interactable READ interactable NOTIFY changed)
    Q_PROPERTY(bool isOn READ isOn NOTIFY changed)

    Q_PROPERTY(QString placeholder READ placeholder NOTIFY changed)
    Q_PROPERTY(bool password READ password NOTIFY changed)
    Q_PROPERTY(int caret READ caret NOTIFY changed)

    Q_PROPERTY(QString state READ state NOTIFY changed)
    Q_PROPERTY(float normalizedTime READ normalizedTime NOTIFY changed)
    // Undefined until first set: write `node.bools.Open === true`.
    Q_PROPERTY(QVariantMap bools READ bools NOTIFY changed)
    // For each trigger that has fired, a number that is higher the more recently it did.
    Q_PROPERTY(QVariantMap triggers READ triggers NOTIFY changed)

public:
    SceneNode() = default;
    SceneNode(SceneBridge& bridge, SceneObject& object, QObject* parent);
    ~SceneNode() override;

    SceneObject* object() const { return object_.get(); }
    Texture texture() const { return texture_; }
    void Refresh();

    QString path() const { return path_; }
    void setPath(const QString& path);
    SceneNode* base() const { return base_; }
    void setBase(SceneNode* base);
    QAbstractListModel* childModel();

    QString name() const;
    bool active() const;
    bool activeSelf() const;
    QVector3D localPosition() const;
    QVector3D localAngles() const;
    QPointF anchorMin() const;
    QPointF anchorMax() const;
    QPointF anchoredPosition() const;
    QSizeF size() const;
    QString text() const;
    QColor color() const;
    QString sprite() const;
    QString textureUrl() const;
    float fill() const;
    bool interactable() const;
    bool isOn() const;
    QString placeholder() const;
    bool password() const;
    int caret() const;
    QString state() const;
    float normalizedTime() const;
    QVariantMap bools() const;
    QVariantMap triggers() const;

    // What the user does reaches the scene at the start of the next frame.
    Q_INVOKABLE void press();
    Q_INVOKABLE void release();
    Q_INVOKABLE void click();  // on a button or an input field
    Q_INVOKABLE void clickLink(const QString& id);
    Q_INVOKABLE void beginDrag();
    Q_INVOKABLE void drag(float right, float down);  // since the drag began
    Q_INVOKABLE void endDrag();

    // These take effect at once, so that `text` and `caret` give the outcome straight afterwards.
    Q_INVOKABLE void edit(const QString& text, int caret);
    Q_INVOKABLE void moveCaret(int caret);
    // Tells the object's rectangle where the item lies on the screen.
    Q_INVOKABLE void reportArea(QQuickItem* item);
    Q_INVOKABLE void reportPreferredWidth(float width);

signals:
    void changed();
    void baseChanged();
    void objectChanged();
    void triggered(const QString& name);
    void focusRequested();

private:
    void classBegin() override;
    void componentComplete() override;
    void Resolve();
    void Bind(SceneObject* object);
    void AnnounceTriggers();

    template <class Widget>
    Widget* widget() const {
        return object_ ? object_->component<Widget>() : nullptr;
    }
    template <class Widget, class Action>
    void Post(Action action);

    QPointer<SceneBridge> bridge_;
    QString path_;
    QPointer<SceneNode> base_;
    bool complete_ = false, hadBase_ = false;
    Handle<SceneObject> object_;
    std::uint64_t objectId_ = 0;
    std::unique_ptr<SceneChildren> children_;
    Texture texture_;
    int textureVersion_ = 0;
    std::uint64_t lastTriggerOrder_ = 0;
    int focusRequests_ = 0;
};

}  // namespace Vantle::Desktop
