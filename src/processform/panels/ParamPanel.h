#pragma once

#include "processform/page/Page.h"

#include <QList>
#include <QWidget>

class QAbstractButton;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QSlider;

namespace kv {

/// The controls of one parameter. It keeps no value of its own: it draws the page's state and passes input on.
class ParamPanel : public QWidget {
public:
    ParamPanel(Page& page, int param, QWidget* parent);

    /// Gives a feature's small button a place in the panel's top row.
    void AddButton(QAbstractButton* button);

    void ShowDescription();
    void ShowState();
    /// A page with room to spare prints the long help in the panel.
    void SetRoomy(bool roomy);
    /// Puts the panel's controls after `previous`, which may be null, and returns the last of them.
    QWidget* FollowInTabOrder(QWidget* previous);
    void TakeFocus(ParamFocus focus);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;

private:
    void LayOut();
    void Connect();
    void SelectOnFocus(QWidget* control, ParamFocus focus);
    void ValueEditLeft();

    Page& m_page;
    const int m_param;
    QHBoxLayout* m_topRow = nullptr;
    QLabel* m_name;
    QLabel* m_description;
    QLabel* m_low;
    QLabel* m_high;
    QLabel* m_longHelp;
    QLineEdit* m_value;
    QLineEdit* m_datafile;
    QSlider* m_slider;
    QCheckBox* m_on;
    QCheckBox* m_takesFile;
    QList<QWidget*> m_tabOrder;
    bool m_takingFocus = false;
};

/// The colours of the values and data file names, for the widget that holds the panels.
QString ParamPanelStyleSheet();

} // namespace kv
