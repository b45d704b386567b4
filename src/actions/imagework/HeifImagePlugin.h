#pragma once

#include <QImageIOHandler>
#include <QImageIOPlugin>

#include <memory>

// Reads HEIC and HEIF files (the primary image, turned as the file says) through libheif.
// Reading only. The file is read in place from a seekable device, as libheif asks for its
// parts; a file larger than the decode limit is refused unread, and an image larger than the
// limits on sides and pixels is refused before it is decoded. Asked for a scaled size, it decodes the file's embedded thumbnail when one is
// at least that large, which makes previews of phone photos cheap.
class HeifImageHandler final : public QImageIOHandler {
public:
    HeifImageHandler();
    ~HeifImageHandler() override;

    bool canRead() const override;
    bool read(QImage* image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant& value) override;
    bool supportsOption(ImageOption option) const override;

    static bool canRead(QIODevice* device);

private:
    struct OpenedFile;
    // The file opened on the device (once): its size checked and its boxes read, nothing
    // decoded yet; null when it is not a HEIF file this reader takes.
    const OpenedFile* load() const;

    mutable std::unique_ptr<OpenedFile> m_opened;
    mutable bool m_loaded = false;
    QSize m_scaledSize;
};

class HeifImagePlugin final : public QImageIOPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QImageIOHandlerFactoryInterface_iid FILE "HeifImagePlugin.json")

public:
    Capabilities capabilities(QIODevice* device, const QByteArray& format) const override;
    QImageIOHandler* create(QIODevice* device, const QByteArray& format = QByteArray()) const override;
};
