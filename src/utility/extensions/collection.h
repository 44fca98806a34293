#pragma once
// Small operations on lists, arrays and dictionaries: the last element, a random one, shuffling, appending
// to a copy, copying into a list and renaming a key. Random draws come from the engine's one generator.

#include <utility>
#include <vector>

#include "engine/base/random.h"

namespace Gadrin {

/// The last element, or the default value of an empty collection.
template <typename C>
typename C::value_type LastItem(const C& collection) {
    if (collection.empty()) return {};
    return collection[collection.size() - 1];
}

/// An element drawn uniformly; the default value of an empty collection.
template <typename C>
typename C::value_type Random(const C& collection) {
    if (collection.empty()) return {};
    return collection[engine::Random::Range(0, static_cast<int>(collection.size()))];
}

/// Puts the elements into a random order, any order being possible (one Fisher-Yates pass).
template <typename C>
void Shuffle(C& collection) {
    for (int i = static_cast<int>(collection.size()) - 1; i > 0; --i) {
        std::swap(collection[i], collection[engine::Random::Range(0, i + 1)]);
    }
}

/// A new array holding the elements and then `item`; the one given is left as it was.
template <typename C>
std::vector<typename C::value_type> Add(const C& array, typename C::value_type item) {
    std::vector<typename C::value_type> grown(array.begin(), array.end());
    grown.push_back(std::move(item));
    return grown;
}

/// A new list with the array's elements in order.
template <typename C>
std::vector<typename C::value_type> ToList(const C& array) {
    std::vector<typename C::value_type> list;
    list.reserve(array.size());
    list.insert(list.end(), array.begin(), array.end());
    return list;
}

/// Moves the value under `fromKey` to `toKey`, replacing what `toKey` held. A missing `fromKey` throws the
/// dictionary's out-of-range error and changes nothing.
template <typename Map>
void RenameKey(Map& dictionary, const typename Map::key_type& fromKey, const typename Map::key_type& toKey) {
    auto value = std::move(dictionary.at(fromKey));
    dictionary.erase(fromKey);
    dictionary.insert_or_assign(toKey, std::move(value));
}

}  // namespace Gadrin
