#pragma once

#include <QAbstractListModel>
#include <vector>

#include "engine/scene_object.h"

namespace Vantle::Desktop {

class SceneBridge;
class SceneNode;

// The children of a scene object as a list of SceneNodes. A child keeps its row, and so its delegate,
// for as long as it stays.
class SceneChildren : public QAbstractListModel {
public:
    explicit SceneChildren(SceneBridge& bridge) : bridge_(bridge) {}

    void Follow(const SceneObject* parent);

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(nodes_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override { return {{Qt::UserRole, "child"}}; }

private:
    SceneBridge& bridge_;
    std::vector<SceneNode*> nodes_;  // owned as Qt children
};

}  // namespace Vantle::Desktop
