// Sorting and resizing of lists, beyond what the standard library offers.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

// An ordering made from a function that answers below, at or above zero. It also serves as the "less" of a sort.
template <class T>
class LambdaComparer {
public:
    explicit LambdaComparer(std::function<int(const T&, const T&)> comparison) : comparison(std::move(comparison)) {}

    template <class Key>
    static LambdaComparer From(Key key) {
        return LambdaComparer([key](const T& a, const T& b) {
            return (std::invoke(key, b) < std::invoke(key, a)) - (std::invoke(key, a) < std::invoke(key, b));
        });
    }

    template <class Key>
    static LambdaComparer FromReversed(Key key) {
        return LambdaComparer([ascending = From(key)](const T& a, const T& b) { return ascending.Compare(b, a); });
    }

    int Compare(const T& a, const T& b) const { return comparison(a, b); }
    bool operator()(const T& a, const T& b) const { return Compare(a, b) < 0; }

private:
    std::function<int(const T&, const T&)> comparison;
};

namespace ArrayExtensions {

// A stable sort from `start` up to `end`. An end of -1, or past the last element, means the end of the list.
template <class T, class Less>
void SortTM(std::vector<T>& list, const Less& less, int start = 0, int end = -1) {
    if (end == -1 || end > std::ssize(list)) end = static_cast<int>(list.size());
    if (start >= 0 && start < end) std::stable_sort(list.begin() + start, list.begin() + end, less);
}

// `remove` sees each element that is dropped, last first; `create` makes each new one. Either may be empty.
template <class T>
void ResizeArrayTo(std::vector<T>& list, std::size_t newSize, const std::type_identity_t<std::function<T()>>& create,
                   const std::type_identity_t<std::function<void(T&)>>& remove = {}) {
    for (; list.size() > newSize; list.pop_back()) {
        if (remove) remove(list.back());
    }
    while (list.size() < newSize) list.push_back(create ? create() : T());
}

// Moves the entries that are not empty to the front, in their order, and answers how many there are.
template <class List>
int FrontSort(List& list) {
    const auto empties =
        std::ranges::stable_partition(list, [](const auto& entry) { return static_cast<bool>(entry); });
    return static_cast<int>(empties.begin() - std::begin(list));
}

} // namespace ArrayExtensions
