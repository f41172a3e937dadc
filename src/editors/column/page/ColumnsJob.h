#pragma once

#include "editors/column/operations/ColumnOperations.h"
#include "platform/files/Outcome.h"

#include <QStringList>

#include <optional>

namespace kv {

/// The parameters of a run. A value is absent when its panel is hidden or switched off.
struct ColumnValues {
    std::optional<QString> Param;
    std::optional<QString> Threshold;
    bool BelowThreshold = false;
};

/// The flag with its value, and the threshold: "-a5", "{100".
QStringList BuildColumnsFlags(const QString& flag, const ColumnValues& values);

/// One operation on one file, with whatever its recipe must do before and after the call of `columns`.
class ColumnsJob {
public:
    /// `scratch` is a file that the job may use as it likes.
    ColumnsJob(const ColumnOperation& operation, ColumnValues values, QString input, QStringList furtherInputs,
               QString output, QString scratch);

    /// The files that the job will leave; the first is its result.
    QStringList Outputs() const;
    /// The first file in the job's way, if any. Nothing else may be called while there is one.
    QString Obstacle() const;

    Outcome Prepare();
    /// To be run in the output's folder, after Prepare. Empty when that has done all the work.
    const QStringList& Command() const { return m_command; }
    /// The file that takes the command's standard output, if any.
    QString Redirection() const;
    /// Gives the outputs their final form. Fails when one is missing or empty.
    Outcome Finish() const;
    void Discard() const;

private:
    bool IsNumbered() const;
    QStringList NumberedFiles(const QString& separator, const QString& extension) const;
    /// The files that `columns` itself writes.
    QStringList RawOutputs() const;
    QString Argument(const QString& path) const;
    Outcome PrepareGenerated();
    Outcome WorkInEditor() const;
    int Count() const;

    const ColumnOperation& m_operation;
    ColumnValues m_values;
    QString m_input;
    QStringList m_furtherInputs;
    QString m_output;
    QString m_scratch;
    QStringList m_command;
};

} // namespace kv
