#include "engine/io/http.h"

#include <arpa/inet.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <optional>

#include "engine/core/format.h"
#include "engine/io/files.h"
#include "support/engine_test.h"
#include "support/process.h"

namespace engine {
namespace {

const std::string kPicture("\x89PNG\0\1", 6);

// Answers each path with canned bytes, on a free port of the loopback.
class HttpTest : public EngineTest {
protected:
    void SetUp() override {
        setenv("no_proxy", "127.0.0.1", 1);
        files::write(profile / "secret", "secret");
        const int listener = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
        ASSERT_EQ(listen(listener, 8), 0);
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        site = format("http://127.0.0.1:%d", ntohs(address.sin_port));
        server.emplace([&] {
            while (true) answer(accept(listener, nullptr, nullptr));
            return 0;
        });
        close(listener);
    }

    void answer(int connection) const {
        std::map<std::string, std::string> answers{
            {"/photo", "200 OK\r\nContent-Length: 6\r\n\r\n" + kPicture},
            {"/moved", "302 Found\r\nLocation: /photo\r\n\r\n"},
            {"/gone", "404 Not Found\r\n\r\nsorry"},
            {"/cut", "200 OK\r\nContent-Length: 100\r\n\r\nhalf"},
            {"/circle", "302 Found\r\nLocation: /circle\r\n\r\n"},
            {"/local", "302 Found\r\nLocation: file://" + profile / "secret\r\n\r\n"}};
        std::string request(4096, '\0');
        recv(connection, request.data(), request.size(), 0);
        const auto reply = "HTTP/1.0 " + answers[request.substr(4, request.find(' ', 4) - 4)];
        send(connection, reply.data(), reply.size(), MSG_NOSIGNAL);
        close(connection);
    }

    static bool runUntil(const auto& done) {
        return eventually([&] {
            runFrames(1);
            return bool(done);
        });
    }

    static http::Response fetch(const std::string& url) {
        std::optional<http::Response> response;
        http::get(url, [&](const http::Response& given) { response = given; });
        EXPECT_FALSE(response) << "answered from inside the call";
        EXPECT_TRUE(runUntil(response));
        return response.value_or(http::Response{});
    }

    std::string site;
    std::optional<Process> server;
};

TEST_F(HttpTest, FetchesBytesAndFollowsRedirects) {
    const auto response = fetch(site + "/moved");
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.body, kPicture);
}

TEST_F(HttpTest, EveryFailureIsAnsweredAsOne) {
    EXPECT_EQ(fetch(site + "/gone").status, 404);
    for (const auto& url :
         {site + "/cut", site + "/circle", site + "/local", "file://" + profile / "secret", std::string()}) {
        const auto response = fetch(url);
        EXPECT_FALSE(response.succeeded()) << url;
        EXPECT_EQ(response.body, "") << url;
    }
    server.reset();
    EXPECT_NE(fetch(site + "/photo").error, "");
}

TEST_F(HttpTest, ACallbackMayCancelAndStartTransfers) {
    int answers = 0;
    bool followedUp = false;
    for (int i = 0; i < 3; ++i) {
        http::get(site + "/photo", [&](const http::Response&) {
            ++answers;
            http::cancelAll();
            http::get(site + "/photo", [&](const http::Response&) { followedUp = true; });
        });
    }
    EXPECT_TRUE(runUntil(followedUp));
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace engine
