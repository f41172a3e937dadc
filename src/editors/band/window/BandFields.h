/*
 * Declares a form that is filled in by the user, read with Value and put back to its usual
 * settings with Reset.
 */
#pragma once

#include "editors/band/list/Band.h"

#include <QWidget>

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace kv {

/// The controls in which one band is described.
class BandFields : public QWidget {
public:
    BandFields();

    Band Value() const;
    void Reset();

private:
    QWidget* MakeLimits();
    QWidget* MakeAmplitude();
    QWidget* MakeFrequency();
    void ShowChoices();

    // The Make methods set these pointers during construction, and ShowChoices needs them all. The
    // controls belong to their Qt parents, so nothing here deletes them.
    QLineEdit* m_low = nullptr;
    QLineEdit* m_high = nullptr;
    QLineEdit* m_initial = nullptr;
    QLineEdit* m_final = nullptr;
    QLineEdit* m_frequency = nullptr;
    QRadioButton* m_scale = nullptr;
    QRadioButton* m_vary = nullptr;
    QRadioButton* m_zero = nullptr;
    QCheckBox* m_change = nullptr;
    QRadioButton* m_transpose = nullptr;
    QRadioButton* m_shift = nullptr;
    QRadioButton* m_superimposed = nullptr;
    QRadioButton* m_replace = nullptr;
    QLabel* m_sign = nullptr;
};

} // namespace kv
