#pragma once

#include <QString>

namespace kv {

class Page;

/// Runs every check and tells the user what fails; true when the process may run. A few checks correct the page or
/// a data file with the user's consent.
bool ValidateParams(Page& page);

/// Why a data file of this name cannot be given to CDP.
QString DatafileQuoteProblem(const QString& name);

} // namespace kv
