/*
 * Declares a dialog that works on a GraphEditor and an Options it holds only by reference, so both
 * must outlive the window. Its private methods split the construction by menu, row and status bar.
 */
#pragma once

#include "editors/breakpoint/session/GraphEditor.h"
#include "platform/ui/MenuBuilder.h"
#include "workspace/settings/Settings.h"

#include <QDialog>

class QLabel;
class QLayout;

namespace kv {

class AudioOutput;
class GraphSoundPanel;
class GraphView;
class PointPanel;

/// The window of the breakpoint graph editor, shown whenever `editor` is opened.
class TBrkFm : public QDialog {
public:
    TBrkFm(GraphEditor& editor, AudioOutput& speakers, const Settings& settings, const Options& options,
           Dialogs& dialogs);
    ~TBrkFm() override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddFileMenu(const MenuBuilder& menu);
    void AddEditMenu(const MenuBuilder& menu);
    void AddPresetMenus(const MenuBuilder& presets, const MenuBuilder& banks);
    void AddProcessMenus(const MenuBuilder& generate, const MenuBuilder& process);
    void AddOptionsMenu(const MenuBuilder& menu);
    QLayout* MakeTopRow();
    QLayout* MakeBottomRow(const MenuBuilder& adjustMenu);
    QWidget* MakeStatusBar();

    bool ShowModal(const GraphRequest& request);
    void ShowAction(const QString& action);
    void ShrinkPage(bool shrink);
    void OKBtnClick();

    GraphEditor& m_editor;
    const Options& m_options;
    // These pointers have no initial value here, so the constructor must set them before an event
    // handler can read them.
    GraphView* m_view;
    PointPanel* m_points;
    GraphSoundPanel* m_sound;
    // Made with the dialog as its Qt parent, which deletes it; no destructor code is needed for
    // that.
    QWidget* m_body = new QWidget(this);
    QLabel* m_action;
    /// Where the window was before it shrank.
    QRect m_fullGeometry;
};

} // namespace kv
