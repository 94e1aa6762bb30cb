// While it lives, this process has only so many descriptors free, as under a low `ulimit -n`: every open beyond them
// fails with EMFILE, in any thread.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <vector>

class FewDescriptors {
public:
    explicit FewDescriptors(int free) : free_(free) {
        getrlimit(RLIMIT_NOFILE, &before_);
        const rlimit bounded{std::min<rlim_t>(before_.rlim_cur, kMost), before_.rlim_max};
        setrlimit(RLIMIT_NOFILE, &bounded);
        again();
    }
    // Takes what was let go of since, so that as many are free as at the start.
    void again() {
        for (int taken; (taken = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;) taken_.push_back(taken);
        for (int given = 0; given < free_ && !taken_.empty(); ++given) {
            ::close(taken_.back());
            taken_.pop_back();
        }
    }
    FewDescriptors(const FewDescriptors&) = delete;
    FewDescriptors& operator=(const FewDescriptors&) = delete;
    ~FewDescriptors() {
        for (int taken : taken_) ::close(taken);
        setrlimit(RLIMIT_NOFILE, &before_);
    }

private:
    // Far more than the descriptors that the tests hold, and far fewer than a system may allow.
    static constexpr rlim_t kMost = 4096;

    int free_;
    rlimit before_{};
    std::vector<int> taken_;
};
