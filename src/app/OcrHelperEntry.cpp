#include "app/OcrHelperEntry.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

void runOCRHelperIfRequested(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--ocr-helper") != 0)
            continue;
        // Alone at the end it is ignored and the program starts as usual.
        if (i + 1 >= argc)
            return;
        // No recognition engine in this build yet: the parent reads this as a failure.
        std::fputs("{\"error\": \"text recognition is not available\", \"ms\": 0}\n", stdout);
        std::fflush(stdout);
        std::exit(2);
    }
}
