#pragma once

#include <memory>
#include <memory_resource>
#include <span>
#include <string_view>
#include <type_traits>

// Holds the parts of trees, packed tightly, and releases them all at once. A large page has
// millions of such parts, and allocating each on its own would take most of a run.
class Arena {
public:
    // A copy of `items` that lasts until the arena ends or is released.
    template <typename Item>
    std::span<const Item> keep(std::span<const Item> items) {
        static_assert(std::is_trivially_destructible_v<Item>, "an arena runs no destructors");
        if (items.empty()) return {};
        auto* const copy = static_cast<Item*>(memory_.allocate(items.size_bytes(), alignof(Item)));
        std::uninitialized_copy(items.begin(), items.end(), copy);
        return {copy, items.size()};
    }

    std::string_view keep_text(std::string_view text) {
        return {keep<char>(text).data(), text.size()};
    }

    void release() { memory_.release(); }

private:
    std::pmr::monotonic_buffer_resource memory_;
};
