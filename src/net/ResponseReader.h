#pragma once

#include "platform/network/Network.h"

#include <memory>

// Reads one HTTP/1.1 response from the bytes of a connection, as they arrive: the status
// line and headers (informational 1xx responses skipped), then a body delimited by its
// length, by chunks or by the end of the connection, decompressed when its Content-Encoding
// is gzip or deflate (zlib-wrapped or raw).
//
// Contract:
// - feed() takes the next bytes; finish() says the connection ended. Each answers an error,
//   or nothing; isComplete() tells when the response is whole, after which further bytes are
//   ignored.
// - The status line and headers together may take at most kMaximumHeaderBytes; the body at
//   most the given cap after decompression. Past either limit: a tooLarge error.
// - A body cut short (its length not reached, the last chunk missing, a compressed stream
//   unfinished) is a protocol error at finish(), never a short response.
class ResponseReader {
public:
    static constexpr qint64 kMaximumHeaderBytes = 64 * 1024;

    explicit ResponseReader(qint64 maximumBodySize, bool headRequest = false);
    ~ResponseReader();
    ResponseReader(const ResponseReader&) = delete;
    ResponseReader& operator=(const ResponseReader&) = delete;

    std::optional<NetworkError> feed(const char* data, std::size_t size);
    std::optional<NetworkError> finish();
    bool isComplete() const;

    // The response, once complete (status, headers, decompressed body).
    NetworkResponse takeResponse();

private:
    struct State;
    std::unique_ptr<State> m_state;
};
