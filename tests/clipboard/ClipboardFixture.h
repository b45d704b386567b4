#pragma once

#include "../screenshots/gallery/GalleryFixture.h"

#include <QDir>

// A clipboard folder in the temporary root.
inline QString makeFolder(SimFixture& sim, const QString& name = QStringLiteral("Clipboard"))
{
    const QString folder = sim.root.path() + u'/' + name;
    QDir().mkpath(folder);
    return folder;
}
