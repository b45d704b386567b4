#pragma once

#include "screenshots/annotation/Annotation.h"

#include <QList>
#include <QUndoCommand>

#include <functional>

// The operations of an editor's history, one command each. A command finds its annotation by
// id and puts it back at the index it had, and keeps the annotation's value as it was at its
// last undo or redo: a redo brings typed text back, and undoing one annotation leaves every
// other as it is (also text typed after the step).

// An annotation added by a drag (a shape, or a new text box). The first redo adds it.
class AddAnnotationCommand final : public QUndoCommand {
public:
    AddAnnotationCommand(QList<Annotation>& list, Annotation annotation, std::function<void()> changed);
    void redo() override;
    void undo() override;

private:
    QList<Annotation>& m_list;
    Annotation m_annotation;
    qsizetype m_index;
    std::function<void()> m_changed;
};

// A text box deleted. The first redo removes it.
class RemoveAnnotationCommand final : public QUndoCommand {
public:
    RemoveAnnotationCommand(QList<Annotation>& list, QUuid id, std::function<void()> changed);
    void redo() override;
    void undo() override;

private:
    QList<Annotation>& m_list;
    QUuid m_id;
    Annotation m_annotation;
    qsizetype m_index = -1;
    std::function<void()> m_changed;
};

// The index of the annotation with the id, or -1.
qsizetype annotationIndex(const QList<Annotation>& list, QUuid id);
