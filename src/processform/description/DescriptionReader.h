#pragma once

#include "processform/description/ProcessDescription.h"

#include <QString>
#include <QStringList>

namespace kv {

struct LoadedDescription {
    enum class Status { Found, NoFile, NoSection, Malformed };

    Status Outcome = Status::Found;
    QString Problem;                ///< For the user; empty when found.
    ProcessDescription Description; ///< Empty unless found.

    bool Found() const { return Outcome == Status::Found; }
};

/// The trimmed lines from the first one that holds "[processNo]" up to the next empty line.
QStringList FindProcessSection(const QString& text, int processNo);

/// Reads a process from the whole text of a description file.
LoadedDescription ParseProcessDescription(const QString& text, int processNo, DescriptionForm form);

/// Reads a process from the file in `batFolder` that describes it.
LoadedDescription LoadProcessDescription(const QString& batFolder, int processNo);

} // namespace kv
