// A log of reports on disk, one JSON object to a line. A full file becomes "<name>.1", in place of the one before it.
#pragma once

#include <filesystem>

#include "platform/desktop/local_reporting.h"

class DeviceClock;

class ReportFile : public ReportLog {
public:
    ReportFile(std::filesystem::path file, const DeviceClock& clock,
               std::uintmax_t maxBytes = std::uintmax_t{512} * 1024)
        : file(std::move(file)), clock(clock), maxBytes(maxBytes) {}

    // A report that cannot be written is lost: it must never get in the game's way.
    void Add(const ServiceReport& report) override;

private:
    std::filesystem::path file;
    const DeviceClock& clock;
    std::uintmax_t maxBytes;
};
