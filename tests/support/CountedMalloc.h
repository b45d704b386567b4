#pragma once

// Replaces the C allocation functions of the whole process with ones that call
// countedAllocation() first and then glibc's own. Include it in exactly one file of an
// executable, which defines countedAllocation(); never in a sanitizer build (the sanitizers own
// malloc).

#include <cerrno>
#include <cstddef>

void countedAllocation();

extern "C" {
void* __libc_malloc(size_t);
void* __libc_calloc(size_t, size_t);
void* __libc_realloc(void*, size_t);
void* __libc_memalign(size_t, size_t);
void* malloc(size_t size)
{
    countedAllocation();
    return __libc_malloc(size);
}
void* calloc(size_t count, size_t size)
{
    countedAllocation();
    return __libc_calloc(count, size);
}
void* realloc(void* p, size_t size)
{
    countedAllocation();
    return __libc_realloc(p, size);
}
void* memalign(size_t alignment, size_t size)
{
    countedAllocation();
    return __libc_memalign(alignment, size);
}
int posix_memalign(void** out, size_t alignment, size_t size)
{
    countedAllocation();
    *out = __libc_memalign(alignment, size);
    return *out ? 0 : ENOMEM;
}
void* aligned_alloc(size_t alignment, size_t size)
{
    countedAllocation();
    return __libc_memalign(alignment, size);
}
}
