#pragma once

#include "workspace/state/AnalysisDefaults.h"

#include <QList>
#include <QStringList>

// The batches that derive one kind of file of a cell from another. Most take the channel count, "~" and the row
// letter, and the column. The cell batches stored in patches call them by name, so names and arguments are fixed.
namespace kv {

struct HelperScript {
    QString Name;
    QStringList Lines;
};

QList<HelperScript> HelperScripts(const QString& cdpFolder, const AnalysisDefaults& defaults);
QStringList HelperScriptNames();

/// The helper that makes a cell's file with this extension; empty when there is none.
QString HelperForExtension(const QString& extension);

/// "-c1024 -o3"
QString PvocArguments(const AnalysisDefaults& defaults);

/// " -s60" and the like, for each pitch option that is not CDP's own default.
QString GetPitchFlags(const AnalysisDefaults& defaults);

/// The window, and the threshold unless it is "0", for extracting a breakpoint envelope.
QString EnvelopeArguments(const AnalysisDefaults& defaults);

} // namespace kv
