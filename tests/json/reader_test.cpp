// The reader and the writer, each seen through the other.

#include "json/reader.h"

#include <cmath>

#include "json/writer.h"
#include "support/outcome.h"

namespace {

using namespace std::string_literals;

std::string compacted(const std::string& text) {
    Arena arena;
    return compact_json(decode_json(text, arena));
}

std::string error(const std::string& position, const std::string& what) {
    return "JsonParsingError: input(" + position + ") Error: " + what + " expected";
}

TEST(Json, StructureIsKeptAndExtensionsAreAccepted) {
    const Cases cases = {
        {" {\"b\" :\t[true,false , null,[ ],{}],\r\n\"\":{\"a\":1}} ",
         R"({"b":[true,false,null,[],{}],"":{"a":1}})"},
        {"\xEF\xBB\xBF/*/ * */[1,// x\r2,/**/]//", "[1,2]"},
        {R"({"b":1,"a":2,"b":[3],"B":4,"a":5,"b":6,})", R"({"b":6,"a":5,"B":4})"},
        {"[1]\0 never read"s, "[1]"},
    };
    expect_outcomes(compacted, cases);
}

TEST(Json, NumbersConvertOrStayAsWritten) {
    const Cases cases = {
        // Only the loss of its leading zero tells an integer from a raw number.
        {"[007,-0,04000000000,09223372036854775807,-09223372036854775808]",
         "[7,0,4000000000,9223372036854775807,-9223372036854775808]"},
        {"[09223372036854775808,-9223372036854775809,-,1e,.5E+,-e1]",
         "[09223372036854775808,-9223372036854775809,-,1e,.5E+,-e1]"},
        {"[1e5,5.,.5,-.5,.,-.,.e1,1.50E-1]", "[100000.0,5.0,0.5,-0.5,0.0,-0.0,0.0,0.15]"},
        {"[1e15,1e16,0.0001,0.00001,0.30000000000000004,0.12345678901234567]",
         "[1000000000000000.0,1e+16,0.0001,1e-05,0.3,0.1234567890123457]"},
        {"[1e999,-1e999,1e-999,-1e-999,5e-324]", "[inf,-inf,0.0,-0.0,4.940656458412465e-324]"},
    };
    expect_outcomes(compacted, cases);
    EXPECT_EQ(compact_json({-std::nan("")}), "nan");
}

TEST(Json, TextsAreDecodedAndEscapedAgain) {
    const Cases cases = {
        {R"("\"\\\/\b\f\n\r\t\'\v")", R"("\"\\/\b\f\n\r\t'\u000b")"},
        {R"("\u0000\u001f\u007F\u00e9é\u20AC0")", "\"\\u0000\\u001F\x7Féé€0\""},
        {R"({"\"\\\u000a":0})", R"({"\"\\\n":0})"},
        {R"("\q\U0041")", R"("\\q\\U0041")"},
        {"\"a\r\nb\n\r\x01\\\r\n\"", R"("a\rb\n\r\u0001\\\r")"},
        {R"("\uD83C\udfe0")", "\"\U0001F3E0\""},
        {R"("\udfe0\ud83c!\ud83c\u0041\ud83c\ud83c\udfe0\ud83c")",
         "\"\uFFFD\uFFFD!\uFFFDA\uFFFD\U0001F3E0\uFFFD\""},
    };
    expect_outcomes(compacted, cases);
}

TEST(Json, ErrorPointsJustAfterTheTokenAtFault) {
    const Cases cases = {
        {"", error("1, 0", "{")},
        {"[1,2", error("1, 4", "]")},
        {"[1 \"two\" ]", error("1, 8", "]")},
        {"[1,,2]", error("1, 4", "{")},
        {"1 2", error("1, 3", "EOF")},
        {"[1,2]x", error("1, 6", "EOF")},
        {"[True_1 ]", error("1, 7", "{")},
        {"-Infinity", error("1, 9", "EOF")},
        {"[\f/]", error("1, 2", "{")},
        {"{,}", error("1, 2", "string literal as key")},
        {"{99999999999999999999:1}", error("1, 21", "string literal as key")},
        {R"({"a)", error("1, 3", "string literal as key")},
        {R"({"a" 10})", error("1, 7", ":")},
        {R"({"a":})", error("1, 6", "{")},
        {R"({"a":1])", error("1, 7", "}")},
        {R"(["\u12"])", error("1, 6", "{")},
        {R"(["\ud83c\ud"])", error("1, 11", "{")},
        {"\"a\\", error("1, 3", "{")},
        {"\"a\0\""s, error("1, 2", "{")},
        {"1 /*\n*", error("2, 1", "EOF")},
        {"[\r\n\n\r\"a\nb\" :", error("5, 4", "]")},
        {"\xEF\xBB\xBF]", error("1, 1", "{")},
    };
    expect_outcomes(compacted, cases);
}

TEST(Json, NestingEndsAfter1001Levels) {
    const std::string open = repeated(R"([{"":)", 500);
    const std::string close = repeated("}]", 500);
    const Cases cases = {
        {open + "[1]" + close, open + "[1]" + close},
        {open + "{}" + close, open + "{}" + close},
        {open + "[[]]" + close, error("1, 2502", "]")},
        {open + "[{}]" + close, error("1, 2502", "}")},
    };
    expect_outcomes(compacted, cases);
}

// Quadratic work would run into the test's time limit.
TEST(Json, HugeObjectsAreReadInTime) {
    std::string distinct = "{";
    for (int i = 0; i < 500'000; ++i) distinct += '"' + std::to_string(i) + "\":0,";
    EXPECT_TRUE(compacted(distinct + R"("last":0})") == distinct + R"("last":0})");
    EXPECT_EQ(compacted(R"({"a":2,)" + repeated(R"("a":0,)", 500'000) + R"("a":1})"), R"({"a":1})");
}

}  // namespace
