#pragma once

#include <cstdint>
#include <ucontext.h>

// The instruction a thread was at when a signal interrupted it, from the context a handler
// installed with SA_SIGINFO receives; 0 without a context or on an unknown architecture.
// Async-signal-safe.
inline std::uintptr_t interruptedProgramCounter(void* context)
{
    if (!context)
        return 0;
    const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
    return std::uintptr_t(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
    return std::uintptr_t(uc->uc_mcontext.pc);
#else
    (void)uc;
    return 0;
#endif
}
