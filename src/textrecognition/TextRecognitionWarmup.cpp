/*
 * Draws one small sample picture and sends it through the accurate recognition again and again.
 * start() makes the picture, schedules a single delayed run and starts the repeating timer; a run
 * without a picture returns at once. The destructor clears the shared self pointer, which the
 * delayed callback checks before touching the object.
 */
#include "textrecognition/TextRecognitionWarmup.h"

#include "textrecognition/TextRecognizer.h"

#include <QFont>
#include <QPainter>

using namespace std::chrono_literals;

TextRecognitionWarmup::TextRecognitionWarmup(TextRecognizer& recognizer, Scheduler& scheduler)
    : m_recognizer(recognizer), m_scheduler(scheduler), m_timer(scheduler),
      m_self(std::make_shared<TextRecognitionWarmup*>(this))
{}

TextRecognitionWarmup::~TextRecognitionWarmup()
{
    *m_self = nullptr;
}

std::optional<QImage> TextRecognitionWarmup::makeWarmupImage()
{
    QImage image(200, 40, QImage::Format_ARGB32);
    if (image.isNull())
        return std::nullopt;
    image.fill(Qt::white);
    QPainter painter(&image);
    if (!painter.isActive())
        return std::nullopt;
    QFont font;
    font.setPixelSize(20);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QRect(12, 8, 188, 28), Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("Warm up 12345"));
    // Painting must end before the image is handed out, since the painter still refers to it.
    painter.end();
    return image;
}

void TextRecognitionWarmup::start()
{
    m_sampleImage = makeWarmupImage();
    std::weak_ptr<TextRecognitionWarmup*> self = m_self;
    m_scheduler.schedule(3s, [self] {
        if (auto alive = self.lock(); alive && *alive)
            (*alive)->run(QStringLiteral("launch"));
    });
    m_timer.start(600s, true, [this] { run(QStringLiteral("periodic")); });
}

void TextRecognitionWarmup::run(const QString& reason)
{
    if (!m_sampleImage)
        return;
    // The empty completion discards the text, and barcodes are not searched for.
    m_recognizer.recognizeAccurate(*m_sampleImage, QStringLiteral("warmup ") + reason, false,
                                   reason != QStringLiteral("periodic"), {});
}
