// The recognition engine, loaded only by the text-recognition child: Tesseract for the lines
// of text, ZXing for barcodes.
#include "textrecognition/OcrEngineAbi.h"

// In the ZXing versions whose Result::text() is a wide string by default, this macro makes it a
// UTF-8 std::string, as the payload below needs. The library's headers read it, so it has to stand
// before their include.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>
#include <tesseract/baseapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Cuts the message to what fits and always ends it with a null byte. The message goes in as an
// argument, not as the format, so a percent sign in an exception's text is copied as it is.
void copyError(char* error, unsigned long size, const std::string& message)
{
    if (size == 0)
        return;
    std::snprintf(error, size, "%s", message.c_str());
}

// Packs major and minor into one number and ignores the rest: "5.3.4" gives 5 * 100 + 3 = 503. A
// lone "5" gives 500, since one parsed number is enough; null or text that starts with no number
// gives 0.
int revisionOf(const char* version)
{
    int major = 0;
    int minor = 0;
    if (!version || std::sscanf(version, "%d.%d", &major, &minor) < 1)
        return 0;
    return major * 100 + minor;
}

// Everything that remains of a line once its trailing line breaks are gone; blank lines
// count as empty.
std::string lineText(const char* raw)
{
    std::string text = raw ? raw : "";
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    // Only the test looks past spaces and tabs: a line with other content keeps its own, so "
    // Total \n" comes back as "  Total ".
    if (text.find_first_not_of(" \t") == std::string::npos)
        return {};
    return text;
}

}  // namespace

// Returns 0 on success and 1 on failure with a message in the error buffer; the revision is
// written only on success. Barcodes reach the sink before the text run begins, so a call that
// fails later may already have reported some.
extern "C" __attribute__((visibility("default"))) int
tervalin_ocr_recognize(const TervalinOcrRequest* request, const TervalinOcrSink* sink, int* revision,
                       char* error, unsigned long errorSize)
{
    try {
        // The text image, with the found codes painted white: their modules read as noise and
        // break the printed lines around them apart.
        const TervalinOcrImage& image = request->text;
        // A copy, because the request's pixels are read-only here and the codes get painted over.
        // It takes whole rows with their padding, and the cast makes the product a size_t so that
        // it can't overflow an int.
        std::vector<unsigned char> pixels(image.pixels,
                                          image.pixels + std::size_t(image.bytesPerLine) * image.height);
        if (request->findBarcodes) {
            const TervalinOcrImage& codes = request->barcodes;
            const ZXing::ImageView view(codes.pixels, codes.width, codes.height, ZXing::ImageFormat::Lum,
                                        codes.bytesPerLine);
#if __has_include(<ZXing/ReaderOptions.h>)
            ZXing::ReaderOptions hints;
#else
            ZXing::DecodeHints hints;
#endif
            hints.setTryHarder(true);
            hints.setTryRotate(true);
            for (const ZXing::Result& result : ZXing::ReadBarcodes(view, hints)) {
                if (!result.isValid())
                    continue;
                const std::string payload = result.text();
                sink->barcode(sink->context, payload.c_str());
                // The barcode image may differ in size from the text image, so positions are
                // scaled: with codes 2000 wide and text 1000 wide, sx is 0.5 and a corner at x 400
                // lands at 200.
                const double sx = double(image.width) / codes.width;
                const double sy = double(image.height) / codes.height;
                // The box starts inside out, so that the first corner sets the edges and the
                // others can only widen it.
                int left = codes.width, top = codes.height, right = 0, bottom = 0;
                for (const ZXing::PointI& corner : result.position()) {
                    left = std::min(left, corner.x);
                    right = std::max(right, corner.x);
                    top = std::min(top, corner.y);
                    bottom = std::max(bottom, corner.y);
                }
                // A margin of a few modules around the code.
                const int margin = std::max(4, (right - left) / 10);
                // With left 100, right 300 and sx 0.5 the margin is 20, so the columns run from 40
                // up to but not including 160. The clamps keep a code near the border from writing
                // outside the copy.
                const int x0 = std::clamp(int((left - margin) * sx), 0, image.width);
                const int x1 = std::clamp(int((right + margin) * sx), 0, image.width);
                const int y0 = std::clamp(int((top - margin) * sy), 0, image.height);
                const int y1 = std::clamp(int((bottom + margin) * sy), 0, image.height);
                // Rows are bytesPerLine apart, not width, and a pixel is one byte, with 255 as
                // white.
                for (int y = y0; y < y1; ++y)
                    std::fill_n(pixels.begin() + std::ptrdiff_t(y) * image.bytesPerLine + x0, x1 - x0, 255);
            }
        }

        tesseract::TessBaseAPI api;
        // The engine's own messages go nowhere; failures come back as values.
        api.SetVariable("debug_file", "/dev/null");
        if (api.Init(request->dataPath, request->languages, tesseract::OEM_LSTM_ONLY) != 0) {
            copyError(error, errorSize,
                      std::string("could not load the recognizer's language data \"") + request->languages +
                          "\" from " + (request->dataPath ? request->dataPath : "the default folder"));
            return 1;
        }
        api.SetPageSegMode(tesseract::PSM_AUTO);
        api.SetImage(pixels.data(), image.width, image.height, 1, image.bytesPerLine);
        // Has to follow SetImage, as it applies to the image just set. The value is in pixels per
        // inch.
        api.SetSourceResolution(96);
        if (api.Recognize(nullptr) != 0) {
            copyError(error, errorSize, "the recognizer could not recognise the image");
            return 1;
        }
        std::unique_ptr<tesseract::ResultIterator> lines(api.GetIterator());
        // An image without text is no failure: the loop is skipped and the call still returns 0.
        // The iterator already stands on the first line, hence a loop that advances at its end.
        if (lines && !lines->Empty(tesseract::RIL_TEXTLINE)) {
            do {
                // Tesseract hands over an array that the caller must free with delete[].
                std::unique_ptr<char[]> raw(lines->GetUTF8Text(tesseract::RIL_TEXTLINE));
                const std::string text = lineText(raw.get());
                // In a do-while loop, continue goes to the condition, so Next() still moves on
                // past the blank line.
                if (text.empty())
                    continue;
                // Tesseract's percentage becomes a fraction, 87 giving 0.87. The text pointer is
                // valid only during the call, so the sink must copy what it keeps.
                sink->line(sink->context, text.c_str(), lines->Confidence(tesseract::RIL_TEXTLINE) / 100.0);
            } while (lines->Next(tesseract::RIL_TEXTLINE));
        }
        *revision = revisionOf(tesseract::TessBaseAPI::Version());
        api.End();
        return 0;
    } catch (const std::exception& e) {
        // Exceptions end here as a return value, so that none crosses the C interface into the
        // caller.
        copyError(error, errorSize, std::string("the recognizer failed: ") + e.what());
        return 1;
    } catch (...) {
        copyError(error, errorSize, "the recognizer failed");
        return 1;
    }
}
