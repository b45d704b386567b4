/*
 * Turns a sampling request into the argument list of a simulated tool run and hands it, with the
 * exit handler, to `runs`, which launches it.
 */
#include "platform/sampler/sim/SimStackSampler.h"

Result<std::shared_ptr<LaunchedProcess>> SimStackSampler::start(const SampleRequest& request,
                                                                ExitHandler onFinished)
{
    QStringList arguments{QString::number(request.pid), QString::number(request.seconds)};
    if (request.mayDie)
        arguments << QStringLiteral("-mayDie");
    arguments << QStringLiteral("-file") << request.file;
    return runs.launch({QStringLiteral("stack-sampler"), arguments, {}}, std::move(onFinished));
}
