/*
 * Passes the art language's variables and expressions to a Duktape engine and turns its answers
 * back into C++ values. The constructor runs the prelude, which must leave a global function named
 * "call"; Script::call hands that function a function name, a scope number and strings, and gets a
 * string back. The engine's value stack is cleared at each call, so two threads must not use one
 * Script at the same time.
 */
#include "art/script.h"

#include <duktape.h>
#include <fmt/format.h>

#include <charconv>

#include "source.h"

namespace bake {

std::string_view Script::prelude() {
    return
#include "prelude.inc"
        ;
}

Script::Script() : heap_(duk_create_heap_default(), duk_destroy_heap) {
    if (duk_peval_lstring(heap_.get(), prelude().data(), prelude().size()) != 0) {
        throw Error(fmt::format("prelude.js: {}", duk_safe_to_string(heap_.get(), -1)));
    }
}

// An error message quotes the first argument, so callers with a source text put it there, ahead of
// the name.
std::string Script::call(const char* function, Scope scope, std::initializer_list<std::string_view> arguments) {
    duk_context* js = heap_.get();
    duk_set_top(js, 0);
    duk_get_global_string(js, "call");
    duk_push_string(js, function);
    duk_push_int(js, static_cast<int>(scope));
    for (const auto argument : arguments) duk_push_lstring(js, argument.data(), argument.size());
    // All values but the function itself are arguments: "define" with a scope, a source and a name
    // leaves five on the stack, so four.
    const bool failed = duk_pcall(js, duk_get_top(js) - 1) != DUK_EXEC_SUCCESS;
    // Copied at once, since the engine owns the text and the next call clears the stack. On
    // failure this is the error's message.
    std::string result = duk_safe_to_string(js, -1);
    if (failed) throw Error(fmt::format("\"{}\": {}", arguments.size() > 0 ? *arguments.begin() : "", result));
    return result;
}

Scope Script::enter(Scope parent) {
    return static_cast<Scope>(std::stoi(call("enter", parent, {})));
}

void Script::define(Scope scope, std::string_view name, std::string_view source) {
    call("define", scope, {source, name});
}

void Script::set(Scope scope, std::string_view name, std::string_view text) {
    call("set", scope, {text, name});
}

void Script::pass(Scope from, std::string_view source, Scope to, std::string_view name, std::string_view fallback) {
    // The call runs in `from`, where the source has its meaning. The target scope travels as a
    // number in text because the extra arguments are strings.
    call("pass", from, {source, name, std::to_string(static_cast<int>(to)), fallback});
}

int Script::list(Scope scope, std::string_view name, std::string_view source) {
    return std::stoi(call("list", scope, {source, name}));
}

void Script::step(Scope scope, std::string_view name, int index) {
    call("step", scope, {std::to_string(index), name});
}

double Script::number(Scope scope, std::string_view source) {
    double literal = 0;
    const auto [end, error] = std::from_chars(source.begin(), source.end(), literal);
    // A plain number such as "12" skips the engine. In "12+x" parsing stops at the plus sign,
    // short of the end, so the engine gets the whole text.
    if (error == std::errc() && end == source.end()) return literal;
    return std::stod(call("number", scope, {source}));
}

bool Script::test(Scope scope, std::string_view source) {
    return call("test", scope, {source}) == "1";
}

std::string Script::text(Scope scope, std::string_view source) {
    // Without a brace there is nothing to evaluate, and the text comes back as it is.
    return source.find('{') == std::string_view::npos ? std::string(source) : call("text", scope, {source});
}

std::string Script::words(Scope scope, std::string_view source) {
    return call("words", scope, {source});
}

void Script::restartRandom(int seed) {
    call("restart", Scope::kRoot, {std::to_string(seed)});
}

}  // namespace bake
