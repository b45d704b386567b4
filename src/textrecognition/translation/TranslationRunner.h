#pragma once

#include "platform/network/Network.h"
#include "textrecognition/translation/TranslationProvider.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class AITranslator;
class APIKeyStore;
class SystemTranslation;

// Runs one translation at a time for its owner, the translate popover: through the system's
// translation service for the system provider, through AITranslator for the others. A run is
// named by its key (provider, target id, attempt); the owner hands the current values in
// after every change, and a new key starts a new run. The run it replaces is cancelled and
// whatever it still reports is dropped, so a late result never reaches the owner. Reports
// come as signals on the main thread, always after apply() has returned. Main thread only.
class TranslationRunner : public QObject {
    Q_OBJECT
public:
    struct Services {
        SystemTranslation& system;
        AITranslator& ai;
        const APIKeyStore& keys;
        // Runs work on the main thread later (the main queue).
        CompletionQueue queue;
    };

    struct Key {
        TranslationProvider provider = TranslationProvider::apple;
        QString target;
        int attempt = 0;

        friend bool operator==(const Key&, const Key&) = default;
    };

    explicit TranslationRunner(Services services, QObject* parent = nullptr);
    ~TranslationRunner() override;

    // The owner's current values: starts a run when nothing ran since the last stop() or the
    // key differs from the last run's. A change of the text alone starts nothing. A blank text
    // is never translated and nothing is reported for it.
    void apply(const std::optional<QString>& sourceText, const Key& key);
    // The content that shows the translation went away: the run in flight is cancelled.
    void stop();
    // The key of the last run started, while it counts.
    std::optional<Key> currentKey() const { return m_key; }

    static QString unavailableMessage();

signals:
    // A finished translation with the source and target language tags (empty when unknown).
    void translated(const QString& text, const QString& sourceTag, const QString& targetTag);
    void failed(const QString& message);

private:
    void run(const QString& text, const Key& key);
    void cancelRun();
    // Hands `report` to the main queue; it runs only while run `generation` is still the
    // latest and this runner still exists.
    void deliver(quint64 generation, std::function<void(TranslationRunner&)> report);

    Services m_services;
    std::optional<Key> m_key;
    quint64 m_generation = 0;
    std::shared_ptr<NetworkCancellation> m_cancellation;
};
