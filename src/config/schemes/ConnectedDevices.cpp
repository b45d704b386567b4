/*
 * Keeps one process-wide, non-owning pointer to the current device source and answers with a
 * permanent empty list while it is null.
 */
#include "config/schemes/ConnectedDevices.h"

namespace {

const StaticConnectedDevices& noDevices()
{
    static const StaticConnectedDevices empty;
    return empty;
}

const ConnectedDevices* g_registered = nullptr;

}  // namespace

const ConnectedDevices& ConnectedDevices::shared()
{
    return g_registered ? *g_registered : noDevices();
}

void ConnectedDevices::setShared(const ConnectedDevices* devices)
{
    g_registered = devices;
}
