/*
 * Registers a heap block as the calling thread's alternate signal stack the first time the thread
 * asks, through a thread_local object that detaches and frees it when the thread ends.
 */
#include "base/SignalStack.h"

#include <csignal>
#include <cstdlib>
#include <memory>

namespace {

constexpr std::size_t kSize = 64 * 1024;

struct ThreadSignalStack {
    ThreadSignalStack() : memory(static_cast<char*>(std::malloc(kSize)))
    {
        if (!memory)
            return;
        stack_t stack{};
        stack.ss_sp = memory;
        stack.ss_size = kSize;
        if (sigaltstack(&stack, nullptr) != 0) {
            std::free(memory);
            memory = nullptr;
        }
    }
    ~ThreadSignalStack()
    {
        // Null when the allocation or the registration failed, so nothing is attached.
        if (!memory)
            return;
        // Detach the stack before its memory goes.
        stack_t disable{};
        disable.ss_flags = SS_DISABLE;
        sigaltstack(&disable, nullptr);
        std::free(memory);
    }
    char* memory;
};

}  // namespace

void prepareSignalStackForThisThread()
{
    thread_local ThreadSignalStack stack;
    (void)stack;
}
