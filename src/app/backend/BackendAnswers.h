#pragma once

#include "platform/network/Network.h"
#include "platform/systemlog/SystemLog.h"

#include <QByteArray>
#include <QString>

#include <optional>

// Reading what the backend answers (docs/backend-api.md). Its bytes come from the network:
// anything may arrive, and nothing here trusts its shape.
namespace BackendAnswers {

// What went wrong with an answer that is not a 2xx: its "message" when it has one, else the
// status.
QString errorOf(const NetworkResponse& response);

// "minimumVersion" of the constants document's body: an integer, or a text of a whole number.
// Logs what was found, or why nothing was.
std::optional<qint64> minimumVersionOf(const QByteArray& body, const SystemLogHandle& log);

}  // namespace BackendAnswers
