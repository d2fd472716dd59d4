/*
 * Appends each report to the file as one line of JSON, after moving the file aside if the line
 * would take it past its size limit.
 */
#include "platform/desktop/report_file.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/device_clock.h"

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

Json ReportedJson(std::monostate) {
    return nullptr;
}

Json ReportedJson(const auto& value) {
    return value;
}

std::string ToLine(const ServiceReport& report, int64_t utc) {
    Json values = Json::object();
    for (const auto& [name, value] : report.values) {
        values[name] = std::visit([](const auto& held) { return ReportedJson(held); }, value);
    }
    // Ticks since year 1 become whole Unix seconds: 15,000,000 ticks past the epoch give 1.
    const Json line = {{"time", (utc - DeviceClock::unixEpoch) / DeviceClock::ticksPerSecond},
                       {"kind", report.kind},
                       {"name", report.name},
                       {"values", values}};
    // Bytes that are not valid UTF-8 are replaced, as dump would otherwise throw on them.
    return line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n';
}

} // namespace

void ReportFile::Add(const ServiceReport& report) {
    const std::string line = ToLine(report, clock.UtcNow());
    if (line.size() > maxBytes) return;

    std::error_code error;
    // A missing file gives an error here, so nothing is moved and the append below creates it.
    if (const auto size = fs::file_size(file, error); !error && size + line.size() > maxBytes) {
        fs::rename(file, fs::path(file) += ".1", error);
        if (error) return;
    }
    std::ofstream(file, std::ios::app | std::ios::binary) << line;
}
