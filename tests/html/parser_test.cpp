/*
 * Parses pages and compares the resulting trees, written out in a compact notation, with the
 * expected ones. The cases cover how text is divided, references, attributes, elements that close
 * without an end tag, wrong end tags, raw text and pages that break off. The last two tests guard
 * the limits: nesting depth and running time. The parser accepts malformed markup, so most of the
 * cases state what comes out of it, not that it is refused.
 */
#include "html/parser.h"

#include "support/outcome.h"

namespace {

using namespace std::string_literals;

// An element is tag{name=value;}(children), a text stands in brackets, and the other kinds carry
// a mark before theirs.
std::string shape(const HtmlNode& node) {
    const std::string text(node.text);
    if (node.kind == HtmlKind::Text) return "[" + text + "]";
    if (node.kind == HtmlKind::Comment) return "![" + text + "]";
    if (node.kind == HtmlKind::CData) return "#[" + text + "]";

    std::string attributes;
    // Written in the order in which the table yields them, unsorted, so the expected texts depend
    // on that order.
    for (const auto& [key, value] : node.attributes) {
        attributes.append(key).append("=").append(value).append(";");
    }
    std::string children;
    for (const HtmlNode& child : node.children) children += shape(child);
    return text + (attributes.empty() ? "" : "{" + attributes + "}") + "(" + children + ")";
}

std::string tree_of(const std::string& page) {
    Arena arena;
    return shape(parse_html(page, arena));
}

std::string text_of(const std::string& page) {
    Arena arena;
    return inner_text(parse_html(page, arena));
}

TEST(HtmlParser, RootIsTheOnlyTopLevelNodeOrADocument) {
    // A sole top-level node is the root itself. The doctype and the processing instruction leave
    // no node, but the line break after a doctype does, and that makes two nodes and so a
    // document. An end tag with nothing open is dropped.
    const Cases cases = {
        {"", "document()"},
        {"<!DOCTYPE html><?xml x?><HTML-É:1._></html-É:1._ x>", "html-É:1._()"},
        {"<!DOCTYPE html>\n<html></html>", "document([\n]html())"},
        {"</p>text", "[text]"},
        {"<!-- <a>&lt;\r\n- --><![CDATA[<b>&lt;]]]>", "document(![ <a>&lt;\n- ]#[<b>&lt;]])"},
    };
    expect_outcomes(tree_of, cases);
}

TEST(HtmlParser, TextDividesAtLeadingSpaceReferencesAndLoneBrackets) {
    // CR LF and a lone CR each become one line feed, so "\r\n\r\r\n" gives three. An unknown name
    // vanishes if a semicolon ends it and stays as text if none does. A form feed is not leading
    // space, so it divides nothing.
    const Cases cases = {
        {"<p> \ta b \r\n\r\r\n</p>", "p([ \t][a b \n\n\n])"},
        {"<p>a &lt; b&amp;&amp;c</p>", "p([a ][<][ ][b][&][&][c])"},
        {"<p>1 < 2 <3 & 4 &x=5&amp</p>", "p([1 ][<][ ][2 ][<][3 ][&][ ][4 ][&x][=5][&amp])"},
        {"<p>a&no-such.name;b<!x>c&;</p>", "p([a][b][c][&][;])"},
        {"<p>&#;&#x;&#X41;</p>", "p([&][#;][&][#x;][&][#X41;])"},
        {"<p>\fa\0b</p>"s, "p([\fa\0b])"s},
    };
    expect_outcomes(tree_of, cases);
}

TEST(HtmlParser, ReferencesGiveUtf8AndNeverFail) {
    // The numbers lie on both sides of the points where UTF-8 grows by a byte. 4294967361 is 2^32
    // + 65 and would pass for "A" if it wrapped at 32 bits. It must give U+FFFD, as surrogates and
    // numbers above 0x10FFFF do.
    const Cases cases = {
        {"&AElig;&zwnj;&eacute;&Eacute;&apos;&quot;&gt;&NotEqualTilde;",
         "Æ\u200CéÉ'\">\u2242\u0338"},
        {"&#65&#x4a;&#00000000000000000000066;&#13;&#0;", "AJB\r\0"s},
        {"&#127;&#128;&#x7FF;&#x800;&#xFFFF;&#x10000;&#x10FFFF;",
         "\x7F\u0080\u07FF\u0800\uFFFF\U00010000\U0010FFFF"},
        {"&#xD800;&#xDFFF;&#x110000;&#4294967361;&#99999999999999999999999;",
         repeated("\uFFFD", 5)},
    };
    expect_outcomes(text_of, cases);
}

TEST(HtmlParser, AttributesAreDecodedAndKeepTheirLastValue) {
    // Names differ by case, so ID and id are two attributes. Runs of white space shrink to one
    // space and trailing space goes, but spaces written as references stay. An unquoted value may
    // hold "/", so "x=1/>" does not close the element, while a backquote ends the value.
    const Cases cases = {
        {"<a >", "a()"},
        {"<a ID=1 id = '2' on\nID=\"3\">", "a{ID=3;id=2;on=;}()"},
        {"<a x=' a \r\n\t b&#32;&#32;>\"&lt;&x; &y \n'>", "a{x= a b  >\"< &y;}()"},
        {"<a x=/&amp;/ y=1`2 z=>", "a{x=/&/;y=1;z=;}()"},
        {"<a x=1/>b", "a{x=1/;}([b])"},
        {"<a x='1'y='2' / @z=3>b", "a{x=1;y=2;z=3;}([b])"},
        {"<a @x='>' y=1>b", "a([b])"},
    };
    expect_outcomes(tree_of, cases);
}

TEST(HtmlParser, VoidAndImplicitlyClosedElementsTakeNoMore) {
    // An end tag right after a void element belongs to it, even across a dropped reference. With a
    // space in between it no longer does, and </br> ends the <p> instead. <input> is not void
    // here: it closes the <p> and takes what follows.
    const Cases cases = {
        {"<p><br>a<img x=1></IMG>b<i/>c<script x='1'/>d",
         "p(br()[a]img{x=1;}()[b]i()[c]script{x=1;}()[d])"},
        {"<p><br><!x>&x;</br>a", "p(br()[a])"},
        {"<p><br> </br>a", "document(p(br()[ ])[a])"},
        {"<dl><dt>a<dd>b<p>c<li>d<p>e<p>", "dl(dt([a])dd([b]p([c]))li([d]p([e])p()))"},
        {"<p><input>a<div><p>", "document(p()input([a]div(p())))"},
        {"<s><optgroup><optgroup><option>a<option>", "s(optgroup()optgroup()option([a])option())"},
        {"<t><tr><td>a<th>b<tr><td><tfoot>", "t(tr(td([a])th([b]))tr(td()tfoot()))"},
    };
    expect_outcomes(tree_of, cases);
}

TEST(HtmlParser, MismatchedEndTagLosesNothingButSpace) {
    // An end tag closes the nearest open element of its name together with all that is open inside
    // it: the first </a> in the fourth case ends d, c and the inner a. The 5000 unclosed <p> would
    // exceed the depth limit if their levels stayed counted.
    const Cases cases = {
        {"<p><b>a</i> </p> </B> c", "p(b([a])[ ][c])"},
        {"<p><b>a</i> c</p>", "p(b([a])[c])"},
        {"<ul><li>a</ul> <script>1</script>", "document(ul(li([a]))script([1]))"},
        {"<a><b><a><c><d>x</a> </e></b>y", "a(b(a(c(d([x]))))[y])"},
        {"<a><a><b></a><!--c-->", "a(a(b())![c])"},
        {repeated("<div><p>x</div>", 5000), "document(" + repeated("div(p([x]))", 5000) + ")"},
    };
    expect_outcomes(tree_of, cases);
}

TEST(HtmlParser, ScriptAndStyleAreRawText) {
    // Nothing but the element's own end tag, in any letter case, ends raw text, so </script> and
    // </styles> are plain text within <style>. References stay undecoded, but line ends are still
    // unified and leading space still gets its own node.
    const Cases cases = {
        {R"(<script>{"Title":"a <b>c</b> &quot;"}</script>)",
         R"(script([{"Title":"a <b>c</b> &quot;"}]))"},
        {"<script>a<b</SCRIPT\n><p>", "document(script([a<b])p())"},
        {"<STYLE>\r\n <!--</script></styles>\r</style/>a",
         "document(style([\n ][<!--</script></styles>\n])[a])"},
        {"<script></script><script> </script>", "document(script()script([ ]))"},
        {"<script>a</script", "script([a</script])"},
    };
    expect_outcomes(tree_of, cases);
}

TEST(HtmlParser, EndOfThePageEndsWhatIsOpen) {
    // An unfinished construct keeps what was read: the incomplete "]]" stays in the CDATA text,
    // while "<?" leaves nothing.
    const Cases cases = {
        {"<a", "a()"},        {"<a x=", "a{x=;}()"}, {"<a x='b ", "a{x=b;}()"},
        {"<a>b</", "a([b])"}, {"<!--a-", "![a-]"},   {"<![CDATA[a]]", "#[a]]]"},
        {"<?", "document()"}, {"<", "[<]"},
    };
    expect_outcomes(tree_of, cases);
}

TEST(HtmlParser, OpenElementsCountTowardsTheCallLimit) {
    // With a limit of 2000 calls, success at 900 levels and failure at 1100 pin the cost to about
    // two counted calls for each open element.
    const Cases cases = {
        {repeated("<b>", 900), repeated("b(", 900) + repeated(")", 900)},
        {repeated("<b>", 1100),
         "CallDepthLimit: call depth limit reached in a debug build (2000 function calls)."},
    };
    expect_outcomes(tree_of, cases);
}

// Quadratic work would run into the test's time limit.
TEST(HtmlParser, LongRunsTakeLinearTime) {
    Arena arena;
    // Each unit must give exactly one top-level node, so unknown references and lone brackets may
    // not merge, and <br> may not nest.
    for (const char* unit : {"&", "<", "&x", "<br>"}) {
        EXPECT_EQ(parse_html(repeated(unit, 1'000'000), arena).children.size(), 1'000'000U) << unit;
    }
    std::string tag = "<a";
    // All the names differ, so the attribute table has to grow again and again while it fills.
    for (int i = 0; i < 800'000; ++i) tag += " a" + std::to_string(i);
    EXPECT_EQ(parse_html(tag, arena).attributes.size(), 800'000U);
}

}  // namespace
