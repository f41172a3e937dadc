/*
 * Lists the skins in the Skins folder and reads the style sheet of one by its name. The built-in
 * skin has no file, so both functions treat its name apart.
 */
#include "workspace/settings/SkinFiles.h"

#include "platform/files/Paths.h"
#include "platform/files/TextFile.h"
#include "workspace/settings/Settings.h"

#include <QDir>

namespace kv {

QStringList ListSkins(const QString& homeDir)
{
    QStringList skins{kBuiltInSkin};
    const QDir folder(homeDir + kSkinsFolder);
    for (const QString& file : folder.entryList({"*" + kSkinExtension}, QDir::Files, QDir::Name)) {
        if (const QString name = file.left(file.indexOf(kSkinExtension)); name != kBuiltInSkin)
            skins << name;
    }
    return skins;
}

std::optional<QString> SkinSheet(const QString& homeDir, const QString& name)
{
    if (name == kBuiltInSkin)
        return QString();
    const QString path = homeDir + kSkinsFolder + name + kSkinExtension;
    // A skin is a bare name within the Skins folder, so an empty name or one with "/" counts as no
    // skin.
    if (name.isEmpty() || name.contains('/') || !FileExists(path))
        return std::nullopt;
    return LinesOf(path).join('\n');
}

} // namespace kv
