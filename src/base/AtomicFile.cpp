#include "base/AtomicFile.h"

#include <QSaveFile>

Status writeFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::failure(file.errorString());
    if (file.write(bytes) != bytes.size()) {
        const QString message = file.errorString();
        file.cancelWriting();
        return Status::failure(message);
    }
    if (!file.commit())
        return Status::failure(file.errorString());
    return Status::success();
}
