#pragma once

#include <algorithm>
#include <concepts>
#include <cstddef>
#include <string_view>

// A reading position in a text. No operation reads or moves past the end of the text, and the
// views handed out live as long as the text does. A copy is a bookmark.
class Cursor {
public:
    Cursor() = default;
    explicit Cursor(std::string_view text) : rest_(text) {}

    bool at_end() const { return rest_.empty(); }
    std::string_view rest() const { return rest_; }

    // The byte `ahead` places from here; NUL beyond the end.
    char peek(std::size_t ahead = 0) const { return ahead < rest_.size() ? rest_[ahead] : '\0'; }

    // Moves past `expected` if it comes next, and tells whether it did.
    bool skip(std::string_view expected) {
        if (!rest_.starts_with(expected)) return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    // The next `count` bytes, or as many as are left.
    std::string_view take(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view take_while(std::predicate<char> auto belongs) {
        return take_before(std::ranges::find_if_not(rest_, belongs));
    }

    std::string_view take_until(std::predicate<char> auto stops) {
        return take_before(std::ranges::find_if(rest_, stops));
    }

    // The bytes before `terminator`, which is skipped; all that is left if it never comes.
    std::string_view take_terminated_by(std::string_view terminator) {
        const std::string_view taken = take(rest_.find(terminator));
        skip(terminator);
        return taken;
    }

    // The bytes passed since `bookmark` was copied from this cursor.
    std::string_view taken_since(Cursor bookmark) const {
        return bookmark.take(bookmark.rest_.size() - rest_.size());
    }

private:
    std::string_view take_before(std::string_view::iterator end) {
        return take(static_cast<std::size_t>(end - rest_.begin()));
    }

    std::string_view rest_;
};
