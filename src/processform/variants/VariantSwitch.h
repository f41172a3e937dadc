#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace kv {

class Page;

/// A parameter of one process, and its counterpart in a sibling.
struct ParamTransfer {
    int From;
    int To;
};

/// Reads TransferData.txt, whose sections are a line of process numbers and then a line of parameter numbers for each
/// of them; numbers in one column correspond. Nothing when no section names both processes.
std::optional<QList<ParamTransfer>> LoadTransferMap(const QString& batFolder, int from, int to);

/// Turns the page to the sibling of that button, counted from 1.
void SwitchProcessVariant(Page& page, int button);

} // namespace kv
