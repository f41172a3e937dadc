#pragma once

#include "platform/dialogs/Dialogs.h"
#include "workspace/settings/SettingsPage.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSpinBox;
class QStatusBar;
class QTabWidget;

namespace kv {

/// The settings page: every value of the settings file in one window, which can also open and save such files.
class TEnvirfm : public QDialog {
public:
    explicit TEnvirfm(Dialogs& dialogs);

    /// Called with the name of a skin as soon as the user chooses it.
    std::function<void(const QString&)> SkinChosen;
    /// Makes the file of playback devices when it is missing.
    std::function<void()> DeviceListWanted;
    /// The names of the playback devices, for when there is no such file.
    std::function<QStringList()> DeviceNames;

    /// Shows the page modally with `page`. True when the user accepted it: `page` then holds its values.
    /// `cmdFolder` is only checked here.
    bool Edit(PageSettings& page, const QString& homeDir, const QString& cmdFolder);
    /// Enlarges the page on its first showing, on a screen wider than the one it was laid out for.
    void ScaleOnce(bool autoScale, bool formScale);
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    QWidget* MakeFoldersTab();
    QWidget* MakeSettingsTab();
    QWidget* MakeOptionsTab();
    QWidget* MakeButtons();
    void MakeFileMenu();

    void ShowSettings();
    void GatherSettings();
    void LoadAudioDevices(const QString& device);
    void ListSkins();
    void WAVComboChange();

    bool CheckUpdate();
    void OKBtnClick();
    void CancelBtnClick();
    void ExitBtnClick();
    bool SaveBtnClick();
    void SaveAsBtnClick();
    void OpenDefaultSettings();
    void OpenPersonalSettings();
    void ReadSettingsFile(const QString& path);

    void SelectFolder(PageFolder folder, const QString& hint);
    void SelectFile(QLineEdit* box, const FileRequest& request, bool program);
    void CMDEXEBtnClick();
    void RowsChanged();
    void VisibleRowsChanged();
    void Hint(const QString& text);

    Dialogs& m_dialogs;
    PageSettings m_page;
    QString m_homeDir;
    bool m_accepted = false;
    bool m_cmdPathConfirmed = false;
    bool m_scaled = false;
    /// The row count last warned of, so that the same value is not warned of twice.
    QString m_rowsWarnedOf;

    QLineEdit* m_heading;
    QTabWidget* m_tabs;
    QStatusBar* m_status;
    std::array<QLineEdit*, kPageFolderCount> m_folders{};
    QComboBox* m_bits;
    QComboBox* m_memory;
    QSpinBox* m_columns;
    QComboBox* m_rows;
    QComboBox* m_visibleRows;
    QComboBox* m_devices;
    QLineEdit* m_viewer;
    QLineEdit* m_presets;
    QLineEdit* m_pool;
    QLineEdit* m_cmdFolder;
    QLineEdit* m_webDocs;
    QComboBox* m_skins;
    std::array<QCheckBox*, 15> m_ticks{};
};

} // namespace kv
