#pragma once

#include "workspace/menus/tables/MenuItem.h"

#include <QHash>
#include <QStringList>

namespace kv {

/// The catalogue's captions of the process items, from lines such as "[197] CAPTION" and "[197/2] CAPTION".
class MenuCaptions {
public:
    explicit MenuCaptions(const QStringList& lines = {});

    /// Empty when the catalogue has none.
    QString CaptionOf(int process, int mode = 1) const;

    /// The captions of one menu. Those without an accelerator get a letter that no other item has, while any is left.
    QStringList CaptionsOf(const MenuItems& items) const;

private:
    QHash<QString, QString> m_captions;
};

} // namespace kv
