#pragma once

#include <functional>

// Runs work on a later turn of the main thread's event loop ("the main queue").
namespace MainQueue {
void async(std::function<void()> work);
}
