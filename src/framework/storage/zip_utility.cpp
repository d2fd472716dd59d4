/*
 * Compresses and unpacks whole buffers in gzip form through one shared loop, which calls zlib's
 * step function and grows the output by chunks. Each caller sets up its stream, ties the release
 * to a closer so that a throw frees it too, then runs the loop.
 */
#include "framework/storage/zip_utility.h"

#include <memory>
#include <stdexcept>

#define ZLIB_CONST
#include <zlib.h>

#include "framework/storage/bytes.h"

namespace {

// Adding 16 to the window bits makes zlib use the gzip wrapper instead of its own.
constexpr int gzipWindow = MAX_WBITS + 16;
constexpr std::size_t zipChunkSize = 4096;
constexpr std::size_t maxOutput = 64 << 20;

using StreamCloser = std::unique_ptr<z_stream, int (*)(z_stream*)>;

void Require(bool condition) {
    if (!condition) throw std::runtime_error("the gzip data is broken or too large");
}

// Drives deflate or inflate to the end of the input.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_stream*, int), int flush) {
    stream.next_in = InputBytes(input);
    stream.avail_in = static_cast<uInt>(input.size());
    std::string output;
    int status = Z_OK;
    while (status == Z_OK && output.size() < maxOutput) {
        // Resizing may move the buffer, so the write position is worked out anew: after 4096 bytes
        // the buffer becomes 8192 long and writing resumes at 4096.
        output.resize(stream.total_out + zipChunkSize);
        stream.next_out = OutputBytes(output) + stream.total_out;
        stream.avail_out = zipChunkSize;
        status = step(&stream, flush);
    }
    // Input cut short, or output past the limit, ends the loop without Z_STREAM_END.
    Require(status == Z_STREAM_END);
    output.resize(stream.total_out);
    return output;
}

} // namespace

std::string ZipUtility::ZipBytes(std::string_view bytes, std::string comment) {
    z_stream stream{};
    Require(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, gzipWindow, MAX_MEM_LEVEL, Z_DEFAULT_STRATEGY) ==
            Z_OK);
    const StreamCloser closer(&stream, deflateEnd);
    gz_header header{.comment = OutputBytes(comment)};
    Require(deflateSetHeader(&stream, &header) == Z_OK);
    return Pump(stream, bytes, deflate, Z_FINISH);
}

std::string ZipUtility::UnzipBytes(std::string_view zipped) {
    z_stream stream{};
    Require(inflateInit2(&stream, gzipWindow) == Z_OK);
    const StreamCloser closer(&stream, inflateEnd);
    return Pump(stream, zipped, inflate, Z_NO_FLUSH);
}
