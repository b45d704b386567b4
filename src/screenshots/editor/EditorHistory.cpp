/*
 * Makes adding and removing an annotation reversible by editing the caller's list in place and
 * calling the changed callback after an edit. Both commands look the annotation up by id at the
 * moment of the step, since other edits may have moved it, and keep the value and index they took
 * out. The commands hold a reference to the list, so it must outlive them.
 */
#include "screenshots/editor/EditorHistory.h"

#include <algorithm>

qsizetype annotationIndex(const QList<Annotation>& list, QUuid id)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (list[i].id == id)
            return i;
    }
    return -1;
}

AddAnnotationCommand::AddAnnotationCommand(QList<Annotation>& list, Annotation annotation,
                                           std::function<void()> changed)
    : m_list(list), m_annotation(std::move(annotation)), m_index(list.size()), m_changed(std::move(changed))
{}

void AddAnnotationCommand::redo()
{
    // The list may have shrunk since the index was taken: index 3 with two entries left becomes 2,
    // an append.
    m_list.insert(std::clamp<qsizetype>(m_index, 0, m_list.size()), m_annotation);
    m_changed();
}

void AddAnnotationCommand::undo()
{
    const qsizetype index = annotationIndex(m_list, m_annotation.id);
    if (index < 0)
        return;
    m_index = index;
    m_annotation = m_list.takeAt(index);
    m_changed();
}

RemoveAnnotationCommand::RemoveAnnotationCommand(QList<Annotation>& list, QUuid id,
                                                 std::function<void()> changed)
    : m_list(list), m_id(id), m_changed(std::move(changed))
{}

void RemoveAnnotationCommand::redo()
{
    const qsizetype index = annotationIndex(m_list, m_id);
    if (index < 0)
        return;
    m_index = index;
    m_annotation = m_list.takeAt(index);
    m_changed();
}

void RemoveAnnotationCommand::undo()
{
    // Still -1 while no redo has found the annotation, so there is no value to put back.
    if (m_index < 0)
        return;
    m_list.insert(std::clamp<qsizetype>(m_index, 0, m_list.size()), m_annotation);
    m_changed();
}
