#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

// The text-recognition child: the program started with "--ocr-helper" and an image path
// recognises that one image, writes one JSON object on one line to its standard output and
// ends with status 0 (recognised), 1 (the image could not be read) or 2 (the recognition
// failed). It runs before any application object exists: no display, no bus, no log.

// What the argument list asks for; none when the process is not a child (no "--ocr-helper",
// or nothing after it). The first "--ocr-helper" counts; "--barcodes" and "--fast" count
// anywhere in the list.
struct OcrHelperArguments {
    QString imagePath;
    bool barcodes = false;
    bool fast = false;
};
std::optional<OcrHelperArguments> ocrHelperArguments(int argc, const char* const* argv);

// Returns when the process is not a child; otherwise recognises and ends the process.
void runOCRHelperIfRequested(int argc, char** argv);

// Recognises the image and writes the object; returns the exit status.
int runOCRHelper(const QString& imagePath, bool barcodes, bool fast);

// User plus system CPU time of this process, in whole milliseconds.
qint64 helperCPUMilliseconds();

// The engine's language codes for English and the user's interface languages whose data is
// installed in `dataFolder`, at most three, English first.
QStringList recognitionLanguages(const QStringList& uiLanguages, const QString& dataFolder);
