#pragma once

#include <QImageIOHandler>
#include <QImageIOPlugin>

// Reads HEIC and HEIF files (the primary image, turned as the file says) through libheif.
// Reading only. Asked for a scaled size, it decodes the file's embedded thumbnail when one is
// at least that large, which makes previews of phone photos cheap.
class HeifImageHandler final : public QImageIOHandler {
public:
    bool canRead() const override;
    bool read(QImage* image) override;
    QVariant option(ImageOption option) const override;
    void setOption(ImageOption option, const QVariant& value) override;
    bool supportsOption(ImageOption option) const override;

    static bool canRead(QIODevice* device);

private:
    bool load() const;

    mutable QByteArray m_data;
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
