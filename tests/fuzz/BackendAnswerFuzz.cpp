// Feeds arbitrary bytes, as the backend's server might send them, through the HTTP response
// reader (in two pieces, at a place the input chooses) and the readers of the answer's body,
// and checks the limits the network layer promises.

#include "FuzzCheck.h"
#include "app/backend/BackendAnswers.h"
#include "net/ResponseReader.h"

#include <cstdint>

namespace {

constexpr qint64 kBodyCap = 1 << 20;

class Clockless final : public Clock {
public:
    TimePoint now() const override { return {}; }
};

}  // namespace

// The first two bytes choose where the connection's bytes are cut in two and whether the
// request was a HEAD; the rest is what the server sent.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 2)
        return 0;
    const bool head = data[0] & 0x80;
    const std::size_t cut = std::min(std::size_t(((data[0] & 0x7f) << 8) | data[1]), size - 2);
    const char* bytes = reinterpret_cast<const char*>(data + 2);
    const std::size_t length = size - 2;

    ResponseReader reader(kBodyCap, head);
    std::optional<NetworkError> error = reader.feed(bytes, cut);
    if (!error && !reader.isComplete())
        error = reader.feed(bytes + cut, length - cut);
    if (!error && !reader.isComplete())
        error = reader.finish();
    check(!(error && reader.isComplete()), "an answer is either whole or refused");
    if (error) {
        check(!error->message.isEmpty(), "a refused answer says why");
        return 0;
    }
    check(reader.isComplete(), "after the end of the connection an answer is whole or refused");
    const NetworkResponse response = reader.takeResponse();
    check(response.status >= 200 && response.status <= 999, "a final answer has a final status");
    check(response.body.size() <= kBodyCap, "the body stays within its cap");
    if (head)
        check(response.body.isEmpty(), "an answer to HEAD has no body");

    Clockless clock;
    SystemLog log(clock, 8);
    const SystemLogHandle handle{log, QStringLiteral("fuzz"), QStringLiteral("BackendService")};
    check(!BackendAnswers::errorOf(response).isEmpty(), "a failed request says why");
    BackendAnswers::minimumVersionOf(response.body, handle);
    check(log.recentEntries(QStringLiteral("fuzz"), TimePoint()).size() == 1,
          "reading the minimum version logs one line");
    return 0;
}
