#pragma once

// Heap allocations made by the whole benchmark process so far.
long long heapAllocationCount();
