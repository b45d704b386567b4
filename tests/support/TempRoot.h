/*
 * Gives a test a throwaway folder with a simulated platform on it, and helpers that read or
 * replace whole files.
 */
#pragma once

#include "platform/sim/SimPlatform.h"

#include <QFile>
#include <QTemporaryDir>

#include <memory>

// A temporary root folder with the simulated platform laid out under it.
struct SimFixture {
    // Declared before `sim`, which takes its path on construction and is destroyed before the
    // folder is removed.
    QTemporaryDir root;
    std::unique_ptr<SimPlatform> sim = std::make_unique<SimPlatform>(root.path());

    Platform& platform() { return sim->platform; }
};

// A file that cannot be opened reads the same as an empty one.
inline QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool writeAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}
