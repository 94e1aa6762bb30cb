/*
 * Listens before the server process starts, so a client can connect as soon as the constructor
 * returns; the process then answers one connection at a time.
 */
#include "support/loopback_site.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

LoopbackSite::LoopbackSite(Answers answers, std::string requestLog) {
    setenv("no_proxy", "127.0.0.1", 1);
    const int listener = socket(AF_INET, SOCK_STREAM, 0);
    // The port is left 0, so the system picks a free one, which getsockname reads back.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    EXPECT_EQ(listen(listener, 8), 0);
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    address_ = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port));
    server_.emplace([&] {
        while (true) {
            const int connection = accept(listener, nullptr, nullptr);
            std::string request(4096, '\0');
            recv(connection, request.data(), request.size(), 0);
            // In "GET /a HTTP/1.1" the path starts at 4 and the next space is at 6, which gives
            // "/a".
            const std::string path = request.substr(4, request.find(' ', 4) - 4);
            if (!requestLog.empty()) {
                std::ofstream(requestLog, std::ios::app) << path << '\n';
            }
            const auto reply = "HTTP/1.0 " + answers[path];
            // Without the flag, a client that hung up early could end the server by SIGPIPE.
            send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
            close(connection);
        }
        return 0;
    });
    close(listener);
}
