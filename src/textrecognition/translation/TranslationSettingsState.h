#pragma once

#include "base/Scheduler.h"
#include "config/preferences/PreferenceKeys.h"
#include "textrecognition/translation/TranslationProvider.h"

#include <QObject>
#include <QString>

class APIKeyStore;
class SystemTranslation;

// The translation settings inside the translate popover: the provider (stored the moment it
// is chosen), a new key for it (stored in the keyring on Save, removed by Remove; a stored key
// is never loaded back) and its model override (stored on Save). finished() asks the owner to
// close the settings. Main thread only.
class TranslationSettingsState : public QObject {
    Q_OBJECT
public:
    enum class SaveStatus { idle, saved, failed };

    struct Services {
        PreferenceStore& preferences;
        APIKeyStore& keys;
        const SystemTranslation& system;
        Scheduler& scheduler;
    };

    explicit TranslationSettingsState(Services services, QObject* parent = nullptr);

    // The chosen provider (a stored text that names none is the system provider).
    TranslationProvider provider() const;
    QString apiKey() const { return m_apiKey; }
    bool showKey() const { return m_showKey; }
    QString modelID() const { return m_modelID; }
    bool hasUnsavedChanges() const { return m_hasUnsavedChanges; }
    SaveStatus saveStatus() const { return m_saveStatus; }
    // Asks the keyring each time: the display always follows it.
    bool hasAPIKey() const;
    bool isSaveEnabled() const;
    // Whether the model field holds more than white space (Reset is offered then).
    bool canResetModel() const { return !m_modelID.trimmed().isEmpty(); }

    // Texts for the current provider.
    QString keyPlaceholder() const;
    QString keyHint() const;
    QString modelHint() const;
    // What the form says in place of the key and model fields for the system provider.
    QString systemNote() const;

    // The form came on screen: the fields are loaded for the current provider.
    void reload();
    void selectProvider(TranslationProvider provider);
    void setAPIKey(const QString& key);
    void setModelID(const QString& model);
    void toggleShowKey();
    void removeKey();
    void resetModel();
    // Stores the model override and the typed key; closes the form 0.8 s after a success.
    void save();
    // Done: closes without storing anything.
    void done();

signals:
    void changed();
    void finished();

private:
    // Sets both fields; a field whose value changed counts as an edit once the rest is done
    // (as a change handler would see it).
    void loadFields(const QString& key, const QString& model);
    void markEdited();

    Services m_services;
    BoundPreference<QString> m_providerRaw;
    QString m_apiKey;
    bool m_showKey = false;
    QString m_modelID;
    bool m_hasUnsavedChanges = false;
    SaveStatus m_saveStatus = SaveStatus::idle;
};
