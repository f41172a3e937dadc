#pragma once

#include "processform/exchange/ProcessFormHost.h"

#include <QString>

namespace kv {

/// The list of sounds that the mix editor reads from the temporary folder when it opens. Each line is a path,
/// three blanks and the label of the cell's source.
inline const QString kMixInputList = QStringLiteral("~mixfiles.txt");

struct MixRequest {
    int ProcessNo = 0;
    QString ProcessName;
    QString Infile;
    /// "~" and the output cell's name, which the mixfile takes.
    QString CellFile;
    /// Opens the mixfile that the cell has already.
    bool ReEditMode = false;
};

struct MixResult {
    /// Its process, mode, program and parameters count; mode 0 means cancelled.
    ComStrRec ComStr;
    /// The mixfile as the user named it, from which a name for the result is proposed.
    QString MixfileName;
};

class MixEditorHost {
public:
    virtual ~MixEditorHost() = default;
    virtual MixResult ShowMixEditor(const MixRequest& request) = 0;
};

struct BandResult {
    /// The mode, program and parameters count; mode 0 means cancelled.
    ComStrRec ComStr;
    /// Besides its cell, the result is kept under this name (with the cell's channel part); empty for none.
    QString KeepCopyAs;
};

class BandEditorHost {
public:
    virtual ~BandEditorHost() = default;
    virtual BandResult ShowBandEditor() = 0;
};

/// The windows are made after the rules and put themselves here. A request for one that is missing is cancelled.
struct RunHosts {
    ProcessFormHost* Form = nullptr;
    MixEditorHost* MixEditor = nullptr;
    BandEditorHost* BandEditor = nullptr;
};

} // namespace kv
