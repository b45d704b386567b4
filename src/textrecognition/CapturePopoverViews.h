#pragma once

#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QAbstractButton;

// The contents of the status item's popovers around a capture. They show their values and
// report presses; the status item makes, places and closes the popovers. Each view's window
// title is its title, for the window that holds it where there is no tray.

// Right after a screenshot was saved, 200 × 85: "Copy" and "Edit".
class ScreenshotPopoverView : public QWidget {
    Q_OBJECT
public:
    ScreenshotPopoverView(QString imagePath, std::function<void()> onCopy, std::function<void()> onEdit,
                          QWidget* parent = nullptr);
    QAbstractButton* copyButton() const { return m_copy; }
    QAbstractButton* editButton() const { return m_edit; }

private:
    QAbstractButton* m_copy = nullptr;
    QAbstractButton* m_edit = nullptr;
};

// While a capture is being recognised, 280 wide.
class RecognizingPopoverView : public QWidget {
    Q_OBJECT
public:
    explicit RecognizingPopoverView(QWidget* parent = nullptr);
};

// Once the recognised text is on the clipboard (or nothing was found), 280 wide. A text with a
// link shows its preview as a button that opens the link.
class TextDetectedPopoverView : public QWidget {
    Q_OBJECT
public:
    using OpenUrl = std::function<bool(const QUrl&)>;
    TextDetectedPopoverView(std::optional<QString> text, OpenUrl openUrl, QWidget* parent = nullptr);

    QString title() const;
    QString subtitle() const;
    QString iconName() const;
    std::optional<QUrl> detectedURL() const { return m_link; }
    bool hasLink() const { return m_link.has_value(); }
    // The preview box: a button with a link, a plain box without; none without text.
    QWidget* previewBox() const { return m_preview; }
    void openDetectedLink();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::optional<QString> m_text;
    std::optional<QUrl> m_link;
    OpenUrl m_openUrl;
    QWidget* m_preview = nullptr;
    QWidget* m_background = nullptr;
};
