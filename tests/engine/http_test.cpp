/*
 * Runs the HTTP client against a small loopback server that gives fixed answers by path. A
 * transfer is started by http::get and answered only while frames run, so fetch() starts one and
 * runs frames until its callback has stored the response. Failures must reach the callback too.
 */
#include "engine/io/http.h"

#include <optional>

#include "engine/core/format.h"
#include "engine/io/files.h"
#include "support/engine_test.h"
#include "support/loopback_site.h"

namespace engine {
namespace {

// The length is given because the bytes hold a zero, at which a plain C string would end after 4.
const std::string kPicture("\x89PNG\0\1", 6);

class HttpTest : public EngineTest {
protected:
    HttpTest() { files::write(profile / "secret", "secret"); }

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

    // Optional so that a test can shut the server down and still ask for its address, which `site`
    // keeps.
    std::optional<LoopbackSite> server{
        LoopbackSite::Answers{{"/photo", "200 OK\r\nContent-Length: 6\r\n\r\n" + kPicture},
                              {"/moved", "302 Found\r\nLocation: /photo\r\n\r\n"},
                              {"/gone", "404 Not Found\r\n\r\nsorry"},
                              {"/cut", "200 OK\r\nContent-Length: 100\r\n\r\nhalf"},
                              {"/circle", "302 Found\r\nLocation: /circle\r\n\r\n"},
                              {"/local", "302 Found\r\nLocation: file://" + profile / "secret\r\n\r\n"}}};
    const std::string site = server->address();
};

TEST_F(HttpTest, FetchesBytesAndFollowsRedirects) {
    const auto response = fetch(site + "/moved");
    EXPECT_TRUE(response.succeeded());
    EXPECT_EQ(response.body, kPicture);
}

TEST_F(HttpTest, EveryFailureIsAnsweredAsOne) {
    EXPECT_EQ(fetch(site + "/gone").status, 404);
    // A body cut at 4 of 100 bytes, an endless redirect, and a file that does exist, reached by
    // redirect and directly.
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
            // The first answer cancels the two transfers still waiting but not the one started
            // after it, so one answer of three is counted.
            http::cancelAll();
            http::get(site + "/photo", [&](const http::Response&) { followedUp = true; });
        });
    }
    EXPECT_TRUE(runUntil(followedUp));
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace engine
