/*
 * Stores application identifiers in fixed-size character arrays, uses a snapshot of targets to
 * give input events a place and a receiving process, and answers questions about a process from
 * the shared target table. Absent answers cover both an unknown process and a known one whose
 * field is unset.
 */
#include "platform/targets/InputTargets.h"

#include "platform/events/InputEvent.h"

namespace {

// `identifier` into `name`, cut at a character's start so that what is kept stays valid UTF-8.
template <std::size_t N>
void setName(char (&name)[N], const QString& identifier)
{
    // Clears the whole array, so no bytes of a longer earlier name remain and the text ends in a
    // zero.
    std::memset(name, 0, N);
    const QByteArray utf8 = identifier.toUtf8();
    qsizetype length = std::min<qsizetype>(utf8.size(), qsizetype(N) - 1);
    // With N = 8, "abcdef" followed by a two-byte character is 8 bytes, so the length starts at 7.
    // Byte 7 is a continuation byte, so the length drops to 6, where a character starts, and
    // "abcdef" is kept.
    while (length > 0 && length < utf8.size() && (quint8(utf8[length]) & 0xc0) == 0x80)
        --length;
    std::memcpy(name, utf8.constData(), size_t(length));
}

}  // namespace

void InputTarget::setApplicationIdentifier(const QString& identifier)
{
    setName(application, identifier);
}

void TargetProcess::setApplicationIdentifier(const QString& identifier)
{
    setName(application, identifier);
}

void annotateWithTargets(const InputTargetsSnapshot& targets, InputEvent& event)
{
    if (!targets.known)
        return;
    // Set before the return for moves and drags, so those get the place as well, though no target.
    if (targets.pointerPlaceKnown)
        event.location = QPointF(targets.pointerX, targets.pointerY);
    // A move or drag goes where its press went: the window under the pointer would move a
    // drag to another application's chain halfway.
    if (event.type == InputEventType::mouseMoved || event.type == InputEventType::leftMouseDragged ||
        event.type == InputEventType::rightMouseDragged || event.type == InputEventType::otherMouseDragged)
        return;
    const bool key = event.type == InputEventType::keyDown || event.type == InputEventType::keyUp ||
                     event.type == InputEventType::flagsChanged;
    // Key events go to the process with the focus, the remaining types to the one under the
    // pointer.
    const qint32 pid = key ? targets.focus.processId : targets.pointer.processId;
    // Zero or less means no known process; the event then keeps the target it came with.
    if (pid > 0)
        event.setTargetProcessId(pid);
}

std::optional<QString> TargetApplications::applicationIdentifier(pid_t pid) const
{
    TargetProcess known;
    if (!m_targets->process(qint32(pid), known) || known.application[0] == 0)
        return std::nullopt;
    // The length is bounded by the array, so a name that fills it without a closing zero is not
    // read past its end.
    return QString::fromUtf8(known.application, qsizetype(strnlen(known.application, sizeof known.application)));
}

std::optional<pid_t> TargetApplications::parentProcess(pid_t pid) const
{
    TargetProcess known;
    // A parent of 0, which process 1 has, counts as absent, so a caller climbing from parent to
    // parent stops there.
    if (!m_targets->process(qint32(pid), known) || known.parent <= 0)
        return std::nullopt;
    return pid_t(known.parent);
}

std::optional<pid_t> TargetApplications::processGroup(pid_t pid) const
{
    TargetProcess known;
    if (!m_targets->process(qint32(pid), known) || known.group <= 0)
        return std::nullopt;
    return pid_t(known.group);
}
