#pragma once

#include "platform/launcher/sim/SimProcessLauncher.h"
#include "platform/sampler/StackSampler.h"

// Records the requests; a test ends each run with a status after writing its report. The
// runs are SimProcessLauncher processes whose arguments are the sampling tool's: the pid,
// the seconds, "-mayDie" when set, "-file" and the report's path.
class SimStackSampler final : public StackSampler {
public:
    Result<std::shared_ptr<LaunchedProcess>> start(const SampleRequest& request,
                                                   ExitHandler onFinished) override;
    QStringList waitingFrames() const override { return {}; }

    SimProcessLauncher runs;
};
