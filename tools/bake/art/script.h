// The variables and expressions of the art language, on a JavaScript engine. The rules are in prelude.js.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

struct duk_hthread;

namespace bake {

// A set of variables that also sees those of its parent.
enum class Scope { kRoot };

class Script {
public:
    Script();
    static std::string_view prelude();

    // Variables
    Scope enter(Scope parent);
    void define(Scope scope, std::string_view name, std::string_view source);
    void set(Scope scope, std::string_view name, std::string_view text);
    // Gives a part's parameter the caller's value, read as text or as an expression according to its default.
    void pass(Scope from, std::string_view source, Scope to, std::string_view name, std::string_view fallback);

    // Loops: `list` returns the length, and `step` sets the variable in a scope inside the list's.
    int list(Scope scope, std::string_view name, std::string_view source);
    void step(Scope scope, std::string_view name, int index);

    // Attributes
    double number(Scope scope, std::string_view source);
    bool test(Scope scope, std::string_view source);
    std::string text(Scope scope, std::string_view source);
    std::string words(Scope scope, std::string_view source);

    // A colour, "none", a url, or a gradient's element without its id.
    std::string paint(Scope scope, std::string_view source) { return call("paint", scope, {source}); }
    std::string shade(Scope scope, std::string_view source) { return call("shade", scope, {source}); }
    std::string ink(Scope scope, std::string_view source) { return call("ink", scope, {source}); }

    void restartRandom(int seed);

private:
    std::string call(const char* function, Scope scope, std::initializer_list<std::string_view> arguments);

    std::unique_ptr<duk_hthread, void (*)(duk_hthread*)> heap_;
};

}  // namespace bake
