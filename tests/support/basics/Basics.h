#pragma once

#include "platform/files/Installation.h"
#include "tests/support/basics/ScriptedDialogs.h"

#include <QFileDevice>
#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

namespace kv::test {

/// Matches a QString that holds `part`.
MATCHER_P(Holds, part, "")
{
    return arg.contains(QString(part));
}

/// The build folder, which is laid out like an installation.
Installation BuildInstallation();

/// A folder that goes with the test.
class ScratchFolder {
public:
    /// Without a name, the folder itself, ending in "/".
    QString Path(const QString& name = {}) const { return m_folder.path() + '/' + name; }
    /// Writes a file, making its folders, and returns its path.
    QString Write(const QString& name, const QByteArray& content = {}) const;
    /// Makes a folder and returns its path, ending in "/".
    QString Folder(const QString& name) const;

private:
    QTemporaryDir m_folder;
};

/// A full disk while it lives: no file of this process or its children grows past `bytes`. A write past it fails
/// in this process and ends a child as the system ends a program that fills the disk.
class FullDisk {
public:
    explicit FullDisk(long bytes);
    ~FullDisk();
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    unsigned long long m_before; // the limit it replaced
};

/// A folder that this process and its children cannot write to while it lives, even when they run as root.
class UnwritableFolder {
public:
    explicit UnwritableFolder(const QString& folder);
    ~UnwritableFolder();
    UnwritableFolder(const UnwritableFolder&) = delete;
    UnwritableFolder& operator=(const UnwritableFolder&) = delete;

private:
    QString m_folder;
    QFileDevice::Permissions m_before;
    bool m_overrideDropped = false;
};

} // namespace kv::test
