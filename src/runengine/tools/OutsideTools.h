#pragma once

#include "runengine/runner/ScriptRunner.h"
#include "workspace/grid/GridModel.h"

namespace kv {

inline constexpr int kMaxFavourites = 10;

/// The favourite programs, as their file holds them: a heading, then a title and a program path for each.
struct Favourites {
    QStringList Titles;
    QStringList Paths;
};
Favourites ReadFavourites(const QString& file);

/// The desktop's calculator; empty when it has none.
QString DesktopCalculator();

/// The outside programs of the Tools menu, started on the current material and not waited for.
class OutsideTools : public QObject {
    Q_OBJECT
public:
    OutsideTools(WorkspaceState& state, Dialogs& dialogs, const GridModel& grid, ScriptRunner& runner);

    Favourites Favourite;

    void OpenSoundfileViewer();
    void ViewSF1Click();
    /// Shows the pseudo-sound that a level or formant view has just written.
    void ViewRunOutput(const QString& file);
    void Break1Click();
    void Grainmill1Click();
    void MusiCalc1Click();
    void Calc1Click();
    /// Favourite `n` counts from 1.
    void RunFavourite(int n);
    void LoadFavourites();

signals:
    void FavouritesLoaded();

private:
    /// The spare file while it is in use, else the output of the selected or the current cell.
    QString ToolFile(bool selectedCell) const;
    QString CdpProgram(const QString& name) const;
    /// False, after saying what is missing and what may stand in for it, when a CDP tool is not installed.
    bool ToolInstalled(const QString& program, const QString& tool, const QString& instead) const;
    void RunFavouriteProgram(const QString& path);

    WorkspaceState& m_state;
    Dialogs& m_dialogs;
    const GridModel& m_grid;
    ScriptRunner& m_runner;
};

} // namespace kv
