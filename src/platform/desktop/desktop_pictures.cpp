/*
 * Downloads pictures with libcurl without blocking: Download only sets a transfer up, and repeated
 * calls to Poll move all transfers along. Each transfer gathers its bytes or an error, and its
 * answer goes to the AnswerQueue, which runs the callback later. Failures take the same path, even
 * those found before anything is sent.
 */
#include "platform/desktop/desktop_pictures.h"

#include <curl/curl.h>

#include "platform/answer_queue.h"
#include "platform/link_opener.h"

// One download and its curl handle. Curl holds a pointer to this object for Receive, so it must
// stay at one address, which is why it is not copied and is kept behind a unique_ptr.
class DesktopPictures::Transfer {
public:
    Transfer(CURLM* multi, const std::string& address, DownloadLimits limits, Callback onAnswer)
        : onAnswer(std::move(onAnswer)), multi(multi), byteLimit(limits.bytes) {
        if (!IsWebAddress(address)) {
            Fail("Only http and https addresses are downloaded");
            return;
        }
        curl_easy_setopt(handle, CURLOPT_URL, address.c_str());
        curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https"); // holds for redirections too
        curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
        curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
        curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.time.count()));
        curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        curl_easy_setopt(handle, CURLOPT_WRITEDATA, this);
        if (curl_multi_add_handle(multi, handle) != CURLM_OK) Fail("The download could not be started");
    }

    Transfer(const Transfer&) = delete;

    ~Transfer() {
        // Curl wants a handle taken out of its multi before it is cleaned up.
        curl_multi_remove_handle(multi, handle);
        curl_easy_cleanup(handle);
    }

    bool Uses(const CURL* other) const { return handle == other; }
    bool IsDone() const { return done; }

    void Finish(CURLcode result) {
        // Receive refuses data only when it would pass the limit, so a write error is reported as
        // a size problem.
        if (result == CURLE_WRITE_ERROR) return Fail("The picture is too large");
        if (result != CURLE_OK) return Fail(curl_easy_strerror(result));

        const char* contentType = nullptr;
        curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &contentType);
        // Copied, because the text belongs to the curl handle and goes away with it.
        if (contentType) answer.contentType = contentType;
        done = true;
    }

    void PostAnswer(AnswerQueue& queue) {
        // The answer and callback move into the closure, since the transfer is destroyed before
        // the queue runs it.
        queue.Post([answer = std::move(answer), onAnswer = std::move(onAnswer)] { onAnswer(answer); });
    }

private:
    static size_t Receive(char* data, size_t, size_t count, void* self) {
        Transfer& transfer = *static_cast<Transfer*>(self);
        std::vector<uint8_t>& bytes = transfer.answer.bytes;
        // Tested before anything is added. With a limit of 100 and 90 bytes held, 10 more are
        // taken, but 20 more end the transfer.
        if (bytes.size() + count > transfer.byteLimit) return 0; // ends the transfer with CURLE_WRITE_ERROR
        bytes.insert(bytes.end(), data, data + count);
        return count;
    }

    void Fail(std::string error) {
        // Replaces the whole answer, so bytes received before the failure are dropped.
        answer = {.error = std::move(error)};
        done = true;
    }

    Callback onAnswer;
    CURLM* multi;
    CURL* handle = curl_easy_init();
    size_t byteLimit;
    PictureAnswer answer;
    bool done = false;
};

DesktopPictures::DesktopPictures(AnswerQueue& answers, DownloadLimits limits)
    : answers(answers), limits(limits), multi(nullptr, [](CURLM* handle) {
          curl_multi_cleanup(handle);
          curl_global_cleanup();
      }) {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi.reset(curl_multi_init());
}

// Defaulted here, where Transfer is a complete type, as destroying it requires.
DesktopPictures::~DesktopPictures() = default;

void DesktopPictures::Download(const std::string& address, Callback onAnswer) {
    transfers.push_back(std::make_unique<Transfer>(multi.get(), address, limits, std::move(onAnswer)));
}

void DesktopPictures::Poll() {
    if (transfers.empty()) return;

    int remaining = 0;
    curl_multi_perform(multi.get(), &remaining);
    while (const CURLMsg* message = curl_multi_info_read(multi.get(), &remaining)) {
        for (const auto& transfer : transfers) {
            if (transfer->Uses(message->easy_handle)) transfer->Finish(message->data.result);
        }
    }
    // Only finished transfers at the front are answered, so answers keep the order of the
    // requests: one that finishes early waits for those ahead of it.
    for (; !transfers.empty() && transfers.front()->IsDone(); transfers.pop_front()) {
        transfers.front()->PostAnswer(answers);
    }
}
