/*
 * Parses small pages and compares the markup written back from their trees. The cases fix the
 * indentation, the escapes and the order of attributes, which comes from the slots of a hash table
 * and not from the page.
 */
#include "html/markup_text.h"

#include <sstream>

#include "html/parser.h"
#include "support/outcome.h"

namespace {

std::string rewritten(const std::string& page) {
    Arena arena;
    return markup_text(parse_html(page, arena));
}

TEST(MarkupText, IndentsUntilAnElementHoldsText) {
    const Cases cases = {
        {"<div></div>", "<div />"},
        {"<div><p>x</p><ul><li></ul></div>",
         "<div>\n  <p>x</p>\n  <ul>\n    <li />\n  </ul>\n</div>"},
        {"<p>a<span><b>x</b></span></p>", "<p>a<span>  <b>x</b></span></p>"},
        {"<a><p><br>x<br><i><br></i></p></a>",
         "<a>\n  <p>  <br />x<br />  <i>    <br />  </i></p>\n</a>"},
        {"<a><!--x--><![CDATA[y]]></a>", "<a><!-- x --><![CDATA[y]]>\n</a>"},
    };
    expect_outcomes(rewritten, cases);
}

TEST(MarkupText, EachPlaceHasItsOwnEscapes) {
    // The apostrophe tells the places apart: it stays in an attribute and in CDATA, but becomes
    // &apos; in text and in a comment. CDATA keeps its "<" too.
    EXPECT_EQ(rewritten(R"(<a x="&amp;<>&quot;'">&amp;&lt;>"'<!--<'--><![CDATA[<']]></a>)"),
              R"(<a x="&amp;&lt;&gt;&quot;'">&amp;&lt;&gt;&quot;&apos;)"
              R"(<!-- &lt;&apos; --><![CDATA[<']]></a>)");
}

TEST(MarkupText, AttributesStandInSlotOrder) {
    // Slots: src and a149 0, data-x 2, é 7, class 30, id 33, alt 36, href 46, a23 and a117 63.
    const Cases cases = {
        {"<a href alt id class é data-x src>",
         R"(<a src="" data-x="" é="" class="" id="" alt="" href="" />)"},
        {"<a a149=1 src a149=2>", R"(<a a149="2" src="" />)"},
        {"<a a23 a117 src>", R"(<a a117="" src="" a23="" />)"},
    };
    expect_outcomes(rewritten, cases);
}

// A tag with the attributes f0, f1 and so on.
std::string tag_with(int count) {
    std::string tag = "<a";
    for (int number = 0; number < count; ++number) tag += " f" + std::to_string(number);
    return tag;
}

std::string markup_listing(const std::string& numbers) {
    std::string markup = "<a";
    std::istringstream list(numbers);
    for (std::string number; list >> number;) markup += " f" + number + "=\"\"";
    return markup + " />";
}

// With these names it shows whether the doubled table gets them in page order or in slot order.
TEST(MarkupText, The44thNameDoublesTheTable) {
    // The repeated f0 is no new name, so the table keeps its size with 43 names. The 44th below
    // changes the order.
    EXPECT_EQ(rewritten(tag_with(43) + " f0"),
              markup_listing("15 30 14 35 37 38 8 19 3 39 42 40 13 31 0 16 27 41 4 33 11 5 24 20 "
                             "6 23 22 7 1 32 17 18 25 26 9 2 12 21 29 34 36 10 28"));
    EXPECT_EQ(rewritten(tag_with(44)),
              markup_listing("15 39 40 31 0 43 33 5 6 23 22 7 1 17 18 29 36 42 12 21 38 10 30 14 "
                             "35 8 19 3 13 16 27 41 4 11 24 20 32 26 25 37 34 9 2 28"));
}

}  // namespace
