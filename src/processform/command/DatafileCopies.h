#pragma once

#include <QString>

// A run works on its own copies of the data files, so that it can be repeated after the originals have changed.
namespace kv {

class Page;

/// A name in `subfolder`, relative to the temporary folder, for a parameter's own copy of `source`. It is never that
/// of a file on which another parameter relies.
QString NameOfCopy(const Page& page, int param, const QString& source, const QString& subfolder);

/// Copies the data files in use into `subfolder` of the temporary folder and points the parameters at the copies.
/// False, after a message, when a file is missing or cannot be copied.
bool CheckDatafilesExist(Page& page, const QString& subfolder);

/// Points the parameters that name a preview's copies at the output cell's folder instead.
void AfterRenderSteps(Page& page);

} // namespace kv
