/*
 * Holds the one program-wide list, built at the first call.
 */
#include "platform/session/SessionNotes.h"

QStringList& sessionNotes()
{
    static QStringList notes;
    return notes;
}
