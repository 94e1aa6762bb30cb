// The Noto emoji, read from their package when first needed.
#pragma once

#include <map>
#include <mutex>
#include <vector>

#include "source.h"

namespace bake {

class Icons {
public:
    explicit Icons(const Path& packages) : file_(packages / "@iconify-json/noto/icons.json") {}

    // The icon's SVG, one unit wide, around (0, 0).
    std::string svg(const std::string& name) const;
    std::vector<std::string> namesWith(std::string_view word) const;

private:
    const std::map<std::string, std::string>& all() const;

    Path file_;
    mutable std::once_flag loaded_;
    mutable std::map<std::string, std::string> icons_;
};

}  // namespace bake
