/*
 * Checks two text helpers by tables of input and expected output: quoting for one-line printing,
 * and replacement of whole words.
 */
#include "base/text.h"

#include "support/outcome.h"

namespace {

using namespace std::string_literals;

TEST(Text, QuotedFormEscapesAllThatCouldBreakALine) {
    const Cases cases = {
        {"", R"("")"},
        {"\a\b\t\n\v\f\r\x1B", R"("\a\b\t\n\v\f\r\e")"},
        {"\0\x06\x0E\x1F\x7F"s, R"("\x00\x06\x0E\x1F\x7F")"},
        {R"("it's" \ ~ café)", R"("\"it\'s\" \\ ~ café")"},
    };
    expect_outcomes(quoted_text, cases);
}

TEST(Text, WholeWordReplacementLooksOnlyAtTheTwoNeighbours) {
    const auto replace = [](const std::string& text) {
        return replace_whole_word(text, "-a-", "#");
    };
    // Letters, digits, "_" and the bytes of "é" next to an occurrence block it; "-" does not, so
    // two adjoining occurrences are both replaced.
    const Cases cases = {
        {"-a-", "#"},
        {"x -a- y.-a-", "x # y.#"},
        {"x-a- -a-9 _-a- -a-é", "x-a- -a-9 _-a- -a-é"},
        {"-a--a-", "##"},
        {"x-a--a- ", "x-a-# "},
        {"-A- -a", "-A- -a"},
    };
    expect_outcomes(replace, cases);
    // The ".." at index 1 is rejected for the "x" before it. The search must go on at index 2, not
    // 3, to find the next.
    EXPECT_EQ(replace_whole_word("x...", "..", "#"), "x.#") << "overlaps a rejected occurrence";
    EXPECT_EQ(replace_whole_word("a b", "", "#"), "a b");
}

}  // namespace
