// A dictionary that is walked in the order in which its keys were added. An entry keeps its address until it is
// removed, and a walk survives additions, which it goes on to visit. Keys need operator<.
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

template <class Key, class Value>
class OrderedDictionary {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<const Key, Value>;
    using iterator = typename std::list<value_type>::iterator;
    using const_iterator = typename std::list<value_type>::const_iterator;

    OrderedDictionary() = default;
    OrderedDictionary(std::initializer_list<value_type> initial) : entries(initial) { BuildIndex(); }
    OrderedDictionary(const OrderedDictionary& other) : entries(other.entries) { BuildIndex(); }
    OrderedDictionary(OrderedDictionary&&) noexcept = default;
    OrderedDictionary& operator=(const OrderedDictionary& other) { return *this = OrderedDictionary(other); }
    OrderedDictionary& operator=(OrderedDictionary&&) noexcept = default;

    bool Contains(const Key& key) const { return index.contains(key); }

    // Null for a missing key.
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
    const Value* Find(const Key& key) const {
        const auto found = index.find(key);
        return found == index.end() ? nullptr : &found->second->second;
    }

    // Throws std::out_of_range for a missing key.
    Value& At(const Key& key) { return index.at(key)->second; }
    const Value& At(const Key& key) const { return index.at(key)->second; }

    // Adds a default value for a missing key.
    Value& operator[](const Key& key) { return try_emplace(key).first->second; }

    // Throws std::invalid_argument for a key that is already there.
    Value& Add(const Key& key, Value value) {
        const auto [entry, isNew] = try_emplace(key, std::move(value));
        if (!isNew) throw std::invalid_argument("the dictionary already holds this key");
        return entry->second;
    }

    // Answers whether the key was there.
    bool Remove(const Key& key) {
        const auto found = index.extract(key);
        if (found) entries.erase(found.mapped());
        return !found.empty();
    }

    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const auto& entry : entries) keys.push_back(entry.first);
        return keys;
    }

    bool operator==(const OrderedDictionary& other) const { return entries == other.entries; }

    // The standard containers' names, for loops, algorithms and the records.
    iterator begin() { return entries.begin(); }
    iterator end() { return entries.end(); }
    const_iterator begin() const { return entries.begin(); }
    const_iterator end() const { return entries.end(); }
    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }

    void clear() {
        index.clear();
        entries.clear();
    }

    template <class... Arguments>
    std::pair<iterator, bool> try_emplace(const Key& key, Arguments&&... arguments) {
        if (const auto found = index.find(key); found != index.end()) return {found->second, false};
        const auto entry = entries.emplace(entries.end(), std::piecewise_construct, std::forward_as_tuple(key),
                                           std::forward_as_tuple(std::forward<Arguments>(arguments)...));
        index.emplace(key, entry);
        return {entry, true};
    }

private:
    void BuildIndex() {
        for (auto entry = entries.begin(); entry != entries.end();) {
            entry = index.emplace(entry->first, entry).second ? std::next(entry) : entries.erase(entry);
        }
    }

    std::list<value_type> entries;
    std::map<Key, iterator> index;
};
