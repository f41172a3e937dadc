/*
 * Declares the widget that joins the page's frame to the data text of its current parameter. Other
 * page code reaches the text through the DataMemo interface, whose calls are answered from the
 * ParamDatafile, except for the caret, which only the memo knows.
 */
#pragma once

#include "processform/datafiles/DatafileGraphs.h"
#include "processform/frame/PageFrame.h"
#include "processform/pagemarkers/DataMemo.h"

#include <QFrame>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace kv {

/// Shows the current parameter's data file as text, for as long as that parameter takes one.
class DataPanel : public QFrame, public DataMemo {
    Q_OBJECT

public:
    DataPanel(Page& page, PageFrame& frame, GraphEditor& editor);

    bool IsShown() const override { return m_data.Shown(); }
    QStringList Lines() const override { return m_data.Lines(); }
    void SetLines(const QStringList& lines) override { m_data.SetLines(lines); }
    int CaretLine() const override;
    DatafileGraphs& Graphs() { return m_graphs; }

signals:
    void GraphOpening();
    /// A presets file or a parameter file.
    void SettingsFileDropped(const QString& file);

private:
    void SetUpMemo(PageFrame& frame);
    QLayout* MakeButtons();
    QLayout* MakeFolderRow();
    void AddMenuItems(const PageFrame& frame);
    void AddInputControls(PageFrame& frame);
    void ShowState();
    void GraphBtnClick();
    void FileDropped(const QString& file);

    Page& m_page;
    // Must stay declared before m_graphs, whose constructor is given this object; members are
    // built in the order of declaration.
    ParamDatafile m_data;
    DatafileGraphs m_graphs;
    QLabel* m_title;
    QLabel* m_path;
    QLabel* m_name;
    QLabel* m_nameCaption;
    QPlainTextEdit* m_memo;
    // Null until MakeButtons has run. ShowState uses it and m_store unchecked.
    QPushButton* m_graph = nullptr;
    QPushButton* m_store = nullptr;
};

} // namespace kv
