#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/json.h"

namespace Vantle::Layers {

// Layers or references by id, in the order in which the ids were first added. A copy of a set shares its
// elements with the original.
template <class T>
class LayerLikeSet {
public:
    using Element = std::shared_ptr<T>;

    LayerLikeSet() = default;
    explicit LayerLikeSet(const Element& element) { Add(element); }
    explicit LayerLikeSet(const std::vector<Element>& elements) { Add(elements); }
    explicit LayerLikeSet(const std::string& id) { Add(id); }
    explicit LayerLikeSet(const std::vector<std::string>& ids) { Add(ids); }
    // A template, because nearly everything converts to Json.
    template <std::same_as<Json> Array>
    explicit LayerLikeSet(const Array& array) {
        setJson(array);
    }
    LayerLikeSet(const LayerLikeSet&) = default;
    LayerLikeSet(LayerLikeSet&&) = default;
    LayerLikeSet& operator=(const LayerLikeSet&) = default;
    LayerLikeSet& operator=(LayerLikeSet&&) = default;
    virtual ~LayerLikeSet() = default;

    std::size_t Count() const { return elements_.size(); }
    bool empty() const { return elements_.empty(); }
    bool Contains(const std::string& id) const { return positions_.contains(id); }
    // Null when there is none.
    Element Find(const std::string& id) const;
    const std::vector<Element>& elements() const { return elements_; }
    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

    const std::vector<std::string>& ids() const { return ids_; }
    // Fit to be the values of a query: "#" reads "%23".
    std::vector<std::string> encodedIds() const;
    // "name=%23general&name=g1"
    std::string AsUrlParameters(std::string_view name) const;

    Json json() const;
    // Replaces the content. Elements without a string "_id" are skipped.
    void setJson(const Json& array);

    // An element takes the place of the one with its id. A null one is skipped.
    LayerLikeSet& Add(const Element& element);
    LayerLikeSet& Add(const std::vector<Element>& elements);
    LayerLikeSet& Add(const LayerLikeSet& other) { return Add(other.elements_); }
    // An id that is there already changes nothing; another makes a public element.
    LayerLikeSet& Add(const std::string& id);
    LayerLikeSet& Add(const std::vector<std::string>& ids);
    // Applies the object to the element of that id, made first if need be.
    LayerLikeSet& Add(const std::string& id, const Json& object);
    // The same for an element that is there; otherwise nothing.
    void Update(const std::string& id, const Json& object);
    // False when it was not there.
    bool Remove(const std::string& id);
    void Clear();

    virtual std::string ToString() const;
    // Logs the text form.
    virtual void Print() const;

private:
    std::vector<std::string> ids_;
    std::vector<Element> elements_;
    std::unordered_map<std::string, std::size_t> positions_;
};

}  // namespace Vantle::Layers
