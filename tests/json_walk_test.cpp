#include "json_walk.h"

#include "json/reader.h"
#include "support/outcome.h"

namespace {

auto trace_under(std::string_view filter) {
    return [filter](const std::string& text) {
        Arena arena;
        return printed_by([&] { main_loop(decode_json(text, arena), 0, filter, ""); });
    };
}

TEST(JsonWalk, EmptyFilterPrintsEveryLine) {
    const Cases cases = {
        {"7", ""},
        {"{}", ""},
        {"[[7]]",
         "        1[array_loop]node : array_node_len: 1 ,subkind: JArray mainkind: JArrayseq[0] "
         "path: key:\n"
         "                3[array_loop]node : array_node_len: 0 ,subkind: JInt mainkind: "
         "JArrayseq[0] path:][ key:\n"},
        {R"({"a":{"long":{"x":null},"":-7,"c":1.5},"'":[null]})",
         "    0[main_loop]element:seq[0](key: \"a\", val: "
         "{\"long\":{\"x\":null},\"\":-7,\"c\":1.5}) path: \n"
         "    0[main_loop]element:seq[1](key: \"\\'\", val: [null]) path: \n"
         "    0[do_loop]][a][long [JObject] {a}\n"
         "        1[main_loop]element:seq[0](key: \"x\", val: null) path: ][a][long\n"
         "    0[do_loop]][a][ [JInt] {a}(val: -7)\n"
         "    0[do_loop]][a][c [JFloat] {a}\n"
         "        1[array_loop]node : array_node_len: 0 ,subkind: JNull mainkind: JArrayseq[0] "
         "path: key:'\n"},
    };
    expect_outcomes(trace_under(""), cases);
}

TEST(JsonWalk, FilterSeesThePathReceivedButNotTheParentKey) {
    const Cases cases = {
        {R"({"ResultItems":"resultItems","resultItems":[2]})",
         "    0[main_loop]element:seq[1](key: \"resultItems\", val: [2]) path: \n"},
        {R"({"resultItems":{"a":{"b":1}},"next":{"a":{"b":1}}})",
         "    0[main_loop]element:seq[0](key: \"resultItems\", val: {\"a\":{\"b\":1}}) path: \n"
         "        1[main_loop]element:seq[0](key: \"b\", val: 1) path: ][resultItems][a\n"},
        {R"({"resultItems":[{"a":{"b":{"c":1}}}]})",
         "    0[main_loop]element:seq[0](key: \"resultItems\", val: [{\"a\":{\"b\":{\"c\":1}}}]) "
         "path: \n"
         "            2[main_loop]element:seq[0](key: \"a\", val: {\"b\":{\"c\":1}}) "
         "path: ][resultItems\n"
         "            2[do_loop]][resultItems][a][b [JObject] {a}\n"
         "                3[main_loop]element:seq[0](key: \"c\", val: 1) "
         "path: ][resultItems][a][b\n"},
        {R"({"a":{"b":"resultItems","my resultItems":0,"c":{"d":1}}})",
         "    0[do_loop]][a][my resultItems [JInt] {a}(val: 0)\n"},
        {R"({"a":[5,"all resultItems"]})",
         "        1[array_loop]node : array_node_len: 0 ,subkind: JString mainkind: JArrayseq[1] "
         "path: key:a\n"},
    };
    expect_outcomes(trace_under("resultItems"), cases);
}

TEST(JsonWalk, FilterMatchesAcrossKeysAndInRawNumbers) {
    EXPECT_EQ(trace_under("a][b")(R"({"a":{"b":{"c":1}}})"),
              "        1[main_loop]element:seq[0](key: \"c\", val: 1) path: ][a][b\n");
    EXPECT_EQ(trace_under("99")("[99,99999999999999999999]"),
              "        1[array_loop]node : array_node_len: 0 ,subkind: JString mainkind: "
              "JArrayseq[1] path: key:\n");
}

TEST(JsonWalk, DeepestArraysReachTheCallLimitButDeepestObjectsDoNot) {
    const Cases cases = {
        {repeated("[", 1001) + repeated("]", 1001),
         "CallDepthLimit: call depth limit reached in a debug build (2000 function calls)."},
        {repeated(R"({"a":)", 1000) + R"({"end":0})" + repeated("}", 1000),
         repeated("    ", 501) + "500[main_loop]element:seq[0](key: \"end\", val: 0) path: " +
             repeated("][a", 1000) + "\n"},
    };
    expect_outcomes(trace_under("end"), cases);
}

// Copying or searching the key once for each element would run into the test's time limit.
TEST(JsonWalk, HugeKeyCostsNothingBelowIt) {
    const std::string text =
        "{\"" + std::string(20'000'000, 'r') + "\":[" + repeated("[0],", 400'000) + "]}";
    EXPECT_EQ(trace_under("resultItems")(text), "");
}

}  // namespace
