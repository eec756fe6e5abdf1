/*
 * Keeps a list model in line with a scene object's children. Follow first drops the rows whose
 * object is gone or has moved to another parent, then walks the children in order, inserting or
 * moving rows until each child has the row of its own index.
 */
#include "view/scene_children.h"

#include <algorithm>

#include "view/scene_node.h"

namespace Vantle::Desktop {

void SceneChildren::Follow(const SceneObject* parent) {
    // Backwards, so that an erased row does not shift those still to be checked.
    for (int row = rowCount() - 1; row >= 0; --row) {
        const SceneObject* child = nodes_[row]->object();
        if (child && child->parent() == parent) continue;
        beginRemoveRows({}, row, row);
        // Deferred, since QML may still be using the node.
        nodes_[row]->deleteLater();
        nodes_.erase(nodes_.begin() + row);
        endRemoveRows();
    }
    for (int row = 0; parent && row < static_cast<int>(parent->childCount()); ++row) {
        SceneObject& child = parent->child(row);
        const auto place = nodes_.begin() + row;
        const auto found = std::ranges::find(place, nodes_.end(), &child, &SceneNode::object);
        if (found == nodes_.end()) {
            beginInsertRows({}, row, row);
            nodes_.insert(place, new SceneNode(bridge_, child, this));
            endInsertRows();
        } else if (found != place) {
            const auto from = static_cast<int>(found - nodes_.begin());
            beginMoveRows({}, from, from, {}, row);
            // With rows A B C and children C A B, C is found at row 2 and rotated to row 0, while
            // A and B keep their order.
            std::rotate(place, found, found + 1);
            endMoveRows();
        }
    }
}

QVariant SceneChildren::data(const QModelIndex& index, int) const {
    return index.isValid() && index.row() < rowCount() ? QVariant::fromValue(nodes_[index.row()])
                                                       : QVariant();
}

}  // namespace Vantle::Desktop
