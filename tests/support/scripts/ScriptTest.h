#pragma once

#include "tests/support/engine/EngineTest.h"

#include <QMap>

namespace kv::test {

class ScriptTest : public EngineTest {
protected:
    explicit ScriptTest(Cdp cdp = Cdp::Double) : EngineTest(cdp) {}

    QString Temp(const QString& name = {}) const { return State.Folders.TempDir + name; }

    /// Runs batch lines in the temporary folder; they must succeed.
    void RunLines(const QStringList& lines);
    /// A tone of one second.
    void MakeSound(const QString& name, int channels);
    /// A second of four plucked notes parted by exact silences, for the processes that find grains or gaps.
    void MakePlucks(const QString& name, int channels);

    /// A run on cell A_0, with the file types that the process has.
    static ScriptRequest RequestFor(int process, const QString& program, const QString& params, int channels,
                                    int mode = 1);
    /// Writes and runs the request. It must print no error, and leave the output that the writer named.
    ScriptResult Run(const ScriptRequest& request);

    /// The temporary files that are not batches, with their contents.
    QMap<QString, QByteArray> Files() const;
    int ChannelsOf(const QString& name) const;
    double LengthOf(const QString& name) const;

private:
    void RunCleanly(const QString& script);
};

} // namespace kv::test
