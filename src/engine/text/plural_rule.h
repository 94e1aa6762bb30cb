// Which of a language's plural forms a count takes, by the rule its translators wrote in their file's header:
// "plural=(n%10==1 && n%100!=11 ? 0 : 1)". The rule is C's arithmetic on `n`: numbers, `n`, ! * / % + - < > <= >=
// == != && || ?: and parentheses.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

class PluralRule {
public:
    // English's: the first form for one, the second for every other count.
    PluralRule();
    // Nothing when the text is no such rule, or nests deeper than a rule needs.
    static std::optional<PluralRule> parse(std::string_view rule);

    // The form for `count`; a rule may give any number, which the caller holds to the forms it has.
    unsigned long form(unsigned long count) const;

    struct Step;

private:
    explicit PluralRule(std::shared_ptr<const std::vector<Step>> steps);

    std::shared_ptr<const std::vector<Step>> steps_;
};

}  // namespace engine
