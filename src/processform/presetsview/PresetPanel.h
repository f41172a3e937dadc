#pragma once

#include "processform/frame/PageFrame.h"
#include "processform/presets/Presets.h"

class QComboBox;
class QLineEdit;

namespace kv {

/// The presets panel, and the menu items for presets files and parameter files.
class PresetPanel : public PageCard {
public:
    PresetPanel(Page& page, PageFrame& frame, Presets& presets);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void AddList();
    void AddDescription();
    void AddButtons();
    void AddPresetItems(const PageFrame& frame);
    void AddFileItems(const PageFrame& frame);
    void AddShowItems(const PageFrame& frame);

    Page& m_page;
    Presets& m_presets;
    QComboBox* m_list;
    QLineEdit* m_description;
};

} // namespace kv
