/*
 * Downloads pictures from a small server on this machine and checks the answers. DesktopPictures
 * works only while it is polled and answers through the queue, so Download below alternates Poll
 * and Deliver until every request has its answer.
 */
#include "platform/desktop/desktop_pictures.h"

#include <thread>

#include <arpa/inet.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "platform/answer_queue.h"

using namespace std::chrono_literals;
using testing::HasSubstr;

namespace {

// Serves one connection on the loopback address, when told to.
class Server {
public:
    // The port is left at 0, so the system picks a free one; getsockname then reads it back for
    // Address.
    Server() {
        socklen_t length = sizeof address;
        auto* generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_EQ(bind(listener, generic, length), 0);
        listen(listener, 1);
        getsockname(listener, generic, &length);
    }

    ~Server() {
        // Wakes a thread still blocked in accept, which would otherwise keep join waiting forever.
        // The socket is closed only after the thread is done with it.
        shutdown(listener, SHUT_RDWR);
        if (thread.joinable()) thread.join();
        close(listener);
    }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}/a.png", ntohs(address.sin_port)); }

    void Reply(const std::string& text) {
        // The thread outlives this call, so it keeps its own copy of the text.
        thread = std::thread([this, text] {
            const int connection = accept(listener, nullptr, nullptr);
            char request[4096];
            recv(connection, request, sizeof request, 0);
            // Without MSG_NOSIGNAL, a client that has already hung up, as after a reply that is
            // too large, could end the test process with SIGPIPE.
            send(connection, text.data(), text.size(), MSG_NOSIGNAL);
            // Closing marks the end of a body sent without a Content-Length.
            close(connection);
        });
    }

private:
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    int listener = socket(AF_INET, SOCK_STREAM, 0);
    std::thread thread;
};

class DesktopPicturesTest : public testing::Test {
protected:
    // Keeps a proxy set in the environment from taking the requests meant for the loopback
    // address.
    DesktopPicturesTest() { setenv("no_proxy", "*", 1); }

    std::vector<PictureAnswer> Download(const std::vector<std::string>& addresses, DownloadLimits limits = {}) {
        DesktopPictures pictures(queue, limits);
        std::vector<PictureAnswer> answers;
        for (const std::string& address : addresses) {
            pictures.Download(address, [&](const PictureAnswer& answer) { answers.push_back(answer); });
        }
        // No answer may come from inside Download itself, not even for an address refused
        // outright.
        EXPECT_TRUE(answers.empty());
        while (answers.size() < addresses.size()) {
            pictures.Poll();
            queue.Deliver();
            std::this_thread::sleep_for(1ms);
        }
        return answers;
    }

    AnswerQueue queue;
};

} // namespace

// The second address is refused without any network traffic, yet its answer must wait behind the
// first.
TEST_F(DesktopPicturesTest, AnswersComeInRequestOrder) {
    Server server;
    server.Reply("HTTP/1.0 200 OK\r\nContent-Type: image/png\r\n\r\nPNG");

    const auto answers = Download({server.Address(), "file:///etc/passwd"});
    EXPECT_EQ(answers[0].error, "");
    EXPECT_EQ(answers[0].contentType, "image/png");
    EXPECT_THAT(answers[0].bytes, testing::ElementsAre('P', 'N', 'G'));
    EXPECT_THAT(answers[1].error, HasSubstr("Only http and https"));
}

TEST_F(DesktopPicturesTest, ABadReplyGivesAnErrorAndNoBytes) {
    // The limit is 100 bytes, so the second body is one too many. The third promises 50 bytes and
    // sends 3, and the last redirects to a protocol that is not allowed.
    const std::pair<std::string, std::string> cases[] = {
        {"HTTP/1.0 404 Not Found\r\n\r\nGone", "error"},
        {"HTTP/1.0 200 OK\r\n\r\n" + std::string(101, 'x'), "too large"},
        {"HTTP/1.0 200 OK\r\nContent-Length: 50\r\n\r\nCut", "artial file"},
        {"HTTP/1.0 302 Found\r\nLocation: ftp://127.0.0.1:1/a.png\r\n\r\n", "Unsupported protocol"},
    };
    for (const auto& [reply, error] : cases) {
        Server server;
        server.Reply(reply);
        const PictureAnswer answer = Download({server.Address()}, {.bytes = 100})[0];
        EXPECT_THAT(answer.error, HasSubstr(error));
        EXPECT_TRUE(answer.bytes.empty());
    }
}

TEST_F(DesktopPicturesTest, ASilentServerTimesOut) {
    // The system completes the connection for a listening socket, but nothing accepts it or
    // replies, so only the time limit ends the download.
    const Server silent;
    EXPECT_THAT(Download({silent.Address()}, {.time = 50ms})[0].error, HasSubstr("Timeout"));
}
