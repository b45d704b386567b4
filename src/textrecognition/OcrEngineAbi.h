#pragma once

// The boundary between the text-recognition child and its engine plug-in. Only plain C types
// cross it: the plug-in is loaded with its own symbol scope and may bring libraries that the
// program must never share a process with.

extern "C" {

// 8-bit grey pixels, rows `bytesPerLine` apart.
struct TervalinOcrImage {
    const unsigned char* pixels;
    int width;
    int height;
    int bytesPerLine;
};

// Where the engine reports what it found, in reading order. Texts are UTF-8; a barcode
// without a payload text gives a null pointer.
struct TervalinOcrSink {
    void* context;
    void (*line)(void* context, const char* text, double confidence);
    void (*barcode)(void* context, const char* payload);
};

struct TervalinOcrRequest {
    TervalinOcrImage text;      // recognised as text
    TervalinOcrImage barcodes;  // searched for barcodes when `findBarcodes` is set
    int findBarcodes;
    const char* languages;  // the engine's language codes joined with '+'
    const char* dataPath;   // the folder of the language data
};

// Returns 0 with the engine's revision in `revision`, or a non-zero value with a message in
// `error` (always terminated) when the engine or its language data cannot be loaded.
typedef int (*TervalinOcrRecognize)(const TervalinOcrRequest* request, const TervalinOcrSink* sink,
                                    int* revision, char* error, unsigned long errorSize);

#define TERVALIN_OCR_ENTRY "tervalin_ocr_recognize"
#define TERVALIN_OCR_PLUGIN "libtervalin-ocr-engine.so"
}
