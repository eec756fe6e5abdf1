/*
 * Keeps a set in insertion order in three parts: ids and elements share an index, and a map leads
 * from an id to that index. Adding, removing and clearing must change all three together, because
 * lookups trust them to agree. An element is filed under the id it had when added, so its id must
 * not change while it is in the set. Elements are shared, so an update also shows in copies of the
 * set.
 */
#include "records/layer_like_set.h"

#include "engine/log.h"
#include "platform/text.h"
#include "records/layer.h"
#include "util/string_set.h"

namespace Vantle::Layers {
namespace {

// Users make up the ids of public layers, so whatever could end or alter a query value is escaped.
std::string EncodeId(std::string_view id) {
    constexpr std::string_view RESERVED = "#&=%+";
    std::string encoded;
    for (const char& c : id) {
        // The cast matters where char is signed: bytes above 0x7F would be negative and pass for
        // control characters. "#a&b" becomes "%23a%26b".
        const bool escape = static_cast<unsigned char>(c) <= ' ' || RESERVED.find(c) != RESERVED.npos;
        encoded += escape ? EscapeUriComponent({&c, 1}) : std::string(1, c);
    }
    return encoded;
}

}  // namespace

template <class T>
auto LayerLikeSet<T>::Find(const std::string& id) const -> Element {
    const auto position = positions_.find(id);
    return position == positions_.end() ? nullptr : elements_[position->second];
}

template <class T>
std::vector<std::string> LayerLikeSet<T>::encodedIds() const {
    std::vector<std::string> encoded;
    for (const std::string& id : ids_) encoded.push_back(EncodeId(id));
    return encoded;
}

template <class T>
std::string LayerLikeSet<T>::AsUrlParameters(std::string_view name) const {
    return Util::StringSet(encodedIds()).AsUrlParameters(name);
}

template <class T>
Json LayerLikeSet<T>::json() const {
    Json array = Json::array();
    for (const Element& element : elements_) array.push_back(element->json());
    return array;
}

template <class T>
void LayerLikeSet<T>::setJson(const Json& array) {
    Clear();
    for (const Json& object : Elements(array)) {
        // If an id comes twice, the second object is applied to the same element, so its keys win.
        if (const auto id = AsString(At(object, "_id"))) Add(*id, object);
    }
}

template <class T>
LayerLikeSet<T>& LayerLikeSet<T>::Add(const Element& element) {
    if (!element) return *this;
    // The current size is the index the new element is about to get. If the id is known, the map
    // stays unchanged and the element is swapped in place, keeping its position in the order.
    const auto [position, isNew] = positions_.try_emplace(element->_id, elements_.size());
    if (isNew) {
        ids_.push_back(element->_id);
        elements_.push_back(element);
    } else {
        elements_[position->second] = element;
    }
    return *this;
}

template <class T>
LayerLikeSet<T>& LayerLikeSet<T>::Add(const std::vector<Element>& elements) {
    for (const Element& element : elements) Add(element);
    return *this;
}

template <class T>
LayerLikeSet<T>& LayerLikeSet<T>::Add(const std::string& id) {
    return Contains(id) ? *this : Add(std::make_shared<T>(id));
}

template <class T>
LayerLikeSet<T>& LayerLikeSet<T>::Add(const std::vector<std::string>& ids) {
    for (const std::string& id : ids) Add(id);
    return *this;
}

template <class T>
LayerLikeSet<T>& LayerLikeSet<T>::Add(const std::string& id, const Json& object) {
    Add(id).Update(id, object);
    return *this;
}

template <class T>
void LayerLikeSet<T>::Update(const std::string& id, const Json& object) {
    if (const Element element = Find(id)) element->setJson(object);
}

template <class T>
bool LayerLikeSet<T>::Remove(const std::string& id) {
    // Extracting takes the entry out of the map but keeps its index at hand for erasing from both
    // vectors.
    const auto removed = positions_.extract(id);
    if (!removed) return false;
    ids_.erase(ids_.begin() + removed.mapped());
    elements_.erase(elements_.begin() + removed.mapped());
    // Everything behind the gap has moved down by one. After removing index 1 of a, b, c, the
    // entry of c must go from 2 to 1, or Find would read past the end.
    for (std::size_t i = removed.mapped(); i < ids_.size(); ++i) positions_[ids_[i]] = i;
    return true;
}

template <class T>
void LayerLikeSet<T>::Clear() {
    ids_.clear();
    elements_.clear();
    positions_.clear();
}

template <class T>
std::string LayerLikeSet<T>::ToString() const {
    return Join(ids_, ", ");
}

template <class T>
void LayerLikeSet<T>::Print() const {
    // ToString is virtual, so a derived set logs its own text form.
    EngineLog::Info(ToString());
}

// The member bodies are not in the header, so a set of another element type needs its own line
// here to link.
template class LayerLikeSet<Layer>;
template class LayerLikeSet<LayerReference>;

}  // namespace Vantle::Layers
