#include "platform/targets/InputTargets.h"

#include "platform/events/InputEvent.h"

void InputTarget::setApplicationIdentifier(const QString& identifier)
{
    std::memset(application, 0, sizeof application);
    const QByteArray utf8 = identifier.toUtf8();
    // Cut at a character's start so that what is kept stays valid UTF-8.
    qsizetype length = std::min<qsizetype>(utf8.size(), qsizetype(sizeof application) - 1);
    while (length > 0 && length < utf8.size() && (quint8(utf8[length]) & 0xc0) == 0x80)
        --length;
    std::memcpy(application, utf8.constData(), size_t(length));
}

void annotateWithTargets(const InputTargetsSnapshot& targets, InputEvent& event)
{
    if (!targets.known)
        return;
    if (targets.pointerPlaceKnown)
        event.location = QPointF(targets.pointerX, targets.pointerY);
    // A move or drag goes where its press went: the window under the pointer would move a
    // drag to another application's chain halfway.
    if (event.type == InputEventType::mouseMoved || event.type == InputEventType::leftMouseDragged ||
        event.type == InputEventType::rightMouseDragged || event.type == InputEventType::otherMouseDragged)
        return;
    const bool key = event.type == InputEventType::keyDown || event.type == InputEventType::keyUp ||
                     event.type == InputEventType::flagsChanged;
    const qint32 pid = key ? targets.focus.processId : targets.pointer.processId;
    if (pid > 0)
        event.setTargetProcessId(pid);
}
