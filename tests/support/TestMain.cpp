#include "diagnostics/DebugLog.h"
#include "platform/sim/SimPlatform.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Every test process runs with a QApplication on the offscreen platform and with the shared
// debug log over simulated services in a temporary folder, so that nothing a component logs
// reaches the user's real files.
int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir root;
    SimPlatform sim(root.path());
    DebugLog log(sim.platform);
    DebugLog::setShared(&log);
    const int status = RUN_ALL_TESTS();
    DebugLog::setShared(nullptr);
    return status;
}
