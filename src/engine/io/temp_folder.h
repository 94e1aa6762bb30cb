// A new, empty folder that is deleted with everything in it when the object goes.
#pragma once

#include <string>
#include <string_view>

namespace engine {

class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder();

    // Ends in a slash.
    const std::string& path() const { return path_; }
    std::string operator/(std::string_view name) const { return path_ + std::string(name); }

private:
    std::string path_;
};

}  // namespace engine
