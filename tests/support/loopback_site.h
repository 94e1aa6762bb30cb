// A web server on a free port of the loopback that answers each path with canned bytes.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "support/process.h"

class LoopbackSite {
public:
    // An answer starts after the protocol: "200 OK\r\n\r\nbody".
    using Answers = std::map<std::string, std::string>;

    // With a file named, the path of each request is added to it on a line of its own.
    explicit LoopbackSite(Answers answers, std::string requestLog = {});

    // "http://127.0.0.1:PORT"
    const std::string& address() const { return address_; }

private:
    std::string address_;
    std::optional<Process> server_;
};
