/*
 * Checks the printed report of a failure, above all which calls its chain lists. Operations run
 * with stderr captured, and a `Failure` is reported after the stack has unwound, so the chain must
 * have been kept from the moment of failing.
 */
#include "base/failure.h"

#include "base/call_chain.h"
#include "support/outcome.h"

namespace {

std::string report_of(auto operation) {
    testing::internal::CaptureStderr();
    try {
        operation();
    } catch (const Failure& failure) {
        report_failure(failure);
    }
    return testing::internal::GetCapturedStderr();
}

void nest(int calls) {
    const CallFrame frame("nest");
    if (calls > 1) nest(calls - 1);
}

TEST(Failure, ReportShowsTheChainAsItStoodAtTheFailure) {
    const std::string report = report_of([] {
        const CallFrame outer("outer");
        nest(3);
        const CallFrame inner("inner");
        // The three `nest` frames have ended by now and must not show. Two elements allow the
        // indices 0 and 1, hence the range in the message.
        require_index(4, 2);
    });
    EXPECT_EQ(report,
              "Call chain, outermost first:\n  outer\n  inner\n"
              "Error: unhandled exception: index 4 not in 0 .. 1 [IndexError]\n");
}

TEST(Failure, The2000thNestedCallUnwindsWithItsOwnReport) {
    // The 2000th frame is the one that fails, so 1999 are listed.
    EXPECT_EQ(report_of([] { nest(2000); }),
              "Call chain, outermost first:\n" + repeated("  nest\n", 1999) +
                  "Error: call depth limit reached in a debug build (2000 function calls). "
                  "The page nests its content too deeply.\n");
    // Run after the failure on purpose: it passes only if unwinding has brought the depth back
    // down.
    EXPECT_EQ(report_of([] { nest(1999); }), "");
}

}  // namespace
