#pragma once

#include <QList>
#include <QString>

namespace kv {

struct ProcessVariant {
    int ProcessNo = 0;
    QString Caption;
};

/// The siblings that a page can switch between, in the order of its buttons.
using VariantFamily = QList<ProcessVariant>;

inline constexpr int kMostVariants = 3;

const QList<VariantFamily>& VariantFamilies();

/// Empty for a process without siblings.
VariantFamily FamilyOfProcess(int processNo);

} // namespace kv
