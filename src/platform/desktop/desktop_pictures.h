// Downloads pictures with libcurl, a little in each frame.
#pragma once

#include <chrono>
#include <deque>
#include <memory>

#include "platform/picture_downloader.h"

class AnswerQueue;

struct DownloadLimits {
    size_t bytes = 8 << 20;
    std::chrono::milliseconds time{20'000};
};

class DesktopPictures : public PictureDownloader {
public:
    explicit DesktopPictures(AnswerQueue& answers, DownloadLimits limits = {});
    ~DesktopPictures() override;

    void Download(const std::string& address, Callback onAnswer) override;

    // Moves the transfers on without blocking, and posts the answers whose turn has come.
    void Poll();

private:
    class Transfer;

    AnswerQueue& answers;
    DownloadLimits limits;
    std::unique_ptr<void, void (*)(void*)> multi;
    std::deque<std::unique_ptr<Transfer>> transfers;
};
