#pragma once

#include <QStringList>

#include <optional>

namespace kv {

inline const QString kSkinsFolder = QStringLiteral("Skins/");
inline const QString kSkinExtension = QStringLiteral(".asz");

/// The built-in skin first, then the skins of the program folder's Skins folder by name.
QStringList ListSkins(const QString& homeDir);

/// The style sheet of a skin: empty for the built-in one, nothing when there is no such skin.
std::optional<QString> SkinSheet(const QString& homeDir, const QString& name);

} // namespace kv
