#pragma once

#include "editors/pvoc/figures/PvocFigures.h"
#include "workspace/help/HelpDocuments.h"
#include "workspace/state/AnalysisDefaults.h"

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace kv {

/// The FFT settings: the points and overlap of every analysis, and what follows from them.
class TPvocFm : public QDialog {
public:
    TPvocFm(HelpDocuments& help, Dialogs& dialogs);

    /// Shows the dialog modally. Only DONE changes `analysis`, and gives true.
    bool OpenPvocSettings(AnalysisDefaults& analysis, int sampleRate);

private:
    QWidget* MakeSettingsGroup();
    PvocFigures Figures() const;
    void ShowValues(int points, const QString& overlap);
    void ShowFigures();
    void DoneBtnClick();

    Dialogs& m_dialogs;
    int m_sampleRate = 0;
    QComboBox* m_points;
    QLineEdit* m_overlap;
    QSlider* m_overlapSlider;
    QLabel* m_channels;
    QLabel* m_bandwidth;
    QLabel* m_decimation;
    QLabel* m_rate;
    QLabel* m_windowTime;
};

} // namespace kv
