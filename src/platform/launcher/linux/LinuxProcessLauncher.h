#pragma once

#include "platform/launcher/ProcessLauncher.h"

// posix_spawn, and one waiting thread per child that reaps it.
class LinuxProcessLauncher final : public ProcessLauncher {
public:
    Result<std::shared_ptr<LaunchedProcess>> launch(const LaunchRequest& request,
                                                    ExitHandler onExit = {}) override;
};
