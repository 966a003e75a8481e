#pragma once

#include <algorithm>
#include <cstddef>
#include <numeric>
#include <utility>
#include <vector>

// Leaves one of `pairs`, records with a `key` and a `value`, for each key: in the place where the
// key came first, with the value that came last. So a=1 b=2 a=3 becomes a=3 b=2.
//
// It sorts rather than hashes, so that no choice of keys can make it slow.
template <typename Pair>
void merge_repeated_keys(std::vector<Pair>& pairs) {
    if (pairs.size() < 2) return;

    std::vector<std::size_t> places(pairs.size());
    std::iota(places.begin(), places.end(), std::size_t{0});
    std::ranges::sort(places, [&](std::size_t a, std::size_t b) {
        const int order = pairs[a].key.compare(pairs[b].key);
        return order != 0 ? order < 0 : a < b;
    });

    std::vector<std::size_t> first_places;
    first_places.reserve(places.size());
    for (const std::size_t place : places) {
        if (!first_places.empty() && pairs[first_places.back()].key == pairs[place].key) {
            pairs[first_places.back()].value = pairs[place].value;
        } else {
            first_places.push_back(place);
        }
    }
    if (first_places.size() == pairs.size()) return;

    std::ranges::sort(first_places);
    std::vector<Pair> merged;
    merged.reserve(first_places.size());
    for (const std::size_t place : first_places) merged.push_back(pairs[place]);
    pairs = std::move(merged);
}
