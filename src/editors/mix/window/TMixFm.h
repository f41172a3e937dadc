#pragma once

#include "editors/mix/list/MixList.h"
#include "editors/mix/window/MixListPanel.h"
#include "editors/mix/window/MixParamPanels.h"
#include "editors/mix/window/MixSoundCard.h"
#include "editors/mix/window/MixSoundPool.h"
#include "editors/mix/window/MixfileGroup.h"
#include "editors/mix/window/MultichannelPanel.h"
#include "runengine/hosts/RunHosts.h"
#include "runengine/info/TInfoFm.h"
#include "workspace/help/HelpDocuments.h"
#include "workspace/notices/TUsageFm.h"
#include "workspace/transport/Transport.h"

#include <QDialog>

class QAction;
class QCheckBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QPushButton;

namespace kv {

/// The mix editor: gathers sounds into a mix list, opens and saves mixfiles, and either hands a mix to the run engine
/// or runs a mixfile process itself. The soundfile list, the mix list and the multichannel list are panels of their
/// own; the window joins them through the current sound.
class TMixFm : public QDialog, public MixEditorHost {
public:
    TMixFm(WorkspaceState& state, ScriptRunner& runner, TInfoFm& info, RunHosts& hosts, HelpDocuments& help,
           TUsageFm& usage, AudioOutput& speakers, Dialogs& dialogs);

    MixResult ShowMixEditor(const MixRequest& request) override;

    static constexpr int kMostEntries = MixSoundPool::kMostEntries;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    // Building the window.
    void MakeMenus(QLayout* layout);
    QWidget* MakeParamPanels();
    QWidget* MakeTextBox();
    QLayout* MakeButtons();

    // Set-up, activation and closing.
    void SetMixParams(const MixRequest& request);
    void FormActivate();
    void ResetPage();
    void FillPoolFromInput();
    void SetMixProcess(int kind);
    void SetFileBoxes(MixfileGroup::Boxes boxes);
    void ShowMixLists(bool show);
    void CancelBtnClick();
    void CloseByProgram();
    void ResetBtnClick();
    void SetStatus(const QString& text);
    void ShowUsage();

    // The soundfile list and the current sound.
    void AddSoundfile(const QString& path);
    void SelectSF1Click();
    void PoolOpen1Click();
    void LoadPoolList(const QString& path);
    void DeleteSfile1Click();
    void ClearPool();
    void SFDirChangeClick();
    void ShowPoolItem(int row);
    void PoolFileInfo(bool ofMixList);
    void SelectSound(int row);
    void ShowEntry(const MixRec& entry);
    SoundFileInfo ShowSoundInfo(const QString& path);
    void LoadSourceCells();
    void ShowSourceFiles();
    void ShowFileInfo(const QString& path);
    MixRec* CurrentEntry();

    // The mix list.
    bool MakeLine(QString& line);
    void AddtoList1Click();
    void InsertList1Click();
    void UpdateItem1Click();
    enum class Placement { Append, Insert, Replace };
    void PlaceCurrentSound(Placement placement);
    void EditParams1Click();
    void ClearMixlist1Click();
    void AddToEndClick();
    void UpdateMixLength();
    void SendItemToPool(int row);
    void SendWholeListToPool();
    void ReplacePoolWithMixList();
    void AddPoolToMixList();
    void ReplaceFilesFromLine();

    // Multichannel mixes.
    void MchChkClick(bool on);
    void AddRouteParams();
    void InsertInMchList();

    // Mixfiles.
    bool LoadMixfile(const QString& path);
    bool LoadMmxFile(const QString& path);
    void OpenMix1Click();
    void MmxOpen1Click();
    bool SaveMixfile();
    /// Names the sounds that a mixfile for the mix programs cannot hold.
    void WarnOfGaps(const QStringList& lines);
    void SaveMixfileSameName();
    void MmxSave1Click();
    void MixdirChangeClick();
    void AskSaveMixfile(const QStringList& lines);
    /// Offers to save with the mixfile the sounds of the grid that it names, whose files the next start erases.
    /// False when the save is cancelled.
    bool KeepPassingSounds(QStringList& lines, const QString& path);
    void FileDropped(const QString& path);

    // Mixes and mixfile processes.
    void OKBtnClick();
    bool WriteTempMixfile(const MixList& list);
    void StartMixfileProcess(int kind);
    void Level1Click();
    void CancelProcess1Click();
    bool CheckBeforeRun();
    void RunMix();
    void EndMixfileProcess();
    void KeepProcessToReturnTo();
    void ShowText(const QStringList& lines, bool wrap);
    void CloseTextBox();
    QString OutputFolder() const;

    WorkspaceState& m_state;
    ScriptRunner& m_runner;
    TInfoFm& m_info;
    RunHosts& m_hosts;
    HelpDocuments& m_help;
    TUsageFm& m_usage;
    Dialogs& m_dialogs;
    /// Plays the current sound.
    Transport m_player;

    // Set by each request.
    QString m_inFile;
    QString m_cellFile;
    int m_processNo = 0;
    QString m_processName;
    bool m_reEditMode = false;
    QString m_outDir;
    QString m_poolDir;

    // Working state.
    int m_runKind = 0;
    QString m_program;
    QString m_baseCaption;
    /// What was in force before a mixfile process was chosen, and comes back when it ends.
    int m_savedProcessNo = 0;
    QString m_savedProgram;
    QString m_savedProcessName;
    QString m_savedTitle;
    QString m_outBase;
    QString m_outFile;
    QString m_mixfileName;
    ComStrRec m_comStr;
    bool m_closingByProgram = false;

    // Controls.
    QMenu* m_processMenu;
    QMenu* m_mixListMenu;
    QAction* m_addPoolToMix;
    QAction* m_displayAfter;
    QAction* m_allowDuplicates;
    MixSoundPool* m_pool;
    MixSoundCard* m_sound;
    MixParamPanels* m_params;
    QWidget* m_itemPanel;
    MixListPanel* m_mixList;
    QCheckBox* m_multichannel;
    MultichannelPanel* m_mchGroup;
    QWidget* m_textBox;
    QPlainTextEdit* m_text;
    MixfileGroup* m_file;
    QPushButton* m_ok;
    QLabel* m_status0;
    QLabel* m_status1;
};

} // namespace kv
