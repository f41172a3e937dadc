#pragma once

#include "runengine/conversions/Conversions.h"
#include "workspace/files/FileOpener.h"
#include "workspace/inputs/SecondaryInputs.h"
#include "workspace/paste/SegmentPaste.h"

namespace kv {

/// Turns what the user points at, a cell or a file, into an input of the type that the waiting process reads.
class InputPicker {
public:
    struct Uses {
        WorkspaceState& State;
        Dialogs& User;
        GridModel& Grid;
        GridNavigator& Navigator;
        FileCopier& Copier;
        FileLoader& Loader;
        FileOpener& Opener;
        Conversions& Convert;
        SegmentPaste& Paste;
        SecondaryInputs& Inputs;
    };
    explicit InputPicker(const Uses& uses) : m_use(uses) {}

    void PickInputFromCell(CellPos cell);

    /// The first further input has to be a cell, so it is given a free row; later ones are only listed.
    void TakeOpenedFile(const QString& file);
    void PickInputFromFile(const QString& file);

    /// `selected` is the path of the pool's selected entry, if it has one.
    void ImportFromPool(bool poolIsEmpty, const QString& selected);

    /// Opens the file selector for the required type.
    void OpenForInputType();

    /// Before a cell runs again, makes its stored inputs agree with what their cells hold now.
    void RefreshCellInputs(CellPos cell, int process);

private:
    bool Refuses(CellPos cell);
    QString MakePasteFile(CellPos cell);
    QString FileOfRequiredType(CellPos cell);
    QString RefreshedInput(const QString& name, int process);
    void Refuse(const QString& message) const;

    Uses m_use;
};

} // namespace kv
