/*
 * Runs any number of fetches at once through one curl multi client, driven from the main loop.
 * get() makes the client on first use and adds a transfer to a shared list. Each poll() moves the
 * transfers on without waiting, then takes those that ended off the list, calls back and destroys
 * them. Bytes gather in the transfer's own response, so the callback gets a whole answer or an
 * error.
 */
#include "engine/io/http.h"

#include <curl/curl.h>

#include <list>
#include <memory>

namespace engine::http {
namespace {

constexpr long kConnectSeconds = 15;
constexpr long kTransferSeconds = 60;
constexpr long kMostRedirects = 5;
constexpr const char* kSchemes = "http,https";

struct Body {
    std::string& bytes;
    size_t largest;
};

// curl calls this for each piece that arrives. Returning less than `count` makes curl end the
// transfer with an error: with a `largest` of 10 and 8 bytes held, a piece of 3 returns 0.
size_t appendToBody(char* bytes, size_t, size_t count, void* target) {
    auto& body = *static_cast<Body*>(target);
    if (body.bytes.size() + count > body.largest) return 0;
    body.bytes.append(bytes, count);
    return count;
}

class Transfer {
public:
    Transfer(CURLM* client, const std::string& url, std::function<void(const Response&)> onDone, size_t largestBody)
        : client_(client), handle_(curl_easy_init()), onDone_(std::move(onDone)), body_{response_.body, largestBody} {
        curl_easy_setopt(handle_, CURLOPT_URL, url.c_str());
        curl_easy_setopt(handle_, CURLOPT_PROTOCOLS_STR, kSchemes);
        curl_easy_setopt(handle_, CURLOPT_REDIR_PROTOCOLS_STR, kSchemes);
        curl_easy_setopt(handle_, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle_, CURLOPT_MAXREDIRS, kMostRedirects);
        curl_easy_setopt(handle_, CURLOPT_CONNECTTIMEOUT, kConnectSeconds);
        curl_easy_setopt(handle_, CURLOPT_TIMEOUT, kTransferSeconds);
        curl_easy_setopt(handle_, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(handle_, CURLOPT_WRITEFUNCTION, appendToBody);
        // curl keeps this address, so a transfer must stay where it was built. A list's nodes do
        // not move, even when spliced.
        curl_easy_setopt(handle_, CURLOPT_WRITEDATA, &body_);
        curl_multi_add_handle(client_, handle_);
    }
    Transfer(const Transfer&) = delete;
    ~Transfer() {
        curl_multi_remove_handle(client_, handle_);
        curl_easy_cleanup(handle_);
    }

    bool uses(CURL* handle) const { return handle_ == handle; }

    void finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        // To curl a 404 is no failure, so it keeps its status and body. A failed transfer leaves
        // status 0 and the error alone; a partial body is dropped.
        if (result != CURLE_OK) response_ = {.error = curl_easy_strerror(result)};
        if (onDone_) onDone_(response_);
    }

private:
    CURLM* client_;
    CURL* handle_;
    std::function<void(const Response&)> onDone_;
    Response response_;
    Body body_;
};

// Declared in this order so that the transfers end before their client does.
std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> client(nullptr, curl_multi_cleanup);
std::list<Transfer> transfers;

}  // namespace

void get(const std::string& url, std::function<void(const Response&)> onDone, size_t largestBody) {
    if (!client) client.reset(curl_multi_init());
    transfers.emplace_back(client.get(), url, std::move(onDone), largestBody);
}

void poll() {
    if (transfers.empty()) return;
    int count = 0;
    curl_multi_perform(client.get(), &count);
    while (const CURLMsg* message = curl_multi_info_read(client.get(), &count)) {
        // Taken off the list first, because the callback may start or cancel transfers.
        std::list<Transfer> ended;
        auto transfer = transfers.begin();
        while (!transfer->uses(message->easy_handle)) ++transfer;
        ended.splice(ended.end(), transfers, transfer);
        transfer->finish(message->data.result);
    }
}

void cancelAll() {
    // Destroying a transfer takes its handle off the client, which stays for the next get().
    transfers.clear();
}

}  // namespace engine::http
