// Turns what an operation does into a text, so that a table can hold results and failures alike.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/failure.h"

// The text that `operation` returns, or "Kind: message" if it fails.
std::string outcome_of(auto operation) {
    try {
        return operation();
    } catch (const Failure& failure) {
        return std::string(kind_name(failure.kind)) + ": " + failure.message;
    }
}

// What `operation` prints, followed by "Kind: message" if it fails.
std::string printed_by(auto operation) {
    testing::internal::CaptureStdout();
    const std::string failure = outcome_of([&] {
        operation();
        return "";
    });
    return testing::internal::GetCapturedStdout() + failure;
}

inline std::string repeated(std::string_view text, std::size_t count) {
    std::string result;
    while (count-- > 0) result += text;
    return result;
}

// A row of a table: an input, and the outcome that it must have.
struct Case {
    std::string input;
    std::string expected;
};

using Cases = std::vector<Case>;

void expect_outcomes(auto operation, const Cases& cases) {
    for (const Case& row : cases) {
        EXPECT_EQ(outcome_of([&] { return operation(row.input); }), row.expected)
            << "for " << row.input.substr(0, 200);
    }
}
