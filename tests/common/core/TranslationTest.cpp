// The engines' translation hook and the filling of placeholders after translation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/Translation.h"

namespace {

TEST(Fill, ReplacesEachPlaceholderOnceAndLeavesTheRest) {
    const struct {
        std::string text;
        std::vector<std::string> args;
        std::string filled;
    } cases[] = {
        {"%1 列 %2 行", {"3", "4"}, "3 列 4 行"},
        {"column %2, row %1", {"3", "4"}, "column 4, row 3"},  // a language may reorder
        {"%1×%1", {"10"}, "10×10"},
        {"%1 and %2", {"%2", "x"}, "%2 and x"},  // a value is not filled again
        {"%1 %2", {"a"}, "a %2"},                // no argument: left as written
        {"100% %0 %", {"a"}, "100% %0 %"},
        {"%1%2%3%4%5%6%7%8%9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "123456789"},
    };
    for (const auto& c : cases) {
        std::string filled;
        switch (c.args.size()) {
            case 1:
                filled = halvoria::Fill(c.text, {c.args[0]});
                break;
            case 2:
                filled = halvoria::Fill(c.text, {c.args[0], c.args[1]});
                break;
            default:
                filled =
                    halvoria::Fill(c.text, {c.args[0], c.args[1], c.args[2], c.args[3], c.args[4],
                                            c.args[5], c.args[6], c.args[7], c.args[8]});
        }
        EXPECT_EQ(filled, c.filled) << c.text;
    }
}

std::string Bracketed(const char* context, const char* source) {
    return std::string("[") + context + ":" + source + "]";
}

TEST(Translate, GivesTheTextAsWrittenUntilATranslatorIsSetAndAgainAfter) {
    EXPECT_EQ(halvoria::Translate("Zorvat", "なし"), "なし");
    halvoria::SetTranslator(&Bracketed);
    EXPECT_EQ(halvoria::Translate("Zorvat", "なし"), "[Zorvat:なし]");
    halvoria::SetTranslator(nullptr);
    EXPECT_EQ(halvoria::Translate("Zorvat", "なし"), "なし");
}

}  // namespace
