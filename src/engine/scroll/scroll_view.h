#pragma once

#include <memory>
#include <vector>

#include "engine/scene_object.h"

// A list or grid of any length, shown through the few cells that fit into the view. A line holds one
// cell for each column. Positions along the view run from 0, where it begins, to 1.
namespace Vantle::inline Engine {

class ScrollCellBase : public Component {
public:
    // Of the item that the cell shows; -1 while it shows none, and then its object is switched off.
    int index() const { return index_; }
    int column() const { return column_; }

private:
    friend class ScrollViewBase;
    virtual void UpdatePosition(float position) = 0;

    int index_ = -1;
    int column_ = 0;
};

class ScrollViewBase : public Component {
public:
    // In lines, as a Scroller counts.
    void SetScrollPosition(float position);
    // Has every cell draw its item again.
    void Refresh();
    int lineCount() const { return (itemCount() + columns - 1) / columns; }
    // The scroll position that puts an item's line at the view's beginning (alignment 0), middle or end (1).
    float ScrollPositionOf(int index, float alignment) const;

    // Set these before the first items arrive.
    Handle<SceneObject> cellContainer;  // the view's own object when none is set
    int columns = 1;
    float lineSpacing = 0.2f;  // as a share of the view
    float focus = 0.5f;        // where the line at the scroll position stands
    float margin = 0;          // how far beyond both ends a line is still shown

    bool loop = false;

protected:
    // Runs once, when the view starts or gets its first items, whichever is earlier.
    virtual void Initialize() {}
    void InitializeOnce();
    void WhenStarted() override { InitializeOnce(); }

private:
    virtual const Prototype& cellPrototype() const = 0;
    virtual int itemCount() const = 0;
    virtual void Adopt(ScrollCellBase& cell) = 0;
    virtual void Fill(ScrollCellBase& cell) = 0;

    void CreateCells();
    void Arrange(bool refill);
    int ItemAt(int line, int column) const;

    std::vector<Handle<ScrollCellBase>> cells_;
    float position_ = 0;
    bool initialized_ = false;
};

template <class Item, class Context>
class ScrollView;

// The script on the root of a cell prototype.
template <class Item, class Context>
class ScrollCell : public ScrollCellBase {
protected:
    // Shared with the view and all its cells. There from the start hook on.
    Context& context() const { return *context_; }

private:
    friend class ScrollView<Item, Context>;
    virtual void UpdateContent(const Item& item) = 0;

    std::shared_ptr<Context> context_;
};

template <class Item, class Context>
class ScrollView : public ScrollViewBase {
public:
    const std::vector<Item>& items() const { return items_; }
    Context& context() const { return *context_; }

protected:
    void SetItems(std::vector<Item> items) {
        InitializeOnce();
        items_ = std::move(items);
        Refresh();
    }

private:
    using Cell = ScrollCell<Item, Context>;

    int itemCount() const final { return static_cast<int>(items_.size()); }
    void Adopt(ScrollCellBase& cell) final { dynamic_cast<Cell&>(cell).context_ = context_; }
    void Fill(ScrollCellBase& cell) final { static_cast<Cell&>(cell).UpdateContent(items_[cell.index()]); }

    std::vector<Item> items_;
    std::shared_ptr<Context> context_ = std::make_shared<Context>();
};

}  // namespace Vantle::inline Engine
