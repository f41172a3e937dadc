#pragma once

#include "workspace/markers/MarkerList.h"

#include <QWidget>

namespace kv {

/// The pair of markers that a list shows, to edit and to step through.
class MarkerPairView : public QWidget {
public:
    explicit MarkerPairView(MarkerList& markers);
};

} // namespace kv
