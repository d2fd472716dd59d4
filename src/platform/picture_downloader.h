// Fetches a picture's file from an http or https address.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct PictureAnswer {
    std::string error; // empty unless the address was refused, the transfer failed or the status was an error
    std::string contentType;
    std::vector<uint8_t> bytes; // as served, still encoded
};

class PictureDownloader {
public:
    using Callback = std::function<void(const PictureAnswer&)>;

    virtual ~PictureDownloader() = default;

    // Answers once, on a later frame, in request order.
    virtual void Download(const std::string& address, Callback onAnswer) = 0;
};
