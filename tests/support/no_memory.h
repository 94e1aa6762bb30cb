// While it lives, this process has next to no memory left to allocate, as on a system that has run out: only one block
// of `kLeft` bytes is free, for what fails to tell so. For a child process, as it bounds the whole process's address
// space.
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

class NoMemory {
public:
    static constexpr std::size_t kLeft = 4096;

    NoMemory() {
        void* left = std::malloc(kLeft);
        getrlimit(RLIMIT_AS, &before_);
        const rlimit bounded{usedAddressSpace() + kRoom, before_.rlim_max};
        setrlimit(RLIMIT_AS, &bounded);
        // Each block holds the one taken before, so that keeping them takes nothing more.
        for (std::size_t size = kLargest; size >= sizeof(void*); size /= 2) {
            while (void* block = std::malloc(size)) {
                *static_cast<void**>(block) = taken_;
                taken_ = block;
            }
        }
        std::free(left);
    }
    NoMemory(const NoMemory&) = delete;
    NoMemory& operator=(const NoMemory&) = delete;
    ~NoMemory() {
        while (taken_) {
            void* next = *static_cast<void**>(taken_);
            std::free(taken_);
            taken_ = next;
        }
        setrlimit(RLIMIT_AS, &before_);
    }

private:
    static constexpr std::size_t kRoom = std::size_t{64} << 20;
    static constexpr std::size_t kLargest = std::size_t{1} << 20;

    static rlim_t usedAddressSpace() {
        unsigned long pages = 0;
        if (FILE* status = std::fopen("/proc/self/statm", "r")) {
            if (std::fscanf(status, "%lu", &pages) != 1) pages = 0;
            std::fclose(status);
        }
        return pages * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
    }

    rlimit before_{};
    void* taken_ = nullptr;
};
