#pragma once

#include <QString>

namespace kv {

class Page;

/// Decides the extension of a parameter's data file and the colours of its name.
enum class DatafileStyle { Breakpoints, Tuning, Sequence, Text };

DatafileStyle StyleOfDatafile(const Page& page, int param);

/// The parameter's name, cut to 12 characters, with the extension of its style.
QString DefaultDatafileName(const Page& page, int param);

/// The file that a parameter starts with: the user's own of the default name, in the function's folder or the
/// user-data folder, else the installed example, else that name in the function's folder.
QString ProposedDatafile(const Page& page, int param);

/// The output cell's envelope, which the processes that draw one write themselves.
QString DrawnEnvelopeFile(const Page& page);

/// False for the parameters whose name box holds a word, such as a letter pattern or a list of channels.
bool NamesDatafile(const Page& page, int param);

} // namespace kv
