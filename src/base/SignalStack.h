#pragma once

// Gives the calling thread its own stack for signal handlers, so that a stack overflow on
// that thread can still be reported by the fatal-signal handler. Idempotent per thread; the
// stack is released when the thread ends.
void prepareSignalStackForThisThread();
