/*
 * Compiles a plural rule once into a flat list of steps, then runs that list for each count. The
 * parser descends through the operators from loosest to tightest and emits operands before their
 * operator, so "n != 1" becomes count, number 1, binary. Evaluation needs only a stack of values
 * and relies on the parser for well-formed steps. The finished list is constant, so copies of a
 * rule share it.
 */
#include "engine/text/plural_rule.h"

#include <cctype>
#include <string>

namespace engine {

// The rule, compiled to steps for a stack: each pushes a value, or pops its operands and pushes the result. A jump
// goes forward, so a rule always ends.
struct PluralRule::Step {
    enum Kind { kNumber, kCount, kNot, kBinary, kJumpIfZero, kJump, kAnd, kOr } kind;
    unsigned long value = 0;  // the number, the operator's first letter, or where a jump goes
    char second = 0;          // the operator's second letter, if any
};

namespace {

using Step = PluralRule::Step;

// Far deeper than any language's rule, and shallow enough for the stack.
constexpr int kDeepest = 64;

// Each grammar method reads its part from `at_` on and emits steps that leave exactly one value on
// the stack. False means the text does not match, and it ends the whole parse, so neither `at_`
// nor `depth_` is restored on failure.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    bool parse(std::vector<Step>& steps) {
        steps_ = &steps;
        // The whole text must be used up: "n != 1 x" parses as far as the x and is then refused.
        return conditional() && (skipSpaces(), at_ == text_.size());
    }

private:
    void skipSpaces() {
        while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
    }
    bool take(std::string_view token) {
        skipSpaces();
        if (text_.substr(at_, token.size()) != token) return false;
        // A "!" or "<" followed by "=" is the start of "!=" or "<=".
        if (token.size() == 1 && at_ + 1 < text_.size() && text_[at_ + 1] == '=' &&
            std::string_view("<>!").find(token[0]) != std::string_view::npos) {
            return false;
        }
        at_ += token.size();
        return true;
    }

    bool conditional() {
        // Parentheses, both branches of "?:" and "!" all count towards the depth, which bounds the
        // recursion on text from a file.
        if (++depth_ > kDeepest) return false;
        if (!orChain()) return false;
        if (take("?")) {
            // The target is not known yet, so the jump is emitted empty and filled in by index, as
            // the vector may move while it grows. "n==1 ? 0 : 1" gives seven steps, 0 to 6: the
            // jump at 3 goes to 6, where the else value is, and the jump at 5 goes to 7, the end.
            const size_t toElse = emit({Step::kJumpIfZero});
            if (!conditional() || !take(":")) return false;
            const size_t toEnd = emit({Step::kJump});
            (*steps_)[toElse].value = steps_->size();
            if (!conditional()) return false;
            (*steps_)[toEnd].value = steps_->size();
        }
        --depth_;
        return true;
    }

    // The right-hand side of && and || is evaluated for its value only; a rule has no side effects to skip.
    bool orChain() {
        if (!andChain()) return false;
        while (take("||")) {
            if (!andChain()) return false;
            emit({Step::kOr});
        }
        return true;
    }
    bool andChain() {
        if (!binary(0)) return false;
        while (take("&&")) {
            if (!binary(0)) return false;
            emit({Step::kAnd});
        }
        return true;
    }

    // The levels of C's binary operators, loosest first.
    bool binary(size_t level) {
        static constexpr std::string_view kLevels[][4] = {
            {"==", "!="}, {"<=", ">=", "<", ">"}, {"+", "-"}, {"*", "/", "%"}};
        if (level == std::size(kLevels)) return unary();
        if (!binary(level + 1)) return false;
        // Looping here makes operators of one level group from the left: "n-1-1" is (n-1)-1.
        for (;;) {
            std::string_view found;
            for (std::string_view token : kLevels[level]) {
                // Shorter levels are padded with empty tokens, which would match anywhere and so
                // are skipped.
                if (!token.empty() && take(token)) {
                    found = token;
                    break;
                }
            }
            if (found.empty()) return true;
            if (!binary(level + 1)) return false;
            emit({Step::kBinary, static_cast<unsigned char>(found[0]), found.size() > 1 ? found[1] : '\0'});
        }
    }

    bool unary() {
        if (take("!")) {
            if (++depth_ > kDeepest || !unary()) return false;
            --depth_;
            emit({Step::kNot});
            return true;
        }
        if (take("(")) return conditional() && take(")");
        skipSpaces();
        if (at_ < text_.size() && text_[at_] == 'n') {
            ++at_;
            emit({Step::kCount});
            return true;
        }
        unsigned long number = 0;
        const size_t start = at_;
        // Nine digits fit an unsigned long of 32 bits. A tenth is left unread, and the parse then
        // fails on it.
        while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_])) && at_ - start < 9) {
            number = number * 10 + (text_[at_++] - '0');
        }
        if (at_ == start) return false;
        emit({Step::kNumber, number});
        return true;
    }

    size_t emit(Step step) {
        steps_->push_back(step);
        return steps_->size() - 1;
    }

    std::string_view text_;
    size_t at_ = 0;
    int depth_ = 0;
    std::vector<Step>* steps_ = nullptr;
};

// Comparisons give 1 or 0. The arithmetic is unsigned, so 1 - 2 wraps round to the largest value.
unsigned long apply(const Step& step, unsigned long a, unsigned long b) {
    switch (step.value) {
        case '=': return a == b;
        case '!': return a != b;
        case '<': return step.second ? a <= b : a < b;
        case '>': return step.second ? a >= b : a > b;
        case '+': return a + b;
        case '-': return a - b;
        case '*': return a * b;
        // Dividing by zero is undefined in C++, so a rule that does it gets 0 here and for the
        // remainder.
        case '/': return b == 0 ? 0 : a / b;
        case '%': return b == 0 ? 0 : a % b;
        default: return 0;
    }
}

}  // namespace

PluralRule::PluralRule() : steps_(parse("n != 1")->steps_) {}

PluralRule::PluralRule(std::shared_ptr<const std::vector<Step>> steps) : steps_(std::move(steps)) {}

std::optional<PluralRule> PluralRule::parse(std::string_view rule) {
    auto steps = std::make_shared<std::vector<Step>>();
    if (!Parser(rule).parse(*steps)) return std::nullopt;
    return PluralRule(std::move(steps));
}

unsigned long PluralRule::form(unsigned long count) const {
    std::vector<unsigned long> stack;
    const std::vector<Step>& steps = *steps_;
    for (size_t at = 0; at < steps.size(); ++at) {
        const Step& step = steps[at];
        unsigned long top = 0;
        // Numbers, the count and the plain jump take no operand. Every other step pops its last
        // one here, which for a binary step is the right-hand side; the left stays on the stack to
        // be overwritten.
        if (step.kind != Step::kNumber && step.kind != Step::kCount && step.kind != Step::kJump) {
            top = stack.back();
            stack.pop_back();
        }
        switch (step.kind) {
            case Step::kNumber: stack.push_back(step.value); break;
            case Step::kCount: stack.push_back(count); break;
            case Step::kNot: stack.push_back(!top); break;
            case Step::kAnd: stack.back() = stack.back() && top; break;
            case Step::kOr: stack.back() = stack.back() || top; break;
            case Step::kBinary: stack.back() = apply(step, stack.back(), top); break;
            case Step::kJumpIfZero:
                // One less than the target, because the loop's ++at follows.
                if (top == 0) at = step.value - 1;
                break;
            case Step::kJump: at = step.value - 1; break;
        }
    }
    return stack.empty() ? 0 : stack.back();
}

}  // namespace engine
